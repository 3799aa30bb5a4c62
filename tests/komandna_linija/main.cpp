#include <gtest/gtest.h>

#include <QCoreApplication>

// QProcess wants an application object; the program under test is run as a
// separate process and makes its own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication aplikacija(argc, argv);
    return RUN_ALL_TESTS();
}
