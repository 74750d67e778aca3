// Run-wide state of the soil resistance models.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

struct SoilState {
    double J_Default = 0.0;                 // J of the soft clay criterion
    OneBased<double, 80> X_Eq;              // equivalent depth of each layer top
    OneBased<bool, 80> b_Below_Rock;        // a rock layer with nodes lies above
};
SoilState& soil_state();

// Equivalent depths of the layer tops, once per full analysis.
void Compute_Layering_Corrections();

}  // namespace kavro
