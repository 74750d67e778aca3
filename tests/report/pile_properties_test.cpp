// The block "Pile Structural Properties and Geometry" of the input echo: its
// frame and diameter table, the lines of every section type in the units of
// the input, and Input Data Error 27.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "input/block_readers.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "report/pile_properties.h"
#include "report/report_writer.h"
#include "echo_lines.h"
#include "report_fixture.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Has_Block;
using test::Line_Index;
using test::Split_Lines;
using test::To56;

// A property line: the value field (12 columns) as the width-12 real writer
// gives it, written out here by hand.
std::string Prop(const std::string& label, const std::string& field, const std::string& unit) {
    // Joins the label as To56 gives it, then "= ", then the already formatted 12-column field, one
    // space and the unit. The field is passed as text, so each expected value is checked character
    // by character: a 40 ft length must appear as "   40.000000".
    return To56(label) + "= " + field + " " + unit;
}

// An 80-character dash rule. It frames the block title above and below in WholeBlockUS.
const std::string kRule(80, '-');

// Builds failure output for Has_Block checks. Each line gets "|" before its newline, so trailing
// blanks, which many expected lines depend on, stay visible.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "|\n";
    return s;
}

// Every test starts and ends from reset storage. Options, soil profile, pile sections and run
// status set by one test therefore never reach the next.
class PileProperties : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }
    // Resetting after the test as well leaves nothing of this job for whatever runs afterwards.
    void TearDown() override { Reset_All_Storage(); }

    // A job of `units` with the sections added by Add(); the profile follows
    // the sections, each 24 wide unless set otherwise.
    static void Job(int units) {
        // Job resets storage itself, so a loop over cases can build a fresh job on each round
        // without relying on SetUp.
        Reset_All_Storage();
        // Both the unit code and the unit labels are set. The echo's unit texts (ft and in, m and
        // kN, or the generic L and F) come from these, so they must be in place before Echo runs.
        edit_options().IUNITS = units;
        Set_Unit_Labels(units);
    }
    // Appends one section below those already present. Section s spans from the current pile
    // length to that length plus `length`, and it owns profile points 2s-1 and 2s, both given the
    // same width. For example, a 20-long section added after one of 40 gets points 3 and 4 at
    // depths 40 and 60.
    static SectionRecord& Add(int type, double length = 40.0, double width = 24.0) {
        PileSections& ps = edit_pile_sections();
        // Section numbers start at 1. The first call therefore uses s = 1 and fills slots 1 and 2
        // of the depth and width arrays.
        const int s = ++ps.Num_Sections;
        // Two profile points per section. The diameter table prints one row per point, which is
        // why a single section gives "defined using 2 points".
        ps.Num_Section_Points = 2 * s;
        // The top point must take the pile length before the increment and the bottom point after
        // it. Swapping these lines would shift every depth by one section.
        ps.Section_Depth_Range[2 * s - 1] = ps.Pile_Length;
        ps.Pile_Length += length;
        ps.Section_Depth_Range[2 * s] = ps.Pile_Length;
        // The width here is what the p-y diameter table prints. It is separate from
        // Section_Diameter, which tests set on the returned record for the section lines.
        ps.Section_Width_Range[2 * s - 1] = ps.Section_Width_Range[2 * s] = width;
        // Returned by reference so callers can fill type-specific fields after the call. Only the
        // type and the length are set here.
        SectionRecord& r = ps.Section_Record[s];
        r.Section_Type = type;
        r.Section_Length = length;
        return r;
    }
    // Captures the report channel only while the writer runs, expects the writer to report
    // success, and splits the captured text into lines. Tests that expect a failure call
    // Write_Pile_Properties themselves.
    static std::vector<std::string> Echo() {
        CapturedChannels ch;
        EXPECT_TRUE(Write_Pile_Properties());
        return Split_Lines(ch.report_text());
    }
};

// One steel pipe in US units: the whole block, line by line.
TEST_F(PileProperties, WholeBlockUS) {
    // US units give feet for depths and pile length, and inches for the diameter column and
    // section dimensions.
    Job(IUNITS_USCS);
    // Printed with four decimals in the frame, so 2.5 appears as "2.5000 ft".
    edit_soil_profile().Ground_Surface_Depth = 2.5;
    // Type 4 is echoed as a steel pipe pile, with three lines: length, diameter and shear
    // capacity.
    SectionRecord& r = Add(4);
    r.Section_Diameter = 24.0;
    // A positive capacity prints in the width-12 real form "150000.". A capacity of 0 or less
    // prints as 0.0000 instead.
    r.Shear_Capacity = 150000.0;
    // The whole echo is compared, not a sub-block. This includes the leading blank, both rules,
    // the 2-row table built from the one section's two profile points, and three trailing blanks,
    // so any extra or missing line fails.
    const std::vector<std::string> want = {
        "",
        kRule,
        std::string(21, ' ') + "Pile Structural Properties and Geometry",
        kRule,
        "",
        To56("Number of pile sections defined ") + "=            1",
        To56("Total length of pile ") + "=       40.000 ft",
        To56("Depth of ground surface below top of pile") + "=       2.5000 ft",
        "",
        "Pile diameters used for p-y curve computations are defined using 2 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1             0.000           24.0000",
        "  2            40.000           24.0000",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        "----------------------------------------------",
        "",
        "Pile Section No. 1:",
        "",
        "   Section 1 is a steel pipe pile",
        Prop("   Length of section", "   40.000000", "ft"),
        Prop("   Pile diameter", "   24.000000", "in"),
        Prop("   Shear capacity of section", "     150000.", "lbs"),
        "",
        "",
        "",
    };
    EXPECT_EQ(Echo(), want);
    // A successful echo leaves the run's error code at 0.
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// The lines after "Pile Section No. 1:" of every type 0 to 13 in US units.
TEST_F(PileProperties, SectionLinesOfEveryTypeUS) {
    // Each case names a section type, gives a setter for its fields, and lists lines that must
    // appear together somewhere in the echo. The list may be only part of the section's output.
    struct Case {
        const char* name;
        std::function<void(SectionRecord&)> set;
        std::vector<std::string> lines;
    };
    // Shared expected lines. Every case uses Add's default 40 ft length, and no_shear is what a
    // section prints when no positive shear capacity is set.
    const std::string len = Prop("   Length of section", "   40.000000", "ft");
    const std::string shear = Prop("   Shear capacity of section", "     150000.", "lbs");
    const std::string no_shear = Prop("   Shear capacity of section", "      0.0000", "lbs");
    auto dim = [](const std::string& label, const std::string& field) { return Prop(label, field, "in"); };
    // Fields for 24, 6 and 1 in width 12 with six decimals, used for diameters, voids and
    // chamfers.
    const std::string d24 = "   24.000000", d6 = "    6.000000", d1 = "    1.000000";
    // elastic(shape) returns a setter that gives every elastic-type field the same values and
    // varies only the shape code. Cases for types 11 and 12 thus differ by shape alone. Top and
    // bottom values differ so each line shows which one it printed.
    auto elastic = [](int shape) {
        return [shape](SectionRecord& r) {
            r.Elastic_Shape = shape;
            r.Shape_Width_Top = 14.585;
            r.Shape_Width_Bottom = 12.0;
            r.Shape_Depth_Top = 13.83;
            r.Shape_Depth_Bottom = 0.5;
            r.Flange_Thickness = 0.695;
            r.Web_Thickness = 0.615;
            r.Area_Top = 21.4;
            r.Area_Bottom = 20.0;
            r.Inertia_Top = 729.0;
            r.Inertia_Bottom = 500.0;
            r.Elastic_Modulus = 29e6;
            r.Plastic_Moment_Top = 9e6;
            r.Plastic_Moment_Bottom = 8e6;
            r.Shear_Capacity = 150000.0;
            r.Shear_Capacity_Bottom = 100000.0;
            r.Section_Diameter = 36.0;   // drilled hole of an embedded pole
        };
    };
    // E I = 29e6 x 729 = 2.1141e10 and 29e6 x 500 = 1.45e10 lbs-in^2.
    const std::string ei_top = "  0.2114E+11", ei_bottom = "  0.1450E+11";
    // Shape codes select the layout: 1 rectangle, 2 circle, 3 pipe, 4 strong H-pile, 6 embedded
    // pole; 0 and 7 match none. In "12 rectangle", the unused bottom capacity is 9e6 x (12 x 0.25)
    // / (14.585 x 191.27) = 9e6 x 0.0010754, which is about 9679. For the pole it is 9e6 x
    // 0.55696, about 5012645.
    const std::vector<Case> cases = {
        {"0", [](SectionRecord& r) { r.Shear_Capacity = 150000.0; },
         {"   Section 1 is a rectangular concrete pile", len, shear, ""}},
        {"1", [&](SectionRecord& r) { r.Section_Diameter = 24.0; r.Shear_Capacity = 150000.0; },
         {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", len, dim("   Shaft Diameter", d24), shear}},
        {"2", [](SectionRecord& r) { r.Section_Diameter = 24.0; },
         {"   Section 1 is a drilled shaft with permanent casing", len, dim("   Casing outside diameter", d24),
          no_shear}},
        {"3", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.b_FillCoreWithConcrete = true; },
         {"   Section 1 is a drilled shaft with casing and concrete-filled core", len,
          dim("   Section Diameter", d24), no_shear}},
        {"-3", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.b_FillCoreWithConcrete = false; },
         {"   Section 1 is a drilled shaft with casing and void core", len, dim("   Section Diameter", d24)}},
        {"4", [](SectionRecord& r) { r.Section_Diameter = 24.0; },
         {"   Section 1 is a steel pipe pile", len, dim("   Pile diameter", d24), no_shear}},
        {"5", [](SectionRecord& r) { r.Section_Diameter = 24.0; },
         {"   Section 1 is a round prestressed concrete pile", len, dim("   Pile Diameter", d24), no_shear}},
        {"6", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.Void_Diameter = 6.0; },
         {"   Section 1 is a circular prestressed concrete pile with void", len, dim("   Pile Diameter", d24),
          dim("   Void Diameter", d6), no_shear}},
        {"7", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.Corner_Chamfer = 1.0; },
         {"   Section 1 is a square prestressed concrete pile", len, dim("   Pile Width", d24),
          dim("   Corner Chamfer", d1), no_shear}},
        {"8", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.Void_Diameter = 6.0; r.Corner_Chamfer = 1.0; },
         {"   Section 1 is a square prestressed concrete pile with void", len, dim("   Pile Width", d24),
          dim("   Void Diameter", d6), dim("   Corner Chamfer", d1), no_shear}},
        {"9", [](SectionRecord& r) { r.Section_Diameter = 24.0; },
         {"   Section 1 is an octagonal prestressed concrete pile", len, dim("   Pile Width", d24), no_shear}},
        {"10", [](SectionRecord& r) { r.Section_Diameter = 24.0; r.Void_Diameter = 6.0; },
         {"   Section 1 is an octagonal prestressed concrete pile with void", len, dim("   Pile Width", d24),
          dim("   Void Diameter", d6), no_shear}},
        {"11 rectangle", elastic(1),
         {"   Section 1 is an elastic pile", To56("   Cross-sectional shape") + "=     rectangular", len,
          dim("   Width of top of section", "   14.585000"), dim("   Width of bottom of section", "   12.000000"),
          dim("   Top Section Depth", "   13.830000"), dim("   Bottom Section Depth", "    0.500000"),
          Prop("   Top Area", "   21.400000", "sq. in"), Prop("   Bottom Area", "   20.000000", "sq. in"),
          Prop("   Moment of Inertia at Top", "  729.000000", "in^4"),
          Prop("   Moment of Inertia at Bottom", "  500.000000", "in^4"),
          Prop("   Elastic Modulus", "   29000000.", "psi"), ""}},
        {"11 pipe", elastic(3),
         {To56("   Cross-sectional Shape") + "=   Circular Pipe", len, dim("   Width of top of section", "   14.585000"),
          dim("   Width of bottom of section", "   12.000000"), dim("   Wall Thickness at Top", "   13.830000"),
          dim("   Wall Thickness at Bottom", "    0.500000"), Prop("   Top Area", "   21.400000", "sq. in")}},
        // Eight property lines, the last the modulus.
        {"11 strong-axis H-pile", elastic(4),
         {To56("   Cross-sectional Shape") + "= Strong H-Pile", len, dim("   Flange Width", "   14.585000"),
          dim("   Section Depth", "   13.830000"), dim("   Flange Thickness", "    0.695000"),
          dim("   Web Thickness", "    0.615000"), Prop("   Section Area", "   21.400000", "sq. in"),
          Prop("   Moment of Inertia", "  729.000000", "in^4"), Prop("   Elastic Modulus", "   29000000.", "psi"),
          ""}},
        {"11 embedded pole", elastic(6),
         {To56("   Cross-sectional Shape") + "= Embedded Pole", len, dim("   Diameter of drilled hole", "   36.000000"),
          dim("   Diameter of pole at top of section", "   14.585000"),
          dim("   Diameter of pole at bottom of section", "   12.000000"),
          Prop("   Area of pole at top of section", "   21.400000", "sq. in"),
          Prop("   Area of pole area at bottom of section", "   20.000000", "sq. in"),
          Prop("   Moment of inertia of pole at top of section", "  729.000000", "in^4"),
          Prop("   Moment of inertia of pole at bottom of section", "  500.000000", "in^4"),
          Prop("   Elastic modulus of pole", "   29000000.", "lbs/in^2"),
          Prop("   Computed EI at top of section", ei_top, "lbs-in^2"),
          Prop("   Computed EI at bottom of section", ei_bottom, "lbs-in^2"), ""}},
        {"11 without a known shape", elastic(7), {"   Section 1 is an elastic pile", "", "", ""}},
        {"12 circle", elastic(2),
         {"   Section 1 is an elastic pile with a specified moment capacity",
          To56("   Cross-sectional Shape") + "=        Circular", len,
          dim("   Width of top of section", "   14.585000"), dim("   Width of bottom of section", "   12.000000"),
          Prop("   Top Area", "   21.400000", "sq. in")}},
        // Eleven property lines, then the two shear lines.
        {"12 strong-axis H-pile", elastic(4),
         {To56("   Cross-sectional Shape") + "=   Strong H-Pile", len, dim("   Flange Width", "   14.585000"),
          dim("   Section Depth", "   13.830000"), dim("   Flange Thickness", "    0.695000"),
          dim("   Web Thickness", "    0.615000"), Prop("   Section Area", "   21.400000", "sq. in"),
          Prop("   Moment of Inertia", "  729.000000", "in^4"), Prop("   Elastic Modulus", "   29000000.", "psi"),
          Prop("   Plastic Moment Capacity", "    9000000.", "in-lb"),
          Prop("   Top Elastic Bending Stiffness", ei_top, "lbs-in^2"),
          Prop("   Bot Elastic Bending Stiffness", ei_bottom, "lbs-in^2"),
          Prop("   Shear Capacity at top of section", "     150000.", "lbs"),
          Prop("   Shear Capacity at bottom of section", "     100000.", "lbs"), ""}},
        // The bottom plastic moment is not the one taken there: 9e6 scaled by
        // the section modulus, (12 x 0.5^2) / (14.585 x 13.83^2) for the
        // rectangle, (12 / 14.585)^3 for the pole.
        {"12 rectangle", elastic(1),
         {Prop("   Elastic Modulus", "   29000000.", "psi"),
          Prop("   Plastic Moment Capacity at Top", "    9000000.", "in-lb"),
          Prop("   Plastic Moment Capacity at Bottom", "    8000000.", "in-lb"),
          Prop("   Not used: capacity at bottom follows the taper", "       9679.", "in-lb"),
          Prop("   Top Elastic Bending Stiffness", ei_top, "lbs-in^2"),
          Prop("   Bot Elastic Bending Stiffness", ei_bottom, "lbs-in^2"),
          Prop("   Shear Capacity at top of section", "     150000.", "lbs")}},
        {"12 embedded pole", elastic(6),
         {Prop("   Elastic modulus of pole", "   29000000.", "psi"),
          Prop("   Computed EI at top of section", ei_top, "lbs-in^2"),
          Prop("   Computed EI at bottom of section", ei_bottom, "lbs-in^2"),
          Prop("   Plastic moment capacity at top of section", "    9000000.", "in-lb"),
          Prop("   Plastic moment capacity at bottom of section", "    8000000.", "in-lb"),
          Prop("   Not used: capacity at bottom follows the taper", "    5012645.", "in-lb"),
          Prop("   Shear Capacity at top of section", "     150000.", "lbs")}},
        {"12 without a known shape",
         [&](SectionRecord& r) {
             // Shape 0 matches no named shape, so only the title and the two shear lines are
             // expected. The top shear is cleared to show that 0 prints as 0.0000.
             elastic(0)(r);
             r.Shear_Capacity = 0.0;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          Prop("   Shear Capacity at top of section", "      0.0000", "lbs"),
          Prop("   Shear Capacity at bottom of section", "      0.0000", "lbs"), ""}},
        {"12 shears 0 and 500",
         [&](SectionRecord& r) {
             // A top capacity of 0 with a bottom of 500 prints 0.0000 on both lines. The bottom
             // value is not shown when the top is zero.
             elastic(7)(r);
             r.Shear_Capacity = 0.0;
             r.Shear_Capacity_Bottom = 500.0;
         },
         {Prop("   Shear Capacity at top of section", "      0.0000", "lbs"),
          Prop("   Shear Capacity at bottom of section", "      0.0000", "lbs")}},
        {"12 shears 200 and -5",
         [&](SectionRecord& r) {
             // With a nonzero top, the bottom prints as given, even at -5. This differs from the
             // single shear line of other types, where negative values show as 0.
             elastic(7)(r);
             r.Shear_Capacity = 200.0;
             r.Shear_Capacity_Bottom = -5.0;
         },
         {Prop("   Shear Capacity at top of section", "  200.000000", "lbs"),
          Prop("   Shear Capacity at bottom of section", "   -5.000000", "lbs")}},
        {"13 moment and EI",
         [](SectionRecord& r) {
             r.Section_Diameter = 36.0;
             r.Shear_Capacity = -1.0;
             r.b_Input_MEI = r.b_MEI_Given_As_EI = true;
             r.Input_MEI_Num_Curves = 1;
             r.Input_MEI_Thrust[1] = 50000.0;
             r.Input_MEI_Num_Points[1] = 2;
             r.Input_MEI_Moment[1][1] = 0.0;
             r.Input_MEI_EI[1][1] = 4e9;
             r.Input_MEI_Moment[1][2] = 3e6;
             r.Input_MEI_EI[1][2] = 3e9;
         },
         {"   Section 1 is a pile with user-defined nonlinear bending properties", len,
          dim("   Section diameter", "   36.000000"), no_shear,
          To56("   Number of axial thrust force values") + "=            1", "",
          Prop("   Axial Thrust Force No. (1)", "      50000.", "lbs"),
          To56("   Number of Moment-vs.-EI Points on Curve 1") + "=" + std::string(15, ' ') + "2", "",
          "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
          "    No.              in-lbs                  lb-in2                  radians/inch   ",
          "   -----      --------------------     --------------------     --------------------",
          "      1" + std::string(7, ' ') + "      0.000000000000" + std::string(5, ' ') + "         4000000000." +
              std::string(5, ' ') + "      0.000000000000",
          "      2" + std::string(7, ' ') + "            3000000." + std::string(5, ' ') + "         3000000000." +
              std::string(5, ' ') + "    0.00100000000000",
          "", "", ""}},
        {"13 without curves",
         [](SectionRecord& r) {
             // The flags are on but there are no curves. The echo prints a count of 0 followed
             // only by blank lines: no thrust line and no table.
             r.b_Input_MEI = r.b_MEI_Given_As_EI = true;
             r.Input_MEI_Num_Curves = 0;
         },
         {no_shear, To56("   Number of axial thrust force values") + "=            0", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh storage for each case, so fields set by the previous case's setter do not carry
        // over.
        Job(IUNITS_USCS);
        const std::string name = c.name;
        // The name's leading number is the type. std::stoi stops at the first space, so "11 pipe"
        // gives 11. "-3" would parse as -3, so it is mapped to type 3 with the core flag off.
        const int type = name == "-3" ? 3 : std::stoi(name);
        c.set(Add(type));
        // Type 13 curves are completed before the echo, because the table prints the derived
        // curvature column.
        if (type == kSectionInputMEI) Complete_Input_MEI_Curves();
        const auto lines = Echo();
        // On failure, the whole echo is shown with line ends marked.
        EXPECT_TRUE(Has_Block(lines, c.lines)) << Join(lines);
        // Every type has a blank line right after the section header, which the case blocks leave
        // out. That blank is checked separately here.
        const int at = Line_Index(lines, "Pile Section No. 1:");
        ASSERT_GE(at, 0);
        EXPECT_EQ(lines.at(at + 1), "");
    }
}

// Given as moment and curvature: the first point at curvature 0 takes the EI
// of the second, and the echo prints the completed column.
TEST_F(PileProperties, MomentCurvatureCurve) {
    // Only point 2 is set. Point 1 is left as reset, and prints with moment 0 and curvature 0.
    Job(IUNITS_USCS);
    SectionRecord& r = Add(kSectionInputMEI);
    r.b_Input_MEI = r.b_MEI_Given_As_Curvature = true;
    r.Input_MEI_Num_Curves = 1;
    r.Input_MEI_Num_Points[1] = 2;
    r.Input_MEI_Moment[1][2] = 100.0;
    r.Input_MEI_Curvature[1][2] = 0.001;
    // Completion computes EI as moment over curvature: 100 / 0.001 = 100000 for point 2. Point 1
    // has curvature 0, where that ratio has no value, so it takes point 2's EI, and both rows show
    // 100000.
    Complete_Input_MEI_Curves();
    const std::string blanks5(5, ' ');
    // For curvature input, the heads swap roles: EI is the computed column and curvature the given
    // one, the reverse of the EI-given layout.
    EXPECT_TRUE(Has_Block(Echo(), {
        To56("   Number of Moment-vs.-Curvature Points on Curve 1") + "=" + std::string(15, ' ') + "2",
        "",
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.              in-lbs                   lb-in2                 radians/inch   ",
        "   -----      --------------------     --------------------     --------------------",
        "      1       " + std::string(6, ' ') + "0.000000000000" + blanks5 + std::string(13, ' ') + "100000." +
            blanks5 + std::string(6, ' ') + "0.000000000000",
        "      2       " + std::string(2, ' ') + "100.00000000000000" + blanks5 + std::string(13, ' ') + "100000." +
            blanks5 + std::string(4, ' ') + "0.00100000000000",
    }));
}

// SI: dimensions in metres and the diameter column in millimetres; the pile
// length's unit as stored (two characters).
TEST_F(PileProperties, SIUnits) {
    Job(IUNITS_SI);
    // A 12 m shaft of width 0.6096. The diameter column prints widths in millimetres: 0.6096 x
    // 1000 = 609.60.
    SectionRecord& shaft = Add(1, 12.0, 0.6096);
    shaft.Section_Diameter = 0.6096;
    shaft.Shear_Capacity = 500.0;
    // The pole section starts at 12 m, so point 3 sits at depth 12.000 with 900.00 mm.
    SectionRecord& pole = Add(kSectionElastic, 8.0, 0.9);
    pole.Elastic_Shape = kShapeEmbeddedPole;
    pole.Section_Diameter = 0.9;
    pole.Shape_Width_Top = pole.Shape_Width_Bottom = 0.5;
    pole.Area_Top = pole.Area_Bottom = 0.19635;
    pole.Inertia_Top = pole.Inertia_Bottom = 0.003068;
    // EI at the top is 1.1e7 x 0.003068 = 33748, printed in width-12 real form as "33748.".
    pole.Elastic_Modulus = 1.1e7;
    // The third section starts at 12 + 8 = 20 m, giving a total pile length of 25 m.
    SectionRecord& beam = Add(kSectionElasticPlastic, 5.0, 0.4);
    beam.Elastic_Shape = kShapeEmbeddedPole;
    // Gives EI = 2e8 x 0.001 = 200000 kN-m^2 at both ends of the section.
    beam.Elastic_Modulus = 2e8;
    beam.Inertia_Top = beam.Inertia_Bottom = 0.001;
    beam.Plastic_Moment_Top = beam.Plastic_Moment_Bottom = 800.0;
    const auto lines = Echo();
    // The unit text "m " keeps a trailing blank: the stored two-character label is printed in
    // full.
    EXPECT_NE(Line_Index(lines, To56("Total length of pile ") + "=       25.000 m "), -1);
    // Only the first three points are checked. Points 4 to 6 follow from the other two sections.
    EXPECT_TRUE(Has_Block(lines, {"Point        Pile Head          Diameter  ",
                                  "               meters         millimeters ",
                                  "-----      -------------     -------------",
                                  "  1             0.000            609.60", "  2            12.000            609.60",
                                  "  3            12.000            900.00"}));
    EXPECT_TRUE(Has_Block(lines, {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile",
                                  Prop("   Length of section", "   12.000000", "m"),
                                  Prop("   Shaft Diameter", "    0.609600", "m"),
                                  Prop("   Shear capacity of section", "  500.000000", "kN")}));
    EXPECT_TRUE(Has_Block(lines, {Prop("   Area of pole at top of section", "    0.196350", "sq. m"),
                                  Prop("   Area of pole area at bottom of section", "    0.196350", "sq. m"),
                                  Prop("   Moment of inertia of pole at top of section", "    0.003068", "m^4"),
                                  Prop("   Moment of inertia of pole at bottom of section", "    0.003068", "m^4"),
                                  Prop("   Elastic modulus of pole", "   11000000.", "kN/m^2"),
                                  Prop("   Computed EI at top of section", "      33748.", "kN-m^2")}));
    EXPECT_TRUE(Has_Block(lines, {Prop("   Elastic modulus of pole", "  200000000.", "kPa"),
                                  Prop("   Computed EI at top of section", "     200000.", "kN-m^2"),
                                  Prop("   Computed EI at bottom of section", "     200000.", "kN-m^2"),
                                  Prop("   Plastic moment capacity at top of section", "  800.000000", "kN-m")}));
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Input curves in SI: the kN and metre heads.
TEST_F(PileProperties, SICurveHeads) {
    Job(IUNITS_SI);
    // No points are set on the curve, so the point count prints 0 and the table has only its
    // heads. This test checks the SI unit texts in the thrust line and the column heads.
    SectionRecord& r = Add(kSectionInputMEI, 10.0, 0.9);
    r.b_Input_MEI = r.b_MEI_Given_As_EI = true;
    r.Input_MEI_Num_Curves = 1;
    r.Input_MEI_Thrust[1] = 300.0;
    const auto lines = Echo();
    EXPECT_TRUE(Has_Block(lines, {"", Prop("   Axial Thrust Force No. (1)", "  300.000000", "kN"),
                                  To56("   Number of Moment-vs.-EI Points on Curve 1") + "=" + std::string(15, ' ') + "0",
                                  "", "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                                  "    No.            kN-meters                 kN-m2                  radians/meter   ",
                                  "   -----      --------------------     --------------------     --------------------",
                                  "", "", ""}));
}

// Units other than US customary and SI: no unit line in the diameter table,
// rows that end after the depth, and the generic unit texts.
TEST_F(PileProperties, GenericUnits) {
    // Code 3 is neither US nor SI. The labels fall back to L for length and F for force, the table
    // has no unit row, and rows end after the depth.
    Job(3);
    Add(4).Section_Diameter = 2.0;
    const auto lines = Echo();
    EXPECT_TRUE(Has_Block(lines, {"Point        Pile Head          Diameter  ",
                                  "-----      -------------     -------------", "  1             0.000",
                                  "  2            40.000", "", ""}));
    EXPECT_NE(Line_Index(lines, Prop("   Pile diameter", "    2.000000", "L")), -1);
    EXPECT_NE(Line_Index(lines, Prop("   Shear capacity of section", "      0.0000", "F")), -1);
}

// No sections: the frame alone, and no error.
TEST_F(PileProperties, NoSections) {
    // With no sections, Add is never called. Pile length and point count are both 0, and the table
    // has heads but no rows.
    Job(IUNITS_USCS);
    const auto lines = Echo();
    EXPECT_TRUE(Has_Block(lines, {To56("Number of pile sections defined ") + "=            0",
                                  To56("Total length of pile ") + "=        0.000 ft"}));
    EXPECT_TRUE(Has_Block(lines, {"Pile diameters used for p-y curve computations are defined using 0 points.", "",
                                  "p-y curves are computed using pile diameter values interpolated with depth over "}));
    EXPECT_TRUE(Has_Block(lines, {" No.            feet             inches   ",
                                  "-----      -------------     -------------", "", "",
                                  "Input Structural Properties for Pile Sections:",
                                  "----------------------------------------------", "", "", ""}));
    // Even with no sections, the block ends on a blank line.
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Shear capacities that are 0, negative or not a number show as 0.
TEST_F(PileProperties, ShearCapacityShownAsZero) {
    // NaN is included alongside 0 and -100. All three print 0.0000 rather than a negative or
    // not-a-number text.
    for (double v : {0.0, -100.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        Job(IUNITS_USCS);
        Add(0).Shear_Capacity = v;
        EXPECT_NE(Line_Index(Echo(), Prop("   Shear capacity of section", "      0.0000", "lbs")), -1);
    }
}

// A diameter of 0 or less among many points: every section is written, then
// one box on both files, and no closing lines; a point that is not a number
// does not count.
TEST_F(PileProperties, ZeroDiameterIsInputError27) {
    // status is the error code expected after the write: 127 for error 27, 0 for a clean run.
    struct Case { double width; int status; };
    // Widths of 0 and -1 both raise the error. A NaN width is expected to pass with status 0.
    for (const Case& c : {Case{0.0, 127}, Case{-1.0, 127}, Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.width);
        Job(IUNITS_USCS);
        // The bad width is on the middle section, at points 3 and 4. So the check has to cover
        // more than the first section, and the writer must still write section 3.
        Add(4).Section_Diameter = 24.0;
        // Only the profile width is set here, not this section's Section_Diameter. The NaN case
        // passing shows the error follows the profile point width.
        Add(4, 20.0, c.width);
        Add(4).Section_Diameter = 24.0;
        CapturedChannels ch;
        // The writer returns false exactly when error 27 is expected.
        EXPECT_EQ(Write_Pile_Properties(), c.status == 0);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const auto rep = Split_Lines(ch.report_text());
        const auto msg = Split_Lines(ch.messages_text());
        EXPECT_NE(Line_Index(rep, "   Section 3 is a steel pipe pile"), -1);
        // The same box goes to both channels. On the messages channel it is the whole output.
        const std::vector<std::string> box = {
            "",
            "**** Input Data Error No. 27 ****",
            "",
            "Problem:  Zero values for one of the following values were entered for ",
            "          one or more values of pile diameter.",
            "",
            "Solution: NONE of these values may be zero. Correct the pile property ",
            "          data in your input data.",
            "",
        };
        if (c.status == 0) {
            EXPECT_EQ(Line_Index(rep, box[1]), -1);
            continue;
        }
        // After the last section's shear line, the box follows directly, then two blank lines and
        // the ended-prematurely line. These take the place of the closing blank lines of a normal
        // block.
        std::vector<std::string> after_sections = {Prop("   Shear capacity of section", "      0.0000", "lbs")};
        after_sections.insert(after_sections.end(), box.begin(), box.end());
        after_sections.push_back("");
        after_sections.push_back("");
        after_sections.push_back("Kavro ended prematurely due to input error number INP00027");
        EXPECT_TRUE(Has_Block(rep, after_sections)) << ch.report_text();
        EXPECT_EQ(msg, box);
    }
}

// Through the echo: error 27 lets it write its remaining blocks and finish;
// the run then ends on status 127.
TEST_F(PileProperties, EchoGoesOnAfterError27) {
    // A full analysis with one soil layer 100 deep and two unit-weight points lets the rest of the
    // echo run. The second type 11 section's width of 0 raises error 27.
    Job(IUNITS_USCS);
    edit_options().i_Analysis_Type = i_Analysis_Full;
    Add(11).Section_Diameter = 24.0;
    Add(11, 20.0, 0.0);
    SoilProfile& sp = edit_soil_profile();
    sp.i_Number_of_Layers = 1;
    sp.XLayerBottom[1] = 100.0;
    sp.Num_Unit_Weight_Points = 2;
    sp.Unit_Weight_Point_Depth[2] = 100.0;
    CapturedChannels ch;
    // Echo_Input_Data returns false and the status is 127. Even so, the report goes on past the
    // box to later blocks such as static loading, and the messages channel still gets the
    // completion line.
    EXPECT_FALSE(Echo_Input_Data());
    EXPECT_EQ(run_status().i_Error_Code, 127);
    const std::string rep = ch.report_text();
    const auto at = rep.find("**** Input Data Error No. 27 ****");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(rep.find("Static Loading Type", at), std::string::npos);
    EXPECT_NE(Line_Index(Split_Lines(ch.messages_text()), "Output of input data completed"), -1);
}

}  // namespace
}  // namespace kavro
