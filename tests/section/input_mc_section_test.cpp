// Input moment-curvature sections (type 13) through the section driver: the
// refined table curves against the input points, the capacities, plot records
// and report lines, and the one thrust list that every section of such a job
// is computed on and that the loading cases bracket.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "input/block_readers.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "solver/nodal_stiffness.h"
#include "section_fixture.h"

namespace kavro {
namespace {

using test::Plot_Record;
using test::SectionFixture;

struct InputPoint { double M, EI; };
struct InputCurve { double thrust; std::vector<InputPoint> points; };

// Section s of type 13 from `top` down `length`, curves given as moment and EI.
void Set_MEI_Section(int s, const std::vector<InputCurve>& curves, double top = 0.0, double length = 10.0) {
    PileSections& ps = edit_pile_sections();
    SectionRecord& r = ps.Section_Record[s];
    r.Section_Type = kSectionInputMEI;
    r.b_Input_MEI = r.b_MEI_Given_As_EI = true;
    r.Section_Length = length;
    r.Section_Top_Depth = top;
    r.Section_Bottom_Depth = top + length;
    ps.Section_Depth_Range[2 * s - 1] = top;
    ps.Section_Depth_Range[2 * s] = top + length;
    r.Input_MEI_Num_Curves = static_cast<int>(curves.size());
    for (int k = 1; k <= r.Input_MEI_Num_Curves; ++k) {
        const InputCurve& c = curves[k - 1];
        r.Input_MEI_Thrust[k] = c.thrust;
        r.Input_MEI_Num_Points[k] = static_cast<int>(c.points.size());
        for (int p = 1; p <= r.Input_MEI_Num_Points[k]; ++p) {
            r.Input_MEI_Moment[k][p] = c.points[p - 1].M;
            r.Input_MEI_EI[k][p] = c.points[p - 1].EI;
        }
    }
    if (s > ps.Num_Sections) ps.Num_Sections = s;
}

// The table curve an input curve should give, built here from the rule: a zero
// point (EI of point 1) in front unless the curve starts at moment 0, then
// r = (150 - v) div (N - 1) equal steps per segment, written as a + j d.
std::vector<InputPoint> Expected_Curve(std::vector<InputPoint> in, double divisor) {
    for (InputPoint& q : in) q = {q.M / divisor, q.EI / divisor};
    const int v = static_cast<int>(in.size());
    std::vector<InputPoint> scratch = in;
    if (in.front().M != 0.0) scratch.insert(scratch.begin(), InputPoint{0.0, in.front().EI});
    const int N = static_cast<int>(scratch.size());
    const int r = (150 - v) / (N - 1);
    if (r == 0) return in;
    std::vector<InputPoint> out;
    for (int i = 0; i + 1 < N; ++i)
        for (int j = 0; j < r; ++j)
            out.push_back({scratch[i].M + j * (scratch[i + 1].M - scratch[i].M) / r,
                           scratch[i].EI + j * (scratch[i + 1].EI - scratch[i].EI) / r});
    out.push_back(scratch.back());
    return out;
}

std::vector<InputPoint> Points(int v, double m0, double dm, double ei0, double dei) {
    std::vector<InputPoint> pts;
    for (int p = 0; p < v; ++p) pts.push_back({m0 + p * dm, ei0 + p * dei});
    return pts;
}

using InputMCSectionTest = SectionFixture;

// The worked examples of the refinement, one curve each, in both unit systems.
TEST_F(InputMCSectionTest, RefinedTableCurves) {
    struct Case {
        const char* name;
        int units;
        std::vector<InputPoint> points;
        int want_points;
        int input_point_1_at;    // the table index of input point 1
        double want_capacity;    // job units: in-lb or kN-m
    };
    const Case cases[] = {
        {"10 points, first moment not 0", IUNITS_USCS, Points(10, 1000.0, 1000.0, 2e9, -1e8), 141, 15, 10000.0},
        {"10 points starting at 0", IUNITS_SI, Points(10, 0.0, 50.0, 4e5, -2e4), 136, 1, 450.0},
        {"80 points starting at 0", IUNITS_USCS, Points(80, 0.0, 500.0, 3e9, -1e7), 80, 1, 39500.0},
        {"2 points starting at 0", IUNITS_SI, {{0.0, 2e5}, {400.0, 1e5}}, 149, 1, 400.0},
        {"a curve that falls after its peak", IUNITS_USCS, {{0.0, 5e9}, {5000.0, 4e9}, {9000.0, 3e9}, {7000.0, 1e9}},
         145, 1, 9000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(c.units, i_Analysis_EI_Only, {});
        Set_MEI_Section(1, {{0.0, c.points}});
        Compute(1);
        ASSERT_FALSE(Run_Failed());
        const MEITables& t = mei_tables();
        const double divisor = c.units == IUNITS_USCS ? 1000.0 : 1.0;
        const std::vector<InputPoint> want = Expected_Curve(c.points, divisor);
        ASSERT_EQ(t.MEI_Num_Points(1, 1), c.want_points);
        ASSERT_EQ(static_cast<int>(want.size()), c.want_points);
        for (int p = 1; p <= c.want_points; ++p) {
            const InputPoint& w = want[p - 1];
            EXPECT_NEAR(t.MEI_Moment(1, 1, p), w.M, 1e-12 * std::fabs(c.points.back().M)) << p;
            EXPECT_NEAR(t.MEI_Stiffness(1, 1, p), w.EI, 1e-12 * w.EI) << p;
            EXPECT_EQ(t.MEI_Curvature(1, 1, p), t.MEI_Moment(1, 1, p) / t.MEI_Stiffness(1, 1, p)) << p;
        }
        // The input points themselves are stored exactly, in kips in US jobs.
        EXPECT_EQ(t.MEI_Moment(1, 1, c.input_point_1_at), c.points.front().M / divisor);
        EXPECT_EQ(t.MEI_Moment(1, 1, c.want_points), c.points.back().M / divisor);
        if (c.input_point_1_at > 1) {
            EXPECT_EQ(t.MEI_Moment(1, 1, 1), 0.0);
            EXPECT_EQ(t.MEI_Stiffness(1, 1, 1), c.points.front().EI / divisor);
        }
        EXPECT_NEAR(t.Nominal_Moment_Capacity(1, 1), c.want_capacity, 1e-9 * c.want_capacity);
        EXPECT_EQ(run_state().Num_Axial_Thrusts, 1);
    }
}

// Curves given as moment and curvature (type -13): the reader completes EI as
// moment / curvature, and every table point lies on the straight segments
// between the input points in the moment-curvature plane, from (0, 0) where
// the table puts a zero point in front, with the point counts and the input
// points' places of the moment-and-EI form. The polyline is built here from
// the input points; steps of EI between sparse points would leave it (at the
// middle of the bilinear curve's second segment by a factor of 2.9 in
// curvature).
struct CurvaturePoint { double M, phi; };

double Polyline_Moment(const std::vector<CurvaturePoint>& line, double phi) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const CurvaturePoint& a = line[i];
        const CurvaturePoint& b = line[i + 1];
        if (phi <= b.phi || i + 2 == line.size()) return a.M + (b.M - a.M) * (phi - a.phi) / (b.phi - a.phi);
    }
    return line.front().M;
}

TEST_F(InputMCSectionTest, CurvatureFormFollowsTheInputPolyline) {
    struct Case {
        const char* name;
        int units;
        std::vector<CurvaturePoint> points;
        int want_points;
    };
    std::vector<CurvaturePoint> long_curve;
    for (int p = 0; p < 80; ++p) long_curve.push_back({p * 500.0, p * 1e-5 * (1.0 + 0.01 * p)});
    const Case cases[] = {
        {"bilinear, first moment not 0", IUNITS_USCS, {{4e6, 1e-4}, {4.4e6, 1e-3}}, 149},
        {"starting at (0, 0)", IUNITS_SI, {{0.0, 0.0}, {300.0, 0.002}, {400.0, 0.01}, {420.0, 0.05}}, 145},
        {"falling after its peak", IUNITS_USCS, {{1e6, 1e-4}, {3e6, 5e-4}, {2e6, 2e-3}}, 148},
        {"80 points stored as given", IUNITS_USCS, long_curve, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(c.units, i_Analysis_EI_Only, {});
        Set_MEI_Section(1, {{0.0, {}}});
        SectionRecord& r = edit_pile_sections().Section_Record[1];
        r.b_MEI_Given_As_EI = false;
        r.b_MEI_Given_As_Curvature = true;
        const int v = static_cast<int>(c.points.size());
        r.Input_MEI_Num_Points[1] = v;
        for (int p = 1; p <= v; ++p) {
            r.Input_MEI_Moment[1][p] = c.points[p - 1].M;
            r.Input_MEI_Curvature[1][p] = c.points[p - 1].phi;
        }
        Complete_Input_MEI_Curves();
        Compute(1);
        ASSERT_FALSE(Run_Failed());

        const double divisor = c.units == IUNITS_USCS ? 1000.0 : 1.0;
        std::vector<CurvaturePoint> line;
        if (c.points.front().M != 0.0) line.push_back({0.0, 0.0});
        double largest = 0.0;
        for (const CurvaturePoint& q : c.points) {
            line.push_back({q.M / divisor, q.phi});
            largest = std::fmax(largest, q.M / divisor);
        }
        const MEITables& t = mei_tables();
        ASSERT_EQ(t.MEI_Num_Points(1, 1), c.want_points);
        double previous = -1.0;
        for (int p = 1; p <= c.want_points; ++p) {
            const double M = t.MEI_Moment(1, 1, p), phi = t.MEI_Curvature(1, 1, p);
            EXPECT_NEAR(M, Polyline_Moment(line, phi), 1e-9 * largest) << p;
            EXPECT_GT(phi, previous) << p;
            EXPECT_EQ(phi, M / t.MEI_Stiffness(1, 1, p)) << p;
            previous = phi;
        }
        // Input point j at table point (j - 1 + u) r + 1, as in the
        // moment-and-EI form: u = 1 with a zero point, r = (150 - v) div
        // (u + v - 1), and every point in its place for r = 0.
        const int u = c.points.front().M != 0.0 ? 1 : 0;
        const int r_steps = (150 - v) / (u + v - 1);
        for (int j = 1; j <= v; ++j) {
            const int p = r_steps == 0 ? j : (j - 1 + u) * r_steps + 1;
            EXPECT_EQ(t.MEI_Moment(1, 1, p), c.points[j - 1].M / divisor) << j;
            EXPECT_NEAR(t.MEI_Curvature(1, 1, p), c.points[j - 1].phi, 1e-12 * c.points.back().phi) << j;
        }
        EXPECT_NEAR(t.Nominal_Moment_Capacity(1, 1), largest * divisor, 1e-12 * largest * divisor);
    }
}

// Curvatures that the input gave are not used: every stored curvature is
// moment / EI.
TEST_F(InputMCSectionTest, StoredCurvatureIsMomentOverEI) {
    Job(IUNITS_SI, i_Analysis_EI_Only, {});
    Set_MEI_Section(1, {{0.0, {{0.0, 1e5}, {100.0, 1e5}}}});
    edit_pile_sections().Section_Record[1].Input_MEI_Curvature[1][2] = 0.5;   // disagrees with 100 / 1e5
    Compute(1);
    EXPECT_EQ(mei_tables().MEI_Curvature(1, 1, 149), 1e-3);
}

// SI, two curves: Line 3b, per curve Line 4b and one Line 5b per stored
// point, and the three report lines once.
TEST_F(InputMCSectionTest, PlotRecordsAndReportLines) {
    Job(IUNITS_SI, i_Analysis_EI_Only, {999.0});
    Set_MEI_Section(1, {{-100.0, {{0.0, 2e5}, {400.0, 1e5}}}, {250.0, Points(80, 0.0, 10.0, 3e5, -1e3)}});
    Compute(1);
    ASSERT_FALSE(Run_Failed());
    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 1u + (1 + 149) + (1 + 80));
    EXPECT_EQ(plot[0], Plot_Record("    2", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(plot[1], Plot_Record("  149           -0.1000000E+03  0.4000000E+03",
                                   "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                                   "Cap. (kN-m), Section 1"));
    EXPECT_EQ(plot[150], Plot_Record("  0.4000000E+03  0.1000000E+06  0.4000000E-02",
                                     "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for "
                                     "Sect#=1, AxLd#=1, CurvPnt#=149"));
    EXPECT_EQ(plot[151], Plot_Record("   80            0.2500000E+03  0.7900000E+03",
                                     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                                     "Cap. (kN-m), Section 1"));
    EXPECT_EQ(plot.back().substr(104), "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for "
                                       "Sect#=1, AxLd#=2, CurvPnt#=80");
    // The run's list is the curves' thrusts, not the reader's.
    EXPECT_EQ(run_state().Num_Axial_Thrusts, 2);
    EXPECT_EQ(run_state().Axial_Thrust_List[1], -100.0);
    EXPECT_EQ(run_state().Axial_Thrust_List[2], 250.0);
    const std::string rep = Report();
    EXPECT_NE(rep.find("Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
                       "M-EI properties. Bending stiffness values for computations will be determined by \n"
                       "interpolation along and in between curves using curvature and axial thrust values. \n\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(rep.find("Moment-Curvature properties", rep.find("Moment-Curvature properties") + 1), std::string::npos);
}

// US: thrusts and the tables in kips, Line 4b's capacity in in-kips; the tag
// of Line 5b is the record's fixed text, which names pounds although its
// values are in kips; no Line 3b below section 1.
TEST_F(InputMCSectionTest, USRecordsInKips) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {});
    Set_MEI_Section(1, {{0.0, {{0.0, 5e9}, {2e6, 4e9}}}});
    Set_MEI_Section(2, {{0.0, {{0.0, 6e9}, {3e6, 5e9}}}}, 10.0);
    Compute(1);
    Compute(2);
    ASSERT_FALSE(Run_Failed());
    EXPECT_EQ(mei_tables().Nominal_Moment_Capacity(2, 1), 3e6);
    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 1u + 2 * 150);
    EXPECT_EQ(plot[151], Plot_Record("  149            0.0000000E+00  0.3000000E+04",
                                     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                                     "Moment Cap. (in-kips), Section 2"));
    EXPECT_EQ(plot[300], Plot_Record("  0.3000000E+04  0.5000000E+07  0.6000000E-03",
                                     "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for "
                                     "Sect#=2, AxLd#=1, CurvPnt#=149"));
}

// No curves (an EI-only run allows it): no thrusts for the run, nothing
// stored, Line 3b alone.
TEST_F(InputMCSectionTest, NoCurves) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0, 200.0});
    Set_MEI_Section(1, {});
    Compute(1);
    ASSERT_FALSE(Run_Failed());
    EXPECT_EQ(run_state().Num_Axial_Thrusts, 0);
    EXPECT_EQ(mei_tables().MEI_Num_Points(1, 1), 0);
    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0], Plot_Record("    0", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(Report().find("Moment-Curvature properties"), std::string::npos);
}

// Section 1 elastic-plastic, section 2 with three input curves: both are
// computed on the three input thrusts in every kind of run, and Line 3f
// counts them.
TEST_F(InputMCSectionTest, OneThrustListForEverySection) {
    struct Case { const char* name; int analysis; bool lrfd; };
    const Case cases[] = {
        {"EI-only", i_Analysis_EI_Only, false},
        {"full", i_Analysis_Full, false},
        {"full with LRFD", i_Analysis_Full, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, c.analysis, {100.0, 250.0});
        edit_options().b_UseLRFD = c.lrfd;
        run_state().Num_LRFD_Thrusts = 2;
        run_state().LRFD_Thrust_Values[1] = 10.0;
        run_state().LRFD_Thrust_Values[2] = 20.0;
        PileSections& ps = edit_pile_sections();
        SectionRecord& r = ps.Section_Record[1];
        r.Section_Type = kSectionElasticPlastic;
        r.Elastic_Shape = kShapeCircular;
        r.Elastic_Modulus = 4e6;
        r.Inertia_Top = r.Inertia_Bottom = 5832.0;
        r.Plastic_Moment_Top = r.Plastic_Moment_Bottom = 9e6;
        r.Shape_Width_Top = r.Shape_Width_Bottom = 18.0;
        r.Section_Length = 10.0;
        r.Section_Bottom_Depth = 10.0;
        ps.Section_Depth_Range[2] = 10.0;
        const std::vector<InputPoint> straight4 = {{0.0, 4e9}, {4e7, 4e9}};
        const std::vector<InputPoint> straight5 = {{0.0, 5e9}, {5e7, 5e9}};
        const std::vector<InputPoint> straight8 = {{0.0, 8e9}, {8e7, 8e9}};
        Set_MEI_Section(2, {{0.0, straight4}, {50000.0, straight5}, {200000.0, straight8}}, 10.0, 30.0);
        Compute(1);
        Compute(2);
        ASSERT_FALSE(Run_Failed());

        const RunState& rs = run_state();
        ASSERT_EQ(rs.Num_Axial_Thrusts, 3);
        EXPECT_EQ(rs.Axial_Thrust_List[2], 50.0);
        EXPECT_EQ(rs.Axial_Thrust_List[3], 200.0);
        EXPECT_EQ(section_working_set().Num_Section_Thrusts, 3);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(mei_tables().MEI_Num_Points(1, k), 150) << k;

        // A loading case of 125 kips lies between the second and third
        // curves: halfway from 5e9 to 8e9 lb-in^2 in a section of constant
        // EI per curve. Nodes every inch down the 40-inch pile at one curvature.
        NodeModel& nm = nodes();
        const int n = 40;
        nm.Num_Nodes = n + 1;
        nm.Increment_Length = 1.0;
        const double phi = 1e-4;
        for (int i = 1; i <= n + 2; ++i) {
            nm.Node_Depth[i] = i - 1.0;
            nm.Deflection[i] = phi * (i - 1) * (i - 1) / 2.0;
            nm.Node_EI[i] = 6e9;
        }
        nm.Head_Imaginary_Nodes[1] = phi / 2.0;
        ps.Pile_Length = 40.0;
        run_state().Pile_Length = 40.0;
        Assign_Nodes_To_Sections(n + 1);
        run_state().b_MEI_Tables_Computed = true;
        nm.Axial_Load = 125000.0;
        EXPECT_EQ(Thrust_Bracket(Axial_Load_In_Thrust_Units()), 2);
        Update_EI_For_Axial_Load();
        for (int i : {15, 30}) EXPECT_NEAR(nm.Node_EI[i], 6.5e9, 1e-9 * 6.5e9) << i;

        const auto plot = Plot();
        EXPECT_EQ(plot[0], Plot_Record("    3", "Line 3f : Number of axial thrusts for elastic-plastic section"));
        auto count = [&](const std::string& tag) {
            return std::count_if(plot.begin(), plot.end(),
                                 [&](const std::string& l) { return l.size() > 104 && l.compare(104, tag.size(), tag) == 0; });
        };
        EXPECT_EQ(count("Line 4f"), 3);
        EXPECT_EQ(count("Line 4b"), 3);
        EXPECT_EQ(count("Line 3b"), 0);   // section 2 is not section 1
        const auto third_4f = std::find_if(plot.begin(), plot.end(), [](const std::string& l) {
            return l.find("0.2000000E+03") != std::string::npos && l.find("Line 4f") != std::string::npos;
        });
        EXPECT_NE(third_4f, plot.end());
    }
}

}  // namespace
}  // namespace kavro
