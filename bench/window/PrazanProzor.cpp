// What the window's start is measured against: an empty main window of the
// window's size at 100 %, fixed, with a menu bar of the window's four menus
// (empty) and nothing else, started as the program starts its window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>

int main(int argc, char* argv[]) {
    QApplication aplikacija(argc, argv);
    QMainWindow prozor;
    prozor.setFixedSize(900, 550);
    for (const char* naslov : {"&Fajl", "Po&dešavanja", "&Izgled", "Po&moc"}) {
        prozor.menuBar()->addMenu(QString::fromUtf8(naslov));
    }
    prozor.show();
    return QApplication::exec();
}
