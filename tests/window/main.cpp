#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// One QApplication for the whole binary, on the offscreen platform so that
// the window tests need no display. Its screens are those of ekrani.json: a
// first one where every zoom step fits, and a smaller one beside it. What Qt
// keeps for the user (the file dialog's last folder and layout) goes into a
// folder of the run's own, not into the user's settings.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" EKRANI_TESTOVA);
    const QTemporaryDir podesavanja;
    qputenv("XDG_CONFIG_HOME", podesavanja.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacija(argc, argv);
    return RUN_ALL_TESTS();
}
