// Vuggy limestone against its three lines worked by hand: k = 2000 s_u up to
// 0.0004 b, then 0.8 b s_u + 100 s_u (y - 0.0004 b) up to b s_u at 0.0024 b,
// then the residual 0.5 gamma b z.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "soil/py_dispatch.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The three lines of the curve, as the published criterion draws them.
double Vuggy_p(double y, double b, double qu, double gamma, double z) {
    const double su = qu / 2;
    if (y < 0.0004 * b) return 2000 * su * y;
    if (y <= (b * su - 0.8 * b * su) / (100 * su) + 0.0004 * b) return 0.8 * b * su + 100 * su * (y - 0.0004 * b);
    return 0.5 * gamma * b * z;
}

// qu 1500 psi over 0 to 240 in, gamma 0.08 pci, b 24 in; node 3 at 60 in.
TEST(VuggyLimestone, SoilModulusOnEachLine) {
    const double b = 24, qu = 1500, gamma = 0.08, z = 60;
    // y2 as the criterion writes it, 0.0024 b up to rounding.
    const double y1 = 0.0004 * b, y2 = (b * qu / 2 - 0.8 * b * qu / 2) / (100 * qu / 2) + 0.0004 * b;
    struct Case {
        double deflection;
        bool limiting;
    };
    const Case cases[] = {
        {0, true},          // no deflection: the initial slope, without the p-multiplier
        {-0.5 * y1, false}, // first line
        {y1, false},        // the second line begins continuously
        {0.5 * (y1 + y2), false},
        {y2, false},        // b s_u, the peak
        {1.01 * y2, false}, // failed: the residual
        {3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deflection);
        PYJob job;
        PYJob::Set_Profile({{kVuggyLS, 0, 240, qu, qu, gamma, gamma}}, b, 240);
        PYJob::Set_Nodes(8);
        PYJob::Set_Multipliers(0.8, 2.0, 240);
        nodes().Deflection[3] = 2.0 * c.deflection;
        PYJob::Run_Solution(Compute_py_Vuggy_Limestone, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double y = std::fabs(c.deflection);
        const double want = c.limiting ? 2000 * qu / 2 / 2.0 : 0.8 * Vuggy_p(y, b, qu, gamma, z) / (2.0 * y);
        EXPECT_NEAR(nodes().Soil_Modulus[3], want, 1e-9 * std::fabs(want));
    }
}

// The rock resists the pile's own deflection: a soil movement changes
// neither its moduli nor the nodes' distributed load.
TEST(VuggyLimestone, SoilMovementIsNotFollowed) {
    PYJob job;
    PYJob::Set_Profile({{kVuggyLS, 0, 240, 1500, 1500, 0.08, 0.08}}, 24, 240);
    PYJob::Set_Nodes(8);
    edit_options().b_UseSoilMovement_One = true;
    NodeModel& nm = nodes();
    for (int j = 1; j <= 9; ++j) {
        nm.Deflection[j] = 0.005;
        nm.Node_Soil_Movement[j] = 0.5;
        nm.Node_Distributed_Load[j] = nm.Node_Lateral_Load[j] = 7.0;
    }
    PYJob::Run_Solution(Compute_py_Vuggy_Limestone, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_DOUBLE_EQ(nm.Soil_Modulus[j], Vuggy_p(0.005, 24, 1500, 0.08, nm.Node_Depth[j]) / 0.005) << j;
        EXPECT_EQ(nm.Node_Lateral_Load[j], 7.0) << j;
    }
}

// Warning -308 outside 1,000 to 2,500 psi (6,895 to 17,237 kPa), once per
// node, never at the layer's top.
TEST(VuggyLimestone, StrengthWarning) {
    struct Case {
        int units;
        double qu;
        int counted;   // over the layer's nodes below its top
    };
    const Case cases[] = {
        {IUNITS_USCS, 999, 4},      {IUNITS_USCS, 1000, 0}, {IUNITS_USCS, 2500, 0},
        {IUNITS_USCS, 2500.001, 4}, {IUNITS_SI, 6894.7, 4},  {IUNITS_SI, 6894.76, 0},
        {IUNITS_SI, 17236.89, 0},   {IUNITS_SI, 17237, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + std::to_string(c.qu));
        PYJob job(c.units);
        const double top = c.units == IUNITS_USCS ? 120 : 3;
        PYJob::Set_Profile({{kSoftClay, 0, top, 5, 5, 0.08, 0.08, 0.01, 0.01}, {kVuggyLS, top, 2 * top, c.qu, c.qu, 0.08, 0.08}},
                           24, 2 * top);
        PYJob::Set_Nodes(8);   // nodes 5 (the layer's top) to 9
        PYJob::Run_Solution(Compute_py_Vuggy_Limestone, 2);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_EQ(run_status().Warning_Count[308], c.counted);
    }
}

// The printed curve covers the two lines before failure: 0, 0.0004 b, then
// 15 steps to 0.0024 b, each point times the multipliers.
TEST(VuggyLimestone, PrintedCurve) {
    for (int units : {IUNITS_USCS, IUNITS_SI}) {
        SCOPED_TRACE(units);
        const bool us = units == IUNITS_USCS;
        const double b = us ? 24 : 0.6, qu = us ? 1500 : 10000, gamma = us ? 0.08 : 20, L = us ? 240 : 6;
        PYJob job(units);
        PYJob::Set_Profile({{kVuggyLS, 0, L, qu, qu, gamma, gamma}}, b, L);
        PYJob::Set_Nodes(8);
        PYJob::Set_Multipliers(0.8, 2.0, L);
        PYJob::Report_At({L / 4});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 1u);
        for (int i = 1; i <= 17; ++i) {
            const double y2 = (b * qu / 2 - 0.8 * b * qu / 2) / (100 * qu / 2) + 0.0004 * b;
            const double y = i == 1 ? 0 : i == 17 ? y2 : 0.0004 * b + (i - 2) * (0.0020 * b / 15);
            EXPECT_NEAR(curves[0][i - 1].first, 2 * y, 1e-6 * 2 * b) << i;
            EXPECT_NEAR(curves[0][i - 1].second, 0.8 * Vuggy_p(y, b, qu, gamma, L / 4), 1e-6 * b * qu) << i;
        }
        EXPECT_NEAR(curves[0][16].second, 0.8 * b * qu / 2, 1e-6 * b * qu);   // the peak b s_u
        EXPECT_THAT(rep, HasSubstr("\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n"
                                   "Soil Layer Number                                      =            1\n"));
        EXPECT_THAT(Data_Values(rep, "Uniaxial compressive strength"), ElementsAre(qu));
        EXPECT_THAT(Data_Values(rep, "Pile diameter"), ElementsAre(us ? 24 : 600));
        EXPECT_THAT(Data_Values(rep, "Depth of p-y curve below pile head"), ElementsAre(us ? 5 : 1.5));
        const std::string plot = job.plot_text();
        EXPECT_THAT(plot, HasSubstr(us ? "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"
                                       : "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1"));
        EXPECT_THAT(plot, HasSubstr(us ? "Line 8(17): y(in), p(lb/in), for vuggy limestone rock"
                                       : "Line 8(17): y(m),  p(kN/m),  for vuggy limestone rock"));
    }
}

}  // namespace
}  // namespace kavro
