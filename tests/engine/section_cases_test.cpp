// Whole runs of section jobs that ended wrongly: a valid thrust refused, a
// moment capacity taken as zero, a stiffness that overflows the plot file.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "section/material_laws.h"
#include "section/moment_curvature.h"
#include "section/section_forces.h"
#include "section/section_working_set.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "section_cases";

// A 12 in square prestressed pile with a 6 in void under 300 kips, 63 percent
// of its nominal axial capacity of 475.9 kips: its curve runs until the
// compressed concrete crushes, where no neutral-axis depth balances the thrust
// any more, and ends at the point before; the loading case is solved.
TEST(SectionCases, HollowSquarePileCarriesItsThrust) {
    test::Expect_Case_File_Run(kFolder, {"hollow_square_prestressed_RE16_at_63pct_Pn",
                                         0,
                                         {"Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =      475.919 kips",
                                          "Axial Thrust Force =    300.000 kips",
                                          "Output Summary for Load Case No. 1:"},
                                         {},
                                         {"Runtime Error"}});
    // The curve ends short of the crushing strain, and at the next curvature
    // of its ladder the section's axial force stays below the thrust at every
    // depth of the neutral axis (scanned here through and far beyond the
    // section).
    SectionWorkingSet& w = section_working_set();
    const int n = w.MPhi_Num_Points[1];
    ASSERT_GT(n, 40);
    ASSERT_LT(n, 150);
    EXPECT_LT(w.MPhi_Max_Comp_Strain(n, 1), kCrushingStrain);
    const double next = w.MPhi_Curvature(n, 1) + (w.MPhi_Curvature(n, 1) - w.MPhi_Curvature(n - 1, 1)) *
                                                     Curvature_Step_Factor(n + 1);
    const double D = w.Geometry.Current_Depth;
    SliceStresses stresses;
    double greatest = -1e30;
    for (double c = -D; c <= 20.0 * D; c += D / 2000.0)
        greatest = std::max(greatest, Compute_Axial_Thrust_Force(Section_Materials_Of(w), w.Geometry, w.Slices, next,
                                                                 c, c, stresses));
    EXPECT_LT(greatest, 300.0);
    EXPECT_GT(greatest, 250.0);
}

// An LRFD job of a 24 in steel pipe without a ComputeEIOnly line: its moment
// capacity is the one its moment-curvature analysis gives (0.9 x 13,683,879
// in-lb at the factored thrust of 62.5 kips, as with ComputeEIOnly NO), not 0:
// the combination passes, with no fraction that is not a number.
TEST(SectionCases, PipeOfAnLRFDJobWithoutTheBendingAnalysis) {
    test::Expect_Case_File_Run(kFolder, {"lrfd_elastic_capacity_zero_false_fail",
                                         0,
                                         {"  1     1        0.90        12315491.     1544601.     0.125419     Pass   ",
                                          "All LRFD load combinations have passed for all pile sections."},
                                         {},
                                         {"Not-a-Numb", "FAIL", "Not Comp."}});
}

// An elastic section of inertia 1e308 in an EI-only job: its E x I
// overflows, which a full analysis refuses; so does the EI-only job, before
// the plot file's curve records fill with asterisks.
TEST(SectionCases, OverflowingStiffnessOfAnEIOnlyJob) {
    test::Expect_Case_File_Run(kFolder, {"eionly_inertia_1e308_plot_stars",
                                         174,
                                         {"\n\n**** Input Data Error No. 74 ****\n\n"
                                          "Section 1: E x I at the top = Infinity is out of range.\n\n"},
                                         {"Section 1: E x I at the top = Infinity is out of range."},
                                         {"Moment-curvature properties were derived from elastic section properties"}});
}

}  // namespace
}  // namespace kavro
