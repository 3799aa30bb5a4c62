// The window's start as a whole process, in each language, against an empty
// fixed-size main window with a menu bar (PrazanProzor): loading the program
// and its libraries, making the window, putting it in the language as
// --jezik does, showing it, the first paint and the way out. Each program is
// ended right after its first paint by the preloaded PrvoCrtanje, and
// measured from the outside: the time from its spawn until it has exited,
// its peak resident memory (the kernel's maxrss), and the processor time it
// used (user and system), which a busy machine disturbs less.
//
// The programs run in rounds, one after another, the order turned by one
// each round, so that a busy machine slows all alike: Pocetak/SrLatn
// alternates the empty window and the program in Serbian Latin;
// Pocetak/SrCyrl and Pocetak/En add the language, against both. The
// counters are the medians (milliseconds, MiB) and their ratios: "odnos",
// "odnos_MiB" and "odnos_cpu" the language's against the empty window's,
// "prema_latinici", "prema_latinici_MiB" and "prema_latinici_cpu" against
// Serbian Latin's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArgumentiProcesa.h"
#include "Medijana.h"

extern char** environ;

namespace {

// This process's environment (the offscreen platform and its screen
// included) with PrvoCrtanje preloaded.
class Okruzenje {
public:
    Okruzenje() {
        constexpr std::string_view Preload = "LD_PRELOAD=";
        for (char** promenljiva = environ; *promenljiva != nullptr; ++promenljiva) {
            if (std::string_view(*promenljiva).substr(0, Preload.size()) != Preload) {
                kopije_.emplace_back(*promenljiva);
            }
        }
        kopije_.push_back(std::string(Preload) + PRVO_CRTANJE);
        for (std::string& promenljiva : kopije_) {
            envp_.push_back(promenljiva.data());
        }
        envp_.push_back(nullptr);
    }
    [[nodiscard]] char* const* envp() const { return envp_.data(); }

private:
    std::vector<std::string> kopije_;
    std::vector<char*> envp_;
};

struct Merenje {
    double ms;
    double mib;
    double cpuMs;
};

double Ms(const timeval& vreme) {
    return static_cast<double>(vreme.tv_sec) * 1e3 + static_cast<double>(vreme.tv_usec) / 1e3;
}

// One start, its output and its warnings thrown away; nothing when it fails.
std::optional<Merenje> Pokreni(const ArgumentiProcesa& program, const Okruzenje& okruzenje) {
    posix_spawn_file_actions_t radnje{};
    posix_spawn_file_actions_init(&radnje);
    posix_spawn_file_actions_addopen(&radnje, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&radnje, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto pocetak = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int greska =
        posix_spawn(&pid, program.putanja(), &radnje, nullptr, program.argv(), okruzenje.envp());
    posix_spawn_file_actions_destroy(&radnje);
    if (greska != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage potrosnja{};
    if (wait4(pid, &status, 0, &potrosnja) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pocetak)
            .count();
    // Linux gives maxrss in KiB.
    return Merenje{ms, static_cast<double>(potrosnja.ru_maxrss) / 1024,
                   Ms(potrosnja.ru_utime) + Ms(potrosnja.ru_stime)};
}

ArgumentiProcesa Prozor(const char* jezik) { return {ARITMETIKA, {"--jezik", jezik}}; }

// jezik is --jezik's name; "sr-Latn" measures Serbian Latin alone.
void Pocetak(benchmark::State& stanje, const char* jezik) {
    const Okruzenje okruzenje;
    const bool latinica = std::strcmp(jezik, "sr-Latn") == 0;
    std::vector<ArgumentiProcesa> programi;
    programi.emplace_back(PRAZAN_PROZOR, std::vector<std::string>{});
    programi.push_back(Prozor("sr-Latn"));
    if (!latinica) {
        programi.push_back(Prozor(jezik));
    }
    const std::size_t meren = programi.size() - 1;
    std::vector<std::vector<double>> vremena(programi.size());
    std::vector<std::vector<double>> memorija(programi.size());
    std::vector<std::vector<double>> procesor(programi.size());
    // One round unmeasured: the files in the page cache, as on a second start.
    bool zagrejano = false;
    std::size_t krug = 0;
    const auto odigraj = [&]() -> bool {
        for (std::size_t i = 0; i < programi.size(); ++i) {
            const std::size_t koji = (i + krug) % programi.size();
            const std::optional<Merenje> merenje = Pokreni(programi[koji], okruzenje);
            if (!merenje) {
                return false;
            }
            if (zagrejano) {
                vremena[koji].push_back(merenje->ms);
                memorija[koji].push_back(merenje->mib);
                procesor[koji].push_back(merenje->cpuMs);
            }
        }
        ++krug;
        return true;
    };
    if (!odigraj()) {
        stanje.SkipWithError("a start failed");
        return;
    }
    zagrejano = true;
    for (auto _ : stanje) {
        if (!odigraj()) {
            stanje.SkipWithError("a start failed");
            return;
        }
        stanje.SetIterationTime(vremena[meren].back() / 1e3);
    }
    const auto prijavi = [&](const std::string& ime, std::size_t koji) {
        stanje.counters[ime + "_ms"] = Medijana(vremena[koji]);
        stanje.counters[ime + "_MiB"] = Medijana(memorija[koji]);
        stanje.counters[ime + "_cpu_ms"] = Medijana(procesor[koji]);
    };
    const auto odnos = [&](const std::string& ime, std::size_t koji, std::size_t prema) {
        stanje.counters[ime] = Medijana(vremena[koji]) / Medijana(vremena[prema]);
        stanje.counters[ime + "_MiB"] = Medijana(memorija[koji]) / Medijana(memorija[prema]);
        stanje.counters[ime + "_cpu"] = Medijana(procesor[koji]) / Medijana(procesor[prema]);
    };
    prijavi("prazan", 0);
    prijavi("prozor", meren);
    odnos("odnos", meren, 0);
    if (!latinica) {
        prijavi("latinica", 1);
        odnos("prema_latinici", meren, 1);
    }
}

const bool registrovano = [] {
    struct Jezik {
        const char* ime;
        const char* jezik;
    };
    for (const auto& [ime, jezik] :
         {Jezik{"Pocetak/SrLatn", "sr-Latn"}, Jezik{"Pocetak/SrCyrl", "sr-Cyrl"},
          Jezik{"Pocetak/En", "en"}}) {
        benchmark::RegisterBenchmark(ime, Pocetak, jezik)
            ->UseManualTime()
            ->Iterations(31)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
