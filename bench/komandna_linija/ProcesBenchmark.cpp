// Whole-process runs of the command line: start, read the arguments, run,
// print, exit. "--version" is the floor every run pays (loading the program
// and its libraries); a 32-bit two's complement division in each format is
// measured against it, the xlsx workbook also alternated with it run by run,
// so that both meet the same machine, minimums compared; and the grading of
// that division's whole table (--proveri), the same two ways.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ArgumentiProcesa.h"

extern char** environ;

namespace {

// The program with these arguments.
ArgumentiProcesa Aritmetika(std::vector<std::string> argumenti) {
    return {ARITMETIKA, std::move(argumenti)};
}

// One run with its output thrown away: true when it exits with status 0.
bool JednomPokreni(const ArgumentiProcesa& argv, const posix_spawn_file_actions_t& radnje) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv.putanja(), &radnje, nullptr, argv.argv(), environ) != 0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class BezIzlaza {
public:
    BezIzlaza() {
        posix_spawn_file_actions_init(&radnje_);
        posix_spawn_file_actions_addopen(&radnje_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    BezIzlaza(const BezIzlaza&) = delete;
    BezIzlaza& operator=(const BezIzlaza&) = delete;
    ~BezIzlaza() { posix_spawn_file_actions_destroy(&radnje_); }
    [[nodiscard]] const posix_spawn_file_actions_t& radnje() const { return radnje_; }

private:
    posix_spawn_file_actions_t radnje_{};
};

// Runs the program with its output thrown away; fails the benchmark when it
// does not exit with status 0.
void Pokreni(benchmark::State& stanje, const std::vector<std::string>& argumenti) {
    const ArgumentiProcesa argv = Aritmetika(argumenti);
    const BezIzlaza bezIzlaza;
    for (auto _ : stanje) {
        if (!JednomPokreni(argv, bezIzlaza.radnje())) {
            stanje.SkipWithError("the program failed");
            break;
        }
    }
}

// The file a workbook is written to, removed at the end.
class PrivremeniFajl {
public:
    PrivremeniFajl() {
        const char* folder = std::getenv("TMPDIR");
        ime_ = std::string(folder != nullptr ? folder : "/tmp") + "/aritmetika-XXXXXX";
        const int opisnik = mkstemp(ime_.data());
        if (opisnik >= 0) {
            close(opisnik);
        }
    }
    PrivremeniFajl(const PrivremeniFajl&) = delete;
    PrivremeniFajl& operator=(const PrivremeniFajl&) = delete;
    ~PrivremeniFajl() { std::remove(ime_.c_str()); }
    [[nodiscard]] const std::string& ime() const { return ime_; }

private:
    std::string ime_;
};

std::vector<std::string> ArgumentiDeljenja(const std::string& format) {
    return {"-z", "pk", "-b", "32", "-f", format, "-2011437963", "/", "48271"};
}

std::vector<std::string> Xlsx32(const PrivremeniFajl& fajl) {
    std::vector<std::string> argumenti = ArgumentiDeljenja("xlsx");
    argumenti.insert(argumenti.begin(), {"-o", fajl.ime()});
    return argumenti;
}

void Xlsx(benchmark::State& stanje) {
    const PrivremeniFajl fajl;
    Pokreni(stanje, Xlsx32(fajl));
}

// Each iteration runs --version and then the other run, each timed on its
// own; the counters are the shortest run of each and their ratio.
void NaizmenicnoSaVerzijom(benchmark::State& stanje, const ArgumentiProcesa& drugi,
                           const char* ime) {
    const ArgumentiProcesa verzija = Aritmetika({"--version"});
    const BezIzlaza bezIzlaza;
    using Sat = std::chrono::steady_clock;
    double najkracaVerzija = std::numeric_limits<double>::infinity();
    double najkraciDrugi = najkracaVerzija;
    const auto izmeri = [&](const ArgumentiProcesa& argv, double& najkraci) {
        const Sat::time_point pocetak = Sat::now();
        const bool uspeo = JednomPokreni(argv, bezIzlaza.radnje());
        najkraci = std::min(
            najkraci, std::chrono::duration<double, std::milli>(Sat::now() - pocetak).count());
        return uspeo;
    };
    for (auto _ : stanje) {
        if (!izmeri(verzija, najkracaVerzija) || !izmeri(drugi, najkraciDrugi)) {
            stanje.SkipWithError("the program failed");
            break;
        }
    }
    stanje.counters["verzija_ms"] = najkracaVerzija;
    stanje.counters[ime] = najkraciDrugi;
    stanje.counters["odnos"] = najkraciDrugi / najkracaVerzija;
}

void XlsxPremaVerziji(benchmark::State& stanje) {
    const PrivremeniFajl fajl;
    NaizmenicnoSaVerzijom(stanje, Aritmetika(Xlsx32(fajl)), "xlsx_ms");
}

// The grading of the division's whole table (97 rows, right), as a teacher
// runs it: the table written by the program itself, as TSV.
class TabelaDeljenja {
public:
    TabelaDeljenja() {
        std::vector<std::string> argumenti = ArgumentiDeljenja("tsv");
        argumenti.insert(argumenti.begin(), {"-o", fajl_.ime()});
        const BezIzlaza bezIzlaza;
        napisana_ = JednomPokreni(Aritmetika(argumenti), bezIzlaza.radnje());
        provera_ = ArgumentiDeljenja("tsv");
        // No format with --proveri: drop "-f tsv".
        provera_.erase(provera_.begin() + 4, provera_.begin() + 6);
        provera_.insert(provera_.begin(), {"--proveri", fajl_.ime()});
    }
    [[nodiscard]] bool napisana() const { return napisana_; }
    [[nodiscard]] const std::vector<std::string>& provera() const { return provera_; }

private:
    PrivremeniFajl fajl_;
    bool napisana_ = false;
    std::vector<std::string> provera_;
};

void Provera32(benchmark::State& stanje) {
    const TabelaDeljenja tabela;
    if (!tabela.napisana()) {
        stanje.SkipWithError("the table could not be written");
        return;
    }
    Pokreni(stanje, tabela.provera());
}

void ProveraPremaVerziji(benchmark::State& stanje) {
    const TabelaDeljenja tabela;
    if (!tabela.napisana()) {
        stanje.SkipWithError("the table could not be written");
        return;
    }
    NaizmenicnoSaVerzijom(stanje, Aritmetika(tabela.provera()), "provera_ms");
}

void Verzija(benchmark::State& stanje) { Pokreni(stanje, {"--version"}); }

void Deljenje32(benchmark::State& stanje, const char* format) {
    Pokreni(stanje, ArgumentiDeljenja(format));
}

}  // namespace

BENCHMARK(Verzija)->Name("Proces/--version")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tekst, "tekst")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tsv, "tsv")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, csv, "csv")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, md, "md")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, html, "html")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tex, "tex")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Xlsx)->Name("Deljenje32/xlsx")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(XlsxPremaVerziji)
    ->Name("Proces/xlsx-naizmenicno-sa---version")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(Provera32)
    ->Name("Proces/--proveri-deljenje32")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ProveraPremaVerziji)
    ->Name("Proces/--proveri-naizmenicno-sa---version")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
