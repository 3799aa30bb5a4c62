// The browser page's own texts: each has its translation in both
// languages, with the same placeholders and one access key where the
// Serbian has one.

#include "prevodi/TekstoviStranice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string_view>

#include "prevodi/Prevodilac.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The placeholders %1, %2, ... and %n, in order of their numbers.
QStringList Mesta(const QString& tekst) {
    QStringList mesta;
    static const QRegularExpression mesto(QStringLiteral("%[0-9n]"));
    for (const QRegularExpressionMatch& nadjeno : mesto.globalMatch(tekst)) {
        mesta << nadjeno.captured();
    }
    mesta.sort();
    return mesta;
}

TEST(TekstoviStranice, EachIsTranslatedWithItsPlaceholdersAndAccessKey) {
    for (const prevodi::Jezik jezik : {prevodi::Jezik::En, prevodi::Jezik::SrCyrl}) {
        const Prevodilac prevodilac(jezik);
        for (const char* izvor : prevodi::TekstoviStranice()) {
            SCOPED_TRACE(izvor);
            const QString srpski = QString::fromUtf8(izvor);
            const int broj = srpski.contains(QStringLiteral("%n")) ? 5 : -1;
            const QString prevod = QCoreApplication::translate("stranica", izvor, nullptr, broj);
            // Only a bit's number and a download's name read the same in English.
            const bool isto = std::string_view(izvor) == "%1 (bit %2)" ||
                              std::string_view(izvor) == "%1_%2_%3b_%4_%5";
            if (jezik == prevodi::Jezik::SrCyrl || !isto) {
                EXPECT_NE(prevod, srpski);
            }
            // A count's %n is filled in by the lookup.
            EXPECT_EQ(Mesta(prevod), Mesta(QString(srpski).replace(QStringLiteral("%n"), u"5"_s)));
            EXPECT_EQ(prevod.count(u'&'), srpski.count(u'&'));
        }
    }
}

// The field's name by its width, in each language's forms, Serbian Latin's
// from the Cyrillic ones as the window has them.
TEST(TekstoviStranice, TheFieldsNameFollowsTheNumberOfBits) {
    const struct {
        prevodi::Jezik jezik;
        int bita;
        const char* ime;
    } slucajevi[] = {
        {prevodi::Jezik::SrLatn, 1, "Red %1, %2, 1 bit"},
        {prevodi::Jezik::SrLatn, 3, "Red %1, %2, 3 bita"},
        {prevodi::Jezik::SrLatn, 8, "Red %1, %2, 8 bitova"},
        {prevodi::Jezik::SrCyrl, 31, "Ред %1, %2, 31 бит"},
        {prevodi::Jezik::En, 1, "Row %1, %2, 1 bit"},
        {prevodi::Jezik::En, 16, "Row %1, %2, 16 bits"},
    };
    for (const auto& slucaj : slucajevi) {
        const Prevodilac prevodilac(slucaj.jezik);
        EXPECT_EQ(
            QCoreApplication::translate("stranica", "Red %1, %2, %n bitova", nullptr, slucaj.bita),
            QString::fromUtf8(slucaj.ime));
    }
}

}  // namespace
