// Cemented c-phi soil against the curve worked in the test: Pu,phi the smaller
// of Reese's sand wedge and flow (with the direction factor on a slope),
// Pu,c = min(c b Nc, 9 c b) with Nc = 3 + gamma xg / c + 0.5 z / b (the clay
// slope factor on a slope), Pm = 1.5 Pu,phi + Pu,c at b/60, Pu = A Pu,phi
// from 3b/80, and the shape the initial line k z y picks: parabolic
// (type 1), tri-linear (2) or bi-linear (3); no resistance where k z is 0.
#include <algorithm>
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
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "tests/engine/case_file_run.h"
#include "tests/engine/tube_job.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/sand_expect.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kCemSilt = Soil_Cemented_Silt;

// One layer from the pile head (the ground surface) to 50 ft, constant
// values, a 24 in pile; k 0 takes the default.
struct Site {
    int units = IUNITS_USCS;
    double gamma = 0.036, c = 5, phi = 32, k = 50;
    double b = 24, bottom = 600;
};

void Set_Site(const Site& s, int model = kCemSilt) {
    PYJob::Set_Profile({{model, 0, s.bottom, s.c, s.c, s.gamma, s.gamma, 0, 0, 0, 0, s.k, s.k, s.phi, s.phi}}, s.b,
                       s.bottom);
    PYJob::Set_Nodes(50);
}

// The curve worked from the formulas. s: the direction of movement (a
// deflection or +1 / -1); it counts as positive above 1e-14, else negative.
struct CPhi {
    int shape = 0;
    double kx, ym, yu, Pu_phi, Pu_c, A, B, Pm, Pu, m = 0, n = 0, S = 0, yk = 0, Ymu = 0, Pmu = 0, Yur = 0;

    double p(double y) const {
        if (shape == 1) return y < yk ? kx * y : y <= ym ? S * std::pow(y, 1 / n) : y <= yu ? Pm + m * (y - ym) : Pu;
        if (shape == 2) return y < Ymu ? kx * y : y < yu ? Pmu + m * (y - Ymu) : Pu;
        if (shape == 3) return y < Yur ? kx * y : Pu;
        return 0;
    }
    double y_point(int i) const {
        const double last[3] = {ym, yu, 1.05 * yu};
        if (shape == 1) return i == 1 ? 0 : i <= 14 ? yk + (i - 2) * (ym - yk) / 13 : last[i - 15];
        if (shape == 2) return i <= 14 ? (i - 1) * Ymu / 14 : i == 15 ? Ymu : last[i - 15];
        const double end = shape == 3 ? Yur : yu;
        return i <= 16 ? (i - 1) * end / 15 : 1.05 * end;
    }
};

CPhi Expect_CPhi(double xg, double z, double b, double gamma, double c, double phi, double k, bool cyclic,
                 double slope, double s) {
    CPhi e{};
    const Sand_Wedge w(phi, slope);
    const int dir = s > 1e-14 ? 1 : -1;
    const bool sloping = std::fabs(slope) > 1e-20;
    // Against a slope steeper than the wedge (F at or below 0) only the flow remains.
    const double F = sloping ? w.F(slope, dir) : 1;
    const double Psd = w.Psd(gamma, xg, b);
    const double Pst = !sloping ? w.Pst(gamma, xg, z, b) : F > 1e-20 ? w.Pst(gamma, xg, z, b, F, w.T()) : Psd;
    e.Pu_phi = std::min(Pst, Psd);
    const double t = std::fabs(slope);
    const double Fc = !sloping                   ? 1
                      : (dir > 0) == (slope > 0) ? 1 / (1 + std::tan(t))
                                                 : std::cos(t) / (std::sqrt(2.0) * std::cos(t + 45 * kSandDeg));
    // With no cohesion c b Nc leaves its overburden term gamma xg b.
    const double cbNc = c > 0 ? c * b * (3 + gamma * xg / c + 0.5 * z / b) : gamma * xg * b;
    e.Pu_c = std::min(cbNc * Fc, 9 * c * b);
    e.A = Sand_Coefficient(xg / b, true, cyclic);
    e.B = Sand_Coefficient(xg / b, false, cyclic);
    e.ym = b / 60;
    e.yu = 3 * b / 80;
    e.Pm = 1.5 * e.Pu_phi + e.Pu_c;
    e.Pu = e.A * e.Pu_phi;
    e.kx = k * z;
    if (e.kx <= 0) return e;
    e.m = (e.Pu - e.Pm) / (e.yu - e.ym);
    e.Yur = e.Pu / e.kx;
    if (e.m == 0) {
        e.shape = 3;
        return e;
    }
    e.n = e.Pm / (std::fabs(e.m) * e.ym);
    e.S = e.Pm / std::pow(e.ym, 1 / e.n);
    e.yk = std::pow(e.S / e.kx, e.n / (e.n - 1));
    e.Ymu = (e.Pm - e.m * e.ym) / (e.kx - e.m);   // the initial line meets the line through m and u
    e.Pmu = e.kx * e.Ymu;
    if (e.Ymu >= e.ym && e.Ymu < e.yu) e.shape = e.Yur >= e.yu ? 3 : 2;
    else if (e.Yur >= e.yu) e.shape = 3;
    else if (e.yk >= 0 && e.yk < e.ym) e.shape = 1;
    return e;
}

CPhi Expect_At(const Site& s, double xv, bool cyclic, double slope, double dir) {
    return Expect_CPhi(xv, xv, s.b, s.gamma, s.c, s.phi, s.k, cyclic, slope, dir);
}

const char* const kShapeLine[4] = {
    nullptr, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.",
    "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.", "This is a type 3 (bi-linear) curve with Yu < Yur."};

struct Printed {
    int status;
    std::string report, plot, messages;
    std::vector<std::vector<std::pair<double, double>>> curves;
};
Printed Print(const Site& s, double xv, bool cyclic, double slope_deg, double pm = 1, double ym = 1) {
    PYJob job(s.units);
    Set_Site(s);
    PYJob::Print_Curves_At(xv, cyclic, slope_deg * kSandDeg, pm, ym, s.bottom);
    Printed out{run_status().i_Error_Code, job.report_text(), job.plot_text(), job.messages_text(), {}};
    out.curves = Printed_Curves(out.report);
    return out;
}

// Each shape, static and cyclic, both directions on a slope, with and
// without multipliers: the printed points lie on the curve and the data
// lines carry its resistances.
TEST(CementedCPhiCurves, PrintedPointsFollowTheCurve) {
    struct Case {
        const char* name;
        double k, xv;
        bool cyclic;
        double slope_deg, pm, ym;
        int shapes[2];   // by printed direction
    };
    const Case cases[] = {
        {"bi-linear near the surface", 5, 6, false, 0, 1, 1, {3}},
        {"tri-linear", 50, 18, false, 0, 0.8, 1.25, {2}},
        {"parabolic", 200, 12, false, 0, 1, 1, {1}},
        {"parabolic, Pu below Pm (m < 0)", 200, 120, false, 0, 1, 1, {1}},
        {"cyclic tri-linear falling to Pu", 50, 60, true, 0, 1.2, 0.9, {2}},
        {"slope: tri-linear moving down it, bi-linear up it", 20, 12, false, 15, 1, 1, {2, 3}},
        {"slope: parabolic down, tri-linear up", 50, 36, false, -15, 1, 1, {2, 1}},
        {"cyclic slope", 200, 6, true, 15, 0.7, 1.1, {1, 2}},
        {"slope past the wedge against it: the flow alone", 50, 12, false, 30, 1, 1, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site s;
        s.k = c.k;
        const Printed out = Print(s, c.xv, c.cyclic, c.slope_deg, c.pm, c.ym);
        ASSERT_EQ(out.status, 0) << out.messages;
        const int directions = c.slope_deg == 0 ? 1 : 2;
        ASSERT_EQ(out.curves.size(), static_cast<std::size_t>(directions));
        const auto Pu_phi = Data_Values(out.report, "Pu,phi"), Pu_c = Data_Values(out.report, "Pu,c");
        const auto Pu = Data_Values(out.report, "Pu = A Pu,phi");
        ASSERT_EQ(Pu.size(), static_cast<std::size_t>(directions));
        const auto k = Data_Values(out.report, "k (interp. from input)");
        for (int d = 1; d <= directions; ++d) {
            const CPhi e = Expect_At(s, c.xv, c.cyclic, c.slope_deg * kSandDeg, d == 1 ? 1 : -1);
            ASSERT_EQ(e.shape, c.shapes[d - 1]) << "the case no longer shows its shape";
            Expect_Points(out.curves[d - 1], [&](int i) {
                return std::pair{e.y_point(i) * c.ym, e.p(e.y_point(i)) * c.pm};
            });
            EXPECT_NEAR(Pu_phi[d - 1], e.Pu_phi, 1e-3);
            EXPECT_NEAR(Pu_c[d - 1], e.Pu_c, 1e-3);
            EXPECT_NEAR(Pu[d - 1], e.Pu, 1e-3);
            EXPECT_NEAR(k[d - 1], c.k, 1e-3);
            // The last point is on the plateau.
            EXPECT_NEAR(out.curves[d - 1][16].second, e.Pu * c.pm, Printed_Tolerance(e.Pu * c.pm));
            EXPECT_THAT(out.report, HasSubstr(std::string("\n") + kShapeLine[e.shape] + "\n"));
        }
        if (c.shapes[0] == 1) {
            const CPhi e = Expect_At(s, c.xv, c.cyclic, c.slope_deg * kSandDeg, 1);
            EXPECT_NEAR(Data_Values(out.report, "Slope m from point m to point u")[0], e.m, 1e-5);
            // A falling line keeps the parabola's exponent positive.
            EXPECT_NEAR(Data_Values(out.report, "Parabola exponent n")[0], e.n, 1e-5);
            EXPECT_GT(e.n, 0);
        }
    }
}

// The block's lines and plot records, in US customary units on a slope
// (two directions) and in SI on level ground.
TEST(CementedCPhiCurves, ReportLayout) {
    {
        const Printed out = Print(Site{}, 12, false, 15);
        ASSERT_EQ(out.status, 0);
        EXPECT_THAT(out.report,
                    HasSubstr("\n\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\n"
                              "Soil Layer Number                                      =            1\n"
                              "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
                              "Depth of p-y curve below pile head                     =        1.000 ft\n"
                              "Depth of p-y curve below ground surface                =        1.000 ft\n"
                              "Equiv. depth of top of Layer 1 below pile head         =        0.000 ft\n"
                              "Equiv. depth of top of Layer 1 below ground surface    =        0.000 ft\n"
                              "Equiv. depth of p-y curve below ground surface         =        1.000 ft\n"
                              "Pile diameter                                          =       24.000 in\n"
                              "Avg. eff. unit weight to depth                         =      0.03600 pci\n"
                              "Average Effective Unit Weight                          =       62.208 pcf\n"
                              "Undrained cohesion                                     =        5.000 psi\n"
                              "Undrained cohesion                                     =      720.000 psf\n"
                              "Angle of friction, phi                                 =       32.000  deg.\n"
                              "k (interp. from input)                                 =       50.000 pci\n"
                              "Ground slope angle                                     =       15.000 degrees\n"
                              "Pile batter angle                                      =        0.000 degrees\n"
                              "Effective slope angle                                  =       15.000 degrees\n"
                              "Direction of movement                                  =     Positive\n"
                              "x/B ratio                                              =        0.500\n"
                              "A parameter = fn(x/B)                                  =      2.48000\n"
                              "B parameter = fn(x/B)                                  =      1.83000\n"
                              "ym = b/60                                              =      0.40000 in\n"
                              "yu = 3b/80                                             =      0.90000 in\n"));
        EXPECT_THAT(out.report, HasSubstr("Direction of movement                                  =     Negative\n"));
        EXPECT_THAT(out.report, HasSubstr("\np-multiplier                                           =      1.00000\n"
                                          "y-multiplier                                           =      1.00000\n\n"
                                          "   y, inches         p, lbs/in   \n"
                                          "---------------   ---------------\n"));
        EXPECT_EQ(Lines_With(out.plot, "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1")
                      .size(),
                  1u);
        EXPECT_EQ(Lines_With(out.plot, "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2")
                      .size(),
                  1u);
        EXPECT_EQ(Lines_With(out.plot, "): y(in), p(lb/in), for cemented c-phi").size(), 34u);
    }
    {
        Site si;
        si.units = IUNITS_SI;
        si.gamma = 9;
        si.c = 40;
        si.k = 20000;
        si.b = 0.6;
        si.bottom = 15;
        const Printed out = Print(si, 3, true, 0);
        ASSERT_EQ(out.status, 0) << out.messages;
        EXPECT_THAT(out.report, HasSubstr("\n\n\np-y Curve Computed Using the Cyclic Criteria for Cemented Silt\n\n"));
        EXPECT_THAT(out.report, HasSubstr("Pile diameter                                          =      600.000 mm\n"
                                          "Avg. eff. unit weight to depth                         =      9.00000 kN/m3\n"
                                          "Undrained cohesion                                     =       40.000 kPa\n"
                                          "Angle of friction, phi                                 =       32.000  deg.\n"
                                          "k (interp. from input)                                 =    20000.000 kN/m3\n"));
        EXPECT_THAT(out.report, Not(HasSubstr("Direction of movement")));
        EXPECT_THAT(out.report, Not(HasSubstr("pcf")));
        const CPhi e = Expect_CPhi(3, 3, 0.6, 9, 40, 32, 20000, true, 0, 1);
        ASSERT_NE(e.shape, 0);
        Expect_Points(out.curves[0], [&](int i) { return std::pair{e.y_point(i), e.p(e.y_point(i))}; });
        EXPECT_EQ(Lines_With(out.plot, "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. 1").size(),
                  1u);
        EXPECT_EQ(Lines_With(out.plot, "): y(m),  p(kN/m),  for cemented c-phi").size(), 17u);
    }
}

// At the ground surface k z is 0: no resistance at any deflection, the
// points spread to 3b/80 and no shape is named.
TEST(CementedCPhiCurves, GroundSurfaceCurveHasNoResistance) {
    const Printed out = Print(Site{}, 0, false, 0, 1.5, 2);
    ASSERT_EQ(out.status, 0) << out.messages;
    ASSERT_EQ(out.curves.size(), 1u);
    const double yu = 3 * 24 / 80.0;
    Expect_Points(out.curves[0], [&](int i) { return std::pair{(i <= 16 ? (i - 1) * yu / 15 : 1.05 * yu) * 2, 0.0}; });
    EXPECT_THAT(out.report, Not(HasSubstr("This is a type")));
    EXPECT_THAT(out.report, Not(HasSubstr("NaN")));
}

// The frictional part is Reese sand's Ps for the same friction angle, unit
// weight and depth, shallow and deep.
TEST(CementedCPhiCurves, FrictionalPartIsReeseSandResistance) {
    Site s;
    s.phi = 34;
    for (double xv : {6.0, 36.0, 120.0, 400.0}) {
        SCOPED_TRACE(xv);
        const Printed cphi = Print(s, xv, false, 0);
        PYJob job;
        Set_Site(s, kSand);
        PYJob::Print_Curves_At(xv, false, 0, 1, 1, s.bottom);
        const std::string sand = job.report_text();
        auto Ps = Data_Values(sand, "Ps = Pst (shallow controls)");
        const auto deep = Data_Values(sand, "Ps = Psd (deep controls)");
        Ps.insert(Ps.end(), deep.begin(), deep.end());
        ASSERT_EQ(Ps.size(), 1u);
        const auto Pu_phi = Data_Values(cphi.report, "Pu,phi");
        ASSERT_EQ(Pu_phi.size(), 1u);
        EXPECT_EQ(Pu_phi[0], Ps[0]);
        EXPECT_NEAR(Pu_phi[0], Expect_At(s, xv, false, 0, 1).Pu_phi, 1e-3);
    }
}

// A "Cem Silt" layer under sand: at the interface the strength of two
// cohesionless layers is 0, and c b Nc keeps its overburden term alone (no 0
// times infinity). Below it the curve takes the equivalent depth z = X_Eq +
// (x - top) inside its wedges and for k z and x/B, while A and B and the
// overburden go by the true depth below the ground.
TEST(CementedCPhiCurves, InterfaceWithoutCohesionAndEquivalentDepth) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 60, 0, 0, 0.036, 0.036, 0, 0, 0, 0, 100, 100, 34, 34},
                        {kCemSilt, 60, 600, 0, 4, 0.036, 0.036, 0, 0, 0, 0, 150, 150, 30, 30}},
                       24, 600);
    PYJob::Set_Nodes(50);
    soil_state().X_Eq[2] = 30;   // as if the sand built up less resistance than the silt would
    PYJob::Report_At({60, 96});
    ASSERT_EQ(run_status().i_Error_Code, 0) << job.messages_text();
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 2u);
    const auto xb = Data_Values(rep, "x/B ratio"), A = Data_Values(rep, "A parameter = fn(x/B)");
    const auto c = Data_Values(rep, "Undrained cohesion");
    int i = 0;
    for (double xv : {60.0, 96.0}) {
        SCOPED_TRACE(xv);
        const double z = 30 + (xv - 60), cohesion = (xv - 60) / 540 * 4;
        const double phi = xv == 60 ? 32 : 30;   // the interface takes the mean of the two angles
        const CPhi e = Expect_CPhi(xv, z, 24, 0.036, cohesion, phi, 150, false, 0, 1);
        ASSERT_NE(e.shape, 0);
        EXPECT_NEAR(c[2 * i], cohesion, 1e-3);
        EXPECT_NEAR(xb[i], z / 24, 1e-3);
        EXPECT_NEAR(A[i], Sand_Coefficient(xv / 24, true, false), 1e-5);
        Expect_Points(curves[i], [&](int k) { return std::pair{e.y_point(k), e.p(e.y_point(k))}; });
        ++i;
    }
    EXPECT_THAT(rep, Not(HasSubstr("NaN")));
}

// k: a top of 0 takes the cohesive default of the strength class plus the
// frictional default of the friction angle and the water table; a bottom of
// 0 takes the top's.
TEST(CementedCPhiCurves, SubgradeModulus) {
    struct Case {
        const char* name;
        int units;
        bool cyclic;
        double c, phi, gamma, k_top, k_bottom, xv, want;
    };
    const Case cases[] = {
        {"static, 10 psi, 32 deg below water", IUNITS_USCS, false, 10, 32, 0.03, 0, 0, 36, 560},
        {"cyclic, same soil", IUNITS_USCS, true, 10, 32, 0.03, 0, 0, 36, 260},
        {"weakest class, 30 deg above water", IUNITS_USCS, false, 3, 30, 0.05, 0, 0, 36, 275},
        {"on the first class bound, 36 deg", IUNITS_USCS, false, 6.944444444444445, 36, 0.05, 0, 0, 36, 590},
        {"strongest class, steep angle", IUNITS_USCS, false, 40, 37, 0.03, 0, 0, 36, 2125},
        {"SI third class above water", IUNITS_SI, false, 100, 40, 13, 0, 0, 1, 271447.2 + 61075.6},
        {"SI cyclic weakest class below water", IUNITS_SI, true, 20, 25, 10, 0, 0, 1, 27144.71 + 5428.94},
        {"given, bottom 0 takes the top", IUNITS_USCS, false, 10, 32, 0.03, 300, 0, 300, 300},
        {"given, linear over the layer", IUNITS_USCS, false, 10, 32, 0.03, 100, 500, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool si = c.units == IUNITS_SI;
        PYJob job(c.units);
        const double bottom = si ? 15 : 600;
        PYJob::Set_Profile({{kCemSilt, 0, bottom, c.c, c.c, c.gamma, c.gamma, 0, 0, 0, 0, c.k_top, c.k_bottom, c.phi,
                             c.phi}},
                           si ? 0.6 : 24, bottom);
        PYJob::Set_Nodes(50);
        PYJob::Print_Curves_At(c.xv, c.cyclic, 0, 1, 1, bottom);
        ASSERT_EQ(run_status().i_Error_Code, 0) << job.messages_text();
        const auto k = Data_Values(job.report_text(), "k (interp. from input)");
        ASSERT_EQ(k.size(), 1u);
        EXPECT_NEAR(k[0], c.want, 1e-3);
        EXPECT_EQ(soil_profile().Layer_k_Bottom[1], c.k_bottom);   // as read
    }
}

// Where Pu equals Pm the line from Pm is level, and the curve is the
// bi-linear one: at the top of a layer under soil that weighs nothing, where
// the layer has no cohesion, Pu,phi and Pu,c are 0 and so are Pm and Pu. The
// curve resists nothing beyond its initial line at rest.
TEST(CementedCPhiCurves, LevelLineMakesTheBiLinearCurve) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 34, 34},
                        {kCemSilt, 60, 600, 0, 4, 0.036, 0.036, 0, 0, 0, 0, 150, 150, 30, 30}},
                       24, 600);
    PYJob::Set_Nodes(50);
    soil_state().X_Eq[2] = 30;
    PYJob::Report_At({60});
    ASSERT_EQ(run_status().i_Error_Code, 0) << job.messages_text();
    const std::string rep = job.report_text();
    const CPhi e = Expect_CPhi(60, 30, 24, 0, 0, 32, 150, false, 0, 1);
    ASSERT_EQ(e.shape, 3);
    EXPECT_EQ(e.m, 0);
    EXPECT_EQ(Data_Values(rep, "Pm = 1.5 Pu,phi + 1.0 Pu,c"), std::vector<double>{0});
    EXPECT_EQ(Data_Values(rep, "Pu = A Pu,phi"), std::vector<double>{0});
    EXPECT_THAT(rep, HasSubstr(std::string("\n") + kShapeLine[3] + "\n"));
    EXPECT_EQ(Data_Values(rep, "Yur"), std::vector<double>{0});
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    Expect_Points(curves[0], [](int) { return std::pair{0.0, 0.0}; });
    EXPECT_THAT(rep, Not(HasSubstr("NaN")));
}

// Solution mode: the secant modulus pm p(y) / (ym y) at y = |deflection -
// soil movement| / ym; at rest k z without multipliers; none at the ground
// surface. A node at rest moved by the soil counts as moving toward negative
// deflections on a slope.
TEST(CementedCPhiCurves, SoilModuli) {
    PYJob job;
    const Site s;
    Set_Site(s);
    const double pm = 0.8, ym = 1.25, slope = 10 * kSandDeg;
    PYJob::Set_Multipliers(pm, ym, s.bottom);
    edit_problem_data().Ground_Slope = edit_problem_data().Effective_Slope = slope;
    edit_options().b_UseSoilMovement_One = true;
    NodeModel& nm = nodes();
    const double defl[6] = {0.3, 0.0, 0.05, -0.4, 0.0, 2.0};
    const double move[6] = {0.0, 0.0, 0.0, 0.0, 2.0, 0.0};
    for (int i = 1; i <= 6; ++i) {
        nm.Deflection[i] = defl[i - 1];
        nm.Node_Soil_Movement[i] = move[i - 1];
    }
    PYJob::Run_Solution(Compute_py_Cemented_c_phi, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0) << job.messages_text();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const double xv = nm.Node_Vertical_Depth[i];
        const double y = std::fabs(defl[i - 1] - move[i - 1]) / ym;
        const CPhi e = Expect_At(s, xv, false, slope, defl[i - 1]);
        const double want = i == 1 ? 0 : y < 1e-14 ? e.kx : pm * e.p(y) / (ym * y);
        EXPECT_NEAR(nm.Soil_Modulus[i], want, 1e-9 * std::fabs(want)) << xv;
    }
    // The node at rest moved by the soil onto the plateau: the curve against
    // the slope, not the one with it nor the level one.
    for (double slope_taken : {slope, 0.0}) {
        const CPhi other = Expect_At(s, nm.Node_Vertical_Depth[5], false, slope_taken, 1);
        EXPECT_GT(std::fabs(nm.Soil_Modulus[5] - pm * other.p(1.6) / (ym * 1.6)), 1e-6 * nm.Soil_Modulus[5]);
    }
}

// On level ground neither slope factor applies: a node moving either way
// gets the same modulus.
TEST(CementedCPhiCurves, LevelGroundIgnoresTheDirection) {
    PYJob job;
    const Site s;
    Set_Site(s);
    NodeModel& nm = nodes();
    double Es[2];
    for (int side = 0; side < 2; ++side) {
        Invalidate_py_Curves();
        for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Deflection[i] = side == 0 ? 1.2 : -1.2;
        PYJob::Run_Solution(Compute_py_Cemented_c_phi, 1);
        Es[side] = nm.Soil_Modulus[4];
    }
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(Es[0], Es[1]);
    EXPECT_NEAR(Es[0], Expect_At(s, nm.Node_Vertical_Depth[4], false, 0, -1).p(1.2) / 1.2, 1e-9 * Es[0]);
}

// The numbered errors: their texts, where they go and the status.
TEST(CementedCPhiErrors, Messages) {
    struct Case {
        const char* name;
        Site site;
        double c_top, c_bottom, slope_deg;
        bool report;   // the report pass at 1 ft, else a solution pass over the layer
        int status;
        std::string text;
        bool in_messages, in_report;
    };
    Site no_friction;
    no_friction.phi = 0;
    Site steep_friction;
    steep_friction.phi = 50;
    Site light;   // a negative unit weight: Pu,phi below 0
    light.gamma = -0.02, light.c = 3, light.phi = 30, light.k = 12;
    Site lighter_clay = light;
    lighter_clay.c = 5;
    const Case cases[] = {
        {"Input Data Error 48: no cohesion below the layer top", Site{}, 0, 0, 0, false, 148,
         "**** Input Data Error No. 48 ****\n\n"
         "Problem:  A negative or zero value of cohesion was input for Layer 1,\n"
         "          a soil defined as cemented silt.\n\n"
         "          Layer = 1, Depth = 12.000 in, c = 0.0000 psi\n\n"
         "Solution: Please revise and correct the input data. \n"
         "          Both cohesion and friction angle should be non-zero for cemented silt.\n",
         true, true},
        {"Input Data Error 10: no friction", no_friction, 5, 5, 0, false, 110,
         "**** Input Data Error No. 10 ****\n\n"
         "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
         "Solution:  Please revise and correct the input data. \n"
         "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n",
         true, true},
        {"Runtime Error 23: slope above the friction angle", Site{}, 5, 5, 32.5, true, 223,
         "**** Runtime Error No. 23 ****\n\n"
         "A runtime error occurred due to the input ground slope angle being greater \n"
         "than the angle of friction for cemented silt for layer 1.\n\n"
         "Problem:  The angle of the ground slope can not be greater than the angle of \n"
         "          friction for cemented silt.\n\n"
         "Solution: Set the value for slope angle to be less than the angle of friction \n"
         "          or convert the layer into an equivalent strength clay layer.\n\n",
         true, true},
        {"Input Data Error 6: the cohesive factor's pole at 45 degrees", steep_friction, 5, 5, 45, true, 106,
         "\n\n**** Input Data Error No. 6 ****\n\n"
         "The ground slope is too steep for the cemented c-phi criteria of layer 1.\n\n",
         true, true},
        {"Runtime Error 46: no shape", light, 3, 3, 0, true, 246,
         "\n\n**** Runtime Error No. 46 ****\n\n"
         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
         "Solution: Check the input data for the cemented c-phi soil layers.\n\n",
         true, true},
        {"Runtime Error 57: a negative soil modulus", lighter_clay, 5, 5, 0, false, 257,
         "\n\n**** Runtime Error No. 57 ****\n\n"
         "A negative soil modulus was computed for layer 1.\n\n",
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        Set_Site(c.site);
        edit_soil_profile().Layer_Cohesion[1] = c.c_top;
        edit_soil_profile().Layer_Cohesion[2] = c.c_bottom;
        if (c.report) {
            PYJob::Print_Curves_At(12, false, c.slope_deg * kSandDeg, 1, 1, c.site.bottom);
        } else {
            for (int i = 1; i <= nodes().Num_Nodes; ++i) nodes().Deflection[i] = 1.0;
            PYJob::Run_Solution(Compute_py_Cemented_c_phi, 1);
        }
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::string rep = job.report_text(), msg = job.messages_text();
        EXPECT_EQ(Contains(msg, c.text), c.in_messages) << msg;
        EXPECT_EQ(Contains(rep, c.text), c.in_report) << rep;
    }
}

// Input Data Error 11: a slope as steep as the friction angle at a point
// without cohesion (the layer top), where the friction alone cannot hold it.
TEST(CementedCPhiErrors, SlopeAtTheFrictionAngleWithoutCohesion) {
    PYJob job;
    Site s;
    s.phi = 30;
    Set_Site(s);
    edit_soil_profile().Layer_Cohesion[1] = 0;
    edit_problem_data().Ground_Slope = edit_problem_data().Effective_Slope = 30.0 * 3.141592653589793 / 180.0;
    PYJob::Run_Solution(Compute_py_Cemented_c_phi, 1);
    EXPECT_EQ(run_status().i_Error_Code, 111);
    const std::string text =
        "**** Input Data Error No. 11 ****\n\n"
        "An error was detected in the input data when computing a p-y.\n"
        "curve using the criteria for silt for layer 1.\n\n"
        "Problem:  The angle of the ground slope can not be greater \n"
        "than the internal friction angle of cohesionless silt.\n\n"
        "Solution:  Set the value for slope angle to be less than \n"
        "the angle of friction.\n\n";
    EXPECT_THAT(job.messages_text(), HasSubstr(text));
    EXPECT_THAT(job.report_text(), HasSubstr(text));
}

// Runtime Error 46 repeats the curve's data lines on the report, without the
// layer's equivalent top and the slope lines; the run-message file gets the
// heading, problem and solution only.
TEST(CementedCPhiErrors, NoShapeRepeatsTheDataLines) {
    PYJob job;
    Site s;
    s.gamma = -0.02, s.c = 3, s.phi = 30, s.k = 12;
    Set_Site(s);
    PYJob::Print_Curves_At(12, false, 0, 1, 1, s.bottom);
    ASSERT_EQ(run_status().i_Error_Code, 246);
    const std::string rep = job.report_text(), msg = job.messages_text();
    const CPhi e = Expect_At(s, 12, false, 0, 1);
    ASSERT_EQ(e.shape, 0);
    EXPECT_THAT(rep, HasSubstr("Solution: Check the input data for the cemented c-phi soil layers.\n\n"
                               "Soil Layer Number                                      =            1\n"
                               "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
                               "Depth of p-y curve below pile head                     =        1.000 ft\n"
                               "Depth of p-y curve below ground surface                =        1.000 ft\n"
                               "Equiv. depth of p-y curve below ground surface         =        1.000 ft\n"
                               "Pile diameter                                          =       24.000 in\n"));
    EXPECT_THAT(rep, HasSubstr("k (interp. from input)                                 =       12.000 pci\n"
                               "x/B ratio                                              =        0.500\n"));
    const auto Pu = Data_Values(rep, "Pu = A Pu,phi");
    ASSERT_EQ(Pu.size(), 1u);
    EXPECT_NEAR(Pu[0], e.Pu, 1e-3);
    EXPECT_THAT(rep, Not(HasSubstr("Equiv. depth of top of Layer")));
    EXPECT_THAT(rep, Not(HasSubstr("p-y Curve Computed Using")));
    EXPECT_THAT(msg, Not(HasSubstr("Soil Layer Number")));
}

// Whole analyses through KGO of a steel tube in cemented c-phi soil, k given
// and by default: each converges, its soil reactions carry the head shear,
// every node's Es y lies on the curve worked here, and SI and US customary
// units give the same answer.
TEST(CementedCPhiJobs, ConvergedCaseBalancesTheHeadLoadAndLiesOnTheCurve) {
    struct Case {
        const char* name;
        double su, phi, k, cycles;
    };
    const Case cases[] = {
        {"static, k given", 20, 32, 30000, 0},
        {"cyclic, k given", 40, 28, 60000, 100},
        {"static, default k", 10, 35, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tube_Job j;
        j.model = kCemSilt;
        j.gamma = 9.0;
        j.su = c.su;
        j.phi = c.phi;
        j.e50 = 0.01;
        j.k = c.k;
        j.cycles = c.cycles;
        j.shear = 300.0;
        j.increments = 100;
        j.tolerance_m = 1e-9;
        // The default: 10 kPa is the weakest class, 35 degrees at 9 kN/m3 the
        // middle class below the water table.
        const double k = c.k > 0 ? c.k : 67861.8 + 16286.83;
        ASSERT_EQ(Run_Tube(j, false).status, 0);
        Expect_On_Curve_And_Balanced(j, [&](double y, double z) {
            return Expect_CPhi(z, z, j.diameter, j.gamma, j.su, j.phi, k, j.cycles > 0, 0, 1).p(y);
        });
        Expect_Same_In_SI_And_US(j);
    }
}

// Two 24 in pipe piles, 60 ft, in cemented silt (15 ft of one soil over
// another), static loads of 20 to 200 kips at a free head. In every case each
// node of the upper layer lies on the curve worked here, whose plateau is
// A Pu,phi (the plot's soil reaction -Es y against the node's deflection,
// both to 7 digits), and the larger loads take the nodes near the head onto
// that plateau.
TEST(CementedCPhiJobs, PlateauOfTheWrittenCurve) {
    struct Case {
        const char* file;
        double c_psf;
        double k;   // the default: the cohesive class of c plus 25 pci (30 degrees, 110 pcf: above water)
    };
    const Case cases[] = {
        {"cemented_silt_plateau_1", 400, 250 + 25},
        {"cemented_silt_plateau_2", 1000, 500 + 25},   // 1000 psf lies on the first class bound
    };
    constexpr int kNodes = 101, kLoads = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        JobDir job;
        job.write_job(Case_File_Input("soil_criteria_jobs", c.file));
        const int result = job.run();
        ASSERT_EQ(result, 0);
        const std::string plot = job.plot();
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, job.report(), plot);
        EXPECT_FALSE(v.finding) << v.where;
        const auto records = Node_Records(plot);
        ASSERT_EQ(records.size(), static_cast<std::size_t>(kNodes * kLoads));
        const double gamma = 110.0 / 1728.0, cohesion = c.c_psf / 144.0, yu = 3.0 * 24 / 80;
        int on_plateau = 0;
        for (int load = 0; load < kLoads; ++load) {
            for (int i = 0; i < kNodes; ++i) {
                const std::vector<double>& r = records[load * kNodes + i];
                const double z = r[0], y = r[1], p = r[4];
                if (z >= 180.0 || y == 0.0) continue;   // the upper layer, above its interface
                const CPhi e = Expect_CPhi(z, z, 24, gamma, cohesion, 30, c.k, false, 0, 1);
                const double want = -std::copysign(e.p(std::fabs(y)), y);
                // The modulus is that of the last pass but one: the deflections of the two
                // passes differ by less than the tolerance, 1e-5 in, which moves Es y by
                // less than (Es + |dp/dy|) times it; the falling line is the curve's steepest
                // part after the initial line.
                const double tol = 1e-5 * (std::fabs(p / y) + std::fabs(e.m)) + 2e-6 * std::fabs(want);
                EXPECT_NEAR(p, want, tol) << "case " << load + 1 << ", " << z << " in";
                if (std::fabs(y) > yu) ++on_plateau;
            }
        }
        EXPECT_GE(on_plateau, 10);
    }
}

// A 914 mm pipe in cemented silt (SI): at 15 m the line from Pm falls to Pu
// by about 241,500 kN/m per m, too wide for F12.5. It is printed in exponent
// form in the same columns, and it is the slope of the printed resistances.
TEST(CementedCPhiJobs, SlopeOfALargePileIsReadable) {
    JobDir job;
    job.write_job(Case_File_Input("soil_criteria_jobs", "cemented_silt_SI_slope_stars"));
    const int result = job.run();
    ASSERT_EQ(result, 0);
    const std::string rep = job.report();
    EXPECT_FALSE(fuzz::Judge_Run(result, rep, job.plot()).finding);
    EXPECT_THAT(rep, Not(HasSubstr("*****")));
    const auto line = Lines_With(rep, "Slope m from point m to point u");
    ASSERT_EQ(line.size(), 1u);
    const std::size_t eq = line[0].find("=  -");
    ASSERT_NE(eq, std::string::npos) << line[0];
    EXPECT_TRUE(Is_Exponent_Form(line[0].substr(eq + 3), 4)) << line[0];
    EXPECT_EQ(line[0].substr(line[0].size() - 3), "+06");
    const auto b = Data_Values(rep, "Pile diameter"), Pm = Data_Values(rep, "Pm = 1.5 Pu,phi + 1.0 Pu,c"),
               Pu = Data_Values(rep, "Pu = A Pu,phi"), m = Data_Values(rep, "Slope m from point m to point u");
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(Pm.size(), 1u);
    ASSERT_EQ(Pu.size(), 1u);
    const double width = b[0] / 1000.0, want = (Pu[0] - Pm[0]) / (3 * width / 80 - width / 60);
    EXPECT_LT(want, -1e5);
    EXPECT_NEAR(m[0], want, 5e-4 * std::fabs(want));   // four digits
}

}  // namespace
}  // namespace kavro
