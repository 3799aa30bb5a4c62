// The procedure table: rows shown whole or step by step, and their cells.

#include "window/ProbniProzor.h"

namespace {

const Poruka PoslednjiKorak{QStringLiteral("Poslednji korak je ispisan."), NaslovObavestenja};

std::vector<QStringList> Redovi(std::initializer_list<QStringList> vrste) { return vrste; }

// The worked examples at 4 bits, checked by hand row by row.
TEST_F(ProzorTest, WholeProcedureOfAProduct) {
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    EXPECT_EQ(Vrste(), Redovi({
                           {"0", "101", "0", "000", "011", "Pocetno stanje"},
                           {"1", "101", "0", "101", "011", "A = A+M"},
                           {"2", "101", "0", "010", "101", "Pomeranje udesno"},
                           {"3", "101", "0", "111", "101", "A = A+M"},
                           {"4", "101", "0", "011", "110", "Pomeranje udesno"},
                           {"5", "101", "0", "011", "110", "Bez akcije"},
                           {"6", "101", "0", "001", "111", "Pomeranje udesno"},
                       }));
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_FALSE(Sledeca()->isEnabled());
}

// Comments of several words arrive whole in the last cell.
TEST_F(ProzorTest, WholeProcedureOfAQuotient) {
    Izaberi({"_4Bita", "Deljenje"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    const QString neuspesno = QStringLiteral("P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.");
    const QString uspesno = QStringLiteral("P0<-1 Oduzimanje uspesno.");
    EXPECT_EQ(Vrste(), Redovi({
                           {"0", "010", "000", "111", "Pocetno stanje"},
                           {"1", "010", "001", "111", "Pomeranje ulevo"},
                           {"2", "010", "001", "110", neuspesno},
                           {"3", "010", "011", "110", "Pomeranje ulevo"},
                           {"4", "*", "001", "*", uspesno},
                           {"5", "010", "011", "101", "Pomeranje ulevo"},
                           {"6", "*", "001", "*", uspesno},
                       }));
}

TEST_F(ProzorTest, CellsFollowTheirColumnsAlignmentAndUseTheFixedFont) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const Qt::Alignment levo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment sredina = Qt::AlignHCenter | Qt::AlignVCenter;
    const std::vector<Qt::Alignment> poravnanja{levo, sredina, sredina, sredina, sredina, levo};
    const QTreeWidgetItem* zaglavlje = Tabela()->headerItem();
    const QTreeWidgetItem* vrsta = Tabela()->topLevelItem(0);
    for (int i = 0; i < 6; ++i) {
        const auto poravnanje = [i](const QTreeWidgetItem* stavka) {
            return qvariant_cast<Qt::Alignment>(stavka->data(i, Qt::TextAlignmentRole));
        };
        EXPECT_EQ(poravnanje(zaglavlje), poravnanja[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(poravnanje(vrsta), poravnanja[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(vrsta->font(i), Natpis(QStringLiteral("Info"))->font()) << i;
        EXPECT_TRUE(JednakeSirine(vrsta->font(i))) << i;
    }
}

// Step mode shows the same rows as whole mode, one per press, and tells the
// user once, on the press that shows the last.
TEST_F(ProzorTest, StepModeShowsOneRowPerPressAndAnnouncesTheLast) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const std::vector<QStringList> cela = Vrste();
    ASSERT_EQ(cela.size(), 15U);

    Izaberi({"Koraci"});
    EXPECT_TRUE(Sledeca()->isEnabled());
    Polje(QStringLiteral("A"))->setText(QStringLiteral("5"));
    Operacija()->click();
    EXPECT_EQ(Vrste(), std::vector<QStringList>(cela.begin(), cela.begin() + 1));
    EXPECT_TRUE(Sledeca()->isEnabled());
    EXPECT_FALSE(Operacija()->isEnabled());

    for (std::size_t prikazano = 2; prikazano <= cela.size(); ++prikazano) {
        ASSERT_TRUE(Sledeca()->isEnabled()) << prikazano;
        EXPECT_TRUE(prozor.poruke.empty()) << prikazano;
        Sledeca()->click();
        ASSERT_EQ(Vrste(), std::vector<QStringList>(cela.begin(), cela.begin() + prikazano));
    }
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{PoslednjiKorak});
    EXPECT_FALSE(Sledeca()->isEnabled());

    // Enabling the button again with nothing left: pressing it adds nothing.
    Izaberi({"Sve", "Koraci"});
    Sledeca()->click();
    EXPECT_EQ(Vrste(), cela);
    EXPECT_EQ(prozor.poruke.size(), 1U);
}

TEST_F(ProzorTest, StepModeAfterAWholeRunHasNothingLeftToShow) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const std::vector<QStringList> cela = Vrste();
    Izaberi({"Koraci"});
    ASSERT_TRUE(Sledeca()->isEnabled());
    Sledeca()->click();
    EXPECT_EQ(Vrste(), cela);
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_TRUE(Sledeca()->isEnabled());
}

TEST_F(ProzorTest, ChoosingWholeModeMidwayLeavesTheShownRows) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    Sledeca()->click();
    Izaberi({"Sve"});
    EXPECT_FALSE(Sledeca()->isEnabled());
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);
    EXPECT_TRUE(Operacija()->isEnabled());
}

// A change of representation keeps the table and the stored rows: the next
// press continues the product, cut into its own four register cells.
TEST_F(ProzorTest, StoredRowsKeepTheirOwnLayoutAcrossARepresentationChange) {
    Izaberi({"_4Bita", "Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("3"));
    Izaberi({"PotKom"});
    ASSERT_TRUE(Stavka(QStringLiteral("Deljenje"))->isChecked());
    Sledeca()->click();
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "C", "A", "P", "Komentar"}));
    EXPECT_EQ(Vrste(), Redovi({
                           {"0", "101", "0", "000", "011", "Pocetno stanje"},
                           {"1", "101", "0", "101", "011", "A = A+M"},
                       }));
}

// A change of operation or word size empties the table and drops the stored
// rows, so the next-step button has nothing more to show.
TEST_F(ProzorTest, OperationOrSizeChangeDropsTheStoredRows) {
    struct Slucaj {
        const char* stavka;
        QStringList zaglavlja;
    };
    const Slucaj slucajevi[] = {
        {"Moduo", {"Br.", "M", "A", "P", "Komentar"}},
        {"Deljenje", {"Br.", "M", "A", "P", "Komentar"}},
        {"_16Bita", {"Br.", "M", "C", "A", "P", "Komentar"}},
    };
    for (const Slucaj& slucaj : slucajevi) {
        prozor.poruke.clear();
        Izaberi({"Mnozenje", "_8Bita", "Koraci"});
        Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
        Sledeca()->click();
        Izaberi({slucaj.stavka});
        EXPECT_EQ(Tabela()->topLevelItemCount(), 0) << slucaj.stavka;
        EXPECT_EQ(Zaglavlja(), slucaj.zaglavlja) << slucaj.stavka;
        ASSERT_TRUE(Sledeca()->isEnabled()) << slucaj.stavka;
        Sledeca()->click();
        EXPECT_EQ(Tabela()->topLevelItemCount(), 0) << slucaj.stavka;
        EXPECT_TRUE(prozor.poruke.empty()) << slucaj.stavka;
        Izaberi({"Sve"});
    }
}

// A run that fails empties the table and takes the previous rows with it:
// the next-step button then shows nothing of the earlier procedure.
TEST_F(ProzorTest, FailedRunLeavesNoStoredRows) {
    for (const char* b : {"x", "0"}) {
        prozor.poruke.clear();
        Izaberi({"Koraci", "Deljenje"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
        ASSERT_EQ(Tabela()->topLevelItemCount(), 1);
        Izvrsi(QStringLiteral("7"), QString::fromLatin1(b));
        ASSERT_EQ(prozor.poruke.size(), 1u) << b;
        ASSERT_TRUE(Sledeca()->isEnabled());
        Sledeca()->click();
        EXPECT_EQ(Tabela()->topLevelItemCount(), 0) << b;
        EXPECT_EQ(prozor.poruke.size(), 1u) << b;
    }
}

}  // namespace
