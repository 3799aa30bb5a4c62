// The changed-bit marks and the register tooltips as data of the table's model.

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <functional>

#include "window/ProbniProzor.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

// The marks of one row, column by column, as kept under Qt::UserRole. A column with no mark gives
// an invalid QVariant, which toString() turns into "", so a missing mark and an empty one compare
// equal.
QStringList Oznake(const QTreeWidgetItem* vrsta) {
    QStringList oznake;
    for (int i = 0; i < vrsta->columnCount(); ++i) {
        oznake << vrsta->data(i, Qt::UserRole).toString();
    }
    return oznake;
}

// 7 \ 2 at 4 bits in sign and magnitude: each bit that differs from the
// nearest earlier row showing the same register; none for "*", the number
// and the comment; the texts themselves unchanged.
TEST_F(ProzorTest, MarksOfTheWorkedDivision) {
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    // A 1 stands at each changed bit. In row 5 the third register reads 101; row 4 has "*" there,
    // so it is compared with row 3, which reads 110, and the mark is 011. The first row has
    // nothing before it and is marked with zeros, not left empty.
    const std::vector<QStringList> ocekivano{
        {"", "000", "000", "000", ""}, {"", "000", "001", "000", ""}, {"", "000", "000", "001", ""},
        {"", "000", "010", "000", ""}, {"", "", "010", "", ""},       {"", "000", "010", "011", ""},
        {"", "", "010", "", ""},
    };
    // Must stop the test on failure: topLevelItem() returns null past the last row, and Oznake
    // reads its argument unchecked.
    ASSERT_EQ(Tabela()->topLevelItemCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const QTreeWidgetItem* vrsta = Tabela()->topLevelItem(i);
        EXPECT_EQ(Oznake(vrsta), ocekivano[static_cast<std::size_t>(i)]) << i;
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(vrsta->data(j, Qt::DisplayRole).toString(), vrsta->text(j));
        }
    }
    EXPECT_EQ(Vrsta(5), (QStringList{"5", "010", "011", "101", "Pomeranje ulevo"}));
}

// Stepping marks the same bits as the whole run, and the marks stay with
// the rows' own cells when the representation changes between steps.
TEST_F(ProzorTest, MarksDoNotDependOnTheOutputMode) {
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    std::vector<QStringList> cele;
    for (int i = 0; i < Tabela()->topLevelItemCount(); ++i) {
        cele.push_back(Oznake(Tabela()->topLevelItem(i)));
    }
    ASSERT_EQ(cele.size(), 7U);
    // A mark is as wide as its register, so the one-bit column gets a single "0". This table has
    // six columns where the division's has five.
    EXPECT_EQ(cele[1], (QStringList{"", "000", "0", "101", "000", ""}));

    // The run is started again with the same operands and only then is the representation changed,
    // so the steps below show rows of a run made under the earlier setting.
    Izaberi({"Koraci"});
    Operacija()->click();
    Izaberi({"PotKom"});
    // The run itself shows row 0, so six clicks bring the table to seven rows.
    for (int i = 1; i < 7; ++i) {
        Sledeca()->click();
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Oznake(Tabela()->topLevelItem(i)), cele[static_cast<std::size_t>(i)]) << i;
    }
}

// A register's tooltip gives its bits, their unsigned value and the hexadecimal one, padded to the
// digits the width needs: 3 bits take one digit, 16 bits four. A run in two's complement adds a
// line with the signed value.
TEST_F(ProzorTest, RegisterCellsTellTheirValue) {
    const auto opis = [this](int red, int kolona) {
        return Tabela()->topLevelItem(red)->data(kolona, Qt::ToolTipRole);
    };
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    EXPECT_EQ(opis(0, 3).toString(), QStringLiteral("111 = 7 = 0x7"));
    EXPECT_EQ(opis(5, 3).toString(), QStringLiteral("101 = 5 = 0x5"));
    for (const int kolona : {0, 4}) {
        EXPECT_FALSE(opis(0, kolona).isValid()) << kolona;
    }
    EXPECT_FALSE(opis(4, 1).isValid()) << "a \"*\" cell";

    Izaberi({"PotKom", "_16Bita"});
    Izvrsi(QStringLiteral("-3"), QStringLiteral("2"));
    // -3 in 16 bits is 65536 - 3 = 65533; in 4 bits, further down, it is 16 - 3 = 13.
    EXPECT_EQ(opis(0, 3).toString(), QStringLiteral("1111111111111101 = 65533 = 0xFFFD\n"
                                                    "U potpunom komplementu: -3"));
    EXPECT_EQ(opis(0, 1).toString(), QStringLiteral("0000000000000010 = 2 = 0x0002\n"
                                                    "U potpunom komplementu: 2"));
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("-3"), QStringLiteral("2"));
    EXPECT_EQ(opis(0, 3).toString(), QStringLiteral("1101 = 13 = 0xD\nU potpunom komplementu: -3"));
}

// The rows keep the representation of the run that made them, whatever
// "Zapis" says when they are shown, stepped, played or zoomed.
TEST_F(ProzorTest, TooltipsReadEveryRowInTheRepresentationOfItsRun) {
    const auto postupak = [this] { return Nadji<TabelaPostupka>(QStringLiteral("Prikaz")); };
    // Ends because the step button is disabled once the last row is shown.
    const auto doKraja = [this] {
        while (Sledeca()->isEnabled()) {
            Sledeca()->click();
        }
    };
    struct Slucaj {
        const char* ime;
        // In force when the run starts; it alone decides what the tooltips must say.
        const char* zapisRada;
        const char* ispis;
        // Chosen after the run and before posle, so rows added by posle appear under the other
        // setting.
        const char* drugiZapis;
        std::function<void()> posle;
    };
    const Slucaj slucajevi[] = {
        {"whole run", "PotKom", "Sve", "Zn", [] {}},
        {"stepped on", "PotKom", "Koraci", "Zn", doKraja},
        {"back and played", "PotKom", "Koraci", "Zn",
         [&] {
             // The step forward comes first because "Prethodna" is disabled at row 0.
             // KorakPustanja() is called directly, so playing does not wait for the timer.
             Sledeca()->click();
             Dugme(QStringLiteral("Prethodna"))->click();
             Dugme(QStringLiteral("Pusti"))->click();
             while (postupak()->Pusta()) {
                 postupak()->KorakPustanja();
             }
         }},
        {"zoomed", "PotKom", "Koraci", "Zn",
         [&] {
             Izaberi({"Uvecaj"});
             doKraja();
             Izaberi({"PrirodnaVelicina"});
         }},
        {"whole run stepped back", "PotKom", "Sve", "Zn",
         [&] {
             // Takes the last row of a finished run away and shows it again, now in step mode.
             Izaberi({"Koraci"});
             Dugme(QStringLiteral("Prethodna"))->click();
             Sledeca()->click();
         }},
        {"sign and magnitude stepped in two's complement", "Zn", "Koraci", "PotKom", doKraja},
    };
    for (const Slucaj& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.ime);
        // Every pass sets the representation and output mode anew, since the pass before left its
        // drugiZapis, and perhaps step mode, in force.
        Izaberi({slucaj.zapisRada, "_16Bita", "Deljenje", slucaj.ispis});
        Izvrsi(QStringLiteral("-3"), QStringLiteral("2"));
        Izaberi({slucaj.drugiZapis});
        slucaj.posle();
        const bool potpuni = QString::fromLatin1(slucaj.zapisRada) == QStringLiteral("PotKom");
        int registara = 0;
        for (int red = 0; red < Tabela()->topLevelItemCount(); ++red) {
            for (int kolona = 1; kolona <= 3; ++kolona) {
                const QVariant opis = Tabela()->topLevelItem(red)->data(kolona, Qt::ToolTipRole);
                if (!opis.isValid()) {
                    continue;
                }
                ++registara;
                // Checks both ways: the line must be there after a two's complement run and absent
                // after one in sign and magnitude.
                EXPECT_EQ(opis.toString().contains(QStringLiteral("U potpunom komplementu")),
                          potpuni)
                    << red << ' ' << kolona;
            }
        }
        // Keeps the loop from passing on a nearly empty table: one row alone has at most three
        // register cells.
        EXPECT_GT(registara, 30);
    }
}

// A comment cut by a column narrowed by hand shows its whole text when the
// pointer rests on it; a comment that fits and a register keep their own.
TEST_F(ProzorTest, ACutCommentShowsItsWholeTextAsItsTooltip) {
    prozor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prozor));
    Izaberi({"_8Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    // Sends the tooltip event straight to the viewport at the cell's centre and reads back what
    // QToolTip shows, "" if nothing. An earlier tooltip is hidden first, so that its text is not
    // taken for this cell's.
    const auto opis = [this](int red, int kolona) {
        QToolTip::hideText();
        QApplication::processEvents();
        QWidget* povrsina = Tabela()->viewport();
        const QPoint tacka = Tabela()->visualRect(Tabela()->model()->index(red, kolona)).center();
        QHelpEvent dogadjaj(QEvent::ToolTip, tacka, povrsina->mapToGlobal(tacka));
        QApplication::sendEvent(povrsina, &dogadjaj);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const int komentar = 4;
    const QString tekst = Tabela()->topLevelItem(1)->text(komentar);
    ASSERT_EQ(tekst, QStringLiteral("Pomeranje ulevo"));
    EXPECT_EQ(opis(1, komentar), QString()) << "the whole comment is shown";

    Tabela()->header()->resizeSection(komentar, 60);
    EXPECT_EQ(opis(1, komentar), tekst);
    // "<" in a comment stays a character, whether or not Qt reads it as markup.
    const QString manje = Tabela()->topLevelItem(2)->text(komentar);
    // Without a "<" in this comment the comparison below would prove nothing about markup.
    ASSERT_TRUE(manje.contains(QLatin1Char('<'))) << manje.toStdString();
    const QString procitan = opis(2, komentar);
    EXPECT_EQ(Qt::mightBeRichText(procitan)
                  ? QTextDocumentFragment::fromHtml(procitan).toPlainText()
                  : procitan,
              manje);

    // The register's column is now narrow as well, yet its tooltip must stay the value, not the
    // bare bits a cut comment's rule would give.
    Tabela()->header()->resizeSection(1, 30);
    EXPECT_EQ(opis(1, 1), QStringLiteral("0000010 = 2 = 0x02"));
    QToolTip::hideText();
}

}  // namespace
