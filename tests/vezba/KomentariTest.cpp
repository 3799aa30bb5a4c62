// The comment vocabulary: exactly the comments the procedure gives over
// every pair of 4-bit operands, in a fixed order; and the lenient match of
// a typed comment.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Postupci.h"
#include "vezba/Komentari.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;

TEST(Komentari, RedosledJeStalan) {
    EXPECT_EQ(vezba::Komentari(Zapis::ZnakIAp, Operacija::Mnozenje),
              (std::vector<std::string>{"A = A+M", "Pomeranje udesno", "Bez akcije"}));
    EXPECT_EQ(vezba::Komentari(Zapis::ZnakIAp, Operacija::Deljenje),
              (std::vector<std::string>{"Pomeranje ulevo", "P0<-1 Oduzimanje uspesno.",
                                        "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen."}));
    EXPECT_EQ(vezba::Komentari(Zapis::ZnakIAp, Operacija::Moduo),
              vezba::Komentari(Zapis::ZnakIAp, Operacija::Deljenje));
    EXPECT_EQ(vezba::Komentari(Zapis::PotpuniKomplement, Operacija::Moduo),
              (std::vector<std::string>{
                  "Pomeranje ulevo", "Oduzimanje A = A-M", "Oduzimanje A = A+M", "P0<-1",
                  "P0<-0. Restauracija sadrzaja A", "Znak deljenika i delioca nije isti P = -P"}));
    EXPECT_TRUE(vezba::Komentari(Zapis::PotpuniKomplement, Operacija::Mnozenje).empty());
    EXPECT_EQ(vezba::Komentari(Zapis::PotpuniKomplement, Operacija::Mnozenje, postupci::But),
              (std::vector<std::string>{"A = A-M", "A = A+M", "Bez akcije",
                                        "Aritmeticko pomeranje udesno"}));
    EXPECT_EQ(vezba::Komentari(Zapis::ZnakIAp, Operacija::Moduo, postupci::BezRestauracije),
              (std::vector<std::string>{"Pomeranje ulevo", "A = A-M", "A = A+M", "P0<-1", "P0<-0",
                                        "Korekcija ostatka: A = A+M"}));
    // Each belongs to its representation: elsewhere the default list.
    EXPECT_EQ(vezba::Komentari(Zapis::ZnakIAp, Operacija::Mnozenje, postupci::But),
              vezba::Komentari(Zapis::ZnakIAp, Operacija::Mnozenje));
    EXPECT_EQ(
        vezba::Komentari(Zapis::PotpuniKomplement, Operacija::Deljenje, postupci::BezRestauracije),
        vezba::Komentari(Zapis::PotpuniKomplement, Operacija::Deljenje));
}

class Recnik : public testing::TestWithParam<postupci::Algoritam> {};

TEST_P(Recnik, SadrziTacnoKomentarePostupka) {
    const std::vector<std::string> recnik =
        vezba::Komentari(GetParam().zapis, GetParam().operacija, GetParam().izbor);
    std::set<std::string> dati;
    postupci::SviParovi(GetParam(), [&](std::int32_t, std::int32_t, const vezba::Vezba& v) {
        EXPECT_EQ(v.komentari(), recnik);
        EXPECT_EQ(v.Komentar(0), "Pocetno stanje");
        for (std::size_t red = 1; red < v.BrojRedova(); ++red) {
            dati.insert(v.Komentar(red));
        }
    });
    EXPECT_EQ(dati, std::set<std::string>(recnik.begin(), recnik.end()));
}

INSTANTIATE_TEST_SUITE_P(CetiriBita, Recnik, testing::ValuesIn(postupci::Algoritmi),
                         [](const testing::TestParamInfo<postupci::Algoritam>& info) {
                             return std::to_string(info.index);
                         });

// What a student may write for the row's comment, and what stays wrong.
TEST(IstiKomentar, StaSeNeRacuna) {
    const struct {
        const char* upisan;
        const char* tacan;
        bool isti;
    } slucajevi[] = {
        {"P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.",
         "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.", true},
        // The table's own misspelling, mended or not, and the case.
        {"p0<-0 oduzimanje NEUSPESNO. a ostaje nepromenjen.",
         "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.", true},
        {"P0<-1 Oduzimanje uspešno.", "P0<-1 Oduzimanje uspesno.", true},
        // Blanks at the ends and inside, a final full stop.
        {"  \tBez akcije \t", "Bez akcije", true},
        {"Bez  akcije", "Bez akcije", true},
        {"A=A+M", "A = A+M", true},
        {"Bez akcije.", "Bez akcije", true},
        {"Oduzimanje A = A-M.", "Oduzimanje A = A-M", true},
        // Serbian Latin's letters with or without their marks.
        {"Početno stanje", "Pocetno stanje", true},
        {"P0<-0. Restauracija sadržaja A", "P0<-0. Restauracija sadrzaja A", true},
        {"ĐAK DJak dak", "đak đak đak", true},
        // Cyrillic in either case.
        {"ПОЧЕТНО СТАЊЕ", "Почетно стање", true},
        {"ЂАК Љ Џ", "ђак љ џ", true},
        {"P0<-1", "P0<-0. Restauracija sadrzaja A", false},
        {"", "P0<-1", false},
        {"Pomeranje ulevó", "Pomeranje ulevo", false},
        // Full stops and commas anywhere.
        {"Pomeranje ulevo..", "Pomeranje ulevo", true},
        {"P0<-0 Restauracija sadrzaja A", "P0<-0. Restauracija sadrzaja A", true},
        {"P0<-0, Oduziomanje neuspesno A ostaje nepromenjen",
         "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.", true},
        // Cyrillic letters that look like Latin ones, typed on a Cyrillic
        // keyboard (А, Р, М, Е, О, С, Т, Н, Х, В, К, either case).
        {"\u0420"
         "0<-1",
         "P0<-1", true},
        {"Oduzimanje \u0410 = \u0410-\u041C", "Oduzimanje A = A-M", true},
        {"Znak deljenika i delioca nije isti \u0420 = -\u0440",
         "Znak deljenika i delioca nije isti P = -P", true},
        {"\u0421\u0422\u041E\u0425\u041D\u0412\u041A\u0415 "
         "\u0441\u0442\u043E\u0445\u043D\u0432\u043A\u0435",
         "CTOXHBKE ctoxhbke", true},
        // A comment wholly in Cyrillic still matches its Cyrillic form, and
        // the folding makes no other letter equal.
        {"П0<-0. Рестаурација садржаја А", "П0<-0. Рестаурација садржаја А", true},
        {"\u0420"
         "0<-1",
         "P0<-0", false},
        {"Оduzimanje А = А+М", "Oduzimanje A = A-M", false},
        {"почетно стање", "Pocetno stanje", false},
    };
    for (const auto& slucaj : slucajevi) {
        EXPECT_EQ(vezba::IstiKomentar(slucaj.upisan, slucaj.tacan), slucaj.isti)
            << slucaj.upisan << " | " << slucaj.tacan;
    }
}

}  // namespace
