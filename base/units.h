// Units and mathematical constants that every floor may use, each stated once.
//
// These are the exact values. Where a written rule (a published correlation,
// a criterion's curve, a report line) takes a conversion with digits of its
// own, the rule keeps those digits under a name of its own beside it, saying
// why: its results, printed to their last digit, follow the digits it gives.
#pragma once

#include <numbers>

namespace kavro {

// Pi to the precision of a double, and the multiples the section and pile
// formulas take (scaling by a power of two is exact: kPi / 4 is the double
// nearest pi / 4).
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kPiOver4 = kPi / 4.0;
inline constexpr double kPiOver64 = kPi / 64.0;
inline constexpr double kRadToDeg = 180.0 / kPi;

inline constexpr double kMetresPerInch = 0.0254;   // exact by definition
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kPoundsPerKip = 1000.0;
inline constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace kavro
