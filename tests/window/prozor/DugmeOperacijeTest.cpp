// The operation button's text: readable in its 20 x 20 square, growing with it.

#include <QFontInfo>
#include <QFontMetrics>

#include "window/ProbniProzor.h"
#include "window/prozor/DugmeOperacije.h"

namespace {

bool Staje(const DugmeOperacije& dugme) {
    const QFontMetrics metrika(dugme.FontTeksta());
    return metrika.horizontalAdvance(dugme.text()) <= dugme.ProstorTeksta().width() &&
           metrika.height() <= dugme.ProstorTeksta().height();
}

TEST_F(ProzorTest, EveryOperationTextFitsTheButtonAtAReadableSize) {
    auto* dugme = Nadji<DugmeOperacije>(QStringLiteral("IzvrsiOperaciju"));
    const int svojaVelicina = QFontInfo(dugme->font()).pixelSize();
    for (const char* operacija : {"Mnozenje", "Deljenje", "Moduo"}) {
        Izaberi({operacija});
        const QFont font = dugme->FontTeksta();
        EXPECT_GE(QFontInfo(font).pixelSize(), DugmeOperacije::NajmanjaVelicina) << operacija;
        EXPECT_TRUE(Staje(*dugme)) << operacija;
        // "X" and "\" fit as they are: the button keeps its own font for them.
        if (dugme->text() != QStringLiteral("mod")) {
            EXPECT_EQ(QFontInfo(font).pixelSize(), svojaVelicina) << operacija;
            EXPECT_EQ(font.stretch(), dugme->font().stretch()) << operacija;
        }
    }
}

// A larger button (as zoom makes it) with a larger font draws "mod" larger
// and needs no condensing.
TEST_F(ProzorTest, ModGrowsWithTheButton) {
    Izaberi({"Moduo"});
    auto* dugme = Nadji<DugmeOperacije>(QStringLiteral("IzvrsiOperaciju"));
    const int pri100 = QFontInfo(dugme->FontTeksta()).pixelSize();
    QFont veci = dugme->font();
    veci.setPixelSize(2 * QFontInfo(veci).pixelSize());
    dugme->setFont(veci);
    dugme->resize(40, 40);
    EXPECT_GT(QFontInfo(dugme->FontTeksta()).pixelSize(), pri100);
    EXPECT_TRUE(Staje(*dugme));
}

}  // namespace
