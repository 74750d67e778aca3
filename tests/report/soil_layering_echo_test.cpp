// The soil and rock layering echo: the block of every soil model, the
// lowest-layer line, the rock types of massive rock, the user p-y curve
// tables.
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "input/problem_data.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"
#include "report/soil_layering_echo.h"
#include "report_fixture.h"
#include "soil_echo_fixture.h"
#include "tests/engine/case_file_run.h"

namespace kavro {
namespace {

using namespace test;

// Constructs the capture before the echo runs, so every line Echo_Soil_Layering writes is
// collected. The decimal argument lets a case check the decimal-comma form of the numbers.
std::vector<std::string> Echo_Lines(char decimal = '.') {
    CapturedChannels ch(decimal);
    Echo_Soil_Layering();
    return Split_Lines(ch.report_text());
}

// The lines of the block of layer L: from its title to the next title.
std::vector<std::string> Layer_Block(const std::vector<std::string>& rep, int L) {
    // The trailing " is" keeps layer 1 from matching the titles of layers 10 to 18. "Layer 1 is"
    // is not a prefix of "Layer 17 is", but "Layer 1" is.
    const std::string head = "Layer " + std::to_string(L) + " is";
    // If no line starts with the title, k ends at rep.size() and the block stays empty. The
    // frozen-soil check relies on this.
    std::size_t k = 0;
    while (k < rep.size() && rep[k].rfind(head, 0) != 0) ++k;
    std::vector<std::string> block;
    for (; k < rep.size(); ++k) {
        // The title itself starts with "Layer ", so the stop test only applies once the block
        // holds a line. Any later line starting with "Layer " ends the block, including the
        // summary table's "Layer  Soil Type" head after the last layer.
        if (!block.empty() && (rep[k].rfind("Layer ", 0) == 0 || rep[k].rfind(" (Depth of the lowest", 0) == 0))
            break;
        block.push_back(rep[k]);
    }
    return block;
}

// Any non-negative index from Line_Index counts as found.
bool Has(const std::vector<std::string>& lines, const std::string& l) { return Line_Index(lines, l) >= 0; }

// Fixture for the echo tests.
class SoilLayeringEchoTest : public ::testing::Test {
protected:
    // Every test writes the global profile, options and pile sections through the edit_ accessors.
    // Resetting them here keeps one test's layers and units out of the next.
    void TearDown() override { Reset_All_Storage(); }
};

// One expected block. model is the soil model index. title is the text after "Layer L" on the
// first line. lines may appear anywhere in the block, in any order.
struct BlockCase {
    int model;
    std::string title;
    std::vector<std::string> lines;   // a few of the model's own lines
};

// Builds one profile with one layer per case, in case order, so case k becomes layer k+1. Each
// block is then checked against its title, its depth line and a few of its own lines.
TEST_F(SoilLayeringEchoTest, OneLayerOfEveryModel) {
    const std::vector<BlockCase> cases = {
        {kSoftClay, " is soft clay, p-y criteria by Matlock, 1970",
         {To56("   Undrained cohesion at top of layer") + "=   500.000000 psf",
          To56("   Epsilon-50 at bottom of layer") + "=     0.010000"}},
        {kSoftClyJ, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
         {To56("   p-y J factor at top of layer") + "=     0.500000",
          To56("   p-y J factor at bottom of layer") + "=     0.250000"}},
        {kStfClyBW, " is stiff clay with water-induced erosion",
         {To56("   Subgrade k at bottom of layer") + "=   200.000000 pci"}},
        {kStfClyAW, " is stiff clay without free water", {To56("   Epsilon-50 at top of layer") + "=     0.020000"}},
        {kStfClyAK, " is stiff clay with user-defined k-value",
         {To56("   Subgrade k at top of layer") + "=   100.000000 pci"}},
        {kSand, " is sand, p-y criteria by Reese et al., 1974",
         {To56("   Friction angle at top of layer") + "=    30.000000 deg."}},
        {kAPISand, " is sand, p-y criteria by API RP-2A, 1987",
         {To56("   Friction angle at bottom of layer") + "=    32.000000 deg."}},
        {kLiqSand, " is liquefiable sand, by Rollins et al., 2004",
         {To56("   Effective unit weight at bottom of layer") + "=   115.000000 pcf"}},
        {kHyLiqSnd, " is hybrid liquefied sand, by Franke & Rollins, 2013",
         {To56("   SPT (N1)60-cs at top of layer") + "=    10.000000 blows/ft",
          To56("   Epsilon-50 at top of layer") + "=     0.020000"}},
        {kWeakRock, " is weak rock, p-y criteria by Reese, 1997",
         {To56("   Uniaxial compressive strength at top of layer") + "=   500.000000 psi",
          To56("   Initial modulus of rock at bottom of layer") + "=   200.000000 psi",
          To56("   RQD of rock at top of layer") + "=    50.000000 %",
          To56("   k rm of rock at top of layer") + "=    0.0005000"}},
        {kVuggyLS, " is strong rock (vuggy limestone)",
         {To56("   Uniaxial compressive strength at bottom of layer") + "=   600.000000 psi"}},
        {kPiedmont, " is Piedmont residual soil",
         {"   The type of field test is the Standard Penetration Test (SPT)",
          To56("   SPT N60 at top of layer") + "=    10.000000 blows/ft"}},
        {kMassRock, " is massive rock, p-y criteria by Liang et al., 2009",
         {To56("   Uniaxial compressive strength at top of layer") + "=        5000. psi",
          To56("   Poisson's ratio at bottom of layer") + "=     0.300000",
          To56("   Option 1: Intact rock modulus at top of layer") + "=     1000000. psi",
          To56("             Intact rock modulus at bottom of layer") + "=     1100000. psi",
          To56("   Option 1: Geologic Strength Index for layer") + "=    50.000000",
          "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
          "            in massive rock.",
          "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"}},
        {kKSLoess, " is loess silt", {To56("   Cone tip resistance at top of layer") + "=  1000.000000 psi"}},
        {kCemSilt, " is cemented silt with cohesion and friction",
         {To56("   Undrained cohesion at top of layer") + "=   500.000000 psf",
          To56("   Friction angle at bottom of layer") + "=    32.000000 deg.",
          To56("   Subgrade k at top of layer") + "=   100.000000 pci"}},
        {kElastSG, " is modelled using an elastic subgrade modulus",
         {To56("   Elastic subgrade at top of layer") + "=   400.000000 pci"}},
        {kUserPY, " is modelled using user-specified p-y curves",
         {"User-specified p-y curve at top of layer 17 at depth = 160.0000 ft",
          "User-specified p-y curve at bottom of layer 17 at depth = 170.0000 ft"}},
    };
    // The layer order follows the cases, then a frozen-soil layer is appended as layer 18. That
    // gives 18 layers, with no block for the last.
    std::vector<int> models;
    for (const BlockCase& c : cases) models.push_back(c.model);
    models.push_back(kFrzSoil);
    Set_Profile(models);
    // Layer 17 is the user p-y model, and its top and bottom points are 2*17-1 = 33 and 2*17 = 34,
    // the same numbering Set_Profile uses. The depths 160 and 170 match that layer's top 10*16 and
    // bottom 10*17 in the curve titles.
    edit_soil_profile().User_py_Curves[33].Depth = 160.0;
    edit_soil_profile().User_py_Curves[34].Depth = 170.0;
    const std::vector<std::string> rep = Echo_Lines();
    // The fifth line of the echo states the layer count. The frozen-soil layer is counted even
    // though it gets no block.
    EXPECT_EQ(rep.at(4), "The soil profile is modelled using 18 layers");
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const BlockCase& c = cases[k];
        const int L = static_cast<int>(k) + 1;
        SCOPED_TRACE(c.title);
        const std::vector<std::string> block = Layer_Block(rep, L);
        // Six lines at least, so the index checks below cannot run past the end. ASSERT ends this
        // test at the first too-short block.
        ASSERT_GE(block.size(), 6u);
        EXPECT_EQ(block[0], "Layer " + std::to_string(L) + c.title);
        EXPECT_EQ(block[1], "");
        // Layer 1's top prints as "0.0000". Deeper tops print with six decimals, e.g. L = 3 gives
        // "20.000000". That string is right-aligned in 12 characters, here with three leading
        // blanks.
        const std::string top = L == 1 ? "0.0000" : std::to_string(10 * (L - 1)) + ".000000";
        EXPECT_EQ(block[2], To56("   Distance from top of pile to top of layer") + "= " +
                                std::string(12 - top.size(), ' ') + top + " ft");
        for (const std::string& l : c.lines) EXPECT_TRUE(Has(block, l)) << l;
    }
    // "Frz Soil" has no block; the lowest-layer line follows the last block.
    EXPECT_FALSE(Has(rep, "Layer 18"));
    // The frozen-soil layer has no title, so Layer_Block finds nothing and returns empty.
    EXPECT_TRUE(Layer_Block(rep, 18).empty());
    // 18 layers end at 180 ft. Set_Profile makes the pile 10*18-5 = 175 ft, so the line reads
    // 5.000 ft.
    EXPECT_TRUE(Has(rep, " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)"));
    // A block without lines of its own: the common lines, one empty line,
    // then its advisories (this one lies deeper than 6 m).
    const std::vector<std::string> liquefied = Layer_Block(rep, 8);
    // Layer 8 is the liquefiable sand model, and its top lies at 70 ft. Eight lines are needed
    // before indexes 6 and 7 are read.
    ASSERT_GE(liquefied.size(), 8u);
    EXPECT_EQ(liquefied[6], "");
    EXPECT_EQ(liquefied[7], "   Warning : The depth of this layer is deeper than the recommended depth limit ");
}

// Each case sets layer count, units, pile length, batter and decimal mark. It then finds the last
// lowest-layer line, or -1 when none is printed.
TEST_F(SoilLayeringEchoTest, LowestLayerLine) {
    struct Case {
        const char* name;
        int units, layers;
        double pile_length;
        std::string line;   // empty: no line
        // Most cases keep the point and a vertical pile. Only the battered and comma cases set the
        // last two fields.
        char decimal = '.';
        double batter_deg = 0.0;
    };
    // Two layers end at 20 ft, so a 15 ft vertical pile gives 5.000 and a 30.25 ft pile gives 20 -
    // 30.25 = -10.250. One SI layer ends at 10 m, so a 5 m pile gives 5.000 m. The unit there is
    // followed by two blanks.
    const Case cases[] = {
        {"5 ft below the tip", IUNITS_USCS, 2, 15.0, " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)"},
        // The layer depths are vertical: a pile battered 15 degrees ends at
        // 15 cos 15 = 14.489 ft below its head, and 60 degrees at half its
        // length, whichever way it leans.
        {"battered 15 degrees", IUNITS_USCS, 2, 15.0,
         " (Depth of the lowest soil layer extends 5.511 ft below the pile tip)", '.', 15.0},
        {"battered -60 degrees", IUNITS_USCS, 2, 30.0,
         " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)", '.', -60.0},
        {"above the tip", IUNITS_USCS, 2, 30.25, " (Depth of the lowest soil layer extends -10.250 ft below the pile tip)"},
        {"SI: the depth text untrimmed", IUNITS_SI, 1, 5.0,
         " (Depth of the lowest soil layer extends 5.000 m  below the pile tip)"},
        {"decimal comma", IUNITS_USCS, 2, 30.25,
         " (Depth of the lowest soil layer extends -10,250 ft below the pile tip)", ','},
        {"no layers", IUNITS_USCS, 0, 40.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set_Profile resets all storage and sets its own pile length. The case's length is
        // written after it so that it stands.
        Set_Profile(std::vector<int>(c.layers, kSoftClay), c.units);
        edit_pile_sections().Pile_Length = c.pile_length;
        // The batter is given in degrees here and stored in radians. 15 degrees becomes about
        // 0.2618.
        edit_problem_data().Pile_Batter = c.batter_deg * std::numbers::pi / 180.0;
        const std::vector<std::string> rep = Echo_Lines(c.decimal);
        // The loop keeps the index of the last matching line. found stays -1 when the echo prints
        // no such line.
        int found = -1;
        for (std::size_t k = 0; k < rep.size(); ++k)
            if (rep[k].rfind(" (Depth of the lowest", 0) == 0) found = static_cast<int>(k);
        if (c.line.empty()) {
            EXPECT_EQ(found, -1);
            // With no layers the count line still reads 0 layers, in the same fifth place.
            EXPECT_EQ(rep.at(4), "The soil profile is modelled using 0 layers");
            // The summary still gets its heading and column heads.
            EXPECT_TRUE(Has(rep, std::string(24, ' ') + "Summary of Input Soil Properties"));
            // The no-layer case has no line to compare, so the remaining checks are skipped.
            continue;
        }
        ASSERT_GE(found, 0);
        EXPECT_EQ(rep[found], c.line);
        // The lowest-layer line is always followed by one empty line in these cases.
        EXPECT_EQ(rep.at(found + 1), "");
    }
}

// The whole run of a battered pile: the tip line sets the soil's last depth
// against the tip's vertical depth, not against the pile's length, which
// would print 20.000 ft here.
TEST_F(SoilLayeringEchoTest, BatteredPileJobLowestLayerLine) {
    Expect_Case_File_Run("battered_piles",
                         {"lowest_layer_below_tip",
                          0,
                          {" (Depth of the lowest soil layer extends 22.044 ft below the pile tip)"},
                          {},
                          {"extends 20.000 ft"}});
}

// Layer 2 is massive rock, so its top and bottom points are 3 and 4. Only the top point's rock
// type, mass modulus and stored mi are changed per case. These decide the option text, the
// rock-type line and the mi that Layer_Rock_mi returns.
TEST_F(SoilLayeringEchoTest, MassiveRockTypeAndModulusOption) {
    struct Case {
        int rock_type;
        double mass_modulus;
        std::string rock_line;   // empty: none
        std::string option_line;
        double mi;   // the layer's, top and bottom alike
    };
    // A mass modulus of zero or below (0, -5) selects this text. A positive one (2e5, 1) selects
    // option2.
    const std::string option1 = "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ";
    const std::string option2 = "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ";
    const Case cases[] = {
        {35, 0.0, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", option1, 32.0},
        {1, -5.0, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12", option1, 12.0},
        {43, 2.0e5, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", option2, 4.0},
        {71, 1.0, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32", option2, 32.0},
        {0, 0.0, "", option1, 6.5},    // the top point's stored value stands
        {72, 0.0, "", option1, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rock_type);
        Set_Profile({kSoftClay, kMassRock});
        SoilProfile& sp = edit_soil_profile();
        // Set_Profile gives both points rock type 35. Overriding point 3 alone shows that the top
        // point's type is the one the echo uses.
        sp.Layer_Rock_Type[3] = c.rock_type;
        sp.Layer_Rock_Mass_Modulus[3] = c.mass_modulus;
        // 6.5 is the value that must come back from Layer_Rock_mi for types 0 and 72, which print
        // no rock-type line.
        sp.Layer_HB_mi[3] = 6.5;
        const std::vector<std::string> block = Layer_Block(Echo_Lines(), 2);
        const int option = Line_Index(block, c.option_line);
        ASSERT_GE(option, 0);
        // Both option texts are followed by the same continuation line.
        EXPECT_EQ(block.at(option + 1), "            in massive rock.");
        if (c.rock_line.empty()) {
            // Without a rock-type line, the line after the continuation is empty.
            EXPECT_EQ(block.at(option + 2), "");
        } else {
            EXPECT_EQ(block.at(option + 2), c.rock_line);
        }
        // For the listed types, mi comes from the rock-type line's constant, e.g. 32 for type 35.
        // For types 0 and 72 it is the 6.5 stored at point 3.
        EXPECT_EQ(Layer_Rock_mi(2), c.mi);
        // The echo writes nothing: the set-up stores the constant.
        EXPECT_EQ(sp.Layer_HB_mi[3], 6.5);
        EXPECT_EQ(sp.Layer_HB_mi[4], 0.0);
    }
}

// Each case builds a one-layer profile, edits it through a capture-free lambda, and checks lines
// that must be present or absent in layer 1's block.
TEST_F(SoilLayeringEchoTest, ModelLinesThatDependOnTheInput) {
    struct Case {
        const char* name;
        int model, units;
        // A plain function pointer is enough because none of the case lambdas captures anything.
        void (*change)(SoilProfile&);
        std::vector<std::string> present, absent;
    };
    const std::string spt = To56("   SPT (N1)60-cs at top of layer");
    const std::string residual = To56("   Residual Strength at top of layer");
    // For hybrid sand, zero residual strengths at both points print the SPT lines. A nonzero one
    // at either point prints the residual-strength lines instead, with zero shown as 0.0000. For
    // Piedmont soil, the field test type at point 1 picks the test lines. Type 5 prints neither a
    // test name nor SPT values.
    const std::vector<Case> cases = {
        {"hybrid sand: residual strengths both zero", kHyLiqSnd, IUNITS_USCS, [](SoilProfile&) {},
         {spt + "=    10.000000 blows/ft"}, {residual + "=       0.0000 psf"}},
        {"hybrid sand: a residual strength at the bottom", kHyLiqSnd, IUNITS_SI,
         [](SoilProfile& sp) { sp.Layer_Residual_Strength[2] = 20.0; },
         {residual + "=       0.0000 kPa", To56("   Residual Strength at bottom of layer") + "=    20.000000 kPa"},
         {spt + "=    10.000000 blows/0.3 m"}},
        {"Piedmont SPT in SI", kPiedmont, IUNITS_SI, [](SoilProfile&) {},
         {To56("   SPT N60 at bottom of layer") + "=    12.000000 blows/0.3 m"}, {}},
        {"Piedmont SPT in generic units", kPiedmont, 3, [](SoilProfile&) {},
         {To56("   SPT N60 at top of layer") + "=    10.000000 blows/0.3 m"}, {}},
        {"Piedmont CPT by the top point", kPiedmont, IUNITS_USCS,
         [](SoilProfile& sp) {
             // Point 1 is layer 1's top and point 2 its bottom. The CPT text wins even though the
             // bottom point says SPT.
             sp.Layer_Field_Test_Type[1] = 2;
             sp.Layer_Field_Test_Type[2] = 1;
         },
         {"   The type of field test is the Cone Penetration Test (CPT)",
          To56("   Cone tip resistance at bottom of layer") + "=        1100. psi"},
         {"   The type of field test is the Standard Penetration Test (SPT)"}},
        {"Piedmont DMT", kPiedmont, IUNITS_USCS, [](SoilProfile& sp) { sp.Layer_Field_Test_Type[1] = 3; },
         {"   The type of field test is the Dilatometer Test (DMT)",
          To56("   Dilatometer modulus at top of layer") + "=        2000. psi"},
         {}},
        {"Piedmont PMT", kPiedmont, IUNITS_SI, [](SoilProfile& sp) { sp.Layer_Field_Test_Type[1] = 4; },
         {"   The type of field test is the Pressuremeter Test (PMT)",
          To56("   Pressuremeter modulus at bottom of layer") + "=        3100. kPa"},
         {}},
        {"Piedmont without a known test", kPiedmont, IUNITS_USCS,
         [](SoilProfile& sp) { sp.Layer_Field_Test_Type[1] = 5; }, {},
         {"   The type of field test is the Standard Penetration Test (SPT)", To56("   SPT N60 at top of layer") +
                                                                                   "=    10.000000 blows/ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Profile({c.model}, c.units);
        // Set_Profile does not set residual strengths. Zeroing both points gives every case the
        // same start before its change.
        edit_soil_profile().Layer_Residual_Strength.fill(0.0);
        c.change(edit_soil_profile());
        const std::vector<std::string> block = Layer_Block(Echo_Lines(), 1);
        for (const std::string& l : c.present) EXPECT_TRUE(Has(block, l)) << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(Has(block, l)) << l;
    }
}

// Layer 1 uses user p-y curves. The top curve lists as many rows as its point count, and the
// bottom curve, with no points set, prints its heads only. Units set the depth unit and the units
// line, and generic units drop that line.
TEST_F(SoilLayeringEchoTest, UserCurveTables) {
    struct Case {
        const char* name;
        int units, top_points;
        // The expected table ends with two empty lines after the bottom curve's rule.
        std::vector<std::string> want;   // from the top heading to the end of the block
    };
    const std::string heads = "Point                y                     p     ";
    // The SI and generic cases use the same column heads and rule. Only the units line between
    // them changes.
    const std::string rule = "-----          ------------          ------------";
    const std::vector<Case> cases = {
        {"two points at the top, none at the bottom", IUNITS_USCS, 2,
         {"User-specified p-y curve at top of layer 1 at depth = 2.5000 ft", "", heads,
          " No.              inches                lb/inch  ", rule,
          "  1" + std::string(12, ' ') + "    0.010000" + std::string(10, ' ') + "   50.000000",
          "  2" + std::string(12, ' ') + "    0.500000" + std::string(10, ' ') + "       2000.",
          "", "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 ft", "", heads,
          " No.              inches                lb/inch  ", rule, "", ""}},
        {"SI", IUNITS_SI, 0,
         {"User-specified p-y curve at top of layer 1 at depth = 2.5000 m ", "", heads,
          " No.              meters                  kN/m   ", rule, "",
          "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 m ", "", heads,
          " No.              meters                  kN/m   ", rule, "", ""}},
        {"generic units: no unit line", 3, 0,
         {"User-specified p-y curve at top of layer 1 at depth = 2.5000 L ", "", heads, rule, "",
          "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 L ", "", heads, rule, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Profile({kUserPY}, c.units);
        SoilProfile& sp = edit_soil_profile();
        // Curve 1 is layer 1's top point and curve 2 its bottom. The depths 2.5 and 10 appear in
        // the two curve titles.
        sp.User_py_Curves[1].Depth = 2.5;
        // Zero for the SI and generic cases, so their top tables have no rows even though points
        // are stored.
        sp.User_py_Curves[1].Num_Points = c.top_points;
        sp.User_py_Curves[1].y[1] = 0.01;
        sp.User_py_Curves[1].p[1] = 50.0;
        sp.User_py_Curves[1].y[2] = 0.5;
        // In the USCS case this value is expected as "2000.", while 50 keeps six decimals. The
        // same split appears in the "5000." and "1000000." cells elsewhere.
        sp.User_py_Curves[1].p[2] = 2000.0;
        sp.User_py_Curves[2].Depth = 10.0;
        const std::vector<std::string> block = Layer_Block(Echo_Lines(), 1);
        // Title, empty, four common lines, the empty line after them, then
        // two empty lines before the top heading.
        ASSERT_GE(block.size(), 10u);
        EXPECT_EQ(block[6], "");
        EXPECT_EQ(block[7], "");
        EXPECT_EQ(block[8], "");
        // Everything from index 9 to the end of the block must equal the case's lines exactly,
        // with nothing extra.
        EXPECT_EQ(std::vector<std::string>(block.begin() + 9, block.end()), c.want);
    }
}

// Through a whole run: the entry has made the layers contiguous before the
// echo, which prints the tops as they stand; the rock type's mi reaches the
// summary table.
TEST(SoilLayeringEchoRun, TopsAsTheEntryLeftThem) {
    // Runs the input reading on the text below inside a job directory, then reads the report it
    // leaves.
    JobDir job;
    // The second soil line starts with 13, the massive rock index in kMassRock's place. Layer 1 is
    // given as soft clay from 0 to 15.
    const int result = Run_Input_Only(job,
                                      "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                                      "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\nEND OPTIONS\n"
                                      "SOIL LAYERS\n2\n1 0 15\n110 500 0.02\n110 500 0.02\n"
                                      "13 16 80\n140 5000 35 0.25 50 1000000 0\n140 5000 35 0.25 50 1000000 0\nEND\n");
    // Zero is taken as a successful input run.
    EXPECT_EQ(result, 0);
    const std::vector<std::string> rep = Split_Lines(job.report());
    const std::vector<std::string> block = Layer_Block(rep, 2);
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block[0], "Layer 2 is massive rock, p-y criteria by Liang et al., 2009");
    // Layer 2's top is printed as 15.000000, the depth where layer 1 ends.
    EXPECT_EQ(block[2], To56("   Distance from top of pile to top of layer") + "=    15.000000 ft");
    EXPECT_TRUE(Has(block, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"));
    // Soft clay above adds the cohesion and E50 columns.
    const std::string none = "    --    ", sep = "   ";
    // The massive rock row interleaves with the clay columns. Cohesion and E50 show the none cell,
    // while compressive strength, rock mass modulus, GSI, intact modulus, mi 32 (the same as the
    // granite line) and Poisson's ratio hold values.
    const int row = Line_Index(rep, "  2           Massive            15.0000     140.0000" + sep + none + sep +
                                        "     5000." + sep + none + sep + "Internally" + sep + "   50.0000" + sep +
                                        "  1000000." + sep + "   32.0000" + sep + "    0.2500");
    // The whole report is printed on failure, so a misaligned row can be seen.
    EXPECT_GE(row, 0) << job.report();
}

}  // namespace
}  // namespace kavro
