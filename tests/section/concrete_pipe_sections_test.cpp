// Reinforced concrete and steel pipe sections (types 0 to 4) through the
// section driver: axial capacities against hand values, the dimension blocks
// in both unit systems, the bar tables, placement errors and the stand-in of
// the moment-curvature analysis that follows the blocks.
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "concrete_sections_fixture.h"
#include "section_fixture.h"
#include "section/mei_tables.h"

namespace kavro {
namespace {

using test::Contains;
using test::SectionFixture;

// Written out in full so the hand values below match the code's own products to 1e-9.
constexpr double kPi = 3.141592653589793;
// Area of a solid circle of diameter d; Disc(36) = 1017.876 sq. in., the shaft's gross area.
double Disc(double d) { return kPi / 4.0 * d * d; }

// Concrete with the 7.5 sqrt(f'c) modulus of rupture, f'c in psi: the
// strain where the compression parabola f'c (2u - u^2), u = |e| / e0,
// mirrored into tension reaches fr, e0 = 1.7 f'c / Ec, Ec = 57000 sqrt(f'c).
struct Concrete_Law {
    // Ec_psi is the modulus in psi; et is the cracking strain, negative because it is a tension
    // strain.
    double Ec_psi, et;
};
// Worked for f'c = 4000 psi: Ec = 3604997, fr = 474.34, e0 = 0.0018863, fr / f'c = 0.118585. That
// gives u = 0.061163 and et = -1.1537e-4. The rectangle's (29000 x 4 + 3605 x 284) ksi-sq. in.
// times et gives the -131.501 kips printed below.
Concrete_Law Concrete_Of(double fc_psi) {
    const double Ec = 57000.0 * std::sqrt(fc_psi), fr = 7.5 * std::sqrt(fc_psi);
    const double e0 = 1.7 * fc_psi / Ec;
    // f'c (2u - u^2) = fr  ->  u = 1 - sqrt(1 - fr / f'c)
    return {Ec, -e0 * (1.0 - std::sqrt(1.0 - fr / fc_psi))};
}
// Turns kPa into psi, so the psi-based law can serve SI jobs.
constexpr double kPsiPerKPa = 0.145037738;

// ---- axial capacities ---------------------------------------------------------

struct CapacityCase {
    const char* name;
    int units;
    std::function<void()> build;
    // pn is the compression capacity (positive). cracking is the axial stiffness EA times et and
    // tensile is -fy As, both negative; a section with no concrete has cracking 0.
    double pn, cracking, tensile;   // kips or kN
    const char* pn_line;            // "" = not checked
};

// Hand values. Casings and cores: Acas = pi/4 (D^2 - (D-2t)^2), the core
// ring pi/4 (Dc^2 - (Dc-2tc)^2); a filled core is concrete inside the ring
// (the ring counted once, as steel), a hollow one takes its whole disc.
std::vector<CapacityCase> Capacity_Cases() {
    // Ec is divided by 1000 into ksi so that, with areas in sq. in., every product comes out in
    // kips.
    const Concrete_Law us = Concrete_Of(4000.0);
    const double Ec = us.Ec_psi / 1000.0, et = us.et;   // ksi
    // 48 in cased shaft, 0.5 in wall, 12 x 0.375 in core, ten 1.27 sq. in. bars.
    const double acas = Disc(48) - Disc(47), aring = Disc(12) - Disc(11.25), as = 12.7;
    // filled_ac is about 1709 and hollow_ac about 1609 sq. in., the Area of Concrete lines in the
    // two core blocks.
    const double filled_ac = Disc(47) - aring - as, hollow_ac = Disc(47) - Disc(12) - as;
    // Yields in ksi: 36 for the casing, 50 for the core, 60 for the bars; the moduli below follow
    // the same order.
    const double steel_pn = 36.0 * acas + 50.0 * aring + 60.0 * as;
    const double steel_ea = 29000.0 * acas + 29500.0 * aring + 29000.0 * as;
    // SI: f'c 27579 kPa, fy 413685 kPa; 0.3 x 0.6 m with four 645 sq. mm bars.
    const Concrete_Law si = Concrete_Of(27579.0 * kPsiPerKPa);
    // Ec_si goes back to kPa; the bars total 0.00258 sq. m, and the concrete is the 0.18 sq. m
    // gross area less the bars.
    const double Ec_si = si.Ec_psi / kPsiPerKPa, as_si = 4 * 0.000645, ac_si = 0.18 - as_si;
    // Each row pairs a builder with pn = fy As + 0.85 f'c Ac, cracking = (Es As + Ec Ac) et and
    // tensile = -fy As. For example, 0.85 x 4 x 284 + 240 = 1205.6 kips for the rectangle. The
    // pipe has no concrete, so its cracking load is 0. The coreless case reuses the filled-core
    // builder with Section_Type set to 2, which drops the core ring from every sum.
    return {
        {"12 x 24 rectangle, 4 sq. in. of bars", IUNITS_USCS, [] { test::Rectangle_12_By_24(1); },
         0.85 * 4.0 * (288.0 - 4.0) + 60.0 * 4.0, (29000.0 * 4.0 + Ec * 284.0) * et, -240.0,
         "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     1205.600 kips    "},
        {"36 in shaft, twelve 1.00 sq. in. bars", IUNITS_USCS, [] { test::Shaft_36(1); },
         0.85 * 4.0 * (Disc(36) - 12.0) + 60.0 * 12.0, (29000.0 * 12.0 + Ec * (Disc(36) - 12.0)) * et, -720.0,
         "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips    "},
        {"24 x 0.5 in pipe, Fy 36 ksi", IUNITS_USCS, [] { test::Pipe_24(1); }, 36.0 * (Disc(24) - Disc(23)), 0.0,
         -36.0 * (Disc(24) - Disc(23)), "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips    "},
        {"cased shaft with a filled core", IUNITS_USCS, [] { test::Cased_Core_48(1, true); },
         steel_pn + 0.85 * 4.0 * filled_ac, (steel_ea + Ec * filled_ac) * et, -steel_pn, ""},
        {"cased shaft with a hollow core", IUNITS_USCS, [] { test::Cased_Core_48(1, false); },
         steel_pn + 0.85 * 4.0 * hollow_ac, (steel_ea + Ec * hollow_ac) * et, -steel_pn, ""},
        {"cased shaft without core", IUNITS_USCS, [] { test::Cased_Core_48(1, true).Section_Type = 2; },
         36.0 * acas + 60.0 * as + 0.85 * 4.0 * (Disc(47) - as),
         (29000.0 * acas + 29000.0 * as + Ec * (Disc(47) - as)) * et, -(36.0 * acas + 60.0 * as), ""},
        {"SI rectangle", IUNITS_SI, [] { test::Rectangle_300_By_600_SI(1); },
         0.85 * 27579.0 * ac_si + 413685.0 * as_si, (199947961.0 * as_si + Ec_si * ac_si) * si.et,
         -413685.0 * as_si, ""},
    };
}

class ConcretePipeSectionTest : public SectionFixture {
protected:
    // A fresh job (one thrust, full analysis) with the section `build` puts
    // in as section 1, computed.
    void Compute_Fresh(int units, const std::function<void()>& build) {
        // TearDown then SetUp wipe everything the previous case left, so each case in a loop
        // starts from an empty job.
        TearDown();
        SetUp();
        Job(units, i_Analysis_Full, {100.0});
        build();
        // Sections are numbered from 1; the capacity tables below are read at the same index.
        Compute(1);
    }
};

TEST_F(ConcretePipeSectionTest, AxialCapacitiesAgainstHandValues) {
    for (const CapacityCase& c : Capacity_Cases()) {
        SCOPED_TRACE(c.name);
        Compute_Fresh(c.units, c.build);
        const SectionWorkingSet& w = section_working_set();
        // The tolerance is relative to pn. The cracking check below is 100 times looser but also
        // scales with pn, so the pipe's cracking value of 0 still gets a nonzero tolerance.
        const double tol = 1e-9 * std::fabs(c.pn);
        EXPECT_NEAR(w.Nominal_Axial_Capacity, c.pn, tol);
        EXPECT_NEAR(w.Cracking_Tension_Load, c.cracking, 1e-7 * std::fabs(c.pn));
        EXPECT_NEAR(w.Axial_Tensile_Capacity, c.tensile, tol);
        // The tables keep pounds in US customary jobs.
        const double to_record = c.units == IUNITS_USCS ? 1000.0 : 1.0;
        // Tensile capacity is stored with its negative sign, like the working set's.
        const MEITables& t = mei_tables();
        EXPECT_NEAR(t.Section_Axial_Cap_Compression[1], c.pn * to_record, tol * to_record);
        EXPECT_NEAR(t.Section_Axial_Cap_Tension[1], c.tensile * to_record, tol * to_record);
        const std::string rep = Report();
        // An empty pn_line starts with the terminating zero, so the print check is skipped for
        // that case.
        if (*c.pn_line) {
            // Bounding with newlines makes the whole printed line match, trailing spaces included.
            EXPECT_TRUE(Contains(rep, std::string("\n") + c.pn_line + "\n")) << rep;
        }
    }
}

// The cracking and tensile load lines of a rectangular pile, a drilled shaft
// and a steel pipe, as printed.
TEST_F(ConcretePipeSectionTest, CrackingAndTensileLines) {
    // Three sections in one job, so one report holds all three blocks.
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    test::Rectangle_12_By_24(1);
    test::Shaft_36(2);
    test::Pipe_24(3);
    for (int s = 1; s <= 3; ++s) {
        // Clears the run status before each section so an error from one section cannot stop the
        // next.
        Reset_Storage(run_status());
        Compute(s);
    }
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep,
                         "Tensile Load for Cracking of Concrete                  =     -131.501 kips    \n"
                         "Nominal Axial Tensile Capacity                         =     -240.000 kips    \n\n"));
    // For the shaft, (29000 x 12 + 3605 x 1005.876) x 1.1537e-4 gives the 458.502 kips of cracking
    // load.
    EXPECT_TRUE(Contains(rep,
                         "Tensile Load for Cracking of Concrete                  =     -458.502 kips    \n"
                         "Nominal Axial Tensile Capacity                         =     -720.000 kips    \n\n"));
    // A pipe has no concrete to crack: one tensile line, the load stays 0.
    EXPECT_TRUE(Contains(rep,
                         "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips    \n"
                         "Nominal Axial Tensile Capacity                         =    -1328.894 kips    \n\n"));
    // The working set holds the last section computed, the pipe.
    EXPECT_EQ(section_working_set().Cracking_Tension_Load, 0.0);
}

// ---- dimension blocks -----------------------------------------------------------

// The 36 in shaft: Ag = 1017.876 sq. in. (printed in 12 columns as 1018.),
// As / Ag = 1.18 percent, bars on R = (36 - 1.128)/2 - 3 = 14.436 in 30
// degrees apart: edge to edge 2R sin 15 deg - db = 6.344623 in, 8.46 times
// the 0.75 in aggregate.
TEST_F(ConcretePipeSectionTest, ShaftBlock) {
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    test::Shaft_36(1);
    Compute(1);
    // The block opens the report, after an empty line.
    const std::string want =
                         "\n"
                         "Dimensions and Properties of Drilled Shaft (Bored Pile):\n"
                         "--------------------------------------------------------\n"
                         "\n"
                         "Length of Section                                      =    40.000000 ft\n"
                         "Shaft Diameter                                         =    36.000000 in\n"
                         "Concrete Cover Thickness                               =     3.000000 in\n"
                         "Number of Reinforcing Bars                             =           12 bars\n"
                         "Yield Stress of Reinforcing Bars                       =       60000. psi\n"
                         "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi\n"
                         "Gross Area of Shaft                                    =        1018. sq. in.\n"
                         "Total Area of Reinforcing Steel                        =    12.000000 sq. in.\n"
                         "Area Ratio of Steel Reinforcement                      =         1.18 percent\n"
                         "Edge-to-Edge Bar Spacing                               =     6.344623 in\n"
                         "Maximum Concrete Aggregate Size                        =     0.750000 in\n"
                         "Ratio of Bar Spacing to Aggregate Size                 =         8.46\n"
                         "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in\n"
                         "\n"
                         "Axial Structural Capacities:\n"
                         "----------------------------\n"
                         "\n"
                         "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips    \n";
    const std::string rep = Report();
    // Only a prefix is compared: the report begins with this block, and what follows is tested
    // elsewhere.
    EXPECT_EQ(rep.substr(0, want.size()), want);
}

struct BlockCase {
    const char* name;
    int units;
    std::function<void()> build;
    // Each entry is matched as a whole line, so the spacing and width of the printed field are
    // checked too.
    std::vector<std::string> lines;   // whole lines of the block
};

// A few lines of every type's block, in each unit system. US customary
// stresses of types 0 to 3 in psi, the pipe's in ksi.
const BlockCase kBlocks[] = {
    {"rectangle US", IUNITS_USCS, [] { test::Rectangle_12_By_24(1); },
     {"Dimensions and Properties of Rectangular Concrete Pile:",
      "-------------------------------------------------------",
      "Length of Section                                      =    30.000000 ft",
      "Width of Section                                       =    12.000000 in",
      "Compressive Strength of Concrete                       =        4000. psi",
      // 7.5 sqrt(4000 psi), already in psi
      "Modulus of Rupture of Concrete                         =  -474.341649 psi",
      "Gross Area of Pile                                     =   288.000000 sq. in.",
      "Area Ratio of Steel Reinforcement                      =     1.388889 percent"}},
    {"rectangle SI", IUNITS_SI, [] { test::Rectangle_300_By_600_SI(1); },
     {"Length of Section                                      =    10.000000 m",
      "Depth of Section                                       =     0.600000 m",
      "Yield Stress of Reinforcing Bars                       =      413685. kPa",
      // 0.62 sqrt(f'c MPa) = 7.5 sqrt(4000 psi) in kPa
      "Modulus of Rupture of Concrete                         =       -3270. kPa",
      "Gross Area of Pile                                     =     0.180000 sq. m",
      "Area Ratio of Steel Reinforcement                      =     1.433333 percent"}},
    {"shaft SI, cage 50 mm off centre", IUNITS_SI, [] { test::Shaft_900_SI(1); },
     {"Shaft Diameter                                         =     0.900000 m",
      "Gross Area of Shaft                                    =     0.636173 sq. m",
      "Area Ratio of Steel Reinforcement                      =         0.62 percent",
      // R = (0.9 - 0.025)/2 - 0.075 = 0.3625 m, 45 degrees apart
      "Edge-to-Edge Bar Spacing                               =     0.252445 m",
      "Ratio of Bar Spacing to Aggregate Size                 =        12.62",
      "Offset of Center of Rebar Cage from Center of Pile     =     0.050000 m"}},
    {"cased shaft US", IUNITS_USCS, [] { test::Cased_Core_48(1, true).Section_Type = 2; },
     {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
      "------------------------------------------------------------------------------",
      "Outer Diameter of Casing                               =    48.000000 in",
      "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
      "Moment of Inertia of Steel Casing                      =       21045. in^4",
      "Yield Stress of Casing                                 =       36000. psi",
      "Area of Single Reinforcing Bar                         =     1.270000 sq. in.",
      // R = (47 - 1.27)/2 - 3 = 19.865 in inside the casing, 36 degrees apart
      "Edge-to-Edge Bar Spacing                               =    11.007245 in",
      "Area of Concrete                                       =        1722. sq. in.",
      "Cross-sectional Area of Steel Casing                   =    74.612826 sq. in.",
      "Area of All Steel (Casing and Bars)                    =    87.312826 sq. in.",
      "Area Ratio of All Steel to Gross Area of Pile          =         4.83 percent"}},
    {"cased shaft SI", IUNITS_SI, [] { test::Cased_1200_SI(1, 2, true); },
     {"Casing Wall Thickness                                  =     0.012000 m",
      "Elastic Modulus of Casing                              =   199947961. kPa",
      "Area of Concrete                                       =     1.077997 sq. m",
      "Area Ratio of All Steel to Gross Area of Pile          =         4.68 percent"}},
    {"filled core US", IUNITS_USCS, [] { test::Cased_Core_48(1, true); },
     {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
      "------------------------------------------------------------------------------------",
      "Moment of Inertia of Steel Core                        =   231.591024 in^4",
      "Elastic Modulus of Core                                =    29500000. psi",
      "Area of All Reinforcing Bars                           =    12.700000 sq. in.",
      "Area of Concrete                                       =        1709. sq. in.",
      "Cross-sectional Area of Steel Core                     =    13.695380 sq. in.",
      "Area of All Steel (Casing, Core, and Bars)             =   101.008206 sq. in.",
      "Area Ratio of All Steel to Gross Area                  =         5.58 percent",
      "Note that the core is assumed to be filled with concrete."}},
    {"hollow core US: the whole core disc leaves the concrete", IUNITS_USCS, [] { test::Cased_Core_48(1, false); },
     {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
      "Area of Concrete                                       =        1609. sq. in.",
      "Note that the core is assumed to be void of concrete."}},
    {"filled core SI", IUNITS_SI, [] { test::Cased_1200_SI(1, 3, true); },
     {"Outside Diameter of Core                               =     0.300000 m",
      "Yield Stress of Core                                   =      344738. kPa",
      "Cross-sectional Area of Steel Core                     =     0.009111 sq. m",
      "Area Ratio of All Steel to Gross Area                  =         5.49 percent"}},
    {"pipe US", IUNITS_USCS, [] { test::Pipe_24(1); },
     {"Dimensions and Properties of Steel Pipe Pile:", "---------------------------------------------",
      "Length of Section                                      =    50.000000 ft",
      "Yield Stress of Pipe                                   =    36.000000 ksi",
      "Elastic Modulus                                        =       29000. ksi",
      "Cross-sectional Area                                   =    36.913714 sq. in.",
      "Moment of Inertia                                      =        2549. in^4",
      "Elastic Bending Stiffness                              =    73931247. kip-in^2",
      // (24^3 - 23^3) / 6 = 276.1667 in^3; 36 ksi times it
      "Plastic Modulus, Z                                     =   276.166667in^3",
      "Plastic Moment Capacity = Fy Z                         =        9942.in-kip"}},
    {"pipe SI", IUNITS_SI, [] { test::Pipe_600_SI(1); },
     {"Pipe Wall Thickness                                    =     0.012500 m",
      "Yield Stress of Pipe                                   =      248211. kPa",
      "Cross-sectional Area                                   =     0.023071 sq. m",
      "Plastic Modulus, Z                                     =     0.004315m^3",
      "Plastic Moment Capacity = Fy Z                         =        1071.kN-m"}},
};

TEST_F(ConcretePipeSectionTest, BlockLinesOfEveryType) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.name);
        Compute_Fresh(c.units, c.build);
        const std::string rep = Report();
        // A line is found only when bounded by newlines, so a longer line that merely contains it
        // does not pass.
        for (const std::string& line : c.lines) EXPECT_TRUE(Contains(rep, "\n" + line + "\n")) << line << "\n" << rep;
        // A title stands on its rule.
        if (c.lines.size() > 1 && c.lines[1].rfind("---", 0) == 0) {
            EXPECT_TRUE(Contains(rep, "\n" + c.lines[0] + "\n" + c.lines[1] + "\n")) << rep;
        }
    }
}

// Bar counts and the lines a cage without bars on a circle leaves out.
TEST_F(ConcretePipeSectionTest, CagesWithoutCircleLines) {
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<std::string> present, absent;
    };
    // Absent strings are matched anywhere, so partial phrases are enough. "Ratio of Bar Spacing"
    // is the block line and "Ratio of bar spacing" is the note after the bar table. The last case
    // lists only the note and NaN as absent, so the block's ratio line is left unchecked there.
    const Case cases[] = {
        {"no bars",
         [] {
             SectionRecord& r = test::Shaft_36(1);
             // Both the circle flag and the bar count are cleared, so no circle data is left to
             // print.
             r.b_Rebar_In_Circle = false;
             r.NumBars = 0;
         },
         {"Number of Reinforcing Bars                             =            0 bars",
          "Area Ratio of Steel Reinforcement                      =         0.00 percent"},
         {"Concrete Cover Thickness", "Edge-to-Edge", "Maximum Concrete Aggregate", "Reinforcing Bar Dimensions"}},
        {"one bar, given by itself",
         [] { test::Bars_One_By_One(test::Shaft_36(1), {{9, 1.128, 1.0, 0.0, 0.0}}); },
         {"Number of Reinforcing Bars                             =            1 bar",
          "NOTE: The positions of the above rebars were input by the user"},
         {"Concrete Cover Thickness", "Edge-to-Edge", "Minimum spacing", "Ratio of bar spacing"}},
        // One bundle has no neighbour to be spaced from.
        {"one bundle of two bars", [] { test::Circle_Cage(test::Shaft_36(1), {1, 2, 1.128, 1.0, 3.0, 0.0}); },
         {"Concrete Cover Thickness                               =     3.000000 in",
          "Number of Reinforcing Bars                             =            2 bars"},
         {"Edge-to-Edge", "Maximum Concrete Aggregate", "Ratio of Bar Spacing", "Minimum spacing",
          "Ratio of bar spacing"}},
        {"no aggregate size", [] { test::Shaft_36(1).Max_Aggregate_Size = 0.0; },
         {"Edge-to-Edge Bar Spacing                               =     6.344623 in",
          "Maximum Concrete Aggregate Size                        =       0.0000 in"},
         {"Ratio of Bar Spacing", "Ratio of bar spacing"}},
        {"aggregate size below 0, printed as 0", [] { test::Shaft_36(1).Max_Aggregate_Size = -1e-320; },
         {"Maximum Concrete Aggregate Size                        =       0.0000 in"},
         {"Ratio of Bar Spacing", "Ratio of bar spacing", "NaN"}},
        {"aggregate size so small that the ratio overflows", [] { test::Shaft_36(1).Max_Aggregate_Size = 1e-320; },
         {"Maximum Concrete Aggregate Size                        =       0.0000 in"},
         {"Ratio of bar spacing", "NaN"}},
    };
    // Each case builds a fresh one-section job in US units.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compute_Fresh(IUNITS_USCS, c.build);
        const std::string rep = Report();
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(rep, "\n" + p + "\n")) << p << "\n" << rep;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(rep, a)) << a << "\n" << rep;
    }
}

// ---- bar tables -----------------------------------------------------------------

TEST_F(ConcretePipeSectionTest, PlacedBarTable) {
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    test::Shaft_36(1);
    Compute(1);
    const std::string rep = Report();
    // Bar 1 is at (R, 0) with R = 14.436. Bar 2 at 30 degrees gives R cos 30 = 12.501943 and R sin
    // 30 = 7.218.
    EXPECT_TRUE(Contains(rep,
                         "\nReinforcing Bar Dimensions and Positions Used in Computations:\n\n"
                         "     Bar          Bar Diam.      Bar Area          X              Y     \n"
                         "    Number         inches         sq. in.        inches         inches  \n"
                         "  ----------     ----------     ----------     ----------     ----------\n"
                         "      1            1.128000       1.000000      14.436000        0.00000\n"
                         "      2            1.128000       1.000000      12.501943       7.218000\n"));
    // R cos 90 deg is not exactly 0: written as a plain zero.
    EXPECT_TRUE(Contains(rep, "\n      4            1.128000       1.000000        0.00000      14.436000\n"));
    // Bar 12 mirrors bar 2 below the x axis; the minimum-spacing note equals the block's
    // edge-to-edge 6.344623 rounded to three places.
    EXPECT_TRUE(Contains(rep,
                         "\n     12            1.128000       1.000000      12.501943      -7.218000\n\n\n"
                         "NOTE: The positions of the above rebars were computed by Kavro\n\n"
                         "Minimum spacing between any two bars not equal to zero =  6.345 inches\n"
                         "between bars "));
    EXPECT_TRUE(Contains(rep, ".\n\nRatio of bar spacing to maximum aggregate size = 8.46\n\n"));
}

// Bundles on a 36 in shaft under 3 in of cover, db = 1 in: R = 14.5 in and
// the outer bars of a bundle touch, r = db / R apart.
TEST_F(ConcretePipeSectionTest, BundledBars) {
    // r is the angle, in radians, between the two outer bars of a bundle.
    const double R = 14.5, r = 1.0 / R;
    // Six pairs: bar 2 of the first bundle and bar 3 of the second are
    // 60 deg - r apart on R.
    const double pairs = 2.0 * R * std::sin((kPi / 3.0 - r) / 2.0) - 1.0;
    // Four triples: the block measures bars 2 and 4 (90 deg - r on R); the
    // inner bars, on R - 0.866 db, 90 deg apart, are closer still.
    const double triples_block = 2.0 * R * std::sin((kPi / 2.0 - r) / 2.0) - 1.0;
    // Rough values: pairs about 12.63 in, triples_block about 18.79 in, triples_inner about 18.28
    // in. So for triples the note's minimum is smaller than the block's spacing.
    const double triples_inner = 2.0 * (R - 0.8660254037844386) * std::sin(kPi / 4.0) - 1.0;
    struct Case { int bundles, per_bundle; double block, smallest; };
    const Case cases[] = {{6, 2, pairs, pairs}, {4, 3, triples_block, triples_inner}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.per_bundle);
        Compute_Fresh(IUNITS_USCS, [&] {
            test::Circle_Cage(test::Shaft_36(1), {c.bundles, c.per_bundle, 1.0, 0.79, 3.0, 0.0});
        });
        // The expected lines are formatted with the same widths as the report, %9.6f for the block
        // and %6.3f for the note.
        char block[120], smallest[120];
        std::snprintf(block, sizeof block, "\nEdge-to-Edge Bar Spacing                               =    %9.6f in\n",
                      c.block);
        std::snprintf(smallest, sizeof smallest,
                      "\nMinimum spacing between any two bars not equal to zero = %6.3f inches\n", c.smallest);
        const std::string rep = Report();
        EXPECT_TRUE(Contains(rep, block)) << block << rep;
        EXPECT_TRUE(Contains(rep, smallest)) << smallest << rep;
    }
}

// Bars given one by one keep their own sizes and their given centres (the
// cage offset is printed but moves nothing); the closest pair is unique.
TEST_F(ConcretePipeSectionTest, BarsGivenOneByOne) {
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    SectionRecord& r = test::Shaft_36(1);
    // Four bars at (10, 0), (0, 10), (-12, 0) and (0, -12). Bars 1 and 2 are 13.078 apart, bars 3
    // and 4 12 sqrt 2 - 1 = 15.97, and 1 and 3 are 21. So the closest pair is unique.
    test::Bars_One_By_One(r, {{8, 1.0, 0.79, 10.0, 0.0}, {9, 1.128, 1.0, 0.0, 10.0}, {8, 1.0, 0.79, -12.0, 0.0},
                              {8, 1.0, 0.79, 0.0, -12.0}});
    // The offset is set after the bars; the check on Bar_Y[2] below shows it moves none of them.
    r.Cage_Offset = 0.5;
    Compute(1);
    const SectionGeometry& g = section_working_set().Geometry;
    EXPECT_EQ(g.Bar_Y[2], 10.0);
    EXPECT_EQ(g.Bar_Diameter[2], 1.128);
    const std::string rep = Report();
    for (const char* absent : {"Concrete Cover Thickness", "Edge-to-Edge", "Maximum Concrete Aggregate"})
        EXPECT_FALSE(Contains(rep, absent)) << absent;
    EXPECT_TRUE(Contains(rep, "\nOffset of Center of Rebar Cage from Center of Pile     =     0.500000 in\n"));
    // Three 0.79 bars plus one 1.00 bar give 3.37 sq. in.
    EXPECT_TRUE(Contains(rep, "\nTotal Area of Reinforcing Steel                        =     3.370000 sq. in.\n"));
    // 10 sqrt 2 - (1 + 1.128)/2 = 13.078136 between bars 1 and 2.
    EXPECT_TRUE(Contains(rep,
                         "\n      2            1.128000       1.000000        0.00000      10.000000\n"
                         "      3            1.000000       0.790000     -12.000000        0.00000\n"));
    // 13.078 / 0.75 aggregate gives the 17.44 ratio.
    EXPECT_TRUE(Contains(rep,
                         "NOTE: The positions of the above rebars were input by the user\n\n"
                         "Minimum spacing between any two bars not equal to zero = 13.078 inches\n"
                         "between bars 1 and 2.\n\n"
                         "Ratio of bar spacing to maximum aggregate size = 17.44\n\n"));
}

TEST_F(ConcretePipeSectionTest, SIBarTableInMillimetres) {
    Job(IUNITS_SI, i_Analysis_Full, {100.0});
    test::Shaft_900_SI(1);
    Compute(1);
    const std::string rep = Report();
    EXPECT_TRUE(Contains(rep, "\n    Number         meters         sq. m.         meters         meters  \n"));
    // The cage is 50 mm off centre: bar 1 at (0.3625, 0.05).
    EXPECT_TRUE(Contains(rep, "\n      1            0.025000      0.0004910       0.362500       0.050000\n"));
    // 2 x 0.3625 x sin 22.5 deg - 0.025 = 0.252445 m. The note prints it in millimetres, while the
    // block keeps metres.
    EXPECT_TRUE(Contains(rep, "\nMinimum spacing between any two bars not equal to zero = 252.45 millimeters\n"));
}

// A rectangle lists its bars as given, with their size index.
TEST_F(ConcretePipeSectionTest, RectangleBarDetails) {
    for (int units : {IUNITS_USCS, IUNITS_SI}) {
        SCOPED_TRACE(units);
        // The lambda captures units by value, so it can be stored and called by Compute_Fresh.
        Compute_Fresh(units, [units] {
            if (units == IUNITS_USCS) test::Rectangle_12_By_24(1);
            else test::Rectangle_300_By_600_SI(1);
        });
        const std::string rep = Report();
        const std::string units_line =
            units == IUNITS_USCS
                ? "  Number           Index             in             sq. in.             in              in      \n"
                : "  Number           Index             m              sq. m               m               m       \n";
        // Row 4 shows the size index (9 in US, 8 in SI) next to the bar's own diameter and
        // position.
        const std::string row4 =
            units == IUNITS_USCS
                ? "    4                9              1.128000         1.000000        -3.500000         9.500000\n"
                : "    4                8              0.028700         0.000645        -0.090000         0.240000\n";
        // The SI tensile capacity is 413685 x 0.00258 = 1067.307 kN. The bar details header must
        // follow it after one blank line.
        EXPECT_TRUE(Contains(rep,
                             "Nominal Axial Tensile Capacity                         =    " +
                                 std::string(units == IUNITS_USCS ? " -240.000 kips    " : "-1067.307 kN      ") +
                                 "\n\nReinforcing Bar Details:\n\n"
                                 "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y\n" +
                                 units_line +
                                 "----------     ------------     ------------     ------------     ------------     ------------\n"))
            << rep;
        EXPECT_TRUE(Contains(rep, "\n" + row4)) << rep;
        // Rectangles use the Bar Details table, never the placed-bar table of circular sections.
        EXPECT_FALSE(Contains(rep, "Used in Computations"));
    }
}

// A rectangle marked with bars on a circle keeps the positions the reader
// placed (no table of its own); a pipe keeps no bars of the section before.
TEST_F(ConcretePipeSectionTest, WorkingBarsOfRectangleOnCircleAndPipe) {
    Job(IUNITS_USCS, i_Analysis_Full, {100.0});
    SectionRecord& r = test::Rectangle_12_By_24(1);
    test::Circle_Cage(r, {4, 1, 1.0, 0.79, 2.0, 0.0});
    const double x[4] = {8.5, 0.0, -8.5, 0.0}, y[4] = {0.0, 8.5, 0.0, -8.5};
    // Positions are written after Circle_Cage; the loop below shows Compute keeps them as given.
    for (int i = 1; i <= 4; ++i) {
        r.Bar_X[i] = x[i - 1];
        r.Bar_Y[i] = y[i - 1];
    }
    // The pipe is added before either section is computed, so computing section 1 must not pick up
    // its data.
    test::Pipe_24(2);
    Compute(1);
    const SectionWorkingSet& w = section_working_set();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.Geometry.Bar_X[i], x[i - 1]) << i;
        EXPECT_EQ(w.Geometry.Bar_Y[i], y[i - 1]) << i;
    }
    // Four 0.79 sq. in. bars: 0.85 x 4 x (288 - 3.16) + 60 x 3.16.
    EXPECT_NEAR(w.Nominal_Axial_Capacity, 0.85 * 4.0 * (288.0 - 4 * 0.79) + 60.0 * 4 * 0.79, 1e-9);
    Reset_Storage(run_status());
    Compute(2);
    // w is a reference to the shared working set, so after Compute(2) it shows the pipe, with none
    // of section 1's four bars.
    EXPECT_EQ(w.Geometry.Num_Bars, 0);
    EXPECT_EQ(w.Total_Bar_Area, 0.0);
    const std::string rep = Report();
    EXPECT_FALSE(Contains(rep, "Reinforcing Bar Details"));
    EXPECT_FALSE(Contains(rep, "Used in Computations"));
}

// ---- placement errors and the end of the section ----------------------------------

// A cage that cannot be placed ends the section before its block: errors 39
// and 40 refuse the placement, 41 and 44 report and place, and the status
// stops the section either way.
TEST_F(ConcretePipeSectionTest, PlacementErrorsEndTheSection) {
    struct Case { const char* name; std::function<void(SectionRecord&)> change; int status; const char* header; };
    // With the 1.27 in bars inside the 47 in casing: no cover gives error 41. A 47.5 in bar
    // exceeds the 47 in inside (39). Cover 23 gives R = (47 - 1.27)/2 - 23 = -0.135, error 44.
    const Case cases[] = {
        {"no cover", [](SectionRecord& r) { r.Circle_Bar_Cover = 0.0; }, 241, "**** Runtime Error No. 41 ****"},
        {"bar wider than the inside of the casing", [](SectionRecord& r) { r.Circle_Bar_Diameter = 47.5; }, 239,
         "**** Runtime Error No. 39 ****"},
        {"no circle inside the casing", [](SectionRecord& r) { r.Circle_Bar_Cover = 23.0; }, 244,
         "**** RUNTIME ERROR NO. 44 ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compute_Fresh(IUNITS_USCS, [&] { c.change(test::Cased_Core_48(1, true)); });
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        // The capacity tables keep 0 for the section, so its capacities were never computed.
        EXPECT_EQ(mei_tables().Section_Axial_Cap_Compression[1], 0.0);
        EXPECT_EQ(mei_tables().Section_Axial_Cap_Tension[1], 0.0);
        const std::string rep = Report();
        EXPECT_TRUE(Contains(rep, c.header)) << rep;
        EXPECT_FALSE(Contains(rep, "Dimensions and Properties")) << rep;
        // The section also ends without a No. 49 error after the placement error.
        EXPECT_FALSE(Contains(rep, "Runtime Error No. 49")) << rep;
    }
}

// A whole job with a drilled shaft: the input echo, the section's block,
// capacities and bar table, then its moment-curvature analysis.
TEST(ConcreteSectionJob, BlocksComeBeforeTheMomentCurvatureAnalysis) {
    // KAVRO_EXAMPLES is a path macro; the example's whole input is read into one string.
    std::ifstream in(std::string(KAVRO_EXAMPLES) + "/soft_clay_pile/input.dat");
    std::ostringstream text;
    text << in.rdbuf();
    std::string input = text.str();
    // Everything from the SECTIONS heading up to SOIL LAYERS is replaced with one section.
    const auto from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    ASSERT_NE(from, std::string::npos);
    // The section data repeats the 36 in shaft's values with a 60 ft length. The capacity and
    // spacing lines expected below are therefore the same as in the fixture tests, and the length
    // is checked at the end.
    input.replace(from, to - from,
                  "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                  "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3.0\n0\n");
    test::JobDir job;
    job.write_job(input);
    // A run exit code of 0 is required before the report is searched.
    EXPECT_EQ(job.run(), 0);
    const std::string rep = job.report();
    const auto block = rep.find("Dimensions and Properties of Drilled Shaft (Bored Pile):");
    const auto capacity = rep.find("=     4139.978 kips");
    const auto table = rep.find("Minimum spacing between any two bars not equal to zero =  6.345 inches");
    // The Concrete Properties heading marks the start of the moment-curvature analysis. The checks
    // below require the block, the capacity line and the spacing note to come before it, in that
    // order.
    const auto error = rep.find("\nConcrete Properties:\n");
    ASSERT_NE(block, std::string::npos) << rep;
    ASSERT_NE(error, std::string::npos) << rep;
    EXPECT_LT(block, capacity);
    EXPECT_LT(capacity, table);
    EXPECT_LT(table, error);
    EXPECT_TRUE(Contains(rep, "\nLength of Section                                      =    60.000000 ft\n"));
}

}  // namespace
}  // namespace kavro
