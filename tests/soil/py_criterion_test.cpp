// The shared p-y driver over the passes of loading cases: a curve is built
// once per node and side of the slope, and kept, in later cases too, while
// its node reads as it did; a node that changes sides on sloping ground takes
// the other side's curve, and a curve's warnings are counted in every pass.
// The premise of the cache is checked by building a kept curve again.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_model_curves.h"
#include "tests/soil/py_fixture.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using namespace test;

constexpr double kB = 24.0, kGamma = 0.02, kE50 = 0.02;   // in, pci; y50 = 1.2 in
constexpr double kDeg = 3.141592653589793 / 180.0;

// Matlock's static secant at y (0.00001 y50 < y < 8 y50) for a strength c at
// depth z in the top layer, with the sloping-ground factor F on N.
double Matlock_Secant(double y, double z, double c, double F = 1.0) {
    const double N = std::min((3.0 + kGamma * z / c + 0.5 * z / kB) * F, 9.0);
    return 0.5 * N * c * kB * std::cbrt(y / (2.5 * kE50 * kB)) / y;
}

void One_Clay_Layer(double c) {
    PYJob::Set_Profile({{kSoftClay, 0, 600, c, c, kGamma, kGamma, kE50, kE50}}, kB, 600);
    PYJob::Set_Nodes(50);   // 12 in apart
}

TEST(PYDriver, CurvesStandWhileTheirNodeReadsAsItDid) {
    PYJob job;
    One_Clay_Layer(3.0);
    NodeModel& nm = nodes();
    nm.Deflection[3] = 0.6;    // 24 in
    nm.Deflection[11] = 0.6;   // 120 in
    test::Expect_Result_Matches_Status(Compute_py_Curves(1));
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_NEAR(nm.Soil_Modulus[11], Matlock_Secant(0.6, 120, 3.0), 1e-9);

    // The soil never changes within a call; changing it here shows which
    // curves are built again (they read 4) and which are kept (3). A build
    // that checks every kept curve finds that the node's curve is no longer
    // the one kept, and ends the run.
    SoilProfile& sp = edit_soil_profile();
    sp.Layer_Cohesion[1] = sp.Layer_Cohesion[2] = 4.0;
    nm.Deflection[11] = 0.3;
#if defined(KAVRO_CHECK_CURVE_CACHE)
    EXPECT_FALSE(Compute_py_Dispatch_Pass());
    EXPECT_EQ(run_status().i_Error_Code, 212);
    return;
#endif
    test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
    EXPECT_NEAR(nm.Soil_Modulus[11], Matlock_Secant(0.3, 120, 3.0), 1e-9);

    // The next case, with a p-multiplier of 0.5 down to 60 in: node 3's
    // curve reads it and is built again; node 11 reads as it did and keeps
    // its curve, in the first pass and the later ones.
    PYJob::Set_Multipliers(0.5, 1.0, 60);
    for (int pass = 1; pass <= 2; ++pass) {
        test::Expect_Result_Matches_Status(pass == 1 ? Compute_py_Curves(1) : Compute_py_Dispatch_Pass());
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_NEAR(nm.Soil_Modulus[3], 0.5 * Matlock_Secant(0.6, 24, 4.0), 1e-9) << pass;
        EXPECT_NEAR(nm.Soil_Modulus[11], Matlock_Secant(0.3, 120, 3.0), 1e-9) << pass;
    }
    // A node that moves to the other side has no curve of that side yet.
    nm.Deflection[11] = -0.3;
    test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
    EXPECT_NEAR(nm.Soil_Modulus[11], Matlock_Secant(0.3, 120, 4.0), 1e-9);
}

TEST(PYDriver, NodeChangingSidesOnSlopingGroundTakesThatSidesCurve) {
    PYJob job;
    One_Clay_Layer(3.0);
    ProblemData& pd = edit_problem_data();
    const double t = 10 * kDeg;
    pd.Ground_Slope = pd.Effective_Slope = t;
    const double down = 1 / (1 + std::tan(t));
    const double up = std::cos(t) / (std::sqrt(2.0) * std::cos(45 * kDeg + t));
    NodeModel& nm = nodes();
    struct Pass {
        double y;
        double F;
    };
    // Moving with the slope's fall (positive here) meets less soil than
    // moving against it; at rest the curve has no side.
    const Pass passes[] = {{0.6, down}, {-0.6, up}, {0.3, down}, {-0.3, up}, {0.6, down}};
    bool first = true;
    for (const Pass& p : passes) {
        nm.Deflection[3] = p.y;   // 24 in: N = 3.66 before the factor
        if (first) test::Expect_Result_Matches_Status(Compute_py_Curves(1));
        else test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
        first = false;
        ASSERT_EQ(run_status().i_Error_Code, 0);
        // (the factor against the slope takes 1/sqrt 2 to 11 digits)
        const double want = Matlock_Secant(std::fabs(p.y), 24, 3.0, p.F);
        EXPECT_NEAR(nm.Soil_Modulus[3], want, 1e-10 * want) << p.y;
    }
    // At rest: the tangent of the level-ground curve at 0.00001 y50.
    nm.Deflection[3] = 0.0;
    test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
    const double pu = 3.66 * 3.0 * kB, y50 = 1.2;
    EXPECT_NEAR(nm.Soil_Modulus[3], 0.5 * pu / (3 * y50) * std::pow(1e-5, -2.0 / 3.0), 1e-6);
}

// The check of the cache's premise: a kept curve built again from its node
// gives the same curve while nothing a build reads beyond its node changes;
// once the soil or the run's soft clay J differs, Runtime Error 12 names the
// node.
TEST(PYDriver, KeptCurveCheckFindsACurveItsNodeNoLongerGives) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"the layer's strength", [] { edit_soil_profile().Layer_Cohesion[1] = edit_soil_profile().Layer_Cohesion[2] = 4.0; }},
        {"the layer's unit weight", [] { edit_soil_profile().Layer_Unit_Weight[1] = 0.03; }},
        {"the run's J", [] { soil_state().J_Default = 0.25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PYJob job;
        One_Clay_Layer(3.0);
        nodes().Deflection.fill(0.6);
        test::Expect_Result_Matches_Status(Compute_py_Curves(1));
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const PY_Curve_Kind& kind = *Soil_Model_Curve(kSoftClay);
        const py_detail::Pass ps = py_detail::Start_Pass(kind, 1);
        // Node 11 moves the positive way.
        const PY_Curve_Slot& kept = py_data().Curve_Cache.slot[10 * kPYSides + static_cast<int>(Deflection_Side::Positive) + 1];
        ASSERT_NE(kept.generation, 0u);
        EXPECT_TRUE(py_detail::Check_Kept_Curve(kind, ps, 11, kept));
        EXPECT_EQ(run_status().i_Error_Code, 0);

        c.change();
        EXPECT_FALSE(py_detail::Check_Kept_Curve(kind, ps, 11, kept));
        EXPECT_EQ(run_status().i_Error_Code, 212);
        EXPECT_NE(job.report_text().find("**** Runtime Error No. 12 ****\n\nAn unexpected internal failure ended the "
                                         "analysis: the p-y curve kept for node 11 of layer 1 is not the curve its "
                                         "node gives now.\n"),
                  std::string::npos);
    }
}

TEST(PYDriver, CurveWarningsCountInEveryPass) {
    PYJob job;
    One_Clay_Layer(1300 / 144.0);   // above 1250 psf: -3041 at every node
    nodes().Deflection.fill(0.5);
    test::Expect_Result_Matches_Status(Compute_py_Curves(1));
    test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
    test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
    EXPECT_EQ(run_status().Warning_Count[3041], 3 * 51);
}

}  // namespace
}  // namespace kavro
