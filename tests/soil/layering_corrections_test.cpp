// The layering corrections against closed forms: F1 of a layer is the exact
// integral of its ultimate resistance wherever that is a polynomial of at
// most third degree over the layer (Simpson's rule is exact there), and the
// equivalent depth of a lower layer is the root of its own soil's integrated
// resistance, equal to F0, to within the interpolation of the 1 cm step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "soil/layering_corrections.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/soil_model_curves.h"
#include "soil/soil_state.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/sand_expect.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kB = 24.0;           // in
constexpr double kGamma = 0.04;       // pci
constexpr double kCyclicClay = 0.5 * 1.4422495703074083;   // 0.5 x 3^(1/3)

// A clay layer of constant unit weight; c from top to bottom.
PYLayer Clay(int model, double top, double bottom, double c_top, double c_bottom) {
    return {model, top, bottom, c_top, c_bottom, kGamma, kGamma, 0.01, 0.01};
}
PYLayer Sand(int model, double top, double bottom, double phi_top, double phi_bottom) {
    return {model, top, bottom, 0, 0, kGamma, kGamma, 0, 0, 0, 0, 0, 0, phi_top, phi_bottom};
}

// The root of the increasing f in [lo, hi].
double Root(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) < 0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The integral of f over [a, b] by Simpson's rule at a fine resolution.
double Fine_Integral(const std::function<double(double)>& f, double a, double b, int panels = 100000) {
    const double h = (b - a) / panels;
    double sum = f(a) + f(b);
    for (int i = 1; i < panels; ++i) sum += (i % 2 ? 4 : 2) * f(a + i * h);
    return sum * h / 3;
}

// Integral from 0 to H of the wedge c b (3 + gamma z / c + J z / b) of a clay
// from the ground surface whose c runs linearly from c0 to c1 (uncapped).
double Clay_Wedge_Integral(double c0, double c1, double J, double H, double b = kB, double gamma = kGamma) {
    return 3 * b * (c0 * H + (c1 - c0) * H / 2) + gamma * b * H * H / 2 + J * (c0 * H * H / 2 + (c1 - c0) * H * H / 3);
}

// API RP 2A's coefficients of a friction angle (degrees).
struct API_C {
    double C1, C2, C3;
    explicit API_C(double phi_deg) {
        const double phi = phi_deg * kSandDeg, a = phi / 2, beta = 45 * kSandDeg + phi / 2, K0 = 0.4;
        const double Ka = std::pow(std::tan(45 * kSandDeg - phi / 2), 2), tbp = std::tan(beta - phi);
        const double tb = std::tan(beta);
        C1 = tb * tb * std::tan(a) / tbp +
             K0 * (std::tan(phi) * std::sin(beta) / (std::cos(a) * tbp) + tb * (std::tan(phi) * std::sin(beta) - std::tan(a)));
        C2 = tb / tbp - Ka;
        C3 = Ka * (std::pow(tb, 8) - 1) + K0 * std::tan(phi) * std::pow(tb, 4);
    }
};

struct Expected {
    int L;
    double value, tolerance;
};

struct Profile_Case {
    const char* name;
    std::vector<PYLayer> layers;
    double pile_length;
    bool cyclic;
    std::vector<Expected> F1, X_Eq;
    std::function<void()> setup = {};
    int units = IUNITS_USCS;
    double b = kB;
};

// The deep cap of an API sand layer and its A both stay beyond these 60 in.
const API_C kAPI35(35);
double API_Sand_F1_0_to_60() {
    const double H = 60, k = 0.8 / kB, g = kGamma, C1 = kAPI35.C1, C2 = kAPI35.C2;
    // (3 - k z) g z (C1 z + C2 b), a cubic.
    return g * C1 * H * H * H + 1.5 * g * C2 * kB * H * H - k * g * C1 * H * H * H * H / 4 - k * g * C2 * kB * H * H * H / 3;
}

std::vector<Profile_Case> Profile_Cases() {
    std::vector<Profile_Case> cases;
    {
        // Soft clay over stiff clay, neither capped: the stiff clay's own
        // wedge 720 + 5.96 s reaches F1 of the soft clay above it at the root
        // of 720 s + 2.98 s^2 = F0.
        const double F1 = Clay_Wedge_Integral(5, 7, 0.5, 120);
        const double root = (-720 + std::sqrt(720.0 * 720 + 4 * 2.98 * F1)) / (2 * 2.98);
        cases.push_back({"soft clay over stiff clay",
                         {Clay(kSoftClay, 0, 120, 5, 7), Clay(kStfClyAW, 120, 480, 10, 10)},
                         480,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {{1, 0, 0}, {2, root, 1e-3}}});
    }
    {
        // A soft clay 0.2 in thick: the equivalent depth lies within the first
        // step, h F0 / (S1 + F0) from the trapezoid of the stiff clay's
        // resistance at 0 and at h.
        const double F1 = Clay_Wedge_Integral(5, 5, 0.5, 0.2), h = 0.39370078740157477;
        const double S1 = -F1 + (720 + (720 + 5.96 * h)) * h / 2;
        cases.push_back({"equivalent depth within the first step",
                         {Clay(kSoftClay, 0, 0.2, 5, 5), Clay(kStfClyAW, 0.2, 480, 10, 10)},
                         480,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {{2, h * F1 / (S1 + F1), 1e-12}}});
    }
    {
        // The same in SI, 1 cm steps: 0.6 m pile, 10 kN/m3, the stiff clay's
        // wedge 90 + 31 s kN/m.
        const double F1 = Clay_Wedge_Integral(25, 35, 0.5, 3, 0.6, 10);
        const double root = (-90 + std::sqrt(90.0 * 90 + 4 * 15.5 * F1)) / (2 * 15.5);
        cases.push_back({"soft clay over stiff clay, SI",
                         {{kSoftClay, 0, 3, 25, 35, 10, 10, 0.01, 0.01}, {kStfClyAW, 3, 12, 50, 50, 10, 10, 0.01, 0.01}},
                         12,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {{2, root, 1e-5}},
                         {},
                         IUNITS_SI,
                         0.6});
    }
    {
        // API sand, a stiff clay weak enough to be capped from its top (its
        // true depth stands, F1 = 9 c b x thickness) and a soft clay whose
        // equivalent depth matches both.
        const double F1a = API_Sand_F1_0_to_60(), F1b = 9 * 0.4 * kB * 180;
        const double k1 = kGamma * kB + 0.5 * 20;   // soft clay: 1440 + k1 s
        const double root = (-1440 + std::sqrt(1440.0 * 1440 + 2 * k1 * (F1a + F1b))) / k1;
        cases.push_back({"API sand over capped stiff clay over soft clay",
                         {Sand(kAPISand, 0, 60, 35, 35), Clay(kStfClyAW, 60, 240, 0.4, 0.4), Clay(kSoftClay, 240, 480, 20, 20)},
                         480,
                         false,
                         {{1, F1a, 1e-9 * F1a}, {2, F1b, 1e-9 * F1b}},
                         {{2, 60, 0}, {3, root, 1e-3}}});
    }
    {
        // Cyclic soft clay below a stiff clay: the search's resistance is the
        // cyclic plateau ramped by s / xr up to xr and constant below it; the
        // root lies below xr.
        const double F1 = Clay_Wedge_Integral(10, 10, 0.5, 120);
        const double c = 2, xr = 6 * c * kB / (kGamma * kB + 0.5 * c);
        auto G = [&](double s) {
            if (s <= xr) return kCyclicClay / xr * (1.5 * c * kB * s * s + (kGamma * kB + 0.5 * c) * s * s * s / 3);
            return kCyclicClay * (3.5 * c * kB * xr + 9 * c * kB * (s - xr));
        };
        const double root = Root([&](double s) { return G(s) - F1; }, 0, 600);
        cases.push_back({"stiff clay over cyclic soft clay, root below xr",
                         {Clay(kStfClyAW, 0, 120, 10, 10), Clay(kSoftClay, 120, 600, c, c)},
                         600,
                         true,
                         {{1, F1, 1e-9 * F1}},
                         {{2, root, 1e-3}}});
    }
    {
        // Cyclic soft clay from a ground surface 2 ft below the pile head, to
        // just above xr: the plateau ramps with the depth below the ground
        // surface over the whole layer (a quadratic).
        const double c = 5, xr = 6 * c * kB / (kGamma * kB + 0.5 * c), H = 200;
        const double F1 = kCyclicClay / xr * (1.5 * c * kB * H * H + (kGamma * kB + 0.5 * c) * H * H * H / 3);
        cases.push_back({"cyclic soft clay below the pile head",
                         {Clay(kSoftClay, 24, 24 + H, c, c), Sand(kSand, 24 + H, 480, 30, 30)},
                         480,
                         true,
                         {{1, F1, 1e-9 * F1}},
                         {}});
    }
    {
        // Cemented silt over soft clay and soft clay over cemented silt: the
        // silt's frictional resistance alone, A from the Reese sand table (its
        // kinks at every 12 in, each on an even point of the 100-panel grid
        // of a 60 in layer, so that Simpson's rule is exact piece by piece).
        const API_C k(30);
        auto silt = [k](double z) {
            return Sand_Coefficient(z / kB, true, false) * std::min(kGamma * z * (k.C1 * z + k.C2 * kB), kGamma * kB * z * k.C3);
        };
        const double F1 = Fine_Integral(silt, 0, 60);
        const double k1 = kGamma * kB + 0.5 * 20;
        const double root = (-1440 + std::sqrt(1440.0 * 1440 + 2 * k1 * F1)) / k1;
        const PYLayer cem = {Soil_Cemented_Silt, 0, 60, 5, 5, kGamma, kGamma, 0, 0, 0, 0, 0, 0, 30, 30};
        cases.push_back({"cemented silt over soft clay",
                         {cem, Clay(kSoftClay, 60, 480, 20, 20)},
                         480,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {{2, root, 1e-3}}});
        const double F0 = Clay_Wedge_Integral(5, 5, 0.5, 60);
        const double silt_root = Root([&](double z) { return Fine_Integral(silt, 0, z, 2000) - F0; }, 0, 480);
        PYLayer below = cem;
        below.top = 60;
        below.bottom = 480;
        cases.push_back({"soft clay over cemented silt",
                         {Clay(kSoftClay, 0, 60, 5, 5), below},
                         480,
                         false,
                         {{1, F0, 1e-9 * F0}},
                         {{2, silt_root, 1e-2}}});
    }
    {
        // Soft clay over Reese sand: the sand's resistance A min(Pst, Psd)
        // with the fitted A, from its top's friction angle.
        const Sand_Wedge w(32, 0);
        auto sand = [w](double z) {
            double A = 0, B = 0;
            fn_Sand_AB_Coefficients(z, kB, false, A, B);
            return A * std::min(w.Pst(kGamma, z, z, kB), w.Psd(kGamma, z, kB));
        };
        const double F0 = Clay_Wedge_Integral(5, 5, 0.5, 60);
        const double root = Root([&](double z) { return Fine_Integral(sand, 0, z, 2000) - F0; }, 0, 480);
        cases.push_back({"soft clay over Reese sand",
                         {Clay(kSoftClay, 0, 60, 5, 5), Sand(kSand, 60, 480, 32, 32)},
                         480,
                         false,
                         {},
                         {{2, root, 1e-2}}});
    }
    {
        // The ground surface 2 ft above the pile head: layer 1 counts from the
        // head down, 24 to 144 in below the ground surface.
        const double c = 5, J = 0.5;
        const double F1 = 3 * c * kB * 120 + (kGamma * kB + J * c) * (144.0 * 144 - 24.0 * 24) / 2;
        cases.push_back({"ground surface above the pile head",
                         {Clay(kSoftClay, -24, 120, c, c), Clay(kStfClyAW, 120, 480, 10, 10)},
                         480,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {}});
    }
    {
        // A static job (no cycles given) with loess over soft clay: loess
        // resists with N = 1, its cone resistance ramped from one half at the
        // ground surface to the whole at 2b = 48 in. The soft clay's root
        // lies below its xr, where its resistance is capped at 9 c b.
        const double qc = 500, F1 = 0.409 * qc * kB * (0.5 * 48 + 48.0 * 48 / (8 * kB));
        const double c = 5, k1 = kGamma * kB + 0.5 * c, xr = 6 * c * kB / k1;
        auto G = [&](double s) {
            const double up = std::min(s, xr);
            return 3 * c * kB * up + k1 * up * up / 2 + 9 * c * kB * (s - up);
        };
        const double root = Root([&](double s) { return G(s) - F1; }, 0, 480);
        cases.push_back({"static loess over soft clay",
                         {{Soil_Loess, 0, 48, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 48, 480, c, c)},
                         480,
                         false,
                         {{1, F1, 1e-9 * F1}},
                         {{2, root, 1e-3}},
                         [qc] {
                             edit_soil_profile().Layer_Cone_Qc[1] = edit_soil_profile().Layer_Cone_Qc[2] = qc;
                             edit_options().Num_Cycles = 0;
                         }});
    }
    return cases;
}

TEST(LayeringCorrections, ProfilesMatchTheirClosedForms) {
    for (const Profile_Case& pc : Profile_Cases()) {
        SCOPED_TRACE(pc.name);
        PYJob job(pc.units);
        edit_options().b_Loading_Cyclic = pc.cyclic;
        PYJob::Set_Profile(pc.layers, pc.b, pc.pile_length);
        if (pc.setup) pc.setup();
        ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
        const LayeringCorrections& lc = layering_corrections();
        for (const Expected& e : pc.F1) EXPECT_NEAR(lc.F1[e.L], e.value, e.tolerance) << "F1 of layer " << e.L;
        for (const Expected& e : pc.X_Eq) EXPECT_NEAR(soil_state().X_Eq[e.L], e.value, e.tolerance) << "X_Eq of layer " << e.L;
        EXPECT_EQ(run_status().Warning_Count[361], 0);
    }
}

// What the driver decides before any search, one profile each.
struct Edge_Case {
    const char* name;
    std::vector<PYLayer> layers;
    double pile_length;
    std::function<void(PYJob&)> check;
    int units = IUNITS_USCS;
};

std::vector<Edge_Case> Edge_Cases() {
    const LayeringCorrections& lc = layering_corrections();
    const SoilState& st = soil_state();
    return {
        {"one layer: no table",
         {Clay(kSoftClay, 0, 480, 5, 7)},
         480,
         [&](PYJob& job) {
             EXPECT_EQ(st.X_Eq[1], 0.0);
             EXPECT_EQ(lc.F1[1], 0.0);
             EXPECT_EQ(job.report_text(), "");
             EXPECT_EQ(job.messages_text(), "Starting computations of layering depth corrections\n\n");
         }},
        {"the same soil below goes on from the layer above",
         {Clay(kSoftClay, 0, 120, 5, 7), Clay(kStfClyAW, 120, 240, 10, 10), Clay(kStfClyAW, 240, 480, 12, 12)},
         480,
         [&](PYJob&) {
             EXPECT_LT(st.X_Eq[2], 120.0);
             EXPECT_EQ(st.X_Eq[3], st.X_Eq[2] + 120);
             EXPECT_FALSE(lc.b_Same_Type[2]);
             EXPECT_TRUE(lc.b_Same_Type[3]);
         }},
        {"rock and everything below it keep the true depth",
         {Clay(kSoftClay, 0, 120, 5, 7), {kWeakRock, 120, 240}, Clay(kSoftClay, 240, 480, 20, 20)},
         480,
         [&](PYJob& job) {
             EXPECT_EQ(st.X_Eq[2], 120.0);
             EXPECT_EQ(st.X_Eq[3], 240.0);
             EXPECT_FALSE(lc.b_Rock[1]);
             EXPECT_TRUE(lc.b_Rock[2] && lc.b_Rock[3]);
             EXPECT_EQ(lc.F1[2], 0.0);
             EXPECT_EQ(lc.F1[3], 0.0);
             // Number, 4 blanks, the two depths, same type, then the rock
             // columns with no integrals.
             const std::string rock = std::string("  ") + "    No    " + "  " + "    Yes   " + "  " + "    N.A.    " + "  " +
                                      "    N.A.    " + "\n";
             EXPECT_THAT(job.report_text(), HasSubstr("\n  2       10.0000     10.0000" + rock + "  3       20.0000     20.0000" + rock));
         }},
        {"a layer below the pile tip",
         {Sand(kAPISand, 0, 60, 35, 35), Clay(kStfClyAW, 60, 540, 0.4, 0.4), Clay(kSoftClay, 540, 600, 20, 20)},
         480,
         [&](PYJob&) {
             // The capped stiff clay is integrated down to the tip only.
             EXPECT_NEAR(lc.F1[2], 9 * 0.4 * kB * 420, 1e-6);
             EXPECT_EQ(st.X_Eq[3], 540.0);
             EXPECT_EQ(lc.F1[3], 0.0);
         }},
        {"no resistance above: the true depth",
         {{kElastSG, 0, 120, 0, 0, kGamma, kGamma, 0, 0, 0, 0, 500, 500}, Clay(kSoftClay, 120, 480, 5, 5)},
         480,
         [&](PYJob&) {
             EXPECT_EQ(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 120.0);
         }},
        {"a stiff clay without cohesion at its top is deep from there",
         {Sand(kSand, 0, 120, 30, 30), Clay(kStfClyAW, 120, 480, 0, 10)},
         480,
         [&](PYJob&) {
             EXPECT_GT(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 120.0);
             EXPECT_EQ(run_status().Warning_Count[361], 0);
         }},
        // A stiff clay with free water judges its top by the mean cohesion of
        // all the soil above it and searches with its curve's residual
        // resistance, a few percent of pc: under a sand the top is never deep,
        // and the search outlasts the pile.
        {"a stiff clay with free water under a sand: the search runs past the tip",
         {Sand(kAPISand, 0, 240, 34, 36), Clay(kStfClyBW, 240, 720, 10.42, 17.36)},
         600,
         [&](PYJob&) {
             EXPECT_GT(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 240.0);
             EXPECT_EQ(run_status().Warning_Count[361], 1);
         }},
        {"a stiff clay with free water under a stiff clay is deep at its top",
         {Clay(kStfClyAW, 0, 240, 6.94, 8.33), Clay(kStfClyBW, 240, 720, 10.42, 17.36)},
         600,
         [&](PYJob&) {
             EXPECT_GT(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 240.0);
             EXPECT_EQ(run_status().Warning_Count[361], 0);
         }},
        {"a stiff clay with free water under a thin sand lands far below its top",
         {Sand(kAPISand, 0, 36, 34, 34), Clay(kStfClyBW, 36, 720, 10.42, 17.36)},
         600,
         [&](PYJob&) {
             EXPECT_GT(st.X_Eq[2], 3.0 * 36.0);
             EXPECT_LT(st.X_Eq[2], 600.0);
             EXPECT_EQ(run_status().Warning_Count[361], 0);
         }},
        {"loess keeps its true depth and adds its resistance",
         {Clay(kSoftClay, 0, 120, 5, 7), {Soil_Loess, 120, 240, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 240, 480, 20, 20)},
         480,
         [&](PYJob&) {
             EXPECT_EQ(st.X_Eq[2], 120.0);
             EXPECT_GT(lc.F1[2], 0.0);
             EXPECT_EQ(lc.F0[3], lc.F1[1] + lc.F1[2]);
         }},
        {"a weightless sand never builds up F0",
         {{kSoftClay, 0, 120, 5, 7, 0, 0, 0.01, 0.01}, {kSand, 120, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 30}},
         480,
         [&](PYJob&) {
             EXPECT_GT(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 120.0);
             EXPECT_EQ(run_status().Warning_Count[361], 1);
             EXPECT_EQ(run_status().i_Error_Code, 0);
         }},
        {"generic units have no search step",
         {Clay(kSoftClay, 0, 120, 5, 7), Clay(kStfClyAW, 120, 480, 10, 10)},
         480,
         [&](PYJob&) {
             EXPECT_GT(lc.F0[2], 0.0);
             EXPECT_EQ(st.X_Eq[2], 120.0);
             EXPECT_EQ(run_status().Warning_Count[361], 1);
         },
         3},
        {"a first layer wholly above the pile head bears on nothing",
         {Clay(kSoftClay, -24, -12, 5, 5), Clay(kStfClyAW, -12, 480, 10, 10)},
         480,
         [&](PYJob& job) {
             EXPECT_EQ(lc.F1[1], 0.0);
             EXPECT_EQ(st.X_Eq[2], 12.0);
             EXPECT_THAT(job.messages_text(),
                         HasSubstr("\nAn error has occurred in the computation of F1 DeltaX in the layering computations\n"));
         }},
    };
}

TEST(LayeringCorrections, DriverEdgeCases) {
    for (const Edge_Case& ec : Edge_Cases()) {
        SCOPED_TRACE(ec.name);
        PYJob job(ec.units);
        PYJob::Set_Profile(ec.layers, kB, ec.pile_length);
        edit_soil_profile().Layer_Cone_Qc.fill(1, 6, 500.0);
        ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
        ec.check(job);
    }
}

// The corrections ask each model's row whether it takes an equivalent depth
// and whether it is rock to them, and its criterion for its resistance: a
// model that takes an equivalent depth has a level-ground resistance whose
// deep expression can govern, and a rock resists nothing in the integrals
// (layer 1 is integrated whatever it is).
TEST(LayeringCorrections, ModelRowsAndTheirCriteriaAgree) {
    for (int code = 1; code <= kNumSoilModels; ++code) {
        const Soil_Model& m = Soil_Model_Of(code);
        SCOPED_TRACE(m.label);
        const PY_Curve_Kind* kind = Soil_Model_Curve(code);
        const bool resists = kind && kind->level_resistance;
        if (m.equivalent_depth) {
            ASSERT_TRUE(resists);
            EXPECT_FALSE(m.layering_rock);
        }
        if (m.layering_rock) {
            EXPECT_FALSE(resists);
        }
    }
    // The rocks of the corrections are not the dispatcher's: an elastic
    // subgrade is marked there, frozen soil is not.
    EXPECT_FALSE(Soil_Model_Of(Soil_Elastic_Subgrade).layering_rock);
    EXPECT_TRUE(Soil_Model_Of(Soil_Frozen).layering_rock);
    EXPECT_TRUE(Soil_Model_Of(Soil_Piedmont).layering_rock);
}

// A pile of 480 in battered 25 degrees stands 435.0 in deep at its tip and
// meets depth x at x / cos 25 along its length, where its width (24 in at the
// head, 12 in at the tip) is. The capped stiff clay (9 c b everywhere) is
// integrated down to the tip's depth with that width, and the soft clay whose
// top lies between the tip's depth and the pile length is below the tip.
TEST(LayeringCorrections, BatteredPileEndsAtItsTipsDepth) {
    PYJob job;
    PYJob::Set_Profile({Sand(kAPISand, 0, 60, 35, 35), Clay(kStfClyAW, 60, 450, 0.4, 0.4), Clay(kSoftClay, 450, 600, 20, 20)},
                       kB, 480);
    edit_pile_sections().Section_Width_Range[2] = 12.0;
    const double batter = 25.0 * kSandDeg, tip = 480 * std::cos(batter);
    edit_problem_data().Pile_Batter = batter;
    ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
    auto width = [&](double x) { return 24.0 - 12.0 * (x / std::cos(batter)) / 480.0; };
    // 9 c b(x) is linear in x: its integral is the mean width times the span.
    const double want = 9 * 0.4 * (tip - 60) * (width(60) + width(tip)) / 2;
    EXPECT_NEAR(layering_corrections().F1[2], want, 1e-9 * want);
    EXPECT_EQ(soil_state().X_Eq[3], 450.0);
    EXPECT_EQ(layering_corrections().F1[3], 0.0);
}

TEST(LayeringCorrections, ReportTable) {
    PYJob job;
    PYJob::Set_Profile({Clay(kSoftClay, 0, 120, 5, 7), Clay(kStfClyAW, 120, 480, 10, 10)}, kB, 480);
    ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
    // F1 of layer 1 is the closed form 81552 lbs (see the profiles above).
    EXPECT_THAT(job.report_text(),
                HasSubstr("Layering Correction Equivalent Depths of Soil & Rock Layers\n"
                          "--------------------------------------------------------------------------------\n"
                          "\n"
                          "         Top of    Equivalent                                                \n"
                          "          Layer     Top Depth  Same Layer  Layer is        F0          F1    \n"
                          "Layer     Below       Below      Type As    Rock or     Integral    Integral \n"
                          " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer\n"
                          "           ft          ft         Above    Rock Layer      lbs         lbs   \n"
                          "-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
                          "  1          0.00        0.00      N.A.        No            0.00      81552.\n"));
}

TEST(LayeringCorrections, ReportTableInSI) {
    PYJob job(IUNITS_SI);
    PYJob::Set_Profile({{kSoftClay, 0, 3, 25, 35, 10, 10, 0.01, 0.01}, {kStfClyAW, 3, 12, 50, 50, 10, 10, 0.01, 0.01}}, 0.6,
                       12);
    ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
    // F1 of layer 1: 260.25 kN.
    EXPECT_THAT(job.report_text(),
                HasSubstr(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer\n"
                          "         meters      meters       Above    Rock Layer      kN          kN    \n"
                          "-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
                          "  1          0.00        0.00      N.A.        No            0.00    260.2500\n"
                          "  2        3.0000"));
}

// The smooth fits of the Reese sand coefficients stay within 0.1 of the
// tables they replace up to 4.5 widths, and take the tables' deep values
// beyond.
TEST(LayeringCorrections, SandCoefficientFitsFollowTheirTables) {
    for (bool cyclic : {false, true}) {
        for (int i = 0; i <= 100; ++i) {
            const double r = 0.05 * i;
            double A = 0, B = 0;
            fn_Sand_AB_Coefficients(r * kB, kB, cyclic, A, B);
            if (r > 4.5) {
                EXPECT_EQ(A, 0.88);
                EXPECT_EQ(B, cyclic ? 0.55 : 0.5);
                continue;
            }
            EXPECT_NEAR(A, Sand_Coefficient(r, true, cyclic), 0.1) << r << " " << cyclic;
            EXPECT_NEAR(B, Sand_Coefficient(r, false, cyclic), 0.1) << r << " " << cyclic;
        }
    }
}

// A Reese sand layer's F1 (smooth within 4.5 widths, where the fitted A
// gives way to its deep value; Simpson's rule is close, not exact) against the integral at a thousand times the resolution
// of the wedge and flow resistances as the test works them.
TEST(LayeringCorrections, ReeseSandIntegral) {
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic);
        PYJob job;
        edit_options().b_Loading_Cyclic = cyclic;
        PYJob::Set_Profile({Sand(kSand, 0, 96, 30, 36), Clay(kSoftClay, 96, 480, 5, 5)}, kB, 480);
        ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
        auto p = [&](double z) {
            const Sand_Wedge w(30 + 6 * z / 96, 0);
            double A = 0, B = 0;
            fn_Sand_AB_Coefficients(z, kB, cyclic, A, B);
            return A * std::min(w.Pst(kGamma, z, z, kB), w.Psd(kGamma, z, kB));
        };
        const int n = 100000;
        const double h = 96.0 / n;
        double sum = p(0) + p(96);
        for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * p(i * h);
        const double want = sum * h / 3;
        EXPECT_NEAR(layering_corrections().F1[1], want, 1e-7 * want);
    }
}

// Rollins et al.'s dilative resistance at 150 mm as the layering takes it, in
// lb/in: Pd pmax, pmax = min(15, 3e-7 zz^6.05 (420 zz^0.11)^(2.85 zz^-0.41))
// kN/m, zz = z_n + 1 (z_n in metres).
double Rollins_lb_per_in(double z_n) {
    const double zz = z_n + 1, bm = 0.0254 * kB;
    const double pmax = std::min(15.0, 3e-7 * std::pow(zz, 6.05) * std::pow(420 * std::pow(zz, 0.11), 2.85 * std::pow(zz, -0.41)));
    return (3.81 * std::log(bm) + 5.6) * pmax * 5.710146660845636;
}

// Layers that keep their true depth still add their resistance to F0: F1 of
// liquefied sand (at the ground surface and below a clay, where its depth is
// the effective stress over 10 kN/m3), hybrid liquefied sand with Sr from the
// blow count, user curves and cyclic loess.
TEST(LayeringCorrections, IntegralsOfLayersThatKeepTheirTrueDepth) {
    struct Case {
        const char* name;
        std::vector<PYLayer> layers;
        int L;
        std::function<void()> setup;
        std::function<double(double)> p;   // of the depth below the ground surface
        double from, to, relative;
    };
    const double gamma_kN = 271.4471312 * kGamma;
    const Case cases[] = {
        {"liquefied sand at the ground surface",
         {{Soil_Liquefied_Sand, 0, 60, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 60, 480, 5, 5)}, 1, [] {},
         [](double z) { return Rollins_lb_per_in(0.0254 * z); }, 0, 60, 1e-7},
        {"liquefied sand below a clay",
         {Clay(kSoftClay, 0, 30, 5, 5), {Soil_Liquefied_Sand, 30, 60, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 60, 480, 5, 5)},
         2, [] {}, [&](double z) { return Rollins_lb_per_in(0.0254 * z * gamma_kN / 10); }, 30, 60, 1e-7},
        {"hybrid liquefied sand, Sr from (N1)60-cs 8 to 12",
         {{Soil_Hybrid_Liquefied_Sand, 0, 60, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 60, 480, 5, 5)}, 1,
         [] {
             edit_soil_profile().Layer_SPT_N[1] = 8;
             edit_soil_profile().Layer_SPT_N[2] = 12;
         },
         [](double z) {
             const double N = 8 + 4 * z / 60;
             const double Sr = (((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977) / 144;
             const double residual = std::min(9 * Sr * kB, Sr * kB * (3 + kGamma * z / Sr + 0.5 * z / kB));
             return std::min(residual, Rollins_lb_per_in(0.0254 * z));
         },
         0, 60, 1e-5},
        {"user curves", {{kUserPY, 0, 120}, Clay(kSoftClay, 120, 480, 5, 5)}, 1,
         [] {
             PYJob::Set_User_Curve(1, {{0, 0}, {1, 80}, {2, 100}});
             PYJob::Set_User_Curve(2, {{0, 0}, {1, 250}, {3, 300}});
         },
         [](double z) { return 100 + 200 * z / 120; }, 0, 120, 1e-12},
        {"loess, five cycles, qc 300 to 400 psi", {{Soil_Loess, 0, 120, 0, 0, kGamma, kGamma}, Clay(kSoftClay, 120, 480, 5, 5)},
         1,
         [] {
             edit_soil_profile().Layer_Cone_Qc[1] = 300;
             edit_soil_profile().Layer_Cone_Qc[2] = 400;
             edit_options().Num_Cycles = 5;
         },
         [](double z) {
             const double qc = (300 + 100 * z / 120) * (z < 2 * kB ? 0.5 + z / (4 * kB) : 1);
             return 0.409 * qc * kB / (1 + 0.24 * std::log(5.0));
         },
         0, 120, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        PYJob::Set_Profile(c.layers, kB, 480);
        c.setup();
        ASSERT_TRUE(Expect_Result_Matches_Status(Compute_Layering_Corrections()));
        const double want = Fine_Integral(c.p, c.from, c.to);
        EXPECT_NEAR(layering_corrections().F1[c.L], want, c.relative * want);
        EXPECT_EQ(soil_state().X_Eq[c.L], c.layers[c.L - 1].top);
    }
}

}  // namespace
}  // namespace kavro
