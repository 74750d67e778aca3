// A whole EI-only job of the largest size the tables hold: 20 drilled shafts
// (36 in, 12 bars) at 100 axial thrusts each, through KGO with its input, its
// report, plot file and 2000 moment-curvature data files; the time per point
// of the curves it computed (per_point).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "kavro/kgo.h"
#include "section/mei_tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSections = 20;
constexpr int kThrusts = 100;

std::string Shaft_Section(int s) {
    return std::to_string(s) +
           "\n1\n3\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3.0\n0\n";
}

// The job directory: thrusts 0 to 3960 kips (all inside the shafts' axial
// capacities) and one data-file name per section and thrust.
fs::path Write_Job() {
    const fs::path dir = fs::temp_directory_path() / ("kavro_bench_ei_only_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string input = "KAVROX9\nTITLE\nEI-only benchmark\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
                        "END OPTIONS\nSECTIONS\n" +
                        std::to_string(kSections) + "\n";
    for (int s = 1; s <= kSections; ++s) input += Shaft_Section(s);
    input += "AXIAL THRUST LOADS\n" + std::to_string(kThrusts) + "\n";
    for (int k = 1; k <= kThrusts; ++k) input += std::to_string(k) + " " + std::to_string(40000.0 * (k - 1)) + "\n";
    input += "END\n";
    std::ofstream(dir / "input.dat") << input;
    std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.out\nmessages.out\n";
    std::ofstream names(dir / "M_vs_EI_report_names.txt");
    for (int i = 1; i <= kSections * kThrusts; ++i) names << "mc" << i << ".txt\n";
    return dir;
}

// Points of the moment-curvature curves of the last call.
int Curve_Points() {
    const kavro::MEITables& t = kavro::mei_tables();
    int points = 0;
    for (int s = 1; s <= kSections; ++s)
        for (int k = 1; k <= kThrusts; ++k) points += t.MEI_Num_Points(s, k);
    return points;
}

void BM_EIOnlyJob(benchmark::State& state) {
    const fs::path dir = Write_Job();
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    int points = 0;
    for (auto _ : state) {
        const int result = KGO(9008, 1);
        if (result != 0) {
            state.SkipWithError(("the job ended with " + std::to_string(result)).c_str());
            break;
        }
        points = Curve_Points();
    }
    fs::current_path(here);
    fs::remove_all(dir);
    state.counters["points"] = points;
    state.counters["per_point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EIOnlyJob)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
