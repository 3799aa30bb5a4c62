// The window carries the program's icon, the same drawing as the desktop's.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "window/ProbniProzor.h"

namespace {

TEST_F(ProzorTest, WindowIconIsTheProgramsDrawing) {
    // Without Qt's SVG icon engine or the compiled-in drawing, the icon is
    // empty and the title bar and the task bar show a generic one.
    const QImage slika = prozor.windowIcon().pixmap(64).toImage();
    ASSERT_FALSE(slika.isNull());
    ASSERT_EQ(slika.width(), 64);
    EXPECT_EQ(qAlpha(slika.pixel(32, 32)), 255);
    EXPECT_EQ(qAlpha(slika.pixel(0, 0)), 0) << "the rounded corner is see-through";
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/aritmetika.svg")));
}

}  // namespace
