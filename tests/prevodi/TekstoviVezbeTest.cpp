// The exercise's texts: the translators' list holds exactly the texts the
// exercise writes, and each has its translation.

#include "prevodi/TekstoviVezbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <set>
#include <string>

#include "prevodi/Prevodilac.h"
#include "prevodi/TekstoviJezgra.h"
#include "vezba/Tekstovi.h"

namespace {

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
