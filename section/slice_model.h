// The slice model of a section: boundaries, centres and the area of every
// material part in every slice, built from the section's geometry by its
// slice shape.
//
// The builders are plain functions of the geometry and the slice model they
// are given. A bar, strand, core or casing whose extent lies outside the
// slices makes them return false with the y that no slice holds; the
// section's set-up turns that into Runtime Error 54.
#pragma once

#include "section/section_working_set.h"

namespace kavro {

// Boundaries of n = m.Num_Slices slices of thickness |depth| / 100 down from
// y_top.
void Set_Slice_Boundaries(SliceModel& m, double y_top, double depth);

// Adds the shares of a circle of area A and diameter d, whose extent runs
// from y_top down to y_bottom, to the slices it crosses: slice i gets the part
// of the circle between its boundaries. An extent that reaches past the top
// or the bottom face by no more than 1e-9 of the depth is taken to end at the
// face (a bar with no cover touches the bottom face). Sets top and bottom to
// the first and last slice of the extent. The circle's own top lies
// circle_above above y_top (a bar whose equal-area circle is not its nominal
// extent); what of it lies beyond the extent goes to the end slices.
[[nodiscard]] bool Split_Circle_Into_Slices(const SliceModel& m, SliceArray& into, double A, double d, double y_top,
                                            double y_bottom, int& top, int& bottom, double& failed_y,
                                            double circle_above = 0.0);

// The parts of the section, each taken out of the concrete around it.
[[nodiscard]] bool Compute_Rebar_Slice_Areas(const SectionGeometry& g, SliceModel& m, double& failed_y);
// Lists the slices that hold bars or strands (Bar_Slice) from their areas.
void Index_Bar_Slices(SliceModel& m);
[[nodiscard]] bool Compute_Core_Slice_Areas(const SectionGeometry& g, int j, int core_concrete_model, SliceModel& m,
                                            double& failed_y);
[[nodiscard]] bool Compute_Casing_Slice_Areas(const SectionGeometry& g, SliceModel& m, double& failed_y);

// Every part of the section by its slice shape (the boundaries are set); a
// section that is not sliced builds nothing.
[[nodiscard]] bool Compute_Slice_Areas(const SectionGeometry& g, int core_concrete_model, SliceModel& m,
                                       ClipScratch& scratch, double& failed_y);
void Compute_Slice_Centers(const SectionGeometry& g, SliceModel& m);

// The smallest clear distance between two of bars 1..n (centre distance less
// the half diameters) over the pairs more than 1e-4 apart, with the numbers
// of the two bars. Touching or bundled bars never count. False, with spacing
// 0 and both numbers 0, when no pair qualifies (fewer than 2 bars, or one
// bundle).
bool Find_Min_Clear_Spacing(int n, const OneBased<double, kWorkingBars>& X, const OneBased<double, kWorkingBars>& Y,
                            const OneBased<double, kWorkingBars>& diameter, double& spacing, int& bar_a, int& bar_b);

// The same for the bars of the current section as placed; read by the bar
// table of the section report.
bool Find_Min_Rebar_Clear_Spacing(double& spacing, int& bar_a, int& bar_b);

// Shells on the working set of the current section (section_driver()'s
// section): the slice areas with Runtime Error 54 when a part lies outside
// the slices (false, status set), and the slice centres.
[[nodiscard]] bool Compute_Slice_Areas();
void Compute_Slice_Centers();

}  // namespace kavro
