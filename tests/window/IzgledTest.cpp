// The "&Izgled" menu: the dark theme.

#include <QApplication>
#include <QStyle>

#include "ProbniProzor.h"

namespace {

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
    // A change of style makes the menu bar a new overflow menu, which is no
    // item of the program's and holds no state.
    const auto stanje = [this] {
        QStringList snimak = Snimak();
        snimak.removeIf(
            [](const QString& red) { return red.startsWith(QLatin1String(" checked=")); });
        return snimak;
    };
    const QStringList pre = stanje();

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
    EXPECT_EQ(stanje(), pre);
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

}  // namespace
