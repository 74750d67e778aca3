// The finite-difference node model of the pile: node 1 at the pile head, node
// N = Num_Nodes at the tip, equal spacing Increment_Length. The solver, the
// p-y criteria, the section stiffness update and the results report all read
// and write it.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxNodes = 501;
constexpr int kNodeSlots = 508;

struct NodeModel {
    int Num_Nodes = 0;
    double Increment_Length = 0.0;
    OneBased<double, kNodeSlots> Node_Depth;
    OneBased<double, kNodeSlots> Deflection;
    OneBased<double, kNodeSlots> Node_Soil_Movement;   // lateral soil movement of the case, 0 where none
};
NodeModel& nodes();

}  // namespace kavro
