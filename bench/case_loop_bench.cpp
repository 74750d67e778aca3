// Timings of the lateral analysis of examples/soft_clay_pile: both loading
// cases from their set-up to convergence at 100 and at 500 increments, and
// one solution pass alone at 500 increments. The job is read by the engine's
// own reader and converted as a run converts it; the per-case report is left
// out, so the figures are those of the analysis itself.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/nodal_stiffness.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/soil_profile.h"
#include "input/unit_conversion.h"
#include "kavro/kgo.h"
#include "section/section_driver.h"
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

// A scratch copy of the example with n increments, read and made ready for
// the loading cases the way a full analysis prepares them.
class Job {
public:
    explicit Job(int n) : dir_(fs::temp_directory_path() / ("kavro_bench_" + std::to_string(n))) {
        fs::create_directories(dir_);
        const fs::path example = fs::path(KAVRO_EXAMPLES) / "soft_clay_pile";
        std::string input = Read_Text(example / "input.dat");
        const std::string key = "NumberPileIncrements\n100\n";
        input.replace(input.find(key), key.size(), "NumberPileIncrements\n" + std::to_string(n) + "\n");
        std::ofstream(dir_ / "input.dat") << input;
        fs::copy_file(example / "NAMES.DAT", dir_ / "NAMES.DAT", fs::copy_options::overwrite_existing);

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
        Make_Layer_Points_Contiguous();
        NodeModel& nm = nodes();
        nm.Num_Nodes = n + 1;
        job_control().Pile_Length_Kept = pile_sections().Pile_Length;
        Set_Up_Case_Nodes(pile_sections().Pile_Length, 0);
        for (int s = 1; s <= pile_sections().Num_Sections; ++s) {
            section_driver().i_Current_Section = s;
            if (!Compute_Section_EI()) break;
        }
        job_control().b_MEI_Tables_Computed = true;
        if (!Compute_Layering_Corrections() || Run_Failed())
            error_ = "preparing the job ended with " + std::to_string(run_status().i_Error_Code);
    }
    ~Job() {
        Close_Job_Channels();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& error() const { return error_; }

    // Both loading cases, from their set-up to convergence.
    bool Run_Cases() {
        for (int c = 1; c <= loading().Num_Load_Cases; ++c) {
            Set_Up_Loading_Case(c);
            const Case_Result r = Solve_Load_Case(c, Case_Solve_Options{});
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
    fs::path dir_;
    std::string error_;
    int iterations_ = 0;
};

void BM_CompleteAnalysis(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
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
    state.counters["solutions"] = solutions;   // of both cases
}
BENCHMARK(BM_CompleteAnalysis)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// One solution pass on the converged moduli of the last case.
void BM_SolverPass(benchmark::State& state) {
    Job job(static_cast<int>(state.range(0)));
    if (!job.error().empty() || !job.Run_Cases()) {
        state.SkipWithError("the job could not be solved");
        return;
    }
    for (auto _ : state) {
        if (!Solve_Pile_Iteration(2)) {
            state.SkipWithError("a solution pass failed");
            return;
        }
        benchmark::DoNotOptimize(nodes().Deflection[1]);
    }
}
BENCHMARK(BM_SolverPass)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
