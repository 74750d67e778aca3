// Distributed lateral loads of an LRFD analysis: the load groups' profiles
// turned into one node array per load type, and a combination's factored load
// at a node.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/loading.h"

namespace kavro {

struct LRFDDistributedLoads {
    // Mean intensity over each node's tributary length, force per length,
    // summed over the groups of the type: [type][node].
    OneBased<OneBased<double, kNodeSlots>, kNumLRFDLoadTypes> LRFD_Dist_Load_By_Type;
};
LRFDDistributedLoads& lrfd_distributed_loads();

// Fills the per-type arrays for the current nodes (Node_Depth, Increment_Length,
// Pile_Length) and reports every type that loads a node.
void Compute_Distributed_Loads();

// The sum over the load types of combination c's factor times the type's
// intensity at node i; 0 without distributed loads.
double fn_Factored_Dist_Load(int i, int c);

}  // namespace kavro
