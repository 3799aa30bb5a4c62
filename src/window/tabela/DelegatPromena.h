#pragma once

#include <QStyledItemDelegate>

// Draws a cell whose marks (Qt::UserRole, one "0" or "1" per character of
// its text) flag changed bits: the style draws the item without its text,
// then the text is laid out once with the marked characters bold, in the
// palette's link colour, or in the selection's text colour when the row is
// selected. Cells without a marked bit look exactly as the base delegate
// draws them. The text is never changed, and each cell's text is laid out
// once per paint.
//
// A cell without a tooltip of its own whose text is cut by its column (a
// comment in a column narrowed by hand) shows its whole text as its tooltip.
class DelegatPromena : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* slikar, const QStyleOptionViewItem& opcije,
               const QModelIndex& indeks) const override;
    bool helpEvent(QHelpEvent* dogadjaj, QAbstractItemView* pogled,
                   const QStyleOptionViewItem& opcije, const QModelIndex& indeks) override;

    // Whether the cell's text is wider than the room its column gives it.
    [[nodiscard]] bool Odsecen(const QStyleOptionViewItem& opcije, const QModelIndex& indeks) const;
};
