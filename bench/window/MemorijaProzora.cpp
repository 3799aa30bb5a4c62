// A long session with the window, to see whether it keeps memory: runs of
// 32-bit operations played to the end at the fastest speed, an exercise
// every few runs ("&Novi zadatak", some rows answered wrongly, hints, the
// rest shown), and switches of language, zoom and theme in between. Prints,
// after 25, 100 and then every 100 runs, up to the number of runs given
// (1000 by default), so that whether it grows after the first runs can be
// read off:
//
//   zoom        the window's zoom step, in per cent;
//   resident    the process's resident memory (VmRSS);
//   heap        what the C library's heap has handed out and not taken back,
//               and what it holds free without giving it to the system;
//   mapped      the large blocks with mappings of their own (the window's
//               image among them: a zoomed window's is about 1 MiB larger).
//
// Not a test: nothing is asserted. The window runs offscreen, on a screen
// where every zoom step fits, unless QT_QPA_PLATFORM names a platform.
//
//   window_memorija [runs]
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" window_memorija
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Mirovanje.h"
#include "prevodi/Jezik.h"
#include "window/prozor/Prozor.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

// The window without its message boxes: none may wait for a click here.
class TihiProzor : public Prozor {
protected:
    void PrikaziPoruku(const QString& /*tekst*/, const QString& /*naslov*/) override {}
};

// What the event loop has left, deleted widgets included, as after a handler.
void Smiri() {
    DoMirovanja();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DoMirovanja();
}

constexpr double MiB = 1024.0 * 1024.0;

double RezidentnoMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& red : status.readAll().split('\n')) {
        if (red.startsWith("VmRSS:")) {
            return red.mid(6).trimmed().split(' ').front().toDouble() * 1024 / MiB;
        }
    }
    return 0;
}

class Sesija {
public:
    Sesija() {
        prozor.show();
        (void)QTest::qWaitForWindowExposed(&prozor);
        Stavka("_32Bita");
        Stavka("BrzinaBrzo");
        Smiri();
    }

    void Stavka(const char* ime) {
        prozor.findChild<QAction*>(QString::fromLatin1(ime))->trigger();
        Smiri();
    }
    QPushButton* Dugme(const char* ime) const {
        return prozor.findChild<QPushButton*>(QString::fromLatin1(ime));
    }
    void Klik(const char* ime) {
        Dugme(ime)->click();
        Smiri();
    }

    // A drawn task in step mode, played to its last row by the play timer
    // at the fastest speed, shortened to nothing: each row still waits for
    // the event loop.
    void Pusti(int i) {
        Stavka(i % 2 == 0 ? "PotKom" : "Zn");
        Stavka(i % 3 == 0 ? "Moduo" : "Deljenje");
        Stavka("Koraci");
        Stavka("NoviZadatak");
        Klik("IzvrsiOperaciju");
        auto* tabela = prozor.findChild<TabelaPostupka*>(QStringLiteral("Prikaz"));
        tabela->PostaviInterval(0);
        QEventLoop petlja;
        QObject::connect(tabela, &TabelaPostupka::StanjePromenjeno, &petlja, [&] {
            if (!tabela->Pusta()) {
                petlja.quit();
            }
        });
        Dugme("Pusti")->click();
        if (tabela->Pusta()) {
            petlja.exec();
        }
        Smiri();
        // A step back and forth at the end, as a student reads the last rows.
        Klik("Prethodna");
        Klik("Sledeca");
    }

    // An exercise on a drawn task: every third row answered wrongly first
    // and given a hint, every row then shown.
    void Vezbaj(int i) {
        Stavka(i % 2 == 0 ? "PotKom" : "Zn");
        Stavka("Vezba");
        Stavka("NoviZadatak");
        Klik("IzvrsiOperaciju");
        for (int red = 1; Dugme("Pokazi")->isEnabled(); ++red) {
            if (red % 3 == 0) {
                for (const char* ime : {"UnosM", "UnosA", "UnosP"}) {
                    if (auto* polje = prozor.findChild<QLineEdit*>(QString::fromLatin1(ime))) {
                        QTest::keyClicks(polje, QStringLiteral("1011"));
                    }
                }
                Klik("Proveri");
                Klik("Savet");
            }
            Klik("Pokazi");
        }
    }

    [[nodiscard]] int Uvecanje() const { return prozor.Uvecanje(); }

    void Promeni(int i) {
        if (i % 10 == 0) {
            const prevodi::Jezik jezici[] = {prevodi::Jezik::SrLatn, prevodi::Jezik::SrCyrl,
                                             prevodi::Jezik::En};
            prozor.PostaviJezik(jezici[(i / 10) % 3]);
            Smiri();
        }
        if (i % 7 == 0) {
            Stavka((i / 7) % 2 == 0 ? "Uvecaj" : "PrirodnaVelicina");
        }
        if (i % 13 == 0) {
            Stavka("TamnaTema");
        }
    }

private:
    TihiProzor prozor;
};

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is asked for (xcb under Xvfb, say), where
    // the window's image is the display's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" EKRAN_MERENJA);
    }
    QApplication aplikacija(argc, argv);
    const int runova = argc > 1 ? std::atoi(argv[1]) : 1000;
    Sesija sesija;
    std::printf(
        "runs  exercises  zoom %%  resident MiB  heap in use MiB  heap free MiB  mapped MiB\n");
    int vezbi = 0;
    for (int i = 1; i <= runova; ++i) {
        sesija.Pusti(i);
        // 225 exercises in 1000 runs, as a student might mix them.
        if (i * 9 / 40 > (i - 1) * 9 / 40) {
            sesija.Vezbaj(i);
            ++vezbi;
        }
        sesija.Promeni(i);
        if (i == 25 || i % 100 == 0 || i == runova) {
            const struct mallinfo2 heap = mallinfo2();
            std::printf(
                "%4d  %9d  %6d  %12.1f  %15.1f  %13.1f  %10.1f\n", i, vezbi, sesija.Uvecanje(),
                RezidentnoMiB(), static_cast<double>(heap.uordblks) / MiB,
                static_cast<double>(heap.fordblks) / MiB, static_cast<double>(heap.hblkhd) / MiB);
            std::fflush(stdout);
        }
    }
    return 0;
}
