#include "window/tabela/DelegatPromena.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The rectangle the style gives an item's text, less the margin it keeps on
// both sides of it.
QRect MestoTeksta(const QStyleOptionViewItem& opcija) {
    const QWidget* vidzet = opcija.widget;
    const QStyle* stil = vidzet != nullptr ? vidzet->style() : QApplication::style();
    QRect okvir = stil->subElementRect(QStyle::SE_ItemViewItemText, &opcija, vidzet);
    const int margina = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vidzet) + 1;
    okvir.adjust(margina, 0, -margina, 0);
    return okvir;
}

}  // namespace

bool DelegatPromena::Odsecen(const QStyleOptionViewItem& opcije, const QModelIndex& indeks) const {
    QStyleOptionViewItem opcija(opcije);
    initStyleOption(&opcija, indeks);
    return QFontMetrics(opcija.font).horizontalAdvance(opcija.text) > MestoTeksta(opcija).width();
}

bool DelegatPromena::helpEvent(QHelpEvent* dogadjaj, QAbstractItemView* pogled,
                               const QStyleOptionViewItem& opcije, const QModelIndex& indeks) {
    if (dogadjaj != nullptr && pogled != nullptr && dogadjaj->type() == QEvent::ToolTip &&
        !indeks.data(Qt::ToolTipRole).isValid() && Odsecen(opcije, indeks)) {
        QString tekst = indeks.data(Qt::DisplayRole).toString();
        // A comment such as "P0<-1" must not be read as markup.
        if (Qt::mightBeRichText(tekst)) {
            tekst = Qt::convertFromPlainText(tekst, Qt::WhiteSpaceNoWrap);
        }
        QToolTip::showText(dogadjaj->globalPos(), tekst, pogled->viewport(), opcije.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(dogadjaj, pogled, opcije, indeks);
}

namespace {

// The place of the text in the cell, without laying the text out: with
// the whole row selectable the style gives the text the whole room beside
// the check mark and the icon, whatever the text, so an option without its
// text yields the same rectangle.
QRect MestoBezTeksta(const QStyleOptionViewItem& bezTeksta, const QStyleOptionViewItem& opcija) {
    return MestoTeksta(bezTeksta.showDecorationSelected ? bezTeksta : opcija);
}

// The changed bits as format ranges: bold, in the colour given.
QList<QTextLayout::FormatRange> Istaknuti(const QString& oznake, qsizetype duzina,
                                          const QColor& boja) {
    QTextCharFormat istaknuto;
    istaknuto.setFontWeight(QFont::Bold);
    istaknuto.setForeground(boja);
    QList<QTextLayout::FormatRange> delovi;
    for (qsizetype i = 0; i < std::min(oznake.size(), duzina); ++i) {
        if (oznake.at(i) != u'1') {
            continue;
        }
        if (!delovi.isEmpty() && delovi.back().start + delovi.back().length == i) {
            ++delovi.back().length;
        } else {
            delovi.append({static_cast<int>(i), 1, istaknuto});
        }
    }
    return delovi;
}

}  // namespace

// Each cell's text is laid out once. A cell without marks is laid out and
// placed exactly as the style places an item's text that fits its room (the
// style itself lays it out several times over to find its place and whether
// to elide it); a text cut by its column, and the cell with the focus frame,
// are left to the style.
void DelegatPromena::paint(QPainter* slikar, const QStyleOptionViewItem& opcije,
                           const QModelIndex& indeks) const {
    QStyleOptionViewItem opcija(opcije);
    initStyleOption(&opcija, indeks);
    const QWidget* vidzet = opcija.widget;
    const QStyle* stil = vidzet != nullptr ? vidzet->style() : QApplication::style();
    const QString tekst = opcija.text;
    QStyleOptionViewItem bezTeksta(opcija);
    bezTeksta.text.clear();
    const QRect okvir = MestoBezTeksta(bezTeksta, opcija);

    const QPalette::ColorGroup grupa =
        !opcija.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : opcija.state.testFlag(QStyle::State_Active) ? QPalette::Normal
                                                      : QPalette::Inactive;
    const bool izabrana = (opcija.state & QStyle::State_Selected) != 0;
    const QColor boja =
        opcija.palette.color(grupa, izabrana ? QPalette::HighlightedText : QPalette::Text);
    const QList<QTextLayout::FormatRange> delovi =
        Istaknuti(indeks.data(Qt::UserRole).toString(), tekst.size(),
                  izabrana ? boja : opcija.palette.color(grupa, QPalette::Link));

    QPointF mesto;
    std::optional<QTextLayout> raspored;
    if (delovi.isEmpty()) {
        QTextOption nacin;
        nacin.setWrapMode(QTextOption::ManualWrap);
        nacin.setTextDirection(opcija.direction);
        nacin.setAlignment(QStyle::visualAlignment(opcija.direction, opcija.displayAlignment));
        raspored.emplace(tekst, opcija.font);
        raspored->setTextOption(nacin);
        raspored->beginLayout();
        QTextLine red = raspored->createLine();
        red.setLineWidth(okvir.width());
        red.setPosition(QPointF(0, 0));
        const bool jedanRed = !raspored->createLine().isValid();
        raspored->endLayout();
        // The style draws the focus frame over the text.
        if (!jedanRed || red.naturalTextWidth() > okvir.width() ||
            opcija.state.testAnyFlags(QStyle::State_Editing | QStyle::State_HasFocus)) {
            QStyledItemDelegate::paint(slikar, opcije, indeks);
            return;
        }
        const QRect mestoReda =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opcija.displayAlignment,
                                raspored->boundingRect().size().toSize(), okvir);
        mesto = QPointF(okvir.x(), mestoReda.top());
    } else {
        raspored.emplace(tekst, opcija.font, slikar->device());
        raspored->setFormats(delovi);
        raspored->beginLayout();
        QTextLine red = raspored->createLine();
        red.setLineWidth(1e6);
        red.setPosition(QPointF(0, 0));
        raspored->endLayout();
        const QSize velicina(static_cast<int>(std::ceil(red.naturalTextWidth())),
                             static_cast<int>(std::ceil(red.height())));
        mesto = QStyle::alignedRect(opcija.direction, opcija.displayAlignment, velicina, okvir)
                    .topLeft();
    }

    stil->drawControl(QStyle::CE_ItemViewItem, &bezTeksta, slikar, vidzet);
    slikar->save();
    slikar->setClipRect(opcija.rect, Qt::IntersectClip);
    slikar->setPen(boja);
    raspored->draw(slikar, mesto);
    slikar->restore();
}
