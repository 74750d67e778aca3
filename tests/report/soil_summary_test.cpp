// The summary table of the input soil properties: its column sets by the
// soil models present, the cells in place of values, the in-situ test group,
// the layouts that have no table or no heads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"
#include "report/soil_layering_echo.h"
#include "report/soil_summary.h"
#include "report_fixture.h"
#include "soil_echo_fixture.h"

namespace kavro {
namespace {

using namespace test;

// Three blanks follow every cell of a row, the fixed cells included.
const std::string kSep = "   ";
// The ten-character cell shown where a column does not apply to the layer's soil model.
const std::string kNone = "    --    ";

// Calls only the table writer, so the returned lines start at the table's own leading empty lines.
std::vector<std::string> Summary_Lines() {
    CapturedChannels ch;
    Write_Soil_Summary_Table();
    return Split_Lines(ch.report_text());
}

// The fixed part of a row: layer number or blanks, the soil title, depth and
// unit weight (R10 each), each followed by three blanks.
std::string Fixed(int L, const std::string& title, const std::string& depth, const std::string& weight) {
    // For a layer number, two blanks, the digit and five blanks make 8 characters, matching the 8
    // blanks used for a layer's second row. A two-digit number would be one wider, but these tests
    // stay below 10 layers.
    const std::string lead = L > 0 ? "  " + std::to_string(L) + std::string(5, ' ') : std::string(8, ' ');
    // With the 19-character titles used here, the fixed part is 8 + 19 + 3 + 10 + 3 + 10 + 3 = 56
    // characters. This is why later checks take substr(56).
    return lead + title + kSep + depth + kSep + weight + kSep;
}

// Cells each followed by three blanks.
std::string Cells(const std::vector<std::string>& cells) {
    // Every cell, the last one included, gets the separator. Rows that end with Poisson's ratio
    // append it without one.
    std::string s;
    for (const std::string& c : cells) s += c + kSep;
    return s;
}

class SoilSummaryTest : public ::testing::Test {
protected:
    // Clears the shared profile and options that each test sets up.
    void TearDown() override { Reset_All_Storage(); }
};

// The 12 expected lines are two empty lines, the framed title, an empty line, three head lines,
// the dash rule, then one row for the layer's top and one for its bottom.
TEST_F(SoilSummaryTest, OneSoftClayLayer) {
    Set_Profile({kSoftClay});
    // A zero E50 at the top shows "  default " in place of a value. The bottom's 0.01 still
    // prints.
    edit_soil_profile().Layer_E50_or_K[1] = 0.0;   // given as 0: the analysis computes it
    const std::string rule(80, '-');
    const std::vector<std::string> want = {
        "",
        "",
        rule,
        std::string(24, ' ') + "Summary of Input Soil Properties",
        rule,
        "",
        "Layer         Soil Type          Layer      Effective   " + Cells({" Undrained", "    E50   "}),
        "Layer           Name             Depth       Unit Wt.   " + Cells({" Cohesion ", "    or    "}),
        " Num.     (p-y Curve Type)        ft           pcf      " + Cells({"    psf   ", "    krm   "}),
        "-----   -------------------   ----------   ----------   " + Cells({"----------", "----------"}),
        Fixed(1, "       Soft        ", "      0.00", "  110.0000") + Cells({"  500.0000", "  default "}),
        Fixed(0, "       Clay        ", "   10.0000", "  115.0000") + Cells({"  600.0000", "   0.01000"}),
    };
    EXPECT_EQ(Summary_Lines(), want);
}

// Clay and sand together produce four model columns, and each layer shows the none cell in the
// other model's columns. Two rows per layer after the ten head lines make 14.
TEST_F(SoilSummaryTest, ClayAndSandColumns) {
    Set_Profile({kSoftClay, kSand}, IUNITS_SI);
    // Layer_k_Bottom is indexed by layer, so this zeroes layer 2's bottom k. The sand's bottom row
    // then shows "  default ".
    edit_soil_profile().Layer_k_Bottom[2] = 0.0;
    const std::vector<std::string> rep = Summary_Lines();
    ASSERT_EQ(rep.size(), 14u);
    EXPECT_EQ(rep[6], "Layer         Soil Type          Layer      Effective   " +
                          Cells({" Undrained", " Angle of ", "    E50   ", "          "}));
    EXPECT_EQ(rep[8], " Num.     (p-y Curve Type)         m          kN/m3     " +
                          Cells({"    kPa   ", "   deg.   ", "    krm   ", "   kN/m3  "}));
    EXPECT_EQ(rep[10], Fixed(1, "       Soft        ", "      0.00", "  110.0000") +
                           Cells({"  500.0000", kNone, "   0.02000", kNone}));
    EXPECT_EQ(rep[12], Fixed(2, "       Sand        ", "   10.0000", "  110.0000") +
                           Cells({kNone, "   30.0000", kNone, "  100.0000"}));
    EXPECT_EQ(rep[13], Fixed(0, "  (Reese, et al.)  ", "   20.0000", "  115.0000") +
                           Cells({kNone, "   32.0000", kNone, "  default "}));
}

// A top rock mass modulus of zero or below prints "Internally" over " Computed " in the two rows.
// A positive top prints its value, and the bottom row's cell is blank whatever its value.
TEST_F(SoilSummaryTest, RockMassModulusCells) {
    struct Case {
        const char* name;
        double top, bottom;
        std::string top_cell, bottom_cell;
    };
    const Case cases[] = {
        {"computed", 0.0, 3e5, "Internally", " Computed "},
        {"negative: computed", -1.0, 0.0, "Internally", " Computed "},
        {"given: the bottom value is not shown", 2e5, 3e5, "   200000.", "          "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Profile({kMassRock});
        edit_soil_profile().Layer_Rock_Mass_Modulus[1] = c.top;
        edit_soil_profile().Layer_Rock_Mass_Modulus[2] = c.bottom;
        const std::vector<std::string> rep = Summary_Lines();
        // One layer gives ten head lines plus two rows.
        ASSERT_EQ(rep.size(), 12u);
        // Columns 3, 8, 9, 13, 14 and 15; the Poisson's ratio ends the row.
        EXPECT_EQ(rep[10], Fixed(1, "      Massive      ", "      0.00", "  110.0000") +
                               Cells({"     5000.", c.top_cell, "   50.0000", "  1000000.", "   32.0000"}) +
                               "    0.2500");
        EXPECT_EQ(rep[11], Fixed(0, "       Rock        ", "   10.0000", "  115.0000") +
                               Cells({"     5100.", c.bottom_cell, "   55.0000", "  1100000.", "   32.0000"}) +
                               "    0.3000");
    }
}

// The elastic subgrade layer shows none in every rock column. The rock layer shows none in the
// subgrade column, with both models sharing one head set of seven columns.
TEST_F(SoilSummaryTest, ElasticSubgradeBesideMassiveRock) {
    Set_Profile({kElastSG, kMassRock});
    const std::vector<std::string> rep = Summary_Lines();
    ASSERT_EQ(rep.size(), 14u);
    const std::string head1 = "Layer         Soil Type          Layer      Effective   " +
                              Cells({" Uniaxial ", " Rock Mass", " Geologic ", "  Elastic ", " Int. Rock", "Hoek-Brown",
                                     "          "});
    EXPECT_EQ(rep[6], head1);
    EXPECT_EQ(rep[8], " Num.     (p-y Curve Type)        ft           pcf      " +
                          Cells({"    psi   ", "    psi   ", "   Index  ", " Mod. pci ", "    psi   ", " Index, mi",
                                 "   Ratio  "}));
    const std::string elastic = Fixed(1, "      Elastic      ", "      0.00", "  110.0000") +
                                Cells({kNone, kNone, kNone, "  400.0000", kNone, kNone}) + kNone;
    const std::string rock = Fixed(2, "      Massive      ", "   10.0000", "  110.0000") +
                             Cells({"     5000.", "Internally", "   50.0000", kNone, "  1000000.", "   32.0000"}) +
                             "    0.2500";
    EXPECT_EQ(rep[10], elastic);
    EXPECT_EQ(rep[12], rock);
    // The intact modulus starts three columns after the subgrade modulus
    // ends, in the heads and in every row.
    const std::size_t column13 = head1.find(" Int. Rock");
    // A cell is 10 characters plus the 3-blank separator, so the next column starts 13 characters
    // after the subgrade column starts.
    EXPECT_EQ(column13, head1.find("  Elastic ") + 13);
    EXPECT_EQ(rock.substr(column13, 10), "  1000000.");
    // The elastic row has its subgrade value exactly one column before the intact modulus column
    // of the rock row.
    EXPECT_EQ(elastic.substr(column13 - 13, 10), "  400.0000");
}

// Five layers give ten head lines and ten rows. The field test type is set per point: 1 and 2 for
// layer 1, 7 and 8 for layer 4, so each row's test cell follows its own point.
TEST_F(SoilSummaryTest, InSituTestGroup) {
    Set_Profile({kPiedmont, kKSLoess, kHyLiqSnd, kPiedmont, kSoftClay});
    SoilProfile& sp = edit_soil_profile();
    sp.Layer_Field_Test_Type[1] = 1;   // SPT at the top,
    sp.Layer_Field_Test_Type[2] = 2;   // CPT at the bottom
    sp.Layer_Field_Test_Type[7] = 3;
    sp.Layer_Field_Test_Type[8] = 5;   // no such test
    sp.Layer_Residual_Strength.fill(0.0);
    const std::vector<std::string> rep = Summary_Lines();
    // The checked rows skip 13 and 19, the bottom rows of the loess and soft clay layers.
    ASSERT_EQ(rep.size(), 20u);
    EXPECT_EQ(rep[7].substr(56), Cells({" Cohesion ", "    or    ", "   Test   ", "   Test   "}));
    EXPECT_EQ(rep[8].substr(56), Cells({"    psf   ", "    krm   ", "   Type   ", " Property "}));
    const std::string none2 = Cells({kNone, kNone});
    struct Row {
        int line;
        std::string cells;
    };
    // Piedmont CPT prints "1100." while loess prints "1000.0000" in the same column. Hybrid sand
    // shows its (N1)60-cs values and the internally computed cohesion for its zero residual
    // strengths.
    const Row rows[] = {
        {10, none2 + "    SPT      " + "   10.0000" + kSep},
        {11, none2 + "    CPT      " + "     1100." + kSep},
        {12, none2 + "    CPT      " + " 1000.0000" + kSep},
        {14, Cells({"Internally", "   0.02000"}) + " (N1)60-cs   " + "   10.0000" + kSep},
        {15, Cells({" Computed ", "   0.01000"}) + " (N1)60-cs   " + "   12.0000" + kSep},
        {16, none2 + "    DMT      " + "     2000." + kSep},
        {17, none2 + none2},
        {18, Cells({"  500.0000", "   0.02000"}) + none2},
    };
    for (const Row& r : rows) EXPECT_EQ(rep.at(r.line).substr(56), r.cells) << "line " << r.line;
}

// Only both residual strengths at zero make the cohesion cells read "Internally" and " Computed ".
// If either is nonzero, both values print, with zero shown as "      0.00".
TEST_F(SoilSummaryTest, HybridSandCohesionCell) {
    struct Case {
        double top, bottom;
        std::string top_cell, bottom_cell;
    };
    const Case cases[] = {
        {0.0, 0.0, "Internally", " Computed "},
        {0.0, 20.0, "      0.00", "   20.0000"},   // the criterion uses the values given
        {15.0, 0.0, "   15.0000", "      0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        Set_Profile({kHyLiqSnd});
        edit_soil_profile().Layer_Residual_Strength[1] = c.top;
        edit_soil_profile().Layer_Residual_Strength[2] = c.bottom;
        const std::vector<std::string> rep = Summary_Lines();
        ASSERT_EQ(rep.size(), 12u);
        // Offset 56 is where the first model column starts.
        EXPECT_EQ(rep[10].substr(56, 10), c.top_cell);
        EXPECT_EQ(rep[11].substr(56, 10), c.bottom_cell);
    }
}

// The frozen-soil layer has a blank 19-character title and none cells, so its rows are as long as
// the clay rows above.
TEST_F(SoilSummaryTest, FrozenSoilRowsStayAligned) {
    Set_Profile({kSoftClay, kFrzSoil});
    const std::vector<std::string> rep = Summary_Lines();
    ASSERT_EQ(rep.size(), 14u);
    EXPECT_EQ(rep[12], Fixed(2, std::string(19, ' '), "   10.0000", "  110.0000") + Cells({kNone, kNone}));
    EXPECT_EQ(rep[13], Fixed(0, std::string(19, ' '), "   20.0000", "  115.0000") + Cells({kNone, kNone}));
    EXPECT_EQ(rep[12].size(), rep[10].size());
}

// Generic units (3) print the two rows alone: no empty lines, rules, title or column heads.
TEST_F(SoilSummaryTest, GenericUnitsRowsWithoutHeads) {
    Set_Profile({kSoftClay}, 3);
    const std::vector<std::string> rep = Summary_Lines();
    EXPECT_EQ(rep, (std::vector<std::string>{
                       Fixed(1, "       Soft        ", "      0.00", "  110.0000") + Cells({"  500.0000", "   0.02000"}),
                       Fixed(0, "       Clay        ", "   10.0000", "  115.0000") + Cells({"  600.0000", "   0.01000"}),
                   }));
}

// Runs the full echo with and without the narrow layout. The narrow one must lack both the table
// title and any row.
TEST_F(SoilSummaryTest, NarrowLayoutHasNoTable) {
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow);
        Set_Profile({kSoftClay});
        edit_options().b_PrintNarrowReport = narrow;
        CapturedChannels ch;
        Echo_Soil_Layering();
        const std::string rep = ch.report_text();
        EXPECT_EQ(rep.find("Summary of Input Soil Properties") == std::string::npos, narrow);
        EXPECT_EQ(rep.find("       Soft        ") == std::string::npos, narrow);
        // The block ends with one empty line either way.
        EXPECT_TRUE(rep.ends_with(narrow ? "below the pile tip)\n\n\n" : "   \n\n")) << rep;
    }
}

}  // namespace
}  // namespace kavro
