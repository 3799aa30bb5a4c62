// What a screen reader is told about the window: the fields named by their
// captions, the operation button by what it does, the table's cells by
// their bits with the value as the description.

#include <QAccessible>
#include <QAccessibleInterface>

#include "window/ProbniProzor.h"
#include "window/prozor/Obavestenje.h"
#include "window/tabela/RedPostupka.h"

namespace {

QAccessibleInterface* Pristup(QObject* objekat) {
    QAccessibleInterface* pristup = QAccessible::queryAccessibleInterface(objekat);
    if (pristup == nullptr) {
        throw std::runtime_error("no accessible interface");
    }
    return pristup;
}

QString Ime(QObject* objekat) { return Pristup(objekat)->text(QAccessible::Name); }

TEST_F(ProzorTest, TheOperandsAreNamedByTheirCaptions) {
    EXPECT_EQ(Ime(Polje(QStringLiteral("A"))), QStringLiteral("Broj A"));
    EXPECT_EQ(Ime(Polje(QStringLiteral("B"))), QStringLiteral("Broj B"));
    prozor.PostaviJezik(prevodi::Jezik::SrCyrl);
    EXPECT_EQ(Ime(Polje(QStringLiteral("A"))), Natpis(QStringLiteral("AIme"))->text());
    EXPECT_NE(Ime(Polje(QStringLiteral("A"))), QStringLiteral("Broj A"));
}

// The button shows the sign and says the operation, in every language and
// after every way its operation changes (the menu, two's complement).
TEST_F(ProzorTest, TheOperationButtonSaysWhatItComputes) {
    struct Slucaj {
        const char* stavka;
        const char* tekst;
        const char* ime;
    };
    const Slucaj slucajevi[] = {
        {"Deljenje", "\\", "Izračunaj: deljenje"},
        {"Moduo", "mod", "Izračunaj: ostatak"},
        {"Mnozenje", "X", "Izračunaj: množenje"},
    };
    EXPECT_EQ(Ime(Operacija()), QString::fromUtf8("Izračunaj: množenje"));
    for (const Slucaj& slucaj : slucajevi) {
        Izaberi({slucaj.stavka});
        EXPECT_EQ(Operacija()->text(), QString::fromUtf8(slucaj.tekst)) << slucaj.stavka;
        EXPECT_EQ(Ime(Operacija()), QString::fromUtf8(slucaj.ime)) << slucaj.stavka;
        EXPECT_EQ(Pristup(Operacija())->role(), QAccessible::Button);
    }
    // Two's complement has no multiplication: the button turns to division.
    Izaberi({"PotKom"});
    EXPECT_EQ(Ime(Operacija()), QString::fromUtf8("Izračunaj: deljenje"));
    prozor.PostaviJezik(prevodi::Jezik::En);
    EXPECT_EQ(Operacija()->text(), QStringLiteral("\\"));
    EXPECT_EQ(Ime(Operacija()), QStringLiteral("Calculate: division"));
}

TEST_F(ProzorTest, ACellIsReadAsItsBitsWithItsValueAsTheDescription) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    // The view's rows for its accessibility are those it has laid out.
    Tabela()->doItemsLayout();
    QAccessibleTableInterface* tabela = Pristup(Tabela())->tableInterface();
    ASSERT_NE(tabela, nullptr);
    const QTreeWidgetItem* red = Tabela()->topLevelItem(0);
    // The columns Br., M, C, A, P, Komentar: M's cell has a value, the
    // comment's none.
    QAccessibleInterface* m = tabela->cellAt(0, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(QAccessible::Name), red->text(1));
    EXPECT_EQ(m->text(QAccessible::Description), RedPostupka::OpisRegistra(red->text(1), false));
    EXPECT_EQ(m->text(QAccessible::Description), red->data(1, Qt::ToolTipRole).toString());
    QAccessibleInterface* komentar = tabela->cellAt(0, 5);
    ASSERT_NE(komentar, nullptr);
    EXPECT_EQ(komentar->text(QAccessible::Name), red->text(5));
    EXPECT_TRUE(komentar->text(QAccessible::Description).isEmpty());
}

// The panels and the step counter are labels that read as their text.
TEST_F(ProzorTest, ThePanelsAndTheCounterReadAsTheirText) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    for (const char* ime : {"Info", "OsnovnaInformacije", "BrojacKoraka"}) {
        QLabel* natpis = Natpis(QString::fromLatin1(ime));
        EXPECT_FALSE(natpis->text().isEmpty()) << ime;
        EXPECT_EQ(Ime(natpis), natpis->text()) << ime;
        EXPECT_EQ(Pristup(natpis)->role(), QAccessible::StaticText) << ime;
        // Readable as text, character by character.
        QAccessibleTextInterface* tekst = Pristup(natpis)->textInterface();
        ASSERT_NE(tekst, nullptr) << ime;
        EXPECT_EQ(tekst->characterCount(), natpis->text().size()) << ime;
        EXPECT_EQ(tekst->text(0, tekst->characterCount()), natpis->text()) << ime;
        EXPECT_EQ(tekst->text(2, 5), natpis->text().mid(2, 3)) << ime;
    }
    int pocetak = -1;
    int kraj = -1;
    QAccessibleTextInterface* info = Pristup(Natpis(QStringLiteral("Info")))->textInterface();
    // The second line of "A = 5 ...\nB = 3 ...\n...".
    const QString drugi =
        info->textAtOffset(static_cast<int>(Info().indexOf(QLatin1Char('\n'))) + 1,
                           QAccessible::LineBoundary, &pocetak, &kraj);
    EXPECT_TRUE(drugi.startsWith(QStringLiteral("B = 3"))) << drugi.toStdString();
    EXPECT_TRUE(
        Natpis(QStringLiteral("BrojacKoraka"))->text().startsWith(QStringLiteral("Korak ")));
}

// What the screen shows without words is said: a run's result, and each
// step's counter with the new row, in the language in force. 3 x -2 at 4
// bits has rows 0 to 6.
TEST_F(ProzorTest, TheResultAndEachStepAreSaidWithTheNewRow) {
    QStringList najave;
    auto* glas = Nadji<Obavestenje>(QStringLiteral("NajavaPostupka"));
    QObject::connect(glas, &Obavestenje::Najavljeno,
                     [&najave](const QString& tekst) { najave << tekst; });
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_EQ(najave, QStringList{QStringLiteral("Rezultat = -6 binarno 1 000110")});

    najave.clear();
    Izaberi({"Koraci"});
    Operacija()->click();
    const QString nulti =
        QStringLiteral("Korak 0 od 6. Red 0: M 011, C 0, A 000, P 010, Pocetno stanje.");
    EXPECT_EQ(najave, QStringList{QStringLiteral("Rezultat = -6 binarno 1 000110. ") + nulti});
    EXPECT_EQ(Ime(glas), najave.back());

    najave.clear();
    Sledeca()->click();
    Dugme(QStringLiteral("Prethodna"))->click();
    EXPECT_EQ(najave, (QStringList{QStringLiteral("Korak 1 od 6. Red 1: M 011, C 0, A 000, P 010, "
                                                  "Bez akcije."),
                                   nulti}));
    prozor.PostaviJezik(prevodi::Jezik::En);
    najave.clear();
    Sledeca()->click();
    ASSERT_EQ(najave.size(), 1);
    EXPECT_TRUE(najave.front().startsWith(QStringLiteral("Step 1 of 6. Row 1: M 011, C 0, ")))
        << najave.front().toStdString();
}

// A register cell says which of its bits the row changed, beside its value;
// the tooltip shows the value alone.
TEST_F(ProzorTest, ACellSaysTheBitsItsRowChanged) {
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("3"), QStringLiteral("-2"));
    // Row 2 shifts P from 010 to 001.
    const QTreeWidgetItem* red = Tabela()->topLevelItem(2);
    EXPECT_EQ(
        red->data(4, Qt::AccessibleDescriptionRole).toString(),
        red->data(4, Qt::ToolTipRole).toString() + QStringLiteral("\npromenjeni bitovi 1 i 0"));
    // M never changes.
    EXPECT_EQ(red->data(1, Qt::AccessibleDescriptionRole).toString(),
              red->data(1, Qt::ToolTipRole).toString());
    prozor.PostaviJezik(prevodi::Jezik::En);
    EXPECT_TRUE(red->data(4, Qt::AccessibleDescriptionRole)
                    .toString()
                    .endsWith(QStringLiteral("\nchanged bits 1 and 0")));
}

}  // namespace
