#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include "komandna_linija/Argumenti.h"
#include "komandna_linija/Izvrsi.h"
#include "window/Prozor.h"

// The arguments decide before any application object exists: with operands
// (or --help, --version, a usage error) the program answers on the command
// line, with no window system at all; otherwise it opens its window, and
// Qt's own window options reach the QApplication unchanged.
int main(int argc, char* argv[]) {
    const auto argumenti = komandna_linija::Argumenti::IzArgv(argc, argv);
    if (argumenti.nacin() == komandna_linija::Argumenti::Nacin::Prozor) {
        QApplication aplikacija(argc, argv);
        Prozor prozor;
        prozor.UvecajDo(argumenti.prozor().uvecanje);
        prozor.show();
        return QApplication::exec();
    }
    QCoreApplication::setApplicationName(QStringLiteral("aritmetika"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARITMETIKA_VERZIJA));
    const QCoreApplication aplikacija(argc, argv);
    return komandna_linija::Izvrsi(argumenti);
}
