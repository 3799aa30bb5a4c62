// The panels' label: its last line keeps its descenders inside the label.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "window/prozor/Natpis.h"

namespace {

// The lowest pixel row that the label's text inks, drawn with room to spare.
int NajnizeMastilo(const QFont& font, const QString& tekst, int visina) {
    Natpis natpis(tekst);
    natpis.setFont(font);
    // The 40 spare pixels catch ink that falls below the hinted height instead of clipping it
    // away.
    natpis.resize(natpis.sizeHint().width(), visina + 40);
    QImage slika(natpis.size(), QImage::Format_ARGB32);
    slika.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so a pixel that is not transparent is
    // ink.
    natpis.render(&slika, QPoint(), QRegion(), QWidget::DrawChildren);
    // Scanning from the bottom up makes the first inked row the lowest one; -1 means nothing was
    // drawn.
    for (int y = slika.height() - 1; y >= 0; --y) {
        for (int x = 0; x < slika.width(); ++x) {
            if (qAlpha(slika.pixel(x, y)) != 0) {
                return y;
            }
        }
    }
    return -1;
}

TEST(NatpisTest, LastLineKeepsItsDescendersInEveryFont) {
    const QString tekst = QStringLiteral("Max = 127\n \\(Deljenje), M(moduo ili ostatak).");
    for (const auto& [porodica, tacke] :
         {std::pair{"DejaVu Sans Mono", 11}, std::pair{"DejaVu Sans Mono", 24},
          std::pair{"DejaVu Serif", 11}, std::pair{"DejaVu Sans", 16}}) {
        const QFont font(QString::fromLatin1(porodica), tacke);
        Natpis natpis(tekst);
        natpis.setFont(font);
        const int visina = natpis.sizeHint().height();
        const int mastilo = NajnizeMastilo(font, tekst, visina);
        // Without this, the -1 of an empty picture would pass the check below.
        ASSERT_GE(mastilo, 0) << porodica << ' ' << tacke;
        // Rows count from 0, so a label of height 20 owns rows 0 to 19.
        EXPECT_LT(mastilo, visina) << porodica << ' ' << tacke;
    }
}

}  // namespace
