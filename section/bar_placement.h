// Placement of bars and strands from a few numbers: bundles of bars on a
// circle inside a round section, and strands on the perimeter of a square
// inside a square prestressed pile. Coordinates are in the section's length
// unit, from the section centre; x runs across, y along the bending direction.
//
// A leaf: the section reader and the section mechanics both call it, so it
// includes nothing above base/ and keeps no state.
#pragma once

#include "base/indexed.h"

namespace kavro {

constexpr int kMaxPlacedBars = 300;
using BarCoordinates = OneBased<double, kMaxPlacedBars>;

// n bundles of m bars (1 to 3, touching) evenly spaced on the circle of radius
// R = (D - db)/2 - c about the pile centre, bundle k at angle (k-1) 2 pi / n.
// The checks write their runtime-error block to the report and set the run
// status: 39 (db > D) and 40 (D <= 0) return false with X and Y untouched;
// 41 (c <= 0) and 44 (R <= 0) go on placing; 42 (n outside 1..300) and 43
// (m outside 1..3) return false without placing. A bar diameter above 100 in
// magnitude is taken as 0, in db too. Otherwise clears all 300 entries, places
// bars 1..n m (none past the 300th) and returns true.
bool Compute_Bars_On_Circle(BarCoordinates& X, BarCoordinates& Y, double D, double c, double& db, int n, int m);

// n strands on the perimeter of the square of half-side a = (W - ds)/2 - c,
// numbered counter-clockwise from the bottom-left corner: a bottom row of p
// strands (corners included), s strands up the right side between the
// corners, a top row of p strands, s strands down the left side, and the last
// strand at the centre when n is odd. With n = 4q + r, p = q + 1 and s = q - 1
// for r = 0 or 1; for r = 2 or 3 layout 1 puts the two extra strands in the
// rows (p = q + 2, s = q - 1) and layout 2 on the sides (p = q + 1, s = q).
// One strand sits at the centre. Neither layout has a pattern for 2 or 3
// strands: they place nothing and return false (the reader rejects such
// input first); otherwise X and Y 1..n are written and the result is true.
bool Compute_Strand_Positions_Layout1(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n);
bool Compute_Strand_Positions_Layout2(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n);

}  // namespace kavro
