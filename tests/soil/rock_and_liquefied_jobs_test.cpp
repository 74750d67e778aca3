// Whole analyses through KGO of a pile in the example's soft clay with one
// layer of rock, liquefied sand, loess or Piedmont residual soil: every such
// layer reads, converts, runs its initial rock pass where it has one, takes
// part in the layering corrections, converges and prints its curves.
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
        // qc 300 to 350 psi over 15 ft: 333.333 psi at 10 ft, beyond 2b = 4 ft.
        {"loess", "14 0.0 15.0\n100 300\n100 350\n" + std::string(kClayBelow), "p-y Curve for Loess",
         "Cone tip resistance                                    =      333.333 psi"},
        // N60 20 to 30 over 65 ft: 22.3077 at 30 ft, k = 22 N60.
        {"Piedmont residual soil", std::string(kClayAbove) + "12 15.0 80.0\n120 1 20 0 0 0\n125 1 30 0 0 0\n",
         "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
         "Initial p-y Modulus from Field Tests                   =      490.769 psi/in"},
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

// A stiff clay without cohesion at its top below a weightless soft clay: its
// resistance never builds up to the soft clay's, and the search for its
// equivalent depth gives up at the pile tip with a warning instead of running
// on for ever.
TEST(RockAndLiquefiedJobs, LayeringSearchWithoutResistanceEndsWithItsWarning) {
    JobDir job;
    job.write_job(Job("1 0.0 15.0\n0 400 0.02\n0 600 0.02\n4 15.0 80.0\n0 0 0.005\n0 1500 0.005\n"));
    const int result = job.run();
    EXPECT_TRUE(result == -361 || result == -300) << result;
    const std::string rep = job.report();
    EXPECT_TRUE(Contains(rep, "  2       15.0000     15.0000      No          No    "));
    EXPECT_TRUE(Contains(rep, "The following warning was reported 1 times\n\n**** Warning ****\n\n"
                              "The equivalent depth of a layer could not be found; its true depth was used.\n\n"));
    EXPECT_TRUE(Contains(rep, "The analysis ended normally. "));
}

}  // namespace
}  // namespace kavro
