// The soil model of a layer as the soil blocks of the echo name it. The echo
// reads the model codes through these two calls only.
#pragma once

#include <string_view>

namespace kavro {

// The index of layer L's soil model (1..18 as read; 0 outside the table).
int Layer_Soil_Index(int L);
// The eight-character code of layer L's soil model without trailing blanks
// ("SoftClay", "Sand", ...); empty outside the table.
std::string_view Layer_Soil_Code(int L);

// The codes the rock unit-weight check takes as rock.
bool Is_Rock_Layer(int L);

}  // namespace kavro
