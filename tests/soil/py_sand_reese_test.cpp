// Sand by Reese, Cox and Koop against the curve worked in the test: the
// initial line k x y, the parabola C y^(1/n) to (b/60, B Ps), the straight
// line to (3b/80, A Ps) and the plateau, with Ps the smaller of the wedge and
// flow resistances.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "fuzz/result_oracle.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_coefficients.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "support/job_dir.h"
#include "tests/engine/case_file_run.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/sand_expect.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

const Sand_Site& kUS = kSandUS;
const Sand_Site& kSI = kSandSI;

constexpr double kPm = 0.8, kYm = 1.5;

struct Curve_Case {
    const char* name;
    const Sand_Site* site;
    double k_top, k_bottom;
    bool cyclic;
    double xv, slope_deg;
    bool deep;   // the flow resistance governs
    int shape;   // 0: whatever it is
};
const Curve_Case kCurveCases[] = {
    {"static shallow, default k", &kUS, 0, 0, false, 84, 0, false, 1},
    {"static deep, default k", &kUS, 0, 0, false, 560, 0, true, 1},
    {"cyclic shallow, given k", &kUS, 90, 150, true, 84, 0, false, 0},
    {"cyclic deep", &kUS, 0, 0, true, 560, 0, true, 0},
    {"SI static shallow, given k", &kSI, 25000, 40000, false, 2.1, 0, false, 0},
    {"SI cyclic deep", &kSI, 0, 0, true, 14.5, 0, true, 0},
    {"SI static slope +", &kSI, 0, 0, false, 2.1, 15, false, 0},
    {"static slope -", &kUS, 0, 0, false, 84, -15, false, 0},
    {"cyclic slope +", &kUS, 0, 0, true, 180, 20, false, 0},
    {"tri-linear", &kUS, 15, 15, false, 84, 0, false, 2},
    {"bi-linear", &kUS, 5, 5, false, 84, 0, false, 3},
};

// Every printed point lies on the curve the solution uses (p of the printed
// y, to the printed digits), and the deflections never run backwards.
void Expect_On_The_Curve(const std::vector<std::pair<double, double>>& points, const Reese& e, double pm, double ym) {
    ASSERT_EQ(points.size(), 17u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [y, p] = points[i];
        // The curve is nowhere steeper than its initial line: the rounding
        // of y moves p by at most that slope times it.
        const double tol = pm * e.kx / ym * Printed_Tolerance(y) + Printed_Tolerance(p);
        EXPECT_NEAR(p, pm * e.p(y / ym), tol) << "point " << i + 1;
        if (i > 0) {
            EXPECT_GE(y, points[i - 1].first) << "point " << i + 1;
        }
    }
}

TEST(ReeseSandCurves, PrintedPointsFollowTheCurve) {
    for (const Curve_Case& cc : kCurveCases) {
        SCOPED_TRACE(cc.name);
        Sand_Site s = *cc.site;
        s.k_top = cc.k_top;
        s.k_bottom = cc.k_bottom;
        const Printed_Sand out = Print_Sand_Curves(kSand, s, cc.xv, cc.cyclic, cc.slope_deg * kSandDeg, kPm, kYm);
        ASSERT_EQ(out.status, 0);
        const std::string& rep = out.report;
        const auto& curves = out.curves;
        const int directions = cc.slope_deg != 0 ? 2 : 1;
        ASSERT_EQ(curves.size(), static_cast<std::size_t>(directions));
        const auto Pst = Data_Values(rep, "Pst"), Psd = Data_Values(rep, "Psd");
        const auto Pu = Data_Values(rep, "Pu = A Ps"), Yk = Data_Values(rep, "Yk = [c/(kx)]^(n/(n-1))");
        std::size_t deep_curves = 0;
        for (int k = 1; k <= directions; ++k) {
            SCOPED_TRACE(k == 1 ? "positive" : "negative");
            const Reese e = Expect_Reese(s, cc.xv, cc.cyclic, cc.slope_deg * kSandDeg, k == 1 ? 1 : -1);
            if (e.Psd <= e.Pst) ++deep_curves;
            if (cc.slope_deg == 0) {
                EXPECT_EQ(e.Psd < e.Pst, cc.deep);
            }
            if (cc.shape != 0) {
                EXPECT_EQ(e.shape, cc.shape);
            }
            Expect_Points(curves[k - 1], [&](int i) {
                const auto [y, p] = e.point(i);
                return std::pair{y * kYm, p * kPm};
            });
            Expect_On_The_Curve(curves[k - 1], e, kPm, kYm);
            EXPECT_NEAR(Pst[k - 1], e.Pst, 6e-4);
            EXPECT_NEAR(Psd[k - 1], e.Psd, 6e-4);
            EXPECT_NEAR(Pu[k - 1], e.Pu, 6e-4);
            EXPECT_NEAR(Yk[k - 1], e.Yk, 6e-5);
        }
        EXPECT_EQ(Lines_With(rep, "Ps = Psd (deep controls)").size(), deep_curves);
        EXPECT_EQ(Lines_With(rep, "Ps = Pst (shallow controls)").size(), directions - deep_curves);
        static constexpr const char* kShape[4] = {"", "This curve has the normal shape where Yk < Ym < Yu.",
                                                  "This curve has a tri-linear shape because Ym < Yk < Yu.",
                                                  "This curve has a bi-linear shape because Ym < Yu < Yk."};
        if (cc.shape != 0) {
            EXPECT_EQ(Lines_With(rep, kShape[cc.shape]).size(), 1u);
        }
        EXPECT_EQ(Lines_With(rep, "The above p-y curve was computed using internal default values of k.").size(),
                  cc.k_top > 0 ? 0u : static_cast<std::size_t>(directions));
    }
}

// A whole cyclic job printing curves at 3, 10 and 30 ft of a sand whose
// friction angle (32 to 38 degrees) and k (60 to 150 pci) rise over 80 ft.
// At 30 ft the initial line crosses the straight part of the curve and
// reaches Pu at 0.675 in, short of 3b/80 = 0.9 in, where the straight line
// from b/60 is still below it: the points after 0.9 in stay on the plateau
// (it printed (0.675, Pu) there, behind 0.9 in and 20 percent above the
// curve).
TEST(ReeseSandJob, CyclicPointsLieOnTheCurveWithRisingDeflections) {
    JobDir job;
    job.write_job(Read_File(std::string(KAVRO_TEST_DATA) + "/reese_sand_cyclic/input.dat"));
    ASSERT_EQ(job.run(), 0) << job.report();
    const Sand_Site site = {IUNITS_USCS, 0.0, 960.0, 32.0, 38.0, 115.0 / 1728.0, 24.0, 720.0, 60.0, 150.0};
    const auto curves = Printed_Curves(job.report());
    ASSERT_EQ(curves.size(), 3u);
    const double depths[3] = {36.0, 120.0, 360.0};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(depths[c]);
        const Reese e = Expect_Reese(site, depths[c], true, 0.0, 1);
        Expect_On_The_Curve(curves[c], e, 1.0, 1.0);
        // The plateau at 1.2 and 1.4 times 3b/80.
        EXPECT_NEAR(curves[c][15].first, 1.08, 1e-9);
        EXPECT_NEAR(curves[c][16].first, 1.26, 1e-9);
    }
    EXPECT_EQ(Expect_Reese(site, 360.0, true, 0.0, 1).shape, 2);
}

// A 24 in pipe through 15 ft of "Frz Soil" into sand: the sand's top node
// has no overburden and resists nothing once it moves; the run ends
// normally and its pile balances its loads.
TEST(ReeseSandJob, SandUnderAWeightlessLayerRunsAndBalances) {
    JobDir job;
    job.write_job(Case_File_Input("soil_criteria_jobs", "frz_soil_over_sand_RE31"));
    const int result = job.run();
    ASSERT_EQ(result, 0) << job.report();
    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, job.report(), job.plot());
    EXPECT_FALSE(v.finding) << v.where;
    const NodeModel& nm = nodes();
    const int top = nodes().i_TopNodeInLayer[2];
    ASSERT_EQ(nm.Node_Vertical_Depth[top], 180.0);
    ASSERT_NE(nm.Deflection[top], 0.0);
    EXPECT_EQ(nm.Soil_Modulus[top], 0.0);
    EXPECT_GT(nm.Soil_Modulus[top + 1], 0.0);
}

// The block around the points: title, the equivalent-depth or rock lines,
// plot records.
TEST(ReeseSandCurves, ReportLayout) {
    for (bool rock : {false, true}) {
        PYJob job(IUNITS_SI);
        Set_Sand_Site(kSI, kSand);
        soil_state().b_Below_Rock[1] = rock;
        edit_options().b_Loading_Cyclic = true;
        PYJob::Report_At({2.1});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        EXPECT_THAT(rep, HasSubstr("\n\n\np-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria\n\n"
                                   "Soil Layer Number"));
        EXPECT_THAT(Data_Values(rep, "A (cyclic)"), ::testing::ElementsAre(0.98));   // z / b = 2.5
        const std::string tail = rock ? "This layer is below one or more layers of rock. In this case, the layering \n"
                                        "correction is not used and the true depth below the ground surface is used \n"
                                        "when computing the p-y curve. \n\n"
                                      : "This p-y curve is computed using the equivalent depth.\n\n";
        EXPECT_THAT(rep, HasSubstr("y-multiplier" + std::string(43, ' ') + "=      1.00000\n\n" + tail +
                                   "This curve has the normal shape where Yk < Ym < Yu.\n\n"
                                   "   y, meters          p, kN/m    \n"));
        const std::string plot = job.plot_text();
        EXPECT_EQ(Lines_With(plot, "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1").size(), 1u);
        EXPECT_EQ(Lines_With(plot, "): y(m),  p(kN/m),  for sand").size(), 17u);
    }
}

// The coefficient tables: beyond z/b = 6 their last values; 6 itself by
// interpolation; between points linear.
TEST(ReeseSandCoefficients, TableInterpolation) {
    struct Case {
        double z, b;
        const Sand_Table* table;
        double want;
    };
    const Case cases[] = {
        {0, 1, &Sand_A_Static, 2.83},    {8, 1, &Sand_A_Static, 0.88},   {6, 1, &Sand_B_Static, 0.50},
        {7, 1, &Sand_B_Cyclic, 0.55},    {6, 1, &Sand_A_Cyclic, 0.88},   {0.75, 1, &Sand_A_Cyclic, 1.0},
        {3.5, 1, &Sand_B_Static, 0.62},  {12, 24, &Sand_A_Static, 2.48}, {-0.25, 1, &Sand_A_Static, 3.005},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Interp_Coeff_Table(c.z, c.b, *c.table, Sand_XB_Points), c.want, 1e-12) << c.z;
}

// Friction angles outside 20 to 48 degrees count warning -302 per curve; its
// block goes to the run-message file once per layer in a call.
TEST(ReeseSandErrors, FrictionAngleWarning) {
    struct Case {
        double phi;
        int count;
    };
    const Case cases[] = {{20, 0}, {48, 0}, {19.99, 1}, {48.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        PYJob job;
        PYJob::Set_Profile({{kSand, 0, 300, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, c.phi, c.phi},
                            {kSand, 300, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, c.phi, c.phi}},
                           24, 600);
        PYJob::Set_Nodes(10);
        for (int pass = 1; pass <= 2; ++pass)
            for (int L = 1; L <= 2; ++L) PYJob::Run_Solution(Compute_py_Sand_Reese, L);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        // Two passes over 5 + 6 nodes.
        EXPECT_EQ(run_status().Warning_Count[302], c.count * 22);
        const std::string block =
            "\n**** Warning ****\n\n"
            "An unreasonable value for friction angle was input for a Reese sand layer. \n"
            "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
            "The input data should be checked for correctness.\n\n"
            "The input value for friction angle was used in computations.\n\n";
        EXPECT_EQ(Lines_With(job.messages_text(), "**** Warning ****").size(), c.count * 2u);
        if (c.count) {
            EXPECT_THAT(job.messages_text(), HasSubstr(block));
        }
    }
}

// Input Data Errors 8 (no friction angle) and 9 (a slope as steep as the
// friction angle, with the ground slope's own lines when it alone is).
TEST(ReeseSandErrors, FrictionAndSlope) {
    {
        PYJob job;
        PYJob::Set_Profile({{kSand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, 0, 0}}, 24, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(Compute_py_Sand_Reese, 1);
        EXPECT_EQ(run_status().i_Error_Code, 108);
        EXPECT_THAT(job.messages_text(),
                    HasSubstr("**** Input Data Error No. 8 ****\n\n"
                              "An error was detected in the input data for friction angle.\n"
                              "Problem:  Zero was input for the friction angle for a sand when computing \n"
                              "          a p-y curve using the Reese et al. criteria.\n\n"
                              "Solution: Check values of soil strength values and revise the input data.\n\n"));
        EXPECT_THAT(job.report_text(), ::testing::Not(HasSubstr("Input Data Error No. 8")));
    }
    struct Case {
        double ground_deg, effective_deg;
        bool extra;
    };
    const Case cases[] = {{29, 30, false}, {32, 30, true}, {25, 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground_deg);
        PYJob job;
        PYJob::Set_Profile({{kSand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, 30, 30}}, 24, 600);
        PYJob::Set_Nodes(50);
        edit_problem_data().Ground_Slope = c.ground_deg * kSandDeg;
        edit_problem_data().Effective_Slope = c.effective_deg * kSandDeg;
        PYJob::Run_Solution(Compute_py_Sand_Reese, 1);
        EXPECT_EQ(run_status().i_Error_Code, 109);
        const std::string block =
            "**** Input Data Error No. 9 ****\n\n"
            "An error was found in the input data when computing a p-y curve using the \n"
            "Reese sand criteria for layer 1.\n\n"
            "Problem:  The angle of the ground slope can not be greater than the \n"
            "          friction angle of the sand because the slope would be unstable.\n\n"
            "Solution: Set the value for slope angle to be less than the angle of friction.\n\n";
        const std::string extra = "In this case, the ground slope angle for layer 1 is 32.00 degrees \n"
                                  "and is greater than the sand's friction angle of 30.00 degrees. \n\n"
                                  "The friction angle of this sand must be higher than the ground slope angle.\n";
        const std::string rep = job.report_text(), msg = job.messages_text();
        EXPECT_THAT(rep, HasSubstr(c.extra ? block + extra : block));
        EXPECT_THAT(msg, HasSubstr(c.extra ? block + extra : block));
        if (!c.extra) {
            EXPECT_THAT(rep, ::testing::Not(HasSubstr("In this case")));
        }
    }
}

// A modulus that is not a number: Runtime Error 31 (secant) or 32 (at rest),
// on the report, with the slope lines when the ground slope alone is steeper
// than the friction angle.
TEST(ReeseSandErrors, NotANumber) {
    struct Case {
        double deflection, ground_deg;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 0, 231,
         "**** Runtime Error No. 31 ****\n\n"
         "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
         "node number 11. Depth of node below pile head = 10.000 ft\n\n"
         "This problem is usually due to a required soil property being left equal to zero \n"
         "or the combined effect of pile batter and ground slope exceeding the friction \n"
         "angle of one of the sand layers.\n\n"},
        {0.0, 0, 232,
         "**** Runtime Error No. 32 ****\n\n"
         "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
         "node number 11. Nodal depth below pile head = 10.000 ft\n\n"},
        {0.5, 35, 231,
         "angle of one of the sand layers.\n\n"
         "In this case, for layer 2 the ground slope angle is 35.00 degrees \n"
         "and is greater than the friction angle of 30.00 degrees. \n\n"
         "The friction angle of this soil must be higher than the ground slope angle in order to run.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        PYJob job;
        // Layer 1 holds nodes 1 to 10 only; layer 2 has no unit weight (secant)
        // or no k (at rest) to give.
        const double g = c.deflection > 0 ? NAN : 0.036, k = c.deflection > 0 ? 50 : NAN;
        PYJob::Set_Profile({{kSand, 0, 114, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, 30, 30},
                            {kSand, 114, 600, 0, 0, g, g, 0, 0, 0, 0, k, k, 30, 30}},
                           24, 600);
        PYJob::Set_Nodes(50);
        // A batter turns a ground slope steeper than the sand into a milder effective one.
        edit_problem_data().Ground_Slope = c.ground_deg * kSandDeg;
        edit_problem_data().Effective_Slope = c.ground_deg == 0 ? 0 : 10 * kSandDeg;
        nodes().Deflection.fill(c.deflection);
        PYJob::Run_Solution(Compute_py_Sand_Reese, 2);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_THAT(job.report_text(), HasSubstr(c.text));
        EXPECT_THAT(job.messages_text(), ::testing::Not(HasSubstr("Runtime Error")));
    }
}

// A sand node below the ground surface without overburden (the top of a
// sand under a layer that weighs nothing) has no wedge and no flow: it gets
// the curve of the ground surface, no resistance once it moves and its
// initial line k x at rest, as API sand gives there. The node below, with
// overburden, resists. Printed there, the curve is 0 throughout.
TEST(ReeseSandCurves, NoOverburdenUnderAWeightlessLayer) {
    const PYLayer frozen = {kFrzSoil, 0, 120};
    for (int model : {kSand, kAPISand}) {
        const PYLayer sand = {model, 120, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 60, 60, 34, 34};
        for (double deflection : {0.01, 0.5, 0.0}) {   // on the parabola, past b/60, at rest
            SCOPED_TRACE(std::to_string(model) + (deflection > 0 ? " moving" : " at rest"));
            PYJob job;
            PYJob::Set_Profile({frozen, sand}, 24, 600);
            PYJob::Set_Nodes(50);
            nodes().Deflection.fill(deflection);
            PYJob::Run_Solution(model == kSand ? Compute_py_Sand_Reese : Compute_py_API_Sand, 2);
            ASSERT_EQ(run_status().i_Error_Code, 0) << job.report_text();
            const int top = nodes().i_TopNodeInLayer[2];
            ASSERT_EQ(nodes().Node_Vertical_Depth[top], 120.0);
            EXPECT_EQ(nodes().Soil_Modulus[top], deflection > 0 ? 0.0 : 60.0 * 120.0);
            EXPECT_GT(nodes().Soil_Modulus[top + 1], 0.0);
        }
    }
    PYJob job;
    PYJob::Set_Profile({frozen, {kSand, 120, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 60, 60, 34, 34}}, 24, 600);
    PYJob::Set_Nodes(50);
    PYJob::Report_At({120});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_THAT(rep, ::testing::Not(HasSubstr("NaN")));
    EXPECT_THAT(rep, ::testing::Not(HasSubstr("Not-a-Number")));
    EXPECT_EQ(Data_Values(rep, "Pu = A Ps"), std::vector<double>{0});
    EXPECT_EQ(Data_Values(rep, "Maximum Es value"), std::vector<double>{60 * 120});
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].size(), 17u);
    for (const auto& [y, p] : curves[0]) EXPECT_EQ(p, 0.0) << y;
}

// Generic units have no default k: Runtime Error 13 from the default, and a
// Reese layer without k ends its run there.
TEST(ReeseSandErrors, NoDefaultModulusInGenericUnits) {
    {
        PYJob job(3);
        double k = -1;
        EXPECT_FALSE(fn_Sand_Default_k(30 * kSandDeg, 0.036, 3, k));
        EXPECT_EQ(k, 0.0);
        EXPECT_EQ(run_status().i_Error_Code, 213);
        const std::string text =
            "\n\n**** Runtime Error No. 13 ****\n\n"
            "Problem:  Generic units have been selected for use in computations in      \n"
            "combination with default values of k for a layer classified as API sand    \n"
            "criteria. This combination of data cannot be used because Kavro cannot     \n"
            "compute default values of subgrade modulus in generic units.               \n\n"
            "Solution:  You must select either US customary for SI units for the        \n"
            "units of computation to use a default value for subgrade subgrade modulus  \n"
            "for the API sand criteria or enter an appropriate proper value by entering \n"
            "a non-zero for k.\n";
        EXPECT_THAT(job.report_text(), HasSubstr(text));
        EXPECT_THAT(job.messages_text(), HasSubstr(text));
    }
    for (double k_top : {0.0, 60.0}) {
        PYJob job(3);
        PYJob::Set_Profile({{kSand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, k_top, k_top, 30, 30}}, 24, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(Compute_py_Sand_Reese, 1);
        EXPECT_EQ(run_status().i_Error_Code, k_top > 0 ? 0 : 213) << k_top;
    }
}

}  // namespace
}  // namespace kavro
