// The routines the criteria share: the p-multiplier table, the friction angle
// and the mean effective unit weight at a depth, against hand values.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

void Set_PMult_Table(std::initializer_list<std::pair<double, double>> rows) {
    PYModifierTable& tab = edit_problem_data().PY_Modifier_Table;
    int i = 0;
    for (auto [d, p] : rows) {
        ++i;
        tab.Depth[i] = d;
        tab.P_Multiplier[i] = p;
    }
    tab.Num_Points = i;
}

TEST(PMultAtDepth, TableWithAStep) {
    PYJob job;
    edit_options().b_UsePYModifiers = true;
    Set_PMult_Table({{0, 1.0}, {10, 0.8}, {10, 0.5}, {20, 0.5}});
    struct Case {
        double x, p;
    };
    const Case cases[] = {{5, 0.9}, {10, 0.5}, {15, 0.5}, {20, 0.5}, {0, 1.0}, {25, 1.0}, {-1, 1.0}, {2.5, 0.95}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(fn_PMult_at_Depth(c.x), c.p) << c.x;
    edit_options().b_UsePYModifiers = false;
    EXPECT_EQ(fn_PMult_at_Depth(5), 1.0);
}

// A table of fewer than two rows has no depth range: no group action, even
// at the depth of its one row (whose multiplier may never have been given).
TEST(PMultAtDepth, FewerThanTwoRows) {
    PYJob job;
    edit_options().b_UsePYModifiers = true;
    Set_PMult_Table({});
    edit_problem_data().PY_Modifier_Table.P_Multiplier[1] = 0.0;   // the unset row
    EXPECT_EQ(fn_PMult_at_Depth(0), 1.0);
    Set_PMult_Table({{10, 0.6}});
    edit_problem_data().PY_Modifier_Table.P_Multiplier[2] = 0.0;
    for (double x : {0.0, 10.0, 20.0}) EXPECT_EQ(fn_PMult_at_Depth(x), 1.0) << x;
}

TEST(PhiAtDepth, InterpolationAndInterfaces) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 30},
                        {kSand, 120, 240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 36, 40},
                        {kSand, 240, 360, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {kSand, 360, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 36, 36}},
                       24, 480);
    struct Case {
        double x, phi;
    };
    const Case cases[] = {
        {60, 29},    // inside layer 1
        {120, 33},   // interface of 30 and 36: the mean
        {240, 40},   // 40 above, 0 below: the value given
        {360, 36},   // 0 above, 36 below
        {480, 36},   // the last point
        {-12, 27.8}, // above the first point: extrapolated
    };
    for (const Case& c : cases) EXPECT_NEAR(fn_Phi_at_Depth(c.x), c.phi, 1e-12) << c.x;
    // At the pile tip an interface gives the value above it.
    edit_pile_sections().Pile_Length = 120;
    run_state().Pile_Length = 120;
    EXPECT_EQ(fn_Phi_at_Depth(120), 30);
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// The pile tip's vertical depth is the product of the increment and the
// number of increments, a rounding step below the profile's last point in a
// 14 ft pile of 300 increments: still the profile's end.
TEST(PhiAtDepth, TipARoundingStepBelowTheProfile) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 168, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 34}}, 24, 168);
    const double tip = 300 * (168.0 / 300);
    ASSERT_GT(tip, 168.0);
    EXPECT_EQ(fn_Phi_at_Depth(tip), 34.0);
    EXPECT_EQ(fn_Phi_at_Depth(168.0 + 1e-6), 34.0);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(fn_Phi_at_Depth(168.0 + 2e-6), 0.0);
    EXPECT_EQ(run_status().i_Error_Code, 104);
}

TEST(PhiAtDepth, BelowTheProfileIsInputError4) {
    for (int units : {IUNITS_USCS, IUNITS_SI}) {
        PYJob job(units);
        PYJob::Set_Profile({{kSand, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 30}}, 24, 120);
        EXPECT_EQ(fn_Phi_at_Depth(126), 0.0);
        EXPECT_EQ(run_status().i_Error_Code, 104);
        const std::string value = units == IUNITS_USCS ? "10.500 feet" : "126.000 meters";
        const std::string block =
            "\n**** Input Data Error No. 4 ****\n\n"
            "An error was detected that is related to an incompatibility%s\n"
            "between the input data defining the embedment of the pile and\n"
            "the maximum depth of the soil shear strength data.\n\n"
            "Problem:  The value for a pile station depth is %v\n"
            "This depth is below the deepest extent of the input data for\n"
            "soil friction angle versus depth.\n\n"
            "Solution:  Please revise the input data by either extending \n"
            "the maximum depth for soil friction angle or shorten the \n"
            "pile to correct this problem.\n\n";
        std::string rep = block, msg = block;
        rep.replace(rep.find("%s"), 2, std::string(17, ' '));
        rep.replace(rep.find("%v"), 2, value + ".");
        msg.replace(msg.find("%s"), 2, "");
        msg.replace(msg.find("%v"), 2, value);
        EXPECT_THAT(job.report_text(), HasSubstr(rep));
        EXPECT_THAT(job.messages_text(), HasSubstr(msg));
    }
}

// Unit weights 0.02 pci over 0-120 in and 0.04 to 0.06 pci over 120-240 in.
TEST(AvgGammaToDepth, MeanFromTheGroundSurface) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 1, 1, 0.02, 0.02}, {kSoftClay, 120, 240, 1, 1, 0.04, 0.06}}, 24, 240);
    PYJob::Set_Nodes(20);
    struct Case {
        double x, gamma;
    };
    const Case cases[] = {
        {0, 0.02},                                       // at the surface: the first positive weight
        {60, 0.02},
        {180, (0.02 * 120 + 0.045 * 60) / 180},          // 0.04 to 0.05 over 120-180
        {240, (0.02 * 120 + 0.05 * 120) / 240},
        {240 + 1e-7 * 12, (0.02 * 120 + 0.05 * 120) / 240},   // within 1e-6 increments of the end
    };
    for (const Case& c : cases) EXPECT_NEAR(fn_Avg_Gamma_to_Depth(c.x), c.gamma, 1e-8 * c.gamma) << c.x;
    EXPECT_EQ(run_status().i_Error_Code, 0);

    // Above the ground surface nothing lies over the depth.
    edit_soil_profile().Ground_Surface_Depth = 24;
    EXPECT_EQ(fn_Avg_Gamma_to_Depth(12), 0.0);
    edit_soil_profile().Layer_Unit_Weight[1] = 0;
    EXPECT_EQ(fn_Avg_Gamma_to_Depth(24), 0.02);   // first positive of the profile
}

TEST(AvgGammaToDepth, BelowTheProfileIsInputError15) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 1, 1, 0.02, 0.02}}, 24, 120);
    PYJob::Set_Nodes(10);
    EXPECT_NEAR(fn_Avg_Gamma_to_Depth(126), 0.02 * 120 / 126, 1e-12);   // the partial average
    EXPECT_EQ(run_status().i_Error_Code, 115);
    EXPECT_THAT(job.messages_text(),
                HasSubstr("\n**** Input Data Error No. 15 ****\n\n"
                          "An error was encountered due to an incompatibility between the data \n"
                          "defining pile penetration depth and effective unit weights versus depth. \n\n"
                          "Problem:  The value for a pile nodal depth is 10.5000 feet.\n"
                          "          This depth is below the deepest extent of the input data for\n"
                          "          effective unit weight versus depth.\n\n"
                          "Solution: Please revise the input data by either extending the maximum\n"
                          "          depth for effective unit weight or shorten the length of pile\n"
                          "          to be within the range of defined soil layers.\n\n"));
    EXPECT_THAT(job.report_text(),
                HasSubstr("Problem:  The value for a pile nodal depth is 10.5000 ft\n"
                          "          The pile penetration depth is below the deepest extent of the input \n"
                          "          data for effective unit weight versus depth.\n\n"));
}

}  // namespace
}  // namespace kavro
