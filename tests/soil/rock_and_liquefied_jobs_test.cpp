// Whole analyses through KGO of a pile in the example's soft clay with one
// layer of rock or liquefied sand: every such layer reads, converts, runs its
// initial rock pass where it has one, converges and prints its curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "input/soil_profile.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The example job's pile, options and loading with this soil block and two
// printed curves, at 10 ft and 30 ft.
std::string Job(const std::string& soil_layers) {
    return "KAVROX9\nTITLE\nRock and liquefied sand\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
           "PrintSummaryOnly NO\n1\nPrintPYCurves YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n2\n" + soil_layers +
           "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 30.0\n"
           "LOADING\n2\n1 1 20000.0 0.0 0.0 1\n2 2 30000.0 0.0 0.0 1\nPILE BATTER AND SLOPE\n0.0\n0.0\nEND\n";
}

constexpr const char* kClayBelow = "1 15.0 80.0\n55 600 0.01\n60 1500 0.01\n";
constexpr const char* kClayAbove = "1 0.0 15.0\n50 400 0.02\n50 600 0.02\n";

TEST(RockAndLiquefiedJobs, EachCriterionRunsAWholeAnalysis) {
    struct Case {
        const char* name;
        std::string layers;
        const char* title;   // of the printed curve at 30 ft (rock) or 10 ft (sand)
        const char* line;    // a data line of it
    };
    const Case cases[] = {
        {"weak rock", std::string(kClayAbove) + "10 15.0 80.0\n140 800 60000 50 0.0005\n145 900 80000 60 0.0005\n",
         "p-y Curve Computed Using Weak Rock Criteria", "Eir                                                    =       64615. psi"},
        {"vuggy limestone", std::string(kClayAbove) + "11 15.0 80.0\n150 1500\n151 1600\n",
         "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
         "Uniaxial compressive strength                          =     1523.077 psi"},
        {"massive rock", std::string(kClayAbove) + "13 15.0 80.0\n160 5000 35 0.25 50 1000000 0\n160 5000 35 0.25 50 1000000 0\n",
         "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
         "Hoek-Brown Material Index, mi                          =         32"},
        {"liquefied sand", "8 0.0 15.0\n118\n118\n" + std::string(kClayBelow),
         "p-y Curve Computed Using Liquefied Sand Criteria",
         "Average effective unit weight                          =      118.000 pcf"},
        {"hybrid liquefied sand", "9 0.0 15.0\n120 10 0 0\n120 12 0 0\n" + std::string(kClayBelow),
         "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
         "Input value for SPT blowcount (N1)60-cs                =         11.3 bl/ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDir job;
        job.write_job(Job(c.layers));
        const int result = job.run();
        EXPECT_LE(result, 0);
        const std::string rep = job.report();
        EXPECT_TRUE(Contains(rep, "The analysis ended normally. ")) << rep.substr(rep.size() > 2000 ? rep.size() - 2000 : 0);
        EXPECT_TRUE(Contains(rep, std::string("\n") + c.title + "\n"));
        EXPECT_TRUE(Contains(rep, std::string("\n") + c.line + "\n"));
        EXPECT_FALSE(Contains(rep, "Not-a-Number"));
        EXPECT_FALSE(Contains(rep, "NaN"));
        // The soil reactions balance the head loads: no verification box.
        EXPECT_FALSE(Contains(rep, "POSSIBLE Solution ERROR"));
        EXPECT_NE(result, -362);
        // The converged moduli are finite and not negative.
        const NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) EXPECT_TRUE(std::isfinite(nm.Soil_Modulus[i]) && nm.Soil_Modulus[i] >= 0) << i;
    }
}

}  // namespace
}  // namespace kavro
