#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for the whole binary, on the offscreen platform so that
// the window tests need no display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacija(argc, argv);
    return RUN_ALL_TESTS();
}
