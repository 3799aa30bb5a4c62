#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for the whole binary, on the offscreen platform so that
// the window tests need no display. Its screens are those of ekrani.json: a
// first one where every zoom step fits, and a smaller one beside it.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" EKRANI_TESTOVA);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacija(argc, argv);
    return RUN_ALL_TESTS();
}
