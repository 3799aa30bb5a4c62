/*
 * Paints in two passes: the style draws the button without its text, then the text goes over the
 * full rectangle in a font shrunk pixel by pixel.
 */
#include "window/DugmeOperacije.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

void DugmeOperacije::paintEvent(QPaintEvent* /*dogadjaj*/) {
    QStylePainter slikar(this);
    QStyleOptionButton opcije;
    initStyleOption(&opcije);
    const QString tekst = opcije.text;
    // Left in place, the text would be drawn twice.
    opcije.text.clear();
    slikar.drawControl(QStyle::CE_PushButton, opcije);

    QFont font = this->font();
    const int dostupno = width() - 2;
    // No size below 6 is set; there the text is drawn even if too wide.
    for (int velicina = QFontInfo(font).pixelSize();
         velicina > 6 && QFontMetrics(font).horizontalAdvance(tekst) > dostupno; --velicina) {
        font.setPixelSize(velicina - 1);
    }
    slikar.setFont(font);
    const QPalette::ColorGroup grupa = isEnabled() ? QPalette::Active : QPalette::Disabled;
    slikar.setPen(palette().color(grupa, QPalette::ButtonText));
    slikar.drawText(rect(), Qt::AlignCenter, tekst);
}
