#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>
#include <string>

#include "registers/Promene.h"

// One row of the procedure table: its cells' texts, exactly as the procedure
// wrote them but for the comment, which is shown in the language in force,
// and the changed-bit marks of its register cells.
//
// The row answers for its cells, without storing a value per cell: the font
// it was made with (Qt::FontRole), its column's alignment taken from the
// header (Qt::TextAlignmentRole), the marks (Qt::UserRole: "1" at each
// changed bit, "0" elsewhere, as long as the text; empty for "*" cells, the
// row number and the comment) and, only when asked for, the register's value
// (Qt::ToolTipRole, and Qt::AccessibleDescriptionRole for a screen reader). The marks must come
// from postupak::OznaciPromene for the same cells; the row shows at most as many cells as the table
// has columns.
class RedPostupka : public QTreeWidgetItem {
public:
    RedPostupka(const postupak::Celije& celije, const postupak::Celije& oznake, const QFont& font,
                bool potpuniKomplement);

    [[nodiscard]] QVariant data(int kolona, int uloga) const override;

    // Draws the row in another font (another zoom step) from now on.
    void PromeniFont(const QFont& novi);
    // Shows the comment in the language in force.
    void Prevedi();

    // "<bits> = <unsigned> = 0x<hex>", and in two's complement a second line
    // with the signed value; empty for a text that is not 1 to 32 bits.
    [[nodiscard]] static QString OpisRegistra(const QString& bitovi, bool potpuniKomplement);

private:
    // The comment as the procedure wrote it; empty for a row without one.
    std::string komentar;
    QList<QString> oznake;
    QFont font;
    bool potpuniKomplement;
};
