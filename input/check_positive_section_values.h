#pragma once

#include <string>
#include <string_view>

namespace kavro {

// At "END": the section values that must be positive finite numbers, in the
// runs that use them. Input Error 74 names the first one that is not:
// "Section s: name = value is out of range." Runs with loading cases: every
// section's length (and the pile length they add up to), its width along the
// pile, and for elastic (11), elastic-plastic (12) and steel pipe (4)
// sections the modulus, the moments of inertia, their products and the shape
// dimensions. Runs with the bending analysis: elastic-plastic sections' E, I,
// dimensions, plastic moments and the curvature at which it is reached.
// EI-only runs: an elastic section's E, top inertia and E x I, which must be
// numbers not below 0 (0 gives a flat curve). Every run: each value of a
// section's lines that is a magnitude (a dimension, wall, void, chamfer, bar
// diameter, area, prestressing force, shear capacity, plastic moment) 0 or
// more. False with the run status set.
[[nodiscard]] bool Check_Positive_Section_Values();

// Input Error 74 for section s: "Section s: name = value is out of range."
// Always false, with the run status set.
[[nodiscard]] bool Stop_Section_Value_Error(int s, std::string_view name, double value);

// A value read, as the input messages give it: three decimals where they
// show it, the exponent form where they do not (a product or a quotient of
// the values read can be tiny or overflow), NaN and the infinities by name.
std::string Value_Text(double v);

}  // namespace kavro
