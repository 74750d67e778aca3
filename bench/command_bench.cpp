// The kavro command run once per job, as a script over many piles runs it:
// a process of its own, whose one call of the engine is the first, on
// examples/soft_clay_pile (a scratch copy). Wall time per run, with the page
// faults of the process (the pages its first call touches).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void BM_CommandRun(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("kavro_bench_command_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path example = fs::path(KAVRO_EXAMPLES) / "soft_clay_pile";
    for (const char* f : {"NAMES.DAT", "input.dat"})
        fs::copy_file(example / f, dir / f, fs::copy_options::overwrite_existing);
    const std::string command = KAVRO_COMMAND, job = dir.string();
    char* const argv[] = {const_cast<char*>(command.c_str()), const_cast<char*>(job.c_str()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);

    long faults = 0;
    for (auto _ : state) {
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, command.c_str(), &quiet, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the command did not run the example to a clean end");
            break;
        }
        getrusage(RUSAGE_CHILDREN, &after);
        faults += after.ru_minflt - before.ru_minflt;
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(dir);
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CommandRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
