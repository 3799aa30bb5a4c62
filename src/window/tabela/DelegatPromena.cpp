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

void DelegatPromena::paint(QPainter* slikar, const QStyleOptionViewItem& opcije,
                           const QModelIndex& indeks) const {
    const QString oznake = indeks.data(Qt::UserRole).toString();
    if (!oznake.contains(QLatin1Char('1'))) {
        QStyledItemDelegate::paint(slikar, opcije, indeks);
        return;
    }

    QStyleOptionViewItem opcija(opcije);
    initStyleOption(&opcija, indeks);
    const QWidget* vidzet = opcija.widget;
    const QStyle* stil = vidzet != nullptr ? vidzet->style() : QApplication::style();
    const QString tekst = opcija.text;
    const QRect okvir = MestoTeksta(opcija);

    opcija.text.clear();
    stil->drawControl(QStyle::CE_ItemViewItem, &opcija, slikar, vidzet);

    const QPalette::ColorGroup grupa =
        !opcija.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : opcija.state.testFlag(QStyle::State_Active) ? QPalette::Normal
                                                      : QPalette::Inactive;
    const bool izabrana = (opcija.state & QStyle::State_Selected) != 0;
    const QColor boja =
        opcija.palette.color(grupa, izabrana ? QPalette::HighlightedText : QPalette::Text);

    QTextCharFormat istaknuto;
    istaknuto.setFontWeight(QFont::Bold);
    istaknuto.setForeground(izabrana ? boja : opcija.palette.color(grupa, QPalette::Link));
    QList<QTextLayout::FormatRange> delovi;
    const qsizetype duzina = std::min(oznake.size(), tekst.size());
    for (qsizetype i = 0; i < duzina; ++i) {
        if (oznake.at(i) != u'1') {
            continue;
        }
        if (!delovi.isEmpty() && delovi.back().start + delovi.back().length == i) {
            ++delovi.back().length;
        } else {
            delovi.append({static_cast<int>(i), 1, istaknuto});
        }
    }

    QTextLayout raspored(tekst, opcija.font, slikar->device());
    raspored.setFormats(delovi);
    raspored.beginLayout();
    QTextLine red = raspored.createLine();
    red.setLineWidth(1e6);
    red.setPosition(QPointF(0, 0));
    raspored.endLayout();
    const QSize velicina(static_cast<int>(std::ceil(red.naturalTextWidth())),
                         static_cast<int>(std::ceil(red.height())));
    const QRect mesto =
        QStyle::alignedRect(opcija.direction, opcija.displayAlignment, velicina, okvir);

    slikar->save();
    slikar->setClipRect(opcija.rect, Qt::IntersectClip);
    slikar->setPen(boja);
    raspored.draw(slikar, mesto.topLeft());
    slikar->restore();
}
