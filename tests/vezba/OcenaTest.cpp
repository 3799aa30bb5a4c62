// The grading of a whole table: the line per wrong row, the missing and
// extra rows, the count, and what is let pass (leading zeros, case, blanks,
// the table's own misspelling, the "*" cells).

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "Postupci.h"
#include "proracun/Panel.h"
#include "vezba/Listic.h"
#include "vezba/Ocena.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;
using Redovi = std::vector<std::vector<std::string>>;

// 7 / 2 at 4 bits in two's complement: 13 rows, M 0010.
const vezba::Vezba& Deljenje() {
    // Built on first use and shared by the tests, which change copies of its rows. A row is
    // {number, M, A, P, comment}. Each of the four quotient bits takes three rows: shift,
    // subtract, then set P0. The first two subtractions fail and are restored, the last two
    // succeed, so row 12 ends with A 0001 and P 0011: remainder 1, quotient 3.
    static const vezba::Vezba vezba =
        postupci::Vezba(Zapis::PotpuniKomplement, Operacija::Deljenje, 7, 2);
    return vezba;
}

// Grades the rows against the shared division and returns the report lines, the count last unless
// a hint follows it.
std::vector<std::string> Linije(const Redovi& redovi) {
    return vezba::Oceni(Deljenje(), redovi).Linije(Deljenje());
}

TEST(Ocena, TacnaTabela) {
    const vezba::Ocena ocena = vezba::Oceni(Deljenje(), Deljenje().izvestaj().redovi);
    EXPECT_TRUE(ocena.SveTacno());
    EXPECT_EQ(ocena.Tekst(Deljenje()), "Tačno: 13 od 13 redova.\n");
}

// Bits are numbered from 0 at the right and listed from the highest down. Row 7, after the third
// shift, has P 1000, so 0111 differs in all four places. In row 10 the typed comment is one the
// procedure does use, but for rows 9 and 12, so it is still wrong there.
TEST(Ocena, PogresniBitoviIKomentar) {
    Redovi redovi = Deljenje().izvestaj().redovi;
    redovi[4][2] = "0000";  // A: bit 0
    redovi[7][1] = "1010";  // M: bit 3
    redovi[7][3] = "0111";  // P: bits 3, 2, 1, 0
    redovi[7][4] = "Pomeranje udesno";
    redovi[10][4] = "P0<-1";
    EXPECT_EQ(Linije(redovi),
              (std::vector<std::string>{
                  "Red 4: Pogrešan je A (bit 0).",
                  "Red 7: Pogrešni su: M (bit 3) i P (bitovi 3, 2, 1 i 0). Komentar nije tačan.",
                  "Red 10: Komentar nije tačan.",
                  "Tačno: 10 od 13 redova.",
              }));
}

TEST(Ocena, StaSePrasta) {
    Redovi redovi = Deljenje().izvestaj().redovi;
    // The number cell is empty here and "x" in row 2, yet both rows are graded where they stand.
    redovi[1] = {"", "0010", " 00 00 ", "1110 ", "  pomeranje ULEVO "};
    redovi[3][4] = "P0<-0. restauracija sadrzaja a";
    // A "*" cell is right empty, as "*" or with the value the step leaves
    // in it.
    redovi[2] = {"x", "", "1110", "*", "Oduzimanje A = A-M"};
    redovi[5][3] = "";
    // 1000 is P after the third shift, which the subtraction in row 8 leaves alone.
    redovi[8][3] = "1000";
    EXPECT_EQ(Linije(redovi), (std::vector<std::string>{"Tačno: 13 od 13 redova."}));
}

// An empty cell, a wrong length and a wrong bit each have their own sentence, and a cell of the
// wrong length is not compared bit by bit. Seven rows are wrong (1, 3, 4, 8, 9, 10 and 11), which
// leaves 6 of 13.
TEST(Ocena, StaJePogresno) {
    Redovi redovi = Deljenje().izvestaj().redovi;
    redovi[1][2] = "";         // empty
    redovi[3][2] = "00000";    // too long
    redovi[4][2] = "1";        // too short: row 0 has its zeros
    redovi[6][2] = "0 0 0 1";  // bits grouped: right
    // P is cut off as well, but in row 8 it is a "*" cell, so its absence is not reported.
    redovi[8].resize(2);       // A and the comment missing
    redovi[9][2] = "10";       // too short, and P wrong beside it
    redovi[9][3] = "1000";
    redovi[10][4] = "";      // no comment
    // The step leaves 0010 in P, so 0000 differs in bit 1. Filling in a "*" cell is optional, but
    // what is filled in must be right.
    redovi[11][3] = "0000";  // a wrong value in a "*" cell
    EXPECT_EQ(Linije(redovi), (std::vector<std::string>{
                                  "Red 1: A nije upisan.",
                                  "Red 3: A ima 4 bita, upisano je 5.",
                                  "Red 4: A ima 4 bita, upisano je 1.",
                                  "Red 8: A nije upisan. Komentar nije upisan.",
                                  "Red 9: Pogrešan je P (bit 0). A ima 4 bita, upisano je 2.",
                                  "Red 10: Komentar nije upisan.",
                                  "Red 11: Pogrešan je P (bit 1).",
                                  "Tačno: 6 od 13 redova.",
                              }));
}

// A cell that is no bits is said as it is, once, and not graded bit by bit;
// a number a spreadsheet made of the bits brings the hint.
TEST(Ocena, CelijaKojaNijeNizBitova) {
    // A cell that is not bits gets a line of its own, after the line with the row's other
    // mistakes, so row 7 appears twice but counts as one wrong row. The quoted text is cut to 40
    // characters and an ellipsis.
    Redovi redovi = Deljenje().izvestaj().redovi;
    redovi[6][2] = "0x01";
    redovi[7][1] = "abc";
    redovi[7][3] = "0000";  // P: a wrong bit beside it
    redovi[9][2] = std::string(45, '2');
    EXPECT_EQ(Linije(redovi), (std::vector<std::string>{
                                  "Red 6: A nije niz bitova (\"0x01\").",
                                  "Red 7: Pogrešan je P (bit 3).",
                                  "Red 7: M nije niz bitova (\"abc\").",
                                  "Red 9: A nije niz bitova (\"" + std::string(40, '2') + "…\").",
                                  "Tačno: 10 od 13 redova.",
                              }));
    EXPECT_FALSE(vezba::Oceni(Deljenje(), redovi).brojUmestoBitova);
    // Both decimal separators, an exponent and a minus sign count as signs of a number. The table
    // is restored on each pass so that one cell alone triggers the hint, which comes after the
    // count.
    for (const char* broj : {"1.11111111111111E+031", "1,1E+3", "1.1", "-1E5"}) {
        redovi = Deljenje().izvestaj().redovi;
        redovi[3][3] = broj;
        const vezba::Ocena ocena = vezba::Oceni(Deljenje(), redovi);
        EXPECT_TRUE(ocena.brojUmestoBitova) << broj;
        EXPECT_EQ(ocena.Linije(Deljenje()).back(),
                  "Kolone registara su verovatno otvorene kao brojevi; otvorite ih kao tekst.");
    }
}

// Rows are matched by their numbers: a row left out or written twice
// costs no other row.
TEST(Ocena, RedoviPoBrojevima) {
    const Redovi& tacni = Deljenje().izvestaj().redovi;
    // Copies the correct table without the rows listed, leaving the numbers of the others
    // unchanged.
    const auto bez = [&](std::initializer_list<std::size_t> izostavljeni) {
        Redovi redovi;
        for (std::size_t red = 0; red < tacni.size(); ++red) {
            if (std::find(izostavljeni.begin(), izostavljeni.end(), red) == izostavljeni.end()) {
                redovi.push_back(tacni[red]);
            }
        }
        return redovi;
    };
    Redovi dvaput = tacni;
    dvaput.insert(dvaput.begin() + 8, tacni[7]);
    // The second row 7 has a wrong A, since 0011 is right. Only the surplus is reported, so the
    // earlier copy is the one graded.
    dvaput[8][2] = "1111";
    Redovi posleKraja = tacni;
    for (const char* broj : {"13", "14", "15", "20"}) {
        posleKraja.push_back({broj, "0010"});
    }
    Redovi nulaDvaput = tacni;
    nulaDvaput.insert(nulaDvaput.begin() + 1, tacni[0]);
    Redovi ispreturani = tacni;
    // The rows move together with their numbers, so their order in the table costs nothing.
    std::swap(ispreturani[2], ispreturani[11]);
    // Without numbers, by position.
    Redovi bezBrojeva = bez({12});
    for (auto& red : bezBrojeva) {
        red[0] = "";
    }
    // Runs of three or more numbers are joined with "do", while two neighbours stay separate: 1,
    // 2, 3, 4, 6, 7, 12 reads "1 do 4, 6, 7 i 12".
    const struct {
        const char* ime;
        Redovi redovi;
        std::vector<std::string> linije;
    } slucajevi[] = {
        {"JedanIzostavljen", bez({10}), {"Nedostaje red 10.", "Tačno: 12 od 13 redova."}},
        {"ViseIzostavljenih",
         bez({1, 2, 3, 4, 6, 7, 12}),
         {"Nedostaju redovi 1 do 4, 6, 7 i 12.", "Tačno: 6 od 13 redova."}},
        {"DvaIzostavljena", bez({3, 9}), {"Nedostaju redovi 3 i 9.", "Tačno: 11 od 13 redova."}},
        {"DvaputNapisan", dvaput, {"Višak reda 7.", "Tačno: 13 od 13 redova."}},
        {"PosleKraja", posleKraja, {"Višak redova: 13 do 15 i 20.", "Tačno: 13 od 13 redova."}},
        // A row's number, not a count of none.
        {"NulaDvaput", nulaDvaput, {"Višak reda 0.", "Tačno: 13 od 13 redova."}},
        {"Ispreturani", ispreturani, {"Tačno: 13 od 13 redova."}},
        {"BezBrojeva", bezBrojeva, {"Nedostaje red 12.", "Tačno: 12 od 13 redova."}},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.ime);
        const vezba::Ocena ocena = vezba::Oceni(Deljenje(), slucaj.redovi);
        EXPECT_EQ(ocena.Linije(Deljenje()), slucaj.linije);
        // The count line alone means a perfect table. Surplus rows add a line, so 13 of 13 right
        // does not make SveTacno true.
        EXPECT_EQ(ocena.SveTacno(), slucaj.linije.size() == 1);
    }
}

TEST(Ocena, NedostajuIViskRedova) {
    Redovi redovi = Deljenje().izvestaj().redovi;
    // Keeps rows 0 to 9. Missing rows lower the count, while the surplus rows below do not, though
    // both make SveTacno false.
    redovi.resize(10);
    vezba::Ocena ocena = vezba::Oceni(Deljenje(), redovi);
    EXPECT_FALSE(ocena.SveTacno());
    EXPECT_EQ(ocena.Tekst(Deljenje()), "Nedostaju redovi 10 do 12.\nTačno: 10 od 13 redova.\n");

    redovi = Deljenje().izvestaj().redovi;
    redovi.push_back({"13", "0010"});
    redovi.push_back({"14"});
    ocena = vezba::Oceni(Deljenje(), redovi);
    EXPECT_FALSE(ocena.SveTacno());
    EXPECT_EQ(ocena.Tekst(Deljenje()), "Višak redova: 13 i 14.\nTačno: 13 od 13 redova.\n");

    EXPECT_EQ(vezba::Oceni(Deljenje(), {}).Tekst(Deljenje()),
              "Nedostaju redovi 0 do 12.\nTačno: 0 od 13 redova.\n");
}

TEST(Ocena, ZnakIApMnozenjeSaC) {
    // This table has a C column, so the comment is cell 5. The magnitudes 7 and 6 take three bits,
    // giving 1 + 2 * 3 rows. Row 5 adds 3 + 7 = 10, which is carry 1 and A 010; without C the
    // product would lose its top bit.
    const vezba::Vezba vezba = postupci::Vezba(Zapis::ZnakIAp, Operacija::Mnozenje, -7, 6);
    Redovi redovi = vezba.izvestaj().redovi;
    redovi[5][2] = "0";  // C: the carry lost
    redovi[6][5] = "Pomeranje ulevo";
    EXPECT_EQ(vezba::Oceni(vezba, redovi).Linije(vezba),
              (std::vector<std::string>{"Red 5: Pogrešan je C (bit 0).",
                                        "Red 6: Komentar nije tačan.", "Tačno: 5 od 7 redova."}));
}

TEST(Ocena, PrazanListicImaSamoRedNula) {
    const proracun::Izvestaj listic = vezba::PrazanListic(Deljenje().izvestaj());
    const vezba::Ocena ocena = vezba::Oceni(Deljenje(), listic.redovi);
    EXPECT_FALSE(ocena.SveTacno());
    const std::vector<std::string> linije = ocena.Linije(Deljenje());
    // Twelve unfilled rows and the count. The sheet keeps its row numbers, so the rows are
    // reported as not filled in rather than missing. Row 2 names neither M nor P because both may
    // stay empty there.
    EXPECT_EQ(linije.size(), 13U);
    EXPECT_EQ(linije.front(),
              "Red 1: M nije upisan. A nije upisan. P nije upisan. Komentar nije upisan.");
    EXPECT_EQ(linije[1], "Red 2: A nije upisan. Komentar nije upisan.");
    EXPECT_EQ(linije.back(), "Tačno: 1 od 13 redova.");
}

// A translation gets the template and places the numbers itself, and the
// count's form; a comment is right in the translations given too.
TEST(Ocena, PrevodISablonima) {
    Redovi redovi = Deljenje().izvestaj().redovi;
    redovi[2][2] = "1111";
    redovi[1][4] = "Shift left";
    redovi[3][4] = "Wrong";
    // Rows 0 to 4 remain. Row 1 passes through its translated comment, rows 2 and 3 are wrong, so
    // rows 0, 1 and 4 make the 3 right.
    redovi.resize(5);
    // Indexed by row number, one list of accepted translations per row; an empty list leaves just
    // the original comment.
    std::vector<std::vector<std::string>> prevodi(13);
    prevodi[1] = {"Померање улево", "Shift left"};
    const vezba::Prevodilac engleski = [](const char* izvor) -> std::string {
        const std::string tekst = izvor;
        if (tekst == "Red %1: %2") {
            return "Row %1: %2";
        }
        if (tekst == "Pogrešan je %1.") {
            return "Wrong register: %1.";
        }
        if (tekst == "Komentar nije tačan.") {
            return "The comment is wrong.";
        }
        if (tekst == "%1 (bit %2)") {
            return "%1 (bit %2)";
        }
        if (tekst == "Nedostaju redovi %1.") {
            return "Rows %1 are missing.";
        }
        if (tekst == "%1 do %2") {
            return "%1 to %2";
        }
        // A template this test does not expect would show up as "?" in the lines compared below.
        return "?";
    };
    const vezba::PrevodilacBroja brojem = [](const char* izvor, std::size_t n) -> std::string {
        // The translator places the total and picks singular or plural itself, but leaves %1 for
        // the grader to fill with the number of right rows.
        return std::string(izvor) == "Tačno: %1 od %n redova."
                   ? std::to_string(n) + (n == 1 ? " row" : " rows") + ", %1 right."
                   : "?";
    };
    EXPECT_EQ(vezba::Oceni(Deljenje(), redovi, {}, prevodi).Linije(Deljenje(), engleski, brojem),
              (std::vector<std::string>{"Row 2: Wrong register: A (bit 0).",
                                        "Row 3: The comment is wrong.", "Rows 5 to 12 are missing.",
                                        "13 rows, 3 right."}));
}

TEST(Tekstovi, PopuniIRedPoRed) {
    // Places may come in any order. One without a value, like %3 here, and a bare percent sign are
    // left as they are.
    EXPECT_EQ(vezba::Popuni("%2 i %1, %3%", {"a", "b"}), "b i a, %3%");
    EXPECT_EQ(vezba::Popuni("100%", {}), "100%");
    // Each text once.
    const auto tekstovi = vezba::Tekstovi();
    EXPECT_EQ(std::set<std::string>(tekstovi.begin(), tekstovi.end()).size(), tekstovi.size());
}

TEST(Listic, RedNulaCeoOstaloPrazno) {
    const proracun::Izvestaj& izvestaj = Deljenje().izvestaj();
    const proracun::Izvestaj listic = vezba::PrazanListic(izvestaj);
    const std::vector<std::string> panel = proracun::Panel(izvestaj);
    // The first two panel lines are unchanged, while the result line keeps its label and loses its
    // value.
    EXPECT_EQ(proracun::Panel(listic),
              (std::vector<std::string>{panel[0], panel[1], "Rezultat = "}));
    EXPECT_EQ(listic.zaglavlja, izvestaj.zaglavlja);
    ASSERT_EQ(listic.redovi.size(), izvestaj.redovi.size());
    EXPECT_EQ(listic.redovi[0], izvestaj.redovi[0]);
    EXPECT_EQ(listic.oznake[0], izvestaj.oznake[0]);
    // Every later row keeps its number and the full five cells, so the columns still line up with
    // the headings; its marks are emptied too.
    for (std::size_t red = 1; red < listic.redovi.size(); ++red) {
        EXPECT_EQ(listic.redovi[red],
                  (std::vector<std::string>{std::to_string(red), "", "", "", ""}));
        EXPECT_EQ(listic.oznake[red], std::vector<std::string>(5));
    }
}

}  // namespace
