#include "soil/soil_state.h"

#include "engine/base/run_status.h"

namespace kavro {

SoilState& soil_state() {
    static SoilState s;
    return s;
}

void Compute_Layering_Corrections() { Stop_Not_Supported("the layering corrections"); }

}  // namespace kavro
