// The soil and rock profile read from the SOIL LAYERS block.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxLayers = 40;

struct SoilProfile {
    int i_Number_of_Layers = 0;
    double Ground_Surface_Depth = 0.0;   // below the pile head
    // Per-layer tables run to 80 so the entry's copy of each bottom into the
    // top of the layer below never writes past the table.
    OneBased<double, 80> XLayerTop, XLayerBottom;
    // First and last node of each layer (0 for a layer without nodes).
    OneBased<int, 80> i_TopNodeInLayer, i_BottomNodeInLayer;
};
SoilProfile& soil_profile();

}  // namespace kavro
