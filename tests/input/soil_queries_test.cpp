// Soil properties at a depth, against values worked by hand from the point
// tables: interpolation, the interface rules by soil class, the ends of the
// profile and the errors.
#include <cmath>
#include <initializer_list>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "tests/input/soil_fixture.h"

namespace kavro {
namespace {

using test::SoilJob;
using ::testing::HasSubstr;

// One layer of a hand-built profile: soil model, depths, and the values at
// its top and bottom (c, Epsilon-50, J).
struct Layer {
    // The soil model code of the layer, stored as its p-y type; the queries sort it into a soil
    // class (cohesive, cohesionless, rock or user curve) when they meet an interface.
    int model;
    double top, bottom;
    double c_top, c_bottom;
    // Values left out of an initializer stay 0, which several queries read as a value not given.
    double e_top = 0, e_bottom = 0;
    double j_top = 0, j_bottom = 0;
    double qu_top = 0, qu_bottom = 0;   // Layer_Rock_Qu
};

// Fills layers 1 to N of the soil profile in order. Layer L owns point 2L-1 at its top and point
// 2L at its bottom, so two layers give points 1 to 4 and their interface appears as points 2 and 3
// at the same depth. Entries past the new count are not cleared when a test calls it again on the
// same job. The default pile length of 1000 keeps the pile tip below every profile used here, so
// no tip rule applies unless a test passes a shorter length.
void Set_Profile(std::initializer_list<Layer> layers, double pile_length = 1000) {
    SoilProfile& sp = edit_soil_profile();
    int L = 0;
    for (const Layer& l : layers) {
        ++L;
        // For layer 2: t = 3, b = 4.
        const int t = 2 * L - 1, b = 2 * L;
        sp.i_SoilLayer_py_Type[L] = l.model;
        sp.XLayerTop[L] = l.top;
        sp.XLayerBottom[L] = l.bottom;
        // The point depths repeat the layer depths. The interface-missing tests change them
        // afterwards, so that the two tables disagree.
        sp.Layer_Point_Depth[t] = l.top;
        sp.Layer_Point_Depth[b] = l.bottom;
        sp.Layer_Cohesion[t] = l.c_top;
        sp.Layer_Cohesion[b] = l.c_bottom;
        sp.Layer_E50_or_K[t] = l.e_top;
        sp.Layer_E50_or_K[b] = l.e_bottom;
        sp.Layer_J[t] = l.j_top;
        sp.Layer_J[b] = l.j_bottom;
        sp.Layer_Rock_Qu[t] = l.qu_top;
        sp.Layer_Rock_Qu[b] = l.qu_bottom;
    }
    sp.i_Number_of_Layers = L;
    sp.Num_Layer_Points = 2 * L;
    // The ground surface is the first layer's top. The average-strength test moves it below the
    // pile head by starting the first layer at 24.
    sp.Ground_Surface_Depth = sp.XLayerTop[1];
    // The pile length is set both in the pile sections and in the run state. The tip tests, at 100
    // and 720, depend on it.
    edit_pile_sections().Pile_Length = pile_length;
    run_state().Pile_Length = pile_length;
}

// Short names for the soil model codes, to keep the case tables to one line each.
constexpr int kSoftClay = Soil_Soft_Clay, kSand = Soil_Sand, kWeakRock = Soil_Weak_Rock,
              kVuggyLS = Soil_Vuggy_Limestone, kPiedmont = Soil_Piedmont, kMassRock = Soil_Massive_Rock, kCemSilt = Soil_Cemented_Silt, kElastSG = Soil_Elastic_Subgrade,
              kUserPY = Soil_User_py, kFrzSoil = Soil_Frozen;

// A strength at an interface: the value, or Runtime Error 30 (result 0).
constexpr double kError30 = -1;
// Checks a query result against an expected value. kError30 stands for Runtime Error 30, which
// shows as a result of 0 and error code 230. Runtime errors are kept as 200 plus their number,
// just as input errors are kept as 100 plus theirs (105, 160, 103). Any other value must match
// exactly and leave no error code.
void Expect_Interface_Strength(double got, double want) {
    if (want == kError30) {
        EXPECT_EQ(got, 0);
        EXPECT_EQ(run_status().i_Error_Code, 230);
    } else {
        EXPECT_DOUBLE_EQ(got, want);
        EXPECT_EQ(run_status().i_Error_Code, 0);
    }
}

// fn_c interpolates Layer_Cohesion between the points. Near an interface it applies a depth
// tolerance of more than 5e-7 and less than 2e-6, and it sets b_AtNode only when the depth is
// taken as an interface.
TEST(SoilQueries, StrengthAtAndBetweenThePoints) {
    SoilJob job;
    // Clay 0-120 in with c 400 to 500, clay 120-360 with c 800 to 1000.
    Set_Profile({{kSoftClay, 0, 120, 400, 500}, {kSoftClay, 120, 360, 800, 1000}});
    struct Case {
        double x, c;
        bool at_node;
    };
    // Between the points: 60 gives 400 + 60 x 100 / 120 = 450. The interface gives (500 + 800) / 2
    // = 650. At 2e-6 above the interface the depth is outside the tolerance, so it interpolates in
    // the upper layer. At -12 it gives 400 - 12 x 100 / 120 = 390.
    const Case cases[] = {
        {0, 400, false},
        {60, 450, false},
        {120, 650, true},                   // interface of like layers: the mean
        {120 - 5e-7, 650, true},            // within the tolerance it is the interface
        {120 + 5e-7, 650, true},
        {120 - 2e-6, 500 - 2e-6 * 100.0 / 120, false},
        {126, 805, false},                  // one increment below: 800 + 6 x 200 / 240
        {-12, 390, false},                  // above the first point: extrapolated
        {360, 1000, false},
        {360 + 5e-7, 1000, false},          // within the tolerance of the last point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(fn_c(c.x), c.c, 1e-9);
        // Only the three cases taken as the interface expect b_AtNode; 360 and just below it do
        // not.
        EXPECT_EQ(soil_queries().b_AtNode, c.at_node);
    }
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Interfaces by the classes of the two layers: a is the upper layer's bottom
// value, b the lower layer's top value.
TEST(SoilQueries, InterfaceStrengthBySoilClass) {
    // The upper layer's bottom c is a = 10 and the lower layer's top c is b = 40. Worked cases:
    // like clays give (10 + 40) / 2 = 25, clay over weak rock gives 10 + 40 / 2 = 30, and weak
    // rock over clay gives 10 / 2 + 40 = 45. Sand over sand gives 0, and any pairing with frozen
    // soil, or of sand or a curve layer with a curve layer, is Runtime Error 30.
    constexpr double a = 10, b = 40;
    struct Case {
        int above, below;
        double c;   // kError30: Runtime Error 30
        // Overrides a or b for a case, so that "Cem Silt" can be given a strength of 0 at the
        // interface and read as cohesionless.
        double a_value = a, b_value = b;
    };
    const Case cases[] = {
        {kSoftClay, kSoftClay, 25},
        {kSoftClay, kSand, a},
        {kSoftClay, kWeakRock, 30},       // c_clay + q_rock / 2
        {kSoftClay, kMassRock, 30},
        {kSoftClay, kUserPY, a},
        {kSoftClay, kElastSG, a},
        {kSoftClay, kFrzSoil, kError30},
        {kSand, kSoftClay, b},
        {kSand, kSand, 0},
        {kSand, kWeakRock, b},
        {kSand, kUserPY, kError30},
        {kSand, kElastSG, kError30},
        {kSand, kFrzSoil, kError30},
        {kWeakRock, kSoftClay, 45},       // q_rock / 2 + c_clay
        {kWeakRock, kSand, a},
        {kWeakRock, kMassRock, 25},
        {kWeakRock, kUserPY, a},
        {kWeakRock, kElastSG, a},
        {kWeakRock, kFrzSoil, kError30},
        {kUserPY, kSoftClay, b},
        {kUserPY, kSand, kError30},
        {kUserPY, kWeakRock, b},
        {kUserPY, kUserPY, kError30},
        {kUserPY, kElastSG, kError30},
        {kElastSG, kSoftClay, b},
        {kElastSG, kSand, kError30},
        {kElastSG, kWeakRock, b},
        {kElastSG, kUserPY, kError30},
        {kElastSG, kElastSG, kError30},
        {kFrzSoil, kSoftClay, kError30},
        {kFrzSoil, kFrzSoil, kError30},
        // "Cem Silt" is cohesive where its strength at the interface is above 0.
        {kCemSilt, kSoftClay, 25},
        {kCemSilt, kSoftClay, b, 0, b},
        {kSand, kCemSilt, b},
        {kSand, kCemSilt, 0, a, 0},
        {kCemSilt, kWeakRock, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.above) + " over " + std::to_string(c.below));
        SoilJob job;
        // The interface lies at 100 and the default pile length of 1000 is far below it, so only
        // the rule for the two classes picks the value. The outer top (5) and bottom (70) values
        // are never read at 100.
        Set_Profile({{c.above, 0, 100, 5, c.a_value}, {c.below, 100, 200, c.b_value, 70}});
        Expect_Interface_Strength(fn_c(100), c.c);
    }
}

// With the pile length equal to the interface depth, the depth is the tip, and the upper layer's
// bottom value of 10 is returned. That holds even over frozen soil, which away from the tip gives
// Runtime Error 30.
TEST(SoilQueries, InterfaceAtThePileTipTakesTheUpperLayer) {
    for (int below : {kSoftClay, kFrzSoil}) {
        SoilJob job;
        Set_Profile({{kSoftClay, 0, 100, 5, 10}, {below, 100, 200, 40, 70}}, 100);
        EXPECT_EQ(fn_c(100), 10);
        EXPECT_EQ(run_status().i_Error_Code, 0);
    }
}

// A battered pile's tip node stands at the pile length times the cosine of
// the batter, the depth every query is asked at: there each tip rule takes
// the layer above an interface, where the length along the axis would find
// no tip and take the interface's mean (or, for clay over a layer without a
// criterion, Runtime Error 30).
TEST(SoilQueries, BatteredPileTipTakesTheUpperLayer) {
    // A batter of 15 degrees in radians. The tip then lies at 720 x cos(15 deg), about 695.45, and
    // the interface is placed exactly there.
    const double batter = 15.0 * 3.14159265358979323846 / 180.0;
    const double L = 720.0, tip = L * std::cos(batter);
    struct TipRule {
        const char* query;
        double (*value)(double x);
        double upper;
    };
    // Each row gives the upper layer's bottom value of one table at the tip. For Phi and krm that
    // is point 2 of the arrays set below (30 and 0.0005). The first argument of fn_krm_at_Depth is
    // passed as 1 throughout.
    const TipRule rules[] = {
        {"fn_c", fn_c, 10},
        {"fn_e50k", fn_e50k, 0.01},
        {"fn_J_at_Depth", fn_J_at_Depth, 0.4},
        {"fn_Phi_at_Depth", fn_Phi_at_Depth, 30},
        {"fn_krm_at_Depth", [](double x) { return fn_krm_at_Depth(1, x); }, 0.0005},
    };
    for (int below : {kSoftClay, kFrzSoil}) {
        for (const TipRule& r : rules) {
            SCOPED_TRACE(std::string(r.query) + (below == kFrzSoil ? " over Frz Soil" : " over soft clay"));
            SoilJob job;
            // The initializer runs model, top, bottom, c, e50 and J, top value then bottom value
            // for each. The upper layer's bottom values are therefore c 10, e50 0.01 and J 0.4.
            Set_Profile({{kSoftClay, 0, tip, 5, 10, 0.005, 0.01, 0.5, 0.4}, {below, tip, 900, 40, 70, 0.02, 0.03, 0.3, 0.35}},
                        L);
            SoilProfile& sp = edit_soil_profile();
            sp.Layer_Phi[1] = 28, sp.Layer_Phi[2] = 30, sp.Layer_Phi[3] = 36, sp.Layer_Phi[4] = 38;
            sp.Layer_krm[1] = 0.0001, sp.Layer_krm[2] = 0.0005, sp.Layer_krm[3] = 0.00005, sp.Layer_krm[4] = 0.00005;
            // The batter is set after the profile, so every query sees both the pile length of 720
            // along the axis and its cosine.
            edit_problem_data().Pile_Batter = batter;
            EXPECT_EQ(r.value(tip), r.upper);
            EXPECT_EQ(run_status().i_Error_Code, 0);
        }
    }
}

// Sand over a user p-y layer has no rule, so fn_c returns 0 and writes a dump. The dump gives 120
// in as 10.00 ft and lists the raw model codes of both layers, 6 and 17, through JBOT = 2.
TEST(SoilQueries, RuntimeError30Dump) {
    SoilJob job;
    Set_Profile({{kSand, 0, 120, 0, 0}, {kUserPY, 120, 240, 0, 0}});
    EXPECT_EQ(fn_c(120), 0);
    EXPECT_EQ(run_status().i_Error_Code, 230);
    const std::string report = job.report_text();
    EXPECT_THAT(report, HasSubstr("\n\n ***** Runtime Error No. 30 *****\n\n\n"
                                  "X depth value for f(c) = 120.00 inches =  10.00 ft\n"
                                  "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)\n"
                                  "Soil type above        = 2 = Sand      \n"
                                  "Soil type below        = 4 = User p-y  \n"
                                  "cohesionless           = 2\n"
                                  "cohesive               = 1\n"
                                  "JBOT index             = 2 = index number of strength value below depth in question\n"
                                  "At tip condition       = F, T = true, F = false\n"
                                  "i_SoilLayer_py_Type(JBOT/2)   = 6\n"
                                  "i_SoilLayer_py_Type(JBOT/2+1) = 17\n"));
    // The dump is followed by the line that ends the run.
    EXPECT_THAT(report, HasSubstr("Kavro ended prematurely due to runtime error number RUN00030"));
}

// A depth of 0.5 beyond the last point is past the tolerance, so it gives Input Data Error 5 (code
// 105). The report must begin with the block, since rfind at 0 tests a prefix, and the run-message
// file must hold the block alone.
TEST(SoilQueries, InputDataError5BelowTheProfile) {
    SoilJob job;
    Set_Profile({{kSoftClay, 0, 120, 400, 500}});
    EXPECT_EQ(fn_c(120.5), 0);
    EXPECT_EQ(run_status().i_Error_Code, 105);
    const std::string block =
        "**** Input Data Error No. 5 ****\n\n"
        "An error was detected that is related to an incompatibility between \n"
        "the input data defining pile embedment depth and values of shear \n"
        "strength of soil versus depth.\n\n"
        "Problem:  The value for a pile station depth is 120.5000 in\n"
        "          This depth is below the deepest extent of the input curve for \n"
        "          shear strength of soil versus depth at 120.0000 in\n\n"
        "Solution: Please revise the input data by either extending the \n"
        "          maximum depth for shear strength of soil or shorten the \n"
        "          pile to be entirely within the defined soil layers.\n\n";
    EXPECT_EQ(job.report_text().rfind(block, 0), 0u);
    EXPECT_EQ(job.messages_text(), block);
}

// With no layers at all, fn_c still gives Input Data Error 5. The deepest extent prints as 0 in
// metres, because the job was built with SI units.
TEST(SoilQueries, InputDataError5WithoutLayers) {
    SoilJob job(IUNITS_SI);
    EXPECT_EQ(fn_c(1), 0);
    EXPECT_EQ(run_status().i_Error_Code, 105);
    EXPECT_THAT(job.messages_text(), HasSubstr("versus depth at 0.0000 m\n"));
}

// The first layer runs from 3 to 3, and the depth 1.5 lies above it, so the only points to
// extrapolate from share one depth. This gives Input Data Error 60 (code 160) and a result of 0.
TEST(SoilQueries, InputDataError60ZeroThicknessLayer) {
    SoilJob job(IUNITS_SI);
    // A first layer of no thickness and a depth above it: nothing to interpolate over.
    Set_Profile({{kSoftClay, 3, 3, 40, 40}, {kSoftClay, 3, 10, 40, 60}});
    EXPECT_EQ(fn_c(1.5), 0);
    EXPECT_EQ(run_status().i_Error_Code, 160);
    const std::string block =
        "**** Input Data Error No. 60 ****\n\n"
        "An error was found in the strength of soil input data when interpolating \n"
        "to obtain values of cohesion or uniaxial compressive strength.\n\n"
        "Problem:  The depth increment between the upper and lower soil depths in a \n"
        "          layer is zero. The depth of computation is 1.500 m\n\n"
        "Solution: Examine the program output file to find the depth in question\n"
        "          and correct the soil layer depth values. \n\n";
    EXPECT_EQ(job.messages_text(), block);
}

// After the points for the interface move to 130, the layer table still ends layer 1 at 120. fn_c
// finds a point interface at 130 but no matching layer bound, and gives error 999 with a dump. The
// dump shows both distances as 10 and b_AtNode as true.
TEST(SoilQueries, InterfaceMissingFromTheLayerTable) {
    SoilJob job;
    // The points show an interface at 130 that the layer table does not have.
    Set_Profile({{kSoftClay, 0, 120, 400, 500}, {kSoftClay, 120, 240, 800, 900}});
    edit_soil_profile().Layer_Point_Depth[2] = edit_soil_profile().Layer_Point_Depth[3] = 130;
    EXPECT_EQ(fn_c(130), 0);
    EXPECT_EQ(run_status().i_Error_Code, 999);
    const std::string report = job.report_text();
    EXPECT_THAT(report, HasSubstr("\n\nInternal error in function C (undrained shear strength)\n"
                                  "The layer interface cannot be located\n\n"
                                  "Elevation             = 130.000000\n"
                                  "b_AtInterface         = F\n"
                                  "b_InMiddle            = F\n"
                                  "b_AtTip               = F\n"
                                  "b_AtNode              = T\n"
                                  "Layer index above     = 1\n"
                                  "Layer index below     = 2\n"
                                  "DABS(X-XLayerBottom(KTOP))    = 10.000000\n"
                                  "DABS(X-XLayerTop(KBOT))    = 10.000000\n"));
}

// The strength of massive rock follows fn_c's search and interface rules over
// Layer_Rock_Qu; a neighbour with a strength of its own gives it from
// Layer_Cohesion. Each layer holds c = 10 / 40 and qu = 1000 / 4000 at the
// interface, so the table each value came from shows.
TEST(RockQuQuery, InterfaceStrengthBySoilClass) {
    // Each layer's interface values are c 10 above and 40 below, and qu 1000 above and 4000 below.
    // Clay's c enters as 2c, so clay over massive rock gives (2 x 10 + 4000) / 2 = 2010. Weak rock
    // and vuggy limestone enter with their c as it stands, giving (10 + 4000) / 2 = 2005. Two
    // massive rocks give (1000 + 4000) / 2 = 2500. A cohesionless or curve neighbour leaves the
    // rock's own qu.
    struct Case {
        int above, below;
        double qu;
        // A c_above of 0 turns "Cem Silt" cohesionless, so the rock's 4000 is taken alone.
        double c_above = 10;
    };
    const Case cases[] = {
        {kSoftClay, kMassRock, (2 * 10 + 4000) / 2.0},   // clay above: its c
        {kMassRock, kSoftClay, (2 * 40 + 1000) / 2.0},   // clay below: its c
        {kSand, kMassRock, 4000},
        {kPiedmont, kMassRock, 4000},
        {kElastSG, kMassRock, 4000},
        {kUserPY, kMassRock, 4000},
        {kMassRock, kSand, 1000},
        {kMassRock, kElastSG, 1000},
        {kMassRock, kMassRock, 2500},
        {kWeakRock, kMassRock, (10 + 4000) / 2.0},       // weak rock keeps qu as its c
        {kVuggyLS, kMassRock, (10 + 4000) / 2.0},
        {kMassRock, kWeakRock, (1000 + 40) / 2.0},
        {kCemSilt, kMassRock, (2 * 10 + 4000) / 2.0},    // "Cem Silt" with c above 0 is cohesive
        {kCemSilt, kMassRock, 4000, 0},                  // without, cohesionless
        {kMassRock, kFrzSoil, kError30},
        {kFrzSoil, kMassRock, kError30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.above) + " over " + std::to_string(c.below));
        SoilJob job;
        // The zeros fill e50 and J, so the last two numbers are the qu values at the top and
        // bottom of each layer.
        Set_Profile({{c.above, 0, 100, 5, c.c_above, 0, 0, 0, 0, 500, 1000}, {c.below, 100, 200, 40, 70, 0, 0, 0, 0, 4000, 7000}});
        Expect_Interface_Strength(fn_HB_qu_at_Depth_X(100), c.qu);
        // b_AtNode is expected in every case, including those that end in Runtime Error 30.
        EXPECT_TRUE(soil_queries().b_AtNode);
    }
}

// Two massive rock layers from 0 to 100 and 100 to 200, with qu going from 500 to 1000 and from
// 4000 to 7000. At 150 the result is 4000 + 0.5 x 3000 = 5500, from qu and not from c. Only the
// case at 100 shortens the pile to 100, which makes that depth the tip and gives the upper value
// of 1000.
TEST(RockQuQuery, BetweenThePointsAndAtTheEnds) {
    struct Case {
        double x, qu;
        bool at_node;
    };
    const Case cases[] = {
        {150, 5500, false},          // inside massive rock: its qu, not its c
        {100 - 5e-7, 2500, true},    // the interface within the tolerance
        {200, 7000, false},
        {200 + 5e-7, 7000, false},   // within the tolerance of the last point
        {100, 1000, true},           // at the pile tip the upper layer's value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SoilJob job;
        Set_Profile({{kMassRock, 0, 100, 5, 10, 0, 0, 0, 0, 500, 1000}, {kMassRock, 100, 200, 40, 70, 0, 0, 0, 0, 4000, 7000}},
                    c.x == 100 ? 100 : 1000);
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(c.x), c.qu);
        EXPECT_EQ(soil_queries().b_AtNode, c.at_node);
        EXPECT_EQ(run_status().i_Error_Code, 0);
    }
}

// The qu query's Input Data Error 5 words its report block and its message block differently. The
// two share only the Problem lines.
TEST(RockQuQuery, InputDataError5BelowTheProfile) {
    SoilJob job;
    Set_Profile({{kMassRock, 0, 120, 0, 0, 0, 0, 0, 0, 5000, 5000}});
    EXPECT_EQ(fn_HB_qu_at_Depth_X(120.5), 0);
    EXPECT_EQ(run_status().i_Error_Code, 105);
    const std::string problem =
        "Problem:  The value for a pile station depth is 120.5000 in\n"
        "This depth is below the deepest extent of the input curve for \n"
        "uniaxial compressive strength versus depth at 120.0000 in\n\n";
    const std::string report_block =
        "**** Input Data Error No. 5 ****\n\n"
        "An error was detected that is related to an incompatibility between \n"
        "the input data defining pile embedment depth and values of uniaxial \n"
        "compressive strength of rock versus depth.\n\n" +
        problem +
        "Solution:  Please revise the input data by either extending the \n"
        "maximum depth for uniaxial compressive strength or shorten the \n"
        "pile to be entirely within the defined soil layers.\n\n";
    const std::string message_block =
        "**** Input Data Error No. 5 ****\n\n"
        "An error was detected that is related to an incompatibility \n"
        "between the input data defining pile embedment depth and rock \n"
        "uniaxial compressive strength values versus depth.\n\n" +
        problem +
        "Solution:  Please revise the input data by either extending \n"
        "the maximum depth for uniaxial compressive strength or shorten the \n"
        "pile to be entirely within the defined soil layers.\n\n";
    EXPECT_EQ(job.report_text().rfind(report_block, 0), 0u);
    EXPECT_EQ(job.messages_text(), message_block);
}

// Unlike fn_c's Input Data Error 60, the depth here is printed without a unit even in SI. The same
// block also starts the report.
TEST(RockQuQuery, InputDataError60ZeroThicknessLayer) {
    SoilJob job(IUNITS_SI);
    Set_Profile({{kMassRock, 3, 3, 0, 0, 0, 0, 0, 0, 40, 40}, {kMassRock, 3, 10, 0, 0, 0, 0, 0, 0, 40, 60}});
    EXPECT_EQ(fn_HB_qu_at_Depth_X(1.5), 0);
    EXPECT_EQ(run_status().i_Error_Code, 160);
    const std::string block =
        "**** Input Data Error No. 60 ****\n\n"
        "An error was found in the strength of soil input data when interpolating \n"
        "to obtain values of cohesion or uniaxial compressive strength.\n\n"
        "Problem:  The depth increment between the upper and lower soil depths in a \n"
        "layer is zero. The depth of computation is 1.500\n\n"
        "Solution:  Examine the program output file to find the depth in question\n"
        "and correct the soil layer depth values. \n\n";
    EXPECT_EQ(job.messages_text(), block);
    EXPECT_EQ(job.report_text().rfind(block, 0), 0u);
}

// Massive rock over frozen soil. Frozen soil has no class here, so the dump shows 0 as the type
// below; 13 and 18 are the two layers' raw model codes.
TEST(RockQuQuery, RuntimeError30Dump) {
    SoilJob job;
    Set_Profile({{kMassRock, 0, 120, 0, 0, 0, 0, 0, 0, 900, 900}, {kFrzSoil, 120, 240, 0, 0}});
    EXPECT_EQ(fn_HB_qu_at_Depth_X(120), 0);
    EXPECT_EQ(run_status().i_Error_Code, 230);
    const std::string report = job.report_text();
    EXPECT_THAT(report, HasSubstr("\n\n ***** Runtime Error No. 30 *****\n\n\n"
                                  " X value for f(qu) = 120.000000\n"
                                  " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
                                  " Soil type above        = 3\n"
                                  " Soil type below        = 0\n"
                                  " cohesionless           = 2\n"
                                  " cohesive               = 1\n"
                                  " JBOT index             = 2 = index number of strength value below depth in question\n"
                                  " At tip condition       = F, T = true, F = false\n"
                                  " i_SoilLayer_py_Type(JBOT/2)          = 13\n"
                                  " i_SoilLayer_py_Type(JBOT/2+1)        = 18\n"));
    EXPECT_THAT(report, HasSubstr("Kavro ended prematurely due to runtime error number RUN00030"));
}

// The same disagreement between the tables as in fn_c's test. This dump names its position flags
// differently, so only those lines are checked.
TEST(RockQuQuery, InterfaceMissingFromTheLayerTable) {
    SoilJob job;
    Set_Profile({{kMassRock, 0, 120, 0, 0, 0, 0, 0, 0, 400, 500}, {kMassRock, 120, 240, 0, 0, 0, 0, 0, 0, 800, 900}});
    edit_soil_profile().Layer_Point_Depth[2] = edit_soil_profile().Layer_Point_Depth[3] = 130;
    EXPECT_EQ(fn_HB_qu_at_Depth_X(130), 0);
    EXPECT_EQ(run_status().i_Error_Code, 999);
    EXPECT_THAT(job.report_text(), HasSubstr("Elevation             = 130.000000\n"
                                             "b_XElevAtLayerInterface         = F\n"
                                             "b_XElevInPileMiddle            = F\n"
                                             "b_XElevAtPileTip               = F\n"
                                             "b_AtNode              = T\n"));
}

// fn_c_average gives the mean strength from the ground surface down to the depth. The increment
// length of 12 is set because the average works over increments.
TEST(SoilQueries, AverageStrengthFromTheGroundSurface) {
    SoilJob job;
    nodes().Increment_Length = 12;
    // c rises from 100 to 300 over the first layer and stays 300 below.
    Set_Profile({{kSoftClay, 0, 120, 100, 300}, {kSoftClay, 120, 360, 300, 300}});
    struct Case {
        double x, c;
    };
    // At 60, c rises linearly from 100 to 200, so its mean is 150. At 240 the mean over the first
    // 120 (200) is weighted with 300 over the next 120.
    const Case cases[] = {
        {0, 100},                                 // the strength at the surface itself
        {60, 150},                                // mean of 100 and 200
        {120, 200},
        {240, (200.0 * 120 + 300.0 * 120) / 240},
        {360, (200.0 * 120 + 300.0 * 240) / 360},
        {360 + 1e-5, (200.0 * 120 + 300.0 * 240) / (360 + 1e-5)},   // within 1e-6 of an increment
    };
    for (const Case& c : cases) EXPECT_NEAR(fn_c_average(c.x), c.c, 1e-9) << c.x;
    EXPECT_EQ(run_status().i_Error_Code, 0);

    // A uniform c of 500 must average to 500 at every depth, including at the interface and at the
    // ends.
    Set_Profile({{kSoftClay, 0, 120, 500, 500}, {kSoftClay, 120, 360, 500, 500}});
    for (double x : {0.0, 30.0, 120.0, 200.0, 360.0}) EXPECT_DOUBLE_EQ(fn_c_average(x), 500) << x;

    // Above the ground surface at 24 the average is 0. Measured from 24, c at 72 is 200, so the
    // mean from 24 to 72 is (100 + 200) / 2 = 150.
    Set_Profile({{kSoftClay, 24, 120, 100, 300}});   // ground surface below the pile head
    EXPECT_EQ(fn_c_average(12), 0);
    EXPECT_EQ(fn_c_average(24), 100);
    EXPECT_DOUBLE_EQ(fn_c_average(72), 150);
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Past the last point the average stops, returns the sum so far over the full depth (500 x 120 /
// 121), and gives Input Data Error 3 (code 103). The message prints the depth and the excess of 1
// in E notation.
TEST(SoilQueries, AverageStrengthBelowTheProfileIsInputDataError3) {
    SoilJob job;
    nodes().Increment_Length = 12;
    Set_Profile({{kSoftClay, 0, 120, 500, 500}});
    EXPECT_NEAR(fn_c_average(121), 500.0 * 120 / 121, 1e-9);   // the sum so far
    EXPECT_EQ(run_status().i_Error_Code, 103);
    const std::string block =
        "**** Input Data Error No. 3 ****\n\n"
        "An error was detected that is related to an incompatibility\n"
        "between the input data defining the embedment of the pile and\n"
        "the maximum depth of the soil shear strength data.\n\n"
        "Problem:  The value for a pile station depth is   0.1210E+03\n"
        "          This depth is   0.1000E+01 below the deepest extent of the \n"
        "          input data for soil shear strength versus depth.\n\n"
        "Solution: Please revise the input data by either extending the maximum\n"
        "          depth for soil shear strength or shorten the pile to correct\n"
        "          this problem.\n\n";
    EXPECT_EQ(job.messages_text(), block);
}

// Unlike fn_c, which gives Input Data Error 5 on an empty profile, these three queries return 0
// and set no error.
TEST(SoilQueries, NoProfileReadsNothing) {
    SoilJob job;
    EXPECT_EQ(fn_c_average(10), 0);
    EXPECT_EQ(fn_e50k(10), 0);
    EXPECT_EQ(fn_J_at_Depth(10), 0);
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Epsilon-50 from Layer_E50_or_K. The upper layer runs from 0.005 to c.upper and the lower from
// c.lower to 0.03. It has no depth tolerance at the interface, and below the profile it keeps the
// last value rather than giving an error.
TEST(SoilQueries, Epsilon50AtAndBetweenThePoints) {
    SoilJob job;
    struct Case {
        double upper, lower;   // the values either side of the interface at 100
        double x, want;
    };
    // At 50 the result is 0.005 + 0.5 x (0.01 - 0.005) = 0.0075. At the interface with the lower
    // value 0, the mean (0.01 + 0) / 2 = 0.005 is still taken.
    const Case cases[] = {
        {0.01, 0.02, 50, 0.0075},          // between the points: 0.005 + 0.5 x 0.005
        {0.01, 0.02, -50, 0.0025},         // above the first point, extrapolated
        {0.01, 0.02, 100, 0.015},          // interface: the mean
        {0.01, 0, 100, 0.005},             // the mean even when the lower is not given
        {0, 0.02, 100, 0.02},              // the upper not given: the lower
        {0, 0, 100, 0},
        {0.01, 0.02, 100 - 5e-7, 0.005 + (100 - 5e-7) / 100 * 0.005},   // exact comparison: still above
        {0.01, 0.02, 150, 0.025},
        {0.01, 0.02, 200, 0.03},
        {0.01, 0.02, 250, 0.03},           // below the profile: the last value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Set_Profile({{kSoftClay, 0, 100, 10, 10, 0.005, c.upper}, {kSoftClay, 100, 200, 10, 10, c.lower, 0.03}});
        EXPECT_NEAR(fn_e50k(c.x), c.want, 1e-15);
    }
    // At the pile tip the upper layer's value.
    Set_Profile({{kSoftClay, 0, 100, 10, 10, 0.005, 0.01}, {kSoftClay, 100, 200, 10, 10, 0.02, 0.03}}, 100);
    // Pile length 100 makes 100 the tip, so the upper layer's bottom value of 0.01 is returned
    // instead of the mean.
    EXPECT_EQ(fn_e50k(100), 0.01);
    // A single point gives its value everywhere.
    edit_soil_profile().Num_Layer_Points = 1;
    EXPECT_EQ(fn_e50k(50), 0.005);
    EXPECT_EQ(fn_e50k(500), 0.005);
}

// The J factor differs from Epsilon-50 in three cases. At an interface where one side is 0 it
// takes the other side. Below the profile it gives 0. With a single point it gives that point's
// value only at or above its depth.
TEST(SoilQueries, JFactorAtAndBetweenThePoints) {
    SoilJob job;
    struct Case {
        double upper, lower;
        double x, want;
    };
    // The upper layer runs from 0.5 to c.upper and the lower from c.lower to 0.35. At 150 that
    // gives 0.25 + 0.5 x (0.35 - 0.25) = 0.3.
    const Case cases[] = {
        {0.5, 0.25, 50, 0.5},
        {0.5, 0.25, 100, 0.375},
        {0.5, 0, 100, 0.5},                // unlike e50: the upper value
        {0, 0.25, 100, 0.25},
        {0.5, 0.25, 150, 0.3},             // 0.25 + 0.5 x 0.1
        {0.5, 0.25, 200, 0.35},
        {0.5, 0.25, 200.5, 0},             // below the profile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Set_Profile({{kSoftClay, 0, 100, 10, 10, 0, 0, 0.5, c.upper}, {kSoftClay, 100, 200, 10, 10, 0, 0, c.lower, 0.35}});
        EXPECT_NEAR(fn_J_at_Depth(c.x), c.want, 1e-15);
    }
    Set_Profile({{kSoftClay, 0, 100, 10, 10, 0, 0, 0.5, 0.4}, {kSoftClay, 100, 200, 10, 10, 0, 0, 0.3, 0.35}}, 100);
    EXPECT_EQ(fn_J_at_Depth(100), 0.4);   // pile tip
    // A single point at depth 0: -10 and 0 give its 0.5, while 10 lies below it and gives 0.
    edit_soil_profile().Num_Layer_Points = 1;
    EXPECT_EQ(fn_J_at_Depth(-10), 0.5);
    EXPECT_EQ(fn_J_at_Depth(0), 0.5);
    EXPECT_EQ(fn_J_at_Depth(10), 0);
}

// Between two points each query keeps its own order of arithmetic: fn_c scales
// the offset by the rise before dividing, the others take the slope first. The
// depths are chosen so that the two orders differ in the last bit.
TEST(SoilQueries, InterpolationOrderOfArithmetic) {
    // Layer 1 carries c and e50 both going from 0.005 to 0.01 and J going from 0.5 to 0.4. That
    // lets the same depth x = 7 be asked of c and e50, and y = 71 of J.
    SoilJob job;
    Set_Profile({{kSoftClay, 0, 100, 0.005, 0.01, 0.005, 0.01, 0.5, 0.4}, {kSoftClay, 100, 200, 10, 10}});
    const double x = 7, y = 71;
    const double c_written = 0.005 + (x - 0.0) * (0.01 - 0.005) / (100.0 - 0.0);
    const double e_written = 0.005 + (0.01 - 0.005) / (100.0 - 0.0) * (x - 0.0);
    const double j_written = 0.5 + (0.4 - 0.5) / (100.0 - 0.0) * (y - 0.0);
    // The ASSERTs prove that, at these depths, the two orders of arithmetic give different
    // doubles. Without that, the exact EXPECTs below would pass whichever order a query used.
    ASSERT_NE(c_written, e_written);   // the depth tells the two orders apart
    ASSERT_NE(j_written, 0.5 + (y - 0.0) * (0.4 - 0.5) / (100.0 - 0.0));
    EXPECT_EQ(fn_c(x), c_written);
    EXPECT_EQ(fn_e50k(x), e_written);
    EXPECT_EQ(fn_J_at_Depth(y), j_written);

    // The y-multiplier table is also checked for the slope-first order, between rows 1 and 2.
    PYModifierTable& t = edit_problem_data().PY_Modifier_Table;
    t.Num_Points = 2;
    t.Depth[1] = 0, t.Y_Multiplier[1] = 1;
    t.Depth[2] = 10, t.Y_Multiplier[2] = 2;
    // Without this option set, fn_YMult_at_Depth returns 1 whatever the table holds.
    edit_options().b_UsePYModifiers = true;
    const double y_written = 1.0 + (2.0 - 1.0) / (10.0 - 0.0) * (x - 0.0);
    ASSERT_NE(y_written, 1.0 + (x - 0.0) * (2.0 - 1.0) / (10.0 - 0.0));
    EXPECT_EQ(fn_YMult_at_Depth(x), y_written);
}

// The first argument 2 selects layer 2, whose points are 3 and 4 (depths 10 and 30, qc 100 and
// 200). At 15 that gives 100 + 5 / 20 x 100 = 125, and Qc_Work records the result and the two
// point indices.
TEST(SoilQueries, ConeResistanceOfALayer) {
    SoilJob job;
    Set_Profile({{kSand, 0, 10, 0, 0}, {kSand, 10, 30, 0, 0}});
    edit_soil_profile().Layer_Cone_Qc[3] = 100;
    edit_soil_profile().Layer_Cone_Qc[4] = 200;
    EXPECT_DOUBLE_EQ(fn_Qc_at_Depth(2, IUNITS_USCS, 15), 125);
    const QcWork& w = soil_queries().Qc_Work;
    EXPECT_DOUBLE_EQ(w.Qc, 125);
    EXPECT_EQ(w.i_Top_Point, 3);
    EXPECT_EQ(w.i_Bottom_Point, 4);
}

TEST(SoilQueries, YMultiplierFromTheModifierTable) {
    SoilJob job;
    PYModifierTable& t = edit_problem_data().PY_Modifier_Table;
    // Rebuilds the modifier table with rows numbered from 1, setting Num_Points as it goes.
    auto set = [&](std::initializer_list<std::pair<double, double>> rows) {
        t.Num_Points = 0;
        for (auto [d, y] : rows) {
            ++t.Num_Points;
            t.Depth[t.Num_Points] = d;
            t.Y_Multiplier[t.Num_Points] = y;
        }
    };
    set({{0, 1}, {10, 2}, {20, 4}});
    EXPECT_EQ(fn_YMult_at_Depth(5), 1.0);   // the option is off
    edit_options().b_UsePYModifiers = true;
    struct Case {
        double x, y;
    };
    // Between rows the multiplier interpolates: 15 gives 2 + 0.5 x 2 = 3. Above the first row or
    // below the last it gives 1 rather than the end row's value.
    for (const Case& c : {Case{5, 1.5}, Case{10, 2}, Case{15, 3}, Case{20, 4}, Case{-1, 1}, Case{25, 1}})
        EXPECT_DOUBLE_EQ(fn_YMult_at_Depth(c.x), c.y) << c.x;
    set({{0, 1}, {10, 2}, {10, 3}, {20, 5}});   // a repeated depth: the lower row holds there
    EXPECT_EQ(fn_YMult_at_Depth(10), 3);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth(15), 4);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth(5), 1.5);
    set({{0, 3}});
    // A table with one row gives 1 even at that row's own depth, whatever its multiplier holds.
    EXPECT_EQ(fn_YMult_at_Depth(0), 1.0);   // fewer than two rows
}

}  // namespace
}  // namespace kavro
