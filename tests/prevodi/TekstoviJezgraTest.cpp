// The texts of the Qt-free layers, translated where they are shown.

#include "prevodi/TekstoviJezgra.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "izvoz/Format.h"
#include "izvoz/Moodle.h"
#include "prevodi/Prevodilac.h"
#include "proracun/Izracunaj.h"
#include "proracun/Panel.h"
#include "vezba/Listic.h"

namespace {

using prevodi::Jezik;
using proracun::Izracunaj;
using proracun::Operacija;
using proracun::Zapis;

// Compares characters and not pointers, since tekst is a std::string, so a text built during the
// run matches an equal literal in the table.
bool UTabeli(std::span<const char* const> tabela, const std::string& tekst) {
    return std::ranges::any_of(tabela, [&tekst](const char* izvor) { return tekst == izvor; });
}

// Every comment and every message the run gives, over every pair of 4-bit
// operands in both representations and every operation, and a few that need
// more bits: each is in the tables that lupdate reads.
TEST(TekstoviJezgra, TheTablesHoldEveryTextTheRunGives) {
    // Sets, because the same texts come back in run after run: each distinct one is then checked
    // once.
    std::set<std::string> komentari;
    std::set<std::string> poruke;
    // A run ends either in a message, which gives its text and caption, or in a report, which
    // gives the last cell of each row, the comment, and the column headers.
    const auto zabelezi = [&](const proracun::Zadatak& zadatak) {
        const proracun::Ishod ishod = Izracunaj(zadatak);
        if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
            poruke.insert(poruka->tekst);
            poruke.insert(poruka->naslov);
            return;
        }
        const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
        for (const auto& red : izvestaj.redovi) {
            komentari.insert(red.back());
        }
        for (const std::string& zaglavlje : izvestaj.zaglavlja) {
            poruke.insert(zaglavlje);
        }
    };
    for (const Zapis zapis : {Zapis::ZnakIAp, Zapis::PotpuniKomplement}) {
        for (const Operacija operacija :
             {Operacija::Mnozenje, Operacija::Deljenje, Operacija::Moduo}) {
            // Four bits hold -8 to 7 in two's complement and -7 to 7 in sign and magnitude, so -9
            // to 9 passes both ends and takes in division by zero. That makes 2 * 3 * 19 * 19 =
            // 2166 runs.
            for (std::int32_t a = -9; a <= 9; ++a) {
                for (std::int32_t b = -9; b <= 9; ++b) {
                    zabelezi({zapis, 4, operacija, a, b});
                }
            }
        }
    }
    // The quotient would be 128, one more than 127, the largest value 8 bits hold in two's
    // complement.
    zabelezi({Zapis::PotpuniKomplement, 8, Operacija::Deljenje, -128, -1});
    // The runs above are given integers only, so the message for an invalid entry is made
    // directly, for each operand's name.
    for (const char ime : {'A', 'B'}) {
        const proracun::Poruka poruka = proracun::Poruka::LosUnos(std::string(1, ime));
        poruke.insert(poruka.tekst);
    }
    poruke.insert(proracun::Poruka::PoslednjiKorak().tekst);
    // The register names are not translated.
    for (const char* registar : {"M", "C", "A", "P"}) {
        poruke.erase(registar);
    }

    // The loops below would pass on an empty set, so this makes sure that the runs did produce a
    // variety of comments.
    EXPECT_GE(komentari.size(), 12U);
    for (const std::string& komentar : komentari) {
        EXPECT_TRUE(UTabeli(prevodi::TekstoviJezgra(), komentar)) << komentar;
    }
    for (const std::string& poruka : poruke) {
        // A message may stand in either table, while a comment must be in the first.
        EXPECT_TRUE(UTabeli(prevodi::TekstoviJezgra(), poruka) ||
                    UTabeli(prevodi::TekstoviProracuna(), poruka))
            << poruka;
    }
}

TEST(TekstoviJezgra, EveryTextHasItsTranslationInBothFiles) {
    for (const char* fajl : {":/i18n/aritmetika_en.qm", ":/i18n/aritmetika_sr_Cyrl.qm"}) {
        QTranslator prevod;
        // The translator is loaded but not installed, so each file is asked on its own, whatever
        // language is in force. An empty answer means that the file has no translation for that
        // text in that context.
        ASSERT_TRUE(prevod.load(QString::fromLatin1(fajl)));
        for (const char* tekst : prevodi::TekstoviJezgra()) {
            EXPECT_FALSE(prevod.translate("jezgro", tekst).isEmpty()) << fajl << ' ' << tekst;
        }
        for (const char* tekst : prevodi::TekstoviProracuna()) {
            EXPECT_FALSE(prevod.translate("proracun", tekst).isEmpty()) << fajl << ' ' << tekst;
        }
        for (const char* tekst : prevodi::TekstoviIzvoza()) {
            EXPECT_FALSE(prevod.translate("izvoz", tekst).isEmpty()) << fajl << ' ' << tekst;
        }
    }
    // The list holds the writers' own texts.
    EXPECT_TRUE(UTabeli(prevodi::TekstoviIzvoza(), izvoz::NaslovPitanja));
    EXPECT_TRUE(UTabeli(prevodi::TekstoviIzvoza(), izvoz::PogresanRegistar));
}

// Takes the last cell of each row, so no row may be empty.
std::vector<std::string> Komentari(const proracun::Izvestaj& izvestaj) {
    std::vector<std::string> komentari;
    for (const auto& red : izvestaj.redovi) {
        komentari.push_back(red.back());
    }
    return komentari;
}

// Two's complement, 4 bits, 7 \ 2: the panel, the header and every comment
// in each language; the bits stay.
TEST(TekstoviJezgra, ADivisionReadsInEachLanguage) {
    struct Slucaj {
        Jezik jezik;
        std::vector<std::string> panel;
        std::vector<std::string> zaglavlja;
        std::vector<std::string> komentari;
        std::string naslov;
        std::string oznakaJezika;
    };
    // The comments follow restoring division of 0111 by 0010. The first two shifts bring 0 and
    // then 1 into A, both less than 2, so the subtraction is undone and P0 is 0. The next two each
    // make A 3, which leaves 1 and sets P0 to 1. P ends as 0011, which is 3. One starting row and
    // four rounds of three make 13 comments.
    const Slucaj slucajevi[] = {
        {Jezik::SrLatn,
         {"A = 7 binarno 0111", "B = 2 binarno 0010", "Rezultat = 3 binarno 0011"},
         {"Br.", "M", "A", "P", "Komentar"},
         {"Pocetno stanje", "Pomeranje ulevo", "Oduzimanje A = A-M",
          "P0<-0. Restauracija sadrzaja A", "Pomeranje ulevo", "Oduzimanje A = A-M",
          "P0<-0. Restauracija sadrzaja A", "Pomeranje ulevo", "Oduzimanje A = A-M", "P0<-1",
          "Pomeranje ulevo", "Oduzimanje A = A-M", "P0<-1"},
         "Postupak izračunavanja",
         "sr-Latn"},
        {Jezik::SrCyrl,
         {"A = 7 бинарно 0111", "B = 2 бинарно 0010", "Резултат = 3 бинарно 0011"},
         {"Бр.", "M", "A", "P", "Коментар"},
         {"Почетно стање", "Померање улево", "Одузимање A = A-M", "P0<-0. Рестаурација садржаја A",
          "Померање улево", "Одузимање A = A-M", "P0<-0. Рестаурација садржаја A", "Померање улево",
          "Одузимање A = A-M", "P0<-1", "Померање улево", "Одузимање A = A-M", "P0<-1"},
         "Поступак израчунавања",
         "sr-Cyrl"},
        {Jezik::En,
         {"A = 7, binary 0111", "B = 2, binary 0010", "Result = 3, binary 0011"},
         {"No.", "M", "A", "P", "Comment"},
         {"Initial state", "Shift left", "Subtract A = A-M", "P0<-0. Restore A", "Shift left",
          "Subtract A = A-M", "P0<-0. Restore A", "Shift left", "Subtract A = A-M", "P0<-1",
          "Shift left", "Subtract A = A-M", "P0<-1"},
         "Calculation procedure",
         "en"},
    };
    // Computed once, before a language is set, and used as the source for all three cases.
    const proracun::Ishod ishod =
        Izracunaj({Zapis::PotpuniKomplement, 4, Operacija::Deljenje, 7, 2});
    const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    Prevodilac prevodilac;
    for (const Slucaj& slucaj : slucajevi) {
        prevodilac.Postavi(slucaj.jezik);
        // Each translation starts from the same untranslated report, so one language's words never
        // become the input of the next.
        const proracun::Izvestaj prevod = prevodi::Prevedi(izvestaj);
        EXPECT_EQ(proracun::Panel(prevod), slucaj.panel);
        // Translating the report and then making its panel must give the same lines as asking for
        // the translated panel directly.
        EXPECT_EQ(prevodi::Panel(izvestaj), slucaj.panel);
        EXPECT_EQ(prevod.zaglavlja, slucaj.zaglavlja);
        EXPECT_EQ(Komentari(prevod), slucaj.komentari);
        EXPECT_EQ(prevod.naslov, slucaj.naslov);
        EXPECT_EQ(prevod.jezik, slucaj.oznakaJezika);
        // Stops the test on a mismatch, because the loop below uses one index for both reports.
        ASSERT_EQ(prevod.redovi.size(), izvestaj.redovi.size());
        for (std::size_t i = 0; i < prevod.redovi.size(); ++i) {
            // All cells but the last, the comment, must be the same as before translation.
            EXPECT_TRUE(std::equal(prevod.redovi[i].begin(), prevod.redovi[i].end() - 1,
                                   izvestaj.redovi[i].begin()));
        }
        EXPECT_EQ(prevod.oznake, izvestaj.oznake);
    }
}

// The panel is made from its parts in the language: a blank worksheet's
// result line keeps its translated name, whichever comes first.
TEST(TekstoviJezgra, ABlankWorksheetsResultLineInEachLanguage) {
    const proracun::Ishod ishod = Izracunaj({Zapis::ZnakIAp, 8, Operacija::Deljenje, 100, 7});
    const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    Prevodilac prevodilac(Jezik::En);
    // Here the report is translated first and blanked afterwards; the Cyrillic check below does it
    // the other way round. In both, the result line keeps its label and the equals sign but loses
    // the value.
    EXPECT_EQ(proracun::Panel(vezba::PrazanListic(prevodi::Prevedi(izvestaj))),
              (std::vector<std::string>{"A = 100, binary 0 1100100", "B = 7, binary 0 0000111",
                                        "Result = "}));
    prevodilac.Postavi(Jezik::SrCyrl);
    EXPECT_EQ(proracun::Panel(prevodi::Prevedi(vezba::PrazanListic(izvestaj))).back(),
              "Резултат = ");
}

// A message has both its text and its caption translated. A plain string may be translated in
// part: for the workbook writer's error the beginning changes, "disk full" stays because it is not
// a system reason, and the strerror text for ENOSPC is found after the path and put in the
// program's words. An unknown string comes back unchanged.
TEST(TekstoviJezgra, MessagesAndTheirCaptions) {
    Prevodilac prevodilac(Jezik::En);
    EXPECT_EQ(prevodi::Prevedi(proracun::Poruka::LosUnos("B")),
              (proracun::Poruka{"B is not a valid integer.", "Input error"}));
    EXPECT_EQ(
        prevodi::Prevedi(proracun::Poruka::GreskaRacuna("GRESKA 8: Deljenje nulom nije moguce!!!")),
        (proracun::Poruka{"ERROR 8: Division by zero is not possible.", "Input error"}));
    prevodilac.Postavi(Jezik::SrCyrl);
    EXPECT_EQ(prevodi::Prevedi(proracun::Poruka::PoslednjiKorak()),
              (proracun::Poruka{"Последњи корак је исписан.", "Обавештење"}));
    // The workbook writer's error: its beginning translated, the reason kept.
    EXPECT_EQ(prevodi::Prevedi(std::string_view("Xlsx nije napisan: disk full")),
              QString::fromUtf8("Xlsx није написан: disk full"));
    // The system's reason for a file of the writer, in the program's words.
    EXPECT_EQ(prevodi::Prevedi("Xlsx nije napisan: /tmp: " + std::string(std::strerror(ENOSPC))),
              QString::fromUtf8("Xlsx није написан: /tmp: на диску нема места"));
    // A text no layer writes stays as it is.
    EXPECT_EQ(prevodi::Prevedi(std::string_view("nepoznat tekst")),
              QStringLiteral("nepoznat tekst"));
}

}  // namespace
