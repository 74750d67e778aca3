// Stiff clay criteria against the published curves worked in the test:
// Reese, Cox and Koop below free water (a square-root rise to pc with a
// softening branch, the cyclic peak Ac pc, the initial line k z y) and Welch
// and Reese above it (0.5 pu (y / y50)^(1/4) to pu at 16 y50, stretched by
// 1 + 0.6 log10 N under cyclic loading; with k also bounded by k z y).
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
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "soil/py_coefficients.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kDeg = 3.141592653589793 / 180.0;

// One clay layer from the ground surface, strength rising linearly with depth.
struct Clay_Site {
    int units;
    double top, bottom, c_top, c_bottom, gamma, b, length;
    double psf;   // the strength in psf per working unit (class bounds 1, 2, 4 ksf)
    double c(double xv) const { return c_top + (c_bottom - c_top) * (xv - top) / (bottom - top); }
};
// 1500 to 3000 psf over 50 ft, 69 pcf, a 24 in pile.
const Clay_Site kUS = {IUNITS_USCS, 24, 624, 1500 / 144.0, 3000 / 144.0, 0.04, 24, 600, 144.0};
// 72 to 144 kPa over 15 m, 10 kN/m3, a 0.6 m pile.
const Clay_Site kSI = {IUNITS_SI, 0.6, 15.6, 72, 144, 10, 0.6, 15, 1000.0 / 47.880259};

void Set_Site(const Clay_Site& s, int model, double k_top = 0, double k_bottom = 0) {
    PYJob::Set_Profile({{model, s.top, s.bottom, s.c_top, s.c_bottom, s.gamma, s.gamma, 0, 0, 0, 0, k_top, k_bottom}},
                       s.b, s.length);
    PYJob::Set_Nodes(50);
}

// Strength class 0..3 of c (bounds 1000, 2000, 4000 psf).
int Class_Of(double c_psf) { return c_psf < 1000 ? 0 : c_psf < 2000 ? 1 : c_psf < 4000 ? 2 : 3; }

// Default k by class: free water (BW) and without (AK) store their SI values
// to different digits.
double Default_k(int model, int units, bool cyclic, int cls) {
    static constexpr double kUS[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
    static constexpr double kBW[2][4] = {{67861.775, 135723.55, 271447.1, 542894.2},
                                         {27144.71, 54289.42, 108578.84, 217157.68}};
    static constexpr double kAK[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4}, {27144.71, 54289.4, 108578.9, 217157.7}};
    if (units == IUNITS_USCS) return kUS[cyclic][cls];
    return model == kStfClyBW ? kBW[cyclic][cls] : kAK[cyclic][cls];
}
constexpr double kDefaultE50[4] = {0.011, 0.007, 0.005, 0.004};

// Sloping-ground factors: Fa moving the way the ground falls, Fb against it.
double Wedge_Factor(double slope, int direction) {
    const double t = std::fabs(slope);
    if (t <= 1e-20) return 1.0;
    const double Fa = 1 / (1 + std::tan(t)), Fb = std::cos(t) * std::sqrt(0.5) / std::cos(45 * kDeg + t);
    return (direction > 0) == (slope > 0) ? Fa : Fb;
}

// Reese, Cox and Koop, in the test's own words.
struct RCK {
    bool cyclic;
    double pc, As, Ac, y50, kz;
    double p(double y) const {
        double p;
        const double ya = As * y50;
        if (!cyclic) {
            if (y <= ya) p = 0.5 * pc * std::sqrt(y / y50);
            else if (y <= 6 * ya) p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1, 1.25);
            else if (y <= 18 * ya) p = pc * (0.5 * std::sqrt(6 * As) - 0.411 - 0.0625 * (y - 6 * ya) / y50);
            else p = pc * (0.5 * std::sqrt(6 * As) - 0.411 - 0.75 * As);
        } else {
            const double yp = 4.1 * ya;
            if (y <= 0.6 * yp) p = Ac * pc * (1 - std::pow(std::fabs(y / (0.45 * yp) - 1), 2.5));
            else if (y <= 1.8 * yp) p = pc * (0.936 * Ac - 0.085 * (y - 0.6 * yp) / y50);
            else p = pc * (0.936 * Ac - 0.102 * yp / y50);
        }
        return std::min(p, kz * y);
    }
    double y_point(int i) const {
        static constexpr double kStatic[17] = {0, .5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 10, 14, 18, 19};
        static constexpr double kCyclic[17] = {0, .05, .1, .15, .2, .25, .3, .35, .4, .45, .5, .55, .6, 1, 1.4, 1.8, 1.9};
        return cyclic ? kCyclic[i - 1] * 4.1 * As * y50 : kStatic[i - 1] * As * y50;
    }
};

// Welch and Reese, in the test's own words; kz = 0 without k.
struct Welch_Reese {
    bool cyclic, with_k;
    double pu, y50, N, kz;
    double p(double y) const {
        const double yc = cyclic ? y50 * (1 + 0.6 * std::log10(N)) : y50;
        if (!cyclic && y > 16 * y50) return pu;
        double p = std::min(pu, 0.5 * pu * std::pow(y / yc, 0.25));
        return with_k ? std::min(p, kz * y) : p;
    }
    double y_point(int i) const {
        const double span = y50 * (16 + 9.6 * std::log10(N));
        return i == 17 ? 1.25 * span : std::pow((i - 1) / 15.0, 4) * span;
    }
};

struct Clay_Expect {
    RCK rck{};
    Welch_Reese wr{};
    bool free_water = false;
    double pct = 0, pcd = 0, pu = 0, e50 = 0, k = 0, F = 1, ca = 0;
    double p(double y) const { return free_water ? rck.p(y) : wr.p(y); }
    double y_point(int i) const { return free_water ? rck.y_point(i) : wr.y_point(i); }
};

// The curve of `model` at depth xv in layer 1, moving in `direction`.
Clay_Expect Expect_Clay(int model, const Clay_Site& s, double xv, bool cyclic, double N, double slope, int direction) {
    Clay_Expect e;
    const double b = s.b, z = xv - s.top, c = s.c(xv), ca = (s.c_top + c) / 2;
    const int cls = Class_Of(c * s.psf);
    e.e50 = kDefaultE50[cls];
    e.F = Wedge_Factor(slope, direction);
    e.free_water = model == kStfClyBW;
    if (e.free_water) {
        e.k = Default_k(model, s.units, cyclic, cls);
        const double r = z / b;
        const double As = r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
        const double Ac = r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
        e.ca = ca;
        e.pct = (2 * ca * b + s.gamma * b * z + 2.83 * ca * z) * e.F;
        e.pcd = 11 * c * b;
        const double pc = std::min(e.pct, e.pcd);
        e.rck = {cyclic, pc, As, Ac, e.e50 * b, e.k * z};
        e.pu = cyclic ? pc * (0.936 * Ac - 0.4182 * As) : pc * (0.5 * std::sqrt(6 * As) - 0.411 - 0.75 * As);
    } else {
        const bool with_k = model == kStfClyAK;
        e.k = with_k ? Default_k(model, s.units, cyclic, cls) : 0;
        e.pct = (3 * c * b + s.gamma * b * z + 0.5 * c * z) * e.F;
        e.pcd = 9 * c * b;
        e.pu = std::min(e.pct, e.pcd);
        e.wr = {cyclic, with_k, e.pu, 2.5 * e.e50 * b, N, e.k * z};
    }
    return e;
}

constexpr double kPm = 0.8, kYm = 1.5;

struct Curve_Case {
    const char* name;
    int model;
    const Clay_Site* site;
    bool cyclic;
    double xv;          // depth of the curve below the pile head
    double slope_deg;   // effective (and ground) slope
    bool deep;          // the flow resistance governs
};
const Curve_Case kCurveCases[] = {
    {"BW static shallow", kStfClyBW, &kUS, false, 84, 0, false},
    {"BW static deep", kStfClyBW, &kUS, false, 324, 0, true},
    {"BW cyclic shallow", kStfClyBW, &kUS, true, 84, 0, false},
    {"BW cyclic deep SI", kStfClyBW, &kSI, true, 8.1, 0, true},
    {"BW static SI slope +", kStfClyBW, &kSI, false, 2.1, 15, false},
    {"BW cyclic slope -", kStfClyBW, &kUS, true, 84, -15, false},
    {"AW static shallow", kStfClyAW, &kUS, false, 84, 0, false},
    {"AW static deep SI", kStfClyAW, &kSI, false, 8.1, 0, true},
    {"AW cyclic deep", kStfClyAW, &kUS, true, 324, 0, true},
    {"AW cyclic slope +", kStfClyAW, &kUS, true, 84, 15, false},
    {"AK static shallow SI", kStfClyAK, &kSI, false, 2.1, 0, false},
    {"AK static deep", kStfClyAK, &kUS, false, 324, 0, true},
    {"AK cyclic shallow", kStfClyAK, &kUS, true, 84, 0, false},
    {"AK static slope -", kStfClyAK, &kSI, false, 2.1, -15, false},
};

// The 17 printed points of each curve (both directions on sloping ground)
// and the resistances printed above them.
TEST(StiffClayCurves, PrintedPointsFollowThePublishedCurves) {
    for (const Curve_Case& cc : kCurveCases) {
        SCOPED_TRACE(cc.name);
        const Clay_Site& s = *cc.site;
        PYJob job(s.units);
        Set_Site(s, cc.model);
        run_state().Num_Cycles = cc.cyclic ? 100 : 0;
        PYJob::Print_Curves_At(cc.xv, cc.cyclic, cc.slope_deg * kDeg, kPm, kYm, s.length);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        const int directions = cc.slope_deg != 0 ? 2 : 1;
        ASSERT_EQ(curves.size(), static_cast<std::size_t>(directions));
        const bool real_width = cc.cyclic && cc.model == kStfClyBW;
        for (int k = 1; k <= directions; ++k) {
            SCOPED_TRACE(k == 1 ? "positive" : "negative");
            const double N = cc.cyclic ? 100 : 1;
            const Clay_Expect e = Expect_Clay(cc.model, s, cc.xv, cc.cyclic, N, cc.slope_deg * kDeg, k == 1 ? 1 : -1);
            if (cc.slope_deg == 0) {
                EXPECT_EQ(e.pcd < e.pct, cc.deep);
            }
            // Point 13 of the free-water curves lies where two branches meet.
            Expect_Points(
                curves[k - 1], [&](int i) { return std::pair{e.y_point(i) * kYm, e.p(e.y_point(i)) * kPm}; },
                real_width, e.free_water ? 13 : 0);
            const std::string pct_label = e.free_water ? "pct" : "Pct";
            EXPECT_NEAR(Data_Values(rep, pct_label)[k - 1], e.pct, 6e-4);
            EXPECT_NEAR(Data_Values(rep, e.free_water ? "pcd" : "Pcd")[k - 1], e.pcd, 6e-4);
            EXPECT_NEAR(Data_Values(rep, e.free_water ? "pu" : "Pu")[k - 1], e.pu, 6e-4);
            EXPECT_NEAR(Data_Values(rep, "Sloping Ground Factor")[k - 1], e.F, 6e-4);
        }
        const std::string plot = job.plot_text();
        EXPECT_EQ(Lines_With(plot, "Line 8(").size(), 17u * directions);
    }
}

// Titles, plot tags and the printed layout of each criterion and loading.
TEST(StiffClayCurves, TitlesAndPlotRecords) {
    struct Case {
        int model;
        bool cyclic;
        int units;
        const char* title;
        const char* line7;
        const char* line8;
    };
    const Case cases[] = {
        {kStfClyBW, false, IUNITS_USCS, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water\n\n",
         "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1",
         "Line 8(17): y(in), p(lb/in), for static stiff clay w/free water"},
        {kStfClyBW, true, IUNITS_SI, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water\n\n",
         "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1",
         "Line 8(1): y(m),  p(kN/m),  for cyclic stiff clay w/free water"},
        {kStfClyAW, true, IUNITS_USCS, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n\n",
         "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1",
         "Line 8(2): y(in), p(lb/in), for stiff clay w/o water"},
        {kStfClyAK, false, IUNITS_SI,
         "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n"
         "with Option of Defining Initial k\n\n",
         "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 1",
         "Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water with k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Clay_Site& s = c.units == IUNITS_USCS ? kUS : kSI;
        PYJob job(c.units);
        Set_Site(s, c.model);
        edit_options().b_Loading_Cyclic = c.cyclic;
        run_state().Num_Cycles = c.cyclic ? 100 : 0;
        PYJob::Report_At({c.units == IUNITS_USCS ? 84.0 : 2.1});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        EXPECT_THAT(rep, HasSubstr(std::string("\n\n\n") + c.title + "Soil Layer Number"));
        const std::string plot = job.plot_text();
        EXPECT_EQ(Lines_With(plot, c.line7).size(), 1u);
        EXPECT_EQ(Lines_With(plot, c.line8).size(), 1u);
    }
    // The cyclic free-water points: three blanks, y in 12 columns, five
    // blanks, p in 12 columns.
    PYJob job(IUNITS_SI);
    Set_Site(kSI, kStfClyBW);
    edit_options().b_Loading_Cyclic = true;
    run_state().Num_Cycles = 100;
    PYJob::Report_At({2.1});
    const std::vector<std::string> lines = Split_Lines(job.report_text());
    const auto dash = std::find(lines.begin(), lines.end(), "---------------   ---------------");
    ASSERT_NE(dash, lines.end());
    for (int i = 1; i <= 17; ++i) {
        EXPECT_EQ(dash[i].size(), 32u) << dash[i];
        EXPECT_EQ(dash[i].compare(0, 4, "    "), 0) << dash[i];
        EXPECT_EQ(dash[i].compare(15, 6, "      "), 0) << dash[i];
    }
}

// Solution mode: the secant pm p / (ym y) at deflections across the curve; at
// rest k z without multipliers (with k), or (without k) below 2e-5 b the
// secant of the static curve at 2e-5 b with the multipliers.
TEST(StiffClayModulus, SecantAndAtRest) {
    struct Case {
        int model;
        bool cyclic;
        double deflection;   // at the node at 120 in (z = 96 in)
    };
    const Case cases[] = {
        {kStfClyBW, false, 0.0}, {kStfClyBW, false, 0.03}, {kStfClyBW, false, 0.6}, {kStfClyBW, true, -0.05},
        {kStfClyBW, true, 0.5},  {kStfClyAW, false, 0.0},  {kStfClyAW, false, 4e-4}, {kStfClyAW, false, -0.3},
        {kStfClyAW, true, 3.0},  {kStfClyAK, false, 0.0},  {kStfClyAK, false, 1e-4}, {kStfClyAK, true, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + (c.cyclic ? " cyclic " : " static ") + std::to_string(c.deflection));
        PYJob job;
        Set_Site(kUS, c.model);
        edit_options().b_Loading_Cyclic = c.cyclic;
        run_state().Num_Cycles = c.cyclic ? 20 : 0;
        PYJob::Set_Multipliers(kPm, kYm, 600);
        nodes().Deflection[11] = c.deflection;   // 120 in
        PYJob::Run_Solution(c.model == kStfClyBW   ? Compute_py_Stiff_Clay_Free_Water
                            : c.model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water
                                                   : Compute_py_Stiff_Clay_No_Water_K,
                            1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const Clay_Expect e = Expect_Clay(c.model, kUS, 120, c.cyclic, c.cyclic ? 20 : 1, 0, -1);
        const double y = std::fabs(c.deflection) / kYm, z = 96;
        double Es;
        if (c.model == kStfClyAW && y < 2e-5 * kUS.b) {
            const double y0 = 2e-5 * kUS.b;
            Es = kPm / kYm * 0.5 * e.pu * std::pow(y0 / e.wr.y50, 0.25) / y0;
        } else if (y < 1e-14) {
            Es = e.k * z;
        } else {
            Es = kPm * e.p(y) / (kYm * y);
        }
        EXPECT_NEAR(nodes().Soil_Modulus[11], Es, 1e-9 * Es);
    }
}

// Defaults by strength class, and a layer k given at its top only.
TEST(StiffClayModulus, DefaultsAndLayerK) {
    struct Case {
        int model, units;
        double c;   // working units
        bool cyclic;
        double k_top, k_bottom;
        double e50, k;
    };
    const Case cases[] = {
        {kStfClyBW, IUNITS_USCS, 1500 / 144.0, false, 0, 0, 0.007, 500},
        {kStfClyBW, IUNITS_USCS, 1500 / 144.0, true, 0, 0, 0.007, 200},
        {kStfClyAK, IUNITS_USCS, 1500 / 144.0, false, 0, 0, 0.007, 500},
        {kStfClyAK, IUNITS_USCS, 1500 / 144.0, true, 0, 0, 0.007, 200},
        {kStfClyAW, IUNITS_USCS, 1500 / 144.0, false, 0, 0, 0.007, 0},
        {kStfClyBW, IUNITS_SI, 100, false, 0, 0, 0.005, 271447.1},
        {kStfClyAK, IUNITS_SI, 100, false, 0, 0, 0.005, 271447.2},
        {kStfClyBW, IUNITS_USCS, 4000 / 144.0, false, 0, 0, 0.004, 2000},
        {kStfClyAK, IUNITS_USCS, 999 / 144.0, true, 0, 0, 0.011, 100},
        // A negative top is no value either.
        {kStfClyAK, IUNITS_USCS, 1500 / 144.0, false, -50, 0, 0.007, 500},
        {kStfClyBW, IUNITS_USCS, 1500 / 144.0, false, 400, 0, 0.007, 400},
        {kStfClyAK, IUNITS_USCS, 1500 / 144.0, false, 400, 0, 0.007, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.units) + " k top " + std::to_string(c.k_top));
        PYJob job(c.units);
        const double top = 0, bottom = c.units == IUNITS_USCS ? 600 : 15;
        PYJob::Set_Profile({{c.model, top, bottom, c.c, c.c, 0.04, 0.04, 0, 0, 0, 0, c.k_top, c.k_bottom}},
                           c.units == IUNITS_USCS ? 24 : 0.6, bottom);
        PYJob::Set_Nodes(50);
        edit_options().b_Loading_Cyclic = c.cyclic;
        run_state().Num_Cycles = c.cyclic ? 20 : 0;
        nodes().Deflection.fill(0.0);
        PYJob::Run_Solution(c.model == kStfClyBW   ? Compute_py_Stiff_Clay_Free_Water
                            : c.model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water
                                                   : Compute_py_Stiff_Clay_No_Water_K,
                            1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        // At rest the modulus is k z: k at every node.
        if (c.model != kStfClyAW) {
            for (int j : {2, 26, 51})
                EXPECT_NEAR(nodes().Soil_Modulus[j] / nodes().Node_Vertical_Depth[j], c.k, 1e-9 * c.k) << j;
        }
        EXPECT_EQ(soil_profile().Layer_k_Bottom[1], c.k_bottom);   // as read
        PYJob::Report_At({bottom / 2});
        const std::string label = c.model == kStfClyBW                 ? "Epsilon50"
                                  : c.model == kStfClyAK && !c.cyclic ? "Epsilon_50"
                                                                      : "Epsilon-50";
        EXPECT_THAT(Data_Values(job.report_text(), label), ::testing::ElementsAre(c.e50));
    }
}

// A number of cycles of 0 is taken as 1 by both criteria without free water
// and kept for the job; without k anything below 1 is.
TEST(StiffClayModulus, NumberOfCyclesOnEntry) {
    struct Case {
        int model;
        double before, after;
    };
    const Case cases[] = {{kStfClyAW, 0, 1}, {kStfClyAK, 0, 1}, {kStfClyAW, 0.5, 1}, {kStfClyAK, 0.5, 0.5},
                          {kStfClyAW, 20, 20}};
    for (const Case& c : cases) {
        PYJob job;
        Set_Site(kUS, c.model);
        run_state().Num_Cycles = c.before;
        PYJob::Run_Solution(c.model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water : Compute_py_Stiff_Clay_No_Water_K, 1);
        EXPECT_EQ(run_state().Num_Cycles, c.after) << c.model << " " << c.before;
    }
}

// Below the top layer the free-water criterion's mean strength is c at the
// layer's first curve and the mean of c and the previous curve's c after it
// (the same depth in the second direction); the equivalent depth runs from
// the layer top's.
TEST(StiffClayCurves, MeanStrengthAndEquivalentDepthBelowTheTopLayer) {
    for (double slope : {0.0, 10.0}) {
        SCOPED_TRACE(slope);
        PYJob job;
        PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.04, 0.04, 0.01, 0.01},
                            {kStfClyBW, 120, 600, 10, 20, 0.04, 0.04, 0.007, 0.007, 0, 0, 500, 500}},
                           24, 600);
        PYJob::Set_Nodes(50);
        soil_state().X_Eq[2] = 80;
        edit_problem_data().Ground_Slope = edit_problem_data().Effective_Slope = slope * kDeg;
        PYJob::Report_At({168, 360});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        auto c = [](double x) { return 10 + 10 * (x - 120) / 480; };
        const double ca1 = c(168), ca2 = (c(360) + c(168)) / 2;
        const std::vector<double> want =
            slope == 0 ? std::vector<double>{ca1, ca2} : std::vector<double>{ca1, c(168), ca2, c(360)};
        const auto ca = Data_Values(rep, "Average cohesion between ground surface and depth");
        ASSERT_EQ(ca.size(), want.size());
        for (std::size_t i = 0; i < ca.size(); ++i) EXPECT_NEAR(ca[i], want[i] * 144, 6e-6) << i;
        const auto zeq = Data_Values(rep, "Equivalent depth of p-y curve");
        ASSERT_FALSE(zeq.empty());
        EXPECT_NEAR(zeq[0], (80 + 48) / 12.0, 6e-4);
        // The unit-weight term takes the true depth, the 2.83 ca term the equivalent one.
        const double b = 24, z = 168, zq = 128;
        const double pct = 2 * ca1 * b + 0.04 * b * z + 2.83 * ca1 * zq;
        EXPECT_NEAR(Data_Values(rep, "pct")[0], slope == 0 ? pct : pct / (1 + std::tan(slope * kDeg)), 6e-4);
    }
}

// Welch and Reese without k print the true depth where the flow governs.
TEST(StiffClayCurves, NoWaterPrintsTheTrueDepthWhereTheFlowGoverns) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.04, 0.04, 0.01, 0.01},
                        {kStfClyAW, 120, 600, 10, 10, 0.04, 0.04, 0.007, 0.007}},
                       24, 600);
    PYJob::Set_Nodes(50);
    soil_state().X_Eq[2] = 80;
    PYJob::Report_At({180, 540});   // pct below 9 c b at 180 in, above it at 540 in
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto zeq = Data_Values(rep, "Equiv. depth of p-y curve below ground surface");
    const auto pu = Data_Values(rep, "Pu");
    ASSERT_EQ(zeq.size(), 2u);
    ASSERT_EQ(pu.size(), 2u);
    EXPECT_NEAR(zeq[0], (80 + 60) / 12.0, 6e-4);
    EXPECT_NEAR(zeq[1], 540 / 12.0, 6e-4);
    EXPECT_NEAR(pu[0], 3 * 10 * 24 + 0.04 * 24 * 180 + 0.5 * 10 * 140, 6e-4);
    EXPECT_NEAR(pu[1], 9 * 10 * 24, 6e-4);
}

// The As and Ac coefficients at their ends.
TEST(StiffClayCoefficients, AsAndAc) {
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(0), 0.2);
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(3.2), 0.6);   // capped before 3.3
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(10), 0.6);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(1.5), 0.3);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(4), 0.3);
    EXPECT_NEAR(fn_As_Stiff_Clay(1), 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 1e-15);
}

// Zero strength below a layer's top node: Input Data Errors 14 and 13.
TEST(StiffClayErrors, ZeroCohesion) {
    struct Case {
        int model, status;
        bool report_first;
        const char* text;
    };
    const Case cases[] = {
        {kStfClyBW, 114, true,
         "**** Input Data Error No. 14 ****\n\n"
         "An error was detected in the input data used to compute p-y curves in \n"
         "stiff clay with free water.\n\n"
         "Problem:  A zero was input for the cohesion of a stiff clay. \n\n"
         "Solution:  Check and compare the values of shear strength and revise the \n"
         "input so that the strength values are correct for the soil type specified.\n\n"},
        {kStfClyAW, 113, true,
         "**** Input Data Error No. 13 ****\n\n"
         "An error was detected in the input data.\n"
         "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
         "Solution: Please check the values of soil shear strength and revise the input data.\n\n"},
        {kStfClyAK, 113, false,
         "**** Input Data Error No. 13 ****\n\n"
         "An error was detected in the input data.\n"
         "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
         "Solution:  Please check the values of soil shear strength and revise \n"
         "the input data.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        PYJob job;
        PYJob::Set_Profile({{c.model, 0, 600, 0, 0, 0.04, 0.04, 0.007, 0.007, 0, 0, 500, 500}}, 24, 600);
        PYJob::Set_Nodes(50);
        // The layer's first node passes; the second ends the run.
        nodes().Deflection.fill(0.1);
        PYJob::Run_Solution(c.model == kStfClyBW   ? Compute_py_Stiff_Clay_Free_Water
                            : c.model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water
                                                   : Compute_py_Stiff_Clay_No_Water_K,
                            1);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_EQ(nodes().Soil_Modulus[2], 50000.0);
        EXPECT_THAT(job.report_text(), HasSubstr(c.text));
        EXPECT_THAT(job.messages_text(), HasSubstr(c.text));
    }
}

// From 45 degrees on the factor against the slope has no positive finite
// value: Input Error 6 for each stiff clay; 44.99 degrees runs.
TEST(StiffClayErrors, SlopeTooSteep) {
    for (int model : {kStfClyBW, kStfClyAW, kStfClyAK}) {
        for (double deg : {45.0, -45.0, 44.99}) {
            SCOPED_TRACE(std::to_string(model) + " " + std::to_string(deg));
            PYJob job;
            Set_Site(kUS, model);
            edit_problem_data().Effective_Slope = deg * kDeg;
            nodes().Deflection.fill(-0.1);
            PYJob::Run_Solution(model == kStfClyBW   ? Compute_py_Stiff_Clay_Free_Water
                                : model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water
                                                     : Compute_py_Stiff_Clay_No_Water_K,
                                1);
            if (deg == 44.99) {
                EXPECT_EQ(run_status().i_Error_Code, 0);
                // Node 3 lies at the ground surface, where k z is 0.
                for (int j = 4; j <= 51; ++j) EXPECT_GT(nodes().Soil_Modulus[j], 0.0) << j;
                continue;
            }
            EXPECT_EQ(run_status().i_Error_Code, 106);
            EXPECT_THAT(job.messages_text(),
                        HasSubstr("\n\n**** Input Data Error No. 6 ****\n\n"
                                  "The ground slope is too steep for the stiff clay criteria of layer 1.\n\n"));
        }
    }
}

// Strength outside 500 to 8000 psf counts its warning per curve, except on a
// depth point of the profile; a static free-water modulus that is not a
// number is noted on the run-message file and the run goes on.
TEST(StiffClayErrors, StrengthWarningsAndNotANumber) {
    struct Case {
        int model, units;
        double c;
        int code;
    };
    const Case cases[] = {
        {kStfClyBW, IUNITS_USCS, 400 / 144.0, 3051}, {kStfClyBW, IUNITS_USCS, 9000 / 144.0, 3052},
        {kStfClyBW, IUNITS_SI, 20, 3053},             {kStfClyBW, IUNITS_SI, 400, 3054},
        {kStfClyAW, IUNITS_USCS, 400 / 144.0, 3061}, {kStfClyAW, IUNITS_SI, 400, 3064},
        {kStfClyAK, IUNITS_USCS, 9000 / 144.0, 3262}, {kStfClyAK, IUNITS_SI, 20, 3263},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PYJob job(c.units);
        const double d = c.units == IUNITS_USCS ? 300 : 7.5;
        PYJob::Set_Profile({{c.model, 0, d, c.c, c.c, 0.04, 0.04, 0.007, 0.007, 0, 0, 500, 500},
                            {c.model, d, 2 * d, c.c, c.c, 0.04, 0.04, 0.007, 0.007, 0, 0, 500, 500}},
                           c.units == IUNITS_USCS ? 24 : 0.6, 2 * d);
        PYJob::Set_Nodes(10);   // node 6 on the interface
        PYJob::Run_Solution(c.model == kStfClyBW   ? Compute_py_Stiff_Clay_Free_Water
                            : c.model == kStfClyAW ? Compute_py_Stiff_Clay_No_Water
                                                   : Compute_py_Stiff_Clay_No_Water_K,
                            2);
        EXPECT_EQ(run_status().Warning_Count[c.code], 5);   // nodes 7 to 11
    }
    PYJob job;
    PYJob::Set_Profile({{kStfClyBW, 0, 600, NAN, NAN, 0.04, 0.04, 0.007, 0.007, 0, 0, 500, 500}}, 24, 600);
    PYJob::Set_Nodes(50);
    nodes().Deflection.fill(0.1);
    PYJob::Run_Solution(Compute_py_Stiff_Clay_Free_Water, 1);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_TRUE(std::isnan(nodes().Soil_Modulus[10]));
    EXPECT_EQ(Lines_With(job.messages_text(), "Not-a-Number error in stiff clay with water at line 502").size(), 51u);
}

}  // namespace
}  // namespace kavro
