#include "input/settle_job_model.h"

#include <algorithm>

#include "base/job_control.h"
#include "base/units.h"
#include "input/job_model_edit.h"
#include "input/lrfd_loads.h"
#include "input/rock_types.h"
#include "input/run_state.h"
#include "input/soil_models.h"

namespace kavro {

namespace {

// What an LRFD job runs on: the echo has printed the factored loads of every
// combination, turned for the batter, and their thrust levels, which the
// loading cases, the section computations and the LRFD tables take from here.
void Settle_LRFD_Loads(bool us) {
    const Loading& ld = loading();
    RunState& rs = run_state();
    const LRFD_Combination_Loads loads = Compute_LRFD_Combination_Loads();
    const int n = std::clamp(ld.Num_LRFD_Combinations, 0, kMaxLRFDCombinations);
    rs.LRFD_Factored_Loads = loads.Turned;
    for (int c = 1; c <= n; ++c) rs.LRFD_Thrust_Index[c] = loads.Levels.Index[c];
    // The moment-curvature thrusts are in kips in US customary jobs.
    for (int k = 1; k <= loads.Levels.Count; ++k)
        rs.LRFD_Thrust_Values[k] = us ? loads.Levels.Value[k] / kPoundsPerKip : loads.Levels.Value[k];
    rs.Num_LRFD_Thrusts = loads.Levels.Count;
    rs.Axial_Thrust_List = rs.LRFD_Thrust_Values;
    rs.Num_Axial_Thrusts = rs.Num_LRFD_Thrusts;
}

}  // namespace

void Settle_Job_Model() {
    AnalysisOptions& o = edit_options();
    SoilProfile& sp = edit_soil_profile();
    const Loading& ld = loading();
    RunState& rs = run_state();
    const bool full = o.i_Analysis_Type != i_Analysis_EI_Only;

    // The options echo has said that the run takes the default tolerance.
    if (Takes_Default_Tolerance(o))
        o.Convergence_Tolerance = o.IUNITS == IUNITS_USCS ? kDefaultToleranceUS : kDefaultToleranceSI;

    if (full) {
        // Again, now in working units; the depth points follow the final
        // layer bounds from here on (the echo has printed them as read).
        Make_Layer_Tops_Contiguous();
        Make_Layer_Points_Contiguous();
        // The layering echo has printed each massive rock layer's mi, from
        // its rock type; the criterion reads it here.
        const int layers = std::clamp(sp.i_Number_of_Layers, 0, kMaxLayers);
        for (int L = 1; L <= layers; ++L) {
            if (sp.i_SoilLayer_py_Type[L] != Soil_Massive_Rock) continue;
            const double mi = Layer_Rock_mi(L);
            sp.Layer_HB_mi[2 * L - 1] = mi;
            sp.Layer_HB_mi[2 * L] = mi;
        }
    }

    rs.Pile_Length = pile_sections().Pile_Length;
    rs.Num_Cycles = o.Num_Cycles;
    // An LRFD job runs its load combinations in place of its loading cases.
    if (full) rs.Num_Cases_To_Run = o.b_UseLRFD ? ld.Num_LRFD_Combinations : ld.Num_Load_Cases;
    if (full && o.b_UseLRFD) {
        Settle_LRFD_Loads(o.IUNITS == IUNITS_USCS);
    } else {
        rs.Axial_Thrust_List = ld.Axial_Thrust_List;
        rs.Num_Axial_Thrusts = ld.Num_Axial_Thrusts;
    }
}

}  // namespace kavro
