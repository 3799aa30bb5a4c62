// The fixed-width font names the face the system's fixed-width font stands
// for, and draws the panels' and rows' texts as that font does.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include "window/izgled/FiksniFont.h"
#include "window/izgled/Raspored.h"

namespace {

// The image has a fixed size, so two results differ only by what is drawn. Text wider than 1400
// pixels is cut off at the edge, so at large steps only its beginning is compared.
QImage Slika(const QFont& font, const QString& tekst) {
    QImage slika(1400, 60, QImage::Format_ARGB32_Premultiplied);
    slika.fill(Qt::white);
    QPainter slikar(&slika);
    slikar.setFont(font);
    slikar.setPen(Qt::black);
    slikar.drawText(4, 44, tekst);
    return slika;
}

TEST(FiksniFontTest, IsTheFaceOfTheSystemsFixedWidthFontAndDrawsAsIt) {
    if (QFontDatabase::families().contains(QStringLiteral("Lucida Console"))) {
        GTEST_SKIP() << "Lucida Console is named by itself";
    }
    QFont sistemski = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // FiksniFont() must give this same size, or the pixel sizes compared below would differ.
    sistemski.setPointSize(11);
    const QFont fiksni = FiksniFont();
    // QFontInfo tells which face was really matched, while a QFont only holds what was asked for.
    const QFontInfo nas(fiksni);
    const QFontInfo njegov(sistemski);
    EXPECT_EQ(nas.family(), njegov.family());
    EXPECT_EQ(nas.styleName(), njegov.styleName());
    EXPECT_EQ(nas.pixelSize(), njegov.pixelSize());
    EXPECT_EQ(nas.fixedPitch(), njegov.fixedPitch());
    // The panels' and rows' characters in the three languages.
    const QString tekstovi[] = {
        QStringLiteral("Nacin zapisivanja: Znak a apsolutna vrednost; Velicina = 32 BITA"),
        QStringLiteral("Dozvoljene operacije: X(množenje), \\(Deljenje), M(moduo ili ostatak)."),
        QStringLiteral("P0<-1 Oduzimanje uspesno. A = A+M  Min = -2147483647  Max = 2147483647"),
        QStringLiteral("ČĆŽŠĐ čćžšđ 0123456789 *01101 [1001] {x} #%&|~^_`'\"?!;:/@$"),
        QStringLiteral("Начин записивања: Знак и апсолутна вредност; ЉЊЏЂЋ љњџђћ Величина = 8 БИТА"),
        QStringLiteral("Representation: two's complement; Word size = 16 BITS; Allowed operations"),
    };
    // Both fonts go through the same scaling at every step, so a difference in the images comes
    // from the fonts themselves.
    for (const int procenat : Raspored::Koraci) {
        for (const QString& tekst : tekstovi) {
            // Compares the pixels. This goes further than the equal names above, since characters
            // a face lacks are drawn from substitute fonts, which could differ.
            EXPECT_EQ(Slika(Raspored::Skaliraj(fiksni, procenat), tekst),
                      Slika(Raspored::Skaliraj(sistemski, procenat), tekst))
                << procenat << " % " << tekst.toStdString();
        }
    }
}

}  // namespace
