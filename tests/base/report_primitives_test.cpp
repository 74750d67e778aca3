/*
 * Each test captures the report through CapturedReport and compares its text exactly, line ends
 * included. A writer that leaves its line open shows through what the next write appends to that
 * line, and the text read back ends whatever line is still open. Every case builds its own
 * capture, so no decimal character or open line carries from one case to the next.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/report_primitives.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::CapturedReport;

// The no-number input: each table below expects asterisks for it, never a word.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x written in a field of w columns; want is the exact text without its line end.
struct RealWidthCase {
    double x;
    int w;
    const char* want;
};

// Every field in this table starts with a blank, so a value gets w - 1 columns. At w 12, 5.0 fills
// them as 5.000000 behind four blanks, and 12345.6 takes no decimals but keeps its point.
const RealWidthCase kRealWidth[] = {
    {0.0, 12, "      0.0000"},
    {1e-13, 12, "      0.0000"},      // below 1e-12 counts as zero
    {5.0, 12, "    5.000000"},
    {12345.6, 12, "      12346."},
    {0.0005, 12, "   0.0005000"},
    {1.5e10, 12, "  0.1500E+11"},
    {2e-6, 12, "  0.2000E-05"},
    {999999999.0, 12, "  999999999."},  // the top of the no-decimals band
    {1000.0, 12, " 1000.000000"},
    {0.001, 12, "   0.0010000"},
    {1e-5, 12, "   0.0000100"},
    {-1000.0, 10, " *********"},        // 10 characters in a 9-column field
    {kNaN, 12, " ***********"},         // not finite: as a value too large
    {kNaN, 14, " *************"},
    {kNaN, 16, " ***************"},
    {std::numeric_limits<double>::infinity(), 12, " ***********"},
};

TEST(WriteRealWidth, Cases) {
    for (const auto& c : kRealWidth) {
        CapturedReport rep;
        Write_Real_Width(c.x, c.w);
        EXPECT_EQ(rep.text(), std::string(c.want) + "\n") << "x=" << c.x << " w=" << c.w;
    }
}

// The fitted field writes every finite value: where the fixed form of the
// magnitude rule does not fit (a negative value that rounds to -1000 with
// w - 6 decimals), the exponent form; every other value as Write_Real_Width.
TEST(WriteRealWidthFitted, Cases) {
    // At w 12 the fixed form keeps 6 decimals. -999.9999994 gives -999.999999, eleven characters
    // after the blank, while -999.9999996 rounds to -1000.000000, twelve characters, so the
    // exponent form takes its place.
    const RealWidthCase fitted[] = {
        {-1000.0, 12, " -0.1000E+04"},
        {-999.9999996, 12, " -0.1000E+04"},   // rounds to -1000.000000
        {-999.9999994, 12, " -999.999999"},
        {-1000.0, 10, " -0.10E+04"},
        {1000.0, 12, " 1000.000000"},
        {-1000.5, 12, "      -1001."},
        {5.0, 12, "    5.000000"},
        {-1.5e10, 12, " -0.1500E+11"},
        {kNaN, 12, " ***********"},            // no number: as Write_Real_Width
    };
    for (const auto& c : fitted) {
        CapturedReport rep;
        Write_Real_Width_Fitted(c.x, c.w);
        EXPECT_EQ(rep.text(), std::string(c.want) + "\n") << "x=" << c.x << " w=" << c.w;
    }
    for (const auto& c : kRealWidth) {
        // -1000.0 is the only value in that table whose fields differ: asterisks at w 10 there,
        // -0.10E+04 here.
        if (c.x == -1000.0) continue;
        CapturedReport rep;
        Write_Real_Width_Fitted(c.x, c.w);
        EXPECT_EQ(rep.text(), std::string(c.want) + "\n") << "x=" << c.x << " w=" << c.w;
    }
}

TEST(WriteRealWidth, FollowsTheDecimalComma) {
    // The capture's decimal character replaces the point in the fixed form.
    CapturedReport rep(',');
    Write_Real_Width(5.0, 12);
    EXPECT_EQ(rep.text(), "    5,000000\n");
}

TEST(WriteRealWidth, LeavesTheLineOpen) {
    CapturedReport rep;
    Write_Real_Width(1.0, 10);
    Write_Real_Width(2.0, 10);
    // The text line joins the open line and ends it, after two 10-column fields.
    Write_Text_Line("|");
    EXPECT_EQ(rep.text(), "    1.0000    2.0000|\n");
}

TEST(WritePyPoint, Cases) {
    struct Case { double y, p; const char* want; };
    const Case cases[] = {
        {0.5, 1234567.0, "       0.50000          1234567."},
        {0.0, 1e9, "       0.00000       0.10000E+10"},
        {0.0005, 99999.999995, "    0.00050000           100000."},   // above 99999.99999: no decimals
        {2e-6, -3.25, "   0.20000E-05          -3.25000"},
        {1.0, kNaN, "       1.00000      ************"},
    };
    for (const auto& c : cases) {
        CapturedReport rep;
        Write_py_Point(c.y, c.p);
        const std::string text = rep.text();
        EXPECT_EQ(text, std::string(c.want) + "\n") << c.y << " " << c.p;
        // 14 columns for y, 18 for p and the line end, whichever form each value takes.
        EXPECT_EQ(text.size(), 33u);
    }
}

// A width out of range is written back as 10 through the reference. 0 and 17 become 10, while 3 is
// kept and gives " 42".
TEST(WriteIntegerWidth, WidthOutsideRangeBecomesTen) {
    CapturedReport rep;
    int w = 0;
    Write_Integer_Width(7, w);
    EXPECT_EQ(w, 10);
    int w17 = 17;
    Write_Integer_Width(-3, w17);
    EXPECT_EQ(w17, 10);
    int w3 = 3;
    Write_Integer_Width(42, w3);
    EXPECT_EQ(w3, 3);
    EXPECT_EQ(rep.text(), "         7        -3 42\n");
}

// The label is centred in the width the second argument gives. At 13 that means two blanks before
// the ten letters and one after, and at 20 five on each side. At 9 and 21 nothing is written, so
// the line starts with the bar.
TEST(WriteLabelAtColumn, CentresInWidthsTenToTwenty) {
    CapturedReport rep;
    Write_Label_At_Column("ABCDEFGHIJ", 9);
    Write_Label_At_Column("ABCDEFGHIJ", 21);
    Write_Text10("|");
    Write_Label_At_Column("ABCDEFGHIJ", 10);
    Write_Text10("|");
    Write_Label_At_Column("ABCDEFGHIJ", 13);
    Write_Text10("|");
    Write_Label_At_Column("ABCDEFGHIJ", 20);
    Write_New_Line();
    EXPECT_EQ(rep.text(),
              "|         ABCDEFGHIJ|           ABCDEFGHIJ |              ABCDEFGHIJ     \n");
}

// A label is padded to ten first and then centred. "xy" at 12 gets one blank, xy, eight pad blanks
// and one more blank.
TEST(WriteText, TenCharacterTextsArePaddedOnTheRight) {
    CapturedReport rep;
    Write_Text10("abc");
    Write_Label_At_Column("xy", 12);
    Write_Text_Line("|");
    EXPECT_EQ(rep.text(), "abc        xy         |\n");
}

// The whole line keeps both trailing blanks; the trimmed one comes out as " abc", its trailing
// blanks gone.
TEST(WriteText, TrimmedAndWhole) {
    CapturedReport rep;
    Write_Text_Line("abc  ");
    Write_Text_Trimmed("abc  ");
    Write_Blanks(3);
    Write_Text_Line("x");
    Write_New_Line();
    EXPECT_EQ(rep.text(), "abc  \n abc\n   x\n\n");
}

// Code 1 writes the inches heading and its rule. Code 2 follows an empty line and names meters and
// kN/m, and code 3 writes only the rule.
TEST(WritePyTableHeader, ByUnitSystem) {
    CapturedReport rep;
    Write_Blanks(2);   // an open line is ended first
    Write_py_Table_Header(1);
    Write_py_Table_Header(2);
    Write_py_Table_Header(3);
    EXPECT_EQ(rep.text(),
              "  \n"
              "   y, inches         p, lbs/in   \n---------------   ---------------\n"
              "\n   y, meters          p, kN/m    \n---------------   ---------------\n"
              "---------------   ---------------\n");
}

// Each half fills 19 columns. Type 5's halves make one title line, and type 14's second half is 19
// blanks.
TEST(SoilTypeTitles, TwoLines) {
    CapturedReport rep;
    Write_Soil_Type_Line1(5);
    Write_Soil_Type_Line2(5);
    Write_New_Line();
    Write_Soil_Type_Line2(14);
    Write_Text_Line("|");
    EXPECT_EQ(rep.text(), "  Stiff Clay w/o   Free Water, using k\n                   |\n");
}

// Labels are fixed-width fields padded with blanks: Unit_Length takes three columns and
// Unit_Moment_Long eight. view() shows the padding and trimmed() drops it.
TEST(SetUnitLabels, ByCode) {
    Set_Unit_Labels(2);
    EXPECT_EQ(unit_labels().Unit_Length.trimmed(), "m");
    EXPECT_EQ(unit_labels().Unit_Moment.trimmed(), "kN-m");
    EXPECT_EQ(unit_labels().Unit_Length.view(), "m  ");
    Set_Unit_Labels(1);
    EXPECT_EQ(unit_labels().Unit_Depth.trimmed(), "ft");
    EXPECT_EQ(unit_labels().Unit_Weight.trimmed(), "pci");
    EXPECT_EQ(unit_labels().Unit_Moment_Long.view(), "in-lb   ");
    Set_Unit_Labels(7);   // unknown code: only the slash and dash are set
    EXPECT_EQ(unit_labels().Unit_Depth.trimmed(), "ft");
    Set_Unit_Labels(3);
    EXPECT_EQ(unit_labels().Unit_Stress.trimmed(), "F/L2");
}

// The expected columns follow (80 - length) / 2 + 2 in integer division. "Problem Title" has 13
// characters, so 67 / 2 + 2 = 35.
TEST(CenteredHeading, Layout) {
    struct Case { const char* text; int column; };
    const Case cases[] = {
        {"Problem Title", 35},
        {"Cyclic Loading Type", 32},
        {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 6},
    };
    const std::string rule(80, '-');
    for (const auto& c : cases) {
        CapturedReport rep;
        Write_Centered_Heading(c.text);
        auto lines = test::Split_Lines(rep.text());
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], rule);
        EXPECT_EQ(lines[2], std::string(c.column - 1, ' ') + c.text);
        EXPECT_EQ(lines[3], rule);
        EXPECT_EQ(lines[4], "");
    }
}

// Still five lines: the open line, ended, stands where the heading's leading empty line would be.
TEST(CenteredHeading, EndsAnOpenLine) {
    CapturedReport rep;
    Write_Blanks(1);
    Write_Text10("open");
    Write_Centered_Heading("X");
    auto lines = test::Split_Lines(rep.text());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " open      ");
    EXPECT_EQ(lines[2], std::string(40, ' ') + "X");
}

// t(n) moves to column n of the write's own record, counted from 1 where the write began. After
// the open abc, X lands two places past c, and t(1) moves back so Y takes the column right after
// c.
TEST(Record, TabsCountFromWhereTheWriteBegan) {
    CapturedReport rep;
    report().write().a("abc").stay();
    report().write().t(3).a("X").t(1).a("Y");
    report().write().a("Ground").t(10).a("= ").f(28.6479, 8, 3).a(" deg");
    EXPECT_EQ(rep.text(), "abcY X\nGround   =   28.648 deg\n");
}

}  // namespace
}  // namespace kavro
