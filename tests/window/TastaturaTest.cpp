// The window from the keyboard: the focus, the Tab order and the shortcuts.

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ProbniProzor.h"

namespace {

// Keys reach the focus and the shortcuts only in the active window.
bool Aktiviraj(QWidget& prozor) {
    prozor.show();
    prozor.activateWindow();
    return QTest::qWaitForWindowActive(&prozor);
}

QString ImeFokusa() {
    const QWidget* fokus = QApplication::focusWidget();
    return fokus == nullptr ? QStringLiteral("(none)") : fokus->objectName();
}

TEST_F(ProzorTest, StartsWithTheFocusInAAndTypingReplacesTheZero) {
    ASSERT_TRUE(Aktiviraj(prozor));
    EXPECT_EQ(ImeFokusa(), QStringLiteral("A"));
    EXPECT_EQ(Polje(QStringLiteral("A"))->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(Polje(QStringLiteral("A"))->text(), QStringLiteral("12"));
}

TEST_F(ProzorTest, TabGoesFromAThroughTheButtonsToTheTableAndBack) {
    // Every control enabled: step mode, a run stepped once, a field edited.
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    Sledeca()->click();
    Polje(QStringLiteral("A"))->setText(QStringLiteral("6"));
    ASSERT_TRUE(Aktiviraj(prozor));
    Polje(QStringLiteral("A"))->setFocus();
    QStringList redosled{ImeFokusa()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        redosled << ImeFokusa();
    }
    EXPECT_EQ(redosled, (QStringList{"A", "IzvrsiOperaciju", "B", "Sledeca", "Prethodna", "Pusti",
                                     "Prikaz", "A"}));
}

// The focus goes to the field the message is about, its "0" selected, so
// that the next try is typed at once.
TEST_F(ProzorTest, FailedRunPutsTheFocusInTheFieldToMend) {
    struct Slucaj {
        const char* ime;
        std::vector<const char*> podesavanja;
        QString a;
        QString b;
        QString polje;
    };
    const Slucaj slucajevi[] = {
        {"A is no number", {}, QStringLiteral("x"), QStringLiteral("3"), QStringLiteral("A")},
        {"B is no number", {}, QStringLiteral("5"), QStringLiteral("y"), QStringLiteral("B")},
        {"B out of range", {}, QStringLiteral("5"), QStringLiteral("-128"), QStringLiteral("A")},
        {"Division by zero",
         {"Deljenje"},
         QStringLiteral("5"),
         QStringLiteral("0"),
         QStringLiteral("A")},
    };
    ASSERT_TRUE(Aktiviraj(prozor));
    for (const Slucaj& slucaj : slucajevi) {
        for (const char* ime : slucaj.podesavanja) {
            Izaberi({ime});
        }
        prozor.poruke.clear();
        Polje(QStringLiteral("A"))->setText(slucaj.a);
        Polje(QStringLiteral("B"))->setText(slucaj.b);
        // Started from the other field, so that the focus has to move.
        const QString drugo = slucaj.polje == "A" ? QStringLiteral("B") : QStringLiteral("A");
        Polje(drugo)->setFocus();
        QTest::keyClick(Polje(drugo), Qt::Key_Return);
        ASSERT_EQ(prozor.poruke.size(), 1U) << slucaj.ime;
        EXPECT_EQ(ImeFokusa(), slucaj.polje) << slucaj.ime;
        EXPECT_EQ(Polje(slucaj.polje)->selectedText(), QStringLiteral("0")) << slucaj.ime;
    }
}

TEST_F(ProzorTest, CtrlQLeavesTheProgram) {
    EXPECT_EQ(Stavka(QStringLiteral("Izlaz"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    ASSERT_TRUE(Aktiviraj(prozor));
    QTest::keyClick(&prozor, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(prozor.isVisible());
}

TEST_F(ProzorTest, F1ShowsTheHelpOfTheRepresentationInForce) {
    struct Slucaj {
        const char* zapis;
        const char* stavka;
        QString naslov;
    };
    const Slucaj slucajevi[] = {
        {"Zn", "ZnAp", QStringLiteral("Znak i apsolutna vrednost")},
        {"PotKom", "PotK", QStringLiteral("Potpuni komplemnt")},
        {"Zn", "ZnAp", QStringLiteral("Znak i apsolutna vrednost")},
    };
    ASSERT_TRUE(Aktiviraj(prozor));
    for (const Slucaj& slucaj : slucajevi) {
        Izaberi({slucaj.zapis});
        prozor.poruke.clear();
        // One item carries F1 at a time, so the menu shows it beside the right one.
        for (const char* pomoc : {"ZnAp", "PotK"}) {
            const bool nosi = QString::fromLatin1(pomoc) == QString::fromLatin1(slucaj.stavka);
            EXPECT_EQ(Stavka(QString::fromLatin1(pomoc))->shortcut(),
                      nosi ? QKeySequence(QKeySequence::HelpContents) : QKeySequence())
                << slucaj.zapis << ' ' << pomoc;
        }
        QTest::keyClick(&prozor, Qt::Key_F1);
        ASSERT_EQ(prozor.poruke.size(), 1U) << slucaj.zapis;
        EXPECT_EQ(prozor.poruke.front().naslov, slucaj.naslov);
    }
}

// With the real message box: once it is closed the window is active again,
// so the next shortcut works at once, and the focus is where it belongs.
TEST(ProzorAktivan, AfterEveryMessageBoxTheWindowIsActiveAgain) {
    Prozor prozor;
    ASSERT_TRUE(Aktiviraj(prozor));
    int zatvorenih = 0;
    const auto zatvoriPoruku = [&zatvorenih] {
        QTimer::singleShot(0, [&zatvorenih] {
            auto* poruka = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(poruka, nullptr);
            poruka->button(QMessageBox::Ok)->click();
            ++zatvorenih;
        });
    };

    zatvoriPoruku();
    QTest::keyClick(&prozor, Qt::Key_F1);
    EXPECT_EQ(zatvorenih, 1);
    // Activation arrives through the event queue, ahead of the next key.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&prozor, 1000));

    auto* b = prozor.findChild<QLineEdit*>(QStringLiteral("B"));
    b->setText(QStringLiteral("y"));
    zatvoriPoruku();
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(zatvorenih, 2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&prozor, 1000));
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(b->selectedText(), QStringLiteral("0"));
}

}  // namespace
