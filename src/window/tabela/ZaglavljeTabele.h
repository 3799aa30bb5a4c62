#pragma once

#include <QHeaderView>
#include <QSize>

class QPainter;
class QRect;
class QStyleOptionHeaderV2;

// The procedure table's header, drawn and measured as Qt's own is, only
// cheaper at the window's start.
//
// Qt measures a section's height with the bold face of the header's font,
// and the bold face is then loaded for that alone; the table gives every
// column its width itself, so only the height is taken from here, and it is
// measured with the header's own face, whose line height the bold one
// shares.
//
// Under the Fusion style a section's background is drawn here, pixel for
// pixel as Fusion draws it: Fusion draws its lines one pixel at a time, and
// a line as long as a register's column sends the fill to a pool of
// threads that is started for it. Here the lines are filled rectangles.
// Any other style draws its sections itself.
class ZaglavljeTabele : public QHeaderView {
    Q_OBJECT

public:
    explicit ZaglavljeTabele(QWidget* roditelj);

    // Fusion's section background (its CE_HeaderSection) for opcija, drawn
    // with slikar.
    static void NacrtajPozadinuFusion(QPainter* slikar, const QStyleOptionHeaderV2& opcija);

protected:
    [[nodiscard]] QSize sectionSizeFromContents(int logickiIndeks) const override;
    void paintSection(QPainter* slikar, const QRect& pravougaonik,
                      int logickiIndeks) const override;

private:
    [[nodiscard]] bool StilJeFusion() const;
};
