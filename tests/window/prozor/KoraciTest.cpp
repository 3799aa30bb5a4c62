// Following the procedure step by step: the counter, a step back, playing,
// and the newest row kept in view.

#include <QApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include <functional>

#include "window/ProbniProzor.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

const Poruka PoslednjiKorak{QStringLiteral("Poslednji korak je ispisan."), NaslovObavestenja};

class KoraciTest : public ProzorTest {
protected:
    TabelaPostupka* Postupak() const { return Nadji<TabelaPostupka>(QStringLiteral("Prikaz")); }
    QPushButton* Prethodna() const { return Dugme(QStringLiteral("Prethodna")); }
    QPushButton* Pusti() const { return Dugme(QStringLiteral("Pusti")); }
    QLabel* Brojac() const { return Natpis(QStringLiteral("BrojacKoraka")); }
    QStringList Brojevi() const {
        QStringList brojevi;
        for (int i = 0; i < Tabela()->topLevelItemCount(); ++i) {
            brojevi << Tabela()->topLevelItem(i)->text(0);
        }
        return brojevi;
    }

    // 7 \ 2 at 4 bits in sign and magnitude: rows 0 to 6, row 0 shown.
    void DeljenjeUKoracima() {
        Polje(QStringLiteral("A"))->clear();
        Izaberi({"_4Bita", "Deljenje", "Koraci"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    }
};

// Right of "&Sledeca" on its line, in this order, none over another, all
// left of the information panel, with room for the longest count.
TEST_F(KoraciTest, StepControlsShareTheNextStepButtonsLine) {
    Izaberi({"PotKom", "_32Bita", "Koraci"});
    Izvrsi(QStringLiteral("-100"), QStringLiteral("7"));
    for (int i = 0; i < 97; ++i) {
        Sledeca()->click();
    }
    ASSERT_EQ(Brojac()->text(), QStringLiteral("Korak 97 od 97"));
    const QRect sledeca = Sledeca()->geometry();
    const QRect brojac = Brojac()->geometry();
    EXPECT_EQ(Prethodna()->geometry().top(), sledeca.top());
    EXPECT_EQ(Pusti()->geometry().top(), sledeca.top());
    EXPECT_GT(Prethodna()->geometry().left(), sledeca.right());
    EXPECT_GT(Pusti()->geometry().left(), Prethodna()->geometry().right());
    EXPECT_GT(brojac.left(), Pusti()->geometry().right());
    EXPECT_GE(brojac.top(), sledeca.top());
    EXPECT_LE(brojac.bottom(), sledeca.bottom());
    EXPECT_GE(brojac.width(), Brojac()->sizeHint().width());
    EXPECT_LT(brojac.right(), Natpis(QStringLiteral("OsnovnaInformacije"))->geometry().left());
    for (const QPushButton* dugme : {Prethodna(), Pusti()}) {
        EXPECT_GE(dugme->width(), dugme->sizeHint().width()) << dugme->objectName().toStdString();
        EXPECT_LT(dugme->geometry().bottom(), Tabela()->geometry().top());
    }
    Prethodna()->click();
    Pusti()->click();
    EXPECT_GE(Pusti()->width(), Pusti()->sizeHint().width()) << "&Zaustavi";
}

TEST_F(KoraciTest, CounterFollowsTheLastRowShownAndIsEmptyWithoutStoredRows) {
    Izaberi({"Koraci"});
    EXPECT_EQ(Brojac()->text(), QString());
    EXPECT_TRUE(Brojac()->isVisibleTo(&prozor));

    DeljenjeUKoracima();
    EXPECT_EQ(Brojac()->text(), QStringLiteral("Korak 0 od 6"));
    Sledeca()->click();
    Sledeca()->click();
    EXPECT_EQ(Brojac()->text(), QStringLiteral("Korak 2 od 6"));

    // A failed run and a change of operation or size drop the stored rows.
    Izvrsi(QStringLiteral("7"), QStringLiteral("0"));
    ASSERT_EQ(prozor.poruke.size(), 1U);
    EXPECT_EQ(Brojac()->text(), QString());
    for (const char* stavka : {"Moduo", "_8Bita"}) {
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
        ASSERT_EQ(Brojac()->text(), QStringLiteral("Korak 0 od 6"));
        Izaberi({stavka});
        EXPECT_EQ(Brojac()->text(), QString()) << stavka;
    }

    // Whole mode hides it; after a whole run step mode shows the end.
    Izaberi({"Sve"});
    EXPECT_FALSE(Brojac()->isVisibleTo(&prozor));
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    EXPECT_FALSE(Brojac()->isVisibleTo(&prozor));
    Izaberi({"Koraci"});
    EXPECT_TRUE(Brojac()->isVisibleTo(&prozor));
    EXPECT_EQ(Brojac()->text(), QStringLiteral("Korak 14 od 14"));
}

TEST_F(KoraciTest, StepBackDownToRowZeroAndForwardAgain) {
    EXPECT_FALSE(Prethodna()->isEnabled());
    DeljenjeUKoracima();
    EXPECT_FALSE(Prethodna()->isEnabled());
    for (int i = 0; i < 6; ++i) {
        Sledeca()->click();
        EXPECT_TRUE(Prethodna()->isEnabled()) << i;
    }
    const std::vector<QStringList> cela = Vrste();
    ASSERT_EQ(cela.size(), 7U);
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{PoslednjiKorak});
    EXPECT_FALSE(Sledeca()->isEnabled());

    for (int prikazano = 6; prikazano >= 1; --prikazano) {
        ASSERT_TRUE(Prethodna()->isEnabled()) << prikazano;
        Prethodna()->click();
        EXPECT_EQ(Vrste(), std::vector<QStringList>(cela.begin(), cela.begin() + prikazano));
        EXPECT_TRUE(Sledeca()->isEnabled()) << prikazano;
        EXPECT_EQ(Brojac()->text(), QStringLiteral("Korak %1 od 6").arg(prikazano - 1));
    }
    EXPECT_FALSE(Prethodna()->isEnabled());
    Prethodna()->click();
    EXPECT_EQ(Tabela()->topLevelItemCount(), 1);

    // Arriving at the last row again tells the user again, once.
    for (int i = 0; i < 5; ++i) {
        Sledeca()->click();
    }
    EXPECT_EQ(prozor.poruke.size(), 1U);
    Sledeca()->click();
    EXPECT_EQ(Vrste(), cela);
    EXPECT_EQ(prozor.poruke, (std::vector<Poruka>{PoslednjiKorak, PoslednjiKorak}));

    // Stepping back works in step mode only.
    Izaberi({"Sve"});
    EXPECT_FALSE(Prethodna()->isEnabled());
    EXPECT_FALSE(Pusti()->isEnabled());
}

TEST_F(KoraciTest, StepBackAfterAWholeRunShowsOneRowFewer) {
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    Izaberi({"Koraci"});
    ASSERT_TRUE(Prethodna()->isEnabled());
    EXPECT_FALSE(Pusti()->isEnabled());
    Prethodna()->click();
    EXPECT_EQ(Brojevi(), (QStringList{"0", "1", "2", "3", "4", "5"}));
    EXPECT_TRUE(Pusti()->isEnabled());
    Sledeca()->click();
    EXPECT_EQ(Tabela()->topLevelItemCount(), 7);
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{PoslednjiKorak});
}

// Playing shows the next row at once and one per timer step after it, with
// the notice at the last row; tests drive the timer's step themselves.
TEST_F(KoraciTest, PlayShowsTheRemainingRowsOneAtATime) {
    EXPECT_EQ(Postupak()->Interval(), 600);
    EXPECT_FALSE(Pusti()->isEnabled());
    EXPECT_EQ(Pusti()->text(), QStringLiteral("P&usti"));
    DeljenjeUKoracima();
    ASSERT_TRUE(Pusti()->isEnabled());
    Pusti()->click();
    EXPECT_EQ(Brojevi(), (QStringList{"0", "1"}));
    EXPECT_TRUE(Postupak()->Pusta());
    EXPECT_EQ(Pusti()->text(), QStringLiteral("&Zaustavi"));
    EXPECT_TRUE(Pusti()->isEnabled());
    for (int prikazano = 3; prikazano <= 7; ++prikazano) {
        ASSERT_TRUE(Postupak()->Pusta()) << prikazano;
        EXPECT_TRUE(prozor.poruke.empty()) << prikazano;
        Postupak()->KorakPustanja();
        EXPECT_EQ(Tabela()->topLevelItemCount(), prikazano);
    }
    EXPECT_FALSE(Postupak()->Pusta());
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{PoslednjiKorak});
    EXPECT_EQ(Pusti()->text(), QStringLiteral("P&usti"));
    EXPECT_FALSE(Pusti()->isEnabled());
    EXPECT_FALSE(Sledeca()->isEnabled());
    EXPECT_EQ(Brojac()->text(), QStringLiteral("Korak 6 od 6"));
}

TEST_F(KoraciTest, PlayRunsOnItsTimer) {
    DeljenjeUKoracima();
    Postupak()->PostaviInterval(1);
    Pusti()->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Postupak()->Pusta(); }, 5000));
    EXPECT_EQ(Tabela()->topLevelItemCount(), 7);
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{PoslednjiKorak});
}

TEST_F(KoraciTest, EachOfItsCausesStopsPlaying) {
    struct Slucaj {
        const char* ime;
        std::function<void()> uzrok;
        int redova;  // rows shown after the cause
    };
    const auto stavka = [this](const char* ime) { return [this, ime] { Izaberi({ime}); }; };
    const Slucaj slucajevi[] = {
        {"its own button", [this] { Pusti()->click(); }, 2},
        {"Sledeca", [this] { Sledeca()->click(); }, 3},
        {"Prethodna", [this] { Prethodna()->click(); }, 1},
        {"a run", [this] { Izvrsi(QStringLiteral("7"), QStringLiteral("3")); }, 1},
        {"representation", stavka("PotKom"), 2},
        {"size", stavka("_8Bita"), 0},
        {"operation", stavka("Moduo"), 0},
        {"whole mode", stavka("Sve"), 2},
        {"help", stavka("ZnAp"), 2},
        {"about", stavka("About"), 2},
    };
    for (const Slucaj& slucaj : slucajevi) {
        Izaberi({"Zn", "Koraci"});
        DeljenjeUKoracima();
        Pusti()->click();
        ASSERT_TRUE(Postupak()->Pusta()) << slucaj.ime;
        ASSERT_EQ(Tabela()->topLevelItemCount(), 2) << slucaj.ime;
        slucaj.uzrok();
        EXPECT_FALSE(Postupak()->Pusta()) << slucaj.ime;
        EXPECT_EQ(Pusti()->text(), QStringLiteral("P&usti")) << slucaj.ime;
        EXPECT_EQ(Tabela()->topLevelItemCount(), slucaj.redova) << slucaj.ime;
    }
}

// "&Brzina puštanja": three exclusive speeds, S&rednje (today's pause) at
// start; a change applies at once, also while the steps play.
TEST_F(KoraciTest, PlaysSpeedIsChosenInItsMenuAndAppliesAtOnce) {
    const auto oznacene = [this] {
        QStringList imena;
        for (const char* ime : {"BrzinaSporo", "BrzinaSrednje", "BrzinaBrzo"}) {
            const QAction* stavka = Stavka(QString::fromLatin1(ime));
            EXPECT_TRUE(stavka->isCheckable()) << ime;
            if (stavka->isChecked()) {
                imena << stavka->objectName();
            }
        }
        return imena;
    };
    EXPECT_EQ(oznacene(), QStringList{"BrzinaSrednje"});
    EXPECT_EQ(Postupak()->Interval(), 600);
    DeljenjeUKoracima();
    Pusti()->click();
    ASSERT_TRUE(Postupak()->Pusta());
    const struct {
        const char* stavka;
        int interval;
    } brzine[] = {
        {"BrzinaSporo", 1200}, {"BrzinaBrzo", 250}, {"BrzinaBrzo", 250}, {"BrzinaSrednje", 600}};
    for (const auto& brzina : brzine) {
        Izaberi({brzina.stavka});
        EXPECT_EQ(oznacene(), QStringList{brzina.stavka});
        EXPECT_EQ(Postupak()->Interval(), brzina.interval) << brzina.stavka;
        EXPECT_TRUE(Postupak()->Pusta()) << brzina.stavka;
    }
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);
    // The speed is no setting of the arithmetic: the next run plays at it too.
    Izaberi({"BrzinaSporo"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("3"));
    Pusti()->click();
    EXPECT_EQ(Postupak()->Interval(), 1200);
    EXPECT_TRUE(Postupak()->Pusta());
}

// Escape stops playing wherever the focus is, as "&Zaustavi" does; while
// nothing plays it is left to the rest of the window.
TEST_F(KoraciTest, EscapeStopsPlaying) {
    prozor.show();
    prozor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prozor));
    DeljenjeUKoracima();
    for (const char* fokus : {"Pusti", "A", "Prikaz"}) {
        Nadji<QWidget>(QString::fromLatin1(fokus))->setFocus();
        Pusti()->click();
        ASSERT_TRUE(Postupak()->Pusta()) << fokus;
        const int redova = Tabela()->topLevelItemCount();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(Postupak()->Pusta()) << fokus;
        EXPECT_EQ(Pusti()->text(), QStringLiteral("P&usti")) << fokus;
        EXPECT_EQ(Tabela()->topLevelItemCount(), redova) << fokus;
    }
    const auto* zaustavi = Nadji<QShortcut>(QStringLiteral("ZaustaviPustanje"));
    EXPECT_FALSE(zaustavi->isEnabled());
}

// Stepping to row 30 of a 32-bit division keeps that row wholly in view
// above the horizontal scroll bar, as the current index but not selected.
TEST_F(KoraciTest, NewestRowStaysInView) {
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    Izaberi({"_32Bita", "Deljenje", "Koraci"});
    Izvrsi(QStringLiteral("100"), QStringLiteral("7"));
    const auto uVidu = [this](int red) {
        QApplication::processEvents();
        const QRect mesto = Tabela()->visualItemRect(Tabela()->topLevelItem(red));
        return !mesto.isEmpty() && mesto.top() >= 0 &&
               mesto.bottom() <= Tabela()->viewport()->rect().bottom();
    };
    for (int i = 0; i < 30; ++i) {
        Sledeca()->click();
    }
    EXPECT_TRUE(uVidu(30));
    EXPECT_EQ(Tabela()->currentIndex().row(), 30);
    EXPECT_TRUE(Tabela()->selectedItems().isEmpty());
    EXPECT_TRUE(Tabela()->horizontalScrollBar()->isVisible());

    // Back, played and whole runs keep the newest row in view too.
    Prethodna()->click();
    EXPECT_TRUE(uVidu(29));
    EXPECT_EQ(Tabela()->currentIndex().row(), 29);
    Pusti()->click();
    EXPECT_TRUE(uVidu(30));
    Postupak()->Zaustavi();

    // Scrolling by hand stays where the user put it.
    Tabela()->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(Tabela()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(uVidu(30));

    Izaberi({"Sve", "PotKom"});
    Izvrsi(QStringLiteral("100"), QStringLiteral("-7"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 98);
    EXPECT_TRUE(uVidu(97));
}

}  // namespace
