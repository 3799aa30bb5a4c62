// The table's header draws and measures as Qt's own header does, under
// Fusion, in both themes and at every zoom step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionHeaderV2>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>
#include <string>

#include "window/izgled/Raspored.h"
#include "window/izgled/Tema.h"
#include "window/tabela/TabelaPostupka.h"
#include "window/tabela/ZaglavljeTabele.h"

namespace {

// A section drawn at an offset into a larger image of a plain colour, so
// that a pixel out of place shows.
template <typename Crtanje>
QImage Slika(const QSize& velicina, Crtanje crtaj) {
    // The image leaves a margin for an offset of (3, 2): a 22 x 19 section gets a 30 x 25 image,
    // with 3 columns free on its left, 5 on its right, 2 rows above and 4 below. The painter is
    // not moved here; the offset has to come from the rectangle the caller draws.
    QImage slika(velicina + QSize(8, 6), QImage::Format_ARGB32_Premultiplied);
    slika.fill(QColor(40, 160, 90));
    QPainter slikar(&slika);
    crtaj(slikar);
    return slika;
}

// Draws 192 options (2 palettes, 6 sizes, 4 positions, 2 orientations, drag target or not) once
// through the style and once through the table's own function.
TEST(ZaglavljeTabeleTest, DrawsFusionsSectionBackgroundPixelForPixel) {
    // Made by name, so the comparison holds whatever style the application runs under. The factory
    // gives null for a style it lacks, and the caller owns what it returns.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    // ADD_FAILURE does not stop the test: each differing option is reported, and this count gives
    // the total at the end.
    int razlicitih = 0;
    for (const QPalette& paleta : {fusion->standardPalette(), Tema::TamnaPaleta()}) {
        // The C column, a register of 8 bits, the comment; heights of every zoom step.
        for (const QSize velicina : {QSize(22, 19), QSize(96, 24), QSize(500, 29), QSize(96, 38),
                                     QSize(200, 7), QSize(1, 19)}) {
            for (const auto polozaj :
                 {QStyleOptionHeader::Beginning, QStyleOptionHeader::Middle,
                  QStyleOptionHeader::End, QStyleOptionHeader::OnlyOneSection}) {
                for (const Qt::Orientation smer : {Qt::Horizontal, Qt::Vertical}) {
                    for (const bool meta : {false, true}) {
                        QStyleOptionHeaderV2 opcija;
                        opcija.palette = paleta;
                        opcija.state = QStyle::State_Enabled | QStyle::State_Raised;
                        opcija.rect = QRect(QPoint(3, 2), velicina);
                        opcija.position = polozaj;
                        opcija.orientation = smer;
                        opcija.isSectionDragTarget = meta;
                        // Both pictures come from the same option on the same ground, so a
                        // difference can only come from the drawing code.
                        const QImage njegova = Slika(velicina, [&](QPainter& slikar) {
                            fusion->drawControl(QStyle::CE_HeaderSection, &opcija, &slikar);
                        });
                        const QImage nasa = Slika(velicina, [&](QPainter& slikar) {
                            ZaglavljeTabele::NacrtajPozadinuFusion(&slikar, opcija);
                        });
                        if (nasa != njegova) {
                            ++razlicitih;
                            ADD_FAILURE()
                                << velicina.width() << 'x' << velicina.height() << " position "
                                << polozaj << " orientation " << smer << " drag target " << meta
                                << " window " << paleta.window().color().name().toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(razlicitih, 0);
}

// The window's table beside a plain tree with the same header: the same
// height and the same picture.
TEST(ZaglavljeTabeleTest, TheTablesHeaderLooksAndMeasuresAsQtsOwn) {
    Tema tema;
    // Taken once, so that each zoom step scales the starting font and not an already scaled one.
    const QFont pocetni = QApplication::font();
    for (const bool tamna : {false, true}) {
        tema.Postavi(tamna);
        for (const auto& [bita, mnozenje] : {std::pair{8, true}, std::pair{32, false}}) {
            for (const int procenat : Raspored::Koraci) {
                const QFont font = Raspored::Skaliraj(pocetni, procenat);
                TabelaPostupka tabela(font, nullptr);
                tabela.DodajKolone(bita, mnozenje);
                tabela.PostaviUvecanje(procenat);
                QTreeWidget obicno;
                obicno.setRootIsDecorated(false);
                // A tree view stretches its last section by default, which would override the
                // width copied for the last column.
                obicno.header()->setStretchLastSection(false);
                // Must come before the widths are copied: resizing a section raises it to the
                // minimum, so a narrow column would end up wider than the table's.
                obicno.header()->setMinimumSectionSize(1);
                // A clone, because the tree takes ownership of its header item. It also creates
                // the columns, so the widths can only be set after it.
                obicno.setHeaderItem(tabela.headerItem()->clone());
                for (int i = 0; i < tabela.columnCount(); ++i) {
                    obicno.setColumnWidth(i, tabela.columnWidth(i));
                }
                for (QTreeWidget* stablo : {static_cast<QTreeWidget*>(&tabela), &obicno}) {
                    stablo->setFont(font);
                    stablo->resize(Raspored::Skaliraj(QSize(875, 235), procenat));
                    stablo->show();
                }
                const std::string slucaj = std::to_string(bita) + " bits at " +
                                           std::to_string(procenat) + (tamna ? " %, dark" : " %");
                // With a plain header in the table, the comparisons below would set Qt's drawing
                // against itself and pass.
                ASSERT_NE(dynamic_cast<ZaglavljeTabele*>(tabela.header()), nullptr);
                // Qt's width is that of the labels in bold; the table sets its own.
                EXPECT_EQ(tabela.header()->sizeHint().height(),
                          obicno.header()->sizeHint().height())
                    << slucaj;
                EXPECT_EQ(tabela.header()->geometry(), obicno.header()->geometry()) << slucaj;
                EXPECT_EQ(tabela.header()->grab().toImage(), obicno.header()->grab().toImage())
                    << slucaj;
                // A tree view's built-in header lets the user move sections, but a newly made
                // QHeaderView does not, so a replacement has to turn this on itself.
                EXPECT_TRUE(tabela.header()->sectionsMovable());
            }
        }
    }
}

}  // namespace
