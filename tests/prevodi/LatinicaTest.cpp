/*
 * Checks the turning of Serbian Cyrillic into Latin script, first on plain strings, including the
 * letters that become two, and then through a translator that loads the Cyrillic translation and
 * answers for Qt's texts in Latin letters.
 */
#include "prevodi/Latinica.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>

#include "prevodi/TekstoviQta.h"

namespace {

TEST(Latinica, WritesEveryLetterOfTheAlphabetInLatin) {
    struct Slucaj {
        const char* cirilica;
        const char* latinica;
    };
    // The second letter of a digraph follows its surroundings: Љ gives Lj before a small letter
    // and LJ before a capital.
    for (const Slucaj& slucaj : {
             Slucaj{"абвгдђежзијклљмнњопрстћуфхцчџш", "abvgdđežzijklljmnnjoprstćufhcčdžš"},
             Slucaj{"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ", "ABVGDĐEŽZIJKLLJMNNJOPRSTĆUFHCČDŽŠ"},
             // A capital digraph at a word's start, and in a word in capitals.
             Slucaj{"Љубав Њива Џеп", "Ljubav Njiva Džep"},
             Slucaj{"ЉУБАВ", "LJUBAV"},
             // Mnemonics, placeholders, Latin letters and digits stay.
             Slucaj{"Пре&именуј %1 Qt-а, M и P0<-1", "Pre&imenuj %1 Qt-a, M i P0<-1"},
             Slucaj{"", ""},
         }) {
        EXPECT_EQ(Latinica::Preslovi(QString::fromUtf8(slucaj.cirilica)),
                  QString::fromUtf8(slucaj.latinica))
            << slucaj.cirilica;
    }
}

TEST(Latinica, TranslatesQtsTextsOnlyAndEachOfThem) {
    Latinica latinica;
    ASSERT_TRUE(latinica.Ucitaj(QStringLiteral(":/i18n/aritmetika_sr_Cyrl.qm")));
    for (const prevodi::TekstQta& tekst : prevodi::TekstoviQta()) {
        const QString prevod =
            latinica.translate(tekst.kontekst, tekst.tekst.izvor, tekst.tekst.razjasnjenje, -1);
        EXPECT_FALSE(prevod.isEmpty()) << tekst.kontekst << ' ' << tekst.tekst.izvor;
        for (const QChar znak : prevod) {
            EXPECT_FALSE(znak.script() == QChar::Script_Cyrillic) << prevod.toStdString();
        }
    }
    // Null, not merely empty: QCoreApplication takes a null result as no translation and goes on
    // to the next translator or the source text.
    EXPECT_TRUE(latinica.translate("proracun", "Rezultat", nullptr, -1).isNull());
}

}  // namespace
