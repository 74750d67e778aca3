// The soil part of the input echo: every layer restated with the criterion
// its model uses, how far the profile reaches below the tip, the advisories
// and the summary table of the soil properties.
#pragma once

namespace kavro {

// "Soil and Rock Layering Information". Gives every "MassRock" layer its
// Hoek-Brown constant mi from its rock type, which the criterion then reads.
// Prints the layer tops as they stand: the entry has made them contiguous.
void Echo_Soil_Layering();

}  // namespace kavro
