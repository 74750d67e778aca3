// The kavro command run once per job, as a script over many piles runs it:
// a process of its own, whose one call of the engine is the first. Wall time
// per run, with the page faults of the process (the pages its first call
// touches). Jobs: examples/soft_clay_pile, and examples/pushover_and_buckling
// with its buckling analysis raised to 100 trials, and the same for a steel
// pipe's buckling job of tests/data, whose trials each bend on a curve of
// the pipe computed at the trial's thrust; cases solved along their path
// from rest beside one that is not, and a case whose hinge cycles beside one
// that converges from rest and one that ends without a state (each a copy
// in a scratch directory). The environment variable KAVRO_BENCH_COMMAND names another
// build's command to time instead of this one's, so that two builds compare
// on one machine.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Command() {
    const char* other = std::getenv("KAVRO_BENCH_COMMAND");
    return other && *other ? other : KAVRO_COMMAND;
}

// A scratch job directory holding the job of `input_file`, with the value line `line` after the line `keyword` replaced by `value`
// where a keyword is given.
fs::path Make_Job(const fs::path& input_file, const char* name, const std::string& keyword = "", int line = 0,
                  const std::string& value = "") {
    const fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.out\nmessages.out\n";
    std::ifstream in(input_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string input = text.str();
    if (!keyword.empty()) {
        std::size_t at = input.find(keyword + "\n");
        for (int k = 0; k < line && at != std::string::npos; ++k) at = input.find('\n', at) + 1;
        if (at != std::string::npos) input.replace(at, input.find('\n', at) - at, value);
    }
    std::ofstream(dir / "input.dat", std::ios::binary) << input;
    return dir;
}

// Runs of the command on the job in `dir`, each to the end it must reach:
// the exit status `exit_status` (0 a clean end, 1 warnings only, 2 an
// error).
void Time_Command(benchmark::State& state, const fs::path& dir, int exit_status = 0) {
    const std::string command = Command(), job = dir.string();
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
            !WIFEXITED(status) || WEXITSTATUS(status) != exit_status) {
            state.SkipWithError("the command did not run the job to the end it must reach");
            break;
        }
        getrusage(RUSAGE_CHILDREN, &after);
        faults += after.ru_minflt - before.ru_minflt;
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(dir);
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

fs::path Example(const char* name) { return fs::path(KAVRO_EXAMPLES) / name / "input.dat"; }

void BM_CommandRun(benchmark::State& state) {
    Time_Command(state, Make_Job(Example("soft_clay_pile"), "kavro_bench_command_"));
}
BENCHMARK(BM_CommandRun)->UseRealTime()->Unit(benchmark::kMillisecond);

// The buckling analysis of the example at 100 thrusts from 0 to its largest
// compression (line 2 of its block): every trial on the curves of its own
// thrust.
void BM_BucklingExample100Trials(benchmark::State& state) {
    Time_Command(state, Make_Job(Example("pushover_and_buckling"), "kavro_bench_buckling_",
                                 "PILE BUCKLING ANALYSIS DATA", 2, "100"));
}
BENCHMARK(BM_BucklingExample100Trials)->UseRealTime()->Unit(benchmark::kMillisecond);

// A fixed-head 24 in steel pipe beside a loading case at 100 kips, 100
// trials to 780 kips: a curve of the pipe per trial thrust.
void BM_BucklingPipe100Trials(benchmark::State& state) {
    const fs::path job = fs::path(KAVRO_TEST_DATA) / "optional_step_curves" / "buckling_fixed_pipe_loading_case_at_100k.dat";
    // Its soft clay is stronger than the criterion advises: a warning.
    Time_Command(state, Make_Job(job, "kavro_bench_buckling_pipe_", "PILE BUCKLING ANALYSIS DATA", 2, "100"), 1);
}
BENCHMARK(BM_BucklingPipe100Trials)->UseRealTime()->Unit(benchmark::kMillisecond);

// Cases solved along their path from rest, each beside the same pile where
// the path does not run. A brittle section (a curve falling after its peak)
// given 3.0 in at a free head, whose state from rest is past the peak: the
// path of 8 sub-steps; the same pile under the shear that gives 2.99 in,
// which converges from rest below the peak.
fs::path Path_Job(const char* name) { return fs::path(KAVRO_TEST_DATA) / "solve_paths" / (std::string(name) + ".dat"); }

void BM_GivenDeflectionAlongItsPath(benchmark::State& state) {
    Time_Command(state, Make_Job(Path_Job("brittle_free_head_given_deflection_3in_off_its_path"), "kavro_bench_path_"));
}
BENCHMARK(BM_GivenDeflectionAlongItsPath)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ShearFromRestBesideIt(benchmark::State& state) {
    Time_Command(state, Make_Job(Path_Job("brittle_free_head_shear_41960_path"), "kavro_bench_no_path_"));
}
BENCHMARK(BM_ShearFromRestBesideIt)->UseRealTime()->Unit(benchmark::kMillisecond);

// An SI fixed-head push-over of 7 steps at 500 increments, two of which
// (steps 5 and 6) find no state from rest and run the path, the head at its
// capacity.
void BM_PushoverWithStepsAlongTheirPath(benchmark::State& state) {
    Time_Command(state, Make_Job(Path_Job("pushover_si_7_steps_step_5_from_rest"), "kavro_bench_path_pushover_"));
}
BENCHMARK(BM_PushoverWithStepsAlongTheirPath)->UseRealTime()->Unit(benchmark::kMillisecond);

// The soft-clay pipe (Mp 3.0e6 in-lb) on a rotational spring at 1.0E-5 in
// and 1,000 iterations, its loading case on line 2 of LOADING: at 0.80 of
// its fixed-head collapse load it converges from rest; at 0.85 of it on a
// spring of 1e8 its hinge cycles, and the case is solved on with its hinges
// following their curvature; at 0.88 on a spring of 1e7 that creeps too,
// and the hinges held at Mp settle it; at 1.02 on a spring of 1e8 nothing
// settles, and the case ends without a state (Runtime Error 10) after its
// iteration, the solve on and the held passes, each to the iteration
// limit.
void Time_Spring_Case(benchmark::State& state, const char* line, int exit_status) {
    Time_Command(state, Make_Job(Path_Job("rotational_spring_1e8_at_0.85_between_two_that_converge"), "kavro_bench_spring_",
                                 "LOADING", 2, line),
                 exit_status);
}
void BM_SpringCaseFromRest(benchmark::State& state) { Time_Spring_Case(state, "1 3 54253 1e8 0.0 1", 0); }
BENCHMARK(BM_SpringCaseFromRest)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_SpringCaseSolvedOn(benchmark::State& state) { Time_Spring_Case(state, "1 3 57644 1e8 0.0 1", 0); }
BENCHMARK(BM_SpringCaseSolvedOn)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_SpringCaseHingesHeld(benchmark::State& state) { Time_Spring_Case(state, "1 3 59679 1e7 0.0 1", 0); }
BENCHMARK(BM_SpringCaseHingesHeld)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_SpringCaseWithoutAState(benchmark::State& state) { Time_Spring_Case(state, "1 3 69173 1e8 0.0 1", 2); }
BENCHMARK(BM_SpringCaseWithoutAState)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
