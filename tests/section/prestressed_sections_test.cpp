// Prestressed piles (types 5 to 10) through the section driver: the effective
// prestress, prestrains, f_pc, cracking load and PCI estimates against hand
// values, losses of 0 and 1, Runtime Errors 14 and 15, the set-up blocks and
// strand tables, and whole EI-only jobs.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/report_primitives.h"
#include "concrete_sections_fixture.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "section/mei_tables.h"
#include "section/prestressing.h"
#include "section_fixture.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Contains;

constexpr double kPi = 3.141592653589793;
constexpr double kKPaPerKsi = 6894.757291;
double Disc(double d) { return kPi / 4.0 * d * d; }

class PrestressedSectionTest : public test::SectionFixture {
protected:
    static SectionWorkingSet& W() { return section_working_set(); }
    // The job's unit words too: the dimension lines and the strand table
    // print the input's length word.
    static void Job(int units, int analysis, std::initializer_list<double> thrusts) {
        test::SectionFixture::Job(units, analysis, thrusts);
        Set_Unit_Labels(units);
    }
};

// A prestressed record as the reader leaves it: strands of one size placed
// by the engine at the given centres, f'c in psi or kPa, the initial force
// in lbs or kN, fpu in psi in both unit systems.
struct Strands {
    int type = 1;                     // PCI 270
    double d = 0.5, area = 0.153;     // one strand
    double fpu_psi = 270000.0, E = 28000.0;
    double cover = 2.0;
};
SectionRecord& Prestressed_Pile(int s, int type, double W, double fc, double P0, double loss, const Strands& st,
                                const std::vector<std::pair<double, double>>& at, double length = 480.0) {
    SectionRecord& r = test::Section(s, type, length);
    r.Section_Diameter = W;
    r.Concrete_Strength = fc;
    r.Max_Aggregate_Size = 0.75;
    r.b_Auto_Strands = true;
    r.Strand_Type = st.type;
    r.Strand_Diameter = st.d;
    r.Strand_Area = st.area;
    r.Strand_Cover = st.cover;
    r.Strand_Ultimate_Strength = st.fpu_psi;
    r.Bar_Modulus = st.E;
    r.Initial_Prestress_Force = P0;
    r.Prestress_Loss_Fraction = loss;
    r.Num_Strands = static_cast<int>(at.size());
    for (int i = 1; i <= r.Num_Strands; ++i) {
        r.Bar_Diameter[i] = st.d;
        r.Bar_Area[i] = st.area;
        r.Bar_X[i] = at[i - 1].first;
        r.Bar_Y[i] = at[i - 1].second;
    }
    return r;
}
std::vector<std::pair<double, double>> On_Circle(int n, double R) {
    std::vector<std::pair<double, double>> at;
    for (int k = 0; k < n; ++k) at.emplace_back(R * std::cos(2 * kPi * k / n), R * std::sin(2 * kPi * k / n));
    return at;
}
// The 14 in square pile of 6 ksi with eight 0.5 in strands of 0.153 sq. in.
// on its perimeter, 4.75 in from the axes, stressed to 250 kips.
SectionRecord& Square_14(int s, double loss) {
    return Prestressed_Pile(s, 7, 14.0, 6000.0, 250000.0, loss, Strands{},
                            {{-4.75, -4.75}, {0, -4.75}, {4.75, -4.75}, {4.75, 0},
                             {4.75, 4.75}, {0, 4.75}, {-4.75, 4.75}, {-4.75, 0}});
}

// The value printed on the report line that begins with the label.
double Printed(const std::string& rep, const std::string& label) {
    const auto at = rep.find("\n" + label);
    if (at == std::string::npos) return NAN;
    const auto eq = rep.find("= ", at + 1 + label.size());
    return std::stod(rep.substr(eq + 2, 12));
}

// ---- hand values ------------------------------------------------------------------

// 14 in square, As = 8 x 0.153 = 1.224, Ac = 196 - 1.224 = 194.776 sq. in.,
// Ec = 57 sqrt(6000) = 4415.201 ksi, Es = 28000 ksi, P = 0.8 x 250 = 200 kips:
//   e_c = 200 / (194.776 x 4415.201) = 0.00023256485
//   e_s = -200 / (1.224 x 28000)     = -0.0058356676
//   f_pc = e_c Ec = 200 / 194.776    = 1.0268206 ksi
// Strand concrete: fr = -4 sqrt(6000) psi = -0.309839 ksi, e0 = 1.7 x 6 / Ec
// = 0.0023102, et = e0 (sqrt(1 + fr / 6) - 1) = -6.0439739e-5:
//   cracking = Ac Ec et + (et + e_s) As Es = -51.977 - 202.071 = -254.048 kips
//   Pn = (5.1 - 0.6 x 1.02682) x 196 = 878.846 kips
//   N = (1.98 - 0.27 x 1.02682) x 196 = 333.741 kips
//   Nt = -1.224 x 270 = -330.480 kips; Mn = 0.37 x 14 x 1.224 x 270 = 1711.886 in-kip
TEST_F(PrestressedSectionTest, SquarePileAgainstHandValues) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Square_14(1, 0.2);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    EXPECT_NEAR(w.Total_Strand_Area, 1.224, 1e-12);
    EXPECT_NEAR(w.Concrete_Prestrain, 2.32564847994e-4, 1e-14);
    EXPECT_NEAR(w.Steel_Initial_Strain, -5.83566760037e-3, 1e-14);
    EXPECT_NEAR(w.Cracking_Tension_Load, -254.04807, 1e-4);
    EXPECT_NEAR(w.Nominal_Axial_Capacity, 878.84590, 1e-4);
    EXPECT_NEAR(w.Axial_Tensile_Capacity, -330.48, 1e-9);
    // The tables keep the capacities in pounds.
    EXPECT_NEAR(mei_tables().Section_Axial_Cap_Compression[1], 878845.90, 0.01);
    EXPECT_NEAR(mei_tables().Section_Axial_Cap_Tension[1], -330480.0, 1e-6);

    const std::string rep = Report();
    const std::string kips = "kips    ";
    for (const std::string& line : {
             "\n\nComputation of Loss of Prestress:\n---------------------------------\n\n"
             "Initial Prestressing Force                             =      250.000 " + kips + "\n"
             "Fraction of Loss of Prestress                          =        0.200\n"
             "Effective Prestressing Force After Losses              =      200.000 " + kips + "\n"
             "Area of Concrete, Ac                                   =      194.776 sq.in      \n"
             "Area of Steel, As                                      =        1.224 sq.in      \n"
             "Stress in Concrete After Losses, f_pc                  =        1.027 ksi\n"
             "Stress in Steel After Losses                           =     -163.399 ksi\n"
             "Compressive Strain in Concrete After Losses            =    0.0002326\n"
             "Tensile Strain in Steel After Losses                   =   -0.0058357\n"
             "Axial Tension Load for Cracking of Concrete            =     -254.048 kips\n\n"
             "Estimated Structural Capacities Computed Using PCI Equations:\n" + std::string(61, '-') + "\n\n"
             "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =      878.846 " + kips + "\n"
             "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      333.741 " + kips + "\n"
             "Axial Capacity in Tension, Nt = As fpu                 =     -330.480 " + kips + "\n"
             "Nom. Moment Capacity, Mn = 0.37 D As fpu               =     1711.886 in-kip\n\n"
             "Note:  The estimate of nominal moment capacity is based on equations that    \n",
             std::string("and should be considered only as an approximate check.\n\n")})
        EXPECT_TRUE(Contains(rep, line)) << line << "\n" << rep;
}

// The same rules on an octagon with a void (US) and a round pile in SI,
// against values worked out here from the geometry: the octagon with its
// corners at 0.2071 W is W^2 less four triangles of legs W/2 - 0.2071 W.
struct HandCase {
    const char* name;
    int units;
    std::function<void()> build;
    double Ag, As, P, fc, Ec, Es, fpu, D, k;   // section units; P in kips or kN
    const char* moment_label;
};
std::vector<HandCase> Hand_Cases() {
    const double W = 30.0, Dv = 12.0, h = W / 2.0 - 0.2071 * W;
    const double Ec_us = 57.0 * std::sqrt(6000.0);
    // SI: 0.6 m round pile, f'c 41369 kPa, eight 12.7 mm strands of 98.71
    // sq. mm under 75 mm of cover, 900 kN less 18 percent.
    const double in2 = 0.0254 * 0.0254, fc_si = 41369.0;
    const double Ec_si = 57.0 * std::sqrt(1000.0 * fc_si / kKPaPerKsi) * kKPaPerKsi;
    return {
        {"octagon 30 in with a 12 in void, eight strands", IUNITS_USCS,
         [=] {
             Prestressed_Pile(1, 10, W, 6000.0, 400000.0, 0.18, Strands{.cover = 3.0}, On_Circle(8, 11.25));
             edit_pile_sections().Section_Record[1].Void_Diameter = Dv;
         },
         W * W - 2.0 * h * h - Disc(Dv), 8 * 0.153, 0.82 * 400.0, 6.0, Ec_us, 28000.0, 270.0, W, 0.34,
         "Nom. Moment Capacity, Mn = 0.34 D As fpu"},
        {"SI round pile 0.6 m, eight strands", IUNITS_SI,
         [=] {
             Strands st{.d = 0.0127, .area = 0.153 * in2, .E = 193053204.0, .cover = 0.075};
             Prestressed_Pile(1, 5, 0.6, fc_si, 900.0, 0.18, st, On_Circle(8, 0.3 - 0.075 - 0.00635), 12.0);
         },
         Disc(0.6), 8 * 0.153 * in2, 0.82 * 900.0, fc_si, Ec_si, 193053204.0, 270000.0 * 6.89475729, 0.6, 0.32,
         "Nom. Moment Capacity, Mn = 0.32 D As fpu"},
    };
}

TEST_F(PrestressedSectionTest, OctagonWithVoidAndSIRoundPileAgainstHandValues) {
    for (const HandCase& c : Hand_Cases()) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Job(c.units, i_Analysis_EI_Only, {0.0});
        c.build();
        Compute(1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const SectionWorkingSet& w = W();
        const double Ac = c.Ag - c.As, fc_ksi = c.units == IUNITS_SI ? c.fc / kKPaPerKsi : c.fc;
        const double fr_ksi = -0.004 * std::sqrt(1000.0 * fc_ksi), e0 = 1.7 * fc_ksi / (c.Ec * fc_ksi / c.fc);
        const double et = e0 * (std::sqrt(1.0 + fr_ksi / fc_ksi) - 1.0);
        const double ec = c.P / (Ac * c.Ec), es = -c.P / (c.As * c.Es), fpc = c.P / Ac;
        const double rel = 1e-9;
        EXPECT_NEAR(w.Total_Strand_Area, c.As, rel * c.As);
        EXPECT_NEAR(w.Concrete_Prestrain, ec, rel * ec);
        EXPECT_NEAR(w.Steel_Initial_Strain, es, rel * -es);
        const double crack = Ac * c.Ec * et + (et + es) * c.As * c.Es;
        EXPECT_NEAR(w.Cracking_Tension_Load, crack, rel * -crack);
        const double pn = (0.85 * c.fc - 0.6 * fpc) * c.Ag;
        EXPECT_NEAR(w.Nominal_Axial_Capacity, pn, rel * pn);
        EXPECT_NEAR(w.Axial_Tensile_Capacity, -c.As * c.fpu, rel * c.As * c.fpu);
        const double to_record = c.units == IUNITS_USCS ? 1000.0 : 1.0;
        EXPECT_NEAR(mei_tables().Section_Axial_Cap_Compression[1], pn * to_record,
                    rel * pn * to_record);
        const std::string rep = Report();
        EXPECT_NEAR(Printed(rep, "Stress in Concrete After Losses, f_pc"), fpc, 0.0005);
        EXPECT_NEAR(Printed(rep, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag"),
                    (0.33 * c.fc - 0.27 * fpc) * c.Ag, 0.0005);
        EXPECT_NEAR(Printed(rep, c.moment_label), c.k * c.D * c.As * c.fpu, 0.0005);
    }
}

// No loss keeps the whole initial force; losing all of it leaves no
// prestrain, and the concrete and the strands crack at their own strain.
TEST_F(PrestressedSectionTest, LossesOfZeroAndOne) {
    const double As = 1.224, Ac = 196.0 - As, Ec = 57.0 * std::sqrt(6000.0), Es = 28000.0;
    const double e0 = 1.7 * 6.0 / Ec, et = e0 * (std::sqrt(1.0 - 0.004 * std::sqrt(6000.0) / 6.0) - 1.0);
    for (double loss : {0.0, 1.0}) {
        SCOPED_TRACE(loss);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
        Square_14(1, loss);
        Compute(1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const SectionWorkingSet& w = W();
        const double P = loss == 0.0 ? 250.0 : 0.0;
        EXPECT_NEAR(w.Concrete_Prestrain, P / (Ac * Ec), 1e-15);
        EXPECT_NEAR(w.Steel_Initial_Strain, -P / (As * Es), 1e-15);
        EXPECT_NEAR(w.Cracking_Tension_Load, Ac * Ec * et + (et - P / (As * Es)) * As * Es, 1e-9);
        EXPECT_NEAR(w.Nominal_Axial_Capacity, (5.1 - 0.6 * P / Ac) * 196.0, 1e-9);
        EXPECT_NEAR(Printed(Report(), "Effective Prestressing Force After Losses"), P, 1e-9);
    }
}

// A loss outside 0 to 1 stops the section with the other impossible values,
// before the prestress is computed or reported.
TEST_F(PrestressedSectionTest, LossOutsideZeroToOneIsInputError52) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Square_14(1, 1.5);
    Compute(1);
    EXPECT_EQ(run_status().i_Error_Code, 152);
    EXPECT_EQ(W().Concrete_Prestrain, 0.0);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\n**** Input Data Error No. 52 ****\n\n"
                              "Section 1: Fraction of Loss of Prestress = 1.500 is out of range.\n"));
    EXPECT_FALSE(Contains(rep, "Computation of Loss of Prestress"));
}

// Strands of a type the catalogue does not know have no law, fpu or area; a
// pile of them after a steel pipe (no bars) would otherwise run without steel.
TEST_F(PrestressedSectionTest, UnknownStrandTypeIsInputError52) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Pipe_24(1);
    Strands st;
    st.type = 7;
    SectionRecord& r = Prestressed_Pile(2, 5, 24.0, 6000.0, 100000.0, 0.2, st, On_Circle(4, 8.0));
    for (int i = 1; i <= 4; ++i) r.Bar_Area[i] = 0.0;   // what the catalogue left
    r.Strand_Area = 0.0;
    r.Strand_Ultimate_Strength = 0.0;
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    Compute(2);
    EXPECT_EQ(run_status().i_Error_Code, 152);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "Section 2: Strand Type = 7.000 is out of range.\n")) << rep;
    EXPECT_FALSE(Contains(rep, "Computation of Loss of Prestress"));
}

// The engine places strands by layouts 0 to 2 alone; any other left them
// unplaced. Strands given by coordinates read no layout.
TEST_F(PrestressedSectionTest, StrandLayoutOutsideZeroToTwoIsInputError52) {
    struct Case {
        bool automatic;
        int layout;
        const char* line;   // nullptr: the section is computed
    };
    const Case cases[] = {
        {true, 1, nullptr},
        {true, 2, nullptr},
        {true, 3, "Section 1: Strand Layout = 3.000 is out of range.\n"},
        {true, -1, "Section 1: Strand Layout = -1.000 is out of range.\n"},
        {false, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layout) + (c.automatic ? ", placed" : ", by coordinates"));
        SetUp();   // a fresh job and channels
        Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
        SectionRecord& r = Square_14(1, 0.2);
        r.b_Auto_Strands = c.automatic;
        r.Strand_Layout = c.layout;
        Compute(1);
        EXPECT_EQ(run_status().i_Error_Code, c.line ? 152 : 0);
        const std::string rep = Report();
        if (c.line) {
            EXPECT_TRUE(Contains(rep, c.line)) << rep;
        }
        EXPECT_EQ(Contains(rep, "Computation of Loss of Prestress"), c.line == nullptr) << rep;
    }
}

// ---- Runtime Errors 14 and 15 -------------------------------------------------------

// Hand-set slice models: no concrete, no strands. The block goes to the
// report only and nothing of the prestress is set.
TEST_F(PrestressedSectionTest, NoConcreteOrNoStrandAreaInTheSlices) {
    struct Case { double concrete, strands; int status; const char* lines; };
    const Case cases[] = {
        {0.0, 0.01, 214,
         "**** Runtime Error No. 14 ****\n\nAn error occurred in the computation of stresses due to prestressing.\n"
         "The computed area of concrete in the section is less than 0.0.\nThe computed value is 0.00000\n"},
        {-0.5, 0.01, 214, "The computed value is -50.00000\n"},
        {1.0, 0.0, 215,
         "**** Runtime Error No. 15 ****\n\nAn error occurred in the computation of stresses due to prestressing.\n"
         "The computed area of steel in the section is less than 0.0.\nThe computed value is 0.00000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TearDown();
        SetUp();
        SectionWorkingSet& w = W();
        w.i_Section_Units = IUNITS_USCS;
        w.Slices.Num_Slices = 100;
        for (int i = 1; i <= 100; ++i) {
            w.Slices.Slice_Area_Concrete[i] = c.concrete;
            w.Slices.Slice_Area_Rebar[i] = c.strands;
        }
        w.Concrete_Prestrain = 0.25;   // a value nothing may touch
        w.Nominal_Axial_Capacity = 7.0;
        EXPECT_FALSE(test::Expect_Result_Matches_Status(Calc_Bending_Strains_Due_To_Prestressing()));
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_EQ(w.Concrete_Prestrain, 0.25);
        EXPECT_EQ(w.Nominal_Axial_Capacity, 7.0);
        EXPECT_TRUE(Contains(Report(), c.lines));
        EXPECT_FALSE(Contains(Messages(), "computation of stresses due to prestressing"));
    }
}

// A pile read without strands reaches the slices with no strand area.
TEST_F(PrestressedSectionTest, PileWithoutStrandsIsRuntimeError15) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Prestressed_Pile(1, 9, 24.0, 6000.0, 100000.0, 0.2, Strands{}, {});
    Compute(1);
    EXPECT_EQ(run_status().i_Error_Code, 215);
    EXPECT_TRUE(Contains(Report(), "The computed area of steel in the section is less than 0.0.\n"));
}

// ---- set-up blocks and strand tables ------------------------------------------------

struct BlockCase {
    int type;
    double W, chamfer, void_d;
    Slice_Shape shape;
    const char* lines;
};
const BlockCase kBlocks[] = {
    {5, 24, 0, 0, Slice_Shape::Round,
     "\nDimensions and Properties of Circular Prestressed Pile:\n-------------------------------------------------------\n\n"
     "Length of Section                                      =    40.000000 ft\n"
     "Diameter                                               =    24.000000 in\n\nPrestressing Strand Details:\n"},
    {6, 24, 0, 10, Slice_Shape::Round_Core,
     "Outside Diameter                                       =     24.000 in\n"
     "Inside Diameter                                        =     10.000 in\n\n\nPrestressing Strand Details:\n"},
    // Type 7 has its own title; the plain square is sliced as shape 1.
    {7, 24, 0, 0, Slice_Shape::Square,
     "\nDimensions of Square Prestressed Pile Section:\n----------------------------------------------\n\n"
     "Length of Section                                      =    40.0000 ft\n"
     "Pile Width                                             =     24.000 in\n"
     "Corner Chamfer                                         =      0.000 in\n\n\nPrestressing"},
    {7, 24, 1.5, 0, Slice_Shape::Outline, "Corner Chamfer                                         =      1.500 in\n"},
    {8, 24, 0, 10, Slice_Shape::Square_Core,
     "\nDimensions and Properties of Square Prestressed Pile Section with Hollow Core:\n" },
    {8, 24, 1.5, 10, Slice_Shape::Outline_Cores,
     "Pile Width                                             =     24.000 in\n"
     "Corner Chamfer                                         =      1.500 in\n\n"
     "Inside Void Diameter                                   =     10.000 in\n\nPrestressing"},
    {9, 24, 0, 0, Slice_Shape::Outline,
     "\nDimensions and Properties of Octagonal Prestressed Pile:\n--------------------------------------------------------\n\n"
     "Length of Section                                      =    40.0000 ft\n"
     "Pile Width                                             =     24.000 in\n\nPrestressing"},
    {10, 24, 0, 10, Slice_Shape::Outline_Cores,
     "Pile Width                                             =     24.000 in\n"
     "Inside Void Diameter                                   =     10.000 in\n\nPrestressing"},
};

// Each type's block, and the section its set-up hands to the slicing: the
// gross area of the outline less the void, the depth W from the outline.
TEST_F(PrestressedSectionTest, BlocksAndShapesOfEveryType) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(std::to_string(c.type) + " chamfer " + std::to_string(c.chamfer));
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
        SectionRecord& r = Prestressed_Pile(1, c.type, c.W, 6000.0, 200000.0, 0.2, Strands{}, On_Circle(8, 8.0));
        r.Corner_Chamfer = c.chamfer;
        r.Void_Diameter = c.void_d;
        Compute(1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const SectionWorkingSet& w = W();
        const SectionGeometry& g = w.Geometry;
        EXPECT_EQ(g.Section_Shape_Code, c.shape);
        EXPECT_DOUBLE_EQ(g.Current_Depth, c.W);
        const double h = c.W / 2.0, a = c.type >= 9 ? h - 0.2071 * c.W : c.chamfer;
        const double outline = c.type == 5 || c.type == 6 ? Disc(c.W) : c.W * c.W - 2.0 * a * a;
        double Ac = 0.0;
        for (int i = 1; i <= 100; ++i) Ac += w.Slices.Slice_Area_Concrete[i];
        EXPECT_NEAR(Ac, outline - Disc(c.void_d) - 8 * 0.153, 1e-9);
        EXPECT_TRUE(Contains(Report(), c.lines)) << c.lines;
    }
}

// The octagon's flats lie on x, y = +-W/2, its corners 0.2071 W from the axes.
TEST_F(PrestressedSectionTest, OctagonOutline) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Prestressed_Pile(1, 9, 20.0, 6000.0, 200000.0, 0.2, Strands{}, On_Circle(8, 6.0));
    Compute(1);
    const SectionGeometry& g = W().Geometry;
    ASSERT_EQ(g.Num_Outline_Points, 8);
    const double x[8] = {4.142, 10, 10, 4.142, -4.142, -10, -10, -4.142};
    const double y[8] = {-10, -4.142, 4.142, 10, 10, 4.142, -4.142, -10};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(g.Section_Outline[k], x[k - 1], 1e-12) << k;
        EXPECT_NEAR(g.Section_Outline[kOutlinePoints + k], y[k - 1], 1e-12) << k;
    }
}

// The strand lines by type; fpu in ksi (US) or kPa (SI).
TEST_F(PrestressedSectionTest, StrandLinesByType) {
    struct Case { int type; double fpu_psi; const char* lines; bool law; };
    const Case cases[] = {
        {0, 250000, "Strand Type                                            =    PCI 250\n"
                    "Yield Stress, fpu                                      =       250. ksi\n"
                    "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation\n"
                    "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)\n"
                    "Number of Reinforcing Strands                          =          4\n", true},
        {2, 300000, "=    PCI 300\nYield Stress, fpu                                      =       300. ksi\n"
                    "Stress-strain curve defined using grade 300 equation\n"
                    "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))\n", true},
        {3, 145000, "= Smooth 145 ksi bars\nYield Stress, fpu                                      =       145. ksi\n"
                    "Number of Reinforcing Strands", false},
        {5, 157000, "= Deformed bars (150-160 ksi)\n"
                    "Yield Stress, fpu                                      =       157. ksi\nNumber", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
        Strands st;
        st.type = c.type;
        st.fpu_psi = c.fpu_psi;
        st.E = c.type >= 3 ? 29000.0 : 28000.0;
        Prestressed_Pile(1, 5, 24.0, 6000.0, 100000.0, 0.2, st, On_Circle(4, 8.0));
        Compute(1);
        EXPECT_EQ(W().i_Steel_Model, 4 + c.type);
        EXPECT_DOUBLE_EQ(W().Rebar_Yield_Stress, c.fpu_psi / 1000.0);
        const std::string rep = Report();
        EXPECT_TRUE(Contains(rep, c.lines)) << rep;
        EXPECT_EQ(Contains(rep, "Stress-strain curve defined using"), c.law);
    }
}

TEST_F(PrestressedSectionTest, StrandTableUS) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Square_14(1, 0.2);
    Compute(1);
    EXPECT_TRUE(Contains(Report(),
                         "Cross-sectional Area of Single Strand                  =      0.153 sq. in.\n"
                         "Concrete Cover Thickness Over Strands                  =      2.000 in\n\n"
                         "Prestressing Strand Geometry:\n-----------------------------\n\n"
                         "Strand     Diameter       Area            X             Y\n"
                         "  No.      in               sq. in        in            in\n"
                         "------    ---------    ----------    ----------    ----------\n"
                         "   1         0.500         0.153        -4.750        -4.750\n"
                         "   2         0.500         0.153         0.000        -4.750\n"))
        << Report();
}

// Strands placed one by one: strand 1's area stands for the single strand,
// and there is no cover line; every strand keeps its own area.
TEST_F(PrestressedSectionTest, ManuallyPlacedStrands) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    SectionRecord& r = Prestressed_Pile(1, 6, 36.0, 6000.0, 400000.0, 0.15, Strands{}, {{-12, 0}, {12, 0}, {0, 12}});
    r.Void_Diameter = 12.0;
    r.b_Auto_Strands = false;
    r.Strand_Area = 0.0;    // the reader gives manual strands no single area
    r.Strand_Cover = 0.0;
    r.Bar_Area[1] = 0.217;
    r.Bar_Diameter[1] = 0.6;
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_NEAR(W().Total_Strand_Area, 0.217 + 2 * 0.153, 1e-12);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "Number of Reinforcing Strands                          =          3\n"
                              "Cross-sectional Area of Single Strand                  =      0.217 sq. in.\n\n"
                              "Prestressing Strand Geometry:\n"))
        << rep;
    EXPECT_FALSE(Contains(rep, "Concrete Cover Thickness Over Strands"));
    EXPECT_TRUE(Contains(rep, "   1         0.600         0.217       -12.000         0.000\n"
                              "   2         0.500         0.153        12.000         0.000\n"));
}

// SI: fpu in kPa, the single area in F10.7 and the cover in F10.5, the
// table in metres with six decimals.
TEST_F(PrestressedSectionTest, StrandTableSI) {
    Job(IUNITS_SI, i_Analysis_EI_Only, {0.0});
    const double in2 = 0.0254 * 0.0254;
    Strands st{.d = 0.0127, .area = 0.153 * in2, .E = 193053204.0, .cover = 0.075};
    Prestressed_Pile(1, 5, 0.6, 41369.0, 900.0, 0.18, st, On_Circle(8, 0.21865), 12.0);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = Report();
    const std::string sp6(6, ' ');
    for (const std::string& line : {
             std::string("Yield Stress, fpu                                      =   1861584. kPa\n"),
             std::string("Cross-sectional Area of Single Strand                  =  0.0000987 sq. m\n"
                         "Concrete Cover Thickness Over Strands                  =    0.07500 m\n"),
             "  No." + sp6 + "m" + std::string(16, ' ') + "sq. m" + std::string(9, ' ') + "m" + std::string(13, ' ') +
                 "m\n",
             std::string("   1      0.012700      0.000099      0.218650      0.000000\n"),
             std::string("Area of Concrete, Ac                                   =     0.281954 sq.m       \n"),
             std::string("Nom. Moment Capacity, Mn = 0.32 D As fpu               =      282.249 kN-m\n")})
        EXPECT_TRUE(Contains(rep, line)) << line << rep;
}

// ---- whole sections and jobs --------------------------------------------------------

// A hollow pile after a cased shaft with a steel core: the core's steel and
// its stresses stay behind, so the pile bends as it does alone.
TEST_F(PrestressedSectionTest, HollowPileAfterASteelCoreCarriesNoCoreMoment) {
    auto hollow_pile = [](int s) {
        SectionRecord& r = Prestressed_Pile(s, 6, 36.0, 6000.0, 400000.0, 0.2, Strands{}, On_Circle(12, 12.0));
        r.Void_Diameter = 18.0;
    };
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    hollow_pile(1);
    Compute(1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const int n = mei_tables().MEI_Num_Points(1, 1);
    std::vector<double> alone;
    for (int p = 1; p <= n; ++p) alone.push_back(mei_tables().MEI_Moment(1, 1, p));

    TearDown();
    SetUp();
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    test::Cased_Core_48(1, true);
    hollow_pile(2);
    Compute(1);
    Compute(2);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SectionWorkingSet& w = W();
    EXPECT_EQ(w.Moment_Core, 0.0);
    EXPECT_EQ(w.Stresses.Core_Force, 0.0);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(w.Stresses.Core_Steel_Slice_Force[i], 0.0) << i;
    ASSERT_EQ(mei_tables().MEI_Num_Points(2, 1), n);
    for (int p = 1; p <= n; ++p) EXPECT_EQ(mei_tables().MEI_Moment(2, 1, p), alone[p - 1]) << p;
}

// A drilled shaft after a prestressed pile, in a tension that cracks it: its
// bars take the thrust over their own area (twelve sq. in.), never over the
// strand area the pile left.
TEST_F(PrestressedSectionTest, BarsAfterStrandsStrainOverTheirOwnArea) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {0.0});
    Square_14(1, 0.2);
    test::Shaft_36(2);
    Compute(1);
    // The pile's tensile capacity is -330 kips; the shaft's -720.
    run_state().Axial_Thrust_List[1] = -600.0;
    Compute(2);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(W().Total_Strand_Area, 0.0);
    EXPECT_DOUBLE_EQ(W().Steel_Initial_Strain, -600.0 / 12.0 / 29000.0);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t k = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++k;
    return k;
}

// An EI-only job with one pile of each family (round, square and octagonal,
// solid and hollow) at two thrusts: each writes its loss block once, though
// the second thrust slices it again; its curves, capacities and summary; the
// section records keep the prestressing capacities in pounds.
TEST(PrestressedPileJob, EveryFamilyInAnEIOnlyJob) {
    test::JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) + "/prestressed_piles/input.dat"));
    const int result = job.run();
    EXPECT_LE(result, 0);
    const std::string rep = job.report();
    EXPECT_FALSE(Contains(rep, "Error No.")) << rep;
    EXPECT_EQ(Count(rep, "\nComputation of Loss of Prestress:\n"), 6u);
    const char* titles[] = {
        "Dimensions and Properties of Circular Prestressed Pile:",
        "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
        "Dimensions of Square Prestressed Pile Section:",
        "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
        "Dimensions and Properties of Octagonal Prestressed Pile:",
        "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
    };
    std::size_t from = 0;
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        const auto title = rep.find(std::string("\n") + titles[s - 1] + "\n", from);
        ASSERT_NE(title, std::string::npos);
        const std::string heading = "Summary of Results for Nominal (Unfactored) Moment Capacity for Section ";
        const auto summary = rep.find(heading + std::to_string(s), title);
        ASSERT_NE(summary, std::string::npos);
        const std::string part = rep.substr(title, summary - title);
        const MEITables& t = mei_tables();
        EXPECT_NEAR(t.Section_Axial_Cap_Compression[s],
                    1000.0 * Printed(part, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag"), 0.5);
        EXPECT_NEAR(t.Section_Axial_Cap_Tension[s], 1000.0 * Printed(part, "Axial Capacity in Tension, Nt = As fpu"), 0.5);
        EXPECT_LT(t.Section_Axial_Cap_Tension[s], 0.0);
        for (int k = 1; k <= 2; ++k) {
            const int points = mei_tables().MEI_Num_Points(s, k);
            EXPECT_GT(points, 10) << k;
            EXPECT_GT(mei_tables().Nominal_Moment_Capacity(s, k), 0.0) << k;
        }
        from = summary;
    }
    EXPECT_EQ(test::Lines_Containing(job.plot(), "Line 4acd").size(), 12u);
}

// Two strands on the bending axis of a hollow pile: once the concrete has
// cracked the neutral axis rises towards the compression face, and the curve
// ends at the first point where it lies within 0.1 D of it, marked "Z".
TEST(PrestressedPileJob, CurveThatEndsAtAShallowNeutralAxisShowsZ) {
    test::JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) + "/prestressed_piles/input.dat"));
    job.run();
    const std::string rep = job.report();
    const auto section2 = rep.find("\nPile Section No. 2:\n-------------------\n");
    const auto section3 = rep.find("\nPile Section No. 3:\n-------------------\n");
    ASSERT_NE(section2, std::string::npos);
    ASSERT_NE(section3, std::string::npos);
    const std::vector<std::string> lines = test::Split_Lines(rep.substr(section2, section3 - section2));
    int z_rows = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].size() < 3 || lines[i].substr(lines[i].size() - 3) != "CZ ") continue;
        ++z_rows;
        EXPECT_EQ(lines[i + 1], "") << "a Z row ends its table";
    }
    EXPECT_EQ(z_rows, 2);   // one per thrust
    EXPECT_TRUE(Contains(rep, "  Z = depth of tensile zone in concrete section is less than 10 percent of "));
    const int n = mei_tables().MEI_Num_Points(2, 1);
    ASSERT_GT(n, 1);
    EXPECT_LT(n, 150);
}


// The 24 in square pile of tests/data/prestressed_square_pile, modelled here
// from its input alone: f'c 6 ksi (Ec = 57 sqrt(f'c psi) ksi, peak at
// 1.7 f'c / Ec), 16 strands of 0.153 sq. in. of PCI 270 steel placed with
// 3 in of cover, five on each face and two on each side between them.
struct Square_Pile {
    static constexpr double W = 24.0, fc = 6.0, As1 = 0.153, Es = 28500.0;
    static constexpr double kStrandY[16] = {8.75,   8.75,   8.75,  8.75,  8.75, -8.75, -8.75, -8.75,
                                            -8.75,  -8.75,  4.375, 4.375, -4.375, -4.375, 0.0, 0.0};
    double Ec = 57.0 * std::sqrt(6000.0), e0 = 1.7 * fc / Ec;
    double es0 = 0.0;   // the strands' strain after losses

    double As() const { return 16 * As1; }
    double Strand_Inertia() const {
        double I = 0.0;
        for (double y : kStrandY) I += As1 * y * y;
        return I;
    }
    // Concrete in compression: the parabola to e0, then the line down to
    // 0.85 f'c at 0.0038; no tension (cracked).
    double Concrete(double e) const {
        if (e <= 0.0) return 0.0;
        const double x = e / e0;
        return x <= 1.0 ? fc * (2 * x - x * x) : fc * (1.0 - 0.15 * (e - e0) / (0.0038 - e0));
    }
    // PCI 270 seven-wire strand, alike in tension and compression.
    static double Strand(double e) {
        const double a = std::fabs(e);
        return a <= 0.0086 ? Es * e : std::copysign(270.0 - 0.04 / (a - 0.007), e);
    }
    // The uniform strain at which the uncracked section carries thrust T
    // (kips) without bending.
    double Uniform_Strain(double T) const {
        double lo = 0.0, hi = 0.002;
        for (int it = 0; it < 200; ++it) {
            const double e = 0.5 * (lo + hi);
            const double F = (W * W - As()) * Concrete(e) + As() * Strand(e + es0);
            (F < T ? lo : hi) = e;
        }
        return 0.5 * (lo + hi);
    }
    // Axial force (kips) and moment about mid-depth (in-kip) with the
    // compression edge at strain ecu and the neutral axis c below it: the
    // concrete in 4800 layers less the strands' holes, which take their
    // strain after losses plus the concrete's.
    std::pair<double, double> Force_And_Moment(double ecu, double c) const {
        const int n = 4800;
        const double dy = W / n;
        double F = 0.0, M = 0.0;
        for (int i = 0; i < n; ++i) {
            const double depth = (i + 0.5) * dy;
            const double f = Concrete(ecu * (c - depth) / c) * W * dy;
            F += f;
            M += f * (W / 2 - depth);
        }
        for (double y : kStrandY) {
            const double e = ecu * (c - (W / 2 - y)) / c;
            const double f = As1 * (Strand(e + es0) - Concrete(e));
            F += f;
            M += f * y;
        }
        return {F, M};
    }
    // The nominal moment capacity at thrust T: the moment with the edge at
    // 0.003 and the axis where the section carries T.
    double Nominal_Moment(double T) const {
        double lo = 0.5, hi = 60.0;
        for (int it = 0; it < 60; ++it) {
            const double c = 0.5 * (lo + hi);
            (Force_And_Moment(0.003, c).first < T ? lo : hi) = c;
        }
        return Force_And_Moment(0.003, 0.5 * (lo + hi)).second;
    }
    // The tangent stiffness of the transformed section at that strain.
    double Transformed_EI(double T) const {
        const double e = Uniform_Strain(T);
        const double Et = 2.0 * fc / e0 * (1.0 - e / e0);
        const double Is = Strand_Inertia();
        return Et * (W * W * W * W / 12.0 - Is) + Es * Is;
    }
};

// A symmetric prestressed section carries no moment before it bends: its
// first point is its transformed stiffness times the curvature, at every
// thrust (strands spread over a circle measured from their top sat high and
// bent it by 11.6 in-kip at zero curvature, 7 percent low at the first point).
TEST(PrestressedPileJob, SymmetricSquarePileStartsOnItsTransformedStiffness) {
    test::JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) + "/prestressed_square_pile/input.dat"));
    ASSERT_EQ(job.run(), 0) << job.report();
    Square_Pile pile;
    pile.es0 = section_working_set().Steel_Initial_Strain;
    // After 20 percent of loss of 495.7 kips, over 2.448 sq. in. at 28000 ksi.
    EXPECT_NEAR(pile.es0, -0.8 * 495.7 / (pile.As() * 28000.0), 1e-12);
    const double thrusts[] = {0.0, 324.0, 810.0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(mei_tables().MEI_Num_Points(1, k), 2);
        const double phi = mei_tables().MEI_Curvature(1, k, 1);
        const double want = pile.Transformed_EI(thrusts[k - 1]) * phi;
        EXPECT_NEAR(mei_tables().MEI_Moment(1, k, 1) / want, 1.0, 0.001) << want;
    }
}


// The precompression is counted once: the edge strain printed and compared
// with 0.003 is the strain the concrete law is evaluated at (the top slice's
// stress is the law's at the edge strain less half a slice of curvature), and
// the nominal capacity is the section's at that edge strain. With the
// prestrain added a second time the edge printed 0.0003079 beside a stress
// the law gives at 0.0001513, and Mn came 0.3 to 0.8 percent low.
TEST(PrestressedPileJob, EdgeStrainIsTheConcreteStrainOfTheCapacity) {
    test::JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) + "/prestressed_square_pile/input.dat"));
    ASSERT_EQ(job.run(), 0) << job.report();
    const SectionWorkingSet& w = section_working_set();
    Square_Pile pile;
    pile.es0 = w.Steel_Initial_Strain;
    const double thrusts[] = {0.0, 324.0, 810.0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int n = mei_tables().MEI_Num_Points(1, k);
        int checked = 0;
        for (int p = 1; p <= n; ++p) {
            const double edge = w.MPhi_Max_Comp_Strain(p, k);
            const double phi = w.MPhi_Curvature(p, k);
            EXPECT_DOUBLE_EQ(edge, phi * w.MPhi_NA_Depth(p, k)) << p;
            if (edge >= pile.e0) continue;   // past the peak the largest stress lies inside
            // (The stresses kept are those of the search's last trial, a
            // step of 1e-7 in below the axis it settles on.)
            const double top_slice = pile.Concrete(edge - phi * Square_Pile::W / 200.0);
            EXPECT_NEAR(w.MPhi_Max_Conc_Stress(p, k), top_slice, 1e-6 * pile.fc) << p;
            ++checked;
        }
        EXPECT_GT(checked, 10);
        const double Mn = pile.Nominal_Moment(thrusts[k - 1]);
        EXPECT_NEAR(mei_tables().Nominal_Moment_Capacity(1, k) / 1000.0 / Mn, 1.0, 0.001) << Mn;
    }
}

}  // namespace
}  // namespace kavro
