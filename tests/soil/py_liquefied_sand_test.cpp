// Liquefied sand against the curve of Rollins et al. (2005) coded here:
// p = Pd A (B y)^C kN/m with y in mm, zz = z_n + 1, A = 3e-7 zz^6.05,
// B = 2.8 zz^0.11, C = 2.85 zz^-0.41, Pd = 3.81 ln b + 5.6 (b in m, linear
// through the origin below 0.3 m), capped where the basic curve reaches
// 15 kN/m; z_n the depth in layer 1, the effective stress over 10 kN/m3 below.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/options.h"
#include "soil/py_dispatch.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/py_rock_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kLiqSand = Soil_Liquefied_Sand;

struct Rollins_Ref {
    bool us;
    double A, B, C, Pd, p150, pu, yu;

    Rollins_Ref(double z_n, double b_m, bool us_units) : us(us_units) {
        const double zz = z_n + 1;
        A = 3e-7 * std::pow(zz, 6.05);
        B = 2.8 * std::pow(zz, 0.11);
        C = 2.85 * std::pow(zz, -0.41);
        Pd = b_m > 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3 * (3.81 * std::log(0.3) + 5.6);
        p150 = A * std::pow(150 * B, C);
        pu = Pd * std::min(p150, 15.0) * (us ? 5.710147152 : 1.0);
        // Where the basic curve reaches 15 kN/m, in mm.
        const double y15 = std::pow(15 / A, 1 / C) / B;
        yu = p150 < 15 ? (us ? 150 / 25.4 : 0.15) : (us ? y15 / 25.4 : y15 / 1000);
    }
    bool capped() const { return p150 >= 15; }
    double p(double y) const {
        const double y_mm = us ? 25.4 * y : 1000 * y;
        return std::min(pu, (us ? 5.710147152 : 1.0) * Pd * A * std::pow(B * y_mm, C));
    }
    double Printed_y(int i) const {
        static const double si[] = {0,    0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                    0.075, 0.09, 0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
        if (capped()) return i == 17 ? 1.05 * yu : (i - 1) * yu / 15;
        // The US points: 0, 1/8 to 1/2 in by eighths... as inches, 150 mm and 157.5 mm last.
        static const double us_in[] = {0, 0.125, 0.25, 0.375, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 150 / 25.4,
                                       157.5 / 25.4};
        return us ? us_in[i - 1] : si[i - 1];
    }
};

// US: a 24 in pile in two liquefied layers, 0 to 300 in and 300 to 1500 in,
// gamma' 0.005 pci throughout; curves in each layer with and without the cap.
TEST(LiquefiedSandCurves, PrintedPointsFollowRollins) {
    const double b = 24, pm = 0.8, ym = 2.0, gamma = 0.005;
    PYJob job;
    PYJob::Set_Profile({{kLiqSand, 0, 300, 0, 0, gamma, gamma}, {kLiqSand, 300, 1500, 0, 0, gamma, gamma}}, b, 1500);
    PYJob::Set_Nodes(50);
    PYJob::Set_Multipliers(pm, ym, 1500);
    const std::vector<double> depths = {60, 120, 250, 310, 1400};
    PYJob::Report_At({60, 120, 250, 310, 1400});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), depths.size());
    bool capped[2] = {}, free[2] = {};
    std::vector<double> normalized;
    for (std::size_t c = 0; c < depths.size(); ++c) {
        SCOPED_TRACE(depths[c]);
        const bool deeper = depths[c] > 300;
        const double z_n = deeper ? gamma * depths[c] / 0.0368396 * 0.0254 : 0.0254 * depths[c];
        if (deeper) normalized.push_back(z_n);
        const Rollins_Ref ref(z_n, 0.0254 * b, true);
        (ref.capped() ? capped : free)[deeper] = true;
        Expect_Printed_Curve(curves[c], [&](int i) { return ref.Printed_y(i); }, [&](double y) { return ref.p(y); },
                             pm, ym);
        EXPECT_NEAR(Data_Values(rep, "Upper limit on P")[c], ref.pu, 1e-3);
        EXPECT_NEAR(Data_Values(rep, "Yu")[c], ref.yu, 1e-5);
        EXPECT_NEAR(Data_Values(rep, "Pd")[c], ref.Pd, 1e-5);
    }
    EXPECT_TRUE(capped[0] && capped[1] && free[0] && free[1]);
    ASSERT_EQ(Data_Values(rep, "Normalized depth below ground surface in meters*").size(), 2u);
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(Data_Values(rep, "Normalized depth below ground surface in meters*")[k], normalized[k], 1e-3);
    // The note on depth past 6 m at 250 in (6.35 m) and 1400 in (4.83 m normalized: none).
    EXPECT_EQ(Lines_With(rep, "NOTE: The normalized depth of the p-y curve is deeper than the depth of ").size(), 1u);
    EXPECT_EQ(Lines_With(rep, "by 10 kN/m3, as recommended by Rollins, et al. (2005)").size(), 2u);
    EXPECT_THAT(rep, HasSubstr("\n\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n"
                               "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
                               "Depth of p-y curve below pile head                     =        5.000 ft\n"
                               "Depth of p-y curve below ground surface                =        5.000 ft\n"
                               "Pile diameter                                          =       24.000 in\n"
                               "Pile diameter in meters                                =        0.610 m\n"
                               "Average effective unit weight                          =        8.640 pcf\n"));
    EXPECT_THAT(rep, HasSubstr("y-multiplier                                           =      2.00000\n\n"
                               "The depth of the p-y curve was equated to the initial vertical stress divided \n"
                               "by 10 kN/m3, as recommended by Rollins, et al. (2005)\n"));
    const std::string plot = job.plot_text();
    EXPECT_THAT(plot, HasSubstr("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 5"));
    EXPECT_EQ(Lines_With(plot, "): y(in), p(lb/in), for liquefied sand").size(), 85u);
}

// The diameter factor on both sides of 0.3 m, and the curve at the ground
// surface: A = 3e-7, B = 2.8, C = 2.85, p150 = 3e-7 x 420^2.85, about 9 kN/m,
// so the cap does not govern and yu = 150 mm.
TEST(LiquefiedSandCurves, EdgeCases) {
    struct Case {
        double b, depth;
        double Pd, B, C, yu;
    };
    const Case cases[] = {
        {0.3, 0, 1.0128636155181834, 2.8, 2.85, 0.15},
        {0.6, 0, 3.81 * std::log(0.6) + 5.6, 2.8, 2.85, 0.15},
        {0.15, 0, 0.5 * 1.0128636155181834, 2.8, 2.85, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        PYJob job(IUNITS_SI);
        PYJob::Set_Profile({{kLiqSand, 0, 10, 0, 0, 8, 8}}, c.b, 10);
        PYJob::Set_Nodes(40);
        PYJob::Report_At({c.depth});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        EXPECT_THAT(Data_Values(rep, "Pd"), ElementsAre(std::round(c.Pd * 1e5) / 1e5));
        EXPECT_THAT(Data_Values(rep, "B"), ElementsAre(c.B));
        EXPECT_THAT(Data_Values(rep, "C"), ElementsAre(c.C));
        EXPECT_THAT(Data_Values(rep, "Yu"), ElementsAre(c.yu));
        const Rollins_Ref ref(0, c.b, false);
        EXPECT_NEAR(ref.p150, 9.0, 0.1);
        EXPECT_NEAR(Data_Values(rep, "Upper limit on P")[0], ref.pu, 1e-3);
        EXPECT_THAT(rep, HasSubstr("Average effective unit weight                          =      8.00000 kN/m3\n"));
        EXPECT_THAT(job.plot_text(), HasSubstr("Line 8(17): y(m),  p(kN/m),  for liquefied sand"));
    }
}

// Layer 1 measures the depth below the ground surface whatever the unit
// weight; a layer below it at the same depth measures gamma' z / 10 kN/m3.
TEST(LiquefiedSandCurves, NormalizedDepthByLayer) {
    for (int layers : {1, 2}) {
        SCOPED_TRACE(layers);
        PYJob job(IUNITS_SI);
        if (layers == 1) PYJob::Set_Profile({{kLiqSand, 0, 10, 0, 0, 5, 5}}, 0.6, 10);
        else PYJob::Set_Profile({{kLiqSand, 0, 1, 0, 0, 5, 5}, {kLiqSand, 1, 10, 0, 0, 5, 5}}, 0.6, 10);
        PYJob::Set_Nodes(40);
        PYJob::Report_At({4});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const Rollins_Ref ref(layers == 1 ? 4.0 : 5 * 4 / 10.0, 0.6, false);
        EXPECT_NEAR(Data_Values(job.report_text(), "Upper limit on P")[0], ref.pu, 1e-3);
    }
}

// Solution mode: Es = pm p / (ym y) at the deflection relative to the soil;
// a node that has not moved has none.
TEST(LiquefiedSandModulus, Secant) {
    for (double y : {0.0, 0.002, 0.05, 0.4}) {
        SCOPED_TRACE(y);
        PYJob job(IUNITS_SI);
        PYJob::Set_Profile({{kLiqSand, 0, 10, 0, 0, 8, 8}}, 0.6, 10);
        PYJob::Set_Nodes(40);   // node 9 at 2 m
        PYJob::Set_Multipliers(0.8, 2.0, 10);
        nodes().Deflection[9] = 0.01 + 2.0 * y;
        nodes().Node_Soil_Movement[9] = 0.01;
        PYJob::Run_Solution(Compute_py_Liquefied_Sand, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const Rollins_Ref ref(2.0, 0.6, false);
        const double want = y == 0 ? 0.0 : 0.8 * ref.p(y) / (2.0 * y);
        EXPECT_NEAR(nodes().Soil_Modulus[9], want, 1e-9 * want);
    }
}

}  // namespace
}  // namespace kavro
