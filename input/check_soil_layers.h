// Input Error 51: soil values that no p-y criterion can use, checked where
// they are read. "Layer L: name = value is out of range.", the value as read
// (reals with 3 decimals, integers, both in minimal width).
#pragma once

#include <string_view>

namespace kavro {

// After the value lines of layer L: an effective unit weight below 0 at
// either point; a friction angle of 90 degrees or more at either point, or
// below 0 at the top of "API Sand"; a cohesion below 0 at the top of a clay
// or "Cem Silt" (below the top these are numbered errors of their criteria
// already). A negative subgrade modulus (k of the
// stiff clays, the sands and cemented silt, the modulus of "Elast SG"). A k
// of 0 stays: it means no resistance, or the criterion's default. Rock:
// "Vuggy LS" and "MassRock" need a positive compressive strength at both
// points, "MassRock" a rock type of 1 to 71 and a Geologic Strength Index of
// 0 to 100 at its top (the only point its criterion reads), "WeakRock" a
// positive initial modulus at its top. A
// "Piedmont" field test type (top point) outside 1 to 4.
[[nodiscard]] bool Check_Soil_Layer_Values(int L);

// After point k of the p-y modifiers (GROUPEFF): a negative p-multiplier, or
// a y-multiplier of 0 or less (the criteria divide by it). The table belongs
// to no layer, so the text names the point: "p-y modifier point k: ...".
[[nodiscard]] bool Check_PY_Modifier_Point(int k);

// At "END", when the job runs loading cases: a given Epsilon-50 (one of 0 or
// less takes the criterion's default) whose y50 on the pile's narrowest or
// widest section is not a finite positive number.
[[nodiscard]] bool Check_Epsilon_50_On_Pile_Widths();

// Input Error 51 for the value of a layer; false, with the run status set.
[[nodiscard]] bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, double value);
[[nodiscard]] bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, int value);

}  // namespace kavro
