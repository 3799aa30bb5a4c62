// A generic font named by the family it stands for is the same face, and
// draws the program's texts as the generic font does: the application's
// font and the fixed-width font, at every zoom step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "window/izgled/FiksniFont.h"
#include "window/izgled/ImenovaniFont.h"
#include "window/izgled/Raspored.h"

namespace {

// Compares fonts by the face Qt resolves them to and by the pixels they paint. Slika draws one
// line of text, black on white, into an image of fixed size, and OcekujIstoLice compares such
// images for a pair of fonts once their QFontInfo values have been compared. Two tests hand it a
// pair, and the last one checks by plain equality that a font is returned unchanged.
QImage Slika(const QFont& font, const QString& tekst) {
    QImage slika(1400, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without the fill two equal drawings could still
    // differ.
    slika.fill(Qt::white);
    QPainter slikar(&slika);
    slikar.setFont(font);
    slikar.setPen(Qt::black);
    slikar.drawText(4, 44, tekst);
    return slika;
}

// The panels', rows', menus' and buttons' characters in the three languages.
const QString Tekstovi[] = {
    QStringLiteral("Nacin zapisivanja: Znak a apsolutna vrednost; Velicina = 32 BITA"),
    QStringLiteral("Dozvoljene operacije: X(množenje), \\(Deljenje), M(moduo ili ostatak)."),
    QStringLiteral("P0<-1 Oduzimanje uspesno. A = A+M  Min = -2147483647  Max = 2147483647"),
    QStringLiteral("ČĆŽŠĐ čćžšđ 0123456789 *01101 [1001] {x} #%&|~^_`'\"?!;:/@$ …–—„“”"),
    QStringLiteral("Начин записивања: Знак и апсолутна вредност; ЉЊЏЂЋ љњџђћ Величина = 8 БИТА"),
    QStringLiteral("Representation: two's complement; Word size = 16 BITS; H&int, &Help"),
};

void OcekujIstoLice(const QFont& imenovani, const QFont& genericki) {
    // QFontInfo reports the face the font system matched, while QFont itself would only give back
    // the requested family, which differs between the two by design.
    const QFontInfo nas(imenovani);
    const QFontInfo njegov(genericki);
    EXPECT_EQ(nas.family(), njegov.family());
    EXPECT_EQ(nas.styleName(), njegov.styleName());
    EXPECT_EQ(nas.pixelSize(), njegov.pixelSize());
    EXPECT_EQ(nas.fixedPitch(), njegov.fixedPitch());
    for (const int procenat : Raspored::Koraci) {
        for (const QString& tekst : Tekstovi) {
            EXPECT_EQ(Slika(Raspored::Skaliraj(imenovani, procenat), tekst),
                      Slika(Raspored::Skaliraj(genericki, procenat), tekst))
                << procenat << " % " << tekst.toStdString();
        }
    }
}

TEST(ImenovaniFontTest, TheApplicationsFontIsTheSameFace) {
    const QFont aplikacije = QApplication::font();
    const QFont imenovani = ImenovaniFont(aplikacije);
    // An unchanged family means there was nothing to name, and comparing the font with itself
    // would prove nothing.
    if (imenovani.family() == aplikacije.family()) {
        GTEST_SKIP() << "the application's font has no generic family";
    }
    OcekujIstoLice(imenovani, aplikacije);
}

TEST(ImenovaniFontTest, TheFixedWidthFontIsTheSameFace) {
    if (QFontDatabase::families().contains(QStringLiteral("Lucida Console"))) {
        GTEST_SKIP() << "Lucida Console is named by itself";
    }
    QFont sistemski = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pixel sizes are compared as well, so FiksniFont() has to come out at 11 points.
    sistemski.setPointSize(11);
    OcekujIstoLice(FiksniFont(), sistemski);
}

TEST(ImenovaniFontTest, OtherFontsComeBackAsTheyAre) {
    const QFont imenovan(QStringLiteral("DejaVu Sans"), 9);
    EXPECT_EQ(ImenovaniFont(imenovan), imenovan);
    // The family alone would be a generic one, but with the italic style added the font must come
    // back unchanged.
    QFont kosi(QStringLiteral("Sans Serif"), 9);
    kosi.setStyle(QFont::StyleItalic);
    EXPECT_EQ(ImenovaniFont(kosi), kosi);
}

}  // namespace
