/*
 * Feeds blocks of SECTIONS input text to Read_Sections through a scratch BlockInput and checks
 * what the reader leaves in the shared pile-section tables, the run status, the report and the
 * run-message stream. Every test starts from storage cleared by the fixture, with a unit system
 * chosen before the block is read. Table-driven cases read one section of each type code,
 * including the negative codes that pick a variant of a type. A second table pairs faulty blocks
 * with the error status and the report and message text they must produce. Section records and
 * range tables are indexed from 1.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/block_readers.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "support/block_input.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::BlockInput;

// Used only to build the expected pipe inertia and area of the type 4 case.
constexpr double kPi = 3.141592653589793;

// Gives each test empty global storage with US customary units, and clears storage again
// afterwards so no section data leaks into the next test.
class ReadSectionsTest : public ::testing::Test {
protected:
    // Runs before every test. Table-driven tests call Reset again for each case because all cases
    // share one test body.
    void SetUp() override { Reset(IUNITS_USCS); }
    // Clears storage after every test, including tests that stop early on a failed ASSERT.
    void TearDown() override { Reset_All_Storage(); }
    // Clears storage first and only then sets the unit system. Each case therefore starts empty,
    // with only IUNITS chosen, and a unit choice from an earlier case never carries over.
    static void Reset(int units) {
        Reset_All_Storage();
        edit_options().IUNITS = units;
    }
    // Returns the stored record for section s. Index 1 is the first section read, so one-section
    // blocks are checked through sec(1).
    static const SectionRecord& sec(int s) { return pile_sections().Section_Record[s]; }
    // Read-only view of the shared tables that Read_Sections fills: counts, pile length and the
    // per-point range arrays.
    static const PileSections& ps() { return pile_sections(); }
};

// One section of each type with its sub-blocks, checked field by field.
struct TypeCase {
    // Printed with each failure so the failing case can be identified inside the loop.
    const char* name;
    // Unit system set through Reset before the block is read. IUNITS_SI cases expect millimetre
    // inputs converted to metres.
    int units;
    // Full block text, one input line per newline. It starts with the section count, then the
    // section number and type code.
    const char* block;
    // Called with section 1's record and the tables once the block has been read without error.
    std::function<void(const SectionRecord&, const PileSections&)> check;
};

// The four concrete lines shared by most cases: strength, maximum aggregate size, the default
// tensile-strength option and the internal-curve option. Any change to the option wording must
// match what the reader accepts exactly, since the error cases show that a change in capital
// letters is refused.
const char* const kConcreteDefault =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// Each row reads one section, so every check expects two section points. Because each row is
// written out in full, the order of lines inside a row is the order Read_Sections consumes them
// for that type.
const TypeCase kTypes[] = {
    {"type 0 rectangular, bars in a noncircular pattern", IUNITS_USCS,
     "1\n1\n0\n30\n150000\n24\n18\n"
     "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n2\n"
     "1 8 1.0 0.79 -6 -9\n2 9 1.128 1.0 6 9\n",
     [](const SectionRecord& r, const PileSections& p) {
         // The type 0 block gives depth 24 then width 18. The checks expect Section_Diameter to
         // take the first dimension and the p-y width range to take the second.
         EXPECT_EQ(r.Section_Type, 0);
         EXPECT_EQ(r.Section_Length, 30);
         EXPECT_EQ(r.Shear_Capacity, 150000);
         EXPECT_EQ(r.Rect_Depth, 24);
         EXPECT_EQ(r.Rect_Width, 18);
         EXPECT_EQ(r.Section_Diameter, 24);
         EXPECT_EQ(r.Concrete_Strength, 4000);
         EXPECT_EQ(r.Max_Aggregate_Size, 0.75);
         EXPECT_TRUE(r.b_Default_Tensile_Strength);
         EXPECT_FALSE(r.b_Input_Concrete_Curve);
         EXPECT_FALSE(r.b_Rebar_In_Circle);
         EXPECT_EQ(r.Bar_Yield_Stress, 60000);
         EXPECT_EQ(r.Bar_Modulus, 29000000);
         EXPECT_EQ(r.NumBars, 2);
         // Bar tables are indexed from 1. Bar 2 is the second pattern line "2 9 1.128 1.0 6 9":
         // index, size, diameter, area, x, y.
         EXPECT_EQ(r.Bar_Size_Index[2], 9);
         EXPECT_EQ(r.Bar_Diameter[2], 1.128);
         EXPECT_EQ(r.Bar_Area[2], 1.0);
         EXPECT_EQ(r.Bar_X[1], -6);
         EXPECT_EQ(r.Bar_Y[2], 9);
         // The p-y width is the second dimension line.
         EXPECT_EQ(p.Section_Width_Range[1], 18);
         // Range index 1 is the top point of section 1 and index 2 its bottom point, so a
         // one-section block fills both with the same width.
         EXPECT_EQ(p.Section_Width_Range[2], 18);
         // The bottom point of a 30-long section starting at depth 0 sits at depth 30.
         EXPECT_EQ(p.Section_Depth_Range[2], 30);
         // A reinforced-concrete section stores no inertia in the range table; only sections with
         // an elastic value, such as the pipe, fill it.
         EXPECT_EQ(p.Section_Inertia_Range[1], 0);
     }},
    {"type 1 round shaft, tensile override, input curve, bars in a circle", IUNITS_USCS,
     "1\n1\n1\n40\n0\n36\n"
     "5000\n1.0\nOverride concrete tensile strength\n450\nInput stress-strain curve for concrete\n3\n"
     "1 0.0 0\n2 0.001 3000\n3 0.003 5000\n"
     "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1.128\n1.0\n3.0\n0.5\n",
     [](const SectionRecord& r, const PileSections& p) {
         // This block has a tensile-strength override value (450) and a three-point user curve.
         // Each curve line carries a point number, a strain and a stress.
         EXPECT_EQ(r.Section_Type, 1);
         EXPECT_EQ(r.Section_Diameter, 36);
         EXPECT_FALSE(r.b_Default_Tensile_Strength);
         EXPECT_EQ(r.Concrete_Tensile_Strength, 450);
         EXPECT_TRUE(r.b_Input_Concrete_Curve);
         EXPECT_EQ(r.Concrete_Curve_Num_Points, 3);
         // Point 3 of "3 0.003 5000" gives strain 0.003. Point 2 gives stress 3000.
         EXPECT_EQ(r.Concrete_Curve_Strain[3], 0.003);
         EXPECT_EQ(r.Concrete_Curve_Stress[2], 3000);
         EXPECT_TRUE(r.b_Rebar_In_Circle);
         // Eight bundles of one bar each give NumBars = 8 × 1 = 8. Every generated bar copies the
         // circle's diameter and area.
         EXPECT_EQ(r.Num_Bundles, 8);
         EXPECT_EQ(r.Bars_Per_Bundle, 1);
         EXPECT_EQ(r.NumBars, 8);
         EXPECT_EQ(r.Circle_Bar_Diameter, 1.128);
         EXPECT_EQ(r.Circle_Bar_Area, 1.0);
         EXPECT_EQ(r.Circle_Bar_Cover, 3.0);
         EXPECT_EQ(r.Cage_Offset, 0.5);
         EXPECT_EQ(r.Bar_Diameter[8], 1.128);
         EXPECT_EQ(r.Bar_Area[8], 1.0);
         // R = (36 - 1.128)/2 - 3 = 14.436; the cage is shifted 0.5 along y.
         EXPECT_NEAR(r.Bar_X[1], 14.436, 1e-12);
         EXPECT_NEAR(r.Bar_Y[1], 0.5, 1e-12);
         EXPECT_NEAR(r.Bar_X[3], 0.0, 1e-12);
         EXPECT_NEAR(r.Bar_Y[3], 14.936, 1e-12);
         EXPECT_EQ(p.Section_Width_Range[2], 36);
     }},
    {"type 2 cased shaft, no rebar", IUNITS_USCS,
     "1\n1\n2\n20\n1000\n48\n0.5\n36000\n29000000\n"
     "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "No rebar\n",
     [](const SectionRecord& r, const PileSections&) {
         // Type 2 reads wall thickness, yield stress and steel modulus of the casing before the
         // concrete lines. "No rebar" leaves NumBars at 0.
         EXPECT_EQ(r.Section_Type, 2);
         EXPECT_EQ(r.Section_Diameter, 48);
         EXPECT_EQ(r.Steel_Wall_Thickness, 0.5);
         EXPECT_EQ(r.Steel_Yield_Stress, 36000);
         EXPECT_EQ(r.Steel_Modulus, 29000000);
         EXPECT_EQ(r.NumBars, 0);
     }},
    {"type 3 with a filled core", IUNITS_USCS,
     "1\n1\n3\n20\n1000\n48\n0.5\n36000\n29000000\n12\n0.375\n50000\n29500000\n"
     "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "No rebar\n",
     [](const SectionRecord& r, const PileSections&) {
         // Type 3 extends type 2 with four core lines: outside diameter, wall thickness, yield
         // stress and modulus. A positive code stores b_FillCoreWithConcrete as true.
         EXPECT_EQ(r.Section_Type, 3);
         EXPECT_TRUE(r.b_FillCoreWithConcrete);
         EXPECT_EQ(r.Core_Outside_Diameter, 12);
         EXPECT_EQ(r.Core_Wall_Thickness, 0.375);
         EXPECT_EQ(r.Core_Yield_Stress, 50000);
         EXPECT_EQ(r.Core_Modulus, 29500000);
     }},
    {"type -3, a hollow core", IUNITS_USCS,
     "1\n1\n-3\n20\n1000\n48\n0.5\n36000\n29000000\n12\n0.375\n50000\n29500000\n"
     "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "No rebar\n",
     [](const SectionRecord& r, const PileSections&) {
         // Code -3 is read exactly like type 3 and stored as Section_Type 3. Only the fill flag
         // differs.
         EXPECT_EQ(r.Section_Type, 3);
         EXPECT_FALSE(r.b_FillCoreWithConcrete);
         EXPECT_EQ(r.Core_Modulus, 29500000);
     }},
    {"type 4 steel pipe", IUNITS_USCS, "1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Type 4 has no concrete or rebar lines: the block ends after the steel modulus.
         EXPECT_EQ(r.Section_Type, 4);
         EXPECT_EQ(r.Steel_Wall_Thickness, 0.5);
         // Outside 24, inside 23.
         EXPECT_NEAR(p.Section_Inertia_Range[1], kPi / 64 * (331776.0 - 279841.0), 1e-9);
         EXPECT_NEAR(p.Section_Inertia_Range[2], kPi / 64 * (331776.0 - 279841.0), 1e-9);
         EXPECT_NEAR(p.Section_Area_Range[2], kPi / 4 * (576.0 - 529.0), 1e-12);
         // The pipe's steel modulus goes into the modulus range table. Both points take the same
         // value for a uniform section.
         EXPECT_EQ(p.Section_Modulus_Range[1], 29000000);
         EXPECT_EQ(p.Section_Width_Range[1], 24);
     }},
    {"type 5 round prestressed, automatic strands on a circle", IUNITS_USCS,
     "1\n1\n5\n40\n0\n24\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n1\n3\n12\n500000\n0.2\n3\n0\n",
     [](const SectionRecord& r, const PileSections&) {
         // The automatic-strand lines, in order: strand type, size index, count, initial prestress
         // force, loss fraction, cover and layout.
         EXPECT_EQ(r.Section_Type, 5);
         EXPECT_TRUE(r.b_Auto_Strands);
         EXPECT_EQ(r.Strand_Type, 1);
         EXPECT_EQ(r.Strand_Size_Index, 3);
         EXPECT_EQ(r.Num_Strands, 12);
         EXPECT_EQ(r.Initial_Prestress_Force, 500000);
         EXPECT_EQ(r.Prestress_Loss_Fraction, 0.2);
         EXPECT_EQ(r.Strand_Cover, 3);
         EXPECT_EQ(r.Strand_Layout, 0);
         // Every automatic strand, through the last (index 12), takes the single size index read.
         EXPECT_EQ(r.Strand_Size[12], 3);
         // Strength, modulus, diameter and area are looked up from the strand type and size. These
         // expected values are the catalogue entries for type 1, size 3.
         EXPECT_EQ(r.Strand_Ultimate_Strength, 270000);
         EXPECT_EQ(r.Bar_Modulus, 28000);
         EXPECT_EQ(r.Strand_Diameter, 0.5);
         EXPECT_EQ(r.Strand_Area, 0.153);
         EXPECT_EQ(r.Bar_Area[12], 0.153);
         // R = (24 - 0.5)/2 - 3 = 8.75, a strand every 30 degrees.
         EXPECT_NEAR(r.Bar_X[1], 8.75, 1e-12);
         EXPECT_NEAR(r.Bar_Y[4], 8.75, 1e-12);
         // Strand 4 is at 90 degrees, so its x is 0 and its y equals the radius 8.75.
         EXPECT_NEAR(r.Bar_X[4], 0.0, 1e-12);
     }},
    {"type 6 hollow round, manual deformed bars", IUNITS_USCS,
     "1\n1\n6\n40\n0\n36\n12\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Manually-positioned strands\n5\n2\n400000\n0.15\n1 0 5 0\n2 3 -5 1\n",
     [](const SectionRecord& r, const PileSections&) {
         // Type 6 reads a void diameter after the outside diameter. Manual mode reads strand type,
         // count, force and loss fraction, then one line per strand: index, size, x, y.
         EXPECT_EQ(r.Section_Type, 6);
         EXPECT_EQ(r.Void_Diameter, 12);
         EXPECT_FALSE(r.b_Auto_Strands);
         EXPECT_EQ(r.Num_Strands, 2);
         EXPECT_EQ(r.Strand_Size[1], 0);
         // Strand size 0 and size 3 give different catalogue diameters and areas for this strand
         // type, so each bar keeps its own values.
         EXPECT_EQ(r.Bar_Diameter[1], 0.625);
         EXPECT_EQ(r.Bar_Area[1], 0.28);
         EXPECT_EQ(r.Bar_Diameter[2], 1.25);
         EXPECT_EQ(r.Bar_Area[2], 1.25);
         EXPECT_EQ(r.Bar_X[2], -5);
         EXPECT_EQ(r.Bar_Y[2], 1);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 150000);   // of the last strand's size
         // Bar_Modulus is a single field, so it also holds the value looked up for the last strand
         // read.
         EXPECT_EQ(r.Bar_Modulus, 29000);
     }},
    {"type 7 square, six strands in layout 1", IUNITS_USCS,
     "1\n1\n7\n40\n0\n24\n1.5\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n0\n5\n6\n300000\n0.2\n2\n1\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Type 7 reads a corner chamfer after the width, and its strands use the square layouts.
         EXPECT_EQ(r.Section_Type, 7);
         EXPECT_EQ(r.Corner_Chamfer, 1.5);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 250000);
         EXPECT_EQ(r.Strand_Diameter, 0.5);
         EXPECT_EQ(r.Strand_Area, 0.144);
         // a = (24 - 0.5)/2 - 2 = 9.75.
         EXPECT_EQ(r.Bar_X[2], 0.0);
         EXPECT_EQ(r.Bar_Y[2], -9.75);
         EXPECT_EQ(r.Bar_X[6], -9.75);
         EXPECT_EQ(r.Bar_Y[6], 9.75);
         EXPECT_EQ(p.Section_Width_Range[1], 24);
     }},
    {"type 8 square with void, six strands in layout 2", IUNITS_USCS,
     "1\n1\n8\n40\n0\n24\n10\n1.5\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n2\n2\n6\n300000\n0.2\n2\n2\n",
     [](const SectionRecord& r, const PileSections&) {
         // Type 8 reads a void diameter and then the chamfer. Layout 2 puts strands 3 and 6 on the
         // x axis at ±9.75.
         EXPECT_EQ(r.Section_Type, 8);
         EXPECT_EQ(r.Void_Diameter, 10);
         EXPECT_EQ(r.Corner_Chamfer, 1.5);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 300000);
         EXPECT_EQ(r.Bar_X[3], 9.75);
         EXPECT_EQ(r.Bar_Y[3], 0.0);
         EXPECT_EQ(r.Bar_Y[6], 0.0);
         EXPECT_EQ(r.Bar_X[6], -9.75);
     }},
    {"type 9 octagonal, smooth 145 ksi bars", IUNITS_USCS,
     "1\n1\n9\n40\n0\n24\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n3\n2\n4\n300000\n0.2\n2\n0\n",
     [](const SectionRecord& r, const PileSections&) {
         // Strand type 3 with size 2 picks a smooth bar whose catalogue strength, modulus,
         // diameter and area differ from the 7-wire strands above.
         EXPECT_EQ(r.Section_Type, 9);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 145000);
         EXPECT_EQ(r.Bar_Modulus, 29000);
         EXPECT_EQ(r.Strand_Diameter, 1.0);
         EXPECT_EQ(r.Strand_Area, 0.785);
     }},
    {"type 10 octagonal with void, smooth 160 ksi bars", IUNITS_USCS,
     "1\n1\n10\n40\n0\n30\n12\n"
     "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n4\n5\n4\n300000\n0.2\n2\n0\n",
     [](const SectionRecord& r, const PileSections&) {
         // Type 10 reads a void diameter, like type 8, before the concrete lines.
         EXPECT_EQ(r.Section_Type, 10);
         EXPECT_EQ(r.Void_Diameter, 12);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 160000);
         EXPECT_EQ(r.Strand_Diameter, 1.375);
         EXPECT_EQ(r.Strand_Area, 1.485);
     }},
    {"type 11 circular, tapered", IUNITS_USCS, "1\n1\n11\n40\n2\n29000000\n36\n24\n1017.9\n452.4\n82448\n16286\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Type 11 reads no shear capacity line after the length. It reads the elastic shape code,
         // the modulus, then top and bottom width, area and inertia for shape 2.
         EXPECT_EQ(r.Section_Type, 11);
         EXPECT_EQ(r.Elastic_Shape, 2);
         EXPECT_EQ(r.Elastic_Modulus, 29000000);
         EXPECT_EQ(r.Shape_Width_Top, 36);
         EXPECT_EQ(r.Shape_Width_Bottom, 24);
         EXPECT_EQ(r.Area_Bottom, 452.4);
         EXPECT_EQ(r.Inertia_Top, 82448);
         // Top width 36 and bottom width 24 differ, so the section is tapered. Its top and bottom
         // table points take those widths.
         EXPECT_TRUE(r.b_Tapered);
         EXPECT_EQ(p.Section_Width_Range[1], 36);
         EXPECT_EQ(p.Section_Width_Range[2], 24);
         EXPECT_EQ(p.Section_Inertia_Range[2], 16286);
         EXPECT_EQ(p.Section_Modulus_Range[2], 29000000);
         EXPECT_EQ(p.Section_Area_Range[1], 1017.9);
     }},
    {"type 11 pipe, uniform", IUNITS_USCS, "1\n1\n11\n40\n3\n29000000\n24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n",
     [](const SectionRecord& r, const PileSections&) {
         // Shape 3 adds a top and bottom wall thickness, stored in the depth fields. Top and
         // bottom values all match here, so b_Tapered is false.
         EXPECT_EQ(r.Elastic_Shape, 3);
         EXPECT_EQ(r.Shape_Depth_Top, 0.5);
         EXPECT_EQ(r.Shape_Depth_Bottom, 0.5);
         EXPECT_EQ(r.Area_Top, 36.9);
         EXPECT_EQ(r.Inertia_Bottom, 2549);
         EXPECT_FALSE(r.b_Tapered);
     }},
    {"type 11 strong-axis H-pile", IUNITS_USCS, "1\n1\n11\n40\n4\n29000000\n14.585\n13.83\n0.695\n0.615\n21.4\n729\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Shape 4 reads width, depth, flange and web thickness and a single area and inertia. The
         // expected values show the depth, area and inertia copied to both ends.
         EXPECT_EQ(r.Elastic_Shape, 4);
         EXPECT_EQ(r.Shape_Width_Top, 14.585);
         EXPECT_EQ(r.Shape_Depth_Top, 13.83);
         EXPECT_EQ(r.Shape_Depth_Bottom, 13.83);
         EXPECT_EQ(r.Flange_Thickness, 0.695);
         EXPECT_EQ(r.Web_Thickness, 0.615);
         EXPECT_EQ(r.Area_Bottom, 21.4);
         EXPECT_EQ(r.Inertia_Bottom, 729);
         EXPECT_FALSE(r.b_Tapered);
         EXPECT_EQ(p.Section_Width_Range[2], 14.585);
     }},
    {"type 12 rectangular, elastic-plastic", IUNITS_USCS,
     "1\n1\n12\n30\n50000\n40000\n1\n4000000\n9.0e6\n8.0e6\n12\n12\n18\n12\n216\n144\n5832\n1728\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Type 12 reads a top and a bottom shear capacity and a top and bottom plastic moment
         // before the elastic shape data.
         EXPECT_EQ(r.Section_Type, 12);
         EXPECT_EQ(r.Shear_Capacity, 50000);
         EXPECT_EQ(r.Shear_Capacity_Bottom, 40000);
         EXPECT_EQ(r.Elastic_Shape, 1);
         EXPECT_EQ(r.Elastic_Modulus, 4000000);
         EXPECT_EQ(r.Plastic_Moment_Top, 9.0e6);
         EXPECT_EQ(r.Plastic_Moment_Bottom, 8.0e6);
         EXPECT_EQ(r.Shape_Width_Bottom, 12);
         EXPECT_EQ(r.Shape_Depth_Top, 18);
         EXPECT_EQ(r.Shape_Depth_Bottom, 12);
         EXPECT_EQ(r.Area_Bottom, 144);
         EXPECT_EQ(r.Inertia_Top, 5832);
         // Depth 18 at the top and 12 at the bottom make this section tapered, even though both
         // widths are 12.
         EXPECT_TRUE(r.b_Tapered);
         EXPECT_EQ(p.Section_Width_Range[1], 12);
     }},
    {"type 12 weak-axis H-pile", IUNITS_USCS, "1\n1\n12\n30\n50000\n40000\n5\n29000000\n2.5e6\n14.585\n13.83\n0.695\n0.615\n21.4\n262\n",
     [](const SectionRecord& r, const PileSections& p) {
         EXPECT_EQ(r.Elastic_Shape, 5);
         // Shape 5 reads one plastic moment, which is stored at both ends.
         EXPECT_EQ(r.Plastic_Moment_Top, 2.5e6);
         EXPECT_EQ(r.Plastic_Moment_Bottom, 2.5e6);
         EXPECT_EQ(r.Inertia_Bottom, 262);
         EXPECT_EQ(p.Section_Width_Range[1], 13.83);   // the section depth faces the soil
         EXPECT_EQ(p.Section_Width_Range[2], 13.83);
     }},
    {"type 12 embedded pole", IUNITS_USCS,
     "1\n1\n12\n30\n50000\n40000\n6\n1600000\n1.0e6\n2.0e6\n10\n14\n78.5\n153.9\n490.9\n1885.7\n30\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Shape 6 ends with one more line, 30, which becomes Section_Diameter and the p-y width.
         // The pole's own top and bottom diameters, 10 and 14, go to the pole-diameter range
         // table.
         EXPECT_EQ(r.Elastic_Shape, 6);
         EXPECT_EQ(r.Section_Diameter, 30);
         EXPECT_EQ(r.Shape_Width_Top, 10);
         EXPECT_EQ(r.Inertia_Bottom, 1885.7);
         EXPECT_TRUE(r.b_Tapered);
         EXPECT_EQ(p.Section_Width_Range[1], 30);
         EXPECT_EQ(p.Section_Pole_Diameter_Range[1], 10);
         EXPECT_EQ(p.Section_Pole_Diameter_Range[2], 14);
     }},
    {"type 13, moment and EI", IUNITS_USCS,
     "1\n1\n13\n40\n0\n36\n2\n0\n2\n1000\n4.0e9\n3000\n3.0e9\n500\n1\n1200\n4.0e9\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Type 13 reads diameter, curve count, then for each curve its thrust, point count and
         // moment/EI pairs. This row has curves at thrust 0 (2 points) and thrust 500 (1 point).
         EXPECT_EQ(r.Section_Type, 13);
         EXPECT_TRUE(r.b_Input_MEI);
         EXPECT_TRUE(r.b_MEI_Given_As_EI);
         EXPECT_FALSE(r.b_MEI_Given_As_Curvature);
         EXPECT_EQ(r.Input_MEI_Num_Curves, 2);
         EXPECT_EQ(r.Input_MEI_Thrust[2], 500);
         EXPECT_EQ(r.Input_MEI_Num_Points[1], 2);
         EXPECT_EQ(r.Input_MEI_Num_Points[2], 1);
         EXPECT_EQ(r.Input_MEI_Moment[1][2], 3000);
         EXPECT_EQ(r.Input_MEI_EI[1][2], 3.0e9);
         // Curvature is filled as M / EI: 3000 / 3.0e9 = 1.0e-6 for curve 1 point 2, and 1200 /
         // 4.0e9 = 3.0e-7 for curve 2 point 1.
         EXPECT_DOUBLE_EQ(r.Input_MEI_Curvature[1][2], 1.0e-6);
         EXPECT_DOUBLE_EQ(r.Input_MEI_Curvature[2][1], 3.0e-7);
         EXPECT_EQ(p.Section_Width_Range[1], 36);
     }},
    {"type -13, moment and curvature", IUNITS_USCS, "1\n1\n-13\n40\n0\n36\n1\n0\n1\n2000\n5.0e-7\n",
     [](const SectionRecord& r, const PileSections&) {
         // Code -13 reads the second column as curvature. EI is then derived as M / φ = 2000 /
         // 5.0e-7 = 4.0e9.
         EXPECT_EQ(r.Section_Type, 13);
         EXPECT_TRUE(r.b_MEI_Given_As_Curvature);
         EXPECT_FALSE(r.b_MEI_Given_As_EI);
         EXPECT_EQ(r.Input_MEI_Curvature[1][1], 5.0e-7);
         EXPECT_DOUBLE_EQ(r.Input_MEI_EI[1][1], 4.0e9);
     }},
    {"SI: millimetres to metres in a round shaft", IUNITS_SI,
     "1\n1\n1\n12\n500\n900\n"
     "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000\n200000000\n10\n1\n25\n491\n75\n0\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Lengths and forces are kept as read. Cross-section dimensions in millimetres are
         // divided by 1000: 900 → 0.9, 19 → 0.019, 25 → 0.025, 75 → 0.075.
         EXPECT_EQ(r.Section_Length, 12);   // lengths stay in metres
         EXPECT_EQ(r.Shear_Capacity, 500);
         EXPECT_DOUBLE_EQ(r.Section_Diameter, 0.9);
         EXPECT_DOUBLE_EQ(r.Max_Aggregate_Size, 0.019);
         EXPECT_EQ(r.Bar_Yield_Stress, 420000);
         EXPECT_DOUBLE_EQ(r.Circle_Bar_Diameter, 0.025);
         // Areas in mm² are scaled by 1e-6, so 491 becomes 0.000491 m².
         EXPECT_DOUBLE_EQ(r.Circle_Bar_Area, 0.000491);
         EXPECT_DOUBLE_EQ(r.Circle_Bar_Cover, 0.075);
         // Radius (0.9 - 0.025)/2 - 0.075 = 0.3625 m.
         EXPECT_NEAR(r.Bar_X[1], (0.9 - 0.025) / 2 - 0.075, 1e-15);
         EXPECT_DOUBLE_EQ(p.Section_Width_Range[1], 0.9);
     }},
    {"SI: strand catalogue scaled from inches", IUNITS_SI,
     "1\n1\n5\n12\n0\n600\n"
     "40000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
     "Autoposition strands\n1\n3\n8\n2000\n0.2\n75\n0\n",
     [](const SectionRecord& r, const PileSections&) {
         // The strand catalogue is in inches. In SI the diameter is multiplied by 0.0254 and the
         // area by 0.0254².
         EXPECT_DOUBLE_EQ(r.Strand_Diameter, 0.5 * 0.0254);
         EXPECT_DOUBLE_EQ(r.Strand_Area, 0.153 * 0.0254 * 0.0254);
         EXPECT_EQ(r.Strand_Ultimate_Strength, 270000);   // psi in every unit system
         EXPECT_EQ(r.Bar_Modulus, 193053204.0);
         // Strand cover follows the millimetre rule: 75 → 0.075.
         EXPECT_DOUBLE_EQ(r.Strand_Cover, 0.075);
     }},
    {"SI: elastic shape dimensions, areas and inertias", IUNITS_SI,
     "1\n1\n11\n10\n4\n200000000\n370\n360\n20\n12\n22600\n5.0e8\n",
     [](const SectionRecord& r, const PileSections& p) {
         // Widths and thicknesses are divided by 1000, areas by 1e6 (22600 → 0.0226) and inertias
         // by 1e12 (5.0e8 → 5.0e-4).
         EXPECT_DOUBLE_EQ(r.Shape_Width_Top, 0.37);
         EXPECT_DOUBLE_EQ(r.Shape_Depth_Top, 0.36);
         EXPECT_DOUBLE_EQ(r.Flange_Thickness, 0.02);
         EXPECT_DOUBLE_EQ(r.Web_Thickness, 0.012);
         EXPECT_DOUBLE_EQ(r.Area_Top, 0.0226);
         EXPECT_DOUBLE_EQ(r.Inertia_Bottom, 5.0e-4);
         EXPECT_DOUBLE_EQ(p.Section_Width_Range[2], 0.37);
     }},
};

// Every row is read from a freshly reset state with its own units, so one row's sections never
// share storage with another's.
TEST_F(ReadSectionsTest, OneSectionOfEachType) {
    for (const TypeCase& c : kTypes) {
        Reset(c.units);
        BlockInput in(c.block);
        // Expect_Result_Matches_Status comes from the test-support header. The outcome that
        // matters is checked next through Run_Failed.
        test::Expect_Result_Matches_Status(Read_Sections());
        Complete_Input_MEI_Curves();   // what "END" adds to a type 13 section
        EXPECT_FALSE(Run_Failed()) << c.name << "\n" << in.report();
        // One section yields one section and two range points: its top and bottom.
        EXPECT_EQ(ps().Num_Sections, 1) << c.name;
        EXPECT_EQ(ps().Num_Section_Points, 2) << c.name;
        EXPECT_EQ(ps().Pile_Length, sec(1).Section_Length) << c.name;
        // From here on every failed EXPECT inside the row's check lambda carries the row name.
        SCOPED_TRACE(c.name);
        c.check(sec(1), ps());
    }
}

// Three sections of lengths 10, 20 and 5 are stacked. Each adds a top point equal to the previous
// bottom, so depths run 0,10 | 10,30 | 30,35 and the pile length is 35.
TEST_F(ReadSectionsTest, SectionsStackDownThePile) {
    BlockInput in(
        "3\n"
        "1\n4\n10\n0\n24\n0.5\n36000\n29000000\n"
        "2\n11\n20\n2\n29000000\n24\n24\n113.1\n113.1\n1017.9\n1017.9\n"
        "3\n4\n5\n0\n18\n0.375\n36000\n29000000\n");
    test::Expect_Result_Matches_Status(Read_Sections());
    ASSERT_FALSE(Run_Failed()) << in.report();
    // Pile length is the sum of the section lengths, 10 + 20 + 5.
    EXPECT_EQ(ps().Pile_Length, 35);
    const double depths[] = {0, 10, 10, 30, 30, 35};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(ps().Section_Depth_Range[j], depths[j - 1]) << j;
    EXPECT_EQ(sec(2).Section_Top_Depth, 10);
    EXPECT_EQ(sec(2).Section_Bottom_Depth, 30);
    // Point 5 is the top of section 3, which takes that pipe's 18 width.
    EXPECT_EQ(ps().Section_Width_Range[5], 18);
    // Only the type 11 section adds a sub-block message. The two pipe sections each report one
    // line.
    EXPECT_EQ(in.messages(),
              "Reading section properties for Section 1\n"
              "Reading section properties for Section 2\n"
              "Reading elastic section properties for Section 2\n"
              "Reading section properties for Section 3\n");
}

// A concrete section adds one message for its concrete lines and one for its rebar lines. A type
// 12 section adds one elastic-plastic message.
TEST_F(ReadSectionsTest, RunMessagesOfTheSubBlocks) {
    BlockInput in(std::string("2\n1\n1\n10\n0\n36\n") + kConcreteDefault +
                  "No rebar\n"
                  "2\n12\n10\n0\n0\n4\n29000000\n1e6\n14\n14\n0.7\n0.6\n21\n700\n");
    test::Expect_Result_Matches_Status(Read_Sections());
    ASSERT_FALSE(Run_Failed()) << in.report();
    EXPECT_EQ(in.messages(),
              "Reading section properties for Section 1\n"
              "Reading concrete property data for Section 1\n"
              "Reading rebar property data for Section 1\n"
              "Reading section properties for Section 2\n"
              "Reading elastic-plastic section properties for Section 2\n");
}

// A count of 0 or below is accepted without error and leaves no points.
TEST_F(ReadSectionsTest, NoOrNegativeSectionCountStoresNoPoints) {
    for (const char* block : {"0\n", "-2\n"}) {
        Reset(IUNITS_USCS);
        // A stale length is planted so the test can see that Read_Sections resets Pile_Length to 0
        // when it reads no sections.
        edit_pile_sections().Pile_Length = 99;
        BlockInput in(block);
        test::Expect_Result_Matches_Status(Read_Sections());
        EXPECT_FALSE(Run_Failed());
        EXPECT_EQ(ps().Pile_Length, 0);
        EXPECT_EQ(ps().Num_Section_Points, 0) << block;
    }
}

// The first block is read inside its own scope. Its BlockInput is gone before the second block is
// created, while the tables it filled stay in storage.
TEST_F(ReadSectionsTest, ASecondBlockBuildsTheTablesAgain) {
    {
        BlockInput in("1\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n");
        test::Expect_Result_Matches_Status(Read_Sections());
    }
    BlockInput in(std::string("1\n1\n1\n10\n0\n36\n") + kConcreteDefault +
                  "No rebar\n");
    test::Expect_Result_Matches_Status(Read_Sections());
    ASSERT_FALSE(Run_Failed());
    EXPECT_EQ(ps().Pile_Length, 10);
    // The second read rebuilds the ranges from scratch. The earlier pipe's inertia at point 1 is
    // replaced by the 0 a concrete section stores.
    EXPECT_EQ(ps().Section_Inertia_Range[1], 0);   // the concrete section takes no pipe inertia
    EXPECT_EQ(ps().Section_Width_Range[1], 36);
}

// ---- errors -----------------------------------------------------------------

struct ErrorCase {
    // Printed with each failure to identify the row.
    const char* name;
    // Full block text read by Read_Sections for this row.
    std::string block;
    // Value expected in run_status().i_Error_Code. Paired with the report text, 191 goes with
    // "Input Data Error No. 91" and 243 with "Runtime Error No. 43".
    int status;
    std::string report_has;     // a piece of the report, exact
    std::string messages_has;   // a piece of the run-message file, exact ("" = not checked)
};

// Prefixes the default concrete lines, so a row only spells out the lines after them.
std::string Concrete_Then(const std::string& rest) { return std::string(kConcreteDefault) + rest; }

// Report text that precedes the echoed offending line. Rows append the exact line, keeping any
// spaces it has.
const std::string kBlock99Start = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n";

// Builds the exact error text for a count above its limit. The count uses long long so that
// products beyond 32 bits, such as bundles times bars per bundle, print in full.
std::string Count91(long long n, long long most) {
    return "**** Input Data Error No. 91 ****\n\nThe count " + std::to_string(n) +
           " read in block SECTIONS must lie between 0 and " + std::to_string(most) + ".\n";
}

// Each row reads until the reader stops at the error. The text after the fault is never consumed,
// so rows end at the offending line.
const ErrorCase kErrors[] = {
    {"21 sections", "21\n", 191, Count91(21, 20), Count91(21, 20)},
    {"303 bars in a circle", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n101\n3\n1\n1\n3\n0\n"),
     191, Count91(303, 300), ""},
    {"bars per bundle times bundles beyond 32 bits", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n2000000000\n3\n1\n1\n3\n0\n"),
     191, Count91(6000000000LL, 300), ""},
    {"301 bars in a pattern", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n301\n"),
     191, Count91(301, 300), ""},
    {"301 automatic strands", "1\n1\n5\n10\n0\n36\n" + Concrete_Then("Autoposition strands\n1\n3\n301\n"), 191,
     Count91(301, 300), ""},
    {"301 manual strands", "1\n1\n5\n10\n0\n36\n" + Concrete_Then("Manually-positioned strands\n1\n301\n"), 191,
     Count91(301, 300), ""},
    {"101 concrete curve points",
     "1\n1\n1\n10\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
     191, Count91(101, 100), ""},
    {"101 input curves", "1\n1\n13\n10\n0\n36\n101\n", 191, Count91(101, 100), ""},
    {"151 points of a curve", "1\n1\n13\n10\n0\n36\n1\n0\n151\n", 191, Count91(151, 150), ""},
    {"section out of order", "2\n2\n", 199,
     "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 1, but section number 2 was found\n\n\n"
     "***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n",
     "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n"},
    {"unknown type code", "1\n1\n15\n10\n", 199, kBlock99Start + "15", kBlock99Start + "15"},
    {"negative type code other than -3 and -13", "1\n1\n -5\n10\n", 199, kBlock99Start + " -5", ""},
    {"negative micropile code", "1\n1\n-14\n10\n", 199, kBlock99Start + "-14", ""},
    {"most negative type code", "1\n1\n-2147483648\n10\n", 199, kBlock99Start + "-2147483648", ""},
    {"micropile", "1\n1\n14\n10\n0\n", 173,
     "\n\n**** Input Data Error No. 73 ****\n\nSection type 14 (micropile) is not supported by this engine.\n\n",
     "\n\n**** Input Data Error No. 73 ****\n\nSection type 14 (micropile) is not supported by this engine.\n\n"},
    {"unknown elastic shape", "1\n1\n11\n10\n7\n29000000\n", 199, kBlock99Start + "7 ", ""},
    {"tensile-strength option", "1\n1\n1\n10\n0\n36\n4000\n0.75\nUse Default concrete tensile strength\n", 199,
     "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" + kBlock99Start +
         "Use Default concrete tensile strength",
     kBlock99Start + "Use Default concrete tensile strength"},
    {"stress-strain option", "1\n1\n1\n10\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nInternal curve\n",
     199, "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + kBlock99Start + "Internal curve",
     "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + kBlock99Start + "Internal curve"},
    {"concrete curve out of sequence",
     "1\n1\n1\n10\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
     "2\n1 0 0\n3 0.003 4000\n",
     199,
     "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
     "Expecting line no. 2 but line no. 3 was read\n\n\n" + kBlock99Start + "Input stress-strain curve for concrete",
     "Expecting line no. 2 but line no. 3 was read\n\n\n" + kBlock99Start + "Input stress-strain curve for concrete"},
    {"rebar continuation option", "1\n1\n1\n10\n0\n36\n" + Concrete_Then("No Rebar\n"), 195,
     "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n", ""},
    {"mistyped rebar pattern", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Same As Section Above\nRebar in Circle\n"),
     199, kBlock99Start + "Rebar in Circle", kBlock99Start + "Rebar in Circle"},
    {"strand mode names the section",
     "2\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n2\n5\n10\n0\n36\n" + Concrete_Then("Autoposition Strands\n"), 195,
     "INPUT ERROR - Unrecognized input for strand no. 2\n\n", ""},
    {"manual strands out of order",
     "1\n1\n5\n10\n0\n36\n" + Concrete_Then("Manually-positioned strands\n1\n2\n1000\n0.2\n1 3 0 5\n3 3 0 -5\n"), 195,
     "INPUT ERROR - Input lines out-of-order for strand no. 2\n", ""},
    {"three strands on a square", "1\n1\n7\n10\n0\n24\n1\n" + Concrete_Then("Autoposition strands\n1\n3\n3\n1000\n0.2\n2\n1\n"),
     177,
     "\n\n**** Input Data Error No. 77 ****\n\nStrand layouts 1 and 2 place 1 strand or at least 4; section 1 asks for 3.\n\n",
     "Strand layouts 1 and 2 place 1 strand or at least 4; section 1 asks for 3.\n"},
    {"two strands on a square, layout 2", "1\n1\n8\n10\n0\n24\n8\n1\n" + Concrete_Then(
         "Autoposition strands\n1\n3\n2\n1000\n0.2\n2\n2\n"),
     177, "section 1 asks for 2.", ""},
    {"no bars per bundle", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n0\n1\n1\n3\n0\n"),
     243, "**** Runtime Error No. 43 ****\n\nProblem:  Number of bars per bundle is less than zero or greater than 3.\n", ""},
    {"bar wider than the pile", "1\n1\n1\n10\n0\n36\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n40\n1\n3\n0\n"),
     239, "**** Runtime Error No. 39 ****\n", ""},
    // The cage of a cased shaft sits inside the casing: a cage that would fit
    // the outside diameter but not the inside of the wall is refused.
    {"bar wider than the inside of the casing", "1\n1\n2\n10\n0\n12\n2\n36000\n29000000\n" + Concrete_Then(
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n9\n1\n1\n0\n"),
     239, "**** Runtime Error No. 39 ****\n\nProblem:  Input value for rebar diameter is greater than pile diameter.\n", ""},
    {"no bar circle inside the casing", "1\n1\n3\n10\n0\n24\n1\n36000\n29000000\n6\n0.25\n50000\n29000000\n" +
         Concrete_Then(
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1\n1\n11\n0\n"),
     244,
     "**** RUNTIME ERROR NO. 44 ****\n\nProblem:  Computed diameter of rebar circle is less than or equal to zero.\n",
     ""},
    {"file ends inside the block", "1\n1\n1\n10\n", 190, "**** Input Data Error No. 90 ****", ""},
    {"a value that is not a number", "1\n1\n1\n10\n0\nwide\n", 199, kBlock99Start + "wide", ""},
};

// Storage is reset for each row so a failure status from one row cannot satisfy the next.
TEST_F(ReadSectionsTest, Errors) {
    for (const ErrorCase& c : kErrors) {
        Reset(IUNITS_USCS);
        std::string report, messages;
        {
            BlockInput in(c.block);
            test::Expect_Result_Matches_Status(Read_Sections());
            report = in.report();
            messages = in.messages();
        }
        EXPECT_EQ(run_status().i_Error_Code, c.status) << c.name << "\n" << report;
        EXPECT_NE(report.find(c.report_has), std::string::npos) << c.name << "\n" << report;
        // An empty messages_has skips the run-message check for rows that only assert report text.
        if (!c.messages_has.empty()) {
            EXPECT_NE(messages.find(c.messages_has), std::string::npos) << c.name << "\n" << messages;
        }
    }
}

// When a count exceeds its storage, nothing is stored. 101 bundles of 3 bars is 303 bars, over
// 300, so NumBars and Num_Bundles stay 0. A count of 25 sections is over 20, so Num_Sections stays
// 0.
TEST_F(ReadSectionsTest, CountsOverStorageStoreNothing) {
    {
        BlockInput in("1\n1\n1\n10\n0\n36\n" + Concrete_Then(
            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n101\n3\n1\n1\n3\n0\n"));
        test::Expect_Result_Matches_Status(Read_Sections());
        EXPECT_EQ(run_status().i_Error_Code, 191);
        EXPECT_EQ(sec(1).NumBars, 0);
        EXPECT_EQ(sec(1).Num_Bundles, 0);
    }
    // Clears storage left by the first block so Num_Sections is checked against the second block
    // alone.
    Reset(IUNITS_USCS);
    BlockInput in("25\n");
    test::Expect_Result_Matches_Status(Read_Sections());
    EXPECT_EQ(run_status().i_Error_Code, 191);
    EXPECT_EQ(ps().Num_Sections, 0);
}

// Bars of a cased shaft on the circle inside the casing: R = (48 - 2 x 0.5 -
// 1.27) / 2 - 3 = 19.865 in; an uncased shaft of the same diameter puts them
// on R = (48 - 1.27) / 2 - 3 = 20.365 in.
TEST_F(ReadSectionsTest, CasedShaftCageSitsInsideTheCasing) {
    // head is the block text up to the concrete lines; radius is the expected cage radius for it.
    struct Case { const char* head; double radius; };
    // Types 2 and 3 with a 0.5 wall both give 19.865, so the core lines of type 3 do not change
    // the cage. Type 1 has no casing and gives 20.365.
    const Case cases[] = {
        {"1\n1\n2\n10\n0\n48\n0.5\n36000\n29000000\n", 19.865},
        {"1\n1\n3\n10\n0\n48\n0.5\n36000\n29000000\n12\n0.375\n50000\n29000000\n", 19.865},
        {"1\n1\n1\n10\n0\n48\n", 20.365},
    };
    for (const Case& c : cases) {
        Reset(IUNITS_USCS);
        // Ten bundles of one 1.27 bar with cover 3 and zero cage offset.
        BlockInput in(c.head + Concrete_Then("Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n"
                                            "29000000\n10\n1\n1.27\n1.27\n3\n0\n"));
        test::Expect_Result_Matches_Status(Read_Sections());
        ASSERT_FALSE(Run_Failed()) << c.head << in.report();
        // Bar 1 lies on the x axis at angle 0, so its x is the radius.
        EXPECT_NEAR(sec(1).Bar_X[1], c.radius, 1e-12) << c.head;
        // Ten bars are 36 degrees apart, so bar 4 is off the axes. Its distance from the centre
        // checks the radius in both coordinates.
        EXPECT_NEAR(std::hypot(sec(1).Bar_X[4], sec(1).Bar_Y[4]), c.radius, 1e-12) << c.head;
    }
}

// With 0 bars per bundle the reader stops with status 243, as in the error table. NumBars stays 0
// and no bar coordinates are written.
TEST_F(ReadSectionsTest, NoBarsPerBundleLeavesTheBarsUnplaced) {
    BlockInput in("1\n1\n1\n10\n0\n36\n" + Concrete_Then(
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n0\n1\n1\n3\n0\n"));
    test::Expect_Result_Matches_Status(Read_Sections());
    EXPECT_EQ(run_status().i_Error_Code, 243);
    EXPECT_EQ(sec(1).NumBars, 0);
    EXPECT_EQ(sec(1).Bar_X[1], 0.0);
}

}  // namespace
}  // namespace kavro
