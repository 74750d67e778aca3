// The hybrid model of liquefied sand against the two curves coded here: the
// residual curve 0.5 Pu_r (y / y50)^(1/3) up to 8 y50, Pu_r = min(Sr b (3 +
// gamma z / Sr + 0.5 z / b), 9 Sr b), y50 = 2.5 b e50, and the dilative curve
// of Rollins et al. (2005), Pd A (1000 B y)^C capped at Pd x 15 kN/m; the
// hybrid curve is the smaller of the two.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/soil_profile.h"
#include "soil/liquefied_sand.h"
#include "soil/py_dispatch.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/py_rock_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kHyLiqSnd = Soil_Hybrid_Liquefied_Sand;

// The model in metres and kN, from Sr in kPa.
struct Hybrid_Ref {
    double Pur = 0, y50 = 0, A = 0, B = 0, C = 0, Pd = 0, pud = 0, yud = 0, yint = 0, pint = 0;
    int crossing = 5;
    bool f[3] = {};

    Hybrid_Ref(double sr, double b, double gamma, double xg, double e50, bool layer1) {
        Pur = sr > 0 ? std::min(sr * b * (3 + gamma * xg / sr + 0.5 * xg / b), 9 * sr * b) : 0;
        y50 = 2.5 * b * e50;
        const double zz = (layer1 ? xg : gamma * xg / 10) + 1;
        A = 3e-7 * std::pow(zz, 6.05);
        B = 2.8 * std::pow(zz, 0.11);
        C = 2.85 * std::pow(zz, -0.41);
        Pd = b >= 0.3 ? 3.81 * std::log(b) + 5.6 : b / 0.3 * 1.0128636155181834;
        const double p150 = A * std::pow(150 * B, C);
        pud = Pd * std::min(p150, 15.0);
        yud = p150 < 15 ? 0.15 : std::pow(15 / A, 1 / C) / B / 1000;
        if (sr <= 0) return;
        // 0.5 Pur (y / y50)^(1/3) = Pd A (1000 B y)^C solved for y.
        yint = std::pow(0.5 * Pur / (std::cbrt(y50) * Pd * A * std::pow(1000 * B, C)), 1 / (C - 1.0 / 3));
        pint = Pd * A * std::pow(1000 * B * yint, C);
        f[0] = 8 * y50 > yud;
        f[1] = pud > Pur;
        f[2] = yint > yud;
        crossing = Hybrid_Crossing_Of(f[0], f[1], f[2], yint <= 8 * y50);
    }
    double p(double y) const {
        if (Pur <= 0) return 0;
        const double res = y <= 8 * y50 ? 0.5 * Pur * std::cbrt(y / y50) : Pur;
        return std::min(res, std::min(Pd * A * std::pow(1000 * B * y, C), pud));
    }
    double y2() const { return y50 * std::pow(2 * pud / Pur, 3); }
    double y3() const { return std::pow(Pur / (Pd * A), 1 / C) / (1000 * B); }
    double Printed_y(int k) const {
        switch (crossing) {
            case 3: return k == 17 ? 1.5 * y3() : (k - 1) * y3() / 15;
            case 4:
                if (k <= 8) return (k - 1) * yint / 8;
                if (k <= 15) return yint + (k - 9) * (y2() - yint) / 7;
                return k == 16 ? y2() : 1.5 * y2();
            case 2: {
                const int n = std::clamp(static_cast<int>(std::floor(17 * pint / Pur)) - 1, 2, 15);
                const double y16 = std::max(yud, 8 * y50);
                if (k == 1) return 0;
                if (k <= n) return (k - 1) * yint / (n - 1);
                if (k <= 15) return yint + (k - n) * (8 * y50 - yint) / (16 - n);
                return k == 16 ? y16 : 1.5 * y16;
            }
            default: return k == 17 ? 1.5 * yud : (k - 1) * yud / 15;
        }
    }
};

// Two hybrid layers meeting at `interface` m, 20 m deep, gamma' 8 kN/m3,
// residual strength Sr, Epsilon-50 e50 and (N1)60-cs N throughout.
void Hybrid_Profile(double interface, double sr, double e50, double N, double b, int units = IUNITS_SI) {
    const double g = units == IUNITS_SI ? 8 : 8 / 271.4471312, to = units == IUNITS_SI ? 1 : 1 / 0.0254;
    PYJob::Set_Profile({{kHyLiqSnd, 0, interface * to, 0, 0, g, g, e50, e50}, {kHyLiqSnd, interface * to, 20 * to, 0, 0, g, g, e50, e50}},
                       b, 20 * to);
    SoilProfile& sp = edit_soil_profile();
    for (int L : {1, 2}) {
        Set_Both(sp.Layer_Residual_Strength, L, sr, sr);
        Set_Both(sp.Layer_SPT_N, L, N, N);
    }
    PYJob::Set_Nodes(40);
}

// One curve per crossing case, each reached through its own test outcome
// (F1, F2, F3); (no, yes, no) on both sides of 8 y50; case 2 with its first
// segment's count n below 2, where the spacing keeps point 1 at 0.
TEST(HybridLiquefiedSandCurves, PrintedPointsByCrossing) {
    struct Case {
        const char* name;
        double sr, b, xg, e50;
        bool layer1;
        int crossing;
        bool f1, f2, f3;
    };
    const Case cases[] = {
        {"1: dilative below", 10, 0.3, 0.5, 0.05, true, 1, true, false, true},
        {"2: dilative, then residual", 0.5, 0.3, 0.5, 0.05, true, 2, true, true, false},
        {"3: meets the plateau", 1, 0.3, 0.5, 0.0005, true, 3, false, true, true},
        {"4: two crossings", 5, 0.3, 1, 0.05, false, 4, true, false, false},
        {"5: dilative only", 5, 0.3, 1, 0.0005, false, 5, false, false, true},
        {"(no, yes, no) beyond 8 y50", 0.5, 0.3, 0.5, 0.0005, true, 3, false, true, false},
        {"(no, yes, no) within 8 y50", 0.2, 0.1, 0.2, 0.05, true, 2, false, true, false},
        {"2 with n below 2", 0.2, 0.6, 8, 0.02, true, 2, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job(IUNITS_SI);
        Hybrid_Profile(c.layer1 ? 10 : 0.5, c.sr, c.e50, 10, c.b);
        PYJob::Set_Multipliers(0.8, 2.0, 20);
        PYJob::Report_At({c.xg});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const Hybrid_Ref ref(c.sr, c.b, 8, c.xg, c.e50, c.layer1);
        ASSERT_EQ(ref.crossing, c.crossing);
        EXPECT_EQ(ref.f[0], c.f1);
        EXPECT_EQ(ref.f[1], c.f2);
        EXPECT_EQ(ref.f[2], c.f3);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 1u);
        Expect_Printed_Curve(curves[0], [&](int i) { return ref.Printed_y(i); }, [&](double y) { return ref.p(y); },
                             0.8, 2.0);
        for (int i = 2; i <= 17; ++i) EXPECT_GT(curves[0][i - 1].first, curves[0][i - 2].first) << i;
        EXPECT_NEAR(Data_Values(rep, "Pu on Residual Curve")[0], ref.Pur, 1e-3);
        EXPECT_NEAR(Data_Values(rep, "Pu on Dilative Curve")[0], ref.pud, 1e-3);
        EXPECT_NEAR(Data_Values(rep, "Y50 on Residual Curve")[0], ref.y50, 1e-5);
        const int crossings = c.crossing == 4 ? 2 : c.crossing == 2 || c.crossing == 3 ? 1 : 0;
        EXPECT_EQ(Lines_With(rep, "Number of intersection points between curves").at(0).substr(55),
                  "=            " + std::to_string(crossings));
        if (crossings == 1) {
            const bool plateau = c.crossing == 3;
            EXPECT_NEAR(Data_Values(rep, "Intersection point y_i")[0], plateau ? ref.y3() : ref.yint, 1e-5);
            EXPECT_NEAR(Data_Values(rep, "Intersection point p_i")[0], plateau ? ref.Pur : ref.pint, 1e-3);
        }
        if (crossings == 2) {
            EXPECT_NEAR(Data_Values(rep, "First intersection point y_1i")[0], ref.yint, 1e-5);
            EXPECT_NEAR(Data_Values(rep, "Second intersection point y_2i")[0], ref.y2(), 1e-5);
            EXPECT_NEAR(Data_Values(rep, "Second intersection point p_2i")[0], ref.pud, 1e-3);
        }
    }
}

// The three test outcomes that the physics never gives are classified by
// their shapes.
TEST(HybridLiquefiedSandCurves, CrossingOfEveryOutcome) {
    struct Case {
        bool f1, f2, f3, on_parabola;
        Hybrid_Crossing want;
    };
    const Case cases[] = {
        {true, false, false, true, Crosses_Twice},         {true, false, true, true, Dilative_Below},
        {true, true, false, true, Dilative_Then_Residual}, {false, true, true, false, Meets_The_Plateau},
        {false, false, true, true, Dilative_Only},         {false, true, false, true, Dilative_Then_Residual},
        {false, true, false, false, Meets_The_Plateau},    {false, false, false, true, Dilative_Only},
        {true, true, true, true, Dilative_Below},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hybrid_Crossing_Of(c.f1, c.f2, c.f3, c.on_parabola), c.want) << c.f1 << c.f2 << c.f3 << c.on_parabola;
}

// Sr from the blow count where the layer gives no residual strength: the
// cubic from 5 to 16 blows, its value at 16 above, the line to 0 below 5;
// Epsilon-50 from the blow count where the layer gives none.
TEST(HybridLiquefiedSandCurves, StrengthAndEpsilon50FromTheBlowCount) {
    struct Case {
        int units;
        double N;
        double sr;    // as printed: psf or kPa
        double e50;
    };
    const auto cubic = [](double N) { return 0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977; };
    const Case cases[] = {
        {IUNITS_USCS, 10, 247.807, 0.015565},
        {IUNITS_SI, 10, 247.807 / 20.8854351212083, 0.015565},
        {IUNITS_USCS, 20, 742.485, 0.1537 * std::exp(-0.229 * 20)},
        {IUNITS_SI, 5, cubic(5) / 20.8854351212083, 0.1537 * std::exp(-0.229 * 5)},
        {IUNITS_USCS, 4, 87.928907 * 4 / 5, 0.05},   // the correlation's ceiling
        {IUNITS_SI, 40, 35.55038871304321, 0.0005},  // and its floor
        {IUNITS_USCS, 16, cubic(16), 0.1537 * std::exp(-0.229 * 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " N " + std::to_string(c.N));
        PYJob job(c.units);
        const bool us = c.units == IUNITS_USCS;
        Hybrid_Profile(10, 0, 0, c.N, us ? 24 : 0.6, c.units);
        PYJob::Report_At({us ? 40 : 1.0});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        EXPECT_NEAR(Data_Values(rep, "Computed value for residual shear strength")[0], c.sr, 1e-3);
        EXPECT_NEAR(Data_Values(rep, "Value of Epsilon_50 computed from STP blowcount")[0], c.e50, 1e-4);
        EXPECT_THAT(Data_Values(rep, "Input value for SPT blowcount (N1)60-cs"), ElementsAre(c.N));
        EXPECT_THAT(rep, HasSubstr(us ? " bl/ft\n" : " bl/0.3 m\n"));
    }
}

// Without strength (N = 0, or a residual strength given at the top only,
// at the layer's bottom) the curve is 0 everywhere, printed as the dilative
// curve's deflections with no crossing and no note; a node has no modulus.
TEST(HybridLiquefiedSandCurves, NoResidualStrength) {
    for (bool top_only : {false, true}) {
        SCOPED_TRACE(top_only);
        PYJob job(IUNITS_SI);
        Hybrid_Profile(10, 0, 0.01, 0, 0.6);
        if (top_only) {
            // One layer down to the tip, Sr 20 kPa at its top only: 0 at the tip.
            PYJob::Set_Profile({{kHyLiqSnd, 0, 10, 0, 0, 8, 8, 0.01, 0.01}}, 0.6, 10);
            Set_Both(edit_soil_profile().Layer_Residual_Strength, 1, 20, 0);
            PYJob::Set_Nodes(40);
        }
        PYJob::Report_At({top_only ? 10.0 : 1.0});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 1u);
        const Hybrid_Ref ref(0, 0.6, 8, top_only ? 10 : 1, 0.01, true);
        for (int i = 1; i <= 17; ++i) {
            EXPECT_NEAR(curves[0][i - 1].first, ref.Printed_y(i), Printed_Tolerance(ref.Printed_y(i))) << i;
            EXPECT_EQ(curves[0][i - 1].second, 0.0) << i;
        }
        EXPECT_EQ(Lines_With(rep, "Number of intersection points between curves").at(0).substr(55), "=            0");
        EXPECT_TRUE(Lines_With(rep, "NOTE:").empty());
        EXPECT_EQ(Lines_With(rep, "Not-a-Number").size(), 0u);
    }
    for (double deflection : {0.0, 0.05}) {
        PYJob job(IUNITS_SI);
        Hybrid_Profile(10, 0, 0.01, 0, 0.6);
        nodes().Deflection[5] = deflection;
        PYJob::Run_Solution(Compute_py_Hybrid_Liquefied_Sand, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_EQ(nodes().Soil_Modulus[5], 0.0) << deflection;
    }
}

// The Epsilon-50 mark belongs to each curve: the layer's value where it is
// positive, the correlation where the layer's value has fallen to 0.
TEST(HybridLiquefiedSandCurves, Epsilon50MarkPerCurve) {
    PYJob job(IUNITS_SI);
    Hybrid_Profile(10, 15, 0, 10, 0.6);
    Set_Both(edit_soil_profile().Layer_E50_or_K, 1, 0.02, 0);
    PYJob::Report_At({5, 10});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_THAT(Data_Values(rep, "Input value for Epsilon_50"), ElementsAre(0.01));
    EXPECT_THAT(Data_Values(rep, "Value of Epsilon_50 computed from STP blowcount"), ElementsAre(0.0156));
    EXPECT_TRUE(Lines_With(rep, "Computed value for residual shear strength").empty());
}

// US customary: the model runs in metres and kN and prints inches and lb/in;
// the note of the last curve's crossing closes the call, and the deeper
// layer's lines and the warning past 6 m come with it.
TEST(HybridLiquefiedSandCurves, USCustomaryAndTheNotes) {
    PYJob job(IUNITS_USCS);
    const double b_in = 0.3 / 0.0254;
    Hybrid_Profile(0.5, 5 * 20.8854351212083 / 144, 0.05, 10, b_in, IUNITS_USCS);
    PYJob::Report_At({1 / 0.0254, 9 / 0.0254});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 2u);
    const Hybrid_Ref ref(5, 0.3, 8, 1, 0.05, false);
    ASSERT_EQ(ref.crossing, 4);
    Expect_Printed_Curve(curves[0], [&](int i) { return ref.Printed_y(i) / 0.0254; },
                         [&](double y) { return 5.710146660845636 * ref.p(0.0254 * y); }, 1, 1,
                         1e-6);   // the strength and unit weight were read in psi and pci
    EXPECT_THAT(rep, HasSubstr("p-y Curve Computed Using the Hybrid Model for Liquefied Sand\n"
                               "------------------------------------------------------------\n\n"
                               "Depth of top of Layer 2 below pile head                =        1.640 ft\n"));
    EXPECT_THAT(rep, HasSubstr("Average Effective Unit Weight                          =      0.02947 pci\n"
                               "Average Effective Unit Weight                          =       50.927 pcf\n"));
    EXPECT_THAT(rep, HasSubstr("The depth of the p-y curve was normalized to the initial vertical stress divided \n"
                               "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)\n\n"));
    // 9 m at 8 kN/m3 normalizes to 7.2 m.
    EXPECT_THAT(rep, HasSubstr("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth \n"
                               "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)\n\n"));
    const Hybrid_Ref deep(5, 0.3, 8, 9, 0.05, false);
    const std::vector<std::string> notes = Lines_With(rep, "NOTE:");
    ASSERT_EQ(notes.size(), 1u);   // once, after the last curve
    const char* first_line[] = {"", "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                                "NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                                "NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                                "NOTE: The dilative and residual stress curves used to compute this p-y curve "};
    EXPECT_EQ(notes[0], first_line[deep.crossing]);
    const std::string plot = job.plot_text();
    EXPECT_THAT(plot, HasSubstr("Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 2"));
    EXPECT_EQ(Lines_With(plot, "): y(in), p(lb/in), hybrid model for liquefied sand").size(), 34u);
}

// The two-crossing note in full, and the plateau note in SI.
TEST(HybridLiquefiedSandCurves, NoteTexts) {
    struct Case {
        double interface, sr, e50, b, depth;
        const char* note;
    };
    const Case cases[] = {
        {0.5, 5, 0.05, 0.3, 1,
         "NOTE: The dilative and residual stress curves used to compute this p-y curve \n"
         "cross twice and the hybrid p-y curve is defined by the lower portions of the \n"
         "two curves. The first section of the p-y curve is defined by the dilative \n"
         "curve for liquefied sand, the middle section of the p-y curve is defined by \n"
         "the parabolic section of the residual strength curve, and the upper section \n"
         "of the p-y curve is defined by the peak strength of the dilative curve for \n"
         "liquefied sand. The intersection points of the two curves are detailed above.\n"},
        {10, 1, 0.0005, 0.3, 0.5,
         "NOTE: The dilative curve for liquefied sand intercepts the residual stress \n"
         "curve at a pile displacement less than 0.150 meters (150 mm).\n"
         "The intersection point of the two curves is detailed above.\n"},
    };
    for (const Case& c : cases) {
        PYJob job(IUNITS_SI);
        Hybrid_Profile(c.interface, c.sr, c.e50, 10, c.b);
        PYJob::Report_At({c.depth});
        EXPECT_THAT(job.report_text(), HasSubstr(c.note));
    }
}

// Solution mode: Es = pm p / (ym y) at the deflection relative to the soil.
TEST(HybridLiquefiedSandModulus, Secant) {
    const Hybrid_Ref ref(5, 0.3, 8, 1, 0.05, false);
    for (double y : {0.0, 0.001, ref.yint, 0.05, 0.3}) {
        SCOPED_TRACE(y);
        PYJob job(IUNITS_SI);
        Hybrid_Profile(0.5, 5, 0.05, 10, 0.3);   // node 3 at 1 m
        PYJob::Set_Multipliers(0.8, 2.0, 20);
        nodes().Deflection[3] = -0.02 - 2.0 * y;
        nodes().Node_Soil_Movement[3] = -0.02;
        PYJob::Run_Solution(Compute_py_Hybrid_Liquefied_Sand, 2);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double want = y == 0 ? 0 : 0.8 * ref.p(y) / (2.0 * y);
        EXPECT_NEAR(nodes().Soil_Modulus[3], want, 1e-9 * want);
    }
}

}  // namespace
}  // namespace kavro
