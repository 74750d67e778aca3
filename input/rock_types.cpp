/*
 * Looks up rock types by code and gives a layer's mi, taken from its top point's rock type or,
 * failing that, its stored value.
 */
#include "input/rock_types.h"

#include "input/soil_profile.h"

namespace kavro {

const Rock_Type* Rock_Type_Of(int k) {
    if (k < 1 || k > kNumRockTypes) return nullptr;
    return &Rock_Type_Table[static_cast<std::size_t>(k)];
}

double Layer_Rock_mi(int L) {
    const SoilProfile& sp = soil_profile();
    // Index 2L-1 is layer L's top point; for example, layer 3 reads point 5.
    const Rock_Type* r = Rock_Type_Of(sp.Layer_Rock_Type[2 * L - 1]);
    return r ? r->mi : sp.Layer_HB_mi[2 * L - 1];
}

}  // namespace kavro
