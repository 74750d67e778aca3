// The advisories of the soil echo at their boundaries: default Epsilon-50 and
// subgrade k, the depth limit of liquefiable sand (with its warning count),
// the notes of the hybrid liquefied sand, and the rock unit-weight check.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/soil_profile.h"
#include "report/soil_layering_echo.h"
#include "report_fixture.h"
#include "soil_echo_fixture.h"

namespace kavro {
namespace {

using namespace test;

// Each constant is matched against one whole report line, often the first line of a longer
// message; kLiqUS and kLiqSI differ in where their first line breaks, and kHybridDepth has no
// space before its colon, so each warning can be told from the others.
const std::string kE50Note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const std::string kKNote = "   NOTE: Default values for subgrade k will be computed for this layer.";
const std::string kLiqUS = "   Warning : The depth of this layer is deeper than the recommended depth limit ";
const std::string kLiqSI = "   Warning : The depth of this layer is deeper than the recommended depth ";
const std::string kHybridDepth = "   Warning: The depth of this layer is deeper than the recommended depth ";
const std::string kNoBlows = "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.";
const std::string kBothGiven = "   Note:  Non-zero values were input for both SPT blowcount and residual ";
const std::string kE50Given = "   Note:  Non-zero values were input for epsilon-50. In this case, the input ";
const std::string kRockHead = "**** Warning - Possible Input Data Error ****";

// One table row: the soil models of the layers in order, the unit code (3 for generic units), a
// change made after the profile is set up, the lines that must and must not appear, and the
// expected count of warning 354.
struct AdvisoryCase {
    const char* name;
    std::vector<int> models;
    int units;
    std::function<void(SoilProfile&)> change;
    std::vector<std::string> present, absent;
    int liquefied_warnings = 0;
};

// Puts layer 1's top at the ground surface, so the bottom minus the ground depth is the depth
// checked against the limit; a ground of 1.0 and a bottom of 7.0 put the bottom 6 m down.
void Set_Layer_Bottom(SoilProfile& sp, double ground, double bottom) {
    sp.Ground_Surface_Depth = ground;
    sp.XLayerTop[1] = ground;
    sp.XLayerBottom[1] = bottom;
}

// Per-layer values sit in pairs in a one-based array, top at 2L-1 and bottom at 2L: layer 1 uses
// slots 1 and 2, and layer 3 uses slots 5 and 6.
void Both(OneBased<double, kMaxLayerPoints>& v, int L, double top, double bottom) {
    v[2 * L - 1] = top;
    v[2 * L] = bottom;
}

// The table is built once, and each change runs on the profile that Set_Profile has just set up.
const std::vector<AdvisoryCase>& Cases() {
    static const std::vector<AdvisoryCase> cases = {
        // Default Epsilon-50: the top value decides.
        {"E50 0 at the top", {kSoftClay}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_E50_or_K, 1, 0.0, 0.01); }, {kE50Note}, {}},
        {"E50 0 at the bottom only", {kSoftClay}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_E50_or_K, 1, 0.01, 0.0); }, {}, {kE50Note}},
        {"E50 within 1e-10 of 0", {kCemSilt}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_E50_or_K, 1, -1e-11, 0.01); }, {kE50Note}, {}},
        {"E50 not a number", {kStfClyAW}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_E50_or_K, 1, std::nan(""), 0.01); }, {}, {kE50Note}},
        {"E50 of a sand is no matter", {kSand}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_E50_or_K, 1, 0.0, 0.0); }, {}, {kE50Note}},
        // Default subgrade k: both ends must be zero.
        {"k 0 and 50", {kSand}, IUNITS_USCS,
         [](SoilProfile& sp) {
             // Only one end is zero, so no default-k note is written.
             sp.Layer_k_Top[1] = 0.0;
             sp.Layer_k_Bottom[1] = 50.0;
         },
         {}, {kKNote}},
        {"k 0 at both points", {kAPISand}, IUNITS_USCS,
         [](SoilProfile& sp) { sp.Layer_k_Top[1] = sp.Layer_k_Bottom[1] = 0.0; }, {kKNote}, {}},
        {"k of soft clay is no matter", {kSoftClay}, IUNITS_USCS,
         [](SoilProfile& sp) { sp.Layer_k_Top[1] = sp.Layer_k_Bottom[1] = 0.0; }, {}, {kKNote}},
        // The depth limit of liquefiable sand below the ground surface.
        {"6 m exactly", {kLiqSand}, IUNITS_SI, [](SoilProfile& sp) { Set_Layer_Bottom(sp, 1.0, 7.0); }, {},
         {kLiqSI}, 0},
        {"6.001 m", {kLiqSand}, IUNITS_SI, [](SoilProfile& sp) { Set_Layer_Bottom(sp, 1.0, 7.001); },
         {kLiqSI, "             limit for using the p-y criteria for liquefied sand.", "   criteria."}, {kLiqUS}, 1},
        {"6 m in feet exactly", {kLiqSand}, IUNITS_USCS,
         [](SoilProfile& sp) { Set_Layer_Bottom(sp, 0.0, 19.68503937007874); }, {}, {kLiqUS}, 0},
        {"beyond 6 m in feet", {kLiqSand}, IUNITS_USCS, [](SoilProfile& sp) { Set_Layer_Bottom(sp, 0.0, 19.6851); },
         {kLiqUS, "   information regarding limitations on the use of the liquefied sand criteria."}, {kLiqSI}, 1},
        {"generic units never warn", {kLiqSand, kHyLiqSnd}, 3,
         [](SoilProfile& sp) { sp.XLayerBottom[2] = 1000.0; }, {}, {kLiqUS, kLiqSI, kHybridDepth}, 0},
        {"two deep layers count twice", {kLiqSand, kHyLiqSnd}, IUNITS_USCS,
         [](SoilProfile& sp) {
             // Both layers reach below 19.685 ft (6 m / 0.3048), so the liquefied and hybrid depth
             // warnings each appear and warning 354 is counted twice.
             sp.XLayerBottom[1] = sp.XLayerTop[2] = 25.0;
             sp.XLayerBottom[2] = 30.0;
         },
         {kLiqUS, kHybridDepth, "   sand model."}, {}, 2},
        // The notes of the hybrid liquefied sand (10 m deep: each also warns).
        {"hybrid: blow count 0 at the top only", {kHyLiqSnd}, IUNITS_SI,
         [](SoilProfile& sp) {
             // A zero top blow count with a non-zero bottom gives neither blow-count note, even
             // with residual strengths given, and an Epsilon-50 of zero at both ends gives no
             // Epsilon-50 note.
             Both(sp.Layer_SPT_N, 1, 0.0, 12.0);
             Both(sp.Layer_Residual_Strength, 1, 10.0, 10.0);
             Both(sp.Layer_E50_or_K, 1, 0.0, 0.0);
         },
         {}, {kNoBlows, kBothGiven, kE50Given}, 1},
        {"hybrid: no blow counts", {kHyLiqSnd}, IUNITS_SI,
         [](SoilProfile& sp) {
             // A top of 0 and a bottom of -1 both count as no blow count; with Epsilon-50 zero at
             // the top, the Epsilon-50 note stays out.
             Both(sp.Layer_SPT_N, 1, 0.0, -1.0);
             Both(sp.Layer_E50_or_K, 1, 0.0, 0.01);
         },
         {kNoBlows, "          from the correlations documented in the Kavro Technical Manual. "},
         {kBothGiven, kE50Given}, 1},
        {"hybrid: blow counts and residual strengths", {kHyLiqSnd}, IUNITS_SI,
         [](SoilProfile& sp) { Both(sp.Layer_Residual_Strength, 1, 10.0, 20.0); },
         {kBothGiven, "          of the hybrid p-y curves for the liquefied sand. ", kE50Given}, {kNoBlows}, 1},
        {"hybrid: blow counts not a number", {kHyLiqSnd}, IUNITS_SI,
         [](SoilProfile& sp) {
             // Not-a-number blow counts count neither as zero nor as given, and a not-a-number top
             // Epsilon-50 gives no note.
             Both(sp.Layer_SPT_N, 1, std::nan(""), std::nan(""));
             Both(sp.Layer_Residual_Strength, 1, 10.0, 20.0);
             Both(sp.Layer_E50_or_K, 1, std::nan(""), 0.0);
         },
         {}, {kNoBlows, kBothGiven, kE50Given}, 1},
        // Unit weights of rock: the limits count as outside.
        {"rock 140 and 155 pcf", {kSoftClay, kWeakRock, kMassRock}, IUNITS_USCS,
         [](SoilProfile& sp) {
             // Layer 1 is clay, so its 30 pcf is not checked; layer 2 lies inside the limits, and
             // layer 3's 155 pcf gives the maximum line.
             Both(sp.Layer_Unit_Weight, 1, 30.0, 30.0);   // not rock
             Both(sp.Layer_Unit_Weight, 2, 140.0, 140.0);
             Both(sp.Layer_Unit_Weight, 3, 140.0, 155.0);
         },
         {kRockHead, "50 pcf or 150 pcf.", "The maximum input value, in layer   3, for effective unit weight = 155.00 pcf"},
         {"The minimum input value, in layer   1, for effective unit weight = 30.00 pcf"}},
        {"rock 50 and 120 pcf", {kWeakRock, kVuggyLS}, IUNITS_USCS,
         [](SoilProfile& sp) {
             // Layer 2's 50 pcf sits at the lower limit and counts as outside; layer 1's 120 pcf
             // lies inside, so no maximum line is written.
             Both(sp.Layer_Unit_Weight, 1, 120.0, 120.0);
             Both(sp.Layer_Unit_Weight, 2, 50.0, 120.0);
         },
         {kRockHead, "The minimum input value, in layer   2, for effective unit weight = 50.00 pcf",
          "This data may be erroneous. Please check your data."},
         {"The maximum input value, in layer   1, for effective unit weight = 120.00 pcf"}},
        {"rock 50.01 to 149.99 pcf", {kWeakRock}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_Unit_Weight, 1, 50.01, 149.99); }, {}, {kRockHead}},
        {"no rock layers", {kSoftClay, kSand}, IUNITS_USCS,
         [](SoilProfile& sp) { Both(sp.Layer_Unit_Weight, 1, 10.0, 200.0); }, {}, {kRockHead}},
        {"SI rock 8 to 23", {kMassRock}, IUNITS_SI, [](SoilProfile& sp) { Both(sp.Layer_Unit_Weight, 1, 8.0, 23.0); },
         {}, {kRockHead}},
        {"SI rock 7.9", {kMassRock}, IUNITS_SI, [](SoilProfile& sp) { Both(sp.Layer_Unit_Weight, 1, 7.9, 20.0); },
         {kRockHead, "7.9 kN/m3 to 23.6 kN/m3.", "The input data may be erroneous. Please check your data.",
          "The minimum input value, in layer   1, for effective unit weight = 7.90 kN/m3"},
         {"The maximum input value, in layer   1, for effective unit weight = 20.00 kN/m3"}},
        {"SI rock 23.6", {kMassRock}, IUNITS_SI, [](SoilProfile& sp) { Both(sp.Layer_Unit_Weight, 1, 10.0, 23.6); },
         {kRockHead, "The maximum input value, in layer   1, for effective unit weight = 23.60 kN/m3"}, {}},
        {"generic units with rock", {kVuggyLS}, 3, [](SoilProfile&) {},
         {"**** Warning ****", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected."},
         {kRockHead}},
        {"generic units without rock", {kSoftClay}, 3, [](SoilProfile&) {}, {}, {"**** Warning ****"}},
    };
    return cases;
}

class SoilAdvisoriesTest : public ::testing::Test {
protected:
    void TearDown() override { Reset_All_Storage(); }
};

// All cases run in one test, and SCOPED_TRACE tags each failure with the case name.
TEST_F(SoilAdvisoriesTest, Boundaries) {
    for (const AdvisoryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Set_Profile(c.models, c.units);
        // Residual strengths start at zero, so only the hybrid cases that set them count as given.
        edit_soil_profile().Layer_Residual_Strength.fill(0.0);
        c.change(edit_soil_profile());
        // The channels open after the profile is ready, so only the echo's lines are captured.
        CapturedChannels ch;
        Echo_Soil_Layering();
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        // Each present line must equal some report line and each absent line none; the line is
        // streamed with any failure.
        for (const std::string& l : c.present) EXPECT_GE(Line_Index(rep, l), 0) << l;
        for (const std::string& l : c.absent) EXPECT_LT(Line_Index(rep, l), 0) << l;
        // The count rises once for each layer past the depth limit, whether liquefied or hybrid.
        EXPECT_EQ(run_status().Warning_Count[354], c.liquefied_warnings);
        // The advisories never end the run.
        EXPECT_EQ(run_status().i_Error_Code, 0);
    }
}

// The block's last lines after a default-Epsilon-50 note: soft clays put an
// empty line after the note, the others do not.
TEST_F(SoilAdvisoriesTest, EmptyLineAfterTheEpsilon50Note) {
    struct Case {
        int model;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {kSoftClay, {"", kE50Note, "", ""}},
        {kStfClyAW, {"", kE50Note, ""}},
        // Stiff clay with free water: the k note follows the empty line.
        {kStfClyBW, {"", kE50Note, "", kKNote, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Set_Profile({c.model});
        // Zero at both Epsilon-50 ends and both k ends makes each model write every default note
        // it has.
        Both(edit_soil_profile().Layer_E50_or_K, 1, 0.0, 0.0);
        edit_soil_profile().Layer_k_Top[1] = edit_soil_profile().Layer_k_Bottom[1] = 0.0;
        CapturedChannels ch;
        Echo_Soil_Layering();
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        const int end = Line_Index(rep, " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)");
        // The tail must fit before the marker, so the slice cannot start before the first line.
        ASSERT_GE(end, static_cast<int>(c.tail.size()));
        EXPECT_EQ(std::vector<std::string>(rep.begin() + end - c.tail.size(), rep.begin() + end), c.tail);
    }
}

// The rock unit-weight warning goes to both files; the run-message file has
// no minimum and maximum lines.
TEST_F(SoilAdvisoriesTest, RockWeightWarningInBothFiles) {
    struct Case {
        int units;
        std::vector<std::string> messages, report;
    };
    // First line of the out-of-limits message, shared by both unit systems.
    const std::string outside = "Values entered for effective unit weight of rock were outside the limits of ";
    const Case cases[] = {
        {IUNITS_USCS,
         {"", kRockHead, "", outside, "50 pcf or 150 pcf.", "", "This data may be erroneous. Please check your data.",
          ""},
         {"", kRockHead, "", outside, "50 pcf or 150 pcf.", "",
          "The maximum input value, in layer   1, for effective unit weight = 160.00 pcf", "",
          "This data may be erroneous. Please check your data.", ""}},
        {IUNITS_SI,
         {"", kRockHead, "", outside, "7.9 kN/m3 to 23.6 kN/m3.",
          "The input data may be erroneous. Please check your data.", ""},
         {"", kRockHead, "", outside, "7.9 kN/m3 to 23.6 kN/m3.",
          "The input data may be erroneous. Please check your data.", "",
          "The maximum input value, in layer   1, for effective unit weight = 160.00 kN/m3", ""}},
        {3,
         {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected.", ""},
         {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected.", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Set_Profile({kWeakRock}, c.units);
        // 160 lies above the upper limit in both US (150 pcf) and SI (23.6 kN/m3), so the report's
        // maximum line shows 160.00; with code 3 only the cannot-check note appears.
        Both(edit_soil_profile().Layer_Unit_Weight, 1, 100.0, 160.0);
        CapturedChannels ch;
        Echo_Soil_Layering();
        // The whole run-message file is compared, so it must hold the warning and nothing else.
        EXPECT_EQ(Split_Lines(ch.messages_text()), c.messages);
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        // The marker's unit is padded to two characters, "ft", "m " for code 2 or "L " otherwise;
        // the warning block starts two lines below it.
        const int at = Line_Index(rep, " (Depth of the lowest soil layer extends 5.000 " +
                                            std::string(c.units == IUNITS_USCS ? "ft" : c.units == 2 ? "m " : "L ") +
                                            " below the pile tip)");
        ASSERT_GE(at, 0);
        // Keeps the compared slice inside the report.
        ASSERT_LE(at + 2 + c.report.size(), rep.size());
        EXPECT_EQ(std::vector<std::string>(rep.begin() + at + 2, rep.begin() + at + 2 + c.report.size()), c.report);
    }
}

}  // namespace
}  // namespace kavro
