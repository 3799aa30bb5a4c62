/*
 * Shows one Prozor and returns the exit code of Qt's event loop.
 */
#include <QApplication>

#include "window/Prozor.h"

int main(int argc, char* argv[]) {
    QApplication aplikacija(argc, argv);
    Prozor prozor;
    prozor.show();
    return QApplication::exec();
}
