// The table that closes the soil echo: two rows per layer with its depth,
// unit weight and the parameters of its model side by side.
#pragma once

namespace kavro {

// "Summary of Input Soil Properties". The optional columns shown are those
// of the soil models present; in generic units the rows come without the
// heading and the column heads.
void Write_Soil_Summary_Table();

}  // namespace kavro
