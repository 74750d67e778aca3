// Run-wide state of the soil resistance models.
#pragma once

#include "base/indexed.h"

namespace kavro {

struct SoilState {
    double J_Default = 0.0;                 // J of the soft clay criterion
    OneBased<double, 80> X_Eq;              // equivalent depth of each layer top below the ground surface
    // A rock-class layer with nodes lies above the layer; set by the dispatch
    // passes and never cleared within a call.
    OneBased<bool, 80> b_Below_Rock;
    // Rock-class layers met so far in the dispatch pass in progress; a
    // criterion that sees a positive count measures from the true depth.
    int Num_Rock_Layers_Above = 0;
    // The Reese sand layers whose friction-angle warning block the run-message
    // file already holds: the block goes there once per layer, the warning is
    // counted at every curve.
    OneBased<bool, 80> b_Phi_Warning_Written;
};
SoilState& soil_state();

// Equivalent depths of the layer tops (X_Eq), once per full analysis, after
// the layer tops are final and in working units, with the report table of the
// layering corrections (soil/layering_corrections.cpp). The searches take soil
// values through the property queries, whose errors end the run: false then.
[[nodiscard]] bool Compute_Layering_Corrections();

}  // namespace kavro
