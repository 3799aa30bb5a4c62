// The reader of a student's table file: CSV and TSV as the program writes
// them and as spreadsheets and editors change them, and the bytes that are
// no table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Postupci.h"
#include "izvoz/Csv.h"
#include "izvoz/Tsv.h"
#include "vezba/Tabela.h"

namespace {

using vezba::GreskaTabele;
using vezba::VrstaTabele;
using Redovi = std::vector<std::vector<std::string>>;

TEST(Tabela, CsvINavodnici) {
    const vezba::Tabela tabela = vezba::ProcitajTabelu(
        "Br.,M,A,P,Komentar\r\n"
        "0,010,000,111,Pocetno stanje\r\n"
        "1,\"010\",\"0,1\",\"a \"\"b\"\"\r\nc\",\r\n",
        VrstaTabele::Csv);
    EXPECT_EQ(tabela.greska, GreskaTabele::Nema);
    EXPECT_EQ(tabela.redovi, (Redovi{{"0", "010", "000", "111", "Pocetno stanje"},
                                     {"1", "010", "0,1", "a \"b\"\r\nc", ""}}));
}

TEST(Tabela, TsvBezZaglavljaILinijeBezKrajaReda) {
    const vezba::Tabela tabela =
        vezba::ProcitajTabelu("0\t010\t000\t111\tPocetno stanje\n1\t\"01\"\t\t", VrstaTabele::Tsv);
    EXPECT_EQ(tabela.greska, GreskaTabele::Nema);
    EXPECT_EQ(tabela.redovi,
              (Redovi{{"0", "010", "000", "111", "Pocetno stanje"}, {"1", "\"01\"", "", ""}}));
}

TEST(Tabela, VrstaPoPrvomRedu) {
    EXPECT_EQ(vezba::ProcitajTabelu("\n\nBr.\tM\n0\t1,0\n", VrstaTabele::PoPrvomRedu).redovi,
              (Redovi{{"0", "1,0"}}));
    EXPECT_EQ(vezba::ProcitajTabelu("Br.,M\n0,1\t0\n", VrstaTabele::PoPrvomRedu).redovi,
              (Redovi{{"0", "1\t0"}}));
}

TEST(Tabela, OznakaRedoslediZaglavljeIPrazniRedovi) {
    const vezba::Tabela tabela = vezba::ProcitajTabelu(
        "\xEF\xBB\xBF br. ,M\r\r\n,,\n0,1\r  ,\t\n1,0\n\n,\n", VrstaTabele::Csv);
    EXPECT_EQ(tabela.greska, GreskaTabele::Nema);
    EXPECT_EQ(tabela.redovi, (Redovi{{"0", "1"}, {"1", "0"}}));
    // A translated header is known by its register names.
    EXPECT_EQ(vezba::ProcitajTabelu("No.,m,A\n0,1,0\n", VrstaTabele::Csv).redovi,
              (Redovi{{"0", "1", "0"}}));
    // The table starts at its row 0; a header after it is a row.
    EXPECT_EQ(vezba::ProcitajTabelu("0,1\nBr.,M\n", VrstaTabele::Csv).redovi,
              (Redovi{{"0", "1"}, {"Br.", "M"}}));
    // A header alone is a table without rows.
    const vezba::Tabela zaglavlje = vezba::ProcitajTabelu("Br.,M,A\n", VrstaTabele::Csv);
    EXPECT_EQ(zaglavlje.greska, GreskaTabele::Nema);
    EXPECT_TRUE(zaglavlje.redovi.empty());
}

// The forms a table comes back in: each case's bytes hold the same two
// rows, 0 and 1, as the kind given reads them.
struct Oblik {
    const char* ime;
    std::string bajtovi;
    VrstaTabele vrsta;
};

class Oblici : public testing::TestWithParam<Oblik> {};

TEST_P(Oblici, CitajuIsteRedove) {
    const vezba::Tabela tabela = vezba::ProcitajTabelu(GetParam().bajtovi, GetParam().vrsta);
    EXPECT_EQ(tabela.greska, GreskaTabele::Nema);
    EXPECT_EQ(tabela.redovi, (Redovi{{"0", "0010", "A = A+M, x"}, {"1", "0;1", "Bez akcije"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Oblici,
    testing::Values(
        Oblik{"Zarezi", "Br.,M,Komentar\n0,0010,\"A = A+M, x\"\n1,0;1,Bez akcije\n",
              VrstaTabele::Csv},
        Oblik{"TackaZarez", "Br.;M;Komentar\r\n0;0010;A = A+M, x\r\n1;\"0;1\";Bez akcije\r\n",
              VrstaTabele::Csv},
        // Without a header the first row tells the separator.
        Oblik{"TackaZarezBezZaglavlja", "0;0010;A = A+M, x\n1;\"0;1\";Bez akcije\n",
              VrstaTabele::Csv},
        Oblik{"TackaZarezPoPrvomRedu",
              "\xEF\xBB\xBF"
              "Br.;M;Komentar\n0;0010;A = A+M, x\n1;\"0;1\";Bez akcije",
              VrstaTabele::PoPrvomRedu},
        Oblik{"Tabulatori", "Br.\tM\tKomentar\n0\t0010\tA = A+M, x\n1\t0;1\tBez akcije\n",
              VrstaTabele::PoPrvomRedu},
        // RFC 4180: a quoted field may hold the separator, quotes and line ends.
        Oblik{"Navodnici", "\"Br.\",\"M\"\r\n\"0\",\"0010\",\"A = A+M, x\"\r\n1,\"0;1\",Bez akcije",
              VrstaTabele::Csv},
        // As a spreadsheet saves the program's workbook: the panel's lines and
        // the empty row above the header are no rows of the table.
        Oblik{"PanelIznadZaglavlja",
              "A = 7 binarno 0 111,,\nB = 2 binarno 0 010,,\nRezultat = 3,,\n,,\n"
              "Br.,M,Komentar\n0,0010,\"A = A+M, x\"\n1,0;1,Bez akcije\n",
              VrstaTabele::Csv},
        Oblik{
            "PanelTackaZarez",
            "A = 7 binarno 0 111;;\n;;\nBr.;M;Komentar\n0;0010;A = A+M, x\n1;\"0;1\";Bez akcije\n",
            VrstaTabele::Csv},
        Oblik{"ImeIznadRedaNula",
              "Ime: Petar Petrović\n\n0,0010,\"A = A+M, x\"\n1,0;1,Bez akcije\n",
              VrstaTabele::PoPrvomRedu},
        Oblik{"CirilickoZaglavlje", "БР.,М,Коментар\n0,0010,\"A = A+M, x\"\n1,0;1,Bez akcije\n",
              VrstaTabele::Csv},
        Oblik{"EngleskoZaglavlje",
              "Name,Ana\nNo.,M,Comment\n0,0010,\"A = A+M, x\"\n1,0;1,Bez akcije\n",
              VrstaTabele::Csv}),
    [](const testing::TestParamInfo<Oblik>& info) { return std::string(info.param.ime); });

TEST(Tabela, BezZaglavljaIRedaNula) {
    for (const char* tekst :
         {"| Br. | M |\n|---|---|\n| 0 | 0010 |\n", "Br. M    Komentar\n0   0010 Pocetno stanje\n",
          "<!DOCTYPE html>\n<table><tr><td>0</td></tr></table>\n"}) {
        for (const VrstaTabele vrsta : {VrstaTabele::Csv, VrstaTabele::PoPrvomRedu}) {
            const vezba::Tabela tabela = vezba::ProcitajTabelu(tekst, vrsta);
            EXPECT_EQ(tabela.greska, GreskaTabele::NemaTabele) << tekst;
            EXPECT_TRUE(tabela.redovi.empty());
        }
    }
    // The rows themselves are there for a caller that looks for more (a
    // class list), cut by the separator that gives the first row most cells.
    EXPECT_EQ(vezba::ProcitajRedove("a;b\nc;d\n", VrstaTabele::Csv).redovi,
              (Redovi{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(vezba::ProcitajRedove("Anić, Ana;2023/0001\n", VrstaTabele::Csv).redovi,
              (Redovi{{"Anić, Ana", "2023/0001"}}));
    EXPECT_EQ(vezba::NadjiTabelu({}).greska, GreskaTabele::BezRedova);
}

struct Losa {
    const char* ime;
    std::string bajtovi;
    GreskaTabele greska;
    std::string opis;
};

class LosiBajtovi : public testing::TestWithParam<Losa> {};

TEST_P(LosiBajtovi, NisuTabela) {
    for (const VrstaTabele vrsta : {VrstaTabele::Csv, VrstaTabele::Tsv, VrstaTabele::PoPrvomRedu}) {
        const vezba::Tabela tabela = vezba::ProcitajTabelu(GetParam().bajtovi, vrsta);
        EXPECT_EQ(tabela.greska, GetParam().greska);
        EXPECT_EQ(vezba::OpisGreske(tabela), GetParam().opis);
        EXPECT_TRUE(tabela.redovi.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LosiBajtovi,
    testing::Values(
        Losa{"Prazno", "", GreskaTabele::BezRedova, "nema nijednog reda"},
        Losa{"SamoOznakaRedosleda", "\xEF\xBB\xBF", GreskaTabele::BezRedova, "nema nijednog reda"},
        Losa{"SamoKrajeviRedova", "\r\n\n\r", GreskaTabele::BezRedova, "nema nijednog reda"},
        Losa{"Latin1", "0,1\nKomentar \xE8\n", GreskaTabele::NijeUtf8,
             "tekst nije u kodu UTF-8 (red 2)"},
        Losa{"PredugOblik", "\xC0\xAF", GreskaTabele::NijeUtf8, "tekst nije u kodu UTF-8 (red 1)"},
        Losa{"Surogat", "\xED\xA0\x80", GreskaTabele::NijeUtf8, "tekst nije u kodu UTF-8 (red 1)"},
        Losa{"IznadUnikoda", "\xF4\x90\x80\x80", GreskaTabele::NijeUtf8,
             "tekst nije u kodu UTF-8 (red 1)"},
        Losa{"PrekinutZnak", "a\n\n\xC5", GreskaTabele::NijeUtf8,
             "tekst nije u kodu UTF-8 (red 3)"},
        Losa{"Nula", std::string("0,1\0", 4), GreskaTabele::KontrolniZnak,
             "kontrolni znak U+0000 u redu 1"},
        Losa{"Escape", "0\n\x1B[0m", GreskaTabele::KontrolniZnak, "kontrolni znak U+001B u redu 2"},
        Losa{"Brisanje", "\x7F", GreskaTabele::KontrolniZnak, "kontrolni znak U+007F u redu 1"},
        Losa{"C1", "\xC2\x85", GreskaTabele::KontrolniZnak, "kontrolni znak U+0085 u redu 1"},
        // Bytes that are not UTF-8 come first, wherever they are.
        Losa{"KontrolniPaNeUtf8", "\x01\n\n\xFF", GreskaTabele::NijeUtf8,
             "tekst nije u kodu UTF-8 (red 3)"},
        Losa{"UNavodnicima", "\"\x0C\"", GreskaTabele::KontrolniZnak,
             "kontrolni znak U+000C u redu 1"}),
    [](const testing::TestParamInfo<Losa>& info) { return std::string(info.param.ime); });

TEST(Tabela, NeasciiTekstJeDozvoljen) {
    const vezba::Tabela tabela =
        vezba::ProcitajTabelu("0,š,€,\xF0\x9F\x99\x82\n", VrstaTabele::Csv);
    EXPECT_EQ(tabela.greska, GreskaTabele::Nema);
    EXPECT_EQ(tabela.redovi, (Redovi{{"0", "š", "€", "\xF0\x9F\x99\x82"}}));
}

// What the program writes reads back as its rows, header left out.
TEST(Tabela, CitaStaProgramPise) {
    const proracun::Izvestaj izvestaj =
        postupci::Izvestaj(proracun::Zapis::PotpuniKomplement, proracun::Operacija::Deljenje, -7, 2)
            .value();
    EXPECT_EQ(vezba::ProcitajTabelu(izvoz::Csv(izvestaj), VrstaTabele::Csv).redovi,
              izvestaj.redovi);
    EXPECT_EQ(vezba::ProcitajTabelu(izvoz::Tsv(izvestaj), VrstaTabele::PoPrvomRedu).redovi,
              izvestaj.redovi);
}

}  // namespace
