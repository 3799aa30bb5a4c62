// The window in each language: the texts, a switch in the middle of a run,
// and back to exactly the Serbian Latin texts.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "prevodi/Jezik.h"
#include "window/ProbniProzor.h"
#include "window/izgled/Raspored.h"

namespace {

using prevodi::Jezik;

class JezikTest : public ProzorTest {
protected:
    // Every text the window shows, menus, buttons, labels, table and title,
    // one per line.
    QStringList Tekstovi() const {
        QStringList tekstovi{prozor.windowTitle()};
        for (const QMenu* meni : prozor.findChildren<QMenu*>()) {
            tekstovi << meni->objectName() + u'=' + meni->title();
        }
        for (const QAction* stavka : prozor.findChildren<QAction*>()) {
            if (!stavka->objectName().isEmpty()) {
                tekstovi << stavka->objectName() + u'=' + stavka->text();
            }
        }
        for (const QPushButton* dugme : prozor.findChildren<QPushButton*>()) {
            tekstovi << dugme->objectName() + u'=' + dugme->text();
        }
        for (const QLabel* natpis : prozor.findChildren<QLabel*>()) {
            tekstovi << natpis->objectName() + u'=' + natpis->text();
        }
        return tekstovi + Snimak();
    }

    void Jezik(prevodi::Jezik jezik) { prozor.PostaviJezik(jezik); }
};

TEST_F(JezikTest, StartsInSerbianLatinWithItsMarkInTheLanguageMenu) {
    EXPECT_EQ(prozor.Jezik(), Jezik::SrLatn);
    EXPECT_TRUE(Stavka(QStringLiteral("JezikSrLatn"))->isChecked());
    EXPECT_FALSE(Stavka(QStringLiteral("JezikSrCyrl"))->isChecked());
    EXPECT_FALSE(Stavka(QStringLiteral("JezikEn"))->isChecked());
    EXPECT_EQ(Nadji<QMenu>(QStringLiteral("Jezik"))->menuAction()->text(),
              QStringLiteral("&Jezik"));
}

TEST_F(JezikTest, MenusButtonsAndPanelsInEachLanguage) {
    struct Slucaj {
        prevodi::Jezik jezik;
        const char* stavka;  // the item of "&Jezik" that picks it
        const char* naslov;
        const char* fajl;
        const char* zapis;
        const char* sledeca;
        const char* brojA;
        const char* prviRedInfo;
        const char* jezikMeni;
    };
    const Slucaj slucajevi[] = {
        {Jezik::En, "JezikEn", "Multiplication and division of integers", "&File",
         "Sign and magnitude", "&Next", "Number A", "Representation:", "&Language"},
        {Jezik::SrCyrl, "JezikSrCyrl", "Множење и дељење целих бројева", "&Фајл",
         "Знак и апсолутна вредност", "&Следећа", "Број A", "Начин записивања:", "&Језик"},
        {Jezik::SrLatn, "JezikSrLatn", "Mnozenje i deljenje celih brojeva", "&Fajl",
         "Znak i Asolutna Vrednost", "&Sledeca", "Broj A", "Nacin zapisivanja:", "&Jezik"},
    };
    for (const Slucaj& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.stavka);
        // Chosen from the menu, as the user does.
        Stavka(QString::fromLatin1(slucaj.stavka))->trigger();
        EXPECT_EQ(prozor.Jezik(), slucaj.jezik);
        EXPECT_TRUE(Stavka(QString::fromLatin1(slucaj.stavka))->isChecked());
        EXPECT_EQ(prozor.windowTitle(), QString::fromUtf8(slucaj.naslov));
        EXPECT_EQ(Nadji<QMenu>(QStringLiteral("Fajl"))->title(), QString::fromUtf8(slucaj.fajl));
        EXPECT_EQ(Stavka(QStringLiteral("Zn"))->text(), QString::fromUtf8(slucaj.zapis));
        EXPECT_EQ(Sledeca()->text(), QString::fromUtf8(slucaj.sledeca));
        EXPECT_EQ(Natpis(QStringLiteral("AIme"))->text(), QString::fromUtf8(slucaj.brojA));
        EXPECT_EQ(Natpis(QStringLiteral("OsnovnaInformacije"))->text().section(u'\n', 0, 0),
                  QString::fromUtf8(slucaj.prviRedInfo));
        EXPECT_EQ(Nadji<QMenu>(QStringLiteral("Jezik"))->title(),
                  QString::fromUtf8(slucaj.jezikMeni));
        // The languages keep their own names, and the operation its sign.
        EXPECT_EQ(Stavka(QStringLiteral("JezikSrCyrl"))->text(),
                  QString::fromUtf8("Српски (ћирилица)"));
        EXPECT_EQ(Operacija()->text(), QStringLiteral("X"));
    }
}

// A 4-bit two's complement 7 \ 2 in step mode, switched after two steps: the
// rows and the step stay, their texts follow; back in Latin script every
// text is what it was.
TEST_F(JezikTest, ASwitchInTheMiddleOfTheStepsKeepsTheRunAndComesBackExactly) {
    Izaberi({"PotKom", "_4Bita", "Koraci"});
    prozor.poruke.clear();
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    Sledeca()->click();
    Sledeca()->click();
    const QStringList pre = Tekstovi();
    ASSERT_EQ(Tabela()->topLevelItemCount(), 3);

    Jezik(Jezik::En);
    EXPECT_EQ(Tabela()->topLevelItemCount(), 3);
    EXPECT_EQ(Vrsta(1), (QStringList{"1", "0010", "0000", "1110", "Shift left"}));
    EXPECT_EQ(Vrsta(2), (QStringList{"2", "*", "1110", "*", "Subtract A = A-M"}));
    EXPECT_EQ(Zaglavlja(), (QStringList{"No.", "M", "A", "P", "Comment"}));
    EXPECT_EQ(Info(), QStringLiteral("A = 7, binary 0111\nB = 2, binary 0010\n"
                                     "Result = 3, binary 0011\n"));
    EXPECT_EQ(Natpis(QStringLiteral("BrojacKoraka"))->text(), QStringLiteral("Step 2 of 12"));
    // The steps go on where they were.
    Sledeca()->click();
    EXPECT_EQ(Vrsta(3), (QStringList{"3", "0010", "0000", "1110", "P0<-0. Restore A"}));

    Jezik(Jezik::SrCyrl);
    EXPECT_EQ(Vrsta(3), (QStringList{"3", "0010", "0000", "1110",
                                     QString::fromUtf8("P0<-0. Рестаурација садржаја A")}));
    EXPECT_EQ(Natpis(QStringLiteral("BrojacKoraka"))->text(), QString::fromUtf8("Корак 3 од 12"));

    Jezik(Jezik::SrLatn);
    Dugme(QStringLiteral("Prethodna"))->click();
    EXPECT_EQ(Tekstovi(), pre);
    EXPECT_TRUE(prozor.poruke.empty());
}

TEST_F(JezikTest, MessagesHelpAndTheSavedProcedureFollowTheLanguage) {
    Jezik(Jezik::En);
    Izvrsi(QStringLiteral("x"), QStringLiteral("1"));
    ASSERT_EQ(prozor.poruke.size(), 1U);
    EXPECT_EQ(prozor.poruke.back(), (Poruka{"A is not a valid integer.", "Input error"}));
    Izaberi({"ZnAp"});
    EXPECT_EQ(prozor.poruke.back().naslov, QStringLiteral("Sign and magnitude"));
    EXPECT_TRUE(prozor.poruke.back().tekst.startsWith(QStringLiteral("Multiplication:\n")));

    Jezik(Jezik::SrCyrl);
    Izaberi({"About"});
    EXPECT_EQ(prozor.poruke.back().naslov, QString::fromUtf8("О ауторима"));
    Izvrsi(QStringLiteral("5"), QStringLiteral("0"));
    Izaberi({"Deljenje"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_EQ(prozor.poruke.back(),
              (Poruka{QString::fromUtf8("ГРЕШКА 8: Дељење нулом није могуће!!!"),
                      QString::fromUtf8("Грешка при уносу броја")}));

    // Saved in the language in force, the dialog's filters too.
    Izvrsi(QStringLiteral("5"), QStringLiteral("2"));
    const QTemporaryDir folder;
    prozor.imeFajla = folder.filePath(QStringLiteral("postupak.csv"));
    Izaberi({"Sacuvaj"});
    EXPECT_EQ(prozor.ponudjeniFilteri.at(2), QString::fromUtf8("Текст (*.txt)"));
    QFile fajl(prozor.imeFajla);
    ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
    const QString sadrzaj = QString::fromUtf8(fajl.readAll());
    EXPECT_TRUE(sadrzaj.contains(QString::fromUtf8("Бр.,M,A,P,Коментар"))) << sadrzaj.toStdString();
    EXPECT_TRUE(sadrzaj.contains(QString::fromUtf8("Почетно стање"))) << sadrzaj.toStdString();
}

// The offered name and the reason of a failed save are the language's words.
TEST_F(JezikTest, TheOfferedNameAndAFailedSaveFollowTheLanguage) {
    Izaberi({"PotKom", "Deljenje"});
    Izvrsi(QStringLiteral("-7"), QStringLiteral("2"));
    const QTemporaryDir folder;
    const struct {
        prevodi::Jezik jezik;
        const char* ime;
        const char* poruka;
    } slucajevi[] = {
        {Jezik::En, "division_tc_8b_-7_2",
         "The procedure was not saved: No such file or directory"},
        {Jezik::SrCyrl, "дељење_пк_8б_-7_2",
         "Поступак није сачуван: нема таквог фајла или фасцикле"},
        {Jezik::SrLatn, "deljenje_pk_8b_-7_2",
         "Postupak nije sačuvan: nema takvog fajla ili fascikle"},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.ime);
        Jezik(slucaj.jezik);
        prozor.poruke.clear();
        prozor.imeFajla = folder.filePath(QStringLiteral("nema/postupak.csv"));
        Izaberi({"Sacuvaj"});
        EXPECT_EQ(prozor.ponudjenoIme, QString::fromUtf8(slucaj.ime));
        ASSERT_EQ(prozor.poruke.size(), 1U);
        EXPECT_EQ(prozor.poruke[0].tekst, QString::fromUtf8(slucaj.poruka));
    }
}

// In every language, at 100 % and 200 %: every button is as wide as its
// text needs with the style's margins on both sides, and the counter
// stands clear of the buttons on its line. In
// Serbian Latin at 100 % the counter is where it always was.
TEST_F(JezikTest, TranslatedTextsFitTheirControlsAtEveryZoom) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    const QStringList dugmad{"Sledeca", "Prethodna", "Pusti", "Proveri", "Savet", "Pokazi"};
    for (const prevodi::Jezik jezik : {Jezik::SrCyrl, Jezik::En, Jezik::SrLatn}) {
        Jezik(jezik);
        for (const int procenat : {200, 100}) {
            SCOPED_TRACE(::testing::Message()
                         << prevodi::ImeJezika(jezik).toStdString() << ' ' << procenat);
            prozor.UvecajDo(procenat);
            const QLabel* brojac = Natpis(QStringLiteral("BrojacKoraka"));
            for (const QString& ime : dugmad) {
                const QPushButton* dugme = Dugme(ime);
                EXPECT_GE(dugme->width(), dugme->sizeHint().width()) << ime.toStdString();
                // The style's margin on both sides of the text, not half of it.
                const int okvir =
                    2 * (dugme->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, dugme) +
                         dugme->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, dugme));
                EXPECT_GE(
                    dugme->width(),
                    dugme->fontMetrics().size(Qt::TextShowMnemonic, dugme->text()).width() + okvir)
                    << ime.toStdString();
                // The line's own spacing, 5 px at 100 %, less a pixel of rounding.
                EXPECT_GE(brojac->x(), dugme->geometry().right() + Raspored::Skaliraj(5, procenat))
                    << ime.toStdString();
            }
            EXPECT_GE(Natpis(QStringLiteral("AIme"))->width(),
                      Natpis(QStringLiteral("AIme"))->sizeHint().width());
        }
    }
    EXPECT_EQ(Natpis(QStringLiteral("BrojacKoraka"))->x(),
              Dugme(QStringLiteral("Pusti"))->geometry().right() + 6);
}

// A 4-bit sign-and-magnitude 7 \ 2 exercise, switched with row 2 half
// typed: the row, the entry and the counts stay, the buttons, the message
// and the choice of comments follow; the row is then checked in English.
TEST_F(JezikTest, ASwitchInTheMiddleOfAnExerciseKeepsItsRowAndCounts) {
    Izaberi({"_4Bita", "Deljenje", "Vezba"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    const auto upisi = [this](const char* ime, const char* bitovi) {
        auto* polje = Nadji<QLineEdit>(QStringLiteral("Unos") + QString::fromLatin1(ime));
        polje->clear();
        QTest::keyClicks(polje, QString::fromLatin1(bitovi));
    };
    const auto komentar = [this] { return Nadji<QComboBox>(QStringLiteral("UnosKomentar")); };
    const auto poruka = [this] { return Natpis(QStringLiteral("PorukaVezbe"))->text(); };
    upisi("A", "001");
    upisi("P", "111");
    komentar()->setCurrentIndex(komentar()->findText(QStringLiteral("Pomeranje ulevo")));
    Dugme(QStringLiteral("Proveri"))->click();
    ASSERT_EQ(poruka(), QString::fromUtf8("Tačno."));
    upisi("A", "001");
    const QString brojac = Natpis(QStringLiteral("BrojacKoraka"))->text();

    Jezik(Jezik::En);
    EXPECT_EQ(poruka(), QStringLiteral("Right."));
    EXPECT_EQ(Dugme(QStringLiteral("Proveri"))->text(), QStringLiteral("&Check"));
    EXPECT_EQ(Nadji<QLineEdit>(QStringLiteral("UnosA"))->text(), QStringLiteral("001"));
    EXPECT_EQ(Tabela()->topLevelItem(1)->text(4), QStringLiteral("Shift left"));
    EXPECT_NE(komentar()->findText(QStringLiteral("P0<-0 Subtraction failed: A unchanged.")), -1);
    EXPECT_EQ(komentar()->findText(QStringLiteral("Pomeranje ulevo")), -1);
    upisi("A", "001");
    upisi("P", "110");
    komentar()->setCurrentIndex(
        komentar()->findText(QStringLiteral("P0<-0 Subtraction failed: A unchanged.")));
    Dugme(QStringLiteral("Proveri"))->click();
    EXPECT_EQ(poruka(), QStringLiteral("Right."));
    EXPECT_EQ(Tabela()->topLevelItem(2)->text(4),
              QStringLiteral("P0<-0 Subtraction failed: A unchanged."));
    EXPECT_NE(Natpis(QStringLiteral("BrojacKoraka"))->text(), brojac);

    Jezik(Jezik::SrLatn);
    EXPECT_EQ(poruka(), QString::fromUtf8("Tačno."));
    EXPECT_EQ(Tabela()->topLevelItem(2)->text(4),
              QStringLiteral("P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen."));
    EXPECT_NE(komentar()->findText(QStringLiteral("Pomeranje ulevo")), -1);
}

// The real message box: its one button is Qt's, in the program's Serbian.
TEST(JezikPoruke, TheMessageBoxButtonIsSerbian) {
    struct Slucaj {
        Jezik jezik;
        const char* dugme;
    };
    for (const Slucaj& slucaj : {Slucaj{Jezik::SrLatn, "U redu"}, Slucaj{Jezik::SrCyrl, "У реду"},
                                 Slucaj{Jezik::En, "OK"}}) {
        Prozor prozor;
        prozor.PostaviJezik(slucaj.jezik);
        QString dugme;
        QTimer::singleShot(0, [&dugme] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (auto* kutija = qobject_cast<QMessageBox*>(modalni)) {
                dugme = kutija->button(QMessageBox::Ok)->text();
            }
            // Whatever opened, it must not keep the test waiting.
            if (auto* dijalog = qobject_cast<QDialog*>(modalni)) {
                dijalog->done(0);
            }
        });
        // A bad operand is a one-line message, shown in a real box.
        prozor.findChild<QLineEdit*>(QStringLiteral("A"))->setText(QStringLiteral("x"));
        prozor.findChild<QPushButton*>(QStringLiteral("IzvrsiOperaciju"))->click();
        EXPECT_EQ(dugme, QString::fromUtf8(slucaj.dugme));
    }
}

}  // namespace
