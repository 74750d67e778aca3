// Soil profiles set up by hand for the soil blocks of the input echo: layers
// by soil model index, each with the same recognisable values at its top and
// bottom points.
#pragma once

#include <string>
#include <vector>

#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/soil_profile.h"
#include "echo_lines.h"
#include "report_fixture.h"

namespace kavro::test {

// Layers 10 deep each from the pile head, one per model index, with a pile
// 5 shorter than the profile.
inline void Set_Profile(const std::vector<int>& models, int units = IUNITS_USCS) {
    Reset_All_Storage();
    edit_options().IUNITS = units;
    edit_options().i_Analysis_Type = i_Analysis_Full;
    Set_Unit_Labels(units);
    SoilProfile& sp = edit_soil_profile();
    const int n = static_cast<int>(models.size());
    sp.i_Number_of_Layers = n;
    for (int L = 1; L <= n; ++L) {
        sp.i_SoilLayer_py_Type[L] = models[L - 1];
        sp.XLayerTop[L] = 10.0 * (L - 1);
        sp.XLayerBottom[L] = 10.0 * L;
        sp.Layer_k_Top[L] = 100.0;
        sp.Layer_k_Bottom[L] = 200.0;
        const int t = 2 * L - 1, b = 2 * L;
        auto both = [&](OneBased<double, kMaxLayerPoints>& v, double top, double bottom) {
            v[t] = top;
            v[b] = bottom;
        };
        both(sp.Layer_Unit_Weight, 110.0, 115.0);
        both(sp.Layer_Cohesion, 500.0, 600.0);
        both(sp.Layer_Phi, 30.0, 32.0);
        both(sp.Layer_E50_or_K, 0.02, 0.01);
        both(sp.Layer_J, 0.5, 0.25);
        both(sp.Layer_SPT_N, 10.0, 12.0);
        both(sp.Layer_Cone_Qc, 1000.0, 1100.0);
        both(sp.Layer_Dilatometer_Modulus, 2000.0, 2100.0);
        both(sp.Layer_Pressuremeter_Modulus, 3000.0, 3100.0);
        both(sp.Layer_RQD, 50.0, 60.0);
        both(sp.Layer_krm, 0.0005, 0.0006);
        both(sp.Layer_Rock_Qu, 5000.0, 5100.0);
        both(sp.Layer_Poisson_Ratio, 0.25, 0.3);
        both(sp.Layer_GSI, 50.0, 55.0);
        both(sp.Layer_Intact_Rock_Modulus, 1e6, 1.1e6);
        both(sp.Layer_Subgrade_Modulus, 400.0, 500.0);
        sp.Layer_Field_Test_Type[t] = sp.Layer_Field_Test_Type[b] = 1;
        sp.Layer_Rock_Type[t] = sp.Layer_Rock_Type[b] = 35;
    }
    sp.Ground_Surface_Depth = 0.0;
    edit_pile_sections().Pile_Length = 10.0 * n - 5.0;
}

// Model indices in the order of the soil model codes.
enum : int {
    kSoftClay = 1, kSoftClyJ, kStfClyBW, kStfClyAW, kStfClyAK, kSand, kAPISand, kLiqSand, kHyLiqSnd, kWeakRock,
    kVuggyLS, kPiedmont, kMassRock, kKSLoess, kCemSilt, kElastSG, kUserPY, kFrzSoil
};

}  // namespace kavro::test
