// Whole runs of section jobs that ended wrongly: a valid thrust refused, a
// moment capacity taken as zero, a stiffness that overflows the plot file.
#include <algorithm>
#include <cctype>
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

// A word where a number should be: NaN or an infinity as a C library spells
// them, or the text "Not-a-Number", whole or cut to its field.
bool Holds_A_Non_Number_Word(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("not-a-n") != std::string::npos) return true;
    std::size_t at = 0;
    while ((at = lower.find_first_not_of(" =\n", at)) != std::string::npos) {
        const std::size_t end = lower.find_first_of(" =\n", at);
        std::string word = lower.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end;
        if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
        if (word == "nan" || word == "inf" || word == "infinity" || word.rfind("nan(", 0) == 0) return true;
    }
    return false;
}

// A concrete strength of 1e-30 psi: its modulus of rupture, 7.5 sqrt(f'c) psi,
// lies far beyond f'c, the peak of the concrete's tension parabola, so no
// strain reaches it and the fracture strain and the cracking load are no
// numbers. The report shows them as it shows any value its field cannot
// hold, in asterisks, and neither the report nor the plot file holds a word
// for a number.
TEST(SectionCases, ConcreteWhoseTensionNeverReachesItsModulusOfRupture) {
    const char* file = "concrete_strength_1e-30_prints_not_a_number";
    test::Expect_Case_File_Run(kFolder, {file,
                                         -355,
                                         {"Tensile Strain at Fracture of Concrete                 =  ***********\n",
                                          "Tensile Load for Cracking of Concrete                  = ************ kips",
                                          "Compressive Strength of Concrete                       =       0.0000 psi"},
                                         {},
                                         {"Not-a-N"}});
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, file));
    EXPECT_EQ(job.run(), -355);
    EXPECT_FALSE(Holds_A_Non_Number_Word(job.report()));
    EXPECT_FALSE(Holds_A_Non_Number_Word(job.plot()));
    EXPECT_NE(job.plot().find("Line 10("), std::string::npos);
}

}  // namespace
}  // namespace kavro
