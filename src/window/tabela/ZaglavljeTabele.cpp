/*
 * Measures and paints the sections of a horizontal header, drawing the background itself under the
 * Fusion style and leaving the painting to QHeaderView under other styles. For Fusion,
 * paintSection prepares one style option, fills the gradient and edge lines from it, then lets the
 * style draw the label and sort arrow on top. The gradient and outline colours are worked out from
 * the option's palette at each paint, so there is no cached colour to refresh.
 */
#include "window/tabela/ZaglavljeTabele.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QVariant>
#include <algorithm>

namespace {

// Fusion's colours for a section, from the palette it is drawn with.
QColor MesavinaBoja(const QColor& prva, const QColor& druga, int udeoPrve) {
    // Starting from a copy keeps the alpha of prva. Each product is truncated by itself: 255 and
    // 100 at 60 give 153 + 40 = 193.
    QColor boja = prva;
    boja.setRed(prva.red() * udeoPrve / 100 + druga.red() * (100 - udeoPrve) / 100);
    boja.setGreen(prva.green() * udeoPrve / 100 + druga.green() * (100 - udeoPrve) / 100);
    boja.setBlue(prva.blue() * udeoPrve / 100 + druga.blue() * (100 - udeoPrve) / 100);
    return boja;
}

QColor BojaDugmeta(const QPalette& paleta) {
    QColor boja = paleta.button().color();
    const int siva = qGray(boja.rgb());
    // Dark buttons are lightened more: grey 60 gives a factor of 120, while grey 180 and above
    // stays at 101.
    boja = boja.lighter(100 + std::max(1, (180 - siva) / 6));
    boja.setHsv(boja.hue(), static_cast<int>(boja.saturation() * 0.75), boja.value());
    return boja;
}

QColor Obrub(const QPalette& paleta) {
    // A textured brush is not described by its single colour, so a translucent black darkens
    // whatever lies beneath.
    if (paleta.window().style() == Qt::TexturePattern) {
        return {0, 0, 0, 160};
    }
    return paleta.window().color().darker(140);
}

constexpr QColor UnutrasnjaSvetlaLinija(255, 255, 255, 30);
constexpr QColor SenkaRazdelnika(0, 0, 0, 40);

}  // namespace

ZaglavljeTabele::ZaglavljeTabele(QWidget* roditelj) : QHeaderView(Qt::Horizontal, roditelj) {}

bool ZaglavljeTabele::StilJeFusion() const {
    return style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

QSize ZaglavljeTabele::sectionSizeFromContents(int logickiIndeks) const {
    // The size may be asked for before the header is first shown; polishing first lets the style
    // settle the font that is measured.
    ensurePolished();
    const QAbstractItemModel* izvor = model();
    const QVariant velicina = izvor->headerData(logickiIndeks, orientation(), Qt::SizeHintRole);
    // A size given by the model wins over measuring the text.
    if (velicina.isValid()) {
        return velicina.toSize();
    }
    QStyleOptionHeaderV2 opcija;
    initStyleOption(&opcija);
    opcija.section = logickiIndeks;
    const QVariant font = izvor->headerData(logickiIndeks, orientation(), Qt::FontRole);
    opcija.fontMetrics =
        QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    opcija.text = izvor->headerData(logickiIndeks, orientation(), Qt::DisplayRole).toString();
    if (isSortIndicatorShown()) {
        // Set for every section, not just the sorted one, so the size does not depend on where the
        // arrow stands.
        opcija.sortIndicator = QStyleOptionHeader::SortDown;
    }
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &opcija, QSize(), this);
}

void ZaglavljeTabele::paintSection(QPainter* slikar, const QRect& pravougaonik,
                                   int logickiIndeks) const {
    if (!StilJeFusion()) {
        QHeaderView::paintSection(slikar, pravougaonik, logickiIndeks);
        return;
    }
    if (!pravougaonik.isValid()) {
        return;
    }
    // The option as Qt's header makes it, and its section as the style's
    // CE_Header draws it: background, label, sort arrow, clipped to the section.
    QStyleOptionHeaderV2 opcija;
    initStyleOption(&opcija);
    // Both brushes are copied before the section's own data is applied, because that step may
    // replace them in the palette. If either differs afterwards, the brush origin moves to the
    // section's corner so that a pattern starts there.
    const QBrush dugme = opcija.palette.brush(QPalette::Button);
    const QBrush prozor = opcija.palette.brush(QPalette::Window);
    initStyleOptionForIndex(&opcija, logickiIndeks);
    opcija.rect = pravougaonik;
    slikar->save();
    if (dugme != opcija.palette.brush(QPalette::Button) ||
        prozor != opcija.palette.brush(QPalette::Window)) {
        slikar->setBrushOrigin(opcija.rect.topLeft());
    }
    // The clip and the brush origin last until restore() below; a return added in between would
    // leave them on the painter for later sections.
    slikar->setClipRect(opcija.rect);
    NacrtajPozadinuFusion(slikar, opcija);
    // The copy takes the label's and then the arrow's rectangle, while opcija keeps the whole
    // section, from which both are computed.
    QStyleOptionHeaderV2 deo = opcija;
    deo.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opcija, this);
    if (deo.rect.isValid()) {
        style()->drawControl(QStyle::CE_HeaderLabel, &deo, slikar, this);
    }
    if (opcija.sortIndicator != QStyleOptionHeader::None) {
        deo.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &opcija, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &deo, slikar, this);
    }
    slikar->restore();
}

void ZaglavljeTabele::NacrtajPozadinuFusion(QPainter* slikar, const QStyleOptionHeaderV2& opcija) {
    const QRect& r = opcija.rect;
    const QColor dugme = BojaDugmeta(opcija.palette);
    QColor pocetak = dugme.lighter(104);
    QColor kraj = dugme.darker(102);
    if (opcija.isSectionDragTarget) {
        // The order matters: kraj is derived from the old pocetak, then copied back, which gives a
        // flat, darker fill.
        kraj = pocetak.darker(130);
        pocetak = kraj;
    }
    QLinearGradient prelaz(QPointF(r.topLeft()), QPointF(r.bottomLeft()));
    if (const QGradient* prelazProzora = opcija.palette.window().gradient()) {
        prelaz.setStops(prelazProzora->stops());
    } else {
        prelaz.setColorAt(0, pocetak);
        prelaz.setColorAt(0.5, MesavinaBoja(pocetak, kraj, 60));
        // Two stops almost at the same place make a visible step at mid-height, from 60 % of the
        // start colour to 40 %.
        prelaz.setColorAt(0.501, MesavinaBoja(pocetak, kraj, 40));
        prelaz.setColorAt(0.92, kraj);
        prelaz.setColorAt(1, kraj.darker(104));
    }
    slikar->fillRect(r, prelaz);
    // Lines one pixel wide, as filled rectangles.
    slikar->fillRect(QRect(r.left(), r.top(), r.width(), 1), UnutrasnjaSvetlaLinija);
    // Drawn after the gradient, over its last pixel row; bottom() is still inside the rectangle.
    slikar->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Obrub(opcija.palette));
    if (opcija.orientation == Qt::Horizontal) {
        // The last or only section has no neighbour to be separated from.
        if (opcija.position != QStyleOptionHeader::End &&
            opcija.position != QStyleOptionHeader::OnlyOneSection) {
            // One pixel short, so the outline at the bottom stays unbroken: a section 24 high gets
            // a line of 23.
            slikar->fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), SenkaRazdelnika);
            // Inside the section, as Fusion's picture of it is.
            slikar->fillRect(QRect(r.right() - 1, r.top(), 1, r.height() - 1) & r,
                             UnutrasnjaSvetlaLinija);
        }
    } else {
        slikar->fillRect(QRect(r.right(), r.top(), 1, r.height()), Obrub(opcija.palette));
    }
}
