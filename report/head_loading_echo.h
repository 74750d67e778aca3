// The echo of the pile-head loading cases and of the shear resistance curve
// at the pile tip.
#pragma once

namespace kavro {

// "Pile-head Loading and Pile-head Fixity Conditions": one row per loading
// case of type 1 to 5, wide or narrow.
void Echo_Pile_Head_Loading();

// "Shear Resistance Curve at Pile Tip": the table, then the check that the
// curve starts at displacement 0 and rises. False when Input Data Error 50
// ended the run.
[[nodiscard]] bool Echo_Tip_Shear_Curve();

}  // namespace kavro
