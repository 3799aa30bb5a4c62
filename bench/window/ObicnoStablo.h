#pragma once

#include <QFont>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

#include "registers/Promene.h"

// What the procedure table is measured against: a plain QTreeWidget with the
// table's division columns (widths and alignment as DodajKolone gives them,
// scaled to the zoom step) and ordinary items holding the same cells' texts
// in the same font. Like the table, it keeps its newest row current (without
// selecting it) and in view.
class ObicnoStablo : public QTreeWidget {
public:
    ObicnoStablo(std::int32_t vel, const QFont& font, int procenat);

    // Adds every row at once.
    void Popuni(const std::vector<postupak::Celije>& redovi);
    // Adds one row, as a step does.
    void Dodaj(const postupak::Celije& celije);
    // Removes the last row, as a step back does.
    void UkloniPoslednji();

private:
    void PratiPoslednji();

    QFont font;
};
