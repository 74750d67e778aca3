// The dispatch passes: which criterion a layer gets, the rock count and
// marks and the not-a-number clean-up.
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/soil_state.h"
#include "tests/soil/py_fixture.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using namespace test;

// Clay, elastic subgrade, clay, user curves, frozen soil, clay: the elastic
// subgrade counts as rock, so the layers under it are marked; the user-curve
// and frozen layers are neither marked nor counted.
TEST(PYDispatch, RockMarksAndCriteria) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.02, 0.02, 0.02, 0.02},
                        {kElastSG, 120, 240, 0, 0, 0.02, 0.02, 0, 0, 0, 0, 100, 100},
                        {kSoftClay, 240, 360, 3, 3, 0.02, 0.02, 0.02, 0.02},
                        {kUserPY, 360, 480, 0, 0, 0.02, 0.02},
                        {kFrzSoil, 480, 600, 0, 0, 0.02, 0.02},
                        {kSoftClay, 600, 720, 3, 3, 0.02, 0.02, 0.02, 0.02}},
                       24, 720);
    PYJob::Set_User_Curve(7, {{0, 0}, {0.1, 100}});
    PYJob::Set_User_Curve(8, {{0, 0}, {0.1, 100}});
    PYJob::Set_Nodes(50);   // 14.4 in apart: no node on an interface next to the frozen layer
    test::Expect_Result_Matches_Status(Compute_py_Curves(1));
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SoilState& st = soil_state();
    const bool marked[7] = {false, false, false, true, false, false, true};
    for (int L = 1; L <= 6; ++L) EXPECT_EQ(st.b_Below_Rock[L], marked[L]) << L;
    EXPECT_EQ(st.Num_Rock_Layers_Above, 1);

    const NodeModel& nm = nodes();
    for (int j = nm.i_TopNodeInLayer[2]; j <= nm.i_BottomNodeInLayer[2]; ++j) EXPECT_EQ(nm.Soil_Modulus[j], 2400.0);
    for (int j = nm.i_TopNodeInLayer[4]; j <= nm.i_BottomNodeInLayer[4]; ++j) EXPECT_EQ(nm.Soil_Modulus[j], 1000.0);
    for (int j = nm.i_TopNodeInLayer[5]; j <= nm.i_BottomNodeInLayer[5]; ++j) EXPECT_EQ(nm.Soil_Modulus[j], 50000.0);
    for (int L : {1, 3, 6})
        for (int j = nm.i_TopNodeInLayer[L]; j <= nm.i_BottomNodeInLayer[L]; ++j)
            EXPECT_NE(nm.Soil_Modulus[j], 50000.0) << j;
}

// The initial rock pass runs "Vuggy LS" and "MassRock" layers, the optional
// analyses' form "Vuggy LS" only.
TEST(PYDispatch, InitialRockPass) {
    struct Case {
        int model;
        bool with_massive_rock;
        bool runs;
        int status;
    };
    const Case cases[] = {
        {kVuggyLS, true, true, 0}, {kVuggyLS, false, true, 0}, {kMassRock, true, true, 0}, {kMassRock, false, false, 0},
        {kSoftClay, true, false, 0},  // nothing to do for soil
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        PYJob job;
        PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.02, 0.02, 0.02, 0.02}, {c.model, 120, 240, 3, 3, 0.02, 0.02, 0.02, 0.02}},
                           24, 240);
        SoilProfile& sp = edit_soil_profile();
        sp.Layer_Rock_Qu[3] = sp.Layer_Rock_Qu[4] = 3000;   // massive rock's values
        sp.Layer_HB_mi[3] = 10;
        sp.Layer_GSI[3] = 50;
        sp.Layer_Poisson_Ratio[3] = sp.Layer_Poisson_Ratio[4] = 0.3;
        sp.Layer_Intact_Rock_Modulus[3] = sp.Layer_Intact_Rock_Modulus[4] = 1e6;
        PYJob::Set_Nodes(20);
        for (int i = 1; i <= 21; ++i) nodes().Node_EI_Elastic[i] = 1e10;
        test::Expect_Result_Matches_Status(Compute_py_Initial_Rock(c.with_massive_rock));
        EXPECT_EQ(run_status().i_Error_Code, c.status) << c.model;
        EXPECT_EQ(nodes().Soil_Modulus[1], 50000.0);   // soil layers wait for the dispatch pass
        if (c.status == 0) {
            EXPECT_EQ(nodes().Soil_Modulus[20] != 50000.0, c.runs);
        }
    }
}

// A y-multiplier of 0 and no subgrade modulus give 0 / 0: the first pass of a
// case replaces it by 0, the passes after a solution leave it.
TEST(PYDispatch, NotANumberCleanUpOnTheFirstPassOnly) {
    for (int pass : {1, 2, 0}) {
        PYJob job;
        PYJob::Set_Profile({{kElastSG, 0, 240}}, 24, 240);
        PYJob::Set_Nodes(20);
        edit_options().b_UsePYModifiers = true;
        PYModifierTable& tab = edit_problem_data().PY_Modifier_Table;
        tab.Num_Points = 2;
        tab.Depth[2] = 240;
        tab.P_Multiplier[1] = tab.P_Multiplier[2] = 1.0;
        if (pass == 0) test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
        else test::Expect_Result_Matches_Status(Compute_py_Curves(pass));
        EXPECT_EQ(run_status().i_Error_Code, 0);
        for (int j = 1; j <= 21; ++j) EXPECT_EQ(std::isnan(nodes().Soil_Modulus[j]), pass != 1) << pass << " " << j;
    }
}

// The stiffness the overturning test counts for a spring: where the curve
// stiffens as it deflects (a user curve whose segments steepen), no smaller
// than the slope of the segment that holds the node's deflection, which is
// above the secant; where it softens (Matlock's soft clay, whose slope is a
// third of its secant), the secant itself.
TEST(PYDispatch, SpringStiffnessBoundsTheSlopeOfTheCurve) {
    PYJob job;
    PYJob::Set_Profile({{kUserPY, 0, 240, 0, 0, 0.02, 0.02}, {kSoftClay, 240, 720, 3, 3, 0.02, 0.02, 0.02, 0.02}},
                       24, 720);
    // Segments of slope 100, 600, 1500, 3000 and 7000 lb/in/in.
    const std::initializer_list<std::pair<double, double>> steepening = {
        {0.0, 0.0}, {0.1, 10.0}, {0.5, 250.0}, {1.0, 1000.0}, {2.0, 4000.0}, {5.0, 25000.0}};
    PYJob::Set_User_Curve(1, steepening);
    PYJob::Set_User_Curve(2, steepening);
    PYJob::Set_Nodes(60);   // 12 in apart
    NodeModel& nm = nodes();
    // Deflections from 3 in at the head, falling by 0.1 in a node.
    for (int j = 1; j <= nm.Num_Nodes; ++j) nm.Deflection[j] = std::max(3.0 - 0.1 * (j - 1), 0.01);
    test::Expect_Result_Matches_Status(Compute_py_Curves(2));
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const double y_points[] = {0.0, 0.1, 0.5, 1.0, 2.0, 5.0};
    const double slopes[] = {100.0, 600.0, 1500.0, 3000.0, 7000.0};
    int stiffer = 0;
    for (int j = nm.i_TopNodeInLayer[1]; j <= nm.i_BottomNodeInLayer[1]; ++j) {
        const double y = nm.Deflection[j];
        double slope = 0.0;
        for (int k = 0; k < 5; ++k)
            if (y > y_points[k] && y < y_points[k + 1]) slope = slopes[k];
        if (slope == 0.0) continue;   // on a point, between two slopes
        const double bound = Node_Spring_Stiffness_Bound(j);
        EXPECT_GE(bound, nm.Soil_Modulus[j]) << j;
        EXPECT_GE(bound, slope * (1.0 - 1e-6)) << j;
        EXPECT_LE(bound, slope * (1.0 + 1e-6)) << j;
        if (slope > 1.5 * nm.Soil_Modulus[j]) ++stiffer;
    }
    EXPECT_GT(stiffer, 5);
    for (int j = nm.i_TopNodeInLayer[2]; j <= nm.i_BottomNodeInLayer[2]; ++j)
        EXPECT_EQ(Node_Spring_Stiffness_Bound(j), nm.Soil_Modulus[j]) << j;
}

}  // namespace
}  // namespace kavro
