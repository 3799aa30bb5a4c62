// What a run, a step and a step back cost in the window itself, against a
// plain QTreeWidget of the same rows, both measured the same way: from the
// click (or the plain tree's first item) until the event loop is idle, the
// layout, the scroll to the newest row and the paint of the visible windows
// included. The two are measured in turns, pair after pair, so that a busy
// machine slows both alike; each benchmark reports the medians of both, in
// milliseconds, and their ratio.
//
// The run is a 32-bit two's complement division of -2000000000 by 12345
// (98 rows, the marks drawn by the delegate), in the light and the dark
// theme, at 100 % and 200 % zoom. The step is "&Sledeca" showing row 50,
// against adding one row to the plain tree; the step back removes it again.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Medijana.h"
#include "Mirovanje.h"
#include "ObicnoStablo.h"
#include "proracun/Izracunaj.h"
#include "window/izgled/FiksniFont.h"
#include "window/izgled/Raspored.h"
#include "window/prozor/Prozor.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

constexpr std::int32_t Vel = 32;
constexpr std::int32_t A = -2000000000;
constexpr std::int32_t B = 12345;
// The row a step shows.
constexpr std::size_t RedKoraka = 50;

// The window without its message boxes: none may wait for a click here.
class TihiProzor : public Prozor {
protected:
    void PrikaziPoruku(const QString& /*tekst*/, const QString& /*naslov*/) override {}
};

// The rows the window shows for the run, numbered and cut.
std::vector<postupak::Celije> Redovi() {
    const proracun::Ishod ishod = proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, Vel, proracun::Operacija::Deljenje, A, B});
    return std::get<proracun::Izvestaj>(ishod).redovi;
}

double Meri(const std::function<void()>& posao) {
    const auto pocetak = std::chrono::steady_clock::now();
    posao();
    DoMirovanja();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - pocetak).count();
}

// The window's part and the plain tree's under names of their own, so that
// a profiler can count each apart (callgrind's --toggle-collect=MeriProzor);
// GCC would otherwise fold the two into one.
#if defined(__clang__)
#define ZASEBNO [[gnu::noinline]]
#else
#define ZASEBNO [[gnu::noipa]]
#endif
ZASEBNO double MeriProzor(const std::function<void()>& posao) { return Meri(posao); }
ZASEBNO double MeriStablo(const std::function<void()>& posao) { return Meri(posao); }

struct Izgled {
    bool tamna;
    int procenat;
};

// The window set for the run and shown, and the plain tree beside it, as
// large as the table and shown too.
class Poredjenje {
public:
    Poredjenje(Izgled izgled, const char* ispis)
        : stablo(Vel, Raspored::Skaliraj(FiksniFont(), izgled.procenat), izgled.procenat),
          redovi(Redovi()) {
        for (const char* ime : {"PotKom", "_32Bita", "Deljenje", ispis}) {
            Stavka(ime)->trigger();
        }
        if (izgled.tamna) {
            Stavka("TamnaTema")->setChecked(true);
        }
        prozor.UvecajDo(izgled.procenat);
        prozor.findChild<QLineEdit*>(QStringLiteral("A"))->setText(QString::number(A));
        prozor.findChild<QLineEdit*>(QStringLiteral("B"))->setText(QString::number(B));
        prozor.show();
        (void)QTest::qWaitForWindowExposed(&prozor);
        stablo.resize(prozor.findChild<TabelaPostupka*>(QStringLiteral("Prikaz"))->size());
        stablo.move(prozor.geometry().bottomLeft());
        stablo.show();
        (void)QTest::qWaitForWindowExposed(&stablo);
        DoMirovanja();
    }

    QAction* Stavka(const char* ime) const {
        return prozor.findChild<QAction*>(QString::fromLatin1(ime));
    }
    QPushButton* Dugme(const char* ime) const {
        return prozor.findChild<QPushButton*>(QString::fromLatin1(ime));
    }

    // One pair: the window's part, then the plain tree's; each after its
    // untimed preparation.
    void Par(const std::function<void()>& pripremiProzor, const std::function<void()>& uProzoru,
             const std::function<void()>& pripremiStablo, const std::function<void()>& uStablu) {
        pripremiProzor();
        DoMirovanja();
        tabela.push_back(MeriProzor(uProzoru));
        pripremiStablo();
        DoMirovanja();
        obicno.push_back(MeriStablo(uStablu));
    }

    // The benchmark's pairs, after the warm-up ones the caller has made:
    // each iteration timed as the window's part, then the medians reported.
    void Meri(benchmark::State& stanje, const std::function<void()>& pripremiProzor,
              const std::function<void()>& uProzoru, const std::function<void()>& pripremiStablo,
              const std::function<void()>& uStablu) {
        tabela.clear();
        obicno.clear();
        for (auto _ : stanje) {
            Par(pripremiProzor, uProzoru, pripremiStablo, uStablu);
            stanje.SetIterationTime(tabela.back());
        }
        Prijavi(stanje);
    }

    void Prijavi(benchmark::State& stanje) const {
        const double uTabeli = Medijana(tabela);
        const double uStablu = Medijana(obicno);
        stanje.counters["tabela_ms"] = uTabeli * 1e3;
        stanje.counters["stablo_ms"] = uStablu * 1e3;
        stanje.counters["odnos"] = uStablu > 0 ? uTabeli / uStablu : 0;
    }

    TihiProzor prozor;
    ObicnoStablo stablo;
    const std::vector<postupak::Celije> redovi;
    std::vector<double> tabela;
    std::vector<double> obicno;
};

// The operation button on an emptied table (a change of size and back
// empties it and enables the button again), against filling the emptied
// plain tree.
void Izvrsavanje(benchmark::State& stanje, Izgled izgled) {
    Poredjenje p(izgled, "Sve");
    const auto pripremi = [&] {
        p.Stavka("_16Bita")->trigger();
        p.Stavka("_32Bita")->trigger();
    };
    const auto klik = [&] { p.Dugme("IzvrsiOperaciju")->click(); };
    const auto isprazni = [&] { p.stablo.clear(); };
    const auto popuni = [&] { p.stablo.Popuni(p.redovi); };
    p.Par(pripremi, klik, isprazni, popuni);
    p.Meri(stanje, pripremi, klik, isprazni, popuni);
}

// Step mode with rows 0 to RedKoraka - 1 shown, the plain tree holding the same.
void DoKoraka(Poredjenje& p) {
    p.Dugme("IzvrsiOperaciju")->click();
    for (std::size_t i = 1; i < RedKoraka; ++i) {
        p.Dugme("Sledeca")->click();
    }
    p.stablo.Popuni({p.redovi.begin(), p.redovi.begin() + RedKoraka});
    DoMirovanja();
}

void Korak(benchmark::State& stanje, Izgled izgled) {
    Poredjenje p(izgled, "Koraci");
    DoKoraka(p);
    const auto nazad = [&] { p.Dugme("Prethodna")->click(); };
    const auto napred = [&] { p.Dugme("Sledeca")->click(); };
    const auto ukloni = [&] { p.stablo.UkloniPoslednji(); };
    const auto dodaj = [&] { p.stablo.Dodaj(p.redovi[RedKoraka]); };
    // Each pair starts where the last one left.
    p.Par([] {}, napred, [] {}, dodaj);
    p.Meri(stanje, nazad, napred, ukloni, dodaj);
}

void KorakNazad(benchmark::State& stanje, Izgled izgled) {
    Poredjenje p(izgled, "Koraci");
    DoKoraka(p);
    const auto nazad = [&] { p.Dugme("Prethodna")->click(); };
    const auto napred = [&] { p.Dugme("Sledeca")->click(); };
    const auto ukloni = [&] { p.stablo.UkloniPoslednji(); };
    const auto dodaj = [&] { p.stablo.Dodaj(p.redovi[RedKoraka]); };
    p.Par(napred, nazad, dodaj, ukloni);
    p.Meri(stanje, napred, nazad, dodaj, ukloni);
}

// Each measure in each theme and zoom step, 41 pairs a benchmark.
const bool registrovano = [] {
    struct Mera {
        const char* ime;
        void (*meri)(benchmark::State&, Izgled);
    };
    const Mera mere[] = {{"Prozor/Izvrsavanje", Izvrsavanje},
                         {"Prozor/Sledeca", Korak},
                         {"Prozor/Prethodna", KorakNazad}};
    for (const Mera& mera : mere) {
        for (const int procenat : {100, 200}) {
            for (const bool tamna : {false, true}) {
                const std::string ime = std::string(mera.ime) + (tamna ? "/Tamna/" : "/Svetla/") +
                                        std::to_string(procenat);
                benchmark::RegisterBenchmark(ime.c_str(), mera.meri, Izgled{tamna, procenat})
                    ->UseManualTime()
                    ->Iterations(41)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
