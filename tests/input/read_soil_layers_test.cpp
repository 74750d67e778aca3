// The SOIL LAYERS block: where every soil model's values land, the block's
// edge cases and its errors.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/run_status.h"
#include "input/block_readers.h"
#include "input/job_model_edit.h"
#include "input/pile_sections.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "tests/input/soil_fixture.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::SoilJob;
using ::testing::HasSubstr;

// Every point table of the profile by a short name; "k" is the per-layer
// modulus seen from point j (top of the layer for odd j, bottom for even j).
struct Field {
    // Short key that the case tables in Stored use to pick this table out of the list.
    const char* name;
    // Reads the table's value at point j of the given profile, turning integer codes into double
    // so that one comparison fits every table.
    std::function<double(const SoilProfile&, int)> at;
};
// Builds the list once, on the first call, and returns the same static vector on every later call.
// The model test therefore walks the same tables for each case.
const std::vector<Field>& Fields() {
    static const std::vector<Field> f = {
        {"w", [](const SoilProfile& s, int j) { return s.Layer_Unit_Weight[j]; }},
        {"c", [](const SoilProfile& s, int j) { return s.Layer_Cohesion[j]; }},
        {"phi", [](const SoilProfile& s, int j) { return s.Layer_Phi[j]; }},
        {"e50", [](const SoilProfile& s, int j) { return s.Layer_E50_or_K[j]; }},
        {"J", [](const SoilProfile& s, int j) { return s.Layer_J[j]; }},
        {"N", [](const SoilProfile& s, int j) { return s.Layer_SPT_N[j]; }},
        {"qc", [](const SoilProfile& s, int j) { return s.Layer_Cone_Qc[j]; }},
        {"dmt", [](const SoilProfile& s, int j) { return s.Layer_Dilatometer_Modulus[j]; }},
        {"pmt", [](const SoilProfile& s, int j) { return s.Layer_Pressuremeter_Modulus[j]; }},
        {"test", [](const SoilProfile& s, int j) { return double(s.Layer_Field_Test_Type[j]); }},
        {"sr", [](const SoilProfile& s, int j) { return s.Layer_Residual_Strength[j]; }},
        {"rqd", [](const SoilProfile& s, int j) { return s.Layer_RQD[j]; }},
        {"krm", [](const SoilProfile& s, int j) { return s.Layer_krm[j]; }},
        {"qu", [](const SoilProfile& s, int j) { return s.Layer_Rock_Qu[j]; }},
        {"type", [](const SoilProfile& s, int j) { return double(s.Layer_Rock_Type[j]); }},
        {"nu", [](const SoilProfile& s, int j) { return s.Layer_Poisson_Ratio[j]; }},
        {"gsi", [](const SoilProfile& s, int j) { return s.Layer_GSI[j]; }},
        {"ei", [](const SoilProfile& s, int j) { return s.Layer_Intact_Rock_Modulus[j]; }},
        {"em", [](const SoilProfile& s, int j) { return s.Layer_Rock_Mass_Modulus[j]; }},
        {"ksg", [](const SoilProfile& s, int j) { return s.Layer_Subgrade_Modulus[j]; }},
        {"k", [](const SoilProfile& s, int j) { return j % 2 ? s.Layer_k_Top[(j + 1) / 2] : s.Layer_k_Bottom[j / 2]; }},
        {"npy", [](const SoilProfile& s, int j) { return double(s.User_py_Curves[j].Num_Points); }},
    };
    // Returned by reference. Callers hold it for as long as they iterate, and the static object
    // outlives every test.
    return f;
}

// One expected pair for a single point table: the value that should land at the layer's top point
// and the one that should land at its bottom point.
struct Stored {
    const char* field;
    // In the model test these are compared with points 3 and 4. For "k" that means Layer_k_Top[2]
    // and Layer_k_Bottom[2], because 3 is odd and maps to (3+1)/2 and 4 is even and maps to 4/2.
    double top, bottom;
};
// One soil model and the two value groups that follow its header line, together with every table
// the reader is expected to fill from them.
struct ModelCase {
    // The model code written in layer 2's header line and checked back in i_SoilLayer_py_Type[2].
    int model;
    const char* top_lines;      // the layer's top value line(s)
    // May span several lines, as the user curves of model 17 do. It is empty for model 18, which
    // reads no value lines.
    const char* bottom_lines;
    // A field named here more than once would take its last entry, since the lookup loop
    // overwrites on each match.
    std::vector<Stored> stored;   // every other field stays 0
};

// Layer 2 of a two-layer block is the model under test, from 5 to 20, so its
// values belong at points 3 and 4.
const ModelCase kModels[] = {
    {1, "110 500 0.02", "115 800 0.01", {{"w", 110, 115}, {"c", 500, 800}, {"e50", 0.02, 0.01}}},
    {2, "110 500 0.02 0.5", "115 800 0.01 0.25",
     {{"w", 110, 115}, {"c", 500, 800}, {"e50", 0.02, 0.01}, {"J", 0.5, 0.25}}},
    {3, "110 500 0.005 500", "115 800 0.004 1000",
     {{"w", 110, 115}, {"c", 500, 800}, {"e50", 0.005, 0.004}, {"k", 500, 1000}}},
    {4, "110 500 0.02", "115 800 0.01", {{"w", 110, 115}, {"c", 500, 800}, {"e50", 0.02, 0.01}}},
    {5, "110 500 0.005 500", "115 800 0.004 1000",
     {{"w", 110, 115}, {"c", 500, 800}, {"e50", 0.005, 0.004}, {"k", 500, 1000}}},
    {6, "120 30 90", "125 36 225", {{"w", 120, 125}, {"phi", 30, 36}, {"k", 90, 225}}},
    {7, "120 30 90", "125 36 225", {{"w", 120, 125}, {"phi", 30, 36}, {"k", 90, 225}}},
    {8, "118", "119", {{"w", 118, 119}}},
    {9, "120 15 200 0.01", "121 20 300 0.02", {{"w", 120, 121}, {"N", 15, 20}, {"sr", 200, 300}, {"e50", 0.01, 0.02}}},
    {10, "140 1000 50000 50 0.0005", "145 1200 60000 60 0.0001",
     {{"w", 140, 145}, {"c", 1000, 1200}, {"k", 50000, 60000}, {"rqd", 50, 60}, {"krm", 0.0005, 0.0001}}},
    {11, "150 1500", "151 1600", {{"w", 150, 151}, {"c", 1500, 1600}}},
    {12, "120 2 12 150 300 400", "121 3 15 160 310 410",
     {{"w", 120, 121}, {"test", 2, 3}, {"N", 12, 15}, {"qc", 150, 160}, {"dmt", 300, 310}, {"pmt", 400, 410}}},
    {13, "160 5000 35 0.25 60 2000000 1000000", "161 6000 36 0.3 70 2100000 1100000",
     {{"w", 160, 161}, {"qu", 5000, 6000}, {"type", 35, 36}, {"nu", 0.25, 0.3}, {"gsi", 60, 70},
      {"ei", 2000000, 2100000}, {"em", 1000000, 1100000}}},
    {14, "100 300", "101 350", {{"w", 100, 101}, {"qc", 300, 350}}},
    {15, "120 200 30 0.005 100", "121 250 32 0.006 150",
     {{"w", 120, 121}, {"c", 200, 250}, {"phi", 30, 32}, {"e50", 0.005, 0.006}, {"k", 100, 150}}},
    {16, "120 300", "121 400", {{"w", 120, 121}, {"ksg", 300, 400}}},
    {17, "110 2\n0 0\n0.1 100", "115 3\n0 0\n0.1 150\n0.5 400", {{"w", 110, 115}, {"npy", 2, 3}}},
    {18, "", "", {}},
};

// An empty text adds nothing, not even a newline. Model 18's header is then followed directly by
// END, and that is how the test sees that no value lines are read.
std::string Lines(const char* text) { return *text ? std::string(text) + "\n" : std::string(); }

// Checks every model from 1 to 18 against all the tables in Fields(). Any table a model does not
// name must hold 0 at both points, so a value written to the wrong table fails twice.
TEST(ReadSoilLayers, EachSoilModelStoresItsValuesAtItsLayersPoints) {
    for (const ModelCase& mc : kModels) {
        SCOPED_TRACE("soil model " + std::to_string(mc.model));
        SoilJob job;
        // Layer 1 is model 8, running from 0 to 5 with one unit weight on each line (100 and 101).
        // That fills points 1 and 2, so the model under test fills points 3 and 4.
        job.input("2\n8 0 5\n100\n101\n" + std::to_string(mc.model) + " 5 20\n" + Lines(mc.top_lines) +
                  Lines(mc.bottom_lines) + "END\n");
        test::Expect_Result_Matches_Status(Read_Soil_Layers());
        ASSERT_EQ(run_status().i_Error_Code, 0);
        // Reading one line too many would swallow END, and reading one too few would leave a value
        // line here.
        EXPECT_EQ(job.next_line(), "END");   // exactly the layer's lines were read

        const SoilProfile& sp = soil_profile();
        EXPECT_EQ(sp.i_Number_of_Layers, 2);
        // Two points per layer, for the top and bottom, so 2 layers give 4 points.
        EXPECT_EQ(sp.Num_Layer_Points, 4);
        EXPECT_EQ(sp.i_SoilLayer_py_Type[2], mc.model);
        // Index 0 is padding because the point tables are 1-based. Points 1 to 4 are layer 1's top
        // and bottom (0 and 5) and then layer 2's top and bottom (5 and 20).
        const double depth[] = {0, 0, 5, 5, 20};
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(sp.Layer_Point_Depth[j], depth[j]);
            // Unit weight points share the layer point depths.
            EXPECT_EQ(sp.Unit_Weight_Point_Depth[j], depth[j]);
        }
        EXPECT_EQ(sp.Layer_Unit_Weight[1], 100);
        EXPECT_EQ(sp.Layer_Unit_Weight[2], 101);
        // Every table starts at an expected value of 0, and the case's stored list overrides the
        // tables it names.
        for (const Field& f : Fields()) {
            double top = 0, bottom = 0;
            for (const Stored& s : mc.stored)
                if (std::string(s.field) == f.name) top = s.top, bottom = s.bottom;
            // The field name is streamed into the failure message because SCOPED_TRACE names only
            // the model.
            EXPECT_EQ(f.at(sp, 3), top) << f.name;
            EXPECT_EQ(f.at(sp, 4), bottom) << f.name;
        }
    }
}

// Layer 1 is clay (model 1, 0 to 10) and layer 2 is sand (model 6, 10 to 30). The check is whether
// values from each layer land at its own two points.
TEST(ReadSoilLayers, ClayOverSandProfile) {
    SoilJob job;
    // The block has no END line, so this test does not check how far reading went.
    job.input("2\n1 0 10\n110 500 0.02\n115 800 0.01\n6 10 30\n120 30 90\n125 36 225\n");
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const SoilProfile& sp = soil_profile();
    EXPECT_EQ(sp.Num_Layer_Points, 4);
    EXPECT_EQ(sp.Num_Unit_Weight_Points, 4);
    EXPECT_EQ(sp.Ground_Surface_Depth, 0);
    const double depth[] = {0, 0, 10, 10, 30};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(sp.Layer_Point_Depth[j], depth[j]);
    EXPECT_EQ(sp.Layer_Cohesion[1], 500);
    // Clay stores e50 in the shared E50_or_K table, and point 2 is layer 1's bottom.
    EXPECT_EQ(sp.Layer_E50_or_K[2], 0.01);
    EXPECT_EQ(sp.Layer_Phi[3], 30);
    EXPECT_EQ(sp.Layer_Phi[4], 36);
    // k is kept per layer and not per point. The sand layer is layer 2, so 90 is its top value and
    // 225 its bottom value.
    EXPECT_EQ(sp.Layer_k_Top[2], 90);
    EXPECT_EQ(sp.Layer_k_Bottom[2], 225);
    // Layer 1 is clay, which supplies no k, so its entry stays 0.
    EXPECT_EQ(sp.Layer_k_Top[1], 0);
    // Layer ranges are indexed by layer number, unlike the point tables.
    EXPECT_EQ(sp.XLayerTop[2], 10);
    EXPECT_EQ(sp.XLayerBottom[2], 30);
    EXPECT_THAT(job.messages_text(), HasSubstr("Reading soil layering data\n"));
}

// Model 17 reads a header line "unit-weight count" followed by count lines of "y p", once for the
// top curve and once for the bottom curve.
TEST(ReadSoilLayers, UserCurvesTakeTheirPointsAndLayerDepths) {
    SoilJob job;
    job.input("1\n17 0 20\n110 3\n0 0\n0.1 100\n0.5 300\n115 4\n0 0\n0.2 50\n0.4 80\n1.0 90\nEND\n");
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(job.next_line(), "END");
    const SoilProfile& sp = soil_profile();
    // Curves are stored per point. Point 1 is the layer's top and point 2 its bottom.
    const UserPYCurve& top = sp.User_py_Curves[1];
    const UserPYCurve& bottom = sp.User_py_Curves[2];
    EXPECT_EQ(top.Num_Points, 3);
    // Each curve takes its depth from the layer's range, here 0 and 20.
    EXPECT_EQ(top.Depth, 0);
    // Curve arrays are 1-based, so y[3] is the third row read: 0.5 300.
    EXPECT_EQ(top.y[3], 0.5);
    EXPECT_EQ(top.p[2], 100);
    EXPECT_EQ(bottom.Num_Points, 4);
    EXPECT_EQ(bottom.Depth, 20);
    EXPECT_EQ(bottom.y[4], 1.0);
    EXPECT_EQ(bottom.p[4], 90);
    EXPECT_EQ(sp.Layer_Unit_Weight[2], 115);
}

// The top layer's header is read as "model top bottom". A negative top sets the ground surface
// above the pile head.
TEST(ReadSoilLayers, TopLayerDepthRange) {
    struct Case {
        const char* layer;
        int status;
        double ground;
    };
    const Case cases[] = {
        {"1 -2 0", 161, 0},     // wholly above the pile head
        {"1 -2 -1", 161, 0},
        {"1 -2 0.5", 0, -2},    // ground surface 2 above the pile head
        {"1 0 -1", 0, 0},       // its top is not negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        SoilJob job;
        // Model 1 takes two value lines, and the same clay values are used for the top and the
        // bottom.
        job.input(std::string("1\n") + c.layer + "\n110 500 0.02\n110 500 0.02\n");
        test::Expect_Result_Matches_Status(Read_Soil_Layers());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_EQ(soil_profile().Ground_Surface_Depth, c.ground);
        // A refused top layer leaves no points counted. An accepted one gives the usual 2.
        EXPECT_EQ(soil_profile().Num_Layer_Points, c.status ? 0 : 2);
        // Accepted cases have no message block to check.
        if (!c.status) continue;
        // The block goes to the report first, then to the run-message file.
        const std::string block =
            "\n**** INPUT ERROR NO. 61 ****\n\n"
            "There is an error in the definition of the depth range for the top soil layer.\n"
            "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
            "          This may cause the algorithm  for layering correction to p-y curves to \n"
            "          generate incorrect p-y curves for layers below the top layer.\n"
            "Solution: The top soil layer must extend from the ground surface to below the pile head. \n"
            "          Soil layer 1 must be defined so that the vertical effective stress at the pile \n"
            "          head is correctly generated with the correct vertical thickness for the top layer. \n"
            "          One way to correct the input data is to combine the upper soil layers into a single \n"
            "          layer with an effective unit weight that results in the correct effective stress \n"
            "          at the pile head and to extend the upper layer to just below the top of the pile.\n\n";
        // rfind with position 0 matches only at the start, so this asserts that the report begins
        // with the block.
        EXPECT_EQ(job.report_text().rfind(block, 0), 0u);
        // The progress line comes before the block, so the block is written after reading starts.
        EXPECT_THAT(job.messages_text(), HasSubstr("Reading soil layering data\n" + block));
    }
}

// Model 18 consumes no value lines. The line "1 5 10" is therefore read as layer 2's header, and
// its points still count toward the 4.
TEST(ReadSoilLayers, FrozenSoilReadsNothingButCountsItsPoints) {
    SoilJob job;
    // Layer 2 is clay from 5 to 10 with cohesion 500 at the top and 600 at the bottom.
    job.input("2\n18 0 5\n1 5 10\n110 500 0.02\n110 600 0.02\nEND\n");
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(job.next_line(), "END");
    const SoilProfile& sp = soil_profile();
    EXPECT_EQ(sp.Num_Layer_Points, 4);
    EXPECT_EQ(sp.i_Number_of_Layers, 2);
    // Nothing is stored for the frozen layer's top point.
    EXPECT_EQ(sp.Layer_Unit_Weight[1], 0);
    // Point 4 is layer 2's bottom, which shows that layer 2's values were read from the line after
    // its header.
    EXPECT_EQ(sp.Layer_Cohesion[4], 600);
}

// A count of 0 reads only that line and leaves the tables as they were.
TEST(ReadSoilLayers, NoLayers) {
    SoilJob job;
    // Ground_Surface_Depth is taken from XLayerTop[1] even when no layer was read. Setting it in
    // advance makes that visible as 3.
    edit_soil_profile().XLayerTop[1] = 3;   // whatever the table holds becomes the ground surface
    job.input("0\nEND\n");
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    ASSERT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(job.next_line(), "END");
    EXPECT_EQ(soil_profile().Num_Layer_Points, 0);
    EXPECT_EQ(soil_profile().i_Number_of_Layers, 0);
    EXPECT_EQ(soil_profile().Ground_Surface_Depth, 3);
}

// Counts and codes beyond what the tables hold stop the block before any value
// of the offending line is stored.
TEST(ReadSoilLayers, CountsAndCodesOutOfRange) {
    // Statuses are 191 for a count out of its range and 199 for a model code out of range.
    struct Case {
        const char* input;
        int status;
        const char* text;
        // Each case checks the fields that the bad line would have filled first.
        std::function<bool(const SoilProfile&)> untouched;   // the offending line stored nothing
    };
    // Limits are 0 to 40 layers and 0 to 49 curve points. The message gives the bound that
    // applies, as in "41" against 40 and "50" against 49.
    const Case cases[] = {
        {"41\n1 0 10\n", 191, "The count 41 read in block SOIL LAYERS must lie between 0 and 40.",
         [](const SoilProfile& s) { return s.i_Number_of_Layers == 0; }},
        {"-1\n", 191, "The count -1 read in block SOIL LAYERS must lie between 0 and 40.",
         [](const SoilProfile& s) { return s.i_Number_of_Layers == 0; }},
        {"1\n17 0 10\n110 50\n", 191, "The count 50 read in block SOIL LAYERS must lie between 0 and 49.",
         [](const SoilProfile& s) { return s.Layer_Unit_Weight[1] == 0 && s.User_py_Curves[1].Num_Points == 0; }},
        {"1\n19 0 10\n", 199, "\n19 0 10   ",
         [](const SoilProfile& s) { return s.i_SoilLayer_py_Type[1] == 0 && s.XLayerBottom[1] == 0; }},
        {"1\n0 5 10\n", 199, "\n0 5 10   ",
         [](const SoilProfile& s) { return s.XLayerTop[1] == 0 && s.XLayerBottom[1] == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SoilJob job;
        job.input(c.input);
        test::Expect_Result_Matches_Status(Read_Soil_Layers());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_TRUE(c.untouched(soil_profile()));
        // An error anywhere in the block leaves the point count at 0.
        EXPECT_EQ(soil_profile().Num_Layer_Points, 0);
        EXPECT_THAT(job.report_text(), HasSubstr(c.text));
    }
    // 40 layers and 49 curve points fit.
    SoilJob job;
    // The boundary case has 40 layers. Layers 1 to 39 are model 8 and each is one unit thick, from
    // L-1 to L.
    std::string block = "40\n";
    for (int L = 1; L <= 39; ++L) block += "8 " + std::to_string(L - 1) + " " + std::to_string(L) + "\n100\n100\n";
    // Layer 40 is model 17 from 39 to 40, and its top curve has the maximum 49 points.
    block += "17 39 40\n100 49\n";
    // Row r holds y = r-1 and p = 10r, so row 49 gives p = 490.
    for (int r = 1; r <= 49; ++r) block += std::to_string(r - 1) + " " + std::to_string(10 * r) + "\n";
    // The bottom curve needs only two rising points.
    block += "100 2\n0 0\n1 10\n";
    job.input(block);
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    EXPECT_EQ(run_status().i_Error_Code, 0);
    // 40 layers times 2 points gives 80.
    EXPECT_EQ(soil_profile().Num_Layer_Points, 80);
    // Layer 40's top is point 2 x 40 - 1 = 79, so curve 79 holds the 49-point table.
    EXPECT_EQ(soil_profile().User_py_Curves[79].p[49], 490);
}

// Only layer 2's top curve varies. Layer 1 is fixed clay from 0 to 5, and layer 2's bottom curve
// is a valid 2-point curve.
TEST(ReadSoilLayers, UserCurvesNeedTwoPointsWithRisingDeflections) {
    struct Case {
        const char* top_curve;
        int status;
    };
    // Status 151 (Input Error 51) is for a first deflection below 0. Status 179 (Error 79) is for
    // fewer than two points or for deflections that do not rise strictly.
    const Case cases[] = {
        {"110 2\n0 0\n0.1 100", 0},
        {"110 3\n-0.1 -50\n0.1 100\n0.2 150", 151},   // rises, from a deflection below 0 (Input Error 51)
        {"110 1\n0 0", 179},
        {"110 0", 179},
        {"110 -2", 179},
        {"110 2\n0 0\n0 100", 179},          // second deflection not positive
        {"110 2\n-0.2 0\n-0.1 50", 179},
        {"110 2\n0.2 0\n0.1 100", 179},      // falls to the second point
        {"110 3\n0 0\n0.1 100\n0.1 200", 179},
        {"110 3\n0 0\n0.2 100\n0.1 200", 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top_curve);
        SoilJob job;
        job.input(std::string("2\n1 0 5\n110 500 0.02\n110 500 0.02\n17 5 20\n") + c.top_curve +
                  "\n115 2\n0 0\n0.2 100\nEND\n");
        test::Expect_Result_Matches_Status(Read_Soil_Layers());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        // An accepted case must also have read both curves in full.
        if (!c.status) {
            EXPECT_EQ(job.next_line(), "END");
            continue;
        }
        // Only the 151 case gives a value, and it prints the first deflection to three decimals.
        const std::string block =
            c.status == 179 ? "\n\n**** Input Data Error No. 79 ****\n\n"
                              "The p-y curve given for layer 2 needs at least two points with increasing deflections.\n\n"
                            : "\n\n**** Input Data Error No. 51 ****\n\n"
                              "Layer 2: deflection y of point 1 of the top curve = -0.100 is out of range.\n\n";
        // The same block goes to both the report and the message stream.
        EXPECT_THAT(job.report_text(), HasSubstr(block));
        EXPECT_THAT(job.messages_text(), HasSubstr(block));
    }
}

// Rock values that their criteria cannot work with are refused as the layer
// is read, naming the value as it was read; values at a point the criterion
// does not read pass.
TEST(ReadSoilLayers, RockValuesOutOfRange) {
    struct Case {
        int model;
        const char *top, *bottom;
        const char* text;   // nullptr: accepted
    };
    // Model 11 checks qu at the top and at the bottom. Model 13 checks qu at both points but rock
    // type (1 to 71) and GSI (0 to 100) only at the top. Model 10 checks Eir only at the top.
    const Case cases[] = {
        {11, "150 0", "151 1600", "Layer 2: uniaxial strength qu = 0.000 is out of range."},
        {11, "150 1500", "151 -2.5", "Layer 2: uniaxial strength qu = -2.500 is out of range."},
        {11, "150 0.001", "151 1600", nullptr},
        {13, "160 0 35 0.25 60 2000000 0", "161 6000 35 0.3 70 2100000 0",
         "Layer 2: uniaxial compressive strength = 0.000 is out of range."},
        {13, "160 5000 35 0.25 60 2000000 0", "161 -1 35 0.3 70 2100000 0",
         "Layer 2: uniaxial compressive strength = -1.000 is out of range."},
        {13, "160 5000 72 0.25 60 2000000 0", "161 6000 35 0.3 70 2100000 0", "Layer 2: rock type = 72 is out of range."},
        {13, "160 5000 0 0.25 60 2000000 0", "161 6000 35 0.3 70 2100000 0", "Layer 2: rock type = 0 is out of range."},
        {13, "160 5000 35 0.25 100.5 2000000 0", "161 6000 35 0.3 70 2100000 0",
         "Layer 2: Geologic Strength Index = 100.500 is out of range."},
        {13, "160 5000 35 0.25 -0.25 2000000 0", "161 6000 35 0.3 70 2100000 0",
         "Layer 2: Geologic Strength Index = -0.250 is out of range."},
        // The first refused value of the top line, in its order: qu, rock type, GSI.
        {13, "160 5000 99 0.25 101 2000000 0", "161 6000 35 0.3 70 2100000 0", "Layer 2: rock type = 99 is out of range."},
        // The bottom's rock type and GSI are never read.
        {13, "160 5000 1 0.25 0 2000000 0", "161 6000 0 0.3 200 2100000 0", nullptr},
        {13, "160 5000 71 0.25 100 2000000 0", "161 6000 71 0.3 100 2100000 0", nullptr},
        {10, "140 1000 0 50 0.0005", "145 1200 60000 60 0.0001", "Layer 2: initial rock modulus Eir = 0.000 is out of range."},
        {10, "140 1000 50000 50 0.0005", "145 1200 0 60 0.0001", nullptr},   // the bottom takes the top's
        {10, "140 0 50000 50 0.0005", "145 1200 60000 60 0.0001", nullptr},   // the criterion's own errors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.bottom);
        SoilJob job;
        // Layer 1 is the same model-8 layer as in the model test, so the checked layer is always
        // layer 2.
        job.input("2\n8 0 5\n100\n101\n" + std::to_string(c.model) + " 5 20\n" + c.top + "\n" + c.bottom + "\nEND\n");
        test::Expect_Result_Matches_Status(Read_Soil_Layers());
        if (!c.text) {
            EXPECT_EQ(run_status().i_Error_Code, 0);
            EXPECT_EQ(job.next_line(), "END");
            continue;
        }
        // Every refusal in this table uses status 151.
        EXPECT_EQ(run_status().i_Error_Code, 151);
        const std::string block = "\n\n**** Input Data Error No. 51 ****\n\n" + std::string(c.text) + "\n\n";
        // Exact equality means nothing is written to the messages after the block.
        EXPECT_EQ(job.messages_text(), "Reading soil layering data\n" + block);
        EXPECT_EQ(job.report_text().rfind(block, 0), 0u);
    }
}

// The entry makes every layer start at the bottom of the one above; the depth
// points must follow, or the queries see the stale tops.
TEST(ReadSoilLayers, DepthPointsFollowContiguousLayers) {
    // Layer 2 leaves a gap after layer 1, and layer 3 overlaps layer 2. The test checks whether
    // the depth points follow the contiguous tops that are set afterwards.
    SoilJob job;
    // The pile is set to 40 long, which is the depth the third layer reaches.
    edit_pile_sections().Pile_Length = 40;
    job.input(
        "3\n1 0 10\n110 500 0.02\n110 600 0.02\n"
        "1 12 30\n110 800 0.02\n110 1000 0.02\n"   // a gap from 10 to 12
        "17 28 40\n110 2\n0 0\n0.1 100\n110 2\n0 0\n0.2 100\n");   // an overlap from 28 to 30
    test::Expect_Result_Matches_Status(Read_Soil_Layers());
    ASSERT_EQ(run_status().i_Error_Code, 0);
    SoilProfile& sp = edit_soil_profile();
    // The entry's rule for the tops.
    for (int k = 1; k <= sp.i_Number_of_Layers; ++k) sp.XLayerTop[k + 1] = sp.XLayerBottom[k];
    sp.XLayerTop[1] = sp.Ground_Surface_Depth;
    // Must run after the tops are rewritten, because the point depths are rebuilt from them.
    Make_Layer_Points_Contiguous();

    // The layers become 0 to 10, 10 to 30 and 30 to 40, so points 5 and 6 are layer 3's top and
    // bottom.
    const double depth[] = {0, 0, 10, 10, 30, 30, 40};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(sp.Layer_Point_Depth[j], depth[j]) << j;
        EXPECT_EQ(sp.Unit_Weight_Point_Depth[j], depth[j]) << j;
    }
    // The user curves' depths follow their points as well, to 30 and 40.
    EXPECT_EQ(sp.User_py_Curves[5].Depth, 30);
    EXPECT_EQ(sp.User_py_Curves[6].Depth, 40);
    // At the first layer's bottom clay meets clay: the mean of 600 and 800.
    EXPECT_EQ(fn_c(10), 700);
    // Within the second layer, now 10 to 30: 800 + 1 / 20 x 200.
    EXPECT_DOUBLE_EQ(fn_c(11), 810);
    // Neither the rebuild nor the queries may raise an error.
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

}  // namespace
}  // namespace kavro
