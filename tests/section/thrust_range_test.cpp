// The neutral-axis search over the thrusts a section can carry: every
// nonlinear section type, in EI-only jobs, at axial thrusts from 0 to 95
// percent of its nominal axial capacity. Each curve runs without an error,
// and at every point of it the axial force of the section, evaluated afresh
// at the point's curvature and neutral-axis depth, equals the thrust.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/pile_sections.h"
#include "section/material_laws.h"
#include "section/mei_tables.h"
#include "section/section_forces.h"
#include "section/section_working_set.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

// Only the strength line differs between this block and the next one; the strength is written in
// psi, as the job's USCS input expects, and both blocks pick the default tensile strength and the
// internal stress-strain curve.
constexpr const char* kConcrete4ksi =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
constexpr const char* kConcrete6ksi =
    "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// The reinforcement block shared by the shaft types 1, 2, 3 and -3: its own arrangement, not the
// one of the section above, with the bars set in a circle.
constexpr const char* kBarCircle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n10\n1\n1.0\n0.79\n3.0\n0.0\n";

// One section of the job, and the name SCOPED_TRACE reports when any of its checks fails.
struct Section_Case {
    const char* name;
    // Run_Section appends this right after the section count and then writes "AXIAL THRUST LOADS"
    // straight after it, so the text must end with a newline.
    std::string lines;   // the section's type line and its value lines
};

// One case for each nonlinear section type; types 7 and 8 appear twice, once each with a different
// chamfer or strand layout. The leading number selects the type, so -3 is the hollow-core variant
// of type 3.
const Section_Case kSections[] = {
    {"type 0, rectangular", std::string("0\n40\n0\n24\n18\n") + kConcrete4ksi +
                                "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
                                "60000\n29000000\n6\n1 9 1.128 1.0 -6 -9\n2 9 1.128 1.0 6 -9\n"
                                "3 9 1.128 1.0 -6 0\n4 9 1.128 1.0 6 0\n5 9 1.128 1.0 -6 9\n6 9 1.128 1.0 6 9\n"},
    {"type 1, drilled shaft", std::string("1\n40\n0\n36\n") + kConcrete4ksi + kBarCircle},
    {"type 2, cased shaft", std::string("2\n40\n0\n36\n0.5\n36000\n29000000\n") + kConcrete4ksi + kBarCircle},
    {"type 3, cased shaft, filled core",
     std::string("3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n") + kConcrete4ksi + kBarCircle},
    {"type -3, cased shaft, hollow core",
     std::string("-3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n") + kConcrete4ksi + kBarCircle},
    {"type 4, steel pipe", "4\n40\n0\n24\n0.5\n50000\n29000000\n"},
    {"type 5, circular prestressed",
     std::string("5\n40\n0\n24\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n12\n500000\n0.2\n3\n0\n"},
    {"type 6, hollow circular prestressed", std::string("6\n40\n0\n36\n12\n") + kConcrete6ksi +
                                                "Manually-positioned strands\n1\n4\n400000\n0.15\n"
                                                "1 3 -12 0\n2 3 12 0\n3 3 0 12\n4 3 0 -12\n"},
    {"type 7, square prestressed",
     std::string("7\n40\n0\n14\n0\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n8\n300000\n0.2\n2\n1\n"},
    {"type 7, chamfered square prestressed",
     std::string("7\n40\n0\n18\n1.5\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n8\n300000\n0.2\n2\n1\n"},
    {"type 8, hollow square prestressed",
     std::string("8\n40\n0\n24\n10\n1.5\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n8\n300000\n0.2\n2\n2\n"},
    {"type 8, hollow square, four strands at the corners of the void",
     std::string("8\n40\n0\n12\n6\n0.75\n5500\n1.0\nUse default concrete tensile strength\n"
                 "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n4\n124000\n0.2\n"
                 "1 3 -3 -3\n2 3 3 -3\n3 3 3 3\n4 3 -3 3\n")},
    {"type 9, octagonal prestressed",
     std::string("9\n40\n0\n24\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n8\n300000\n0.2\n3\n0\n"},
    {"type 10, hollow octagonal prestressed",
     std::string("10\n40\n0\n30\n12\n") + kConcrete6ksi + "Autoposition strands\n1\n3\n8\n300000\n0.2\n3\n0\n"},
};

// The test later asserts exactly five thrusts per section, so this array must keep five entries.
// 0.95 stays just below the capacity itself.
constexpr double kFractions[] = {0.0, 0.25, 0.5, 0.75, 0.95};

// An EI-only job of the one section at the given thrusts (lbs).
int Run_Section(const test::JobDir& job, const std::string& section, const std::vector<double>& thrusts) {
    // An EI-only job in USCS units with one section and the listed thrusts, numbered from 1 and
    // written with six decimals, closed by END.
    std::string in = "KAVROX9\nTITLE\none section over its thrust range\n\n\n\n\nOPTIONS\nUnits USCS\n"
                     "ComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" +
                     section + "AXIAL THRUST LOADS\n" + std::to_string(thrusts.size()) + "\n";
    for (std::size_t k = 0; k < thrusts.size(); ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "%zu %.6f\n", k + 1, thrusts[k]);
        in += line;
    }
    // The caller treats any result at or below 0 as a run without error.
    job.write_job(in + "END\n");
    return job.run();
}

TEST(ThrustRange, EverySectionTypeBalancesEveryThrustUpTo95PercentOfItsCapacity) {
    for (const Section_Case& c : kSections) {
        SCOPED_TRACE(c.name);
        test::JobDir job;
        // The section's nominal axial capacity (lbs), from a first run.
        ASSERT_LE(Run_Section(job, c.lines, {0.0}), 0) << job.report();
        // The run at zero thrust exists only to read this capacity, so the thrusts of the second
        // run scale with each section. For example, a Pn of 2000000 lbs gives thrusts of 0,
        // 500000, 1000000, 1500000 and 1900000 lbs.
        const double Pn = mei_tables().Section_Axial_Cap_Compression[1];
        ASSERT_GT(Pn, 0.0);

        std::vector<double> thrusts;
        for (double f : kFractions) thrusts.push_back(f * Pn);
        // The same JobDir is rewritten, so the report read next belongs to this second run alone.
        const int result = Run_Section(job, c.lines, thrusts);
        const std::string report = job.report();
        EXPECT_LE(result, 0) << report;
        EXPECT_FALSE(test::Contains(report, "Runtime Error")) << report;

        // Reads the curves this last run left in the working set; nothing here re-runs the search.
        SectionWorkingSet& w = section_working_set();
        ASSERT_EQ(w.Num_Section_Thrusts, 5);
        SliceStresses stresses;
        for (int k = 1; k <= 5; ++k) {
            // The list holds kips while the input was given in lbs, hence the division by 1000;
            // the tolerance scales with Pn.
            const double T = w.Section_Thrust_List[k];   // kips
            EXPECT_NEAR(T, thrusts[k - 1] / 1000.0, 1e-6 * Pn);
            const int n = w.MPhi_Num_Points[k];
            EXPECT_GE(n, 10) << "thrust " << k;
            EXPECT_EQ(mei_tables().MEI_Num_Points(1, k), n);
            double worst = 0.0;
            for (int p = 1; p <= n; ++p) {
                const double phi = w.MPhi_Curvature(p, k), depth = w.MPhi_NA_Depth(p, k);
                // Recomputes the force from the slices at the stored curvature and depth,
                // independently of the search that found that depth. The one stresses buffer is
                // reused at every point.
                const double F = Compute_Axial_Thrust_Force(Section_Materials_Of(w), w.Geometry, w.Slices, phi, depth,
                                                            depth, stresses);
                // The largest absolute residual in kips over every point of this thrust's curve.
                worst = std::max(worst, std::fabs(F - T));
            }
            // The search ends on a step of 1e-6 in: a residual of the force's
            // slope times that, far below a kip.
            EXPECT_LT(worst, 1e-3) << "thrust " << k << " of " << T << " kips";
        }
    }
}

}  // namespace
}  // namespace kavro
