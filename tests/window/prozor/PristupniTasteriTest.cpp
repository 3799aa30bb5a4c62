// The access keys in each language: none shared within a menu or a row of
// buttons, and in Cyrillic each also answers to the Latin letter on its key.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "prevodi/Jezik.h"
#include "window/ProbniProzor.h"
#include "window/prozor/LatinicniTasteri.h"

namespace {

using prevodi::Jezik;

// The key an access key is typed with: a Cyrillic letter's Latin one, as a
// Latin layout reaches it too.
QChar Taster(const QString& tekst) {
    const QChar kljuc = LatinicniTasteri::Kljuc(tekst);
    const QChar latinicom = LatinicniTasteri::Latinicom(kljuc);
    return latinicom.isNull() ? kljuc : latinicom;
}

// Every text of the group that has an access key, by key; a key with two
// texts is a clash.
void ProveriGrupu(const QString& grupa, const QStringList& tekstovi) {
    std::map<char16_t, QString> poKljucu;
    for (const QString& tekst : tekstovi) {
        const QChar taster = Taster(tekst);
        if (taster.isNull()) {
            continue;
        }
        const auto [mesto, nov] = poKljucu.emplace(taster.unicode(), tekst);
        EXPECT_TRUE(nov) << grupa.toStdString() << ": " << mesto->second.toStdString() << " and "
                         << tekst.toStdString();
    }
}

class PristupniTasteriTest : public ProzorTest {
protected:
    QStringList Naslovi() const {
        QStringList naslovi;
        for (const QAction* naslov : prozor.menuBar()->actions()) {
            naslovi << naslov->text();
        }
        return naslovi;
    }
    QStringList Dugmad(std::initializer_list<const char*> imena) const {
        QStringList tekstovi;
        for (const char* ime : imena) {
            tekstovi << Dugme(QString::fromLatin1(ime))->text();
        }
        return tekstovi;
    }
};

// The menu bar's titles share Alt with the row of buttons shown under them:
// the steps' (with both of the play button's texts) or the exercise's.
TEST_F(PristupniTasteriTest, NoTwoItemsOfAMenuOrARowShareAKeyInAnyLanguage) {
    for (const Jezik jezik : {Jezik::SrLatn, Jezik::SrCyrl, Jezik::En}) {
        SCOPED_TRACE(prevodi::ImeJezika(jezik).toStdString());
        prozor.PostaviJezik(jezik);
        for (const QMenu* meni : prozor.findChildren<QMenu*>()) {
            QStringList stavke;
            for (const QAction* stavka : meni->actions()) {
                stavke << stavka->text();
            }
            ProveriGrupu(meni->objectName(), stavke);
        }
        Izaberi({"Koraci"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
        QStringList koraci = Naslovi() + Dugmad({"Sledeca", "Prethodna", "Pusti"});
        Dugme(QStringLiteral("Pusti"))->click();
        koraci << Dugme(QStringLiteral("Pusti"))->text();
        Dugme(QStringLiteral("Pusti"))->click();
        ProveriGrupu(QStringLiteral("steps"), koraci);
        Izaberi({"Vezba"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
        ProveriGrupu(QStringLiteral("exercise"),
                     Naslovi() + Dugmad({"Proveri", "Savet", "Pokazi"}));
        Izaberi({"Sve"});
    }
}

// Help names in English what each item explains, apart from the
// representation it is about in the settings (a screen reader says only
// the name), and every item has a key of its own; in Serbian the
// program's short names already differ from the settings' ones.
TEST_F(PristupniTasteriTest, TheEnglishHelpItemsNameWhatTheyExplainWithKeysOfTheirOwn) {
    prozor.PostaviJezik(Jezik::En);
    QStringList pomoc;
    for (const QAction* stavka : Nadji<QMenu>(QStringLiteral("Pomoc"))->actions()) {
        pomoc << stavka->text();
        EXPECT_FALSE(Taster(stavka->text()).isNull()) << stavka->text().toStdString();
    }
    EXPECT_EQ(pomoc,
              (QStringList{QStringLiteral("&About"), QStringLiteral("About &sign and magnitude"),
                           QStringLiteral("About &two's complement"),
                           QStringLiteral("About &Booth multiplication"),
                           QStringLiteral("About &non-restoring division")}));
    ProveriGrupu(QStringLiteral("Pomoc"), pomoc);
    for (const char* zapis : {"Zn", "PotKom"}) {
        const QString naziv = Stavka(QString::fromLatin1(zapis))->text().remove(u'&');
        for (const QString& stavka : pomoc) {
            EXPECT_NE(QString(stavka).remove(u'&'), naziv);
        }
    }
}

bool Aktiviraj(QWidget& prozor) {
    prozor.show();
    prozor.activateWindow();
    return QTest::qWaitForWindowActive(&prozor);
}

// Alt+I with a Latin layout opens "&Изглед", T in it chooses "&Тамна тема";
// Alt+S presses "&Следећа"; in Latin script the keys are the letters.
TEST_F(PristupniTasteriTest, CyrillicKeysAnswerToTheLatinLetterOnTheSameKey) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    prozor.PostaviJezik(Jezik::SrCyrl);
    ASSERT_TRUE(Aktiviraj(prozor));
    Polje(QStringLiteral("A"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    auto* izgled = Nadji<QMenu>(QStringLiteral("Izgled"));
    QTRY_VERIFY(izgled->isVisible());
    EXPECT_EQ(Polje(QStringLiteral("A"))->text(), QStringLiteral("7"));
    QTest::keyClick(izgled, Qt::Key_T, Qt::NoModifier, 0);
    EXPECT_TRUE(Stavka(QStringLiteral("TamnaTema"))->isChecked());
    QTRY_VERIFY(!izgled->isVisible());

    ASSERT_TRUE(Aktiviraj(prozor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(Tabela()->topLevelItemCount(), 2);

    // Back in Latin script Alt+S is "&Sledeca"'s own key, still one step.
    prozor.PostaviJezik(Jezik::SrLatn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(Tabela()->topLevelItemCount(), 3);
}

TEST(LatinicniTasteri, TheSerbianKeyboardBothWays) {
    EXPECT_EQ(LatinicniTasteri::Cirilicom(u'F'), QChar(u'Ф'));
    EXPECT_EQ(LatinicniTasteri::Cirilicom(u'Y'), QChar(u'Ѕ'));
    EXPECT_EQ(LatinicniTasteri::Cirilicom(u'Z'), QChar(u'З'));
    EXPECT_EQ(LatinicniTasteri::Cirilicom(u'Č'), QChar(u'Ч'));
    EXPECT_TRUE(LatinicniTasteri::Cirilicom(u'1').isNull());
    EXPECT_EQ(LatinicniTasteri::Latinicom(u'Љ'), QChar(u'Q'));
    EXPECT_EQ(LatinicniTasteri::Latinicom(u'М'), QChar(u'M'));
    EXPECT_EQ(LatinicniTasteri::Kljuc(QStringLiteral("Po&kaži red")), QChar(u'K'));
    EXPECT_EQ(LatinicniTasteri::Kljuc(QStringLiteral("A && B")), QChar());
    EXPECT_EQ(LatinicniTasteri::Kljuc(QString::fromUtf8("&Фајл")), QChar(u'Ф'));
}

}  // namespace
