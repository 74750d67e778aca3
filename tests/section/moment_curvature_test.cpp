// The moment-curvature analysis of sliced sections against independent
// answers: an elastic-perfectly plastic steel pipe against E I and its plastic
// moment, a reinforced drilled shaft against the ACI rectangular stress block
// and its transformed-section stiffness; the curvature ladder, the stop rules
// and warnings, the thrust checks, the report tables and the data files.
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/concrete_sections_fixture.h"
#include "section/mei_tables.h"
#include "section/moment_curvature.h"
#include "section/mphi_report.h"
#include "section/section_fixture.h"
#include "section/section_moment.h"
#include "section/material_laws.h"
#include "section/section_working_set.h"
#include "section/sliced_sections.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Contains;
using test::Plot_Record;

constexpr double kPi = 3.141592653589793;

class MomentCurvatureTest : public test::SectionFixture {
protected:
    static SectionWorkingSet& W() { return section_working_set(); }
    static int Points(int k) { return W().MPhi_Num_Points[k]; }
    static double Capacity(int k) { return W().MPhi_Moment_Capacity[k]; }
};

// ---------------------------------------------------------------- steel pipe

// 24 x 0.5 in pipe, Fy 36 ksi, E 29000 ksi, no thrust. An elastic-perfectly
// plastic ring bent until its outer fibre reaches 5 yield strains carries
// 0.993 of its plastic moment Fy Z (Z = (D^3 - d^3) / 6 = 276.17 in^3).
TEST_F(MomentCurvatureTest, SteelPipeAgainstElasticStiffnessAndPlasticMoment) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Pipe_24(1);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    const double D = 24.0, d = 23.0, E = 29000.0, fy = 36.0;
    const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
    const double Z = (D * D * D - d * d * d) / 6.0;
    ASSERT_NEAR(fy * Z, 9942.0, 0.05);
    EXPECT_NEAR(w.MPhi_Stiffness(1, 1), E * I, 1e-3 * E * I);

    // The curve ends at the first point whose edge strain reaches 5 ey.
    const int n = Points(1);
    const double limit = 5.0 * fy / E;
    const double edge = std::fmax(std::fabs(w.MPhi_Max_Comp_Strain(n, 1)), std::fabs(w.Tension_Face_Strain(n, 1)));
    const double before =
        std::fmax(std::fabs(w.MPhi_Max_Comp_Strain(n - 1, 1)), std::fabs(w.Tension_Face_Strain(n - 1, 1)));
    EXPECT_GE(edge, limit);
    EXPECT_LT(before, limit);
    EXPECT_LT(edge, 1.02 * limit);
    // Symmetric: the neutral axis at the centre.
    EXPECT_NEAR(w.MPhi_NA_Depth(n, 1), 12.0, 1e-4);
    EXPECT_NEAR(Capacity(1), 0.993 * fy * Z, 0.002 * 0.993 * fy * Z);
    EXPECT_EQ(mei_tables().Nominal_Moment_Capacity(1, 1), Capacity(1) * 1000.0);
    // The first step is an eightieth of the curvature of 1.7 yield strains.
    EXPECT_DOUBLE_EQ(w.MPhi_Curvature(1, 1), 1.7 * fy / E / 12.0 / 80.0);
    // Yielded points carry "Y" and the pipe's stress column shows fy.
    EXPECT_EQ(w.MPhi_Run_Msg(n, 1).yield, 'Y');
    EXPECT_EQ(w.MPhi_Run_Msg(1, 1).yield, ' ');
    EXPECT_NEAR(std::fabs(w.MPhi_Max_Casing_Stress(n, 1)), fy, 1e-9);

    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\nDefinition of Run Messages:\n\n   Y = part of pipe section has yielded.\n")) << rep;
    EXPECT_FALSE(Contains(rep, "Concrete Properties:"));
    EXPECT_TRUE(Contains(rep, "  Bending       Bending       Bending      Depth to      Max Total  Run\n"));
    EXPECT_TRUE(Contains(rep, "                                            Nominal    \n"
                              "Load               Axial                    Moment     \n"
                              " No.              Thrust                   Capacity    \n"
                              "                   kips                     in-kips    \n"
                              "----         ----------------          ----------------\n"
                              "  1                0.000000"))
        << rep;
    EXPECT_TRUE(Contains(rep, "design standard being followed.\n\n\n\n\n"));
    // A pipe's curve ends at its capacity: no note of moments beyond it.
    EXPECT_EQ(w.MPhi_Moment(n, 1), Capacity(1));
    EXPECT_FALSE(Contains(rep, "past these capacities"));
}

// The same pipe law in SI: a 0.6 m pipe with a 12.5 mm wall, kN and metres;
// the tables and plot records stay in kN-m (no factor of 1000).
TEST_F(MomentCurvatureTest, SteelPipeInSIUnits) {
    Job(IUNITS_SI, i_Analysis_EI_Only, {0.0});
    test::Pipe_600_SI(1);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    const double D = 0.6, d = 0.575, E = 199947961.0, fy = 248211.0;
    const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
    const double Z = (D * D * D - d * d * d) / 6.0;
    EXPECT_NEAR(w.MPhi_Stiffness(1, 1), E * I, 1e-3 * E * I);
    EXPECT_NEAR(Capacity(1), 0.993 * fy * Z, 0.002 * 0.993 * fy * Z);
    EXPECT_EQ(mei_tables().Nominal_Moment_Capacity(1, 1), Capacity(1));
    const std::vector<std::string> plot = Plot();
    ASSERT_GE(plot.size(), 3u);
    EXPECT_EQ(plot[1].substr(104), "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                                   "Section 1, Thrust 1");
    EXPECT_EQ(plot[2].substr(104), "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
                                   "CurvPnt#=1");
}

// ----------------------------------------------------------- drilled shaft

// The 36 in shaft: 12 bars of 1.00 sq. in. on R = 18 - 3 - 0.564 in, f'c 4
// ksi, fy 60 ksi. Nominal capacities of the ACI rectangular stress block
// (0.85 f'c over 0.85 c, bars elastic-plastic) at 0, 500 and -200 kips; the
// parabolic law carries a little more.
TEST_F(MomentCurvatureTest, DrilledShaftAgainstStressBlockAndTransformedSection) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {-200.0, 0.0, 500.0});
    test::Shaft_36(1);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    ASSERT_EQ(w.Num_Section_Thrusts, 3);
    const double aci[] = {7415.0, 9677.0, 14390.0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(Capacity(k), aci[k - 1]);
        EXPECT_LE(Capacity(k), 1.03 * aci[k - 1]);
        EXPECT_EQ(w.MPhi_Capacity_Strain[k], 0.003);
        EXPECT_EQ(mei_tables().MEI_Num_Points(1, k), Points(k));
        EXPECT_EQ(run_state().Axial_Thrust_List[k], w.Section_Thrust_List[k]);
    }

    // Uncracked: the law's initial tangent Ec / 0.85 on the concrete net of
    // the bars, Es on the bars.
    const double R = 18.0 - 3.0 - 1.128 / 2.0;
    const double Ec = 57.0 * std::sqrt(4000.0);
    const double bars_I = 12.0 * 1.0 * R * R / 2.0;
    const double Ig = kPi / 64.0 * std::pow(36.0, 4);
    const double EI = Ec / 0.85 * (Ig - bars_I) + 29000.0 * bars_I;
    EXPECT_NEAR(w.MPhi_Stiffness(1, 2), EI, 5e-3 * EI);
    // s0 halved from 36 in.
    EXPECT_DOUBLE_EQ(w.MPhi_Curvature(1, 2), 6.25e-7);

    // Every curve ends where the concrete crushes, and no point past its first
    // crushing strain is kept.
    for (int k = 1; k <= 3; ++k) {
        const int n = Points(k);
        EXPECT_GE(w.MPhi_Max_Comp_Strain(n, k), 0.0038);
        EXPECT_LT(w.MPhi_Max_Comp_Strain(n - 1, k), 0.0038);
    }
}

// Point 1 of every concrete type at no thrust, uncracked: the transformed
// section, concrete at the law's initial tangent Ec / 0.85 on its own area
// (net of bars and steel), steel at its modulus; and the wide columns of each.
TEST_F(MomentCurvatureTest, FirstPointStiffnessOfEveryConcreteType) {
    const double Ec = 57.0 * std::sqrt(4000.0) / 0.85;
    auto disc = [](double d) { return kPi / 64.0 * std::pow(d, 4); };
    auto ring = [&](double d, double t) { return disc(d) - disc(d - 2.0 * t); };
    auto bars = [](int n, double area, double R) { return n * area * R * R / 2.0; };
    struct Case {
        const char* name;
        void (*build)();
        double steel_EI, steel_I, gross_I;
        const char* heading;
    };
    const double rect_bars = 4.0 * 1.0 * 9.5 * 9.5;
    const double shaft_bars = bars(12, 1.0, 18.0 - 3.0 - 0.564);
    const double cased_R = (48.0 - 1.0 - 1.27) / 2.0 - 3.0;
    const double cased_bars = bars(10, 1.27, cased_R);
    const Case cases[] = {
        {"rectangle 12 x 24", [] { test::Rectangle_12_By_24(1); }, 29000.0 * rect_bars, rect_bars, 12.0 * 13824.0 / 12.0,
         "  Max Steel  Run\n"},
        {"shaft 36", [] { test::Shaft_36(1); }, 29000.0 * shaft_bars, shaft_bars, disc(36.0), "  Max Steel  Run\n"},
        {"cased shaft 48",
         [] { test::Cased_Core_48(1, true).Section_Type = 2; },
         29000.0 * (cased_bars + ring(48.0, 0.5)), cased_bars + ring(48.0, 0.5), disc(48.0),
         "  Max Steel    Max Casing  Run\n"},
        {"cased shaft with a filled core",
         [] { test::Cased_Core_48(1, true); },
         29000.0 * (cased_bars + ring(48.0, 0.5)) + 29500.0 * ring(12.0, 0.375),
         cased_bars + ring(48.0, 0.5) + ring(12.0, 0.375), disc(48.0), "  Max Steel    Max Casing     Max Core   Run\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
        c.build();
        Compute(1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double EI = Ec * (c.gross_I - c.steel_I) + c.steel_EI;
        EXPECT_NEAR(W().MPhi_Stiffness(1, 1), EI, 5e-3 * EI);
        EXPECT_GT(Capacity(1), 0.0);
        EXPECT_TRUE(Contains(Report(), c.heading));
    }
}

// "T": the bars' least strain phi (y + c - D/2) below -0.005 while the edge
// has reached 0.003. Checked at the points around the letter's first
// appearance from the bar positions alone.
TEST_F(MomentCurvatureTest, TensionControlledLetterFromTheBarStrain) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Shaft_36(1);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    double lowest = 0.0;
    for (int j = 1; j <= w.Geometry.Num_Bars; ++j) lowest = std::fmin(lowest, w.Geometry.Working_Bar_Y[j]);
    ASSERT_NEAR(lowest, -(18.0 - 3.0 - 0.564), 1e-9);   // a bar at the bottom
    int first = 0;
    for (int p = 1; p <= Points(1); ++p) {
        const double phi = w.MPhi_Curvature(p, 1), c = w.MPhi_NA_Depth(p, 1);
        const double bar = phi * (c - (18.0 - lowest));   // strain of the bottom bar
        const bool t = bar < -0.005 && w.MPhi_Max_Comp_Strain(p, 1) >= 0.003;
        EXPECT_EQ(w.MPhi_Run_Msg(p, 1).tension, t ? 'T' : ' ') << p;
        if (t && !first) first = p;
    }
    ASSERT_GT(first, 1);
    // At the first "T" point the edge has just passed 0.003 (the bars were
    // far beyond -0.005 before): the mixed-frame test would differ.
    EXPECT_LT(w.MPhi_Max_Comp_Strain(first - 1, 1), 0.003);
    EXPECT_EQ(w.MPhi_Run_Msg(first, 1).cracked, 'C');
    EXPECT_EQ(w.MPhi_Run_Msg(first, 1).yield, 'Y');
}

// A shaft with almost no steel: the neutral axis rises close to the edge, the
// concrete never reaches 0.0038 and every curve runs to point 150, at 1927
// times the first step. The curve at 0 kips warns -305; the one at 10 kips
// too, and its capacity, taken below a strain of 0.003, warns -355.
TEST_F(MomentCurvatureTest, LadderOf150PointsAndItsWarnings) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0, 10.0});
    SectionRecord& r = test::Shaft_36(1);
    test::Circle_Cage(r, {12, 1, 0.1128, 0.01, 3.0, 0.0});
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Points(k), 150);
        EXPECT_NEAR(w.MPhi_Curvature(150, k), 1927.0 * 6.25e-7, 1e-12 * 1927.0 * 6.25e-7);
        EXPECT_NEAR(w.MPhi_Curvature(40, k) - w.MPhi_Curvature(39, k), 2 * 6.25e-7, 1e-15);
        EXPECT_NEAR(w.MPhi_Curvature(80, k) - w.MPhi_Curvature(79, k), 8 * 6.25e-7, 1e-15);
        EXPECT_NEAR(w.MPhi_Curvature(120, k) - w.MPhi_Curvature(119, k), 48 * 6.25e-7, 1e-14);
        EXPECT_LT(w.MPhi_Max_Comp_Strain(150, k), 0.003);
        EXPECT_EQ(Capacity(k), w.MPhi_Moment(150, k));
        EXPECT_EQ(w.MPhi_Capacity_Strain[k], w.MPhi_Max_Comp_Strain(150, k));
    }
    EXPECT_EQ(run_status().Warning_Count[305], 2);
    EXPECT_EQ(run_status().Warning_Count[355], 1);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\n\nWarning: 150 values were calculated for moment-curvature for axial thrust 2.\n\n"
                              "This usually indicates that the pile is too weak or is under-reinforced,\n"
                              "where all reinforcing steel has yielded.\n"
                              "The input data should be examined and the amount of steel reinforcement \n"
                              "should be increased if necessary.\n\n"))
        << rep;
}

// ------------------------------------------------------------ thrust lists

// EI-only: a thrust equal to a capacity is dropped with those beyond it; the
// kept list becomes the run's, and later sections start from it.
TEST_F(MomentCurvatureTest, EIOnlyRunKeepsThrustsStrictlyInsideTheCapacities) {
    // The capacities of the shaft, from its set-up.
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Shaft_36(1);
    Compute(1);
    const double compression = W().Nominal_Axial_Capacity, tension = W().Axial_Tensile_Capacity;
    ASSERT_NEAR(compression, 4139.978, 1e-3);
    ASSERT_NEAR(tension, -720.0, 1e-9);
    TearDown();
    SetUp();

    Job(IUNITS_USCS, i_Analysis_EI_Only, {tension, -200.0, 500.0, compression, 5000.0});
    test::Shaft_36(1);
    test::Pipe_24(2);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(W().Num_Section_Thrusts, 2);
    EXPECT_EQ(run_state().Num_Axial_Thrusts, 2);
    EXPECT_EQ(run_state().Axial_Thrust_List[1], -200.0);
    EXPECT_EQ(run_state().Axial_Thrust_List[2], 500.0);
    EXPECT_EQ(W().Section_Thrust_List[3], 0.0);
    Compute(2);   // the pipe sees the two kept thrusts (both inside its capacities)
    EXPECT_EQ(W().Num_Section_Thrusts, 2);
    EXPECT_GT(mei_tables().MEI_Num_Points(2, 2), 0);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\n\nThe following computations were performed only for the axial thrust values in the "
                              "valid range.\n\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
                              "Number of Axial Thrust Force Values Determined from Input Data = 2\n\n"
                              "   Number     Axial Thrust Force\n                   kips\n"
                              "   ------     ------------------\n      1             -200.000\n"
                              "      2              500.000\n"))
        << rep;
    const std::vector<std::string> plot = Plot();
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot[0], Plot_Record("    2", "Line 3d : Number of axial thrusts for EI-only computations"));
}

// Every thrust outside: nothing is computed, the run goes on, warning -359.
TEST_F(MomentCurvatureTest, NoThrustInsideTheCapacitiesWarns) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {-5000.0, 5000.0});
    test::Shaft_36(1);
    Compute(1);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(W().Num_Section_Thrusts, 0);
    EXPECT_EQ(mei_tables().MEI_Num_Points(1, 1), 0);
    EXPECT_EQ(run_status().Warning_Count[359], 1);
    EXPECT_EQ(Warning_Result(), -359);
    Write_Warning_Summary();
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "Number of Axial Thrust Force Values Determined from Input Data = 0\n")) << rep;
    EXPECT_FALSE(Contains(rep, "Axial Thrust Force ="));
    EXPECT_TRUE(Contains(rep, "**** Warning ****\n\nNo axial thrust value lies between the tensile and the compressive "
                              "capacity of a section; its moment-curvature relation was not computed.\n"))
        << rep;
}

// Full analyses refuse a thrust beyond a capacity: 24 / 25 without LRFD, 26 /
// 27 with it (factored thrusts set by hand here).
TEST_F(MomentCurvatureTest, ThrustBeyondACapacityInAFullAnalysis) {
    struct Case {
        bool lrfd;
        double thrust;
        int status;
        const char* box;
    };
    const Case cases[] = {
        {false, 4140.0, 224,
         "\n\n**** Runtime Error No. 24 ****\n\n"
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression.\n"
         "          Axial thrust load                  =        4140.000 kips    \n"
         "          Nominal axial compressive capacity =        4139.978 kips    \n\n"
         "Solution: Change the properties of the section to increase the axial structural capacity.\n\n"},
        {false, -721.0, 225,
         "\n\n**** Runtime Error No. 25 ****\n\n"
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension.\n"
         "          Axial thrust load              =        -721.000 kips    \n"
         "          Nominal axial tensile capacity =        -720.000 kips    \n\n"},
        {true, 4140.0, 226,
         "\n\n**** Runtime Error No. 26 ****\n\n"
         "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression "
         "capacity.\n"
         "          Factored axial thrust loading      =        4140.000 kips    \n"
         "          Nominal axial compression capacity =        4139.978 kips    \n\n"},
        {true, -721.0, 227,
         "\n\n**** Runtime Error No. 27 ****\n\n"
         "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity.\n"
         "          Factored axial thrust load     =        -721.000 kips    \n"
         "          Nominal axial tensile capacity =        -720.000 kips    \n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_Full, {0.0, c.thrust});
        if (c.lrfd) {
            edit_options().b_UseLRFD = true;
            run_state().LRFD_Thrust_Values[1] = 0.0;
            run_state().LRFD_Thrust_Values[2] = c.thrust;
            run_state().Num_LRFD_Thrusts = 2;
        }
        test::Shaft_36(1);
        Compute(1);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_EQ(mei_tables().MEI_Num_Points(1, 1), 0);
        const std::string rep = Report();
        EXPECT_TRUE(Contains(rep, c.box)) << rep;
    }
}

// The example job with its pipe replaced by the section of `section` and
// its second loading case by `case2`.
std::string Example_Job_With(const std::string& section, const std::string& case2) {
    std::string input = test::Example_Input();
    const auto from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    input.replace(from, to - from, "SECTIONS\n1\n1\n" + section);
    const std::string example_case2 = "2 2 30000.0 0.0 0.0 1";
    const auto loads = input.find(example_case2);
    EXPECT_NE(loads, std::string::npos);
    if (loads != std::string::npos) input.replace(loads, example_case2.size(), case2);
    return input;
}
constexpr const char* kConcreteLines =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// The 36 in shaft, 60 ft long.
std::string Shaft_Job(const std::string& case2) {
    return Example_Job_With(std::string("1\n60\n0\n36\n") + kConcreteLines +
                                "Rebar Arrangement Not Same As Section Above\n"
                                "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3.0\n0\n",
                            case2);
}
// A 14 in square prestressed pile of 4 ksi, 60 ft long, eight 0.5 in
// strands of 270 ksi on its perimeter at 2 in of cover, 250 kips less 20
// percent.
std::string Prestressed_Square_Job(const std::string& case2) {
    return Example_Job_With(std::string("7\n60\n0\n14\n0\n") + kConcreteLines +
                                "Autoposition strands\n1\n3\n8\n250000\n0.2\n2\n1\n",
                            case2);
}

// Runtime Errors 24 and 25 through whole jobs: the example's loading cases
// with an axial load beyond the shaft's capacities.
TEST(MomentCurvatureJob, LoadingCaseThrustBeyondTheShaftsCapacities) {
    for (const auto& [axial, result] : {std::pair{"4200000.0", 224}, std::pair{"-800000.0", 225}}) {
        SCOPED_TRACE(result);
        test::JobDir job;
        job.write_job(Shaft_Job(std::string("2 2 30000.0 0.0 ") + axial + " 1"));
        EXPECT_EQ(job.run(), result);
        const std::string rep = job.report();
        EXPECT_TRUE(Contains(rep, "**** Runtime Error No. " + std::to_string(result - 200) + " ****")) << rep;
        EXPECT_TRUE(Contains(rep, "The analysis ended due to runtime error No. " + std::to_string(result - 200)));
    }
}

// A full analysis bends the pile by its curve: at the node of the largest
// moment the solution's moment is the curve's moment at the node's
// curvature (read off the M-EI table here), well past cracking, where the
// elastic stiffness would give far more. The shaft cracks near 2000 in-kip,
// the prestressed square near (f_pc + fr) S = (1.03 + 0.25) 457 = 590 in-kip.
TEST(MomentCurvatureJob, FullAnalysisUsesTheCurve) {
    struct Case { const char* name; std::string input; double past_cracking; };
    const Case cases[] = {
        {"36 in shaft", Shaft_Job("2 1 45000.0 0.0 0.0 1"), 2400.0},
        {"14 in prestressed square", Prestressed_Square_Job("2 1 20000.0 0.0 0.0 1"), 700.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::JobDir job;
        job.write_job(c.input);
        ASSERT_EQ(job.run(), 0) << job.report();

        const NodeModel& nm = nodes();
        const MEITables& t = mei_tables();
        int at = 2;
        for (int i = 2; i < nm.Num_Nodes; ++i)
            if (std::fabs(nm.Node_Moment[i]) > std::fabs(nm.Node_Moment[at])) at = i;
        const double h = nm.Increment_Length;
        const double phi = std::fabs(nm.Deflection[at - 1] - 2 * nm.Deflection[at] + nm.Deflection[at + 1]) / (h * h);
        const int n = t.MEI_Num_Points(1, 1);
        ASSERT_GT(phi, t.MEI_Curvature(1, 1, 1));
        ASSERT_LT(phi, t.MEI_Curvature(1, 1, n));
        int p = 1;
        while (t.MEI_Curvature(1, 1, p + 1) < phi) ++p;
        const double c0 = t.MEI_Curvature(1, 1, p), c1 = t.MEI_Curvature(1, 1, p + 1);
        const double curve = 1000.0 * (t.MEI_Moment(1, 1, p) + (phi - c0) / (c1 - c0) *
                                                                 (t.MEI_Moment(1, 1, p + 1) - t.MEI_Moment(1, 1, p)));
        EXPECT_NEAR(std::fabs(nm.Node_Moment[at]), curve, 0.01 * curve);
        // Cracked: well below the elastic stiffness.
        EXPECT_GT(curve, 1000.0 * c.past_cracking);
        EXPECT_LT(nm.Node_EI[at], 0.7 * 1000.0 * t.MEI_Stiffness(1, 1, 1));
    }
}

// ------------------------------------------------------------ report layout

TEST_F(MomentCurvatureTest, NarrowLayoutAndSummaryOnly) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    edit_options().b_PrintNarrowReport = true;
    test::Shaft_36(1);
    Compute(1);
    const SectionWorkingSet& w = W();
    const MPhi_Table_Layout& l = w.MPhi_Layout;
    EXPECT_EQ(l.MPhi_Column_Width, 16);
    EXPECT_EQ(l.MPhi_Column_Gap, 3);
    std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\n     Bending            Bending            Bending           Depth to       Run\n"
                              "    Curvature           Moment            Stiffness           N Axis        Msg\n"
                              "     rad/in.            in-kip             kip-in2              in             \n"
                              "----------------   ----------------   ----------------   ----------------   ---\n"))
        << rep;
    // A row: four values of 16 columns, each followed by 3 blanks, then the letters.
    const std::string dashes = "----------------   ---\n";
    const auto row = rep.find(dashes) + dashes.size();
    const std::string first = rep.substr(row, rep.find('\n', row) - row);
    EXPECT_EQ(first.size(), 4u * 19u + 3u) << first;

    TearDown();
    SetUp();
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    edit_options().b_PrintSummaryOnly = true;
    test::Shaft_36(1);
    Compute(1);
    EXPECT_GT(Points(1), 10);
    rep = Report();
    EXPECT_TRUE(Contains(rep, "Concrete Properties:"));
    EXPECT_TRUE(Contains(rep, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
    EXPECT_FALSE(Contains(rep, "Definitions of Run Messages"));
    EXPECT_FALSE(Contains(rep, "Axial Thrust Force ="));
    EXPECT_FALSE(Contains(rep, "Max Comp"));
}

// The wide column sets by what the section is made of.
TEST_F(MomentCurvatureTest, WideColumnSets) {
    struct Case {
        Slice_Shape shape;
        int steel_model;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {Slice_Shape::Square, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Slice_Shape::Round, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Slice_Shape::Square_Core, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},   // a square prestressed pile with a void
        {Slice_Shape::Outline_Cores, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Slice_Shape::Cased, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}},
        {Slice_Shape::Cased_Core, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
        {Slice_Shape::Steel_Pipe, 1, {1, 2, 3, 4, 12, 9}},
    };
    edit_options().IUNITS = IUNITS_USCS;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        SectionWorkingSet& w = W();
        w.Geometry.Section_Shape_Code = c.shape;
        w.i_Steel_Model = c.steel_model;
        w.i_Axial_Thrust = 1;
        Write_MPhi_Table_Headings();
        std::vector<int> got;
        for (int i = 1; i <= kMPhiColumns && w.MPhi_Layout.MPhi_Column_Kind[i] != 0; ++i)
            got.push_back(w.MPhi_Layout.MPhi_Column_Kind[i]);
        EXPECT_EQ(got, c.kinds);
        EXPECT_EQ(w.MPhi_Layout.MPhi_Column_Width, 13);
        EXPECT_EQ(w.MPhi_Layout.MPhi_Column_Gap, 1);
    }
}

TEST_F(MomentCurvatureTest, ConcreteBlockAndCapacitySummary) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0, 500.0});
    test::Shaft_36(1);
    Compute(1);
    const double m1 = Capacity(1);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\nConcrete Properties:\n--------------------\n\n"
                              "Compressive Strength of Concrete                       =        4000. psi\n"
                              "Modulus of Elasticity of Concrete                      =     3604997. psi\n"
                              "Modulus of Rupture of Concrete                         =  -474.341649 psi\n"
                              "Compression Strain at Peak Stress                      =     0.001886\n"
                              "Tensile Strain at Fracture of Concrete                 =   -0.0001154\n"
                              "Maximum Coarse Aggregate Size                          =     0.750000 in\n"))
        << rep;
    EXPECT_TRUE(Contains(rep, "\n\n--------------------------------------------------------------------------------\n"
                              "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1\n"
                              "--------------------------------------------------------------------------------\n\n"
                              "Moment values interpolated at maximum compressive strain = 0.003\n"
                              "or maximum developed moment if pile fails at smaller strains.\n\n"
                              " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.\n"
                              "  No.              kips                 in-kip               Strain\n"))
        << rep;
    char row[80];
    std::snprintf(row, sizeof row, "\n   1                 0.000%22.3f           0.00300000\n", m1);
    EXPECT_TRUE(Contains(rep, row)) << row;
    // The curve goes on past the capacity at 0.003, to the crushing strain,
    // and the lateral analysis with it: the note under the table says so.
    const int n1 = Points(1);
    EXPECT_GT(W().MPhi_Max_Comp_Strain(n1, 1), 0.003);
    EXPECT_GT(W().MPhi_Moment(n1, 1), m1);
    EXPECT_TRUE(Contains(rep, "           0.00300000\n\n"
                              "The lateral analysis follows each moment-curvature curve to its last point,\n"
                              "past these capacities: the moments it computes may exceed them.\n\n"
                              "Note that the values of moment capacity in the table above are not \n"))
        << rep;
    // The factored rows: three blocks separated by a line of one blank.
    const auto head = rep.find("-----  ------------  ------------  ------------  ------------  ------------\n");
    ASSERT_NE(head, std::string::npos);
    const std::vector<std::string> lines = test::Split_Lines(rep.substr(head));
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[1].substr(0, 15), "   1       0.65");
    EXPECT_EQ(lines[2].substr(0, 15), "   2       0.65");
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[4].substr(0, 15), "   1       0.70");
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[8].substr(0, 15), "   2       0.75");
    EXPECT_EQ(lines[8].size(), 75u);
}

// ------------------------------------------------------------ prestressed

// A 24 in round pile of 6 ksi concrete with four 270 ksi strands of
// diameter ds on a 9 in circle, stressed to P lbs without losses, set up by
// hand as the prestressed set-up leaves it; the slicing adds the prestress.
void Round_Strand_Pile(double ds, double P, std::initializer_list<double> thrusts) {
    SectionRecord& r = test::Section(1, 5, 480.0);
    r.Section_Diameter = 24.0;
    test::New_Section(Slice_Shape::Round, 24.0);
    test::With_Concrete(6.0);
    SectionWorkingSet& w = test::ws();
    w.i_Steel_Model = kStrand270;
    w.Rebar_Modulus = 28500.0;
    w.Rebar_Yield_Stress = 270.0;
    w.Initial_Prestress_Force = P;
    test::Add_Bars_On_Circle(4, 9.0, ds, test::Round_Bar(ds));
    w.Num_Curvature_Points = 150;
    w.Label_Force = "kips";
    w.Num_Section_Thrusts = 0;
    for (double t : thrusts) w.Section_Thrust_List[++w.Num_Section_Thrusts] = t;
}

// Lightly reinforced: 4 x 0.0491 = 0.196 sq. in. of strands at 20 kips in
// 452.19 sq. in. of concrete. The capacities: f_pc = 20 / 452.19 = 0.0442
// ksi, Pn = (0.85 x 6 - 0.6 f_pc) Ag = 2295 kips, Nt = -0.196 x 270 = -53.0
// kips; the record keeps them in pounds.
TEST_F(MomentCurvatureTest, PrestressedCurveEndsAtAShallowNeutralAxis) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Round_Strand_Pile(0.25, 20000.0, {0.0});
    EXPECT_TRUE(test::Expect_Result_Matches_Status(Compute_Moment_Curvature(1)));
    const SectionWorkingSet& w = W();
    const MEITables& t = mei_tables();
    const double Ag = kPi / 4 * 24.0 * 24.0, As = 4 * test::Round_Bar(0.25);
    const double fpc = 20.0 / (Ag - As);
    EXPECT_NEAR(t.Section_Axial_Cap_Compression[1], 1000.0 * (0.85 * 6.0 - 0.6 * fpc) * Ag, 1e-6);
    EXPECT_NEAR(t.Section_Axial_Cap_Tension[1], -1000.0 * As * 270.0, 1e-6);
    const int n = Points(1);
    ASSERT_LT(n, 150);
    EXPECT_LT(w.MPhi_NA_Depth(n, 1), 0.1 * 24.0);
    EXPECT_GE(w.MPhi_NA_Depth(n - 1, 1), 0.1 * 24.0);
    EXPECT_LT(w.MPhi_Max_Comp_Strain(n, 1), 0.0038);
    EXPECT_EQ(w.MPhi_Run_Msg(n, 1).yield, 'Z');
    EXPECT_EQ(w.MPhi_Run_Msg(n - 1, 1).yield, ' ');   // strands raise no yield letter
    // The strands' stress is recorded with its sign: tension at the bottom.
    EXPECT_LT(w.MPhi_Max_Steel_Stress(n, 1), 0.0);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\nModulus of Rupture of Prestressed Concrete             = ")) << rep;
}

// Four 0.6 in strands (1.131 sq. in.) at 100 kips crack at about -222 kips,
// inside their tensile capacity of -305 kips. A tension beyond the cracking
// load cracks the pile from the first point, and the strands are strained by
// the thrust alone, their prestrain replaced (-250 kips on 1.131 sq. in.).
TEST_F(MomentCurvatureTest, PrestressedPileInTensionStartsCracked) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {-250.0});
    Round_Strand_Pile(0.6, 100000.0, {-250.0});
    EXPECT_TRUE(test::Expect_Result_Matches_Status(Compute_Moment_Curvature(1)));
    const SectionWorkingSet& w = W();
    ASSERT_LT(w.Cracking_Tension_Load, 0.0);
    ASSERT_GT(w.Cracking_Tension_Load, -250.0);
    EXPECT_DOUBLE_EQ(w.Steel_Initial_Strain, -250.0 / (4 * test::Round_Bar(0.6)) / 28500.0);
    for (int p = 1; p <= Points(1); ++p) EXPECT_EQ(w.MPhi_Run_Msg(p, 1).cracked, 'C') << p;
}

// ------------------------------------------------------------ data files

// Two sections and two thrusts: section 2's curve of thrust 1 goes to name 3.
TEST_F(MomentCurvatureTest, DataFilesNamedBySectionAndThrust) {
    test::JobDir files;
    JobControl& jc = job_control();
    const char* names[] = {"s1k1.txt", "s1k2.txt", "s2k1.txt  ", ""};
    for (const char* n : names) {
        jc.MEI_Report_Names[++jc.Num_MEI_Report_Names].assign(
            *n ? (files.path() / n).string() : std::string());
    }
    jc.b_MEI_Report_Names_Listed = true;
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0, 100.0});
    test::Pipe_24(1);
    test::Shaft_36(2);
    report().set_decimal(',');   // the data files keep a decimal point
    Compute(1);
    Compute(2);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_TRUE(files.exists("s1k1.txt"));
    EXPECT_TRUE(files.exists("s1k2.txt"));
    // Name 4 is blank: no file for section 2, thrust 2, and one count of
    // warning -363.
    EXPECT_EQ(run_status().Warning_Count[363], 1);
    const std::vector<std::string> lines = test::Split_Lines(files.read("s2k1.txt"));
    const MEITables& t = mei_tables();
    ASSERT_EQ(static_cast<int>(lines.size()), t.MEI_Num_Points(2, 1));
    for (int p : {1, 2, 40, t.MEI_Num_Points(2, 1)}) {
        SCOPED_TRACE(p);
        const std::string& l = lines[p - 1];
        ASSERT_EQ(l.size(), 30u);
        // Moment in in-lb, then curvature in rad/in.
        EXPECT_NEAR(std::stod(l.substr(0, 15)), 1000.0 * t.MEI_Moment(2, 1, p), 1e-7 * 1000.0 * t.MEI_Moment(2, 1, p));
        EXPECT_NEAR(std::stod(l.substr(15)), t.MEI_Curvature(2, 1, p), 1e-8 * t.MEI_Curvature(2, 1, p));
        EXPECT_EQ(l.substr(1, 2), "0.");
        EXPECT_EQ(l[11], 'E');
    }
    // 237.502 in-kip at the first step, 6.25e-7 rad/in.
    EXPECT_EQ(lines[0], " 0.23750240E+06 0.62500000E-06");
}

TEST_F(MomentCurvatureTest, DataFileThatCannotBeCreated) {
    JobControl& jc = job_control();
    jc.MEI_Report_Names[++jc.Num_MEI_Report_Names].assign("/nonexistent-directory/curve.txt");
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Pipe_24(1);
    Compute(1);
    EXPECT_EQ(run_status().i_Error_Code, 208);
    const std::string text = "\n\n**** Runtime Error No. 8 ****\n\nThe file /nonexistent-directory/curve.txt cannot be created.\n\n";
    EXPECT_TRUE(Contains(Messages(), text));
    EXPECT_TRUE(Contains(Report(), text));
}

// ------------------------------------------------------------ kernels

TEST(MomentCurvatureKernels, FirstCurvatureStep) {
    struct Case { int units; double D, step; };
    const Case cases[] = {
        {IUNITS_USCS, 24.0, 1.25e-6}, {IUNITS_USCS, 35.9, 1.25e-6}, {IUNITS_USCS, 36.0, 6.25e-7},
        {IUNITS_USCS, 59.9, 6.25e-7}, {IUNITS_USCS, 60.0, 1.25e-6 / 3}, {IUNITS_USCS, 6.0, 1.25e-6},
        {IUNITS_SI, 0.9144, 4.9212598425196856e-05 / 2}, {IUNITS_SI, 0.6, 4.9212598425196856e-05},
        {3, 24.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(First_Curvature_Step(c.units, c.D), c.step) << c.D;
    // The SI step is the US one per metre.
    EXPECT_NEAR(First_Curvature_Step(IUNITS_SI, 0.6), 1.25e-6 / 0.0254, 1e-18);
}

TEST(MomentCurvatureKernels, NominalCapacity) {
    struct Case {
        const char* name;
        std::vector<double> e, m;
        bool pipe;
        double moment, strain;
        bool short_of;
    };
    const Case cases[] = {
        {"interpolated at 0.003", {0.001, 0.002, 0.004, 0.005}, {10, 20, 40, 41}, false, 30.0, 0.003, false},
        {"a point exactly at 0.003", {0.001, 0.003, 0.004}, {10, 25, 40}, false, 25.0, 0.003, false},
        {"never reaches 0.003: the last point", {0.001, 0.002, 0.0025}, {10, 20, 22}, false, 22.0, 0.0025, true},
        {"no positive moment past 0.003", {0.001, 0.002, 0.004}, {10, 20, 0}, false, 20.0, 0.002, true},
        {"one point", {0.004}, {7}, false, 7.0, 0.004, false},
        {"two points", {0.002, 0.004}, {10, 30}, false, 20.0, 0.003, false},
        {"steel pipe: the last moment", {0.001, 0.002, 0.004}, {10, 20, 19}, true, 19.0, 0.004, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = std::make_unique<PointThrustTable>();
        auto m = std::make_unique<PointThrustTable>();
        const int n = static_cast<int>(c.e.size());
        for (int p = 1; p <= n; ++p) {
            (*e)(p, 3) = c.e[p - 1];
            (*m)(p, 3) = c.m[p - 1];
        }
        const Nominal_Capacity got = Find_Nominal_Capacity(*e, *m, 3, n, c.pipe);
        EXPECT_NEAR(got.moment, c.moment, 1e-12);
        EXPECT_EQ(got.strain, c.strain);
        EXPECT_EQ(got.short_of_strain, c.short_of);
    }
}

TEST(MomentCurvatureKernels, PeakStressAndThrustFilter) {
    SliceArray stress, area;
    stress[1] = 5.0;
    stress[2] = -7.0;
    stress[3] = 7.0;
    stress[4] = -9.0;   // no area here
    area[1] = area[2] = area[3] = 1.0;
    EXPECT_EQ(Largest_Stress_Magnitude(stress, 1, 4, &area), -7.0);   // the first of a tie
    EXPECT_EQ(Largest_Stress_Magnitude(stress, 1, 4, nullptr), -9.0);
    EXPECT_EQ(Largest_Stress_Magnitude(stress, 3, 2, nullptr), 0.0);
    // Over the slices that hold bars: the same as over the slices with area.
    const int bar_slices[] = {1, 2, 3};
    EXPECT_EQ(Largest_Stress_Magnitude(stress, bar_slices), -7.0);
    EXPECT_EQ(Largest_Stress_Magnitude(stress, std::span<const int>{}), 0.0);

    OneBased<double, kWorkingThrustSlots> list;
    const double given[] = {-720.0, -719.9, 0.0, 4139.0, 4140.0};
    for (int k = 1; k <= 5; ++k) list[k] = given[k - 1];
    list[6] = 77.0;   // beyond the count
    EXPECT_EQ(Keep_Thrusts_In_Range(list, 5, -720.0, 4140.0), 3);
    EXPECT_EQ(list[1], -719.9);
    EXPECT_EQ(list[2], 0.0);
    EXPECT_EQ(list[3], 4139.0);
    EXPECT_EQ(list[4], 0.0);
    EXPECT_EQ(list[6], 0.0);
}

}  // namespace
}  // namespace kavro
