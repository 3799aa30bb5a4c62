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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Arhiva.h"
#include "izvoz/Xlsx.h"
#include "proracun/Izracunaj.h"
#include "proracun/Panel.h"

namespace {

using vezba::Redovi;

using komandna_linija::ProcitanaSveska;

// The rows of a workbook that can be read, nothing for one that cannot.
std::optional<Redovi> Redovi_(std::string_view bajtovi, bool sviListovi = false) {
    ProcitanaSveska sveska = komandna_linija::ProcitajRadnuSvesku(bajtovi, sviListovi);
    // Success is judged by the error code, not by the rows, so a workbook read without error but
    // holding no rows comes back as an empty Redovi, which differs from nullopt.
    if (sveska.greska != ProcitanaSveska::Greska::Nema) {
        return std::nullopt;
    }
    // The move is written out because a member of a local object is not moved implicitly on
    // return; without it every cell would be copied into the optional.
    return std::move(sveska.redovi);
}

TEST(RadnaSveska, CitaXlsxKojiProgramPise) {
    // std::get throws if the calculation returned the variant's other alternative, so the input
    // has to be a valid task: here 7 / 2 at 4 bits.
    const auto izvestaj = std::get<proracun::Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 4, proracun::Operacija::Deljenje, 7, 2}));
    const std::optional<Redovi> redovi = Redovi_(izvoz::Xlsx(izvestaj, izvoz::PrivremeniFolder()));
    // An ASSERT, not an EXPECT: the optional is dereferenced below, which is undefined when the
    // workbook was refused.
    ASSERT_TRUE(redovi);
    // The panel, the header, then every row; the empty row 4 is left out.
    Redovi ocekivani;
    // Each panel line is expected as a row of exactly one cell. The comparison below is of whole
    // vectors, so a padded empty cell at the end of a row would fail it.
    for (const std::string& linija : proracun::Panel(izvestaj)) {
        ocekivani.push_back({linija});
    }
    ocekivani.push_back(izvestaj.zaglavlja);
    ocekivani.insert(ocekivani.end(), izvestaj.redovi.begin(), izvestaj.redovi.end());
    EXPECT_EQ(*redovi, ocekivani);
    // Its registers are text: no leading zero was lost.
    EXPECT_FALSE(
        komandna_linija::ProcitajRadnuSvesku(izvoz::Xlsx(izvestaj, izvoz::PrivremeniFolder()))
            .brojeviBitova);
}

TEST(RadnaSveska, XlsxDeljeniIObogaceniTekstoviIBrojevi) {
    // The sheet can be found only through rId7, whose target is an absolute path and a part not
    // named sheet1. Shared string 1 is split into two formatted runs, "00" and "10 ", followed by
    // a phonetic run that must not reach the cell.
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
    // A1 and C1 leave a gap that becomes an empty B1, and row 2, absent from the sheet, gives no
    // row at all. Index 1 joins its runs to "0010 " with the trailing blank kept. C4 gives its
    // stored value, not its formula, and the cell with no reference lands right after it, in the
    // fourth column.
    EXPECT_EQ(Redovi_(sveska), (Redovi{{"Br.", "", "M"},
                                       {"", "", "0"},
                                       {"10", "0010 ", "1.0000000000000001E+31", "Bez akcije"}}));
    // C3 holds the bits 0 as a number; the row number 10 in A4 does not count.
    EXPECT_TRUE(komandna_linija::ProcitajRadnuSvesku(sveska).brojeviBitova);
}

TEST(RadnaSveska, OdsPonovljeneCelijeIBeleske) {
    // The first row is padded to 1024 columns and the second stands for 1048570 empty rows, so
    // repeats of empty content must be dropped rather than written out. The second table is there
    // to show that only the first is read by default.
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
    // The cell "0" plus its span "01" gives "001", repeated twice. The covered cell stays as an
    // empty one, which keeps the next cell in the fifth column. There the note is left out,
    // text:c="2" becomes two blanks and the second paragraph starts a new line.
    EXPECT_EQ(Redovi_(sveska), (Redovi{{"A = 7"}, {"0", "001", "001", "", "A  =\nA+M"}}));
}

TEST(RadnaSveska, NijeRadnaSveska) {
    using enum ProcitanaSveska::Greska;
    // Ostecena is for bytes that do not open as an archive or XML that does not parse; NemaLista
    // is for an archive that opens but has no sheet to read.
    const std::vector<std::pair<std::string, ProcitanaSveska::Greska>> slucajevi{
        {"Br.,M\n0,1\n", Ostecena},
        {"PK\x03\x04 not a zip at all", Ostecena},
        {Arhiva({{"xl/workbook.xml", "<workbook/>"}}), NemaLista},
        {Arhiva({{"content.xml", "<office:document-content><unclosed>"}}), Ostecena},
        {Arhiva({{"slika.png", "\x89PNG"}}), NemaLista},
    };
    for (const auto& [bajtovi, greska] : slucajevi) {
        EXPECT_EQ(komandna_linija::ProcitajRadnuSvesku(bajtovi).greska, greska) << bajtovi;
    }
    // Cut short, the archive has no directory at its end.
    const std::string ceo = Arhiva({{"content.xml", "<office:document-content/>"}});
    EXPECT_EQ(komandna_linija::ProcitajRadnuSvesku(ceo.substr(0, ceo.size() / 2)).greska, Ostecena);
}

// Small archives that would unpack to gigabytes, or read the same large part
// again and again: each is refused once its count passes the bound, before
// anything repeated is written out.
TEST(RadnaSveska, SveskaPrekoGranica) {
    const std::string ods = R"(<office:document-content xmlns:office="o" xmlns:table="t")"
                            R"( xmlns:text="x"><office:body><office:spreadsheet><table:table>)";
    const std::string kraj =
        "</table:table></office:spreadsheet></office:body>"
        "</office:document-content>";
    // One cell of 4000 letters, repeated 1024 times across and 100000 times down, would come to
    // about 410 GB of text.
    const std::string dugTekst(4000, 'A');
    std::string blanko = "<table:table-row><table:table-cell><text:p>";
    // 200000 elements of 1024 blanks each make 204800000 blanks in a single cell, from under 5 MB
    // of XML. No cell or row repeats here, so the blanks themselves have to be counted.
    for (int i = 0; i < 200000; ++i) {
        blanko += R"(<text:s text:c="1024"/>)";
    }
    blanko += "</text:p></table:table-cell></table:table-row>";
    // The 2000 rows of 20 cells below all point at this one string: 40000 times 20000 bytes is 800
    // MB, though each part is small.
    std::string deljeni = "<sst><si><t>" + std::string(20000, 'B') + "</t></si></sst>";
    std::string listDeljenih = "<worksheet><sheetData>";
    for (int red = 1; red <= 2000; ++red) {
        listDeljenih += "<row>";
        for (int kolona = 0; kolona < 20; ++kolona) {
            listDeljenih += R"(<c t="s"><v>0</v></c>)";
        }
        listDeljenih += "</row>";
    }
    listDeljenih += "</sheetData></worksheet>";
    std::string knjiga = R"(<workbook xmlns:r="r"><sheets>)";
    // All 300 sheets share one relationship, so reading each in turn would go through the same 4
    // MiB part 300 times, about 1.2 GB.
    for (int i = 0; i < 300; ++i) {
        knjiga += R"(<sheet r:id="rId1"/>)";
    }
    knjiga += "</sheets></workbook>";
    // This target is relative and resolves against the workbook's own folder, to xl/veliki.xml.
    const std::string veze = R"(<Relationships><Relationship Id="rId1" Target="veliki.xml"/>)"
                             "</Relationships>";
    // At 4 MiB the part is well under the 64 MiB that a single part may have, so only the total
    // over the sheets can refuse it. Blanks hold no cells, so counting cells would not catch it
    // either.
    const std::string veliki = "<worksheet><sheetData>" + std::string(std::size_t{4} << 20U, ' ') +
                               "</sheetData></worksheet>";
    const std::vector<std::pair<const char*, std::string>> slucajevi{
        {"ods: a row of long cells repeated across the sheet",
         Arhiva({{"content.xml",
                  ods +
                      R"(<table:table-row table:number-rows-repeated="100000">)"
                      R"(<table:table-cell table:number-columns-repeated="1024"><text:p>)" +
                      dugTekst + "</text:p></table:table-cell></table:table-row>" + kraj}})},
        {"ods: a cell of repeated blanks", Arhiva({{"content.xml", ods + blanko + kraj}})},
        {"xlsx: one shared string in every cell",
         Arhiva({{"xl/workbook.xml", "<workbook/>"},
                 {"xl/sharedStrings.xml", deljeni},
                 {"xl/worksheets/sheet1.xml", listDeljenih}})},
        {"xlsx: every sheet the same large part", Arhiva({{"xl/workbook.xml", knjiga},
                                                          {"xl/_rels/workbook.xml.rels", veze},
                                                          {"xl/veliki.xml", veliki}})},
        {"a part larger than 64 MiB",
         Arhiva({{"content.xml", ods + std::string(std::size_t{65} << 20U, ' ') + kraj}})},
    };
    for (const auto& [opis, bajtovi] : slucajevi) {
        // Keeps the cases honest: each archive is under 1 MiB as packed, so the refusal must come
        // from what it unpacks to and not from the size of the input.
        EXPECT_LT(bajtovi.size(), std::size_t{1} << 20U) << opis;
        // All sheets are asked for because the case of 300 sheets would otherwise read its large
        // part just once and stay within the bound.
        const ProcitanaSveska sveska = komandna_linija::ProcitajRadnuSvesku(bajtovi, true);
        EXPECT_EQ(sveska.greska, ProcitanaSveska::Greska::Prevelika) << opis;
        // A refused workbook hands back no partial rows, even when the bound is passed midway
        // through a sheet.
        EXPECT_TRUE(sveska.redovi.empty()) << opis;
    }
}

}  // namespace
