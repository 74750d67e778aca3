// Elastic subgrade (p = k b y) and user-input p-y curves (read at the
// deflection, interpolated by depth between the layer's top and bottom
// curves), against hand values.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_output_depths.h"
#include "soil/py_user_curves.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kDeg = 3.141592653589793 / 180.0;

// k from 100 pci at the top to 200 pci at 240 in; b = 12 in: Es = pm k b / ym
// at every deflection.
TEST(ElasticSubgrade, ModulusFromInterpolatedK) {
    PYJob job;
    PYJob::Set_Profile({{kElastSG, 0, 240, 0, 0, 0, 0, 0, 0, 0, 0, 100, 200}}, 12, 240);
    PYJob::Set_Nodes(8);   // 30 in apart
    PYJob::Set_Multipliers(0.8, 2.0, 240);
    const double deflections[] = {0, 0.01, -0.5, 3, 1e-9, 0, 7, -2, 0.2};
    for (int j = 1; j <= 9; ++j) nodes().Deflection[j] = deflections[j - 1];
    PYJob::Run_Solution(Compute_py_Elastic_Subgrade, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    for (int j = 1; j <= 9; ++j) {
        const double k = 100 + 100 * (j - 1) * 30.0 / 240;
        EXPECT_DOUBLE_EQ(nodes().Soil_Modulus[j], 0.8 * k * 12 / 2.0) << j;
    }
}

// The printed line runs from 0 to 0.2 b: at k = 100 pci and b = 12 in, the
// last point is (2.4 ym in, 2880 pm lb/in).
TEST(ElasticSubgrade, PrintedLine) {
    PYJob job;
    PYJob::Set_Profile({{kElastSG, 0, 240, 0, 0, 0, 0, 0, 0, 0, 0, 100, 200}}, 12, 240);
    PYJob::Set_Nodes(8);
    PYJob::Set_Multipliers(0.8, 2.0, 240);
    PYJob::Report_At({0, 120});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        const double k = c == 0 ? 100 : 150;
        for (int i = 1; i <= 17; ++i) {
            const double y = (i - 1) * 0.0125 * 12;
            EXPECT_NEAR(curves[c][i - 1].first, 2 * y, 6e-6);
            EXPECT_NEAR(curves[c][i - 1].second, 0.8 * k * 12 * y, 6e-6);
        }
    }
    EXPECT_EQ(curves[0][16], std::make_pair(4.8, 2304.0));
    EXPECT_THAT(Data_Values(rep, "Elastic subgrade modulus"), ::testing::ElementsAre(100, 150));
    EXPECT_THAT(rep, HasSubstr("Soil Layer Number                                      =          1\n"));
    EXPECT_THAT(rep, HasSubstr("p-multiplier                                           =      0.80000\n"));
    EXPECT_THAT(job.plot_text(),
                HasSubstr("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 2"));
}

// One curve (0, 0), (0.1, 100), (0.5, 300): linear between points, flat beyond.
TEST(UserCurves, PointsOnOneCurve) {
    PYJob job;
    PYJob::Set_User_Curve(1, {{0, 0}, {0.1, 100}, {0.5, 300}});
    struct Case {
        double y, p;
    };
    const Case cases[] = {{0, 0}, {0.05, 50}, {0.1, 100}, {0.3, 200}, {0.5, 300}, {1, 300}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(fn_User_py_p_at_y(c.y, 1), c.p) << c.y;
    double q = -1;
    bool inside = false;
    fn_Interp_If_Bracketed(15, 10, 30, 1, 5, q, inside);
    EXPECT_TRUE(inside);
    EXPECT_DOUBLE_EQ(q, 2);
    fn_Interp_If_Bracketed(31, 10, 30, 1, 5, q, inside);
    EXPECT_FALSE(inside);
    EXPECT_EQ(q, 0);
}

// Top curve (0,0), (0.1,100), (0.5,300); bottom curve (0,0), (0.2,100), (1,500).
void Set_Two_Curves() {
    PYJob::Set_User_Curve(1, {{0, 0}, {0.1, 100}, {0.5, 300}});
    PYJob::Set_User_Curve(2, {{0, 0}, {0.2, 100}, {1.0, 500}});
}

// The node a quarter of the way down takes 3/4 top + 1/4 bottom.
TEST(UserCurves, InterpolationBetweenTopAndBottom) {
    struct Case {
        double deflection, modulus;
    };
    const Case cases[] = {
        {0, 0.75 * 1000 + 0.25 * 500},               // limiting modulus: the secants to the second points
        {0.3, (0.75 * 200 + 0.25 * 150) / 0.3},
        {-0.05, (0.75 * 50 + 0.25 * 25) / 0.05},
        {2, (0.75 * 300 + 0.25 * 500) / 2},          // past both curves: their last resistances
    };
    // The last case with multipliers: pm p / (ym y), but the limiting modulus stays bare.
    for (bool multipliers : {false, true})
        for (const Case& c : cases) {
            PYJob job;
            PYJob::Set_Profile({{kUserPY, 0, 240}}, 12, 240);
            Set_Two_Curves();
            PYJob::Set_Nodes(4);   // node 2 at 60 in
            if (multipliers) PYJob::Set_Multipliers(0.8, 2.0, 240);
            nodes().Deflection[2] = c.deflection * (multipliers ? 2.0 : 1.0);
            PYJob::Run_Solution(Compute_py_User_Input, 1);
            const double want = c.deflection == 0 || !multipliers ? c.modulus : 0.8 * c.modulus / 2.0;
            EXPECT_NEAR(nodes().Soil_Modulus[2], want, 1e-9) << c.deflection << " " << multipliers;
            EXPECT_EQ(run_status().i_Error_Code, 0);
        }
}

// A battered pile: a node whose depth along the pile lies past the bottom
// curve's depth, while its vertical depth is inside the layer, gets no soil.
TEST(UserCurves, BatteredNodeOutsideTheCurveDepths) {
    PYJob job;
    PYJob::Set_Profile({{kUserPY, 0, 240}, {kElastSG, 240, 400, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100}}, 12, 300);
    Set_Two_Curves();
    PYJob::Set_Nodes(20, 20 * kDeg);   // node 18 at 255 in along the pile, 239.6 in deep
    ASSERT_EQ(nodes().i_BottomNodeInLayer[1], 18);
    nodes().Deflection[17] = 0.1;
    nodes().Deflection[18] = 0.1;
    PYJob::Run_Solution(Compute_py_User_Input, 1);
    EXPECT_GT(nodes().Soil_Modulus[17], 0.0);   // 240 in along the pile: the bottom curve
    EXPECT_NEAR(nodes().Soil_Modulus[17], 50 / 0.1, 1e-9);
    EXPECT_EQ(nodes().Soil_Modulus[18], 0.0);
    nodes().Deflection[18] = 0.0;
    PYJob::Run_Solution(Compute_py_User_Input, 1);
    EXPECT_EQ(nodes().Soil_Modulus[18], 0.0);
}

// Printed at 0, 0.0002 b, 0.00125 b .. 0.015 b, 0.04 b, 0.075 b, 0.1 b, times ym.
TEST(UserCurves, PrintedCurve) {
    PYJob job(IUNITS_SI);
    PYJob::Set_Profile({{kUserPY, 0, 10}}, 1.2, 10);
    PYJob::Set_User_Curve(1, {{0, 0}, {0.01, 100}, {0.1, 400}});
    PYJob::Set_User_Curve(2, {{0, 0}, {0.01, 200}, {0.1, 800}});
    PYJob::Set_Nodes(10);
    PYJob::Set_Multipliers(0.8, 2.0, 10);
    PYJob::Report_At({2.5});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    const double in_b[17] = {0,      0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                             0.01,   0.01125, 0.0125, 0.01375, 0.015,  0.04,  0.075,   0.1};
    for (int i = 0; i < 17; ++i) {
        const double y = in_b[i] * 1.2;
        // Both curves are twice the other: p = 1.25 x the top curve at 2.5 m of 10.
        const double top = y <= 0.01 ? 10000 * y : y <= 0.1 ? 100 + (y - 0.01) * 300 / 0.09 : 400;
        EXPECT_NEAR(curves[0][i].first, 2 * y, 6e-6) << i;
        EXPECT_NEAR(curves[0][i].second, 0.8 * 1.25 * top, 6e-6) << i;
    }
    EXPECT_THAT(rep, HasSubstr("p-y Curve Computed by Interpolation Between User-input Curves"));
    EXPECT_THAT(Data_Values(rep, "Pile diameter"), ::testing::ElementsAre(1200));
    EXPECT_THAT(rep, HasSubstr("Pile diameter                                          =     1200.000 mm\n"));
    const std::string plot = job.plot_text();
    EXPECT_THAT(plot, HasSubstr("Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. 1"));
    EXPECT_EQ(Lines_With(plot, "): y(m),  p(kN/m),  for user-input p-y curve").size(), 17u);
}

}  // namespace
}  // namespace kavro
