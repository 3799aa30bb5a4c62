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
            EXPECT_NE(prevod, QString::fromUtf8(izvor));
            EXPECT_EQ(prevodi::Prevedi(izvor), prevod);
            for (const char* mesto : {"%1", "%2"}) {
                EXPECT_EQ(prevod.contains(QString::fromLatin1(mesto)),
                          std::string(izvor).find(mesto) != std::string::npos);
            }
        }
    }
}

}  // namespace
