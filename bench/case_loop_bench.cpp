// Timings of examples/soft_clay_pile. The analysis alone: both loading cases
// from their set-up to convergence at 100 and at 500 increments, one solution
// pass, one p-y pass, one test of the springs against their curves and the
// record and estimate of whether a pass has settled at 500 increments; the job is read by the engine's own reader and converted as a
// run converts it, and the per-case report is left out. The whole call: KGO on the 500-increment job, reading, echo, results
// and files included. The reset at the start of a call, after a large job
// and after the example. Formatting per number of the results tables' fields.
// The heavy jobs of tests/data/heavy_jobs, their loading cases alone the same
// way and their whole calls: a drilled shaft with nonlinear bending in clay
// over sand at 500 increments (the file has 200) and at 400, and a shaft
// socketed in weak rock. Two elastic-plastic piles, one whose loading case
// holds no hinge and one that holds its hinges at Mp: the case from its
// set-up to convergence, and one pass of its iteration at convergence.
// Read the figures as ratios of one run: the machine's speed cancels.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "engine/entry.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "solver/settling.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "input/settle_job_model.h"
#include "input/soil_profile.h"
#include "input/unit_conversion.h"
#include "kavro/kgo.h"
#include "section/section_driver.h"
#include "soil/py_dispatch.h"
#include "soil/soil_state.h"

namespace {

namespace fs = std::filesystem;
using namespace kavro;

std::string Read_Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path kExample = fs::path(KAVRO_EXAMPLES) / "soft_clay_pile" / "input.dat";

// A scratch job directory: a copy of an input data file with n increments.
class Job_Dir {
public:
    Job_Dir(int n, const std::string& name, const fs::path& from = kExample)
        // The process id in the name: two benchmark runs at once must not
        // share a job directory (one's files would be another's input).
        : dir_(fs::temp_directory_path() / (name + std::to_string(n) + "_" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        std::string input = Read_Text(from);
        const std::string key = "NumberPileIncrements\n";
        const auto at = input.find(key) + key.size();
        input.replace(at, input.find('\n', at) - at, std::to_string(n));
        std::ofstream(dir_ / "input.dat") << input;
        std::ofstream(dir_ / "NAMES.DAT") << "input.dat\nreport.out\nplot.out\nmessages.out\n";
    }
    ~Job_Dir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& path() const { return dir_; }

    // One whole call of the engine in the job's directory.
    int Call_KGO() const {
        const fs::path here = fs::current_path();
        fs::current_path(dir_);
        const int result = KGO(9008, 1);
        fs::current_path(here);
        return result;
    }

private:
    fs::path dir_;
};

// The example with n increments, read and made ready for the loading cases
// the way a full analysis prepares them.
class Job {
public:
    explicit Job(int n, const fs::path& from = kExample) : files_(n, "kavro_bench_", from), dir_(files_.path()) {
        const fs::path here = fs::current_path();
        fs::current_path(dir_);
        job_control().b_Stop_After_Echo = true;
        const int result = KGO(9008, 1);
        job_control().b_Stop_After_Echo = false;
        fs::current_path(here);
        if (result != 0) {
            error_ = "reading the job ended with " + std::to_string(result);
            return;
        }
        report().open((dir_ / "report.out").string());
        plot_file().open((dir_ / "plot.out").string());
        messages().open((dir_ / "messages.out").string());

        Set_Unit_Labels(options().IUNITS);
        Convert_Input_Units_US();
        Settle_Job_Model();
        NodeModel& nm = nodes();
        nm.Num_Nodes = n + 1;
        Set_Up_Case_Nodes(pile_sections().Pile_Length, 0);
        for (int s = 1; s <= pile_sections().Num_Sections; ++s) {
            section_driver().i_Current_Section = s;
            if (!Compute_Section_EI()) break;
        }
        run_state().b_MEI_Tables_Computed = true;
        if (!Compute_Layering_Corrections() || Run_Failed())
            error_ = "preparing the job ended with " + std::to_string(run_status().i_Error_Code);
    }
    ~Job() { Close_Job_Channels(); }
    const std::string& error() const { return error_; }

    // Both loading cases, from their set-up to convergence.
    bool Run_Cases() {
        for (int c = 1; c <= loading().Num_Load_Cases; ++c) {
            Set_Up_Loading_Case(c);
            const Case_Result r = Solve_Load_Case(c, Case_Head_Loading(c), Case_Solve_Options{});
            if (r.outcome != Case_Outcome::Converged) return false;
            iterations_ += r.iterations;
        }
        return true;
    }
    // Solutions run by the last Run_Cases.
    int take_iterations() {
        const int n = iterations_;
        iterations_ = 0;
        return n;
    }

private:
    Job_Dir files_;
    fs::path dir_;
    std::string error_;
    int iterations_ = 0;
};

// Every loading case of the job, from its set-up to convergence.
void Time_Cases(benchmark::State& state, Job& job) {
    if (!job.error().empty()) {
        state.SkipWithError(job.error().c_str());
        return;
    }
    int solutions = 0;
    for (auto _ : state) {
        if (!job.Run_Cases()) {
            state.SkipWithError("a loading case did not converge");
            return;
        }
        solutions = job.take_iterations();
    }
    state.counters["solutions"] = solutions;   // of all the cases
}

void BM_CompleteAnalysis(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    Time_Cases(state, job);
}
BENCHMARK(BM_CompleteAnalysis)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// A heavy job with n increments.
void BM_HeavyJobCases(benchmark::State& state, const char* file, int n) {
    Job job(n, fs::path(KAVRO_HEAVY_JOBS) / file);
    Time_Cases(state, job);
}
BENCHMARK_CAPTURE(BM_HeavyJobCases, shaft_500, "heavy_shaft200.dat", 500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeavyJobCases, shaft_400, "heavy_shaft400.dat", 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeavyJobCases, rock_500, "heavy_rock500.dat", 500)->Unit(benchmark::kMillisecond);

// Whether the job's cases were solved; where not, the benchmark is skipped.
bool Solved(benchmark::State& state, Job& job) {
    if (job.error().empty() && job.Run_Cases()) return true;
    state.SkipWithError("the job could not be solved");
    return false;
}

// One solution pass on the converged moduli of the last case.
void BM_SolverPass(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!Solved(state, job)) return;
    for (auto _ : state) {
        if (!Solve_Pile_Iteration(2)) {
            state.SkipWithError("a solution pass failed");
            return;
        }
        benchmark::DoNotOptimize(nodes().Deflection[1]);
    }
}
BENCHMARK(BM_SolverPass)->Arg(500)->Unit(benchmark::kMicrosecond);

// One p-y pass over the nodes on the converged deflections of the last case.
void BM_PYPass(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!Solved(state, job)) return;
    for (auto _ : state) {
        if (!Compute_py_Dispatch_Pass()) {
            state.SkipWithError("a p-y pass failed");
            return;
        }
        benchmark::DoNotOptimize(nodes().Soil_Modulus[1]);
    }
}
BENCHMARK(BM_PYPass)->Arg(500)->Unit(benchmark::kMicrosecond);

// The test of a pass whose deflections meet the tolerance: how far the
// springs lie from their curves, on the converged state of the last case.
// It reads the curves the last pass kept, beside BM_PYPass, which builds or
// finds them and stores the moduli.
void BM_SpringCurveGap(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!Solved(state, job)) return;
    for (auto _ : state) benchmark::DoNotOptimize(Measure_Spring_Curve_Gap().gap);
}
BENCHMARK(BM_SpringCurveGap)->Arg(500)->Unit(benchmark::kMicrosecond);

// Whether a pass has settled, on the converged state of the last case: the
// copy of the deflections every pass makes (Settling_Record), beside
// BM_SolverPass, and the estimate a pass that meets the tolerance takes
// (Settling_Estimate), beside BM_SpringCurveGap.
void BM_Case_Settling_Record(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!Solved(state, job)) return;
    int pass = 2;
    for (auto _ : state) Record_Settling_Pass(pass++);
}
BENCHMARK(BM_Case_Settling_Record)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Case_Settling_Estimate(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!Solved(state, job)) return;
    for (auto _ : state) benchmark::DoNotOptimize(Estimate_Case_Settling().remaining);
}
BENCHMARK(BM_Case_Settling_Estimate)->Arg(500)->Unit(benchmark::kMicrosecond);

// Elastic-plastic piles: examples/pushover_and_buckling, whose loading case
// holds no hinge (its moment stays below Mp), and a 24 in pipe on a
// rotational spring whose case is solved again with its hinges held at Mp
// until they settle. Each at the 100 increments of its file.
const fs::path kNoHingeHeld = fs::path(KAVRO_EXAMPLES) / "pushover_and_buckling" / "input.dat";
const fs::path kHingesHeld =
    fs::path(KAVRO_TEST_DATA) / "solve_paths" / "api_sand_rotational_spring_1e7_at_0.87_between_two_that_converge.dat";

// The loading case from its set-up to convergence.
void BM_ElasticPlasticCase(benchmark::State& state, const fs::path* file) {
    Job job(100, *file);
    Time_Cases(state, job);
}
BENCHMARK_CAPTURE(BM_ElasticPlasticCase, no_hinge_held, &kNoHingeHeld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElasticPlasticCase, hinges_held, &kHingesHeld)->Unit(benchmark::kMillisecond);

// One pass of the iteration on the converged state of the case: a solution,
// a p-y pass and the nodes' EI. On the first job under the moment rule, as
// every case that holds no hinge takes it; on the second with its hinges
// held at Mp, as the passes that settle them take it.
void BM_ElasticPlasticPass(benchmark::State& state, const fs::path* file, bool held) {
    Job job(100, *file);
    if (!Solved(state, job)) return;
    NodeModel& nm = nodes();
    nm.Hinges_By_Curvature = held;
    nm.Hinges_Held_At_Moment = held;
    for (auto _ : state) {
        if (!Solve_Pile_Iteration(2) || !Compute_py_Dispatch_Pass()) {
            state.SkipWithError("a pass failed");
            break;
        }
        Update_EI_For_Axial_Load();
        if (Run_Failed()) {
            state.SkipWithError("the nodes' EI ended the run");
            break;
        }
        benchmark::DoNotOptimize(nm.Node_EI[1]);
    }
    int hinges = 0;
    for (int i = 1; i <= nm.Num_Nodes; ++i) hinges += std::as_const(nm.Node_Hinge_Offset)[i] != 0.0;
    state.counters["hinges_held"] = hinges;
    nm.Hinges_By_Curvature = false;
    nm.Hinges_Held_At_Moment = false;
}
BENCHMARK_CAPTURE(BM_ElasticPlasticPass, no_hinge_held, &kNoHingeHeld, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ElasticPlasticPass, hinges_held, &kHingesHeld, true)->Unit(benchmark::kMicrosecond);

// Whole calls of a job: reading, echo, the sections' bending stiffness, every
// case, results of every node, files.
void Time_Calls(benchmark::State& state, const Job_Dir& dir) {
    for (auto _ : state) {
        const int result = dir.Call_KGO();
        if (result != 0) {
            state.SkipWithError(("the call ended with " + std::to_string(result)).c_str());
            return;
        }
    }
}

void BM_KGOCall(benchmark::State& state) {
    Time_Calls(state, Job_Dir(static_cast<int>(state.range(0)), "kavro_bench_call_"));
}
BENCHMARK(BM_KGOCall)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_HeavyJobCall(benchmark::State& state, const char* file, int n) {
    Time_Calls(state, Job_Dir(n, "kavro_bench_heavy_call_", fs::path(KAVRO_HEAVY_JOBS) / file));
}
BENCHMARK_CAPTURE(BM_HeavyJobCall, shaft_500, "heavy_shaft200.dat", 500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeavyJobCall, rock_500, "heavy_rock500.dat", 500)->Unit(benchmark::kMillisecond);

// The reset at the start of a call, after a call of the example with n
// increments (100: the example as it stands; 500: the large job).
void BM_ResetAfterCall(benchmark::State& state) {
    const Job_Dir dir(static_cast<int>(state.range(0)), "kavro_bench_reset_");
    for (auto _ : state) {
        state.PauseTiming();
        const int result = dir.Call_KGO();
        state.ResumeTiming();
        if (result != 0) {
            state.SkipWithError(("the call ended with " + std::to_string(result)).c_str());
            return;
        }
        Reset_Job_Model();
    }
}
BENCHMARK(BM_ResetAfterCall)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Values of the kind the results tables hold: depths, deflections, moments,
// shears, EI; signs, zeros and a spread of magnitudes.
std::vector<double> Result_Values() {
    std::vector<double> v;
    double x = 0.123456789012345;
    for (int i = 0; i < 256; ++i) {
        v.push_back((i % 3 == 0 ? -x : x));
        x *= 1.37;
        if (x > 1e12) x = 1.7e-9 * (1 + i % 7);
    }
    v[5] = 0.0;
    return v;
}

// Per number: the E15.7 fields of the plot file and the E12.4 / F12.3 fields
// of the report.
void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double> values = Result_Values();
    const int field = static_cast<int>(state.range(0));
    std::string out;
    out.reserve(64);
    for (auto _ : state) {
        for (double x : values) {
            out.clear();
            switch (field) {
            case 0: fmt::append_E(out, x, 15, 7); break;
            case 1: fmt::append_E(out, x, 12, 4); break;
            default: fmt::append_F(out, x, 12, 3); break;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
    state.SetLabel(field == 0 ? "E15.7" : field == 1 ? "E12.4" : "F12.3");
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
