// Elastic (type 11) and elastic-plastic (type 12) sections through the
// section driver: M-EI tables against hand values, their plot records, the
// node capacities along a stepped pile and the stiffness checks.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "input/settle_job_model.h"
#include "section/elastic_sections.h"
#include "solver/nodal_stiffness.h"
#include "base/format.h"
#include "input/block_readers.h"
#include "section_fixture.h"
#include "support/block_input.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::Plot_Record;
using test::SectionFixture;

struct ElasticInput {
    int type, shape;
    double E, It, Ib, Mpt = 0.0;
    double wt = 0.0, wb = 0.0, ht = 0.0, hb = 0.0;   // width / diameter; depth / wall thickness
};

void Set_Section(int s, const ElasticInput& in, double top = 0.0, double length = 10.0) {
    PileSections& ps = edit_pile_sections();
    SectionRecord& r = ps.Section_Record[s];
    r.Section_Type = in.type;
    r.Elastic_Shape = in.shape;
    r.Elastic_Modulus = in.E;
    r.Inertia_Top = in.It;
    r.Inertia_Bottom = in.Ib;
    r.Plastic_Moment_Top = in.Mpt;
    r.Plastic_Moment_Bottom = in.Mpt;
    r.Shape_Width_Top = in.wt;
    r.Shape_Width_Bottom = in.wb;
    r.Shape_Depth_Top = in.ht;
    r.Shape_Depth_Bottom = in.hb;
    r.Section_Length = length;
    r.Section_Top_Depth = top;
    r.Section_Bottom_Depth = top + length;
    if (s > ps.Num_Sections) ps.Num_Sections = s;
}

double Rel(double want) { return std::fabs(want) * 1e-12; }

using ElasticSectionTest = SectionFixture;

// US customary EI-only job, two thrusts. Section 1 elastic: E = 29e6 psi,
// I = 1000 in^4, EI0 = 2.9e7 kip-in^2. Section 2 elastic-plastic rectangle:
// E = 4e6 psi, I = 5832 in^4 (12 x 18), Mp = 9e6 in-lb: EI = 23328000
// kip-in^2, the plastic moment of 9000 in-kips reached at Mp / EI =
// 3.858024691358025e-4 rad/in (point 100).
TEST_F(ElasticSectionTest, USTablesAndPlotRecords) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0, 250.0});
    Set_Section(1, {11, 2, 29e6, 1000.0, 500.0, 0.0, 24.0, 20.0});   // tapered: the top inertia counts
    Set_Section(2, {12, 1, 4e6, 5832.0, 5832.0, 9e6, 12.0, 12.0, 18.0, 18.0}, 10.0);
    edit_pile_sections().Section_Record[2].Shear_Capacity = 50000.0;
    MEITables& t = mei_tables();
    t.Nominal_Moment_Capacity(1, 1) = 123456.0;   // what an earlier section might have left
    Compute(1);
    Compute(2);
    ASSERT_FALSE(Run_Failed());

    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(t.MEI_Num_Points(1, k), 150);
        EXPECT_EQ(t.Nominal_Moment_Capacity(1, k), 0.0);
        for (int p : {1, 75, 150}) {
            EXPECT_EQ(t.MEI_Curvature(1, k, p), 10.0 * p);
            EXPECT_EQ(t.MEI_Stiffness(1, k, p), 2.9e7);
            EXPECT_NEAR(t.MEI_Moment(1, k, p), 2.9e8 * p, Rel(2.9e8 * p));
        }
        EXPECT_EQ(t.MEI_Num_Points(2, k), 150);
        EXPECT_EQ(t.Nominal_Moment_Capacity(2, k), 9e6);   // in-lb
        struct Point { int p; double curvature, moment, ei; };
        const Point pts[] = {
            {1, 3.858024691358025e-06, 90.0, 23328000.0},
            {50, 1.9290123456790125e-04, 4500.0, 23328000.0},
            {100, 3.858024691358025e-04, 9000.0, 23328000.0},
            {101, 4.62962962962963e-04, 9000.00018, 9000.00018 / 4.62962962962963e-04},
            {150, 4.243827160493827e-03, 9000.009, 9000.009 / 4.243827160493827e-03},   // 11 x point 100
        };
        for (const Point& x : pts) {
            EXPECT_NEAR(t.MEI_Curvature(2, k, x.p), x.curvature, 1e-9 * x.curvature) << x.p;
            EXPECT_NEAR(t.MEI_Moment(2, k, x.p), x.moment, 1e-9 * x.moment) << x.p;
            EXPECT_NEAR(t.MEI_Stiffness(2, k, x.p), x.ei, 1e-9 * x.ei) << x.p;
        }
    }

    // Every point of the bilinear curve, built in job units and divided by
    // 1000 (a product with 0.001 differs in the last bit at 16 of these points).
    {
        const double E = 4e6, I = 5832.0, Mp = 9e6;
        const double eit = E * I, phi1 = Mp / eit / 100.0;
        for (int p = 1; p <= 150; ++p) {
            const int q = p - 100;
            const double phi = p <= 100 ? p * phi1 : phi1 * (100 + 20 * q);
            const double m = p <= 100 ? phi * eit : Mp * (1.0 + 2e-8 * q);
            const double ei = p <= 100 ? eit : m / phi;
            EXPECT_EQ(t.MEI_Curvature(2, 1, p), phi) << p;
            EXPECT_EQ(t.MEI_Moment(2, 1, p), m / 1000.0) << p;
            EXPECT_EQ(t.MEI_Stiffness(2, 1, p), ei / 1000.0) << p;
        }
    }

    const auto plot = Plot();
    // 3e, then per thrust one 4e and 150 5e; then per thrust one 4f and 150
    // 5f (no 3f: the elastic-plastic section is not section 1).
    ASSERT_EQ(plot.size(), 1u + 2 * 151 + 2 * 151);
    EXPECT_EQ(plot[0], Plot_Record("    2", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(plot[1], Plot_Record("  150            0.1000000E+03  0.0000000E+00",
                                   "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                   "Cap. (in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(plot[2], Plot_Record("  0.2900000E+09  0.2900000E+08  0.1000000E+02",
                                   "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                                   "Sect#=1, AxLd#=1, CurvPnt#=1"));
    EXPECT_EQ(plot[152], Plot_Record("  150            0.2500000E+03  0.0000000E+00",
                                     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                     "Cap. (in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(plot[302], Plot_Record("  0.4350000E+11  0.2900000E+08  0.1500000E+04",
                                     "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                                     "Sect#=1, AxLd#=2, CurvPnt#=150"));
    EXPECT_EQ(plot[303], Plot_Record("  150            0.1000000E+03  0.9000000E+04",
                                     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                     "(in-kip) at top of section"));
    EXPECT_EQ(plot[403], Plot_Record("  0.9000000E+04  0.2332800E+08  0.3858025E-03",
                                     "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                                     "Sect#=2, AxLd#=1, Pnt#=100"));

    const std::string rep = Report();
    EXPECT_NE(rep.find("Moment-curvature properties were derived from elastic section properties\n\n\n"),
              std::string::npos);
    EXPECT_NE(rep.find("Moment-curvature properties were derived from elastic-plastic section properties\n\n\n"),
              std::string::npos);
    const std::string msg = Messages();
    EXPECT_NE(msg.find("Start of computing elastic-plastic stiffness and moment capacity of Section 2\n"),
              std::string::npos);
    EXPECT_NE(msg.find("Completed computing elastic-plastic stiffness of Section 2\n"), std::string::npos);
    EXPECT_EQ(msg.find("Node "), std::string::npos);   // no nodes in an EI-only run

    // The unit texts of the section reports, and the shared ones they overwrite.
    const SectionWorkingSet& w = section_working_set();
    EXPECT_EQ(w.i_Section_Units, IUNITS_USCS);
    EXPECT_EQ(w.Slices.Num_Slices, 100);
    EXPECT_EQ(w.Num_Curvature_Points, 150);
    EXPECT_EQ(w.Label_Force, "kips");
    EXPECT_EQ(w.Label_Area, "sq. in.");
    EXPECT_EQ(unit_labels().Unit_Moment_Long, "in-kip");
    EXPECT_EQ(unit_labels().Label_Bending_Stiffness, "kip-in^2");
    EXPECT_EQ(unit_labels().Unit_Force, "lbs");
}

// SI: tables in kN-m, kN-m^2 and rad/m as computed; section 1 elastic-plastic
// writes Line 3f. E = 2e8 kPa, I = 0.01 m^4, Mp = 500 kN-m: EI = 2e6 kN-m^2,
// the plastic moment reached at 2.5e-4 rad/m; point 150 at 11 times that
// curvature with M = 500 (1 + 50 x 2e-8) = 500.0005, EI = M / 2.75e-3.
TEST_F(ElasticSectionTest, SITablesAndLine3f) {
    Job(IUNITS_SI, i_Analysis_EI_Only, {400.0});
    Set_Section(1, {12, 2, 2e8, 0.01, 0.01, 500.0, 0.67, 0.67});
    Compute(1);
    ASSERT_FALSE(Run_Failed());
    const MEITables& t = mei_tables();
    EXPECT_NEAR(t.MEI_Curvature(1, 1, 100), 2.5e-4, 1e-18);
    EXPECT_NEAR(t.MEI_Moment(1, 1, 100), 500.0, 1e-9);
    EXPECT_NEAR(t.MEI_Stiffness(1, 1, 1), 2e6, 1e-6);
    EXPECT_NEAR(t.MEI_Curvature(1, 1, 150), 2.75e-3, 1e-15);
    EXPECT_EQ(t.Nominal_Moment_Capacity(1, 1), 500.0);

    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 152u);
    EXPECT_EQ(plot[0], Plot_Record("    1", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    EXPECT_EQ(plot[1], Plot_Record("  150            0.4000000E+03  0.5000000E+03",
                                   "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                                   "(kN-m) at top of section"));
    EXPECT_EQ(plot[151], Plot_Record("  0.5000005E+03  0.1818184E+06  0.2750000E-02",
                                     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                                     "Sect#=1, AxLd#=1, Pnt#=150"));
    EXPECT_EQ(unit_labels().Unit_Moment_Long, "kN-m");
    EXPECT_EQ(unit_labels().Label_Bending_Stiffness, "kN-m^2");
    EXPECT_EQ(section_working_set().Label_Length, "m");
    EXPECT_EQ(section_working_set().Label_Inertia, "m^4");
}

// The thrust list each run uses, as the set-up starts it: the reader's list
// in every EI-only run (also with LRFD, whose factored loads only full
// analyses compute); the LRFD levels in full analyses with LRFD. No thrusts:
// Line 3e and the report line.
TEST_F(ElasticSectionTest, ThrustListByRun) {
    struct Case { const char* name; int analysis; bool lrfd; int lrfd_count; int want_curves; size_t want_plot; };
    const Case cases[] = {
        {"EI-only", i_Analysis_EI_Only, false, 0, 2, 1 + 2 * 151},
        {"EI-only with LRFD", i_Analysis_EI_Only, true, 0, 2, 1 + 2 * 151},
        {"full with LRFD", i_Analysis_Full, true, 3, 3, 1 + 3 * 151},
        {"full", i_Analysis_Full, false, 3, 2, 1 + 2 * 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, c.analysis, {});
        edit_options().b_UseLRFD = c.lrfd;
        Loading& ld = edit_loading();
        ld.Num_Axial_Thrusts = 2;   // AXIAL THRUST LOADS, kips
        ld.Axial_Thrust_List[1] = 10.0;
        ld.Axial_Thrust_List[2] = 20.0;
        // One dead-load group of 1000 lbs axial load: factored, 5, 10, 15 kips.
        ld.Num_LRFD_Load_Groups = 1;
        ld.LRFD_Group_Load_Type[1] = 1;
        ld.LRFD_Unfactored_Loads[1][kLRFDAxial] = 1000.0;
        ld.Num_LRFD_Combinations = c.lrfd_count;
        for (int k = 1; k <= c.lrfd_count; ++k) ld.LRFD_Load_Factors[k][1] = 5.0 * k;
        Settle_Job_Model();
        Set_Section(1, {11, 2, 29e6, 1000.0, 1000.0});
        Compute(1);
        ASSERT_FALSE(Run_Failed());
        EXPECT_EQ(section_working_set().Num_Section_Thrusts, c.want_curves);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(mei_tables().MEI_Num_Points(1, k), k <= c.want_curves ? 150 : 0);
        EXPECT_EQ(Plot().size(), c.want_plot);
    }
    TearDown();
    SetUp();
    Job(IUNITS_USCS, i_Analysis_EI_Only, {});
    Set_Section(1, {11, 2, 29e6, 1000.0, 1000.0});
    Compute(1);
    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0], Plot_Record("    0", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_NE(Report().find("derived from elastic section properties"), std::string::npos);
}

// A zero E x I of an elastic section in an EI-only run gives flat curves.
TEST_F(ElasticSectionTest, ZeroStiffnessElasticInEIOnlyRun) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    Set_Section(1, {11, 2, 0.0, 1000.0, 1000.0});
    Compute(1);
    ASSERT_FALSE(Run_Failed());
    for (int p : {1, 150}) {
        EXPECT_EQ(mei_tables().MEI_Moment(1, 1, p), 0.0);
        EXPECT_EQ(mei_tables().MEI_Stiffness(1, 1, p), 0.0);
    }
}

// Input Error 74: a section without positive stiffness or plastic moment.
TEST_F(ElasticSectionTest, InputError74) {
    struct Case { const char* name; int analysis; ElasticInput in; };
    const Case cases[] = {
        {"type 12, E 0", i_Analysis_EI_Only, {12, 4, 0.0, 729.0, 729.0, 2.5e6}},
        {"type 12, top inertia 0", i_Analysis_EI_Only, {12, 2, 29e6, 0.0, 100.0, 2.5e6, 10.0, 10.0}},
        {"type 12, bottom inertia 0", i_Analysis_Full, {12, 2, 29e6, 100.0, 0.0, 2.5e6, 10.0, 10.0}},
        {"type 12, plastic moment 0", i_Analysis_EI_Only, {12, 4, 29e6, 729.0, 729.0, 0.0}},
        {"type 12, negative plastic moment", i_Analysis_Full, {12, 4, 29e6, 729.0, 729.0, -1.0}},
        {"type 12 tapered rectangle, bottom depth 0", i_Analysis_Full,
         {12, 1, 4e6, 5832.0, 1728.0, 9e6, 12.0, 12.0, 18.0, 0.0}},
        {"type 12 tapered circle, bottom diameter 0", i_Analysis_Full,
         {12, 2, 4e6, 5832.0, 1728.0, 9e6, 12.0, 0.0}},
        {"type 11 in a full analysis, E 0", i_Analysis_Full, {11, 2, 0.0, 1000.0, 1000.0}},
        {"type 11 in a full analysis, bottom inertia 0", i_Analysis_Full, {11, 2, 29e6, 1000.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, c.analysis, {100.0});
        Set_Section(1, {11, 2, 29e6, 1000.0, 1000.0});
        Set_Section(2, c.in, 10.0);
        Compute(1);
        Compute(2);
        EXPECT_EQ(run_status().i_Error_Code, 174);
        EXPECT_EQ(mei_tables().MEI_Num_Points(2, 1), 0);
        EXPECT_NE(Report().find("**** Input Data Error No. 74 ****\n\n"
                                "Section 2 needs a positive bending stiffness and plastic moment.\n"),
                  std::string::npos);
        EXPECT_NE(Messages().find("Section 2 needs a positive bending stiffness and plastic moment."),
                  std::string::npos);
        EXPECT_EQ(Plot().size(), 152u);   // only section 1's records
    }
}

// An elastic curve climbs to 1500 rad/in (or rad/m) times E x I at the top:
// where E x I is a number but that moment is not, the section is Input Error
// 74 before any record of it, in both kinds of run. In US customary jobs the
// table holds E x I / 1000 in kip-in^2, so 1.2e308 lb-in^2 still fits.
TEST_F(ElasticSectionTest, LargestMomentOfTheCurveMustBeANumber) {
    struct Case {
        const char* name;
        int units, analysis;
        double E, I;
        bool fits;
    };
    const Case cases[] = {
        {"US, E x I = 1.45e308", IUNITS_USCS, i_Analysis_EI_Only, 29e6, 5e300, false},
        {"US, E x I = 1.16e308, full analysis", IUNITS_USCS, i_Analysis_Full, 29e6, 4e300, true},
        {"SI, E x I = 2e306", IUNITS_SI, i_Analysis_Full, 2e8, 1e298, false},
        {"SI, E x I = 1e305", IUNITS_SI, i_Analysis_EI_Only, 2e8, 5e296, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(c.units, c.analysis, {100.0});
        Set_Section(1, {11, 2, c.E, c.I, c.I});
        Compute(1);
        if (c.fits) {
            EXPECT_EQ(run_status().i_Error_Code, 0);
            const double top = mei_tables().MEI_Moment(1, 1, 150);
            EXPECT_NEAR(top, 1500.0 * (c.E * c.I / (c.units == IUNITS_USCS ? 1000.0 : 1.0)), 1e-12 * top);
            EXPECT_EQ(Plot().back().find('*'), std::string::npos);
            continue;
        }
        EXPECT_EQ(run_status().i_Error_Code, 174);
        EXPECT_NE(Report().find("**** Input Data Error No. 74 ****\n\n"
                                "Section 1: largest moment of the elastic M-EI curve = Infinity is out of range.\n"),
                  std::string::npos);
        EXPECT_TRUE(Plot().empty());
    }
}

// A micropile, which the reader refuses, has no bending model should one
// reach the driver: Runtime Error 49 naming the type, before any table is
// filled.
TEST_F(ElasticSectionTest, MicropileHasNoBendingModel) {
    for (int type : {14}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
        edit_pile_sections().Num_Sections = 1;
        edit_pile_sections().Section_Record[1].Section_Type = type;
        Compute(1);
        EXPECT_EQ(run_status().i_Error_Code, 249);
        EXPECT_EQ(mei_tables().MEI_Num_Points(1, 1), 0);
        EXPECT_NE(Report().find("the bending analysis of section type " + std::to_string(type) + " yet."),
                  std::string::npos);
    }
}

// The codes each type maps to, and what a type without a mapping inherits.
TEST_F(ElasticSectionTest, TypeCodes) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    PileSections& ps = edit_pile_sections();
    ps.Num_Sections = 3;
    ps.Section_Record[1].Section_Type = 4;
    ps.Section_Record[1].Section_Diameter = 24.0;
    ps.Section_Record[1].Steel_Wall_Thickness = 0.5;
    ps.Section_Record[1].Steel_Yield_Stress = 36000.0;
    Compute(1);   // stops at the moment-curvature analysis, after the mapping
    const SectionWorkingSet& w = section_working_set();
    EXPECT_EQ(w.Geometry.Section_Shape_Code, Slice_Shape::Steel_Pipe);
    EXPECT_NEAR(w.Pipe_Area, 3.141592653589793 / 4.0 * (576.0 - 529.0), 1e-12);
    EXPECT_EQ(w.Pipe_Radius, 12.0);
    EXPECT_EQ(w.Pipe_Yield_Stress, 36000.0);
    Reset_Storage(run_status());
    Set_Section(2, {12, 4, 29e6, 729.0, 729.0, 2.5e6});
    Compute(2);
    EXPECT_FALSE(Run_Failed());
    EXPECT_EQ(w.Geometry.Section_Shape_Code, Slice_Shape::Steel_Pipe);   // unchanged from the pipe
    EXPECT_EQ(w.i_Concrete_Model, 2);
    EXPECT_EQ(w.Num_Stations, 1);
    EXPECT_EQ(w.MPhi_Mode, 1);
}

// A pile of four elastic-plastic sections read from a SECTIONS block, 40
// length units, 40 increments (nodes at depths 0, 1, ..., 40), full analysis.
// Depths are used as read: the node capacities need only consistent units.
//  1: strong-axis H-pile, 0 to 10, Mp 2.5e6, shear 50000 / 40000.
//  2: tapered circle, 10 to 20.5, D 24 to 36, I exact at the top, Mp 1e7.
//  3: tapered rectangle, 20.5 to 20.8: too thin to hold a node.
//  4: pipe, D 24, wall 0.5 to 1.0, I exact at the top, Mp 4e6, 20.8 to 40.
TEST_F(ElasticSectionTest, NodeCapacitiesAlongSteppedPile) {
    const double I2t = kPi / 64.0 * std::pow(24.0, 4);
    const double I4t = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const std::string block = "4\n"
        "1\n12\n10\n50000\n40000\n4\n29000000\n2.5e6\n14.585\n13.83\n0.695\n0.615\n21.4\n729\n"
        "2\n12\n10.5\n80000\n120000\n2\n29000000\n1.0e7\n9.0e6\n24\n36\n452.4\n1017.9\n" +
        fmt::F(I2t, 0, 12) + "\n82448\n"
        "3\n12\n0.3\n60000\n60000\n1\n4000000\n9.0e6\n8.0e6\n12\n12\n18\n12\n216\n144\n5832\n1728\n"
        "4\n12\n19.2\n70000\n90000\n3\n29000000\n4.0e6\n4.0e6\n24\n24\n0.5\n1.0\n36.9\n72.3\n" +
        fmt::F(I4t, 0, 12) + "\n4787\n";
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    Close();
    {
        test::BlockInput in(block);
        test::Expect_Result_Matches_Status(Read_Sections());
        ASSERT_FALSE(Run_Failed()) << in.report();
    }
    Open_Channels();   // again, after the reader's
    NodeModel& nm = nodes();
    nm.Num_Nodes = 41;
    for (int i = 1; i <= 41; ++i) nm.Node_Depth[i] = i - 1.0;
    Assign_Nodes_To_Sections(41);
    ASSERT_LT(nm.i_Section_Last_Node[3], nm.i_Section_First_Node[3]);
    MEITables& t = mei_tables();
    t.Node_Moment_Capacity.fill(-1.0);
    t.Node_Shear_Capacity.fill(-1.0);
    for (int s = 1; s <= 4; ++s) {
        Compute(s);
        ASSERT_FALSE(Run_Failed()) << s;
    }
    for (int j = 1; j <= 41; ++j) {
        SCOPED_TRACE(j);
        const double z = j - 1.0;
        double M, V;
        if (z <= 10.0) {   // node 11 at depth 10 belongs to the H-pile above
            M = 2.5e6;
            V = 50000.0;   // an H-pile never tapers
        } else if (z <= 20.5) {
            const double D = 24.0 + (z - 10.0) * 12.0 / 10.5;
            M = 1.0e7 * std::pow(D / 24.0, 3);   // grows with D^3
            V = 80000.0 + (z - 10.0) * 40000.0 / 10.5;
        } else {
            const double tw = 0.5 + (z - 20.8) * 0.5 / 19.2;
            M = 4.0e6 * (std::pow(24.0, 4) - std::pow(24.0 - 2 * tw, 4)) / (std::pow(24.0, 4) - std::pow(23.0, 4));
            V = 70000.0 + (z - 20.8) * 20000.0 / 19.2;
        }
        EXPECT_NEAR(t.Node_Moment_Capacity[j], M, 1e-9 * M);
        EXPECT_NEAR(t.Node_Shear_Capacity[j], V, 1e-9 * V);
    }
    EXPECT_EQ(t.Node_Moment_Capacity[42], -1.0);   // beyond the tip: untouched

    const std::string msg = Messages();
    EXPECT_NE(msg.find("Node   1   Mom. Cap. =       2500000.0   EI =    0.211410E+11\n"), std::string::npos);
    // Node 12 (depth 11): D = 24 + 12/10.5, M = 1e7 (D/24)^3 = 11497678.4;
    // EI = 29e6 x (I2t + (82448 - I2t) / 10.5).
    EXPECT_NE(msg.find("Node  12   Mom. Cap. =      11497678.4   EI = "), std::string::npos);
    EXPECT_EQ(msg.find("Node   0"), std::string::npos);
}

// The plastic moment along an elastic-plastic section: Mp_top S(z) / S(top),
// S the gross section modulus of the outline at depth z, wherever the outline
// tapers; Mp_top where it does not. The inertias given (here never the gross
// ones but in the H-pile) and the bottom plastic moment (a third of the top's)
// do not enter. The node table, the capacity at a node's present depth (a
// shorter trial pile moves the nodes) and the capacity taken at the bottom
// all follow the same closed form.
TEST_F(ElasticSectionTest, PlasticMomentFollowsTheOutlineFromTheTop) {
    using Modulus = double (*)(double w, double h);
    const Modulus rectangle = [](double w, double h) { return w * h * h / 6.0; };
    const Modulus round = [](double w, double) { return kPi / 32.0 * w * w * w; };
    const Modulus pipe = [](double w, double h) {
        const double d = w - 2.0 * h;
        return kPi / 32.0 * (w * w * w * w - d * d * d * d) / w;
    };
    const Modulus none = nullptr;   // the capacity holds the top value
    struct Case {
        const char* name;
        ElasticInput in;
        Modulus S;
    };
    const Case cases[] = {
        {"rectangle, width and depth tapering", {12, 1, 4e6, 2300.0, 1300.0, 9e6, 12.0, 16.0, 24.0, 18.0}, rectangle},
        {"circle, 48 in to 40.53 in, inertias a seventh of the gross",
         {12, 2, 29e6, 39086.439158902765, 19871.762411493844, 11523322.883784167, 48.0, 40.531605511768745},
         round},
        {"circle growing downwards", {12, 2, 29e6, 20000.0, 30000.0, 6e6, 24.0, 36.0}, round},
        {"pipe, diameter and wall tapering", {12, 3, 29e6, 1000.0, 1500.0, 4e6, 24.0, 30.0, 0.5, 0.75}, pipe},
        {"pipe, wall alone tapering", {12, 3, 29e6, 2549.0, 2549.0, 4e6, 24.0, 24.0, 1.0, 0.5}, pipe},
        {"embedded pole", {12, 6, 1.6e6, 400.0, 1900.0, 1.5e6, 10.0, 14.0}, round},
        {"uniform circle, inertias alone differing", {12, 2, 29e6, 16286.0, 8000.0, 6e6, 24.0, 24.0}, none},
        {"uniform rectangle", {12, 1, 4e6, 5832.0, 5832.0, 9e6, 12.0, 12.0, 18.0, 18.0}, none},
        {"strong-axis H-pile", {12, 4, 29e6, 904.0, 904.0, 5.1e6, 14.7, 14.7, 13.8, 13.8}, none},
        {"weak-axis H-pile", {12, 5, 29e6, 326.0, 326.0, 2.4e6, 14.7, 14.7, 13.8, 13.8}, none},
    };
    constexpr int kNodes = 21;
    constexpr double L = 400.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_Full, {100.0});
        Set_Section(1, c.in, 0.0, L);
        edit_pile_sections().Section_Record[1].Plastic_Moment_Bottom = c.in.Mpt / 3.0;
        NodeModel& nm = nodes();
        nm.Num_Nodes = kNodes;
        for (int i = 1; i <= kNodes; ++i) nm.Node_Depth[i] = L * (i - 1) / (kNodes - 1);
        Assign_Nodes_To_Sections(kNodes);
        Compute(1);
        ASSERT_FALSE(Run_Failed());
        auto want = [&](double z) {
            if (!c.S) return c.in.Mpt;
            const double w = c.in.wt + (c.in.wb - c.in.wt) * z / L, h = c.in.ht + (c.in.hb - c.in.ht) * z / L;
            return c.in.Mpt * c.S(w, h) / c.S(c.in.wt, c.in.ht);
        };
        const SectionRecord& sec = pile_sections().Section_Record[1];
        for (int j = 1; j <= kNodes; ++j) {
            const double M = want(nm.Node_Depth[j]);
            EXPECT_NEAR(mei_tables().Node_Moment_Capacity[j], M, 1e-12 * M) << j;
            EXPECT_NEAR(Plastic_Moment_At_Node(1, j), M, 1e-12 * M) << j;
        }
        EXPECT_NEAR(Plastic_Moment_At_Bottom(sec), want(L), 1e-12 * want(L));
        EXPECT_EQ(Plastic_Moment_Follows_Taper(sec), c.S != nullptr);
        for (int j = 2; j <= kNodes; ++j) nm.Node_Depth[j] *= 0.5;   // a pile of half the length
        for (int j = 2; j <= kNodes; ++j) {
            const double M = want(nm.Node_Depth[j]);
            EXPECT_NEAR(Plastic_Moment_At_Node(1, j), M, 1e-12 * M) << j;
        }
    }
}

}  // namespace
}  // namespace kavro
