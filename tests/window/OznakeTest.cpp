// The changed-bit marks and the register tooltips as data of the table's model.

#include "ProbniProzor.h"

namespace {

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
    const std::vector<QStringList> ocekivano{
        {"", "000", "000", "000", ""}, {"", "000", "001", "000", ""}, {"", "000", "000", "001", ""},
        {"", "000", "010", "000", ""}, {"", "", "010", "", ""},       {"", "000", "010", "011", ""},
        {"", "", "010", "", ""},
    };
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
    EXPECT_EQ(cele[1], (QStringList{"", "000", "0", "101", "000", ""}));

    Izaberi({"Koraci"});
    Operacija()->click();
    Izaberi({"PotKom"});
    for (int i = 1; i < 7; ++i) {
        Sledeca()->click();
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Oznake(Tabela()->topLevelItem(i)), cele[static_cast<std::size_t>(i)]) << i;
    }
}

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
    EXPECT_EQ(opis(0, 3).toString(), QStringLiteral("1111111111111101 = 65533 = 0xFFFD\n"
                                                    "U potpunom komplementu: -3"));
    EXPECT_EQ(opis(0, 1).toString(), QStringLiteral("0000000000000010 = 2 = 0x0002\n"
                                                    "U potpunom komplementu: 2"));
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("-3"), QStringLiteral("2"));
    EXPECT_EQ(opis(0, 3).toString(), QStringLiteral("1101 = 13 = 0xD\nU potpunom komplementu: -3"));
}

}  // namespace
