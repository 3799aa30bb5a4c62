/*
 * Turns rows of cells into tree items, each column aligned as the header the constructor set up.
 * Filling hands over the whole list in one call and scrolls down; adding or removing a single row
 * also moves the current index to the new last row.
 */
#include "ObicnoStablo.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QList>
#include <QString>
#include <QTreeWidgetItem>
#include <array>

#include "window/izgled/Raspored.h"
#include "window/tabela/Konvertuj.h"

ObicnoStablo::ObicnoStablo(std::int32_t vel, const QFont& font, int procenat) : font(font) {
    setRootIsDecorated(false);
    // Qt stretches a tree's last column by default, which would override the width set for it
    // below.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);
    setColumnCount(5);
    // Widths before scaling: for vel 32 the three middle columns get 384 each.
    const std::array<int, 5> sirine{30, 12 * vel, 12 * vel, 12 * vel, 500};
    const std::array<QString, 5> naslovi{QStringLiteral("Br."), QStringLiteral("M"),
                                         QStringLiteral("A"), QStringLiteral("P"),
                                         QStringLiteral("Komentar")};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        headerItem()->setText(i, naslovi[k]);
        headerItem()->setTextAlignment(
            i, (i == 0 || i == 4 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        setColumnWidth(i, Raspored::Skaliraj(sirine[k], procenat));
    }
}

namespace {

QTreeWidgetItem* Vrsta(const postupak::Celije& celije, const QFont& font,
                       const QTreeWidgetItem& zaglavlje) {
    // Made without a parent; the tree owns it once it is added.
    auto* vrsta = new QTreeWidgetItem;
    for (int i = 0; i < static_cast<int>(celije.size()); ++i) {
        vrsta->setText(i, Konvertuj(celije[static_cast<std::size_t>(i)]));
        vrsta->setFont(i, font);
        vrsta->setData(i, Qt::TextAlignmentRole, zaglavlje.data(i, Qt::TextAlignmentRole));
    }
    return vrsta;
}

}  // namespace

void ObicnoStablo::Popuni(const std::vector<postupak::Celije>& redovi) {
    QList<QTreeWidgetItem*> vrste;
    for (const postupak::Celije& celije : redovi) {
        vrste.append(Vrsta(celije, font, *headerItem()));
    }
    addTopLevelItems(vrste);
    scrollToBottom();
}

void ObicnoStablo::Dodaj(const postupak::Celije& celije) {
    addTopLevelItem(Vrsta(celije, font, *headerItem()));
    PratiPoslednji();
}

void ObicnoStablo::UkloniPoslednji() {
    // Taking an item hands its ownership back, hence the delete. On an empty tree the index is -1,
    // the result null and the delete harmless.
    delete takeTopLevelItem(topLevelItemCount() - 1);
    PratiPoslednji();
}

void ObicnoStablo::PratiPoslednji() {
    if (QTreeWidgetItem* poslednji = topLevelItem(topLevelItemCount() - 1)) {
        // Goes through the selection model because setCurrentItem would also select the row.
        selectionModel()->setCurrentIndex(indexFromItem(poslednji), QItemSelectionModel::NoUpdate);
    }
    scrollToBottom();
}
