#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "komandna_linija/Argumenti.h"
#include "komandna_linija/Izvrsi.h"
#include "prevodi/Prevodilac.h"
#include "window/izgled/ImenovaniFont.h"
#include "window/prozor/Prozor.h"

// The arguments decide before any application object exists: with operands
// (or --help, --version, a usage error) the program answers on the command
// line, with no window system at all; otherwise it opens its window, and
// Qt's own window options reach the QApplication unchanged.
//
// The language (--jezik) is known from that first reading; with its
// translator installed the command line reads the arguments again, so that
// its messages and its help speak the language too.
int main(int argc, char* argv[]) {
    // The application objects may take their own options out of argv.
    const std::vector<const char*> izvorni(argv, argv + argc);
    const auto argumenti = komandna_linija::Argumenti::IzArgv(argc, argv);
    if (argumenti.nacin() == komandna_linija::Argumenti::Nacin::Prozor) {
        QApplication aplikacija(argc, argv);
        // The same face, found without asking fontconfig about every font.
        QApplication::setFont(ImenovaniFont(QApplication::font()));
        Prozor prozor;
        prozor.PostaviJezik(argumenti.jezik());
        prozor.UvecajDo(argumenti.prozor().uvecanje);
        prozor.show();
        return QApplication::exec();
    }
    QCoreApplication::setApplicationName(QStringLiteral("aritmetika"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARITMETIKA_VERZIJA));
    const QCoreApplication aplikacija(argc, argv);
    const Prevodilac prevodilac(argumenti.jezik());
    return komandna_linija::Izvrsi(
        komandna_linija::Argumenti::IzArgv(static_cast<int>(izvorni.size()), izvorni.data()));
}
