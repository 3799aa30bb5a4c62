/*
 * Keeps the chosen operation in the button's text alone: Znak turns an operation into its sign and
 * Operacija turns the sign back, so there is no second copy to keep in step. Painting lets the
 * style draw an empty button, then draws the sign over it in the font that FontTeksta fits to
 * ProstorTeksta. Both are worked out afresh at each paint, so a new size or font needs no other
 * call.
 */
#include "window/prozor/DugmeOperacije.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

QString DugmeOperacije::Znak(proracun::Operacija operacija) {
    switch (operacija) {
        case proracun::Operacija::Mnozenje:
            return QStringLiteral("X");
        case proracun::Operacija::Deljenje:
            return QStringLiteral("\\");
        case proracun::Operacija::Moduo:
            break;
    }
    return QStringLiteral("mod");
}

// Reads the first character, so the text must not be empty; anything but X or m counts as
// division.
proracun::Operacija DugmeOperacije::Operacija() const {
    const QChar znak = text().at(0);
    if (znak == u'X') {
        return proracun::Operacija::Mnozenje;
    }
    return znak == u'm' ? proracun::Operacija::Moduo : proracun::Operacija::Deljenje;
}

void DugmeOperacije::Postavi(proracun::Operacija operacija) {
    setText(Znak(operacija));
    // Comes after setText, because the name is chosen from the sign now shown.
    Prevedi();
}

void DugmeOperacije::Prevedi() {
    switch (Operacija()) {
        case proracun::Operacija::Mnozenje:
            setAccessibleName(tr("Izračunaj: množenje"));
            return;
        case proracun::Operacija::Deljenje:
            setAccessibleName(tr("Izračunaj: deljenje"));
            return;
        case proracun::Operacija::Moduo:
            setAccessibleName(tr("Izračunaj: ostatak"));
            return;
    }
}

QRect DugmeOperacije::ProstorTeksta() const {
    QStyleOptionButton opcije;
    initStyleOption(&opcije);
    // One pixel clear of the frame on each side, so the letters never touch it.
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &opcije, this)
        .adjusted(1, 0, -1, 0);
}

QFont DugmeOperacije::FontTeksta() const {
    const QString tekst = text();
    const QSize prostor = ProstorTeksta().size();
    const auto staje = [&](const QFont& font) {
        const QFontMetrics metrika(font);
        return metrika.horizontalAdvance(tekst) <= prostor.width() &&
               metrika.height() <= prostor.height();
    };

    QFont font = this->font();
    // A font set in points reports no pixel size itself, so QFontInfo is asked for the size in
    // use.
    int velicina = QFontInfo(font).pixelSize();
    font.setPixelSize(velicina);
    while (velicina > NajmanjaVelicina && !staje(font)) {
        font.setPixelSize(--velicina);
    }
    // Still too wide at the smallest size: narrow the letters, not the size.
    const int sirina = QFontMetrics(font).horizontalAdvance(tekst);
    if (sirina > prostor.width() && sirina > 0) {
        // With 18 pixels of room and 24 of text this gives 100 * 18 / 24 = 75 percent; the loop
        // below takes off more where the letters do not narrow in exact proportion.
        int razvlacenje = 100 * prostor.width() / sirina;
        font.setStretch(razvlacenje);
        while (razvlacenje > 1 && QFontMetrics(font).horizontalAdvance(tekst) > prostor.width()) {
            font.setStretch(--razvlacenje);
        }
    }
    return font;
}

void DugmeOperacije::paintEvent(QPaintEvent* /*dogadjaj*/) {
    QStylePainter slikar(this);
    QStyleOptionButton opcije;
    initStyleOption(&opcije);
    const QString tekst = opcije.text;
    // Emptied so that the style does not draw the label as well, in its own font.
    opcije.text.clear();
    slikar.drawControl(QStyle::CE_PushButton, opcije);

    slikar.setFont(FontTeksta());
    const QPalette::ColorGroup grupa = isEnabled() ? QPalette::Active : QPalette::Disabled;
    slikar.setPen(palette().color(grupa, QPalette::ButtonText));
    slikar.drawText(ProstorTeksta(), Qt::AlignCenter, tekst);
}
