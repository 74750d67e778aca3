// Weak rock against the published criterion coded here: alpha_r = 1 - RQD / 150
// (as 0.006666666667), pur = alpha_r qu b (1 + 1.4 xr / b) up to xr = 3b and
// 5.2 alpha_r qu b below, Kir = 100 + 400 xr / 3b up to 500, Mir = Kir Eir,
// yrm = k_rm b, yA = (pur / (2 yrm^0.25 Mir))^1.333, p = Mir y below yA and
// min(pur, pur / 2 (y / yrm)^0.25) above.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "input/soil_queries.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/py_rock_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Weak_Rock_Ref {
    double pur = 0, Mir = 0, yrm = 0, yA = 0;

    Weak_Rock_Ref(double qu, double rqd, double eir, double krm, double b, double xr) {
        const double alpha = 1 - 0.006666666667 * rqd;
        const bool deep = xr > 3 * b;
        pur = deep ? 5.2 * alpha * qu * b : alpha * qu * b * (1 + 1.4 * xr / b);
        Mir = (deep ? 500 : 100 + 400 * xr / (3 * b)) * eir;
        yrm = krm * b;
        yA = std::pow(pur / (2 * std::pow(yrm, 0.25) * Mir), 1.333);
    }
    double p(double y) const { return y < yA ? Mir * y : std::min(pur, pur / 2 * std::pow(y / yrm, 0.25)); }
    // 0, yA, yA + f (16 yrm - yA), 16 yrm, 20 yrm.
    double Printed_y(int i) const {
        static const double f[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
        if (i == 1) return 0;
        if (i == 2) return yA;
        if (i == 16) return 16 * yrm;
        if (i == 17) return 20 * yrm;
        return yA + f[i - 3] * (16 * yrm - yA);
    }
};

struct Rock {
    double qu_top = 500, qu_bottom = 500, rqd_top = 50, rqd_bottom = 50, eir_top = 50000, eir_bottom = 100000;
    double krm_top = 1e-4, krm_bottom = 1e-4;
};

// Layer L of the profile is weak rock with these values.
void Set_Rock(int L, const Rock& r) {
    SoilProfile& sp = edit_soil_profile();
    Set_Both(sp.Layer_Cohesion, L, r.qu_top, r.qu_bottom);
    Set_Both(sp.Layer_RQD, L, r.rqd_top, r.rqd_bottom);
    Set_Both(sp.Layer_krm, L, r.krm_top, r.krm_bottom);
    sp.Layer_k_Top[L] = r.eir_top;
    sp.Layer_k_Bottom[L] = r.eir_bottom;
}

// One weak rock layer from the ground surface at the pile head to 240 in
// (6 m in SI), gamma' 0.08 pci (20 kN/m3).
void One_Rock_Layer(const Rock& r, double b = 12, int units = IUNITS_USCS) {
    const double L = units == IUNITS_USCS ? 240 : 6, g = units == IUNITS_USCS ? 0.08 : 20;
    PYJob::Set_Profile({{kWeakRock, 0, L, 0, 0, g, g}}, b, L);
    Set_Rock(1, r);
    PYJob::Set_Nodes(8);
}

// Curves printed above and below xr = 3b, with yA below 16 yrm (a stiff
// rock) and above it (Eir 100 psi: the points from the third on lie on the
// initial line, in falling order).
TEST(WeakRockCurves, PrintedPointsFollowTheCriterion) {
    const double b = 12, pm = 0.8, ym = 2.0;
    for (double eir : {50000.0, 100.0}) {
        SCOPED_TRACE(eir);
        PYJob job;
        Rock r;
        r.eir_top = eir;
        r.eir_bottom = 2 * eir;
        One_Rock_Layer(r, b);
        PYJob::Set_Multipliers(pm, ym, 240);
        PYJob::Report_At({24, 120});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 2u);
        const double depths[2] = {24, 120};
        for (int c = 0; c < 2; ++c) {
            const double D = depths[c];
            const Weak_Rock_Ref ref(500, 50, eir * (1 + D / 240), 1e-4, b, D + 1e-8);
            EXPECT_EQ(ref.yA < 16 * ref.yrm, eir > 1000);
            Expect_Printed_Curve(curves[c], [&](int i) { return ref.Printed_y(i); },
                                 [&](double y) { return ref.p(y); }, pm, ym);
            if (ref.yA < 16 * ref.yrm) {
                EXPECT_NEAR(curves[c][16].second, pm * ref.pur, 1e-6 * ref.pur);
            }
            EXPECT_NEAR(Data_Values(rep, "Pu")[c], ref.pur, 1e-3);
            EXPECT_NEAR(Data_Values(rep, "K_ir")[c], ref.Mir, 1e-4 * ref.Mir);
            EXPECT_NEAR(Data_Values(rep, "Y_A")[c], ref.yA, 1e-4 * ref.yA);
            EXPECT_NEAR(Data_Values(rep, "Xr")[c], D, 1e-3);
        }
        EXPECT_THAT(Data_Values(rep, "Alpha_r"), ElementsAre(0.667, 0.667));
        EXPECT_THAT(Data_Values(rep, "Yrm"), ElementsAre(0.0012, 0.0012));
        EXPECT_THAT(Data_Values(rep, "Yu"), ElementsAre(0.45, 0.45));   // 3b / 80
        EXPECT_THAT(rep, HasSubstr("\n\np-y Curve Computed Using Weak Rock Criteria\n\n"
                                   "Soil Layer Number                                      =            1\n"));
        EXPECT_THAT(rep, HasSubstr("Average effective unit weight                          =      138.240 pcf\n"
                                   "Unconfined compressive strength                        =      500.000 psi\n"));
        const std::string plot = job.plot_text();
        EXPECT_THAT(plot, HasSubstr("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 2"));
        EXPECT_EQ(Lines_With(plot, "): y(in), p(lb/in), for weak rock").size(), 34u);
    }
}

// SI: the same block in metres and kilonewtons.
TEST(WeakRockCurves, PrintedInSI) {
    PYJob job(IUNITS_SI);
    Rock r;
    r.qu_top = r.qu_bottom = 3000;
    r.eir_top = r.eir_bottom = 400000;
    One_Rock_Layer(r, 0.6, IUNITS_SI);
    PYJob::Report_At({3});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const Weak_Rock_Ref ref(3000, 50, 400000, 1e-4, 0.6, 3 + 1e-8);
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    Expect_Printed_Curve(curves[0], [&](int i) { return ref.Printed_y(i); }, [&](double y) { return ref.p(y); }, 1, 1);
    EXPECT_THAT(rep, HasSubstr("Pile diameter                                          =      600.000 mm\n"
                               "Average effective unit weight                          =     20.00000 kN/m3\n"
                               "Unconfined compressive strength                        =     3000.000 kPa\n"
                               "Eir                                                    =      400000. kPa\n"));
    EXPECT_THAT(rep, HasSubstr("Xr                                                     =        3.000 m\n"));
    EXPECT_THAT(job.plot_text(), HasSubstr("Line 8(17): y(m),  p(kN/m),  for weak rock"));
}

// Solution mode: the initial line's slope below yA, the secant above it, the
// ultimate resistance beyond 16 yrm.
TEST(WeakRockModulus, InitialLineSecantAndCap) {
    const double b = 12, D = 120;
    const Weak_Rock_Ref ref(500, 50, 75000, 1e-4, b, D + 1e-8);
    for (double y : {0.0, 0.5 * ref.yA, ref.yA, 4 * ref.yA, 16 * ref.yrm, 1.0}) {
        SCOPED_TRACE(y);
        PYJob job;
        One_Rock_Layer(Rock{}, b);
        PYJob::Set_Multipliers(0.8, 2.0, 240);
        nodes().Deflection[5] = -2.0 * y;   // node 5 at 120 in
        PYJob::Run_Solution(Compute_py_Weak_Rock, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double want = y < ref.yA ? 0.8 * ref.Mir / 2.0 : 0.8 * ref.p(y) / (2.0 * y);
        EXPECT_NEAR(nodes().Soil_Modulus[5], want, 1e-9 * want);
    }
}

// The criterion's edge cases, each from the data lines of a curve printed at
// one depth.
TEST(WeakRockCurves, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> profile;   // after the layer of One_Rock_Layer
        double depth;
        std::vector<std::pair<const char*, double>> values;
        std::vector<std::pair<int, int>> warnings;   // code, count
        int units = IUNITS_USCS;
    };
    auto rock = [](auto change) {
        return [change]() {
            Rock r;
            change(r);
            Set_Rock(1, r);
        };
    };
    auto three_layers = [](int first, int second) {
        return [first, second]() {
            PYJob::Set_Profile({{first, 0, 24, 2000, 2000, 0.08, 0.08, 0.01, 0.01},
                                {second, 24, 48, 2000, 2000, 0.08, 0.08, 0.01, 0.01},
                                {kWeakRock, 48, 240, 0, 0, 0.08, 0.08}},
                               12, 240);
            Set_Rock(3, Rock{});
        };
    };
    const Case cases[] = {
        // 1 + 1.4 x 3 = 5.2: the shallow forms meet the deep ones at xr = 3b.
        {"xr = 3b", [] {}, 36 - 1e-8, {{"Xr", 36}, {"K_ir", 500 * 57500.0}, {"Pu", 5.2 * 500 * 12 * (1 - 0.006666666667 * 50)}}, {}},
        {"under vuggy and massive rock", three_layers(kVuggyLS, kMassRock), 60, {{"Xr", 60}}, {}},
        {"a soil layer breaks the chain", three_layers(kVuggyLS, kSoftClay), 60, {{"Xr", 12}}, {}},
        {"RQD 0", rock([](Rock& r) { r.rqd_top = r.rqd_bottom = 0; }), 120, {{"Alpha_r", 1}}, {}},
        {"RQD 100", rock([](Rock& r) { r.rqd_top = r.rqd_bottom = 100; }), 120, {{"Alpha_r", 0.333}}, {}},
        {"equal Eir", rock([](Rock& r) { r.eir_top = r.eir_bottom = 40000; }), 120, {{"Eir", 40000}}, {}},
        {"bottom Eir 0 is the top's", rock([](Rock& r) { r.eir_top = 40000, r.eir_bottom = 0; }), 120,
         {{"Eir", 40000}, {"K_ir", 500 * 40000.0}}, {}},
        {"k_rm 5e-5", rock([](Rock& r) { r.krm_top = r.krm_bottom = 5e-5; }), 120, {{"k_rm", 5e-5}}, {{316, 0}}},
        {"k_rm 4.9e-5", rock([](Rock& r) { r.krm_top = r.krm_bottom = 4.9e-5; }), 120, {}, {{316, 1}}},
        {"k_rm 0.0005", rock([](Rock& r) { r.krm_top = r.krm_bottom = 0.0005; }), 120, {}, {{317, 0}}},
        {"k_rm 0.01", rock([](Rock& r) { r.krm_top = r.krm_bottom = 0.01; }), 120, {{"k_rm", 0.01}}, {{317, 1}}},
        {"qu 99 psi", rock([](Rock& r) { r.qu_top = r.qu_bottom = 99; }), 120, {}, {{3071, 1}, {3072, 0}}},
        {"qu 1001 psi", rock([](Rock& r) { r.qu_top = r.qu_bottom = 1001; }), 120, {}, {{3071, 0}, {3072, 1}}},
        {"qu 689 kPa", rock([](Rock& r) { r.qu_top = r.qu_bottom = 689; }), 3, {}, {{3073, 1}, {3074, 0}}, IUNITS_SI},
        {"qu 6896 kPa", rock([](Rock& r) { r.qu_top = r.qu_bottom = 6896; }), 3, {}, {{3073, 0}, {3074, 1}}, IUNITS_SI},
        {"qu 700 kPa", rock([](Rock& r) { r.qu_top = r.qu_bottom = 700; }), 3, {}, {{3073, 0}, {3074, 0}}, IUNITS_SI},
        // At an interface: no strength warning, the mean RQD, the lower layer's k_rm.
        {"interface",
         [] {
             PYJob::Set_Profile({{kWeakRock, 0, 120, 0, 0, 0.08, 0.08}, {kWeakRock, 120, 240, 0, 0, 0.08, 0.08}}, 12, 240);
             Set_Rock(1, Rock{50, 50, 20, 20, 50000, 50000, 1e-4, 1e-4});
             Set_Rock(2, Rock{50, 50, 40, 40, 50000, 50000, 2e-4, 2e-4});
         },
         120, {{"RQD", 30}, {"k_rm", 2e-4}}, {{3071, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job(c.units);
        One_Rock_Layer(Rock{}, c.units == IUNITS_USCS ? 12 : 0.3, c.units);
        c.profile();
        PYJob::Set_Nodes(8);
        PYJob::Report_At({c.depth});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        for (const auto& [label, want] : c.values) {
            const std::vector<double> got = Data_Values(rep, label);
            ASSERT_EQ(got.size(), 1u) << label;
            EXPECT_NEAR(got[0], want, 1e-4 * std::max(1.0, std::fabs(want))) << label;
        }
        for (const auto& [code, count] : c.warnings) EXPECT_EQ(run_status().Warning_Count[code], count) << code;
    }
}

// The interpolation of RQD and k_rm over the points, and their rules at an
// interface and at the profile's end.
TEST(WeakRockQueries, RQDAndKrmAtDepths) {
    PYJob job;
    PYJob::Set_Profile({{kWeakRock, 0, 120, 0, 0}, {kWeakRock, 120, 240, 0, 0}}, 12, 240);
    SoilProfile& sp = edit_soil_profile();
    Set_Both(sp.Layer_RQD, 1, 10, 20);
    Set_Both(sp.Layer_RQD, 2, 40, 80);
    Set_Both(sp.Layer_krm, 1, 1e-4, 2e-4);
    Set_Both(sp.Layer_krm, 2, 3e-4, 5e-4);
    struct Case {
        double x, rqd, krm;
    };
    const Case cases[] = {
        {60, 15, 1.5e-4},
        {120, 30, 3e-4},            // interface: the mean; the lower layer's k_rm
        {180, 60, 4e-4},
        {240, 80, 5e-4},
        {240 + 5e-7, 80, 5e-4},     // a rounding step past the tip is still its end
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(fn_RQD_at_Depth(c.x), c.rqd) << c.x;
        EXPECT_NEAR(fn_krm_at_Depth(c.x <= 120 ? 1 : 2, c.x), c.krm, 1e-8 * c.krm) << c.x;   // past the tip: a rounding step of extrapolation
    }
    // One side without a value gives the other; the lower k_rm only when it has one.
    Set_Both(sp.Layer_RQD, 1, 10, 0);
    EXPECT_EQ(fn_RQD_at_Depth(120), 40);
    Set_Both(sp.Layer_RQD, 1, 10, 20);
    Set_Both(sp.Layer_RQD, 2, 0, 80);
    EXPECT_EQ(fn_RQD_at_Depth(120), 20);
    Set_Both(sp.Layer_krm, 2, 0, 5e-4);
    EXPECT_EQ(fn_krm_at_Depth(1, 120), 2e-4);
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// At the pile tip an interface gives the upper layer's k_rm.
TEST(WeakRockQueries, KrmAtThePileTipInterface) {
    PYJob job;
    PYJob::Set_Profile({{kWeakRock, 0, 120, 0, 0}, {kWeakRock, 120, 240, 0, 0}}, 12, 120);
    Set_Both(edit_soil_profile().Layer_krm, 1, 1e-4, 2e-4);
    Set_Both(edit_soil_profile().Layer_krm, 2, 3e-4, 5e-4);
    EXPECT_EQ(fn_krm_at_Depth(1, 120), 2e-4);
}

TEST(WeakRockQueries, EirOverTheLayer) {
    PYJob job;
    PYJob::Set_Profile({{kWeakRock, 0, 120, 0, 0}}, 12, 120);
    SoilProfile& sp = edit_soil_profile();
    struct Case {
        double top, bottom, x, want;
    };
    const Case cases[] = {
        {1000, 3000, 60, 2000},
        {1000, 1000, 90, 1000},
        {1000, 0, 90, 1000},    // a bottom not given: the top's
        {1000, -5, 30, 1000},
    };
    for (const Case& c : cases) {
        sp.Layer_k_Top[1] = c.top;
        sp.Layer_k_Bottom[1] = c.bottom;
        EXPECT_DOUBLE_EQ(fn_Eir_at_Depth(1, c.x), c.want);
    }
}

// A profile that ends at the tip: the tip node's vertical depth lies a
// rounding step below it (168.00000000000003 in for 14 ft in 300 increments).
TEST(WeakRockQueries, ProfileEndingAtTheTip) {
    PYJob job;
    PYJob::Set_Profile({{kWeakRock, 0, 168, 500, 500, 0.08, 0.08}}, 12, 168);
    Set_Rock(1, Rock{});
    PYJob::Set_Nodes(300);
    ASSERT_GT(nodes().Node_Vertical_Depth[301], 168.0);
    PYJob::Run_Solution(Compute_py_Weak_Rock, 1);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_GT(nodes().Soil_Modulus[301], 0.0);
}

// Each error with its text, files and status.
TEST(WeakRockErrors, InputDataErrors) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int status;
        const char* messages;   // the block in the run-message file
        const char* report;     // and in the report (nullptr: the same)
    };
    const Case cases[] = {
        {"62: no strength", [] { Set_Both(edit_soil_profile().Layer_Cohesion, 1, 0, 0); }, 162,
         "**** Input Data Error No. 62 ****\n\n"
         "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
         "Solution:  Check the input values for layer 1\n",
         nullptr},
        {"16: strength below 1e-10 after the first node", [] { Set_Both(edit_soil_profile().Layer_Cohesion, 1, 1e-11, 1e-11); },
         116,
         "**** Input Data Error No. 16 ****\n\n"
         "An error was detected when computing the p-y curve for weak rock.\n"
         "Problem:   The input value for the compressive strength of a weak rock was \n"
         "           input as negative or zero (0).\n\n"
         "Solution:  Check the depth values for soil layering and soil shear strength \n"
         "           values and correct the input data.\n\n",
         nullptr},
        {"49: RQD above 100", [] { Set_Both(edit_soil_profile().Layer_RQD, 1, 100.0001, 100.0001); }, 149,
         "**** Input Data Error No. 49 ****\n\n"
         "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
         "was found to be invalid because it was either less than zero or more than \n"
         "100 percent.\n\n"
         "Solution:  Check your input data and revise in the data for RQD.\n\n"
         "The interpolated value of RQD =   0.1000E+03 %\n\n",
         nullptr},
        {"63: k_rm 0", [] { Set_Both(edit_soil_profile().Layer_krm, 1, 0, 0); }, 163,
         "**** Input Data Error No. 63 ****\n\n"
         "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
         "          or greater than 0.01 at depth = 0.000 in\n",
         "**** Input Data Error No. 63 ****\n\n"
         "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
         "          or greater than 0.01 at depth = 0.000 in\n"
         "Solution: Check the input values for layer 1\n\n"
         "The input data are:\n\n"
         "   Depth        k_rm   \n"
         "   in \n"
         "----------   ----------\n"
         "      0.00         0.00\n"
         "  240.0000         0.00\n\n"},
        {"63: k_rm above 0.01", [] { Set_Both(edit_soil_profile().Layer_krm, 1, 0.0101, 0.0101); }, 163,
         "**** Input Data Error No. 63 ****\n\n"
         "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
         "          or greater than 0.01 at depth = 0.000 in\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        One_Rock_Layer(Rock{});
        c.setup();
        PYJob::Run_Solution(Compute_py_Weak_Rock, 1);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_THAT(job.messages_text(), HasSubstr(c.messages));
        EXPECT_THAT(job.report_text(), HasSubstr(c.report ? c.report : c.messages));
    }
}

TEST(WeakRockErrors, RQDBelowTheProfile) {
    PYJob job;
    One_Rock_Layer(Rock{});
    EXPECT_EQ(fn_RQD_at_Depth(241), 0);
    EXPECT_EQ(run_status().i_Error_Code, 131);
    const std::string block =
        "**** Input Data Error No. 31 ****\n\n"
        "An error was detected that is related to an incompatibility\n"
        "between the input data defining the embedment of the pile and\n"
        "the maximum depth of the soil shear strength data.\n\n"
        "Problem:  The value for a pile station depth is   0.2410E+03\n"
        "This depth is below the deepest extent of the input data for\n"
        "RQD versus depth.\n\n"
        "Solution:  Revise the input data by either extending the \n"
        "maximum depth for RQD or shorten the pile to correct this \n"
        "problem.\n\n";
    EXPECT_EQ(job.report_text().rfind(block, 0), 0u);
    EXPECT_EQ(job.messages_text(), block);
}

// Two runtime errors that no job reaches (a layer of no thickness holds no
// node; the reader and k_rm's range keep yrm positive): the routines still
// stop where a caller gives them such a layer.
TEST(WeakRockErrors, RuntimeErrors20And22) {
    {
        PYJob job;
        PYJob::Set_Profile({{kWeakRock, 0, 120, 500, 500}, {kWeakRock, 120, 120, 500, 500}}, 12, 120);
        EXPECT_EQ(fn_Eir_at_Depth(2, 120), 0);
        EXPECT_EQ(run_status().i_Error_Code, 220);
        const std::string block =
            "**** Runtime Error No. 20 ****\n\n"
            "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
            "Solution: Correct the input data for elevations defining weak rock layer.\n\n";
        EXPECT_THAT(job.report_text(), HasSubstr(block));
        EXPECT_EQ(job.messages_text(), block);
    }
    {
        PYJob job;
        One_Rock_Layer(Rock{}, 0.0);   // a pile of no width
        PYJob::Run_Solution(Compute_py_Weak_Rock, 1);
        EXPECT_EQ(run_status().i_Error_Code, 222);
        const std::string block =
            "**** Runtime Error No. 22 ****\n\n"
            "An error was detected when computing the p-y curve for weak rock. \n"
            "Problem:  The input value for k_rm is less than or equal to zero. \n"
            "Solution: Check the input values for weak rock properties in soil layer 1\n\n";
        EXPECT_THAT(job.report_text(), HasSubstr(block));
        EXPECT_THAT(job.messages_text(), HasSubstr(block));
    }
}

// The first node of a layer below a sand sits on the interface where the
// rock's strength is its top value, 0 here: no error, no resistance there,
// and the trace line.
TEST(WeakRockModulus, NoStrengthAtTheFirstNode) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 120, 0, 0, 0.08, 0.08}, {kWeakRock, 120, 240, 0, 500, 0.08, 0.08}}, 12, 240);
    Set_Rock(2, Rock{0, 500});
    PYJob::Set_Nodes(8);
    for (int j = 1; j <= 9; ++j) nodes().Deflection[j] = j == 5 ? 0.0 : 0.01;
    PYJob::Run_Solution(Compute_py_Weak_Rock, 2);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(nodes().i_TopNodeInLayer[2], 5);
    EXPECT_EQ(nodes().Soil_Modulus[5], 0.0);
    EXPECT_GT(nodes().Soil_Modulus[6], 0.0);
    EXPECT_EQ(Lines_With(job.messages_text(), "ERROR 2 BEFORE EQN 11"), std::vector<std::string>{"ERROR 2 BEFORE EQN 11"});
}

// The trace line goes to the run-message file whenever that curve is built:
// once in each loading case (a case builds its curves in its first pass, and
// keeps them in the later ones), even where the node reads as it did in the
// last case.
TEST(WeakRockModulus, NoStrengthTraceOncePerLoadingCase) {
    PYJob job;
    PYJob::Set_Profile({{kSand, 0, 120, 0, 0, 0.08, 0.08}, {kWeakRock, 120, 240, 0, 500, 0.08, 0.08}}, 12, 240);
    edit_soil_profile().Layer_Phi[1] = edit_soil_profile().Layer_Phi[2] = 35.0;
    Set_Rock(2, Rock{0, 500});
    PYJob::Set_Nodes(8);
    for (int j = 1; j <= 9; ++j) nodes().Deflection[j] = 0.01;
    for (int c = 1; c <= 3; ++c) {
        test::Expect_Result_Matches_Status(Compute_py_Curves(1));
        test::Expect_Result_Matches_Status(Compute_py_Dispatch_Pass());
        ASSERT_EQ(run_status().i_Error_Code, 0) << c;
        EXPECT_EQ(nodes().Soil_Modulus[5], 0.0) << c;
    }
    EXPECT_EQ(Lines_With(job.messages_text(), "ERROR 2 BEFORE EQN 11").size(), 3u);
}

}  // namespace
}  // namespace kavro
