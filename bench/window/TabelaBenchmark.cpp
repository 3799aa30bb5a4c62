// The procedure table alone against a plain QTreeWidget holding the same
// rows: a run that fills it whole (scroll included) and painting it with its
// marks. The rows are a 32-bit two's complement division with differing
// signs, the longest procedure the program makes (98 rows). What a run costs
// in the window, until its last paint, is IzvrsavanjeBenchmark's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <cstdint>
#include <string>
#include <vector>

#include "registers/Postupak.h"
#include "registers/Promene.h"
#include "twos_complement/PotpuniKomplement.h"
#include "window/tabela/Konvertuj.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

constexpr std::int32_t Vel = 32;

std::string Trag() {
    PotpuniKomplement a(Vel);
    a.PostaviVrednost(-2011437963);
    PotpuniKomplement b(Vel);
    b.PostaviVrednost(48271);
    return (a / b).VratiPostupak();
}

// Numbered and cut as the window does it after a run.
std::vector<postupak::Celije> Redovi(const std::string& trag) {
    std::vector<std::string> numerisani = postupak::Numerisi(trag);
    numerisani.pop_back();
    std::vector<postupak::Celije> redovi;
    for (const std::string& red : numerisani) {
        redovi.push_back(postupak::Iseci(red, postupak::PoljaDeljenja));
    }
    return redovi;
}

QFont Font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    return font;
}

// The plain tree with the table's columns and the same cells, font and
// alignment, as the table was filled before it had marks.
void NapraviKolone(QTreeWidget& stablo) {
    stablo.setRootIsDecorated(false);
    stablo.header()->setStretchLastSection(false);
    stablo.header()->setMinimumSectionSize(1);
    stablo.setColumnCount(5);
    const int sirine[] = {30, 12 * Vel, 12 * Vel, 12 * Vel, 500};
    const QString naslovi[] = {"Br.", "M", "A", "P", "Komentar"};
    for (int i = 0; i < 5; ++i) {
        stablo.headerItem()->setText(i, naslovi[i]);
        stablo.headerItem()->setTextAlignment(
            i, (i == 0 || i == 4 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        stablo.setColumnWidth(i, sirine[i]);
    }
}

void Popuni(QTreeWidget& stablo, const std::vector<postupak::Celije>& redovi, const QFont& font) {
    QList<QTreeWidgetItem*> vrste;
    for (const postupak::Celije& celije : redovi) {
        auto* vrsta = new QTreeWidgetItem;
        for (int i = 0; i < static_cast<int>(celije.size()); ++i) {
            vrsta->setText(i, Konvertuj(celije[static_cast<std::size_t>(i)]));
            vrsta->setFont(i, font);
            vrsta->setData(i, Qt::TextAlignmentRole,
                           stablo.headerItem()->data(i, Qt::TextAlignmentRole));
        }
        vrste.append(vrsta);
    }
    stablo.addTopLevelItems(vrste);
}

// Big enough to show every row and column, so that painting draws all cells.
void PrikaziSve(QTreeWidget& stablo) {
    stablo.resize(30 + 3 * 12 * Vel + 500 + 40, 60 + 98 * 22);
    stablo.show();
    stablo.doItemsLayout();
}

void Slikaj(benchmark::State& stanje, QTreeWidget& stablo) {
    QImage slika(stablo.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : stanje) {
        stablo.render(&slika);
        benchmark::DoNotOptimize(slika.constBits());
    }
}

void SlikanjeObicnogStabla(benchmark::State& stanje) {
    QTreeWidget stablo;
    NapraviKolone(stablo);
    Popuni(stablo, Redovi(Trag()), Font());
    PrikaziSve(stablo);
    Slikaj(stanje, stablo);
}

void SlikanjeTabeleSaOznakama(benchmark::State& stanje) {
    TabelaPostupka tabela(Font(), nullptr);
    tabela.DodajKolone(Vel, false);
    std::vector<postupak::Celije> redovi = Redovi(Trag());
    std::vector<postupak::Celije> oznake = postupak::OznaciPromene(redovi, postupak::PoljaDeljenja);
    tabela.PrikaziPostupak(std::move(redovi), std::move(oznake), true, true);
    PrikaziSve(tabela);
    Slikaj(stanje, tabela);
}

// From the cut rows to a laid-out tree.
void PunjenjeObicnogStabla(benchmark::State& stanje) {
    QTreeWidget stablo;
    stablo.resize(875, 235);
    stablo.show();
    const QFont font = Font();
    const std::vector<postupak::Celije> redovi = Redovi(Trag());
    for (auto _ : stanje) {
        stanje.PauseTiming();
        stablo.clear();
        NapraviKolone(stablo);
        stablo.doItemsLayout();
        stanje.ResumeTiming();
        Popuni(stablo, redovi, font);
        stablo.doItemsLayout();
    }
}

// A whole run from the trace: numbering, cutting, marking, the rows, the
// layout and the scroll to the last row, which waits for that layout.
void PrikazPostupka(benchmark::State& stanje) {
    TabelaPostupka tabela(Font(), nullptr);
    tabela.resize(875, 235);
    tabela.show();
    const std::string trag = Trag();
    for (auto _ : stanje) {
        stanje.PauseTiming();
        tabela.DodajKolone(Vel, false);
        tabela.doItemsLayout();
        stanje.ResumeTiming();
        std::vector<postupak::Celije> redovi = Redovi(trag);
        std::vector<postupak::Celije> oznake =
            postupak::OznaciPromene(redovi, postupak::PoljaDeljenja);
        tabela.PrikaziPostupak(std::move(redovi), std::move(oznake), true, true);
        tabela.doItemsLayout();
        benchmark::DoNotOptimize(tabela.verticalScrollBar()->value());
    }
}

BENCHMARK(SlikanjeObicnogStabla)->Name("Slikanje/ObicnoStablo")->Unit(benchmark::kMicrosecond);
BENCHMARK(SlikanjeTabeleSaOznakama)
    ->Name("Slikanje/TabelaSaOznakama")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PunjenjeObicnogStabla)->Name("Punjenje/ObicnoStablo")->Unit(benchmark::kMicrosecond);
BENCHMARK(PrikazPostupka)->Name("Punjenje/TabelaPostupka")->Unit(benchmark::kMicrosecond);

}  // namespace

// The widgets need one QApplication; the offscreen platform needs no display,
// and its one screen is large enough for the window at every zoom step.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" EKRAN_MERENJA);
    QApplication aplikacija(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
