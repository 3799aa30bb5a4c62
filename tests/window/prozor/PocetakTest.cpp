// The window as it opens, its layout, and how it ends.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "window/ProbniProzor.h"
#include "window/dijalozi/OkvirTeksta.h"
#include "window/dijalozi/Tekstovi.h"

namespace {

// Pins down how the window looks before anything is run, what its menus hold, where its controls
// stand, and how it closes or shows a message. The ProzorTest cases mostly read the fixture's
// window and look its parts up by object name. The ProzorPoruka cases build a plain Prozor
// instead, so that a real modal box opens. Where a call blocks in an event loop, a zero timer is
// set beforehand and does its work from inside that loop.
const QString InfoZnakIAp8 = QString::fromUtf8(
    "Nacin zapisivanja:\n"
    "Znak a apsolutna vrednost\n"
    "Velicina = 8 BITA\n"
    "Min = -127\n"
    "Max = 127\n"
    "Dozvoljene operacije: X(množenje),\n"
    " \\(Deljenje), M(moduo ili ostatak).");

TEST_F(ProzorTest, OpensWithDefaultSettings) {
    EXPECT_EQ(prozor.windowTitle(), QStringLiteral("Mnozenje i deljenje celih brojeva"));
    EXPECT_EQ(Polje(QStringLiteral("A"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Polje(QStringLiteral("B"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Operacija()->text(), QStringLiteral("X"));
    EXPECT_TRUE(Operacija()->isEnabled());
    EXPECT_EQ(Sledeca()->text(), QStringLiteral("&Sledeca"));
    // No run has been made and whole mode is on, so there is no next step to show.
    EXPECT_FALSE(Sledeca()->isEnabled());
    EXPECT_EQ(Info(), QString());
    EXPECT_EQ(Natpis(QStringLiteral("AIme"))->text(), QStringLiteral("Broj A"));
    EXPECT_EQ(Natpis(QStringLiteral("BIme"))->text(), QStringLiteral("Broj B"));
    EXPECT_EQ(Natpis(QStringLiteral("OsnovnaInformacije"))->text(), InfoZnakIAp8);

    // One item from each of four groups: representation, size, operation and way of showing. The
    // speed and the language also start with a checked item, but are not in this list.
    EXPECT_EQ(Oznacene(), (QStringList{"Zn", "_8Bita", "Mnozenje", "Sve"}));
    // Every item starts enabled but "U&manji", since the window starts at
    // 100 %, and saving and copying, which wait for a row to take.
    const QStringList onemoguceni{"Umanji", "Sacuvaj", "Kopiraj"};
    // The search also reaches actions without a name, and these are expected to be enabled. A new
    // item that starts disabled needs its name in the list above.
    for (const QAction* stavka : prozor.findChildren<QAction*>()) {
        EXPECT_EQ(stavka->isEnabled(), !onemoguceni.contains(stavka->objectName()))
            << stavka->objectName().toStdString();
    }

    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "C", "A", "P", "Komentar"}));
    // The widths add up to 540, well inside the table's 875 pixels.
    EXPECT_EQ(Sirine(), (std::vector<int>{30, 96, 22, 96, 96, 200}));
    EXPECT_EQ(Tabela()->topLevelItemCount(), 0);
    EXPECT_TRUE(prozor.poruke.empty());
}

// The tests find controls by these names, so a renamed object breaks lookups in other tests too.
TEST_F(ProzorTest, EveryControlAndMenuItemCarriesItsFieldName) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> imena = {
        {"QLabel", {"Info", "OsnovnaInformacije", "AIme", "BIme"}},
        {"QPushButton", {"Sledeca", "IzvrsiOperaciju"}},
        {"QLineEdit", {"A", "B"}},
        {"QTreeWidget", {"Prikaz"}},
        {"QMenu",
         {"Fajl", "Podesavanja", "Brojevi", "Zapis", "Velicina", "Operacija", "NacinIspisa",
          "Izgled", "BrzinaPustanja", "Jezik", "Pomoc"}},
        {"QAction",
         {"Sacuvaj",
          "Izlaz",
          "Kopiraj",
          "Zn",
          "PotKom",
          "_4Bita",
          "_8Bita",
          "_16Bita",
          "_32Bita",
          "Mnozenje",
          "Deljenje",
          "Moduo",
          "Koraci",
          "Sve",
          "Uvecaj",
          "Umanji",
          "PrirodnaVelicina",
          "TamnaTema",
          "About",
          "ZnAp",
          "PotK",
          "BrzinaSporo",
          "BrzinaSrednje",
          "BrzinaBrzo",
          "PromenljivaVelicina",
          "JezikSrLatn",
          "JezikSrCyrl",
          "JezikEn"}},
    };
    for (const auto& [klasa, polja] : imena) {
        for (const char* ime : polja) {
            // Searching by name alone, with the class checked afterwards, tells a missing object
            // from one of the wrong type. The class check accepts subclasses, so Prikaz passes as
            // a QTreeWidget although it is a TabelaPostupka.
            const QObject* nadjen = prozor.findChild<QObject*>(QString::fromLatin1(ime));
            ASSERT_NE(nadjen, nullptr) << ime;
            EXPECT_TRUE(nadjen->inherits(klasa)) << ime << " is not a " << klasa;
        }
    }
}

TEST_F(ProzorTest, MenuTextsAndStructure) {
    struct Meni {
        const char* ime;
        const char* naslov;
        QStringList stavke;
    };
    // A submenu's title appears twice, as its own entry's title and among its parent's items:
    // "&Zapis" is in the row for Zapis and in the one for Brojevi. A changed title must be changed
    // in both.
    const Meni meniji[] = {
        {"Fajl", "&Fajl", {"&Novi zadatak", QString::fromUtf8("&Sačuvaj postupak..."), "&Izlaz"}},
        {"Podesavanja", "Po&dešavanja", {"Brojevi", "Operacija", "Način ispisa", "&Algoritam"}},
        {"Brojevi", "Brojevi", {"&Zapis", "&Velicina"}},
        {"Zapis", "&Zapis", {"Znak i Asolutna Vrednost", "Potpuni Komplement"}},
        {"Velicina", "&Velicina", {"4 bita", "8 bita", "16 bita", "32 bita"}},
        {"Operacija", "Operacija", {"Množenje", "&Deljenje", "&Moduo"}},
        {"NacinIspisa", "Način ispisa", {"Korak po korak", "Ceo postupak", "&Vežba"}},
        {"Algoritam",
         "&Algoritam",
         {"&Butovo množenje u potpunom komplementu", "Deljenje bez &restauracije"}},
        {"Izgled",
         "&Izgled",
         {"&Uvećaj", "U&manji", "&Prirodna veličina", "", "&Tamna tema", "", "&Brzina puštanja",
          "Promenljiva &veličina prozora", "", "&Jezik"}},
        {"BrzinaPustanja",
         "&Brzina puštanja",
         {"&Sporo (1,2 s)", "S&rednje (0,6 s)", "&Brzo (0,25 s)"}},
        {"Jezik", "&Jezik", {"Srpski (latinica)", "Српски (ћирилица)", "English"}},
        {"Pomoc",
         "Po&moc",
         {"About", "Znak i A.P.", "Potpuni Kom.", "&Butovo množenje",
          "&Deljenje bez restauracije"}},
    };
    // The table of menus does not say which of them stand on the bar or in what order, so the bar
    // is read on its own.
    QStringList naTraci;
    for (const QAction* meni : prozor.menuBar()->actions()) {
        naTraci << meni->text();
    }
    EXPECT_EQ(naTraci,
              (QStringList{"&Fajl", QString::fromUtf8("Po&dešavanja"), "&Izgled", "Po&moc"}));
    for (const Meni& meni : meniji) {
        const QMenu* nadjen = Nadji<QMenu>(QString::fromLatin1(meni.ime));
        EXPECT_EQ(nadjen->title(), QString::fromUtf8(meni.naslov));
        QStringList tekstovi;
        for (const QAction* stavka : nadjen->actions()) {
            tekstovi << stavka->text();
        }
        // The lists are compared in order, so moving an item fails here just as a changed text
        // does.
        EXPECT_EQ(tekstovi, meni.stavke) << meni.ime;
    }
}

TEST_F(ProzorTest, FixedWindowWithControlsWhereTheLayoutPutsThem) {
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(prozor.minimumSize(), QSize(900, 550));
    EXPECT_EQ(prozor.maximumSize(), QSize(900, 550));
    EXPECT_FALSE(prozor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // The operand line leaves 10 pixels between controls: A ends at 310 + 120 = 430, the operation
    // starts at 440 and ends at 460, and B starts at 470.
    EXPECT_EQ(Polje(QStringLiteral("A"))->geometry(), QRect(310, 50, 120, 20));
    EXPECT_EQ(Operacija()->geometry(), QRect(440, 50, 20, 20));
    EXPECT_EQ(Polje(QStringLiteral("B"))->geometry(), QRect(470, 50, 120, 20));
    EXPECT_EQ(Tabela()->geometry(), QRect(5, 250, 875, 235));
    // From here on just the corner is compared, because the sizes of these controls depend on
    // their text and font.
    EXPECT_EQ(Sledeca()->pos(), QPoint(5, 220));
    EXPECT_EQ(Natpis(QStringLiteral("Info"))->pos(), QPoint(5, 80));
    EXPECT_EQ(Natpis(QStringLiteral("OsnovnaInformacije"))->pos(), QPoint(510, 140));
    EXPECT_EQ(Natpis(QStringLiteral("AIme"))->pos(), QPoint(340, 20));
    EXPECT_EQ(Natpis(QStringLiteral("BIme"))->pos(), QPoint(505, 20));

    EXPECT_FALSE(Tabela()->rootIsDecorated());
    EXPECT_FALSE(Tabela()->header()->stretchLastSection());
}

TEST_F(ProzorTest, PanelsUseTheFixedWidthFontAndEndAboveWhatFollows) {
    for (const char* ime : {"Info", "OsnovnaInformacije", "AIme", "BIme"}) {
        const QFont font = Natpis(QString::fromLatin1(ime))->font();
        EXPECT_EQ(font.pointSize(), 11) << ime;
        EXPECT_TRUE(JednakeSirine(font)) << ime;
    }
    // The tallest and widest panel texts: the three result lines of a 32-bit
    // product, whose last line is wider than the window, and the seven lines
    // of the information panel, at their own positions in any fixed font.
    Izaberi({"_32Bita"});
    // The largest 32-bit magnitude is 2^31 - 1 = 2147483647. Multiplying it by its own negative
    // gives -4611686014132420609, the longest result with its sign.
    Izvrsi(QStringLiteral("2147483647"), QStringLiteral("-2147483647"));
    const QLabel* info = Natpis(QStringLiteral("Info"));
    const QLabel* osnovne = Natpis(QStringLiteral("OsnovnaInformacije"));
    // Three line ends show that the run gave its three result lines; without them the measurements
    // below would be of some other text.
    ASSERT_EQ(Info().count(QLatin1Char('\n')), 3);
    // A height equal to the size hint means that no line is cut off, so the checks below compare
    // the space the text really needs.
    EXPECT_EQ(info->height(), info->sizeHint().height());
    EXPECT_LT(info->geometry().bottom(), Sledeca()->geometry().top());
    EXPECT_LT(info->geometry().bottom(), osnovne->geometry().top());
    EXPECT_LE(info->geometry().right(), prozor.width());
    EXPECT_EQ(osnovne->height(), osnovne->sizeHint().height());
    EXPECT_LT(osnovne->geometry().bottom(), Tabela()->geometry().top());
    EXPECT_LE(osnovne->geometry().right(), prozor.width());
}

// Both ways out end the event loop with status 0, as main returns it.
TEST_F(ProzorTest, IzlazAndCloseBoxEndTheEventLoopWithStatusZero) {
    for (const bool izMenija : {true, false}) {
        // Closing uses up a window, so both ways out get a new one.
        ProbniProzor zaZatvaranje;
        zaZatvaranje.show();
        QTimer cuvar;
        cuvar.setSingleShot(true);
        // If the window fails to end the loop, this ends it after 10 seconds with 99, and the
        // comparison with 0 fails instead of the test hanging.
        QObject::connect(&cuvar, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        cuvar.start(10000);
        // The zero timer fires once exec() is running. Leaving earlier would have no effect, as
        // there would be no loop to end yet.
        QTimer::singleShot(0, &zaZatvaranje, [&] {
            if (izMenija) {
                zaZatvaranje.findChild<QAction*>(QStringLiteral("Izlaz"))->trigger();
            } else {
                zaZatvaranje.close();
            }
        });
        // For the close box, the 0 comes from Qt, which quits the loop when the last visible
        // window is closed.
        EXPECT_EQ(QApplication::exec(), 0) << (izMenija ? "Izlaz" : "close box");
        EXPECT_FALSE(zaZatvaranje.isVisible());
    }
}

// The program's own message box: modal, with the text, the caption and OK.
TEST(ProzorPoruka, ShowsAModalMessageBoxWithTextAndCaption) {
    // ProbniProzor keeps its messages in a list for the tests, so the real box needs the plain
    // window.
    Prozor prozor;
    QString tekst;
    QString naslov;
    bool modalna = false;
    // Set before the action is triggered, because trigger() does not return until the box is
    // closed. The box's own loop runs this callback, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        auto* poruka = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda; the test goes on with modalna still false and
        // fails below as well.
        ASSERT_NE(poruka, nullptr);
        // The texts are copied out while the box is open, since it may be gone once OK is clicked.
        tekst = poruka->text();
        naslov = poruka->windowTitle();
        modalna = poruka->isModal();
        EXPECT_EQ(poruka->standardButtons(), QMessageBox::Ok);
        poruka->button(QMessageBox::Ok)->click();
    });
    prozor.findChild<QAction*>(QStringLiteral("PotKom"))->trigger();
    EXPECT_TRUE(modalna);
    EXPECT_EQ(naslov, QString::fromUtf8("Obaveštenje"));
    EXPECT_TRUE(tekst.startsWith(QString::fromUtf8("Mogućnost množenja")));
}

// A text of several lines gets the box that keeps its lines: modal, with
// the text whole, the caption and OK.
TEST(ProzorPoruka, ShowsAHelpTextInAModalBoxWithTextCaptionAndOk) {
    Prozor prozor;
    QString tekst;
    QString naslov;
    bool modalna = false;
    QTimer::singleShot(0, [&] {
        // The cast gives null for a QMessageBox, so the test also proves which kind of box was
        // chosen.
        auto* okvir = qobject_cast<OkvirTeksta*>(QApplication::activeModalWidget());
        ASSERT_NE(okvir, nullptr);
        tekst = okvir->Tekst()->text();
        naslov = okvir->windowTitle();
        modalna = okvir->isModal();
        // The list must match exactly, so a second button anywhere in the box would fail.
        EXPECT_EQ(okvir->findChildren<QPushButton*>(), QList<QPushButton*>{okvir->Ok()});
        // The expected word is read from a QMessageBox that is never shown, so it follows whatever
        // translation Qt has in force.
        EXPECT_EQ(okvir->Ok()->text(),
                  QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok)
                      .button(QMessageBox::Ok)
                      ->text());
        okvir->Ok()->click();
    });
    prozor.findChild<QAction*>(QStringLiteral("ZnAp"))->trigger();
    EXPECT_TRUE(modalna);
    EXPECT_EQ(naslov, QStringLiteral("Znak i apsolutna vrednost"));
    // Comparing with the source text itself proves that the box neither shortens nor rewraps it.
    EXPECT_EQ(tekst, tekstovi::TekstZnakIAp());
}

}  // namespace
