// The three languages as the program puts them in force: Qt's texts and the
// program's own, switched back and forth.

#include "prevodi/Prevodilac.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "prevodi/Jezik.h"

namespace {

using prevodi::Jezik;

// Asks the application, not one translator, so it sees whatever is installed at that moment and
// gets the source text back when nothing answers.
QString Tr(const char* kontekst, const char* izvor) {
    return QCoreApplication::translate(kontekst, izvor);
}

TEST(Jezik, NamesAreReadInAnyCaseAndSrIsLatin) {
    struct Slucaj {
        const char* ime;
        std::optional<Jezik> jezik;
    };
    // Case is ignored but spaces are not trimmed, so "sr-Latn " is no language; a bare sr means
    // the Latin script.
    for (const Slucaj& slucaj :
         {Slucaj{"sr-Latn", Jezik::SrLatn}, Slucaj{"sr", Jezik::SrLatn},
          Slucaj{"SR-latn", Jezik::SrLatn}, Slucaj{"sr-Cyrl", Jezik::SrCyrl},
          Slucaj{"en", Jezik::En}, Slucaj{"EN", Jezik::En}, Slucaj{"de", std::nullopt},
          Slucaj{"", std::nullopt}, Slucaj{"sr-Latn ", std::nullopt}}) {
        EXPECT_EQ(prevodi::JezikPoImenu(QString::fromUtf8(slucaj.ime)), slucaj.jezik) << slucaj.ime;
    }
    for (const Jezik jezik : {Jezik::SrLatn, Jezik::SrCyrl, Jezik::En}) {
        EXPECT_EQ(prevodi::JezikPoImenu(prevodi::ImeJezika(jezik)), jezik);
    }
}

TEST(Prevodilac, EachLanguageSpeaksForQtAndForTheProgram) {
    struct Slucaj {
        Jezik jezik;
        const char* ok;
        const char* otkazi;
        const char* upotreba;
        const char* rezultat;
        const char* komentar;
    };
    // Qt's source texts are English and the program's are Serbian in Latin script. So in SrLatn
    // only Qt's texts change, in En only the program's, and in SrCyrl both.
    const Slucaj slucajevi[] = {
        {Jezik::SrLatn, "U redu", "Otkaži", "Upotreba: %1", "Rezultat", "Pocetno stanje"},
        {Jezik::SrCyrl, "У реду", "Откажи", "Употреба: %1", "Резултат", "Почетно стање"},
        {Jezik::En, "OK", "Cancel", "Usage: %1", "Result", "Initial state"},
    };
    Prevodilac prevodilac;
    for (const Slucaj& slucaj : slucajevi) {
        prevodilac.Postavi(slucaj.jezik);
        EXPECT_EQ(prevodilac.jezik(), slucaj.jezik);
        EXPECT_EQ(Tr("QPlatformTheme", "OK"), QString::fromUtf8(slucaj.ok));
        EXPECT_EQ(Tr("QPlatformTheme", "Cancel"), QString::fromUtf8(slucaj.otkazi));
        EXPECT_EQ(Tr("QCommandLineParser", "Usage: %1"), QString::fromUtf8(slucaj.upotreba));
        EXPECT_EQ(Tr("proracun", "Rezultat"), QString::fromUtf8(slucaj.rezultat));
        EXPECT_EQ(Tr("jezgro", "Pocetno stanje"), QString::fromUtf8(slucaj.komentar));
    }
}

TEST(Prevodilac, BackInLatinScriptTheProgramsTextsAreTheSourceTexts) {
    // Starts in English and checks one text there, so that the Latin texts below prove the English
    // ones were taken out again, not that nothing was ever installed.
    Prevodilac prevodilac(Jezik::En);
    EXPECT_EQ(Tr("proracun", "Br."), QStringLiteral("No."));
    prevodilac.Postavi(Jezik::SrLatn);
    // Even where the Cyrillic translation adds the letters the source leaves out.
    EXPECT_EQ(Tr("jezgro", "Pomeranje ulevo"), QStringLiteral("Pomeranje ulevo"));
    EXPECT_EQ(Tr("proracun", "Greska Pri unosu broja"), QStringLiteral("Greska Pri unosu broja"));
    EXPECT_EQ(Tr("QPlatformTheme", "Save"), QString::fromUtf8("Sačuvaj"));
}

TEST(Prevodilac, LeavingRemovesTheTranslator) {
    {
        // Translators belong to the application, which all tests here share. The inner scope ends
        // the object's life before the last two checks, where both contexts must give their source
        // texts again; a translator left installed would change the results of later tests.
        const Prevodilac prevodilac(Jezik::SrCyrl);
        EXPECT_EQ(Tr("proracun", "Komentar"), QString::fromUtf8("Коментар"));
    }
    EXPECT_EQ(Tr("proracun", "Komentar"), QStringLiteral("Komentar"));
    EXPECT_EQ(Tr("QPlatformTheme", "OK"), QStringLiteral("OK"));
}

}  // namespace
