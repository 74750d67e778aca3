// The values of a rock layer that its criterion cannot work with, refused as
// the layer is read (Input Data Error 51).
#pragma once

namespace kavro {

// Layer L's values as read, against the rules of its rock model: "Vuggy LS"
// and "MassRock" need a positive compressive strength at both points,
// "MassRock" a Geologic Strength Index of 0 to 100 and a rock type of 1 to 71
// at its top (the only point its criterion reads), "WeakRock" a positive
// initial modulus at its top. False when it ended the run.
[[nodiscard]] bool Check_Rock_Layer_Values(int L);

}  // namespace kavro
