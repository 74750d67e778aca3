// A p-y criterion as the soil model rows name it.
#pragma once

#include "input/soil_models.h"

namespace kavro {

struct PY_Curve_Kind {
    void (*run)(int L);   // the criterion over the nodes of layer L
};

}  // namespace kavro
