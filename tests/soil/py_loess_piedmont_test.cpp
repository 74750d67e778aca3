// Loess and Piedmont residual soil against their published curves worked in
// the test: loess p = Ei y / (1 + (y / yref)(1 + 0.1 e^(-y / yref))) with
// Ei = p_u / yref, p_u = 0.409 qc b / (1 + 0.24 ln N), qc scaled by
// 0.5 + z / (4b) within 2b of the ground surface; Piedmont k b y to 0.001 b,
// k b y (1 - ln(1000 y / b) / (1 + ln 37.5)) to 0.0375 b, then
// 0.00811202840151955 k b^2, k from the field test's correlation.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kB = 24.0;   // in
constexpr double kYRef = 0.117;

// Loess from 0 to 50 ft, qc from 400 psi at the top to 900 psi at 50 ft.
void Loess_Layer(double qc_top = 400, double qc_bottom = 900) {
    PYJob::Set_Profile({{Soil_Loess, 0, 600, 0, 0, 0.06, 0.06}}, kB, 600);
    edit_soil_profile().Layer_Cone_Qc[1] = qc_top;
    edit_soil_profile().Layer_Cone_Qc[2] = qc_bottom;
    PYJob::Set_Nodes(50);
}

struct Loess {
    double pu;
    double p(double y) const {
        const double r = y / kYRef;
        return pu / kYRef * y / (1 + r * (1 + 0.1 * std::exp(-r)));
    }
};

Loess Loess_At(double z, double N, double qc_top = 400, double qc_bottom = 900) {
    double qc = qc_top + (qc_bottom - qc_top) * z / 600;
    if (z < 2 * kB) qc *= 0.5 + z / (4 * kB);
    return {0.409 * qc * kB / (1 + 0.24 * std::log(N))};
}

constexpr double kLoessPoints[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

// Printed curves at 2 ft (near the surface, qc scaled) and 20 ft, static
// (no cycles given: one) and after 10 cycles, with multipliers.
TEST(LoessCurves, PrintedPointsFollowTheHyperbola) {
    for (double N : {0.0, 10.0}) {
        SCOPED_TRACE(N);
        PYJob job;
        Loess_Layer();
        run_state().Num_Cycles = N;
        PYJob::Set_Multipliers(0.8, 1.5, 600);
        PYJob::Report_At({24, 240});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_EQ(run_state().Num_Cycles, N == 0 ? 1.0 : N);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 2u);
        const double cycles = N == 0 ? 1.0 : N;
        for (int c = 0; c < 2; ++c) {
            const Loess l = Loess_At(c == 0 ? 24 : 240, cycles);
            Expect_Points(curves[c], [&](int i) {
                const double y = kLoessPoints[i - 1] * kYRef;
                return std::pair{1.5 * y, 0.8 * l.p(y)};
            });
        }
        // Near the surface: qc = 420 psi x (0.5 + 24 / 96); deeper the plain value.
        EXPECT_THAT(Data_Values(rep, "Depth Adj. Cone tip resistance"), ::testing::ElementsAre(315));
        EXPECT_THAT(Data_Values(rep, "Cone tip resistance"), ::testing::ElementsAre(600));
        EXPECT_NEAR(Data_Values(rep, "p_u")[1], 0.409 * 600 * kB / (1 + 0.24 * std::log(cycles)), 5e-4);
        EXPECT_NEAR(Data_Values(rep, "p_u0")[1], 0.409 * 600, 5e-4);
        EXPECT_THAT(rep, HasSubstr(N == 0 ? "Number of Cycles of Loading                            =           1. cycles"
                                          : "Number of Cycles of Loading                            =          10. cycles"));
        EXPECT_THAT(rep, HasSubstr("\n\np-y Curve for Loess\n\nSoil Layer Number                                      =          1\n"));
        const std::string plot = job.plot_text();
        EXPECT_THAT(plot, HasSubstr("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 2"));
        EXPECT_EQ(Lines_With(plot, "): y(in), p(lb/in), for Loess").size(), 34u);
    }
}

// The curve's own landmarks: at yref p = p_u / (2 + 0.1 / e); at 50 yref
// about 0.98 p_u; the surface takes half of qc, 2b the full value.
TEST(LoessCurves, Landmarks) {
    PYJob job;
    Loess_Layer(500, 500);
    PYJob::Report_At({0, 48, 600});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const auto curves = Printed_Curves(job.report_text());
    ASSERT_EQ(curves.size(), 3u);
    const double pu_full = 0.409 * 500 * kB;
    EXPECT_NEAR(curves[0][4].second, 0.5 * pu_full / (2 + 0.1 / std::exp(1.0)), 1e-5);
    EXPECT_NEAR(curves[1][4].second, pu_full / (2 + 0.1 / std::exp(1.0)), 1e-5);
    EXPECT_NEAR(curves[2][16].second / pu_full, 50.0 / 51.0, 1e-4);
    EXPECT_THAT(Data_Values(job.report_text(), "Cone tip resistance"), ::testing::ElementsAre(500, 500));
    EXPECT_THAT(Data_Values(job.report_text(), "Depth Adj. Cone tip resistance"), ::testing::ElementsAre(250));
}

// More than 10.1 cycles end the run before any node; 10.1 is accepted.
TEST(LoessCurves, TooManyCycles) {
    struct Case {
        double N;
        bool fails;
    };
    for (const Case c : {Case{10.2, true}, Case{10.1, false}, Case{10.05, false}}) {
        SCOPED_TRACE(c.N);
        PYJob job;
        Loess_Layer();
        run_state().Num_Cycles = c.N;
        PYJob::Report_At({240});
        const std::string rep = job.report_text();
        if (!c.fails) {
            EXPECT_EQ(run_status().i_Error_Code, 0);
            EXPECT_EQ(Printed_Curves(rep).size(), 1u);
            continue;
        }
        EXPECT_EQ(run_status().i_Error_Code, 170);
        EXPECT_TRUE(Printed_Curves(rep).empty());
        EXPECT_THAT(rep, HasSubstr(
                             "\n\n**** Input Data Error No. 70 ****\n\n"
                             "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =         10.2\n"
                             "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. \n"
                             "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.\n\n"));
    }
}

// Solution mode: the secant pm p / (ym y), and at zero deflection the
// initial slope pm Ei / ym rather than 0 / 0.
TEST(LoessCurves, SoilModuli) {
    PYJob job;
    Loess_Layer();
    PYJob::Set_Multipliers(0.8, 1.5, 600);
    NodeModel& nm = nodes();
    const int j = 21;   // 240 in
    nm.Deflection[j] = 0.3;
    nm.Deflection[j + 1] = 0.0;
    PYJob::Run_Solution(Compute_py_Loess, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const Loess a = Loess_At(240, 1), b = Loess_At(252, 1);
    EXPECT_NEAR(nm.Soil_Modulus[j], 0.8 * a.p(0.2) / (1.5 * 0.2), 1e-9 * nm.Soil_Modulus[j]);
    EXPECT_NEAR(nm.Soil_Modulus[j + 1], 0.8 * b.pu / kYRef / 1.5, 1e-9 * nm.Soil_Modulus[j + 1]);
}

// Piedmont, SPT N60 of 10 over a 24 in pile (US customary): k = 220 pci, the
// line ends at 0.024 in with 126.72 lb/in, pu = 1027.96 lb/in from 0.9 in on.
TEST(PiedmontCurves, SptCurveAndLandmarks) {
    PYJob job;
    PYJob::Set_Profile({{Soil_Piedmont, 0, 600, 0, 0, 0.06, 0.06}}, kB, 600);
    SoilProfile& sp = edit_soil_profile();
    sp.Layer_Field_Test_Type[1] = 1;
    sp.Layer_SPT_N[1] = sp.Layer_SPT_N[2] = 10;
    PYJob::Set_Nodes(50);
    PYJob::Set_Multipliers(0.8, 1.5, 600);
    PYJob::Report_At({120});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    const double k = 220, y1 = 0.024, yu = 0.9;
    auto p = [&](double y) {
        if (y < y1) return k * kB * y;
        if (y < yu) return k * kB * y * (1 - std::log(1000 * y / kB) / (1 + std::log(37.5)));
        return 0.00811202840151955 * k * kB * kB;
    };
    EXPECT_NEAR(p(y1), 126.72, 1e-9);
    EXPECT_NEAR(p(yu), 1027.96, 5e-3);
    Expect_Points(curves[0], [&](int i) {
        const double y = i == 1 ? 0 : i == 17 ? 1.05 * yu : y1 + (i - 2) * (yu - y1) / 14;
        return std::pair{1.5 * y, 0.8 * p(y)};
    });
    EXPECT_THAT(rep, HasSubstr("Type of Field Test                                     = Standard Penetration Test\n"));
    EXPECT_THAT(rep, HasSubstr("SPT  N60-value                                         =       10.000  blows/ft\n"));
    EXPECT_THAT(rep, HasSubstr("Initial p-y Modulus from Field Tests                   =      220.000 psi/in\n"));
    EXPECT_THAT(rep, HasSubstr("\n\np-y Curve Computed Using the Piedmont Residual Soil Criteria\n\n"));
    EXPECT_THAT(job.plot_text(),
                HasSubstr("Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Lines_With(job.plot_text(), "): y(in), p(lb/in), for Piedmont residual soil").size(), 17u);

    // Solution mode: at rest k b / ym, without the p-multiplier; else the secant.
    NodeModel& nm = nodes();
    nm.Deflection[11] = 0.0;
    nm.Deflection[12] = 0.45;
    PYJob::Run_Solution(Compute_py_Piedmont_Residual, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(nm.Soil_Modulus[11], k * kB / 1.5);
    EXPECT_NEAR(nm.Soil_Modulus[12], 0.8 * p(0.3) / (1.5 * 0.3), 1e-9 * nm.Soil_Modulus[12]);
}

// The four correlations: the SI form of each is its US form with the units
// converted (1 psi = 6.894757293168 kPa, 1 in = 0.0254 m); the test value is
// linear over the layer.
TEST(PiedmontCurves, FieldTestModuliInBothUnitSystems) {
    constexpr double kPsi = 6.894757293168, kIn = 0.0254;
    struct Case {
        int t;
        double per_unit_us;   // k in pci per unit of the test value in US units
        bool stress;          // the test value is a stress
    };
    for (const Case c : {Case{1, 22, false}, Case{2, 0.118 * kPsi, true}, Case{3, 0.076, true}, Case{4, 0.235, true}}) {
        SCOPED_TRACE(c.t);
        double k_us = 0, k_si = 0;
        for (int units : {IUNITS_USCS, IUNITS_SI}) {
            PYJob job(units);
            const bool us = units == IUNITS_USCS;
            const double depth = us ? 600 : 15;
            PYJob::Set_Profile({{Soil_Piedmont, 0, depth}}, us ? kB : 0.6, depth);
            SoilProfile& sp = edit_soil_profile();
            sp.Layer_Field_Test_Type[1] = c.t;
            const double scale = us || !c.stress ? 1.0 : kPsi;
            auto& V = c.t == 1 ? sp.Layer_SPT_N : c.t == 2 ? sp.Layer_Cone_Qc : c.t == 3 ? sp.Layer_Dilatometer_Modulus
                                                                                            : sp.Layer_Pressuremeter_Modulus;
            V[1] = 100 * scale;
            V[2] = 300 * scale;
            (us ? k_us : k_si) = fn_Piedmont_Test_Modulus(1, units, depth / 4);
        }
        EXPECT_NEAR(k_us, c.per_unit_us * 150, 1e-9 * k_us);
        EXPECT_NEAR(k_si, k_us * kPsi / kIn, 1e-9 * k_si);
    }
}

}  // namespace
}  // namespace kavro
