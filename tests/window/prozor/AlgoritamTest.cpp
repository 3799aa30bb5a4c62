// The algorithms of "&Algoritam": Booth's multiplication in two's complement
// and non-restoring division in sign and magnitude, each a check of its own.

#include <QComboBox>
#include <QTest>

#include "window/ProbniProzor.h"
#include "window/vezba/PoljeRegistra.h"

namespace {

// Checks two optional algorithms, Booth's multiplication and non-restoring division, both as menu
// items and through the rows, columns and messages they lead to. The order of choices matters:
// with Booth's item checked first, a switch to two's complement keeps multiplication, while
// without it the switch gives the notice below and moves to division. Non-restoring division acts
// in sign and magnitude and is disabled in two's complement. The last test enters a wrong value in
// exercise mode and expects the broken rule to be named.
const Poruka ObavestenjeOMnozenju{
    QString::fromUtf8("Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata "
                      "u kasnijim verzijama."),
    NaslovObavestenja};

// The 8-bit panel while Booth's item is checked: X(množenje) is among the operations, and it
// disappears when the item is unchecked.
const QString InformacijePK8 = QString::fromUtf8(
    "Nacin zapisivanja:\nPotpuni komplement\nVelicina = 8 BITA\nMin = -128\nMax = 127\n"
    "Dozvoljene operacije: X(množenje),\n \\(Deljenje), M(moduo ili ostatak).");

class AlgoritamTest : public ProzorTest {
protected:
    QString Informacije() const { return Natpis(QStringLiteral("OsnovnaInformacije"))->text(); }
    QAction* But() const { return Stavka(QStringLiteral("ButovoMnozenje")); }
    QAction* BezRestauracije() const { return Stavka(QStringLiteral("DeljenjeBezRestauracije")); }
};

// Without an action group, neither check can clear the other or a mark of the settings groups.
TEST_F(AlgoritamTest, BothAreUncheckedAtStartAndCheckableOnTheirOwn) {
    EXPECT_TRUE(But()->isCheckable());
    EXPECT_TRUE(BezRestauracije()->isCheckable());
    EXPECT_FALSE(But()->isChecked());
    EXPECT_FALSE(BezRestauracije()->isChecked());
    EXPECT_EQ(But()->actionGroup(), nullptr);
    EXPECT_EQ(BezRestauracije()->actionGroup(), nullptr);
    EXPECT_EQ(Oznacene(), (QStringList{"Zn", "_8Bita", "Mnozenje", "Sve"}));
}

TEST_F(AlgoritamTest, BoothMultipliesInTwosComplementWithoutTheNotice) {
    Izaberi({"ButovoMnozenje", "PotKom"});
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(Oznacene(), (QStringList{"PotKom", "_8Bita", "Mnozenje", "Sve", "ButovoMnozenje"}));
    EXPECT_TRUE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    EXPECT_FALSE(BezRestauracije()->isEnabled());
    EXPECT_EQ(Operacija()->text(), QStringLiteral("X"));
    EXPECT_EQ(Informacije(), InformacijePK8);

    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "A", "P", "P-1", "Komentar"}));
    EXPECT_EQ(Sirine(), (std::vector<int>{30, 60, 60, 48, 30, 260}));
    // One starting row, then an action and a shift for each of the 4 bits: 1 + 4 * 2 = 9.
    ASSERT_EQ(Tabela()->topLevelItemCount(), 9);
    // P starts as 1110 (-2). The first pair P0 P-1 is 00, so A stays, and the shift gives P = 0111
    // with P-1 = 0. The pair is now 10, so A = 00000 - 00011 = 11101.
    EXPECT_EQ(Vrsta(3), (QStringList{"3", "00011", "11101", "0111", "0", "A = A-M"}));
    // The last two pairs are 11, so only shifts change the registers. The low four bits of A
    // followed by P read 1111 1010, which is -6.
    EXPECT_EQ(Vrsta(8),
              (QStringList{"8", "00011", "11111", "1010", "1", "Aritmeticko pomeranje udesno"}));
    EXPECT_TRUE(Info().contains(QStringLiteral("Rezultat = -6 binarno 11111010")));
}

TEST_F(AlgoritamTest, UncheckingBoothUnderItsProductActsAsTheSwitch) {
    Izaberi({"ButovoMnozenje", "PotKom"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    const std::vector<QStringList> vrste = Vrste();
    Izaberi({"ButovoMnozenje"});
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{ObavestenjeOMnozenju});
    EXPECT_EQ(Oznacene(), (QStringList{"PotKom", "_8Bita", "Deljenje", "Sve"}));
    EXPECT_FALSE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    EXPECT_EQ(Operacija()->text(), QStringLiteral("\\"));
    EXPECT_TRUE(Operacija()->isEnabled());
    EXPECT_FALSE(Informacije().contains(QString::fromUtf8("X(množenje)")));
    // As after the switch, the table keeps its columns and rows.
    EXPECT_EQ(Vrste(), vrste);

    // Unchecked in sign and magnitude, it changes no operation and says nothing.
    Izaberi({"Zn", "Mnozenje", "ButovoMnozenje", "ButovoMnozenje"});
    EXPECT_EQ(prozor.poruke.size(), 1U);
    EXPECT_EQ(Oznacene(), (QStringList{"Zn", "_8Bita", "Mnozenje", "Sve"}));
}

TEST_F(AlgoritamTest, BoothCheckedInDivisionChangesNoRow) {
    Izaberi({"PotKom"});
    // Drops the notice of the switch, so that the check below sees only what Booth's item causes.
    prozor.poruke.clear();
    Izvrsi(QStringLiteral("-100"), QStringLiteral("7"));
    const std::vector<QStringList> vrste = Vrste();
    Izaberi({"ButovoMnozenje"});
    // Only its own check, Množenje's state and the panel of operations move.
    EXPECT_EQ(Vrste(), vrste);
    EXPECT_TRUE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    EXPECT_EQ(Informacije(), InformacijePK8);
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(Operacija()->text(), QStringLiteral("\\"));
}

TEST_F(AlgoritamTest, NonRestoringDividesSignAndMagnitude) {
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 7);
    Izaberi({"DeljenjeBezRestauracije"});
    // Another procedure is in force: its columns, and no rows of the old one.
    EXPECT_EQ(Tabela()->topLevelItemCount(), 0);
    EXPECT_EQ(Sirine(), (std::vector<int>{30, 72, 72, 48, 500}));
    EXPECT_TRUE(Operacija()->isEnabled());
    // The operands 7 and 2 are still entered, so a click is enough to run them again.
    Operacija()->click();
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "A", "P", "Komentar"}));
    // Each of the 3 magnitude bits takes a shift, an addition or subtraction and the setting of
    // P0: 1 + 3 * 3 = 10. The final A is 1, not negative, so no correcting row follows.
    ASSERT_EQ(Tabela()->topLevelItemCount(), 10);
    // The first shift gives A = 00001 and P = 110, and 1 - 2 = -1 is 11111.
    EXPECT_EQ(Vrsta(2), (QStringList{"2", "00010", "11111", "110", "A = A-M"}));
    // The negative A is not restored: the shift leaves 11111 and P = 100, adding M gives 00001,
    // and P0 becomes 1.
    EXPECT_EQ(Vrsta(6), (QStringList{"6", "00010", "00001", "101", "P0<-1"}));
    EXPECT_TRUE(Info().contains(QStringLiteral("Rezultat = 3 binarno 0 011")));
    EXPECT_TRUE(prozor.poruke.empty());
}

TEST_F(AlgoritamTest, NonRestoringIsDisabledInTwosComplementAndKeepsItsCheck) {
    Izaberi({"DeljenjeBezRestauracije", "PotKom"});
    prozor.poruke.clear();
    EXPECT_FALSE(BezRestauracije()->isEnabled());
    EXPECT_TRUE(BezRestauracije()->isChecked());
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    // Two's complement divides as it always does.
    ASSERT_EQ(Tabela()->topLevelItemCount(), 25);
    EXPECT_EQ(Vrsta(3).back(), QStringLiteral("P0<-0. Restauracija sadrzaja A"));
    Izaberi({"Zn"});
    EXPECT_TRUE(BezRestauracije()->isEnabled());
    EXPECT_TRUE(BezRestauracije()->isChecked());
    // Multiplication is what it was.
    Izaberi({"Mnozenje"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "C", "A", "P", "Komentar"}));
    // Two rows for each of the 7 magnitude bits and the starting row: 1 + 7 * 2 = 15.
    EXPECT_EQ(Tabela()->topLevelItemCount(), 15);
}

// The exercise of Booth's procedure: its comments, its P-1 field and its
// slips, named with their rule.
TEST_F(AlgoritamTest, TheExerciseOfBoothsProcedure) {
    Izaberi({"ButovoMnozenje", "PotKom", "_4Bita", "Vezba"});
    Izvrsi(QStringLiteral("3"), QStringLiteral("-2"));
    auto* komentar = Nadji<QComboBox>(QStringLiteral("UnosKomentar"));
    QStringList komentari;
    for (int i = 0; i < komentar->count(); ++i) {
        komentari << komentar->itemText(i);
    }
    EXPECT_EQ(komentari,
              (QStringList{"A = A-M", "A = A+M", "Bez akcije", "Aritmeticko pomeranje udesno"}));
    // Row 1 leaves A (the pair 00); A - M in its place is the slip.
    const auto polje = [this](const char* ime) {
        // Entry fields are named Unos plus the column heading, so P-1 is looked up as UnosP-1.
        return Nadji<PoljeRegistra>(QStringLiteral("Unos") + QString::fromLatin1(ime));
    };
    // 11101 is 0 - 3, the result of a subtraction. P, P-1 and the comment are entered correctly
    // for row 1, so A is the only slip.
    QTest::keyClicks(polje("A"), QStringLiteral("11101"));
    QTest::keyClicks(polje("P"), QStringLiteral("1110"));
    QTest::keyClicks(polje("P-1"), QStringLiteral("0"));
    komentar->setCurrentIndex(komentar->findText(QStringLiteral("Bez akcije")));
    Dugme(QStringLiteral("Proveri"))->click();
    EXPECT_TRUE(Natpis(QStringLiteral("PorukaVezbe"))
                    ->text()
                    .contains(QStringLiteral("P0 P-1 = 00 ili 11, pa A ostaje kakav je.")));
}

}  // namespace
