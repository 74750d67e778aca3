/*
 * Hands out the single run-wide SoilState held in module storage.
 */
#include "soil/soil_state.h"

#include "base/storage.h"

namespace kavro {

SoilState& soil_state() { return Module_Storage<SoilState>::get(); }

}  // namespace kavro
