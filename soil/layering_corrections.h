// Layering corrections: the equivalent depth of every layer top (X_Eq of
// soil/soil_state.h), found once per job before the loading cases by
// Compute_Layering_Corrections, with the integrated ultimate resistances that
// lead to it.
#pragma once

#include "base/indexed.h"

namespace kavro {

struct LayeringCorrections {
    // Integrated ultimate resistance (force) of the layers above layer L
    // (F0) and of layer L itself down to its bottom or the pile tip (F1).
    OneBased<double, 80> F0, F1;
    OneBased<bool, 40> b_Same_Type;   // the layer has the soil model of the layer above
    OneBased<bool, 40> b_Rock;        // the first rock-like layer and every layer below it
};
LayeringCorrections& layering_corrections();

// F1 of layer L by Simpson's rule over 100 panels. The property queries end
// the run on an error: false then.
[[nodiscard]] bool Compute_F1(int L);

}  // namespace kavro
