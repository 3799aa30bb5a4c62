// The exercise: the student fills in each next row, the window checks it,
// gives hints and shows rows on request, and sums up at the end.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <string>

#include "proracun/Izracunaj.h"
#include "window/ProbniProzor.h"
#include "window/izgled/Tema.h"
#include "window/vezba/PoljeRegistra.h"
#include "window/vezba/SlucajanZadatak.h"

namespace {

class VezbaTest : public ProzorTest {
protected:
    // A 4-bit sign-and-magnitude 7 \ 2 exercise, opened. Its rows:
    //   1  010 001 111  Pomeranje ulevo
    //   2  010 001 110  P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.
    //   3  010 011 110  Pomeranje ulevo
    //   4  *   001 *    P0<-1 Oduzimanje uspesno.
    //   5  010 011 101  Pomeranje ulevo
    //   6  *   001 *    P0<-1 Oduzimanje uspesno.
    void OtvoriSedamKrozDva() {
        Izaberi({"_4Bita", "Deljenje", "Vezba"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    }

    PoljeRegistra* Unos(const char* registar) const {
        return Nadji<PoljeRegistra>(QStringLiteral("Unos") + QString::fromLatin1(registar));
    }
    bool ImaUnos(const char* registar) const {
        return prozor.findChild<QWidget*>(QStringLiteral("Unos") + QString::fromLatin1(registar)) !=
               nullptr;
    }
    QComboBox* Komentar() const { return Nadji<QComboBox>(QStringLiteral("UnosKomentar")); }
    QString Poruka() const { return Natpis(QStringLiteral("PorukaVezbe"))->text(); }
    QString Brojac() const { return Natpis(QStringLiteral("BrojacKoraka"))->text(); }

    // Types A and P (M stands as text), "" leaving a field empty, and
    // chooses the comment.
    void Upisi(const QStringList& registri, const char* komentar) {
        const char* imena[] = {"A", "P"};
        for (qsizetype i = 0; i < registri.size(); ++i) {
            PoljeRegistra* polje = Unos(imena[i]);
            polje->clear();
            QTest::keyClicks(polje, registri[i]);
        }
        Komentar()->setCurrentIndex(Komentar()->findText(QString::fromUtf8(komentar)));
    }
    void Klik(const char* dugme) { Dugme(QString::fromLatin1(dugme))->click(); }
};

TEST_F(VezbaTest, OpensWithRowZeroTheFieldsOfRowOneAndNoResult) {
    OtvoriSedamKrozDva();
    EXPECT_EQ(Info(), QStringLiteral("A = 7 binarno 0 111\nB = 2 binarno 0 010\n"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 2);
    EXPECT_EQ(Vrsta(0), (QStringList{"0", "010", "000", "111", "Pocetno stanje"}));
    EXPECT_EQ(Tabela()->topLevelItem(1)->text(0), QStringLiteral("1"));
    EXPECT_FALSE(ImaUnos("C"));
    // M never changes: it stands as text, no field.
    EXPECT_FALSE(ImaUnos("M"));
    EXPECT_EQ(Tabela()->topLevelItem(1)->text(1), QStringLiteral("010"));
    for (const char* registar : {"A", "P"}) {
        EXPECT_TRUE(Unos(registar)->text().isEmpty()) << registar;
        EXPECT_EQ(Unos(registar)->maxLength(), 3) << registar;
        EXPECT_TRUE(Unos(registar)->property("pogresniBitovi").toString().isEmpty());
        EXPECT_TRUE(JednakeSirine(Unos(registar)->font())) << registar;
    }
    // Only 0 and 1, at most the register's width.
    QTest::keyClicks(Unos("A"), QStringLiteral("1a2 0101"));
    EXPECT_EQ(Unos("A")->text(), QStringLiteral("101"));
    // The vocabulary, nothing chosen.
    EXPECT_EQ(Komentar()->currentIndex(), -1);
    EXPECT_EQ(Komentar()->count(), 3);
    EXPECT_NE(Komentar()->findText(QStringLiteral("Pomeranje ulevo")), -1);
    EXPECT_EQ(Brojac(), QStringLiteral("Korak 1 od 6"));
    EXPECT_TRUE(prozor.poruke.empty());
}

// Each field sits in its register's own column, the comment in the
// comment's, inside the table's visible width.
TEST_F(VezbaTest, FieldsSitInTheirColumns) {
    OtvoriSedamKrozDva();
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    const QHeaderView* zaglavlje = Tabela()->header();
    const auto uKoloni = [&](const QWidget* polje, int kolona) {
        const int levo = zaglavlje->sectionViewportPosition(kolona);
        const QRect mesto = polje->geometry();
        return mesto.left() >= levo && mesto.right() < levo + zaglavlje->sectionSize(kolona) &&
               mesto.right() < Tabela()->viewport()->width();
    };
    EXPECT_TRUE(uKoloni(Unos("A"), 2));
    EXPECT_TRUE(uKoloni(Unos("P"), 3));
    EXPECT_TRUE(uKoloni(Komentar(), 4));
    // The field's row is tall enough for the field.
    const QRect red = Tabela()->visualItemRect(Tabela()->topLevelItem(1));
    EXPECT_GE(red.height(), Unos("A")->sizeHint().height());
}

// The whole exercise: one wrong attempt, the hints of both levels, a row
// shown, the third hint showing its row, then the summary and the result.
TEST_F(VezbaTest, AWholeExerciseWithAWrongRowHintsAndShownRows) {
    OtvoriSedamKrozDva();

    // Row 1 written as row 0 again: the bit from P lost, which holds
    // whatever was meant (a shift the other way gives the same row).
    Upisi({"000", "111"}, "Pomeranje ulevo");
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Netačno. Pogrešan je A (bit 0). Bit koji prelazi iz "
                                          "jednog registra u drugi nije prenet."));
    EXPECT_EQ(Unos("A")->property("pogresniBitovi").toString(), QStringLiteral("001"));
    EXPECT_EQ(Unos("P")->property("pogresniBitovi").toString(), QStringLiteral("000"));
    EXPECT_EQ(Unos("A")->text(), QStringLiteral("000"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 2);
    // Editing a field clears its marks, and only its own.
    QTest::keyClick(Unos("A"), Qt::Key_Backspace);
    EXPECT_TRUE(Unos("A")->property("pogresniBitovi").toString().isEmpty());
    EXPECT_EQ(Unos("P")->property("pogresniBitovi").toString(), QStringLiteral("000"));
    // Two registers and the comment wrong, the bits named as they are marked.
    Upisi({"010", "110"}, "Pomeranje ulevo");
    Komentar()->setCurrentIndex(-1);
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Netačno. Pogrešni su: A (bitovi 1 i 0) i P (bit 0). "
                                          "Komentar nije upisan."));
    EXPECT_EQ(Unos("A")->property("pogresniBitovi").toString(), QStringLiteral("011"));
    // Right at last: an ordinary row, and the next one to fill in.
    Upisi({"001", "111"}, "Pomeranje ulevo");
    QTest::keyClick(Komentar(), Qt::Key_Return);
    EXPECT_EQ(Poruka(), QString::fromUtf8("Tačno."));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 3);
    EXPECT_EQ(Vrsta(1), (QStringList{"1", "010", "001", "111", "Pomeranje ulevo"}));
    EXPECT_EQ(Brojac(), QStringLiteral("Korak 2 od 6"));

    // Row 2: the hints, the first with the step's reason, then right at
    // the first check, which after a hint is not right at the first try.
    Klik("Savet");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Ovaj korak: P0<-0 Oduziomanje neuspesno. A ostaje "
                                          "nepromenjen, jer je A manji od M."));
    Klik("Savet");
    EXPECT_EQ(Poruka(), QStringLiteral("Menja se: P."));
    Upisi({"001", "110"}, "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.");
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Tačno."));

    // Row 3 shown; row 4 (M and P "*") shown by the third hint.
    Klik("Pokazi");
    EXPECT_EQ(Vrsta(3), (QStringList{"3", "010", "011", "110", "Pomeranje ulevo"}));
    // The row being filled tells nothing of its step: M as text, A and P
    // fields, as in every row.
    EXPECT_FALSE(ImaUnos("M"));
    EXPECT_TRUE(ImaUnos("P"));
    EXPECT_EQ(Tabela()->topLevelItem(4)->text(1), QStringLiteral("010"));
    EXPECT_TRUE(Tabela()->topLevelItem(4)->text(3).isEmpty());
    for (int i = 0; i < 3; ++i) {
        Klik("Savet");
    }
    EXPECT_EQ(Vrsta(4), (QStringList{"4", "*", "001", "*", "P0<-1 Oduzimanje uspesno."}));

    Upisi({"011", "101"}, "Pomeranje ulevo");
    Klik("Proveri");
    Upisi({"001", ""}, "P0<-1 Oduzimanje uspesno.");
    Klik("Proveri");

    EXPECT_EQ(Poruka(), QString::fromUtf8("Vežba je gotova: 6 koraka, tačnih iz prvog pokušaja 2, "
                                          "pokušaja 6, saveta 5, pokazanih redova 2. Pogrešno iz "
                                          "prvog pokušaja: red 1."));
    EXPECT_EQ(Info(), QStringLiteral("A = 7 binarno 0 111\nB = 2 binarno 0 010\n"
                                     "Rezultat = 3 binarno 0 011\n"));
    EXPECT_EQ(Brojac(), QStringLiteral("Korak 6 od 6"));
    for (const char* dugme : {"Proveri", "Savet", "Pokazi"}) {
        EXPECT_FALSE(Dugme(QString::fromLatin1(dugme))->isEnabled()) << dugme;
    }
    // The table is the whole procedure, as the whole mode shows it.
    const std::vector<QStringList> vezbani = Vrste();
    Izaberi({"Sve"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    EXPECT_EQ(vezbani, Vrste());
    // No notice of the last step: the summary says it.
    EXPECT_TRUE(prozor.poruke.empty());
}

// Copying or saving would give the rows away; the table's rows not done
// have no tooltips either.
TEST_F(VezbaTest, CopyingAndSavingWaitForTheEnd) {
    const auto omoguceno = [this](const char* ime) {
        return Stavka(QString::fromLatin1(ime))->isEnabled();
    };
    OtvoriSedamKrozDva();
    EXPECT_FALSE(omoguceno("Kopiraj"));
    EXPECT_FALSE(omoguceno("Sacuvaj"));
    const QTreeWidgetItem* unos = Tabela()->topLevelItem(1);
    for (int kolona = 0; kolona < Tabela()->columnCount(); ++kolona) {
        EXPECT_TRUE(unos->data(kolona, Qt::ToolTipRole).toString().isEmpty()) << kolona;
    }
    Klik("Pokazi");
    EXPECT_FALSE(omoguceno("Kopiraj"));
    for (int i = 0; i < 5; ++i) {
        Klik("Pokazi");
    }
    EXPECT_TRUE(omoguceno("Kopiraj"));
    EXPECT_TRUE(omoguceno("Sacuvaj"));
}

// A run or a change of settings ends an exercise without a word; the other
// modes have their own buttons back.
TEST_F(VezbaTest, ARunOrASettingEndsTheExercise) {
    for (const char* podesavanje : {"_8Bita", "Moduo", "PotKom", "Koraci", "Sve"}) {
        OtvoriSedamKrozDva();
        Upisi({"000", "111"}, "Pomeranje ulevo");
        Klik("Proveri");
        prozor.poruke.clear();
        Izaberi({podesavanje});
        EXPECT_FALSE(ImaUnos("A")) << podesavanje;
        EXPECT_TRUE(Poruka().isEmpty()) << podesavanje;
        EXPECT_FALSE(Dugme(QStringLiteral("Proveri"))->isEnabled()) << podesavanje;
        EXPECT_TRUE(Stavka(QStringLiteral("Kopiraj"))->isEnabled() ||
                    Tabela()->topLevelItemCount() == 0)
            << podesavanje;
        // The two's complement notice is the setting's own.
        EXPECT_LE(prozor.poruke.size(), std::string(podesavanje) == "PotKom" ? 1U : 0U);
        Izaberi({"Zn", "_4Bita", "Deljenje"});
    }
    EXPECT_FALSE(Dugme(QStringLiteral("Proveri"))->isVisible());
    EXPECT_FALSE(Natpis(QStringLiteral("PorukaVezbe"))->isVisibleTo(&prozor));
    EXPECT_TRUE(Sledeca()->isVisibleTo(&prozor));

    // A new run: a new exercise from row 1.
    OtvoriSedamKrozDva();
    Klik("Pokazi");
    Polje(QStringLiteral("B"))->setText(QStringLiteral("3"));
    Operacija()->click();
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);
    EXPECT_EQ(Brojac(), QStringLiteral("Korak 1 od 6"));
    EXPECT_TRUE(Poruka().isEmpty());
}

// Choosing the exercise after a step run keeps its rows on screen but
// offers no steps into the rest: the exercise starts with a run.
TEST_F(VezbaTest, ChoosingTheExerciseLeavesAStepRunsRowsBehind) {
    Izaberi({"_4Bita", "Deljenje", "Koraci"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    Sledeca()->click();
    Izaberi({"Vezba"});
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);
    EXPECT_TRUE(Brojac().isEmpty());
    EXPECT_FALSE(Dugme(QStringLiteral("Proveri"))->isEnabled());
    Izaberi({"Koraci"});
    Sledeca()->click();
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);
}

// A register the row shows as "*" is right left empty, as "*" or with the
// value the step leaves in it (P with P0 <- 1); any other value is checked.
TEST_F(VezbaTest, AStarRegistersFieldIsRightEmptyStarOrItsValue) {
    OtvoriSedamKrozDva();
    for (int i = 0; i < 3; ++i) {
        Klik("Pokazi");
    }
    Upisi({"001", ""}, "P0<-1 Oduzimanje uspesno.");
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Tačno."));
    Klik("Pokazi");
    Upisi({"001", "*"}, "P0<-1 Oduzimanje uspesno.");
    Klik("Proveri");
    EXPECT_TRUE(Poruka().startsWith(QString::fromUtf8("Vežba je gotova")))
        << Poruka().toStdString();

    Izaberi({"Moduo"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i) {
        Klik("Pokazi");
    }
    Upisi({"001", "101"}, "P0<-1 Oduzimanje uspesno.");
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Tačno."));
    Klik("Pokazi");
    Upisi({"001", "010"}, "P0<-1 Oduzimanje uspesno.");
    Klik("Proveri");
    EXPECT_EQ(Poruka(), QString::fromUtf8("Netačno. Pogrešan je P (bit 0). Posle uspešnog "
                                          "oduzimanja P0 <- 1."));
    EXPECT_EQ(Unos("P")->property("pogresniBitovi").toString(), QStringLiteral("001"));
}

// A field shorter than its register is not compared: each is named, none
// is marked, and the check is no try.
TEST_F(VezbaTest, AShortFieldIsNamedAndSpendsNoTry) {
    OtvoriSedamKrozDva();
    Upisi({"1", "11"}, "Pomeranje ulevo");
    Klik("Proveri");
    EXPECT_EQ(Poruka(),
              QString::fromUtf8("A ima 3 bita, upisano je 1. P ima 3 bita, upisano je 2."));
    EXPECT_TRUE(Unos("A")->property("pogresniBitovi").toString().isEmpty());
    EXPECT_TRUE(Unos("P")->property("pogresniBitovi").toString().isEmpty());
    Upisi({"001", "111"}, "Pomeranje ulevo");
    Klik("Proveri");
    for (int i = 0; i < 5; ++i) {
        Klik("Pokazi");
    }
    EXPECT_TRUE(Poruka().contains(QString::fromUtf8("tačnih iz prvog pokušaja 1, pokušaja 1,")))
        << Poruka().toStdString();
}

// Enter moves on to the next field, the comment after the last register,
// and never checks there, even with a field empty; Enter in the comment
// checks, and the focus goes to the first field to mend; Enter on any of
// the buttons presses it.
TEST_F(VezbaTest, EnterMovesToTheNextFieldAndChecksInTheComment) {
    prozor.show();
    prozor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prozor));
    OtvoriSedamKrozDva();
    ASSERT_EQ(QApplication::focusWidget(), Unos("A"));
    QTest::keyClick(Unos("A"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Unos("P"));
    QTest::keyClick(Unos("P"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Komentar());
    EXPECT_TRUE(Poruka().isEmpty());
    Unos("A")->setText(QStringLiteral("001"));
    Unos("P")->setText(QStringLiteral("11"));
    QTest::keyClick(Komentar(), Qt::Key_Return);
    EXPECT_EQ(Poruka(), QString::fromUtf8("P ima 3 bita, upisano je 2."));
    EXPECT_EQ(QApplication::focusWidget(), Unos("P"));
    QTest::keyClicks(Unos("P"), QStringLiteral("0"));
    Komentar()->setFocus();
    QTest::keyClick(Komentar(), Qt::Key_Return);
    EXPECT_TRUE(Poruka().startsWith(
        QString::fromUtf8("Netačno. Pogrešan je P (bit 0). Komentar nije upisan.")))
        << Poruka().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Unos("P"));
    Natpis(QStringLiteral("PorukaVezbe"))->clear();
    Dugme(QStringLiteral("Proveri"))->setFocus();
    QTest::keyClick(Dugme(QStringLiteral("Proveri")), Qt::Key_Return);
    EXPECT_TRUE(Poruka().startsWith(QString::fromUtf8("Netačno."))) << Poruka().toStdString();
    Dugme(QStringLiteral("Savet"))->setFocus();
    QTest::keyClick(Dugme(QStringLiteral("Savet")), Qt::Key_Enter);
    EXPECT_TRUE(Poruka().startsWith(QStringLiteral("Ovaj korak: "))) << Poruka().toStdString();
    Dugme(QStringLiteral("Pokazi"))->setFocus();
    QTest::keyClick(Dugme(QStringLiteral("Pokazi")), Qt::Key_Space);
    EXPECT_EQ(Tabela()->topLevelItemCount(), 3);
}

// The summary names the rows whose first check was wrong.
TEST_F(VezbaTest, TheSummaryListsTheRowsWrongAtTheFirstTry) {
    OtvoriSedamKrozDva();
    for (int red = 1; red <= 6; ++red) {
        if (red % 2 == 1) {
            Upisi({"000", "000"}, "Pomeranje ulevo");
            Klik("Proveri");
        }
        Klik("Pokazi");
    }
    EXPECT_TRUE(
        Poruka().endsWith(QString::fromUtf8("Pogrešno iz prvog pokušaja: redovi 1, 3 i 5.")))
        << Poruka().toStdString();
}

TEST_F(VezbaTest, TheExercisesButtonsTakeTheStepButtonsPlace) {
    Izaberi({"Vezba"});
    prozor.show();
    for (const char* ime : {"Sledeca", "Prethodna", "Pusti"}) {
        EXPECT_FALSE(Dugme(QString::fromLatin1(ime))->isVisible()) << ime;
    }
    EXPECT_EQ(Dugme(QStringLiteral("Proveri"))->pos(), QPoint(5, 220));
    int desno = 0;
    for (const char* ime : {"Proveri", "Savet", "Pokazi"}) {
        const QPushButton* dugme = Dugme(QString::fromLatin1(ime));
        EXPECT_TRUE(dugme->isVisible()) << ime;
        EXPECT_FALSE(dugme->isEnabled()) << ime;
        EXPECT_EQ(dugme->y(), 220) << ime;
        EXPECT_GT(dugme->x(), desno) << ime;
        desno = dugme->geometry().right();
    }
    EXPECT_LT(desno, Natpis(QStringLiteral("BrojacKoraka"))->x());
    // The message under the operands panel, left of the information panel.
    const QRect poruka = Natpis(QStringLiteral("PorukaVezbe"))->geometry();
    EXPECT_LT(poruka.right(), Natpis(QStringLiteral("OsnovnaInformacije"))->x());
    EXPECT_LT(poruka.bottom(), 220);
    EXPECT_TRUE(Natpis(QStringLiteral("PorukaVezbe"))->wordWrap());
}

TEST_F(VezbaTest, TabGoesThroughTheFieldsInColumnOrderThenToTheComment) {
    Izaberi({"_4Bita", "Vezba"});
    prozor.show();
    prozor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prozor));
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    QStringList redosled;
    for (int i = 0; i < 5; ++i) {
        redosled << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(redosled, (QStringList{"UnosC", "UnosA", "UnosP", "UnosKomentar", "Proveri"}));
}

TEST_F(VezbaTest, ZoomReachesTheRowBeingFilled) {
    OtvoriSedamKrozDva();
    const qreal pri100 = Unos("A")->font().pointSizeF();
    const QSize dugme = Dugme(QStringLiteral("Proveri"))->size();
    prozor.UvecajDo(200);
    EXPECT_DOUBLE_EQ(Unos("A")->font().pointSizeF(), 2 * pri100);
    EXPECT_GE(Dugme(QStringLiteral("Proveri"))->width(), 2 * dugme.width() - 1);
    EXPECT_EQ(Natpis(QStringLiteral("PorukaVezbe"))->geometry(), QRect(10, 280, 1000, 152));
    Klik("Pokazi");
    EXPECT_DOUBLE_EQ(Unos("A")->font().pointSizeF(), 2 * pri100);
    prozor.UvecajDo(100);
}

// The marks' red keeps a contrast of at least 4.5 to the field on the
// starting palette and on the dark one.
TEST_F(VezbaTest, TheMarksReadOnTheLightAndTheDarkPalette) {
    const auto svetlina = [](const QColor& boja) {
        const auto kanal = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(boja.redF()) + 0.7152 * kanal(boja.greenF()) +
               0.0722 * kanal(boja.blueF());
    };
    for (const QPalette& paleta : {QApplication::palette(), Tema::TamnaPaleta()}) {
        const double crvena = svetlina(PoljeRegistra::BojaGreske(paleta));
        const double polje = svetlina(paleta.color(QPalette::Base));
        EXPECT_GE((std::max(crvena, polje) + 0.05) / (std::min(crvena, polje) + 0.05), 4.5);
    }
}

// The fields stand out from the rows, and follow a change of theme in the
// middle of a row, marks and all.
TEST_F(VezbaTest, FieldsFollowTheTheme) {
    OtvoriSedamKrozDva();
    Upisi({"000", "111"}, "Pomeranje ulevo");
    Klik("Proveri");
    for (const bool tamna : {true, false}) {
        Stavka(QStringLiteral("TamnaTema"))->setChecked(tamna);
        const QPalette aplikacija = QApplication::palette();
        // The new palette reaches the widgets through the event queue.
        QApplication::processEvents();
        const QPalette polje = Unos("A")->palette();
        EXPECT_EQ(polje.color(QPalette::Base), aplikacija.color(QPalette::AlternateBase)) << tamna;
        EXPECT_EQ(polje.color(QPalette::Text), aplikacija.color(QPalette::Text)) << tamna;
        EXPECT_EQ(Unos("A")->property("pogresniBitovi").toString(), QStringLiteral("001"));
    }
}

TEST_F(VezbaTest, NoviZadatakPutsAValidTaskInAAndB) {
    EXPECT_EQ(Stavka(QStringLiteral("NoviZadatak"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_N));
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    ASSERT_FALSE(Operacija()->isEnabled());
    bool negativanA = false;
    bool negativanB = false;
    for (int i = 0; i < 200; ++i) {
        Stavka(QStringLiteral("NoviZadatak"))->trigger();
        const int a = Polje(QStringLiteral("A"))->text().toInt();
        const int b = Polje(QStringLiteral("B"))->text().toInt();
        ASSERT_TRUE(a >= -7 && a <= 7) << a;
        ASSERT_TRUE(std::abs(b) >= 2 && std::abs(b) <= 7) << b;
        // Worth doing: never a quotient of 0 or 1.
        ASSERT_GE(std::abs(a / b), 2) << a << " / " << b;
        negativanA |= a < 0;
        negativanB |= b < 0;
    }
    EXPECT_TRUE(negativanA && negativanB);
    EXPECT_TRUE(Operacija()->isEnabled());
}

// Every pair drawn runs in the operation it is drawn for, in every
// representation and size, and spans the range: both ends of A are reached
// at 4 bits. That the draw is worth doing is the shared draw's to show.
TEST(SlucajanZadatak, EveryDrawRunsAndStaysInRange) {
    zadaci::SplitMix64 generator = zadaci::SplitMix64::Svez();
    SCOPED_TRACE("state " + std::to_string(generator.Stanje()));
    for (const auto zapis : {proracun::Zapis::ZnakIAp, proracun::Zapis::PotpuniKomplement}) {
        for (const auto operacija : {proracun::Operacija::Mnozenje, proracun::Operacija::Deljenje,
                                     proracun::Operacija::Moduo}) {
            if (zapis == proracun::Zapis::PotpuniKomplement &&
                operacija == proracun::Operacija::Mnozenje) {
                continue;
            }
            for (const std::int32_t velicina : {4, 8, 16, 32}) {
                const std::int64_t najveci = (std::int64_t{1} << (velicina - 1)) - 1;
                const std::int64_t najmanji =
                    zapis == proracun::Zapis::ZnakIAp ? -najveci : -najveci - 1;
                ZnakIAp aZAp(velicina), bZAp(velicina), rZAp(velicina);
                PotpuniKomplement aPK(velicina), bPK(velicina), rPK(velicina);
                std::int64_t videnMin = 0;
                std::int64_t videnMax = 0;
                int negativnih = 0;
                constexpr int Izvlacenja = 400;
                for (int i = 0; i < Izvlacenja; ++i) {
                    const SlucajanZadatak zadatak =
                        SlucajanZadatak::Izvuci(zapis, velicina, operacija, generator);
                    ASSERT_GE(zadatak.a, najmanji);
                    ASSERT_LE(zadatak.a, najveci);
                    ASSERT_GE(std::abs(std::int64_t{zadatak.b}), 2);
                    ASSERT_GE(zadatak.b, najmanji);
                    ASSERT_LE(zadatak.b, najveci);
                    videnMin = std::min<std::int64_t>(videnMin, zadatak.a);
                    videnMax = std::max<std::int64_t>(videnMax, zadatak.a);
                    negativnih += zadatak.a < 0 ? 1 : 0;
                    const proracun::Ishod ishod =
                        proracun::Izracunaj({zapis, velicina, operacija, zadatak.a, zadatak.b},
                                            {aZAp, bZAp, rZAp, aPK, bPK, rPK});
                    ASSERT_TRUE(std::holds_alternative<proracun::Izvestaj>(ishod))
                        << zadatak.a << ", " << zadatak.b;
                }
                // Half negative, within a margin a fair coin misses once in 10^6.
                EXPECT_NEAR(negativnih, Izvlacenja / 2, 100);
                if (velicina == 4) {
                    EXPECT_EQ(videnMin, najmanji);
                    EXPECT_EQ(videnMax, najveci);
                }
            }
        }
    }
}

}  // namespace
