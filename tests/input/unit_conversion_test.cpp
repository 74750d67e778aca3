// The one-time unit conversion: every converted table against values worked
// out by hand, what stays as entered, and when nothing is converted.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/run_status.h"
#include "engine/entry.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/unit_conversion.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

// Division by 144 and 1728 and the rock strength put back are not exact.
void Expect_Close(double got, double want, const std::string& what) {
    // The tolerance is relative above 1 and absolute below it: a wanted 600 allows a difference of
    // 6e-11, and a wanted 0.1 allows 1e-13.
    EXPECT_LE(std::fabs(got - want), 1e-13 * std::max(1.0, std::fabs(want))) << what << ": " << got << " vs " << want;
}

// One table slot: a name for failure messages, an accessor that writes the entered value before
// conversion and reads the result after, and the two values compared.
struct Slot {
    const char* name;
    // Returning a reference lets one lambda serve both the write in Fill_Job and the reads in the
    // tests.
    std::function<double&()> at;
    double entered, converted;   // converted: by hand, US customary to inches, psi, pci
};

// Each call fetches the editable model part afresh, so slots never hold a reference across
// Reset_Job_Model.
SoilProfile& sp() { return edit_soil_profile(); }
PileSections& ps() { return edit_pile_sections(); }
ProblemData& pd() { return edit_problem_data(); }
Loading& ld() { return edit_loading(); }

// Layers 1 "SoftClay", 2 "WeakRock", 3 "Vuggy LS"; slot 4 holds a "WeakRock"
// code beyond the layer count, which is not a layer.
const std::vector<Slot>& Slots() {
    // Cohesion rows go two per layer, top then bottom, so rows 3 and 4 are layer 2's rock strength
    // and row 7 lies past layer 3. The psf rows divide by 144 (1440 gives 10, 720 gives 5); pcf
    // divides by 1728 (172.8 gives 0.1); feet multiply by 12.
    static const std::vector<Slot> s = {
        // Feet to inches.
        {"Pile_Length", [] () -> double& { return ps().Pile_Length; }, 50, 600},
        {"Ground_Surface_Depth", [] () -> double& { return sp().Ground_Surface_Depth; }, 2.5, 30},
        {"Layer_Point_Depth 80", [] () -> double& { return sp().Layer_Point_Depth[80]; }, 7, 84},
        {"XLayerTop 1", [] () -> double& { return sp().XLayerTop[1]; }, 1.5, 18},
        {"XLayerBottom 80", [] () -> double& { return sp().XLayerBottom[80]; }, 3, 36},
        {"Unit_Weight_Point_Depth 3", [] () -> double& { return sp().Unit_Weight_Point_Depth[3]; }, 10, 120},
        {"soil movement depth, profile 0", [] () -> double& { return ld().Soil_Movement_Profiles[0].Depth[1]; }, 4, 48},
        {"soil movement depth, profile 100 point 100",
         [] () -> double& { return ld().Soil_Movement_Profiles[100].Depth[100]; }, 1, 12},
        {"Section_Depth_Range 40", [] () -> double& { return ps().Section_Depth_Range[40]; }, 20, 240},
        {"PY_Output_Depths 2 (of 2)", [] () -> double& { return pd().PY_Output_Depths[2].Depth; }, 3, 36},
        {"PY_Modifier_Table depth 80", [] () -> double& { return pd().PY_Modifier_Table.Depth[80]; }, 5, 60},
        {"User_py_Curves depth 80", [] () -> double& { return sp().User_py_Curves[80].Depth; }, 4, 48},
        {"Section_Length 20", [] () -> double& { return ps().Section_Record[20].Section_Length; }, 0.5, 6},
        {"Section_Top_Depth 1", [] () -> double& { return ps().Section_Record[1].Section_Top_Depth; }, 0.25, 3},
        {"Section_Bottom_Depth 1", [] () -> double& { return ps().Section_Record[1].Section_Bottom_Depth; }, 8, 96},
        // psf to psi, except the rock strengths of the layers.
        {"Layer_Cohesion 1 (clay)", [] () -> double& { return sp().Layer_Cohesion[1]; }, 1440, 10},
        {"Layer_Cohesion 2 (clay)", [] () -> double& { return sp().Layer_Cohesion[2]; }, 360, 2.5},
        {"Layer_Cohesion 3 (WeakRock)", [] () -> double& { return sp().Layer_Cohesion[3]; }, 1000, 1000},
        {"Layer_Cohesion 4 (WeakRock)", [] () -> double& { return sp().Layer_Cohesion[4]; }, 1234.5, 1234.5},
        {"Layer_Cohesion 6 (Vuggy LS)", [] () -> double& { return sp().Layer_Cohesion[6]; }, 1500, 1500},
        {"Layer_Cohesion 7 (no layer)", [] () -> double& { return sp().Layer_Cohesion[7]; }, 720, 5},
        {"Layer_Residual_Strength 80", [] () -> double& { return sp().Layer_Residual_Strength[80]; }, 288, 2},
        // pcf to pci.
        {"Layer_Unit_Weight 2", [] () -> double& { return sp().Layer_Unit_Weight[2]; }, 62.4, 62.4 / 1728},
        {"Layer_Unit_Weight 80", [] () -> double& { return sp().Layer_Unit_Weight[80]; }, 172.8, 0.1},
        // As entered: output depths beyond their count, movements, the
        // distributed loads (scaled by their reader), loads, other soil
        // parameters, section dimensions.
        {"PY_Output_Depths 3 (beyond the count)", [] () -> double& { return pd().PY_Output_Depths[3].Depth; }, 7, 7},
        {"soil movement", [] () -> double& { return ld().Soil_Movement_Profiles[0].Movement[1]; }, 1.5, 1.5},
        {"distributed-load depth", [] () -> double& { return ld().DistLoad_Profiles[0].Depth[2]; }, 120, 120},
        {"LRFD group depth", [] () -> double& { return ld().LRFD_Group_Dist_Depth[1][2]; }, 60, 60},
        {"pile-head shear", [] () -> double& { return ld().LoadCase_Table[1][kLoadColumn1]; }, 1000, 1000},
        {"friction angle", [] () -> double& { return sp().Layer_Phi[1]; }, 30, 30},
        {"subgrade modulus k", [] () -> double& { return sp().Layer_k_Top[1]; }, 90, 90},
        {"user p-y deflection", [] () -> double& { return sp().User_py_Curves[80].y[2]; }, 0.1, 0.1},
        {"section diameter", [] () -> double& { return ps().Section_Record[1].Section_Diameter; }, 24, 24},
        {"tip shear displacement", [] () -> double& { return pd().Tip_Shear_Curve.Displacement[1]; }, 0.01, 0.01},
    };
    return s;
}

// Resets the whole model first, so each case starts from the same entered values whatever the
// previous one converted.
void Fill_Job(int units, bool converted) {
    Reset_Job_Model();
    edit_options().IUNITS = units;
    // Seeds the converted mark; the routines set it once they run and skip the work when it is
    // already true.
    edit_options().b_SI_Units = converted;
    // Three layers make the layer count, not the type codes, decide which cohesion rows keep rock
    // strength.
    sp().i_Number_of_Layers = 3;
    sp().i_SoilLayer_py_Type[1] = Soil_Soft_Clay;
    sp().i_SoilLayer_py_Type[2] = Soil_Weak_Rock;
    sp().i_SoilLayer_py_Type[3] = Soil_Vuggy_Limestone;
    // A weak-rock code on a fourth layer that does not exist, so row 7 must still be converted as
    // psf.
    sp().i_SoilLayer_py_Type[4] = Soil_Weak_Rock;
    // With a count of 2, PY_Output_Depths[3] lies beyond it and must stay at 7.
    pd().Num_PY_Output_Depths = 2;
    // The tests expect 6 section points after a conversion, twice this count, and 0 when nothing
    // is converted.
    ps().Num_Sections = 3;
    // Entered values go in only after the counts and layer types are set.
    for (const Slot& s : Slots()) s.at() = s.entered;
}

TEST(UnitConversion, USCustomaryTablesAgainstHandValues) {
    Fill_Job(IUNITS_USCS, false);
    // Converts the tables and sets the converted mark.
    Convert_Input_Units_US();
    for (const Slot& s : Slots()) Expect_Close(s.at(), s.converted, s.name);
    EXPECT_EQ(ps().Num_Section_Points, 6);
    // The mark set here is what turns the second call into no change.
    EXPECT_TRUE(options().b_SI_Units);

    // Once converted, a second call changes nothing.
    Convert_Input_Units_US();
    // The same hand values must hold, so no slot was scaled twice.
    for (const Slot& s : Slots()) Expect_Close(s.at(), s.converted, s.name);
}

// Jobs that are not converted keep every value; the mark is set all the same.
TEST(UnitConversion, NothingConvertedOutsideUSCustomary) {
    // Each case gives the units code, the mark the job starts with, and the routine to run; for
    // none of them should the tables change.
    const struct {
        const char* name;
        int units;
        bool converted;
        void (*convert)();
    } cases[] = {
        {"SI job, as a run reaches it", IUNITS_SI, true, Convert_Input_Units_SI},
        {"generic units", 3, false, Convert_Input_Units_SI},
        {"US routine in an SI job", IUNITS_SI, false, Convert_Input_Units_US},
        {"US job already converted", IUNITS_USCS, true, Convert_Input_Units_US},
    };
    for (const auto& c : cases) {
        // Adds the case name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        Fill_Job(c.units, c.converted);
        c.convert();
        // An exact comparison, since untouched values must come back bit for bit.
        for (const Slot& s : Slots()) EXPECT_EQ(s.at(), s.entered) << s.name;
        // Section points stay at the reset value when the routine does nothing.
        EXPECT_EQ(ps().Num_Section_Points, 0);
        // The mark is true after every case, including those that started false.
        EXPECT_TRUE(options().b_SI_Units);
    }
}

// An SI job not yet marked converted: movements from millimetres to metres in
// every profile.
TEST(UnitConversion, SIRoutineScalesSoilMovements) {
    Fill_Job(IUNITS_SI, false);
    // 25 mm in the last profile and point should become 0.025 m, showing that every profile is
    // scaled, not only the first.
    ld().Soil_Movement_Profiles[100].Movement[100] = 25;
    Convert_Input_Units_SI();
    // 1.5 mm becomes 0.0015 m.
    Expect_Close(ld().Soil_Movement_Profiles[0].Movement[1], 0.0015, "profile 0");
    Expect_Close(ld().Soil_Movement_Profiles[100].Movement[100], 0.025, "profile 100");
    // Depths in an SI job stay as entered.
    EXPECT_EQ(ld().Soil_Movement_Profiles[0].Depth[1], 4.0);
    // The SI routine builds the section points too, 6 for three sections.
    EXPECT_EQ(ps().Num_Section_Points, 6);
    EXPECT_TRUE(options().b_SI_Units);
}

// A US file read by the blocks and then converted, as the run does after the
// echo.
TEST(UnitConversion, USFileReadAndConverted) {
    // The job directory holds the input; Run_Input_Only reads the blocks without analysing, and
    // the report explains any nonzero result.
    test::JobDir job;
    // The pile is 50 ft long in one section; layer 2 runs from 10 ft to 60 ft with rock strengths
    // 1000 and 1200; soil movement is 1.5 at the surface.
    const int result = test::Run_Input_Only(job, "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                  "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\nUseSoilMovement ONE\nEND OPTIONS\n"
                  "SECTIONS\n1\n1\n11\n50\n2\n29000000\n24\n24\n113.1\n113.1\n1017.9\n1017.9\n"
                  "SOIL LAYERS\n2\n1 0 10\n62.4 1440 0.02\n62.4 1440 0.02\n10 10 60\n140 1000 50000 50 0.0005\n"
                  "145 1200 60000 60 0.0001\n"
                  "SOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\n"
                  "LOADING\n1\n1 1 1000 0 0 1\nEND\n");
    // Stops here because every value checked below depends on a successful read.
    ASSERT_EQ(result, 0) << job.report();

    // Left true, the job would count as already converted and every value would stay as read.
    edit_options().b_SI_Units = false;   // as the entry marks a US job before converting
    Convert_Input_Units_US();
    Expect_Close(ps().Pile_Length, 600, "pile length");
    Expect_Close(ps().Section_Depth_Range[1], 0, "section top");
    // The section runs from 0 to 50 ft, which is 0 to 600 in.
    Expect_Close(ps().Section_Depth_Range[2], 600, "section bottom");
    Expect_Close(ps().Section_Record[1].Section_Length, 600, "section length");
    Expect_Close(sp().XLayerBottom[2], 720, "bottom of layer 2");
    // Layer point 3 is the top of layer 2: 10 ft, or 120 in.
    Expect_Close(sp().Layer_Point_Depth[3], 120, "top of layer 2");
    Expect_Close(sp().Layer_Cohesion[1], 10, "clay c");
    // The weak-rock rows keep 1000 and 1200 as read, while the clay row 1440 psf becomes 10 psi.
    Expect_Close(sp().Layer_Cohesion[3], 1000, "weak rock qu, top");
    Expect_Close(sp().Layer_Cohesion[4], 1200, "weak rock qu, bottom");
    // 62.4 pcf / 1728 = 0.0361111... pci.
    Expect_Close(sp().Layer_Unit_Weight[1], 0.036111111111111111, "unit weight");
    Expect_Close(ld().Soil_Movement_Profiles[0].Depth[2], 120, "soil movement depth");
    // Movements in a US job are kept as entered; only the SI routine scales them.
    Expect_Close(ld().Soil_Movement_Profiles[0].Movement[1], 1.5, "soil movement");
}

}  // namespace
}  // namespace kavro
