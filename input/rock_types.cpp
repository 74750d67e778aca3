#include "input/rock_types.h"

#include "input/soil_profile.h"

namespace kavro {

const Rock_Type* Rock_Type_Of(int k) {
    if (k < 1 || k > kNumRockTypes) return nullptr;
    return &Rock_Type_Table[static_cast<std::size_t>(k)];
}

const Rock_Type* Store_Layer_HB_mi(int L) {
    SoilProfile& sp = soil_profile();
    const Rock_Type* r = Rock_Type_Of(sp.Layer_Rock_Type[2 * L - 1]);
    if (r) sp.Layer_HB_mi[2 * L - 1] = r->mi;
    sp.Layer_HB_mi[2 * L] = sp.Layer_HB_mi[2 * L - 1];
    return r;
}

}  // namespace kavro
