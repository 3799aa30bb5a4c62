/*
 * Measures and paints a label's lines at its own pitch instead of the font's. sizeHint and
 * paintEvent both rely on KorakReda and Osnova, so a change to the pitch or the baseline must stay
 * in those two for the reserved height to match what is drawn.
 */
#include "window/prozor/Natpis.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

int Natpis::KorakReda() const {
    const QFontMetrics metrika(font());
    return std::min(metrika.lineSpacing(), QFontInfo(font()).pixelSize());
}

// With a pitch of 15, ascent 16 and descent 5 the baseline is at (15 + 16 - 5) / 2 = 13. The
// descenders then end at 18, so two lines need 15 + 18 = 33 pixels.
int Natpis::Osnova() const {
    const QFontMetrics metrika(font());
    // The glyphs sit in the middle of their line's band.
    return (KorakReda() + metrika.ascent() - metrika.descent()) / 2;
}

QSize Natpis::sizeHint() const {
    const QFontMetrics metrika(font());
    // Splitting an empty text still gives one empty line, so back() below is valid.
    const QStringList redovi = text().split(QLatin1Char('\n'));
    int sirina = 0;
    for (const QString& red : redovi) {
        sirina = std::max(sirina, metrika.horizontalAdvance(red));
    }
    // The lines follow one another at KorakReda, but the last one keeps its
    // descenders, which may reach below its band; an empty one has none.
    const int poslednji =
        redovi.back().isEmpty() ? KorakReda() : std::max(KorakReda(), Osnova() + metrika.descent());
    const int visina =
        text().isEmpty() ? 0 : KorakReda() * static_cast<int>(redovi.size() - 1) + poslednji;
    const QSize velicina(std::min(sirina, maximumWidth()), visina);
    return velicina.grownBy(contentsMargins());
}

void Natpis::paintEvent(QPaintEvent* /*dogadjaj*/) {
    QPainter slikar(this);
    slikar.setFont(font());
    slikar.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrika(font());
    const QRect povrsina = contentsRect();
    const int korak = KorakReda();
    const int osnova = Osnova();
    int vrh = povrsina.top();
    for (const QString& red : text().split(QLatin1Char('\n'))) {
        const int sirina = metrika.horizontalAdvance(red);
        slikar.save();
        slikar.translate(povrsina.left(), vrh + osnova);
        if (sirina > povrsina.width() && sirina > 0) {
            // Scaling after the move keeps the left edge in place: a 600-pixel line in 300 pixels
            // is drawn at 0.5 of its width, with its height unchanged.
            slikar.scale(static_cast<qreal>(povrsina.width()) / sirina, 1.0);
        }
        slikar.drawText(0, 0, red);
        slikar.restore();
        vrh += korak;
    }
}
