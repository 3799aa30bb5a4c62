// The changed bits as the table draws them: bold in the link colour, in the
// selection's text colour in a selected row, in the place of the plain text.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

#include "registers/Promene.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

using postupak::Celije;

bool Crvena(QRgb boja) { return qRed(boja) > 200 && qGreen(boja) < 80 && qBlue(boja) < 80; }
bool Zuta(QRgb boja) { return qRed(boja) > 200 && qGreen(boja) > 200 && qBlue(boja) < 80; }
bool Mastilo(QRgb boja) { return qGray(boja) < 160 || Crvena(boja); }

class DelegatPromenaTest : public ::testing::Test {
protected:
    DelegatPromenaTest() {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(11);
        tabela = std::make_unique<TabelaPostupka>(font, nullptr);
        // Colours no style uses, so that each one can be told apart.
        QPalette paleta = tabela->palette();
        for (const QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive}) {
            paleta.setColor(grupa, QPalette::Base, Qt::white);
            paleta.setColor(grupa, QPalette::Text, Qt::black);
            paleta.setColor(grupa, QPalette::Link, Qt::red);
            paleta.setColor(grupa, QPalette::Highlight, QColor(0, 0, 160));
            paleta.setColor(grupa, QPalette::HighlightedText, Qt::yellow);
        }
        tabela->setPalette(paleta);
        tabela->DodajKolone(4, false);
        // M: row 1 changes every bit, row 2 none: the same text both ways.
        std::vector<Celije> redovi{{"0", "000", "000", "000", "a"},
                                   {"1", "111", "000", "000", "b"},
                                   {"2", "111", "000", "000", "c"}};
        std::vector<Celije> oznake = postupak::OznaciPromene(redovi, 3);
        tabela->PrikaziPostupak(std::move(redovi), std::move(oznake), false, true);
        tabela->resize(600, 200);
        tabela->show();
    }

    // Counts the pixels of cell (red, 1) that pass the test, and the mean x of the ink.
    int Piksela(int red, const std::function<bool(QRgb)>& uslov, double* sredina = nullptr) {
        const QImage slika = tabela->viewport()->grab().toImage();
        const QRect celija = tabela->visualItemRect(tabela->topLevelItem(red))
                                 .intersected(QRect(tabela->columnViewportPosition(1), 0,
                                                    tabela->columnWidth(1), slika.height()));
        int broj = 0;
        double x = 0;
        for (int i = celija.top(); i <= celija.bottom(); ++i) {
            for (int j = celija.left(); j <= celija.right(); ++j) {
                if (uslov(slika.pixel(j, i))) {
                    ++broj;
                    x += j;
                }
            }
        }
        if (sredina != nullptr) {
            *sredina = broj > 0 ? x / broj : 0;
        }
        return broj;
    }

    std::unique_ptr<TabelaPostupka> tabela;
};

TEST_F(DelegatPromenaTest, MarkedBitsAreBoldInTheLinkColourInPlace) {
    ASSERT_EQ(tabela->topLevelItem(1)->text(1), tabela->topLevelItem(2)->text(1));
    EXPECT_GT(Piksela(1, Crvena), 0);
    EXPECT_EQ(Piksela(2, Crvena), 0);
    double oznacen = 0;
    double obican = 0;
    EXPECT_GT(Piksela(1, Mastilo, &oznacen), Piksela(2, Mastilo, &obican));
    EXPECT_NEAR(oznacen, obican, 1.5) << "centred like the plain text";
}

TEST_F(DelegatPromenaTest, SelectedRowDrawsMarkedBitsInTheSelectionsTextColour) {
    tabela->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(Piksela(1, Crvena), 0);
    EXPECT_GT(Piksela(1, Zuta), 0);
}

// The cells without marks, drawn the delegate's own way, are the very
// pixels the base delegate draws: centred registers, the left-aligned number
// and comment, a selected row, the current cell and a comment elided by a
// narrowed column. Only the marked cell may differ.
TEST_F(DelegatPromenaTest, CellsWithoutMarksLookAsTheBaseDelegateDrawsThem) {
    tabela->topLevelItem(0)->setText(4, QStringLiteral("Pomeranje ulevo i oduzimanje"));
    tabela->topLevelItem(2)->setSelected(true);
    tabela->selectionModel()->setCurrentIndex(tabela->model()->index(0, 0),
                                              QItemSelectionModel::NoUpdate);
    tabela->setFocus();
    const QRect oznacena = tabela->visualItemRect(tabela->topLevelItem(1))
                               .intersected(QRect(tabela->columnViewportPosition(1), 0,
                                                  tabela->columnWidth(1), tabela->height()));
    const auto slikaj = [&] {
        QImage slika = tabela->viewport()->grab().toImage();
        QPainter(&slika).fillRect(oznacena, Qt::black);
        return slika;
    };
    QAbstractItemDelegate* svoj = tabela->itemDelegate();
    QStyledItemDelegate osnovni;
    for (const int sirinaKomentara : {500, 60}) {
        SCOPED_TRACE(sirinaKomentara);
        tabela->header()->resizeSection(4, sirinaKomentara);
        tabela->setItemDelegate(svoj);
        const QImage nacrtano = slikaj();
        tabela->setItemDelegate(&osnovni);
        const QImage osnovno = slikaj();
        tabela->setItemDelegate(svoj);
        EXPECT_TRUE(nacrtano == osnovno);
    }
}

}  // namespace
