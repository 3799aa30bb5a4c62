// The window from the keyboard: the focus, the Tab order and the shortcuts.

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "window/ProbniProzor.h"
#include "window/tabela/TabelaPostupka.h"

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

// Space on a step button until the end: at the last row the focus moves to
// the table, its last row current, so that further presses change nothing.
TEST_F(ProzorTest, AtTheLastStepTheFocusGoesToTheTable) {
    struct Slucaj {
        const char* ime;
        const char* dugme;  // focused, then pressed with Space
        int pritisaka;
        bool tajmer;  // the rest is played by the timer's steps
    };
    const Slucaj slucajevi[] = {
        {"Sledeca", "Sledeca", 6, false},
        {"played", "Pusti", 1, true},
        // Back at row 0 "&Prethodna" is disabled too; Space must not play.
        {"Prethodna", "Prethodna", 6, false},
    };
    ASSERT_TRUE(Aktiviraj(prozor));
    auto* postupak = Nadji<TabelaPostupka>(QStringLiteral("Prikaz"));
    for (const Slucaj& slucaj : slucajevi) {
        Izaberi({"_4Bita", "Deljenje", "Koraci"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
        if (QString::fromLatin1(slucaj.dugme) == QStringLiteral("Prethodna")) {
            while (Sledeca()->isEnabled()) {
                Sledeca()->click();
            }
        }
        prozor.poruke.clear();
        Dugme(QString::fromLatin1(slucaj.dugme))->setFocus();
        for (int i = 0; i < slucaj.pritisaka; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        while (slucaj.tajmer && postupak->Pusta()) {
            postupak->KorakPustanja();
        }
        const int redova = Tabela()->topLevelItemCount();
        EXPECT_EQ(ImeFokusa(), QStringLiteral("Prikaz")) << slucaj.ime;
        EXPECT_EQ(Tabela()->currentIndex().row(), redova - 1) << slucaj.ime;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        EXPECT_EQ(Tabela()->topLevelItemCount(), redova) << slucaj.ime;
        EXPECT_FALSE(postupak->Pusta()) << slucaj.ime;
    }
}

// With the real notice: once Space has closed it, the focus is on the table.
TEST(ProzorAktivan, AfterTheLastStepsNoticeTheFocusIsOnTheTable) {
    Prozor prozor;
    ASSERT_TRUE(Aktiviraj(prozor));
    for (const char* ime : {"_4Bita", "Deljenje", "Koraci"}) {
        prozor.findChild<QAction*>(QString::fromLatin1(ime))->trigger();
    }
    prozor.findChild<QLineEdit*>(QStringLiteral("A"))->setText(QStringLiteral("7"));
    prozor.findChild<QLineEdit*>(QStringLiteral("B"))->setText(QStringLiteral("2"));
    prozor.findChild<QPushButton*>(QStringLiteral("IzvrsiOperaciju"))->click();
    auto* sledeca = prozor.findChild<QPushButton*>(QStringLiteral("Sledeca"));
    sledeca->setFocus();
    int zatvorenih = 0;
    for (int i = 0; i < 6; ++i) {
        if (i == 5) {
            QTimer::singleShot(0, [&zatvorenih] {
                auto* poruka = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(poruka, nullptr);
                // Space on the box's OK button, as the user presses it.
                QTest::keyClick(poruka->button(QMessageBox::Ok), Qt::Key_Space);
                if (poruka->isVisible()) {
                    poruka->button(QMessageBox::Ok)->click();
                } else {
                    ++zatvorenih;
                }
            });
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    ASSERT_EQ(zatvorenih, 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&prozor, 1000));
    EXPECT_EQ(ImeFokusa(), QStringLiteral("Prikaz"));
    const auto* tabela = prozor.findChild<QTreeWidget*>(QStringLiteral("Prikaz"));
    EXPECT_EQ(tabela->currentIndex().row(), 6);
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
            // The help's box or a message box.
            auto* poruka = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(poruka, nullptr);
            poruka->accept();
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
