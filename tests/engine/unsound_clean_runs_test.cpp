// Whole runs of jobs that could end with result 0 although the analysis is
// not what the user meant, or its results do not balance, or that could be
// taken for unbalanced. Each ends as it must, with the lines that say so, and
// passes the fuzz oracle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "unsound_clean_runs";

const std::string kUnbalanced =
    "**** Warning ****\n\nThe computed pile response does not balance the applied loads; see the output "
    "verification of the loading case.\n";

const test::Case_File_Run kCases[] = {
    // -1,000,000 pcf at the bottom of the stiff clay: the head moved against
    // its shear.
    {"negative_unit_weight_stiff_clay",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: effective unit weight = -1000000.000 is out of range.\n\n"},
     {"Layer 1: effective unit weight = -1000000.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"negative_unit_weight_sand",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: effective unit weight = -1000000.000 is out of range.\n\n"},
     {"Layer 1: effective unit weight = -1000000.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    // A magnitude below 0 where no node met it as a numbered error of its
    // criterion: a loess cone resistance and a Piedmont blow count at the top
    // (soil reactions pushing the pile the way it moved), a sand friction
    // angle at the bottom (warning -302 alone) and a weak rock RQD at the
    // bottom (clean).
    {"loess_negative_qc_clean",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: cone tip resistance qc = -1.000 is out of range.\n\n"},
     {"Layer 1: cone tip resistance qc = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"piedmont_negative_N60_clean",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: blow count N60 = -1.000 is out of range.\n\n"},
     {"Layer 1: blow count N60 = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"sand_negative_friction_angle_bottom_accepted",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: friction angle = -1.000 is out of range.\n\n"},
     {"Layer 1: friction angle = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"weakrock_negative_RQD_bottom_accepted",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: RQD = -1.000 is out of range.\n\n"},
     {"Layer 1: RQD = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    // Values below 0 that no reader refused: a user p-y curve that resisted
    // with the pile's movement (p = +171 lb/in at y = +1.59 in), the
    // Geologic Strength Index at a massive rock layer's bottom and the field
    // test type at a Piedmont layer's bottom (the top's alone is read, and
    // the bottom is held to what every layer value is), a tip-shear force,
    // a strand layout that placed no strand and a printing increment.
    {"user_py_negative_resistance_clean",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: soil resistance p of point 2 of the top curve = -60.000 is out "
      "of range.\n\n"},
     {"Layer 1: soil resistance p of point 2 of the top curve = -60.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"massrock_bottom_GSI_negative_clean",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 3: Geologic Strength Index = -1.000 is out of range.\n\n"},
     {"Layer 3: Geologic Strength Index = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"piedmont_bottom_test_type_negative_clean",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: field test type = -1 is out of range.\n\n"},
     {"Layer 1: field test type = -1 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"tip_shear_negative_resistance_clean",
     150,
     {"   2          0.110              -1.000\n",
      "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at the pile tip appears to "
      "be in \n           error at point 2.\n"},
     {"           error at point 2.\n"},
     {"Computed Values of Pile Loading and Deflection"}},
    {"strand_layout_minus1_clean",
     152,
     {"\n\n**** Input Data Error No. 52 ****\n\nSection 1: Strand Layout = -1.000 is out of range.\n\n"},
     {"Section 1: Strand Layout = -1.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"print_increment_minus1_clean",
     191,
     {"\n\n**** Input Data Error No. 91 ****\n\nThe count -1 read in block OPTIONS must lie between 0 and "
      "2147483647.\n\n"},
     {"The count -1 read in block OPTIONS must lie between 0 and 2147483647."},
     {"Computed Values of Pile Loading and Deflection"}},
    // A subgrade modulus of 1e30 under a deflection-and-slope head: its curves
    // reach their resistance far below 1e-14 in, where each node takes the
    // curve's secant rather than the line k x, and the pile balances. A user
    // p-y curve whose first point resists 2.1e9 kN/m without moving: the soil
    // holds the pile still from node 2 down. The printed head shear, a
    // one-sided difference of the moments, is far off the soil reactions
    // (40 percent of the largest force); the shear of the head's own
    // equation, which the pile's loads balance, meets them to round-off.
    {"cemented_k_1e30_unbalanced",
     0,
     {"\nOutput Verification: Computed forces and moments are within specified convergence limits.\n",
      "The analysis ended normally."},
     {},
     {"Pile Out of Balance"}},
    {"user_py_first_point_unbalanced",
     0,
     {"\nOutput Verification: Computed forces and moments are within specified convergence limits.\n",
      "The analysis ended normally."},
     {},
     {"Pile Out of Balance"}},
    // Section 3's maximum aggregate size is -1e-320 mm: printed as 0, it gave
    // its bar spacing ratio as NaN. A size below 0 means nothing: the run
    // ends before any section is computed.
    {"aggregate_size_zero_nan",
     174,
     {"\n\n**** Input Data Error No. 74 ****\n\nSection 3: maximum aggregate size = -0.9881-323 is out of "
      "range.\n\n"},
     {"Section 3: maximum aggregate size = -0.9881-323 is out of range."},
     {"NaN"}},
    // Method 1 of the stiffness matrix after a fixed-head case 1, whose
    // rotation came out as round-off (2.9e-18 rad): K[2,3] and K[3,3] of
    // rotations of 1e-18 rad were printed beside rotations of 0.00000.
    {"stiffness_method1_fixed_head",
     -357,
     {"  -----------  -----------  -----------  -----------  -----------  -----------\n"
      "      0.00000      0.00000      0.00000      0.00000 not computed not computed\n"
      "      0.00000      0.00000      0.00000      0.00000 not computed not computed\n",
      "A pile-head stiffness could not be computed for every load level; see the stiffness table.\n"},
     {},
     {"80992568."}},
    // Trials pushed to a pile-head deflection of 1e300 in converge on a pile
    // whose moments overflow: the push-over step and the stiffness cases were
    // recorded as they were (asterisks, Not-a-Number) and the run ended
    // normally. They end as a loading case does.
    {"pushover_step_moments_overflow",
     228,
     {"**** Runtime Error No. 28 ****\n\nThe results of pushover case 2 are not finite numbers at node 1.\n"},
     {},
     {"Results of Push-over Analysis", "*****"}},
    {"stiffness_case_moments_overflow",
     228,
     {"**** Runtime Error No. 28 ****\n\nThe results of pile-head stiffness matrix case 1 are not finite numbers at "
      "node 1.\n"},
     {},
     {"Not-a-Numbe"}},   // as a table cell holds it
    // A head pushed 1e300 in under load type 5: the moments, near 1e306
    // in-lbs, are finite, but EI times the deflections overflows, and so did
    // the check of the pile's balance (its imbalances printed as Not-a-Number
    // under warning -362).
    {"type5_head_deflection_1e300_balance_overflow",
     228,
     {"**** Runtime Error No. 28 ****\n\nThe results of loading case 1 are not finite numbers at node 1.\n"},
     {},
     {"Not-a-Numb", "Maximum internal moment imbalance"}},
};

TEST(UnsoundCleanRuns, EndAsTheyMust) {
    for (const test::Case_File_Run& c : kCases) test::Expect_Case_File_Run(kFolder, c);
}

// The user curve's run as the plot records show it: with the printed head
// shear the soil reactions (trapezoid rule) miss the tip shear by more than
// 10 percent of the largest force, the fuzz oracle's share; the oracle takes
// the shear of the head's equation from them, as the engine's check does,
// and finds the pile balanced.
TEST(UnsoundCleanRuns, OracleBalancesTheHeadEquationsShear) {
    for (const char* file : {"user_py_first_point_unbalanced"}) {
        SCOPED_TRACE(file);
        test::JobDir job;
        job.write_job(test::Case_File_Input(kFolder, file));
        ASSERT_EQ(job.run(), 0);
        for (const std::vector<fuzz::Plot_Node>& n : fuzz::Plot_Case_Nodes(job.plot())) {
            ASSERT_GE(n.size(), 2u);
            double soil = 0.0, soil_abs = 0.0;
            for (std::size_t k = 0; k + 1 < n.size(); ++k) {
                const double dz = n[k + 1].depth - n[k].depth;
                soil += 0.5 * (n[k].p + n[k + 1].p) * dz;
                soil_abs += 0.5 * (std::fabs(n[k].p) + std::fabs(n[k + 1].p)) * dz;
            }
            const double scale = std::max({std::fabs(n.front().V), std::fabs(n.back().V), soil_abs});
            EXPECT_GT(std::fabs(n.front().V + soil - n.back().V), 0.10 * scale);
        }
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(0, job.report(), job.plot());
        EXPECT_FALSE(v.finding) << v.where;
    }
}

}  // namespace
}  // namespace kavro
