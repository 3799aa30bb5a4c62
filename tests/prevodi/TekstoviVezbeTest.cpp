// The exercise's texts: the translators' list holds exactly the texts the
// exercise writes, and each has its translation.

#include "prevodi/TekstoviVezbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "prevodi/Prevodilac.h"
#include "prevodi/SviJezici.h"
#include "prevodi/TekstoviJezgra.h"
#include "vezba/Komentari.h"
#include "vezba/Redovi.h"
#include "vezba/Tekstovi.h"

namespace {

// Sets of std::string compare contents and ignore order and repeats. A text missing from the list
// and a text the exercise no longer has both make the test fail.
TEST(TekstoviVezbe, TheListHoldsEveryTextOfTheExercise) {
    const auto lista = prevodi::TekstoviVezbe();
    const auto vezbe = vezba::Tekstovi();
    EXPECT_EQ(std::set<std::string>(lista.begin(), lista.end()),
              std::set<std::string>(vezbe.begin(), vezbe.end()));
}

TEST(TekstoviVezbe, EachIsTranslatedAndKeepsItsPlaceholders) {
    for (const prevodi::Jezik jezik : {prevodi::Jezik::En, prevodi::Jezik::SrCyrl}) {
        const Prevodilac prevodilac(jezik);
        for (const char* izvor : prevodi::TekstoviVezbe()) {
            SCOPED_TRACE(izvor);
            const QString prevod = QCoreApplication::translate("vezba", izvor);
            // English writes one bit as Serbian does.
            if (jezik == prevodi::Jezik::SrCyrl || std::string(izvor) != "%1 (bit %2)") {
                EXPECT_NE(prevod, QString::fromUtf8(izvor));
            }
            EXPECT_EQ(prevodi::Prevedi(izvor), prevod);
            for (const char* mesto : {"%1", "%2"}) {
                EXPECT_EQ(prevod.contains(QString::fromLatin1(mesto)),
                          std::string(izvor).find(mesto) != std::string::npos);
            }
        }
    }
}

// The count's noun in the form its number asks for, Serbian's three in
// either script.
TEST(TekstoviVezbe, TheCountFollowsTheNumber) {
    const struct {
        prevodi::Jezik jezik;
        int broj;
        const char* tekst;
    } slucajevi[] = {
        {prevodi::Jezik::SrLatn, 1, "Tačno: %1 od 1 reda."},
        {prevodi::Jezik::SrLatn, 31, "Tačno: %1 od 31 reda."},
        {prevodi::Jezik::SrLatn, 32, "Tačno: %1 od 32 reda."},
        {prevodi::Jezik::SrLatn, 35, "Tačno: %1 od 35 redova."},
        {prevodi::Jezik::SrLatn, 11, "Tačno: %1 od 11 redova."},
        {prevodi::Jezik::SrLatn, 13, "Tačno: %1 od 13 redova."},
        {prevodi::Jezik::SrCyrl, 21, "Тачно: %1 од 21 реда."},
        {prevodi::Jezik::SrCyrl, 12, "Тачно: %1 од 12 редова."},
        {prevodi::Jezik::En, 1, "Correct: %1 of 1 row."},
        {prevodi::Jezik::En, 31, "Correct: %1 of 31 rows."},
    };
    for (const auto& slucaj : slucajevi) {
        const Prevodilac prevodilac(slucaj.jezik);
        EXPECT_EQ(
            QCoreApplication::translate("vezba", vezba::tekstovi::Tacno, nullptr, slucaj.broj),
            QString::fromUtf8(slucaj.tekst));
    }
}

}  // namespace

namespace {

// The comment with its Latin letters that look like Cyrillic ones typed
// on a Cyrillic keyboard, in the same case.
std::string SaCirilicnimSlovima(const std::string& komentar) {
    const std::pair<char, const char*> slova[] = {
        {'A', "А"}, {'B', "В"}, {'E', "Е"}, {'K', "К"}, {'M', "М"}, {'H', "Н"},
        {'O', "О"}, {'P', "Р"}, {'C', "С"}, {'T', "Т"}, {'X', "Х"}, {'a', "а"},
        {'e', "е"}, {'o', "о"}, {'p', "р"}, {'c', "с"}, {'x', "х"}};
    std::string izlaz;
    for (const char znak : komentar) {
        const auto* slovo = std::find_if(std::begin(slova), std::end(slova),
                                         [znak](const auto& par) { return par.first == znak; });
        izlaz += slovo == std::end(slova) ? std::string(1, znak) : std::string(slovo->second);
    }
    return izlaz;
}

}  // namespace

// Folding a comment (look-alike letters, stops, commas, blanks) lets every
// accepted form of it pass, in each language, and still tells every
// comment of a procedure from every other in any language.
TEST(TekstoviVezbe, FoldedCommentsStayApart) {
    const Prevodilac prevodilac(prevodi::Jezik::SrLatn);
    for (const auto zapis : {proracun::Zapis::ZnakIAp, proracun::Zapis::PotpuniKomplement}) {
        for (const auto operacija :
             {proracun::Operacija::Mnozenje, proracun::Operacija::Deljenje}) {
            std::vector<std::string> komentari = vezba::Komentari(zapis, operacija);
            komentari.emplace_back(vezba::komentari::Pocetno);
            std::vector<std::vector<std::string>> oblici;
            for (const std::string& komentar : komentari) {
                std::vector<std::string> svi = prevodi::NaDrugimJezicima(komentar);
                svi.push_back(komentar);
                svi.push_back(SaCirilicnimSlovima(komentar));
                oblici.push_back(std::move(svi));
            }
            for (std::size_t i = 0; i < oblici.size(); ++i) {
                EXPECT_TRUE(vezba::IstiKomentar(oblici[i].back(), komentari[i])) << komentari[i];
                for (const std::string& oblik : oblici[i]) {
                    for (std::size_t j = 0; j < oblici.size(); ++j) {
                        for (const std::string& drugi : oblici[j]) {
                            EXPECT_TRUE(i == j || !vezba::IstiKomentar(oblik, drugi))
                                << oblik << " | " << drugi;
                        }
                    }
                }
            }
        }
    }
}
