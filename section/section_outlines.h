// Geometry of the slice model: turning an outline into the bending direction,
// its vertical extent, the area of an outline below or between horizontal
// lines, the area of a circle down to a depth below its top, and the slice
// that holds a given y. Plain functions of what they are given; lengths in the
// section's length unit.
#pragma once

#include "section/section_working_set.h"

namespace kavro {

// dst = R applied to points 1..count of src; every entry of dst is cleared
// first, so a count of 0 or less leaves it all zero.
void Rotate_Section_Polygon(const RotationMatrix& R, const OutlineBlock& src, OutlineBlock& dst, int count);

// Smallest and largest y of points 1..count (both y(1) for a count below 2).
void Find_Polygon_Y_Extent(const OutlineBlock& outline, int count, double& y_min, double& y_max);

// Area of the part of a counter-clockwise outline at or below the line
// y = y_line (0 when less than a triangle remains).
double fn_Polygon_Area_Below_Y(const OutlineBlock& outline, int count, double y_line, ClipScratch& scratch);

// Area of the outline between y_low and y_high.
double fn_Polygon_Area_Between_Y(const OutlineBlock& outline, int count, double y_low, double y_high,
                                 ClipScratch& scratch);

// Area of the part of a circle of diameter d within distance a below its top:
// 0 for a <= 0, pi d^2 / 4 for a >= d.
double fn_Circular_Segment_Area(double d, double a);

// The slice i with SliceY(i) < y <= SliceY(i-1); 0 when no slice holds y
// (above the top boundary, or at or below the bottom one).
int fn_FindSliceY(const SliceModel& m, double y);

}  // namespace kavro
