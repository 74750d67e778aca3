// API sand against the curve worked in the test, p = A pu tanh(k x y / (A pu)),
// with pu from the Reese wedge and flow; the two sand criteria against each
// other on level ground; the default subgrade modulus; the pile tip a
// rounding step below the profile.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_coefficients.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "support/job_dir.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/sand_expect.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

const Sand_Site& kUS = kSandUS;
const Sand_Site& kSI = kSandSI;

constexpr double kPm = 0.7, kYm = 1.25;

struct Curve_Case {
    const char* name;
    const Sand_Site* site;
    double k_top, k_bottom;
    bool cyclic;
    double xv, slope_deg;
};
const Curve_Case kCurveCases[] = {
    {"static shallow, default k", &kUS, 0, 0, false, 84, 0},
    {"static deep, given k", &kUS, 90, 150, false, 560, 0},
    {"static at 2.625 b", &kUS, 0, 0, false, 24 + 63, 0},
    {"cyclic shallow", &kUS, 0, 0, true, 84, 0},
    {"at the ground surface", &kUS, 0, 0, false, 24, 0},
    {"SI at the ground surface", &kSI, 0, 0, true, 0.6, 0},
    {"SI static deep", &kSI, 0, 0, false, 14.5, 0},
    {"SI cyclic slope -, given k", &kSI, 25000, 40000, true, 2.1, -15},
    {"static slope +", &kUS, 0, 0, false, 84, 15},
};

TEST(APISandCurves, PrintedPointsFollowTheCurve) {
    for (const Curve_Case& cc : kCurveCases) {
        SCOPED_TRACE(cc.name);
        Sand_Site s = *cc.site;
        s.k_top = cc.k_top;
        s.k_bottom = cc.k_bottom;
        const Printed_Sand out = Print_Sand_Curves(kAPISand, s, cc.xv, cc.cyclic, cc.slope_deg * kSandDeg, kPm, kYm);
        ASSERT_EQ(out.status, 0);
        const std::string& rep = out.report;
        const auto& curves = out.curves;
        const int directions = cc.slope_deg != 0 ? 2 : 1;
        ASSERT_EQ(curves.size(), static_cast<std::size_t>(directions));
        for (int k = 1; k <= directions; ++k) {
            SCOPED_TRACE(k == 1 ? "positive" : "negative");
            const API e = Expect_API(s, cc.xv, cc.cyclic, cc.slope_deg * kSandDeg, k == 1 ? 1 : -1);
            Expect_Points(curves[k - 1], [&](int i) { return std::pair{e.y_point(i) * kYm, e.p(e.y_point(i)) * kPm}; });
            EXPECT_NEAR(Data_Values(rep, "A")[k - 1], e.A, 6e-6);
            EXPECT_NEAR(Data_Values(rep, "Pus")[k - 1], e.Pus, 6e-4);
            EXPECT_NEAR(Data_Values(rep, "Pud")[k - 1], e.Pud, 6e-4);
            EXPECT_NEAR(Data_Values(rep, "Pu")[k - 1], e.pu, 6e-4);
            EXPECT_NEAR(Data_Values(rep, "C1")[k - 1], e.C1, 6e-6);
            EXPECT_NEAR(Data_Values(rep, "C2")[k - 1], e.C2, 6e-6);
            EXPECT_NEAR(Data_Values(rep, "k_py")[k - 1], e.k, 6e-4);
            if (cc.xv == 24 + 63) {
                EXPECT_EQ(Data_Values(rep, "A")[0], 0.9);
            }
        }
        EXPECT_EQ(Lines_With(rep, "The above p-y curve was computed using the internal default value of k.").size(),
                  cc.k_top > 0 ? 0u : static_cast<std::size_t>(directions));
        EXPECT_EQ(Lines_With(out.plot, s.units == IUNITS_USCS ? "): y(in), p(lb/in), for API sand"
                                                          : "): y(m),  p(kN/m),  for API sand")
                      .size(),
                  17u * directions);
    }
}

TEST(APISandCurves, ReportLayout) {
    PYJob job(IUNITS_SI);
    Set_Sand_Site(kSI, kAPISand);
    PYJob::Report_At({2.1});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_THAT(rep, HasSubstr("\n\n\np-y Curve Computed Using API Sand Criteria for Static Loading\n\nSoil Layer Number"));
    EXPECT_THAT(rep, HasSubstr("\nEquivalent depth of p-y curve below ground surface" + std::string(5, ' ') +
                               "=        1.500 m\n"));
    EXPECT_THAT(rep, HasSubstr("y-multiplier" + std::string(43, ' ') +
                               "=      1.00000\n\nThis p-y curve is computed using the equivalent depth.\n\n"
                               "   y, meters          p, kN/m    \n"));
    EXPECT_THAT(job.plot_text(), HasSubstr("Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 1"));
}

// Solution mode, both sands: the secant pm p / (ym y); at rest k x without
// multipliers. API sand: a slope factor of its own for a node exactly at rest
// on a slope falling toward positive y.
TEST(SandModulus, SecantAndAtRest) {
    const double deflections[] = {0.0, 0.01, 0.02, -0.3, -0.4, 0.8, 2.0, 3.0};
    for (int model : {kSand, kAPISand}) {
        for (bool cyclic : {false, true}) {
            for (double d : deflections) {
                SCOPED_TRACE(std::to_string(model) + " " + std::to_string(d) + (cyclic ? " cyclic" : " static"));
                PYJob job;
                Set_Sand_Site(kUS, model);
                edit_options().b_Loading_Cyclic = cyclic;
                PYJob::Set_Multipliers(kPm, kYm, 600);
                nodes().Deflection[11] = d;   // 120 in
                PYJob::Run_Solution(model == kSand ? Compute_py_Sand_Reese : Compute_py_API_Sand, 1);
                ASSERT_EQ(run_status().i_Error_Code, 0);
                const Reese r = Expect_Reese(kUS, 120, cyclic, 0, 1);
                const API a = Expect_API(kUS, 120, cyclic, 0, 1);
                const double y = std::fabs(d) / kYm;
                const double kx = model == kSand ? r.kx : a.kx, p = model == kSand ? r.p(y) : a.p(y);
                const double Es = y < 1e-14 ? kx : kPm * p / (kYm * y);
                EXPECT_NEAR(nodes().Soil_Modulus[11], Es, 1e-9 * Es);
            }
        }
    }
    // With soil movement a node at rest is read at its movement: on a slope
    // falling toward positive y it takes the factor of moving with the fall,
    // on one falling the other way neither factor.
    for (double slope : {10.0, -10.0}) {
        PYJob job;
        Set_Sand_Site(kUS, kAPISand);
        edit_problem_data().Ground_Slope = edit_problem_data().Effective_Slope = slope * kSandDeg;
        edit_options().b_UseSoilMovement_One = true;
        nodes().Deflection[11] = 0.0;
        nodes().Node_Soil_Movement[11] = 0.3;
        PYJob::Run_Solution(Compute_py_API_Sand, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        API e = Expect_API(kUS, 120, false, slope * kSandDeg, 1);
        if (slope < 0) {
            // Neither side: the level-ground factor F = 1 in the sloping wedge.
            const Sand_Wedge w(kUS.phi(120), slope * kSandDeg);
            e.Pus = w.Pst(kUS.gamma, 96, 96, kUS.b, 1.0, w.T());
            e.pu = std::min(e.Pus, e.Pud);
        }
        EXPECT_NEAR(nodes().Soil_Modulus[11], e.p(0.3) / 0.3, 1e-9 * e.p(0.3)) << slope;
    }
}

// On level ground the two sand criteria share their ultimate resistance:
// tan(beta - phi) = cot(beta) turns Reese's wedge into the API's C1 z + C2 b
// and its flow into C3 b.
TEST(SandCrossCheck, ReeseAndAPIShareTheUltimateResistance) {
    for (const Sand_Site* s : {&kUS, &kSI}) {
        // The printed values of the wedge, the flow and the smaller, per depth.
        std::vector<std::string> printed[2];
        for (int model : {kSand, kAPISand}) {
            PYJob job(s->units);
            Set_Sand_Site(*s, model);
            if (s->units == IUNITS_USCS) PYJob::Report_At({30, 84, 300, 560});
            else PYJob::Report_At({0.8, 2.1, 8, 14.5});
            ASSERT_EQ(run_status().i_Error_Code, 0);
            const std::vector<std::string> labels =
                model == kSand ? std::vector<std::string>{"Pst ", "Psd ", "Ps = "} : std::vector<std::string>{"Pus ", "Pud ", "Pu "};
            for (const std::string& line : Split_Lines(job.report_text()))
                for (const std::string& label : labels)
                    if (line.compare(0, label.size(), label) == 0 && line.size() > 57 && line.compare(55, 2, "= ") == 0)
                        printed[model == kSand ? 0 : 1].push_back(line.substr(57));
        }
        EXPECT_EQ(printed[0].size(), 12u);
        EXPECT_EQ(printed[0], printed[1]);
    }
}

// The default subgrade modulus of sand, by friction angle, unit weight and
// unit system.
TEST(SandDefaultModulus, Fits) {
    struct Case {
        double phi, gamma;
        int units;
        double k;
    };
    const Case cases[] = {
        {30, 0.05, IUNITS_USCS, 47.694},
        {35, 0.045, IUNITS_USCS, 85.61622},
        {45, 0.03, IUNITS_USCS, 228.76572},
        {45, 0.05, IUNITS_USCS, 394.713},
        {50, 0.03, IUNITS_USCS, 228.76572},
        {20, 0.03, IUNITS_USCS, 10.206825192482938 * 20 / 27.6423},
        {20, 0.05, IUNITS_USCS, 10.206780684071944 * 20 / 27.6423},
        {45, 12.225, IUNITS_SI, 62097.79992075618},
        {50, 13, IUNITS_SI, 107143.7141024514},
        {30, 12.3, IUNITS_SI, 47.694 * 271.4471378},
        {30, 0.05, 4, 0.0},
    };
    for (const Case& c : cases) {
        double k = -1;
        EXPECT_TRUE(fn_Sand_Default_k(c.phi * kSandDeg, c.gamma, c.units, k));
        EXPECT_NEAR(k, c.k, 1e-7 * std::max(1.0, c.k)) << c.phi << " " << c.gamma << " " << c.units;
        if (c.units != 4) {
            EXPECT_NEAR(k, Default_Sand_k(c.phi, c.gamma, c.units), 1e-9 * k);
        }
    }
}

// A layer given k at its top only keeps that k throughout, in both sands
// (and the bottom takes it for the rest of the run); a top of 0 or less is no
// k: both become 0 and the default serves.
TEST(SandDefaultModulus, LayerK) {
    struct Case {
        int model;
        double k_top, k_bottom;
    };
    const Case cases[] = {{kSand, 400, 0}, {kAPISand, 400, 0}, {kSand, -50, 200}, {kAPISand, 0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.k_top));
        PYJob job;
        PYJob::Set_Profile({{c.model, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, c.k_top, c.k_bottom, 34, 34}}, 24, 600);
        PYJob::Set_Nodes(50);
        nodes().Deflection.fill(0.0);
        PYJob::Run_Solution(c.model == kSand ? Compute_py_Sand_Reese : Compute_py_API_Sand, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double k = c.k_top > 0 ? 400 : Default_Sand_k(34, 0.036, IUNITS_USCS);
        for (int j : {2, 26, 51}) EXPECT_NEAR(nodes().Soil_Modulus[j], k * (j - 1) * 12, 1e-9 * k * j) << j;
        // The layer keeps the values read.
        EXPECT_EQ(soil_profile().Layer_k_Top[1], c.k_top);
        EXPECT_EQ(soil_profile().Layer_k_Bottom[1], c.k_bottom);
    }
}

// The tip of a 14 ft pile in 300 increments lies a rounding step below the
// end of a profile that ends at the tip: no Input Data Error 4.
TEST(SandAtThePileTip, TipARoundingStepBelowTheProfile) {
    for (int model : {kSand, kAPISand}) {
        PYJob job;
        PYJob::Set_Profile({{model, 0, 168, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 0, 0, 32, 34}}, 12, 168);
        PYJob::Set_Nodes(300);
        ASSERT_GT(nodes().Node_Vertical_Depth[301], 168.0);
        nodes().Deflection.fill(0.1);
        PYJob::Run_Solution(model == kSand ? Compute_py_Sand_Reese : Compute_py_API_Sand, 1);
        EXPECT_EQ(run_status().i_Error_Code, 0) << model;
        EXPECT_GT(nodes().Soil_Modulus[301], 0.0);
    }
    // The same through a whole run.
    for (int model : {6, 7}) {
        JobDir job;
        job.write_job("KAVROX9\nTITLE\nSand to the tip\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
                      "NumberPileIncrements\n300\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
                      "ConvergenceTolerance\n1.0E-5\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
                      "SECTIONS\n1\n1\n11\n14\n3\n29000000\n12\n12\n0.375\n0.375\n13.7\n13.7\n231.6\n231.6\n"
                      "SOIL LAYERS\n1\n" +
                      std::to_string(model) +
                      " 0.0 14.0\n62 32 0\n62 34 0\n"
                      "LOADING\n1\n1 1 2000.0 0.0 0.0 1\nPILE BATTER AND SLOPE\n0.0\n0.0\nEND\n");
        const int result = job.run();
        EXPECT_LE(result, 0) << model;
        EXPECT_THAT(job.report(), ::testing::Not(HasSubstr("Input Data Error No. 4")));
        EXPECT_THAT(job.report(), HasSubstr("The analysis ended normally. "));
    }
}

// Warning -303 counted per curve for friction angles outside 20 to 48
// degrees, with no text; Input Data Errors 1 (no friction angle below the
// layer's top node) and 2 (a slope as steep as the friction angle).
TEST(APISandErrors, WarningsAndErrors) {
    for (auto [phi, count] : {std::pair{20.0, 0}, std::pair{48.0, 0}, std::pair{19.99, 51}, std::pair{50.0, 51}}) {
        PYJob job;
        PYJob::Set_Profile({{kAPISand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, phi, phi}}, 24, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(Compute_py_API_Sand, 1);
        EXPECT_EQ(run_status().Warning_Count[303], count) << phi;
        EXPECT_EQ(job.messages_text(), "") << phi;
    }
    {
        PYJob job;
        PYJob::Set_Profile({{kAPISand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, 0, 0}}, 24, 600);
        PYJob::Set_Nodes(50);
        nodes().Deflection.fill(0.2);
        PYJob::Run_Solution(Compute_py_API_Sand, 1);
        EXPECT_EQ(run_status().i_Error_Code, 101);
        EXPECT_EQ(nodes().Soil_Modulus[1], 0.0);   // the first node: pu = 0, so p = 0
        const std::string text =
            "**** Input Data Error No. 1 ****\n\n"
            "An error was detected in the input data when computing a p-y.\n"
            "curve using the API sand criteria for layer 1.\n\n"
            "Problem:  A zero was input for the friction angle for sand.\n\n"
            "Solution:  Check the friction angle values and revise the \n"
            "data to correct this problem.\n\n";
        EXPECT_THAT(job.messages_text(), HasSubstr(text));
        EXPECT_THAT(job.report_text(), HasSubstr(text));
    }
    struct Case {
        double ground_deg, effective_deg;
        bool extra;
    };
    const Case cases[] = {{29, 30, false}, {33, 31, true}};
    for (const Case& c : cases) {
        PYJob job;
        PYJob::Set_Profile({{kAPISand, 0, 600, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 50, 50, 30, 30}}, 24, 600);
        PYJob::Set_Nodes(50);
        edit_problem_data().Ground_Slope = c.ground_deg * kSandDeg;
        edit_problem_data().Effective_Slope = c.effective_deg * kSandDeg;
        PYJob::Run_Solution(Compute_py_API_Sand, 1);
        EXPECT_EQ(run_status().i_Error_Code, 102);
        const std::string block =
            "**** Input Data Error No. 2 ****\n\n"
            "An error was detected in the input data when computing a p-y curve using the \n"
            "API criteria for sand for layer 1.\n\n"
            "Problem:  The combined angles of pile batter and ground slope can not be \n"
            "          greater than the internal friction angle of the sand.\n\n"
            "Solution: Set the combined values for pile batter and ground slope angle to \n"
            "          be less than the angle of friction.\n\n";
        const std::string extra =
            "In this case, for layer 1 the ground slope angle is 33.00 degrees \n"
            "and is greater than the friction angle of 30.00 degrees. \n\n"
            "The friction angle of this soil must be higher than the ground slope angle in order to run.\n";
        const std::string rep = job.report_text(), msg = job.messages_text();
        EXPECT_THAT(rep, HasSubstr(c.extra ? block + extra : block));
        EXPECT_THAT(msg, HasSubstr(c.extra ? block + extra : block));
        if (!c.extra) {
            EXPECT_THAT(rep, ::testing::Not(HasSubstr("In this case")));
        }
    }
}

}  // namespace
}  // namespace kavro
