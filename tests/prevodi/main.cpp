#include <gtest/gtest.h>

#include <QCoreApplication>

// Translators are installed into an application object.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication aplikacija(argc, argv);
    return RUN_ALL_TESTS();
}
