// The reader of workbooks: the program's own xlsx read back cell for cell,
// and small archives made here with what spreadsheets put in theirs
// (shared and rich strings, numbers, repeated and covered cells, notes).
// The workbooks LibreOffice saves are read in libreoffice.py.

#include "komandna_linija/RadnaSveska.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "izvoz/Xlsx.h"
#include "proracun/Izracunaj.h"

namespace {

using vezba::Redovi;

// A zip archive of the given parts, as bytes.
std::string Arhiva(const std::vector<std::pair<std::string, std::string>>& delovi) {
    // The archive is built as a real file, because zip_open works on a path, and then read back
    // into memory. The folder is deleted on return, after the returned string has been filled.
    const QTemporaryDir folder;
    const std::string ime = folder.filePath(QStringLiteral("a.zip")).toStdString();
    int greska = 0;
    zip_t* arhiva = zip_open(ime.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &greska);
    EXPECT_NE(arhiva, nullptr);
    for (const auto& [putanja, sadrzaj] : delovi) {
        // The last argument 0 leaves the buffer with the caller: libzip does not copy the bytes
        // and reads them only in zip_close. The parts must therefore stay alive until then, which
        // holds because the loop refers to the strings in delovi, not to copies.
        zip_source_t* izvor = zip_source_buffer(arhiva, sadrzaj.data(), sadrzaj.size(), 0);
        EXPECT_GE(zip_file_add(arhiva, putanja.c_str(), izvor, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(arhiva), 0);
    std::ifstream ulaz(ime, std::ios::binary);
    return {std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>()};
}

TEST(RadnaSveska, CitaXlsxKojiProgramPise) {
    const auto izvestaj = std::get<proracun::Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 4, proracun::Operacija::Deljenje, 7, 2}));
    const std::optional<Redovi> redovi =
        komandna_linija::ProcitajRadnuSvesku(izvoz::Xlsx(izvestaj, izvoz::PrivremeniFolder()));
    ASSERT_TRUE(redovi);
    // The panel, the header, then every row; the empty row 4 is left out.
    Redovi ocekivani;
    // Each panel line is expected as a row of one cell, so the reader must not pad short rows to
    // the width of the table.
    for (const std::string& linija : izvestaj.panel) {
        ocekivani.push_back({linija});
    }
    ocekivani.push_back(izvestaj.zaglavlja);
    ocekivani.insert(ocekivani.end(), izvestaj.redovi.begin(), izvestaj.redovi.end());
    EXPECT_EQ(*redovi, ocekivani);
}

TEST(RadnaSveska, XlsxDeljeniIObogaceniTekstoviIBrojevi) {
    // The sheet is found through its relationship id, rId7, whose target is an absolute path.
    // Shared string 1 joins its runs 00 and "10 " with the space kept, and drops the phonetic x.
    // C1 straight after A1 leaves an empty cell between them, and the cell without a reference
    // follows C4. A formula cell gives its stored value, with the digits as written. Row 2 is
    // absent from the sheet and from the result.
    const std::string sveska = Arhiva({
        {"xl/workbook.xml",
         R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="Drugi" sheetId="2" r:id="rId7"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships><Relationship Id="rId7" Target="/xl/worksheets/list2.xml"/>)"
         R"(</Relationships>)"},
        {"xl/sharedStrings.xml",
         R"(<sst><si><t>Br.</t></si><si><r><rPr><b/></rPr><t>00</t></r><r><t xml:space="preserve">)"
         R"(10 </t></r><rPh><t>x</t></rPh></si></sst>)"},
        {"xl/worksheets/list2.xml",
         R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>)"
         R"(<c r="C1" t="inlineStr"><is><t>M</t></is></c></row>)"
         R"(<row r="3"><c r="B3"/><c r="C3"><v>0</v></c></row>)"
         R"(<row r="4"><c r="A4"><v>10</v></c><c r="B4" t="s"><v>1</v></c>)"
         R"(<c r="C4"><f>1E+31</f><v>1.0000000000000001E+31</v></c><c t="str"><v>Bez akcije</v></c>)"
         R"(</row></sheetData></worksheet>)"},
    });
    EXPECT_EQ(komandna_linija::ProcitajRadnuSvesku(sveska),
              (Redovi{{"Br.", "", "M"},
                      {"", "", "0"},
                      {"10", "0010 ", "1.0000000000000001E+31", "Bez akcije"}}));
}

TEST(RadnaSveska, OdsPonovljeneCelijeIBeleske) {
    // The 1023 repeated blank cells and the 1048570 repeated blank rows must vanish rather than be
    // expanded, while the filled cell repeated twice gives 001 two times. A covered cell keeps its
    // place as an empty one. The note's text is left out, text:s with a count of 2 becomes two
    // spaces, and two paragraphs are joined by a line break. Only the first sheet is read, so x
    // does not appear.
    const std::string sveska = Arhiva({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
         R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
         R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body>)"
         R"(<office:spreadsheet><table:table table:name="Postupak">)"
         R"(<table:table-row><table:table-cell><text:p>A = 7</text:p></table:table-cell>)"
         R"(<table:table-cell table:number-columns-repeated="1023"/></table:table-row>)"
         R"(<table:table-row table:number-rows-repeated="1048570"><table:table-cell)"
         R"( table:number-columns-repeated="1024"/></table:table-row>)"
         R"(<table:table-row><table:table-cell office:value-type="float" office:value="0">)"
         R"(<text:p>0</text:p></table:table-cell><table:table-cell table:number-columns-repeated="2">)"
         R"(<text:p>0<text:span>01</text:span></text:p></table:table-cell><table:covered-table-cell/>)"
         R"(<table:table-cell><office:annotation><text:p>beleška</text:p></office:annotation>)"
         R"(<text:p>A<text:s text:c="2"/>=</text:p><text:p>A+M</text:p></table:table-cell>)"
         R"(</table:table-row></table:table>)"
         R"(<table:table table:name="Drugi"><table:table-row><table:table-cell><text:p>x</text:p>)"
         R"(</table:table-cell></table:table-row></table:table>)"
         R"(</office:spreadsheet></office:body></office:document-content>)"},
    });
    EXPECT_EQ(komandna_linija::ProcitajRadnuSvesku(sveska),
              (Redovi{{"A = 7"}, {"0", "001", "001", "", "A  =\nA+M"}}));
}

TEST(RadnaSveska, NijeRadnaSveska) {
    // Each input fails at a different point: plain text, a zip signature with no archive behind
    // it, a workbook that lists no sheets, XML that is not well formed, and an archive without a
    // workbook part. All must give an empty optional instead of a partial table.
    for (const std::string& bajtovi : {
             std::string("Br.,M\n0,1\n"),
             std::string("PK\x03\x04 not a zip at all"),
             Arhiva({{"xl/workbook.xml", "<workbook/>"}}),
             Arhiva({{"content.xml", "<office:document-content><unclosed>"}}),
             Arhiva({{"slika.png", "\x89PNG"}}),
         }) {
        EXPECT_FALSE(komandna_linija::ProcitajRadnuSvesku(bajtovi));
    }
}

}  // namespace
