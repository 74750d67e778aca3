#include "section/section_driver.h"

#include <string>

#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/input_mc_section.h"
#include "section/mei_tables.h"
#include "section/section_types.h"
#include "section/step_curves.h"
#include "section/section_working_set.h"

namespace kavro {

SectionDriverState& section_driver() { return Module_Storage<SectionDriverState>::get(); }

namespace {

struct SectionUnitTexts {
    const char *length, *stress, *force, *curvature, *area, *inertia, *force_input, *stress_input, *moment,
        *bending_stiffness;
};
constexpr SectionUnitTexts kUSTexts = {"in", "ksi", "kips", "rad/in", "sq. in.", "in^4",
                                       "lbs", "psi", "in-kip", "kip-in^2"};
constexpr SectionUnitTexts kSITexts = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4", "kN", "kPa", "kN-m", "kN-m^2"};

// The type's slice shape; a type without one keeps the previous section's.
// A steel pipe also gets its steel ring.
void Map_Section_Type(const Section_Type& row, const SectionRecord& sec) {
    SectionWorkingSet& w = section_working_set();
    if (row.shape != Slice_Shape::None) {
        const bool square = row.square_shape != Slice_Shape::None && sec.Corner_Chamfer == 0.0;
        w.Geometry.Section_Shape_Code = square ? row.square_shape : row.shape;
    }
    if (row.body == Section_Body::Steel_Pipe) {
        const double D = sec.Section_Diameter;
        const double d = D - 2.0 * sec.Steel_Wall_Thickness;
        w.Pipe_Area = kPi / 4.0 * (D * D - d * d);
        w.Pipe_Radius = D / 2.0;
        w.Pipe_Yield_Stress = sec.Steel_Yield_Stress;
        w.Pipe_Modulus = sec.Steel_Modulus;
    }
}

// The section reports' unit texts; the moment word of every later report
// becomes the section tables' "in-kip" in US customary jobs.
void Set_Section_Unit_Texts(int units) {
    const SectionUnitTexts* t = units == IUNITS_USCS ? &kUSTexts : units == IUNITS_SI ? &kSITexts : nullptr;
    if (!t) return;
    SectionWorkingSet& w = section_working_set();
    w.i_Section_Units = units;
    w.Label_Length = t->length;
    w.Label_Stress = t->stress;
    w.Label_Force = t->force;
    w.Label_Curvature = t->curvature;
    w.Label_Area = t->area;
    w.Label_Inertia = t->inertia;
    UnitLabels& u = unit_labels();
    u.Unit_Force = t->force_input;
    u.Unit_Stress = t->stress_input;
    u.Unit_Moment_Long = t->moment;
    u.Label_Bending_Stiffness = t->bending_stiffness;
}

// The run's thrusts as the set-up started them: the reader's list, which in
// an EI-only run serves every section also with LRFD (the factored loads are
// computed in full analyses only), or a full LRFD analysis's thrust levels. A
// job with input moment-curvature curves runs on their thrusts from its first
// section on, in every run: all its sections get curves at the thrusts that
// the loading cases bracket, and the plot file's one thrust count fits every
// section.
void Choose_Thrust_List() {
    SectionWorkingSet& w = section_working_set();
    const RunState& rs = run_state();
    const SectionRecord* mei = First_Input_MEI_Section();
    if (mei) Set_Input_MEI_Thrust_List(*mei);
    for (int k = 1; k <= kWorkingThrusts; ++k) w.Section_Thrust_List[k] = rs.Axial_Thrust_List[k];
    w.Num_Section_Thrusts = rs.Num_Axial_Thrusts;
    w.MPhi_Mode = 1;
}

}  // namespace

bool Section_Not_Built(int s) {
    const int t = pile_sections().Section_Record[s].Section_Type;
    return Stop_Not_Supported("the bending analysis of section type " + std::to_string(t));
}

bool Compute_Section_EI() {
    const int s = section_driver().i_Current_Section;
    const SectionRecord& sec = pile_sections().Section_Record[s];
    SectionWorkingSet& w = section_working_set();
    const Section_Type* row = Find_Section_Type(sec.Section_Type);

    w.Slices.Num_Slices = kMaxSlices;
    w.Slices.Num_Slices_Real = 100.0;
    w.Num_Curvature_Points = kWorkingCurvePoints;
    w.b_Section_Debug = false;
    w.b_Prestress_Loss_Reported = false;
    if (row) Map_Section_Type(*row, sec);
    Set_Section_Unit_Texts(options().IUNITS);

    w.Loading_Angle = 0.0;
    w.Loading_Angle_List[1] = 0.0;
    w.Num_Stations = 1;
    w.i_Concrete_Model = 2;
    w.Concrete_Strength = sec.Concrete_Strength;
    // Only the strands of a prestressed section prestrain it.
    w.Concrete_Prestrain = 0.0;
    w.Steel_Initial_Strain = 0.0;
    // The bar and strand totals count this section's steel only: a cracked
    // start strains the steel by the thrust over them.
    w.Total_Bar_Area = 0.0;
    w.Total_Strand_Area = 0.0;
    // Only a chamfered square pile sets its chamfer.
    w.Geometry.Corner_Chamfer = 0.0;
    MEITables& t = mei_tables();
    t.Section_Axial_Cap_Compression[s] = 0.0;
    t.Section_Axial_Cap_Tension[s] = 0.0;

    if (row && row->set_up && !row->set_up(s)) return false;
    Choose_Thrust_List();
    SectionDriverState& d = section_driver();
    if (s == 1 || !d.b_Names_Per_Section_Set) {
        d.Num_Names_Per_Section = w.Num_Section_Thrusts;
        d.b_Names_Per_Section_Set = true;
    }
    // What the bending computation starts from, for the curves of the
    // optional analyses' thrusts that follow it.
    const double steel_start = w.Steel_Initial_Strain;
    // An elastic or elastic-plastic section 1 fills the step slots in its
    // bending computation; a sliced one has them planned again once its
    // axial capacity is recorded, before its step curves.
    if (s == 1 && options().i_Analysis_Type == i_Analysis_Full) Plan_Step_Thrusts();
    if (row && row->bending && !row->bending(s)) return false;
    return Compute_Section_Step_Curves(s, steel_start);
}

}  // namespace kavro
