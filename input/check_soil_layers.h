// Input Error 51: soil values that no p-y criterion can use, checked where
// they are read. "Layer L: name = value is out of range.", the value as read
// (reals with 3 decimals, integers, both in minimal width).
#pragma once

#include <string_view>

namespace kavro {

// Once the tops are contiguous (each below layer 1 the bottom of the layer
// above), a layer whose bottom lies above its top would have a negative
// thickness, and negative equivalent depths below it: "Layer L: bottom depth
// = B is out of range.", then "It lies above the layer's top depth = T." (",
// the bottom of layer L-1." below layer 1). One of zero thickness stays.
[[nodiscard]] bool Check_Layer_Bottoms();

// After the value lines of layer L: each value of the layer's row, at its top
// and at its bottom, in the range its row gives it (input/soil_models.h): no
// value below 0, a friction angle below 90 degrees, an RQD of at most 100
// percent, the rock strengths of "Vuggy LS" and "MassRock" and the top
// initial modulus of "WeakRock" above 0, and at the top (the only point its
// criterion reads) a "MassRock" rock type of 1 to 71 and Geologic Strength
// Index of 0 to 100 and a "Piedmont" field test type of 1 to 4; of a "User
// p-y" layer also the deflection and the resistance of every point of its two
// curves, none below 0. The first value refused, in the order of the lines,
// names the error.
[[nodiscard]] bool Check_Soil_Layer_Values(int L);

// After point k of the p-y modifiers (GROUPEFF): a negative p-multiplier, or
// a y-multiplier of 0 or less (the criteria divide by it). The table belongs
// to no layer, so the text names the point: "p-y modifier point k: ...".
[[nodiscard]] bool Check_PY_Modifier_Point(int k);

// At "END", when the job runs loading cases: a given Epsilon-50 (one of 0 or
// less takes the criterion's default) whose y50 on the pile's narrowest or
// widest section is not a finite positive number.
[[nodiscard]] bool Check_Epsilon_50_On_Pile_Widths();

// At "END", when the job runs loading cases: a layer value that would start
// the layer's p-y curves stiffer than the finite-difference solution holds,
// 2^52 times the pile's largest EI / h^4 (EI of the sections whose input
// gives it, h the increment of the whole pile): the smallest given Epsilon-50 of
// the soft clays and the stiff clay without free water, the largest k of
// the initial line k z of the stiff clays with k and the sands (z the depth
// of the layer's deepest point the pile reaches), and the largest modulus of
// the elastic subgrade (times the pile's widest section). The value is named
// in exponent form, with the floor or ceiling it passed.
[[nodiscard]] bool Check_Stiffest_Curves_On_Pile();

// Input Error 51 for the value of a layer; false, with the run status set.
[[nodiscard]] bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, double value);
[[nodiscard]] bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, int value);

}  // namespace kavro
