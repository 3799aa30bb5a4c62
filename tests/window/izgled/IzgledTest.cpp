// The "&Izgled" menu: the dark theme and the zoom.

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "window/ProbniProzor.h"
#include "window/dijalozi/OkvirTeksta.h"

namespace {

// A change of style or font makes the menu bar a new overflow menu, whose
// unnamed item is none of the program's and holds no state.
QStringList BezPrelivanja(QStringList snimak) {
    snimak.removeIf([](const QString& red) { return red.startsWith(QLatin1String(" checked=")); });
    return snimak;
}

bool TamnijiOdTeksta(const QPalette& paleta) {
    return paleta.color(QPalette::Window).lightness() <
               paleta.color(QPalette::WindowText).lightness() &&
           paleta.color(QPalette::Base).lightness() < paleta.color(QPalette::Text).lightness();
}

TEST_F(ProzorTest, DarkThemeSwitchesToFusionAndBackToTheStartingLook) {
    const QString stil = QApplication::style()->name();
    const QPalette paleta = QApplication::palette();
    ASSERT_FALSE(TamnijiOdTeksta(paleta));
    QAction* tamna = Stavka(QStringLiteral("TamnaTema"));
    ASSERT_TRUE(tamna->isCheckable());
    ASSERT_FALSE(tamna->isChecked());
    const QStringList pre = BezPrelivanja(Snimak());

    tamna->trigger();
    // The widgets hear of the new palette through the event queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_TRUE(TamnijiOdTeksta(QApplication::palette()));
    EXPECT_TRUE(TamnijiOdTeksta(Tabela()->palette()));
    // Disabled text and the changed bits' link colour stay apart from the background.
    const QPalette tamnaPaleta = QApplication::palette();
    EXPECT_GT(tamnaPaleta.color(QPalette::Disabled, QPalette::ButtonText).lightness(),
              tamnaPaleta.color(QPalette::Disabled, QPalette::Button).lightness() + 40);
    EXPECT_GT(tamnaPaleta.color(QPalette::Link).lightness(),
              tamnaPaleta.color(QPalette::Base).lightness() + 80);

    tamna->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::style()->name(), stil);
    EXPECT_EQ(QApplication::palette(), paleta);
    EXPECT_FALSE(TamnijiOdTeksta(Tabela()->palette()));
    // The theme is no setting of the arithmetic: nothing else moved.
    EXPECT_EQ(BezPrelivanja(Snimak()), pre);
}

TEST(ProzorTema, AWindowClosedInTheDarkThemeLeavesTheStartingLook) {
    const QPalette paleta = QApplication::palette();
    {
        ProbniProzor prozor;
        prozor.findChild<QAction*>(QStringLiteral("TamnaTema"))->trigger();
        ASSERT_NE(QApplication::palette(), paleta);
    }
    EXPECT_EQ(QApplication::palette(), paleta);
}

// The style's drawings for one look are never drawn in the other: each
// switch leaves none of them in the pixmap cache, which would otherwise grow
// with every switch of a long session.
TEST_F(ProzorTest, ThemeSwitchesLeaveNothingOfTheOldLookCached) {
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    QAction* tamna = Stavka(QStringLiteral("TamnaTema"));
    for (int i = 0; i < 2; ++i) {
        const QString kljuc = QStringLiteral("crtez-stare-teme");
        QPixmap crtez(4, 4);
        crtez.fill(Qt::red);
        ASSERT_TRUE(QPixmapCache::insert(kljuc, crtez));
        tamna->trigger();
        QPixmap nadjen;
        EXPECT_FALSE(QPixmapCache::find(kljuc, &nadjen)) << i;
    }
}

// The window's image is made anew at every zoom step. It and every image as
// large keep a mapping of their own, which goes back to the system when the
// image is freed, and never a place in the heap, where the small blocks of a
// long session would pin it.
TEST_F(ProzorTest, ImagesAsLargeAsTheWindowGoBackToTheSystemWhenFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only glibc's own allocator maps large blocks apart";
#else
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    for (const char* ime : {"Uvecaj", "PrirodnaVelicina", "Uvecaj"}) {
        Stavka(QString::fromLatin1(ime))->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const std::size_t pre = mallinfo2().hblkhd;
        {
            QImage slika(prozor.size(), QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(slika.isNull());
            EXPECT_GE(mallinfo2().hblkhd, pre + static_cast<std::size_t>(slika.sizeInBytes()))
                << ime;
        }
        EXPECT_EQ(mallinfo2().hblkhd, pre) << ime;
    }
#endif
}

// ---- Zoom ----

const int Koraci[] = {100, 125, 150, 175, 200};

// Scaled as the window must scale: to the nearest pixel, halves away from zero.
int Puta(int vrednost, int procenat) {
    return static_cast<int>(std::lround(vrednost * procenat / 100.0));
}

QRect Puta(const QRect& r, int procenat) {
    return {Puta(r.x(), procenat), Puta(r.y(), procenat), Puta(r.width(), procenat),
            Puta(r.height(), procenat)};
}

class UvecanjeTest : public ProzorTest {
protected:
    // The controls whose whole rectangle the layout gives.
    const std::vector<const char*> stalne{"A", "IzvrsiOperaciju", "B", "Prikaz"};
    // The controls placed by the layout and sized by their font and text.
    const std::vector<const char*> postavljene{"Info",      "AIme",  "BIme",        "Sledeca",
                                               "Prethodna", "Pusti", "BrojacKoraka"};

    QWidget* Kontrola(const char* ime) const { return Nadji<QWidget>(QString::fromLatin1(ime)); }

    void Uvecaj(int puta = 1) {
        for (int i = 0; i < puta; ++i) {
            Stavka(QStringLiteral("Uvecaj"))->trigger();
        }
    }

    // Half of a 32-bit division in step mode: wide columns, many rows.
    void PolaDeljenja() {
        Izaberi({"_32Bita", "Deljenje", "Koraci"});
        Izvrsi(QStringLiteral("-2147483647"), QStringLiteral("3"));
        for (int i = 0; i < 48; ++i) {
            Sledeca()->click();
        }
    }
};

TEST_F(UvecanjeTest, EveryStepIsThe100PercentLayoutScaled) {
    PolaDeljenja();
    std::map<std::string, QRect> pri100;
    for (const char* ime : stalne) {
        pri100[ime] = Kontrola(ime)->geometry();
    }
    for (const char* ime : postavljene) {
        pri100[ime] = Kontrola(ime)->geometry();
    }
    const QWidget* osnovne = Kontrola("OsnovnaInformacije");
    const QPoint osnovnePri100 = osnovne->pos();
    const std::vector<int> sirinePri100 = Sirine();
    const double fiksniPri100 = osnovne->font().pointSizeF();
    const double meniPri100 = Nadji<QMenu>(QStringLiteral("Fajl"))->font().pointSizeF();
    const double prozorPri100 = prozor.font().pointSizeF();
    const QStringList sadrzaj = BezPrelivanja(Snimak());
    const QFont fontAplikacije = QApplication::font();

    for (const int procenat : Koraci) {
        SCOPED_TRACE(procenat);
        EXPECT_EQ(prozor.Uvecanje(), procenat);
        EXPECT_EQ(prozor.minimumSize(), QSize(Puta(900, procenat), Puta(550, procenat)));
        EXPECT_EQ(prozor.maximumSize(), prozor.minimumSize());
        for (const char* ime : stalne) {
            EXPECT_EQ(Kontrola(ime)->geometry(), Puta(pri100[ime], procenat)) << ime;
        }
        for (const char* ime : postavljene) {
            const QWidget* kontrola = Kontrola(ime);
            EXPECT_EQ(kontrola->pos(), Puta(pri100[ime], procenat).topLeft()) << ime;
            EXPECT_EQ(kontrola->size(), kontrola->sizeHint().expandedTo(kontrola->size())) << ime;
            if (qobject_cast<const QPushButton*>(kontrola) != nullptr) {
                EXPECT_EQ(kontrola->size(),
                          kontrola->size().expandedTo(Puta(pri100[ime], procenat).size()))
                    << ime;
            }
        }
        EXPECT_EQ(osnovne->x(), Puta(osnovnePri100.x(), procenat));
        EXPECT_LE(osnovne->y(), Puta(osnovnePri100.y(), procenat));
        std::vector<int> sirine;
        for (const int sirina : sirinePri100) {
            sirine.push_back(Puta(sirina, procenat));
        }
        EXPECT_EQ(Sirine(), sirine);

        // Every font grows in proportion: the panels, the rows, the menus.
        EXPECT_DOUBLE_EQ(osnovne->font().pointSizeF(), fiksniPri100 * procenat / 100);
        EXPECT_DOUBLE_EQ(Tabela()->topLevelItem(0)->font(1).pointSizeF(),
                         fiksniPri100 * procenat / 100);
        EXPECT_DOUBLE_EQ(Nadji<QMenu>(QStringLiteral("Fajl"))->font().pointSizeF(),
                         meniPri100 * procenat / 100);
        EXPECT_DOUBLE_EQ(Sledeca()->font().pointSizeF(), prozorPri100 * procenat / 100);

        // Nothing runs into what follows it, and the rows are as tall as their text.
        const QRect tabela = Tabela()->geometry();
        EXPECT_LT(osnovne->geometry().bottom(), tabela.top());
        EXPECT_LT(Kontrola("Info")->geometry().bottom(), Sledeca()->geometry().top());
        // The step row: each control right of the one before, all above the table.
        const QWidget* prethodni = nullptr;
        for (const char* ime : {"Sledeca", "Prethodna", "Pusti", "BrojacKoraka"}) {
            const QRect mesto = Kontrola(ime)->geometry();
            EXPECT_LT(mesto.bottom(), tabela.top()) << ime;
            if (prethodni != nullptr) {
                EXPECT_LT(prethodni->geometry().right(), mesto.left()) << ime;
            }
            prethodni = Kontrola(ime);
        }
        EXPECT_LE(tabela.right(), prozor.width());
        EXPECT_GE(Tabela()->visualItemRect(Tabela()->topLevelItem(0)).height(),
                  QFontMetrics(Tabela()->topLevelItem(0)->font(1)).height());

        Uvecaj();
    }

    // Back down step by step, and at once from the top: as at the start.
    EXPECT_FALSE(Stavka(QStringLiteral("Uvecaj"))->isEnabled());
    for (int i = 0; i < 4; ++i) {
        Stavka(QStringLiteral("Umanji"))->trigger();
    }
    EXPECT_EQ(prozor.Uvecanje(), 100);
    Uvecaj(4);
    Stavka(QStringLiteral("PrirodnaVelicina"))->trigger();
    EXPECT_EQ(prozor.Uvecanje(), 100);
    for (const char* ime : stalne) {
        EXPECT_EQ(Kontrola(ime)->geometry(), pri100[ime]) << ime;
    }
    for (const char* ime : postavljene) {
        EXPECT_EQ(Kontrola(ime)->geometry(), pri100[ime]) << ime;
    }
    EXPECT_EQ(osnovne->pos(), osnovnePri100);
    EXPECT_EQ(osnovne->font().pointSizeF(), fiksniPri100);
    EXPECT_EQ(Nadji<QMenu>(QStringLiteral("Fajl"))->font().pointSizeF(), meniPri100);
    EXPECT_EQ(BezPrelivanja(Snimak()), sadrzaj);
    EXPECT_EQ(QApplication::font(), fontAplikacije);
}

// Zooming changes no setting and keeps the rows: a run and a step go on as before.
TEST_F(UvecanjeTest, ZoomKeepsTheRunAndItsSteps) {
    PolaDeljenja();
    const int redova = Tabela()->topLevelItemCount();
    Uvecaj(2);
    Sledeca()->click();
    EXPECT_EQ(Tabela()->topLevelItemCount(), redova + 1);
    EXPECT_EQ(Sirine(), (std::vector<int>{45, 576, 576, 576, 750}));
    // Columns made while zoomed are zoomed too.
    Izaberi({"_4Bita", "Mnozenje"});
    EXPECT_EQ(Sirine(), (std::vector<int>{45, 72, 33, 72, 72, 300}));
}

TEST_F(UvecanjeTest, TheEndsAreDisabled) {
    const QAction* vise = Stavka(QStringLiteral("Uvecaj"));
    const QAction* manje = Stavka(QStringLiteral("Umanji"));
    EXPECT_TRUE(vise->isEnabled());
    EXPECT_FALSE(manje->isEnabled());
    EXPECT_TRUE(Stavka(QStringLiteral("PrirodnaVelicina"))->isEnabled());
    Uvecaj();
    EXPECT_TRUE(vise->isEnabled());
    EXPECT_TRUE(manje->isEnabled());
    Uvecaj(3);
    EXPECT_EQ(prozor.Uvecanje(), 200);
    EXPECT_FALSE(vise->isEnabled());
    EXPECT_TRUE(manje->isEnabled());
    Uvecaj();
    EXPECT_EQ(prozor.Uvecanje(), 200);
}

QScreen* Ekran(const char* ime) {
    for (QScreen* ekran : QGuiApplication::screens()) {
        if (ekran->name() == QLatin1String(ime)) {
            return ekran;
        }
    }
    return nullptr;
}

// On the 1280 x 1024 screen 150 % (1350 x 825) is wider than the screen.
TEST(ProzorUvecanje, StepsLargerThanTheScreenAreSkipped) {
    QScreen* mali = Ekran("Mali");
    ASSERT_NE(mali, nullptr);
    ProbniProzor prozor;
    prozor.setScreen(mali);
    prozor.move(mali->geometry().topLeft());
    prozor.show();
    ASSERT_EQ(prozor.screen(), mali);
    QAction* vise = prozor.findChild<QAction*>(QStringLiteral("Uvecaj"));
    ASSERT_TRUE(vise->isEnabled());
    vise->trigger();
    EXPECT_EQ(prozor.Uvecanje(), 125);
    EXPECT_FALSE(vise->isEnabled());
    vise->trigger();
    EXPECT_EQ(prozor.Uvecanje(), 125);
    EXPECT_TRUE(mali->availableGeometry().contains(prozor.frameGeometry()));

    // Asked for more than fits, the window takes the largest step that does.
    prozor.UvecajDo(200);
    EXPECT_EQ(prozor.Uvecanje(), 125);
    prozor.UvecajDo(100);
    EXPECT_EQ(prozor.Uvecanje(), 100);
    EXPECT_TRUE(vise->isEnabled());

    ProbniProzor naVelikom;
    naVelikom.UvecajDo(175);
    EXPECT_EQ(naVelikom.Uvecanje(), 175);
}

TEST_F(UvecanjeTest, KeysZoomInOutAndBack) {
    prozor.show();
    prozor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prozor));
    struct Taster {
        Qt::Key taster;
        int posle;
    };
    const Taster tasteri[] = {
        {Qt::Key_Plus, 125},  {Qt::Key_Equal, 150}, {Qt::Key_Minus, 125},
        {Qt::Key_Equal, 150}, {Qt::Key_0, 100},
    };
    for (const Taster& taster : tasteri) {
        QTest::keyClick(&prozor, taster.taster, Qt::ControlModifier);
        EXPECT_EQ(prozor.Uvecanje(), taster.posle)
            << QKeySequence(taster.taster).toString().toStdString();
    }
}

// Message boxes, tooltips and whatever else is made later take the zoomed
// font; a window closed while zoomed leaves the application's font as it was.
TEST(ProzorUvecanje, WhatIsMadeLaterTakesTheZoomedFont) {
    const double pri100 = QApplication::font().pointSizeF();
    Prozor prozor;
    prozor.UvecajDo(150);
    double velicina = 0;
    QTimer::singleShot(0, [&velicina] {
        auto* poruka = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(poruka, nullptr);
        velicina =
            poruka->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
        poruka->button(QMessageBox::Ok)->click();
    });
    prozor.findChild<QAction*>(QStringLiteral("PotKom"))->trigger();
    EXPECT_DOUBLE_EQ(velicina, pri100 * 1.5);
    QTimer::singleShot(0, [&velicina] {
        auto* okvir = qobject_cast<OkvirTeksta*>(QApplication::activeModalWidget());
        ASSERT_NE(okvir, nullptr);
        velicina = okvir->Tekst()->font().pointSizeF();
        okvir->accept();
    });
    prozor.findChild<QAction*>(QStringLiteral("About"))->trigger();
    EXPECT_DOUBLE_EQ(velicina, pri100 * 1.5);
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), pri100 * 1.5);
}

TEST(ProzorUvecanje, AWindowClosedZoomedLeavesTheStartingFont) {
    const QFont pocetni = QApplication::font();
    {
        ProbniProzor prozor;
        prozor.UvecajDo(175);
        ASSERT_NE(QApplication::font(), pocetni);
    }
    EXPECT_EQ(QApplication::font(), pocetni);
}

// ---- Room for 32-bit registers ----

class PromenljivaVelicinaTest : public UvecanjeTest {
protected:
    QAction* Promenljiva() const { return Stavka(QStringLiteral("PromenljivaVelicina")); }

    // Where every control but the table is (the counter's width follows its text).
    std::map<std::string, QPoint> Ostale() const {
        std::map<std::string, QPoint> mesta;
        for (const char* ime : {"A", "IzvrsiOperaciju", "B", "Info", "AIme", "BIme", "Sledeca",
                                "Prethodna", "Pusti", "BrojacKoraka", "OsnovnaInformacije"}) {
            mesta[ime] = Kontrola(ime)->pos();
        }
        return mesta;
    }

    // The table at the step, grown by what the window has beyond the step's size.
    QRect TabelaZa(int procenat) const {
        const QSize visak = prozor.size() - QSize(Puta(900, procenat), Puta(550, procenat));
        return Puta(QRect(5, 250, 875, 235), procenat)
            .adjusted(0, 0, visak.width(), visak.height());
    }
};

TEST_F(PromenljivaVelicinaTest, OnTheWindowGrowsAndTheTableWithItOffItIsFixedAgain) {
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    ASSERT_TRUE(Promenljiva()->isCheckable());
    ASSERT_FALSE(Promenljiva()->isChecked());
    const std::map<std::string, QPoint> pri100 = Ostale();
    const QStringList sadrzaj = BezPrelivanja(Snimak());

    Promenljiva()->trigger();
    EXPECT_TRUE(prozor.isVisible());
    EXPECT_TRUE(prozor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(prozor.minimumSize(), QSize(900, 550));
    EXPECT_EQ(prozor.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(prozor.size(), QSize(900, 550));
    prozor.resize(1400, 900);
    EXPECT_EQ(Tabela()->geometry(), QRect(5, 250, 1375, 585));
    EXPECT_EQ(Ostale(), pri100);
    // Never smaller than the step.
    prozor.resize(600, 300);
    EXPECT_EQ(prozor.size(), QSize(900, 550));
    EXPECT_EQ(Tabela()->geometry(), QRect(5, 250, 875, 235));

    prozor.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return prozor.isMaximized(); }, 1000));
    QApplication::processEvents();
    EXPECT_EQ(prozor.frameGeometry().size(), prozor.screen()->availableGeometry().size());
    EXPECT_EQ(Tabela()->geometry(), TabelaZa(100));
    EXPECT_GT(Tabela()->width(), 1800);
    EXPECT_EQ(Ostale(), pri100);

    // A zoom step sets the step's size, which can be enlarged again.
    Uvecaj();
    EXPECT_FALSE(prozor.isMaximized());
    EXPECT_EQ(prozor.size(), QSize(1125, 688));
    EXPECT_EQ(prozor.minimumSize(), QSize(1125, 688));
    EXPECT_EQ(Tabela()->geometry(), Puta(QRect(5, 250, 875, 235), 125));
    prozor.resize(1500, 900);
    EXPECT_EQ(Tabela()->geometry(), TabelaZa(125));
    Stavka(QStringLiteral("PrirodnaVelicina"))->trigger();
    EXPECT_EQ(prozor.size(), QSize(900, 550));
    prozor.resize(1000, 600);
    EXPECT_EQ(Ostale(), pri100);

    // Off: the step's fixed size and the table where the layout puts it.
    Promenljiva()->trigger();
    EXPECT_TRUE(prozor.isVisible());
    EXPECT_FALSE(prozor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(prozor.minimumSize(), QSize(900, 550));
    EXPECT_EQ(prozor.maximumSize(), QSize(900, 550));
    EXPECT_EQ(prozor.size(), QSize(900, 550));
    EXPECT_EQ(Tabela()->geometry(), QRect(5, 250, 875, 235));
    EXPECT_EQ(Ostale(), pri100);
    EXPECT_EQ(BezPrelivanja(Snimak()), sadrzaj);

    // Off while maximised, and at another step.
    Promenljiva()->trigger();
    Uvecaj(2);
    prozor.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return prozor.isMaximized(); }, 1000));
    Promenljiva()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(prozor.isMaximized());
    EXPECT_EQ(prozor.size(), QSize(1350, 825));
    EXPECT_EQ(Tabela()->geometry(), Puta(QRect(5, 250, 875, 235), 150));
}

// Maximised at 100 % on 1920 x 1200, a 32-bit division's rows show M, A, P
// and the whole comment without scrolling sideways.
TEST_F(PromenljivaVelicinaTest, AMaximisedWindowShowsAWhole32BitRow) {
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    ASSERT_EQ(prozor.screen()->availableGeometry().size(), QSize(1920, 1200));
    Promenljiva()->trigger();
    prozor.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return prozor.isMaximized(); }, 1000));
    Izaberi({"_32Bita", "Deljenje"});
    Izvrsi(QStringLiteral("-2147483647"), QStringLiteral("3"));
    QApplication::processEvents();
    EXPECT_EQ(Tabela()->horizontalScrollBar()->maximum(), 0);
    int sirina = 0;
    for (int kolona = 0; kolona < Tabela()->columnCount(); ++kolona) {
        sirina += Tabela()->columnWidth(kolona);
    }
    EXPECT_LE(sirina, Tabela()->viewport()->width());
    const int komentar = Tabela()->columnCount() - 1;
    for (int red = 0; red < Tabela()->topLevelItemCount(); ++red) {
        const QTreeWidgetItem* vrsta = Tabela()->topLevelItem(red);
        EXPECT_LT(QFontMetrics(vrsta->font(komentar)).horizontalAdvance(vrsta->text(komentar)),
                  Tabela()->columnWidth(komentar))
            << red;
    }
}

}  // namespace
