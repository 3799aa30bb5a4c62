// Whole-process runs of the command line: start, read the arguments, run,
// print, exit. "--version" is the floor every run pays (loading the program
// and its libraries); a 32-bit two's complement division in each format is
// measured against it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with its output thrown away; fails the benchmark when it
// does not exit with status 0.
void Pokreni(benchmark::State& stanje, const std::vector<std::string>& argumenti) {
    std::vector<char*> argv;
    std::string program = ARITMETIKA;
    argv.push_back(program.data());
    std::vector<std::string> kopije = argumenti;
    for (std::string& argument : kopije) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t radnje;
    posix_spawn_file_actions_init(&radnje);
    posix_spawn_file_actions_addopen(&radnje, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : stanje) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &radnje, nullptr, argv.data(), environ) != 0) {
            stanje.SkipWithError("posix_spawn failed");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            stanje.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&radnje);
}

void Verzija(benchmark::State& stanje) { Pokreni(stanje, {"--version"}); }

void Deljenje32(benchmark::State& stanje, const char* format) {
    Pokreni(stanje, {"-z", "pk", "-b", "32", "-f", format, "-2011437963", "/", "48271"});
}

}  // namespace

BENCHMARK(Verzija)->Name("Proces/--version")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tekst, "tekst")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tsv, "tsv")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, csv, "csv")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, md, "md")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, html, "html")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Deljenje32, tex, "tex")->Unit(benchmark::kMillisecond)->UseRealTime();
