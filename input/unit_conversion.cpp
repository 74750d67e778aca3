// The one-time conversion of a job's values to working units, after the input
// echo (which shows the values as entered).
//
// US customary input gives depths, layer bounds and section lengths in feet,
// undrained strengths in psf and unit weights in pcf; the engine works in
// inches, psi and pci. Loads, section dimensions and the other soil parameters
// are entered in working units already, and the LOADING reader has scaled the
// distributed-load depths itself. SI input is in working units once read.
#include "input/unit_conversion.h"

#include "base/job_control.h"
#include "base/units.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

template <class T, int Lo, int Hi>
void Multiply_All(Indexed<T, Lo, Hi>& a, double factor) {
    // Elements above the array's mark are zero since the reset.
    for (int i = Lo; i <= a.used(); ++i) a[i] *= factor;
}
template <class T, int Lo, int Hi>
void Divide_All(Indexed<T, Lo, Hi>& a, double divisor) {
    for (int i = Lo; i <= a.used(); ++i) a[i] /= divisor;
}

// A layer whose cohesion column holds a value that is not a shear strength in
// psf (the uniaxial strength of a rock, in psi).
bool Cohesion_Column_Entered_As_Is(int model) {
    const Layer_Parameter* p = Parameter_In_Column(Soil_Model_Of(model), Layer_Column::Cohesion);
    return p && US_Customary_Divisor(p->unit) == 1.0;
}

}  // namespace

void Mark_Unit_System() {
    AnalysisOptions& o = edit_options();
    if (o.IUNITS == IUNITS_USCS) o.b_SI_Units = false;
    if (o.IUNITS == IUNITS_SI) o.b_SI_Units = true;
}

void Convert_Input_Units_US() {
    AnalysisOptions& o = edit_options();
    if (!o.b_SI_Units && o.IUNITS == IUNITS_USCS) {
        constexpr double kSquareInchesPerSquareFoot = US_Customary_Divisor(Unit_Kind::Shear_Strength);
        constexpr double kCubicInchesPerCubicFoot = US_Customary_Divisor(Unit_Kind::Unit_Weight);
        SoilProfile& sp = edit_soil_profile();
        PileSections& ps = edit_pile_sections();
        ProblemData& pd = edit_problem_data();
        Loading& ld = edit_loading();

        // Feet to inches.
        ps.Pile_Length *= kInchesPerFoot;
        sp.Ground_Surface_Depth *= kInchesPerFoot;
        Multiply_All(sp.Layer_Point_Depth, kInchesPerFoot);
        Multiply_All(sp.XLayerTop, kInchesPerFoot);
        Multiply_All(sp.XLayerBottom, kInchesPerFoot);
        Multiply_All(sp.Unit_Weight_Point_Depth, kInchesPerFoot);
        for (int p = 0; p <= ld.Soil_Movement_Profiles.used(); ++p)
            Multiply_All(ld.Soil_Movement_Profiles[p].Depth, kInchesPerFoot);
        Multiply_All(ps.Section_Depth_Range, kInchesPerFoot);
        for (int k = 1; k <= pd.Num_PY_Output_Depths; ++k) pd.PY_Output_Depths[k].Depth *= kInchesPerFoot;
        Multiply_All(pd.PY_Modifier_Table.Depth, kInchesPerFoot);
        for (int j = 1; j <= sp.User_py_Curves.used(); ++j) sp.User_py_Curves[j].Depth *= kInchesPerFoot;
        for (int s = 1; s <= ps.Section_Record.used(); ++s) {
            SectionRecord& sec = ps.Section_Record[s];
            sec.Section_Length *= kInchesPerFoot;
            sec.Section_Top_Depth *= kInchesPerFoot;
            sec.Section_Bottom_Depth *= kInchesPerFoot;
        }

        // psf to psi. The rocks' uniaxial strength shares the column but is
        // entered in psi, so it is put back.
        Divide_All(sp.Layer_Cohesion, kSquareInchesPerSquareFoot);
        Divide_All(sp.Layer_Residual_Strength, kSquareInchesPerSquareFoot);
        for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
            if (!Cohesion_Column_Entered_As_Is(sp.i_SoilLayer_py_Type[L])) continue;
            sp.Layer_Cohesion[2 * L - 1] *= kSquareInchesPerSquareFoot;
            sp.Layer_Cohesion[2 * L] *= kSquareInchesPerSquareFoot;
        }

        // pcf to pci.
        Divide_All(sp.Layer_Unit_Weight, kCubicInchesPerCubicFoot);

        ps.Num_Section_Points = 2 * ps.Num_Sections;
    }
    o.b_SI_Units = true;
}

void Convert_Input_Units_SI() {
    AnalysisOptions& o = edit_options();
    // In a run an SI job arrives here already marked converted (the SOIL
    // MOVEMENTS reader scales the movements from millimetres); only a generic
    // unit system reaches the mark below unconverted, and it converts nothing.
    if (!o.b_SI_Units && o.IUNITS == IUNITS_SI) {
        Loading& ld = edit_loading();
        for (int p = 0; p <= ld.Soil_Movement_Profiles.used(); ++p)
            Divide_All(ld.Soil_Movement_Profiles[p].Movement, kMillimetresPerMetre);
        PileSections& ps = edit_pile_sections();
        ps.Num_Section_Points = 2 * ps.Num_Sections;
    }
    o.b_SI_Units = true;
}

}  // namespace kavro
