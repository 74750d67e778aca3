#include "soil/soil_state.h"

#include "base/storage.h"
#include "input/soil_profile.h"

namespace kavro {

SoilState& soil_state() { return Module_Storage<SoilState>::get(); }

bool Compute_Layering_Corrections() {
    const SoilProfile& sp = soil_profile();
    SoilState& st = soil_state();
    // The true top depths until the equivalent-depth searches are built.
    st.X_Eq[1] = 0.0;
    for (int L = 2; L <= sp.i_Number_of_Layers; ++L) st.X_Eq[L] = sp.XLayerTop[L] - sp.Ground_Surface_Depth;
    return true;
}

}  // namespace kavro
