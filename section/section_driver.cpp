#include "section/section_driver.h"

#include <string>

#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "section/elastic_sections.h"
#include "section/input_mc_section.h"
#include "section/section_working_set.h"

namespace kavro {

SectionDriverState& section_driver() {
    static SectionDriverState s;
    return s;
}

namespace {

constexpr int kLastMappedType = kSectionInputMEI;   // type 14 keeps the codes of the section before it
// Computation code of section types 0..13.
constexpr int kCalcCode[kLastMappedType + 1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14};
// Slice shape of types 0..8; types 7 and 8 may change it in their set-up,
// types 9 and 10 get theirs there.
constexpr int kLastShapedType = 8;
constexpr int kShapeCode[kLastShapedType + 1] = {1, 3, 6, 7, 9, 3, 5, 1, 2};

struct SectionUnitTexts {
    const char *length, *stress, *force, *curvature, *area, *inertia, *force_input, *stress_input, *moment,
        *bending_stiffness;
};
constexpr SectionUnitTexts kUSTexts = {"in", "ksi", "kips", "rad/in", "sq. in.", "in^4",
                                       "lbs", "psi", "in-kip", "kip-in^2"};
constexpr SectionUnitTexts kSITexts = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4", "kN", "kPa", "kN-m", "kN-m^2"};

// The types' codes as the slicing and the prestressing read them; a steel
// pipe also gets its steel ring.
void Map_Section_Type(const SectionRecord& sec) {
    SectionWorkingSet& w = section_working_set();
    const int t = sec.Section_Type;
    if (t < 0 || t > kLastMappedType) return;
    w.Section_Calc_Code = kCalcCode[t];
    if (t <= kLastShapedType) w.Section_Shape_Code = kShapeCode[t];
    if (t == kSectionSteelPipe) {
        const double D = sec.Section_Diameter;
        const double d = D - 2.0 * sec.Steel_Wall_Thickness;
        w.Pipe_Area = PI / 4.0 * (D * D - d * d);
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

// In an EI-only run the reader's list serves every section, also with LRFD
// (the factored loads are computed in full analyses only). A job with input
// moment-curvature curves runs on their thrusts from its first section on, in
// every run: all its sections get curves at the thrusts that the loading
// cases bracket, and the plot file's one thrust count fits every section.
void Choose_Thrust_List() {
    SectionWorkingSet& w = section_working_set();
    const Loading& ld = loading();
    const AnalysisOptions& o = options();
    const SectionRecord* mei = First_Input_MEI_Section();
    if (mei) Set_Input_MEI_Thrust_List(*mei);
    const bool lrfd = !mei && o.b_UseLRFD && o.i_Analysis_Type == i_Analysis_Full;
    const OneBased<double, 100>& list = lrfd ? ld.LRFD_Thrust_Values : ld.Axial_Thrust_List;
    for (int k = 1; k <= kWorkingThrusts; ++k) w.Section_Thrust_List[k] = list[k];
    w.Num_Section_Thrusts = lrfd ? ld.Num_LRFD_Thrusts : ld.Num_Axial_Thrusts;
    w.MPhi_Mode = 1;
}

std::string Type_Text(int t) { return "the bending analysis of section type " + std::to_string(t); }

}  // namespace

void Compute_Section_EI() {
    const int s = section_driver().i_Current_Section;
    SectionRecord& sec = pile_sections().Section_Record[s];
    SectionWorkingSet& w = section_working_set();
    const int t = sec.Section_Type;

    w.Num_Slices = 100;
    w.Num_Slices_Real = 100.0;
    w.Num_Curvature_Points = kWorkingCurvePoints;
    w.b_Section_Debug = false;
    w.b_Prestress_Loss_Reported = false;
    Map_Section_Type(sec);
    Set_Section_Unit_Texts(options().IUNITS);

    w.Loading_Angle = 0.0;
    w.Loading_Angle_List[1] = 0.0;
    w.Num_Stations = 1;
    w.i_Concrete_Model = 2;
    w.Concrete_Strength = sec.Concrete_Strength;
    sec.Section_Axial_Cap_Compression = 0.0;
    sec.Section_Axial_Cap_Tension = 0.0;

    // Concrete, pipe and prestressed sections: set-up, report block and
    // moment-curvature analysis are not built yet.
    if (t >= 0 && t <= 10) {
        Stop_Not_Supported(Type_Text(t));
        return;
    }

    Choose_Thrust_List();

    switch (t) {
        case kSectionElastic:
            Write_Elastic_Section_MEI(s);
            break;
        case kSectionElasticPlastic:
            Compute_ElasPlas_Section(s);
            break;
        case kSectionInputMEI:
            Compute_Input_MEI_Section(s);
            break;
        case kSectionMicropile:
            Stop_Not_Supported(Type_Text(t));
            break;
        default:
            break;
    }
}

}  // namespace kavro
