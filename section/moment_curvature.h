// The moment-curvature analysis of a sliced section (reinforced concrete,
// cased and cored shafts, steel pipes, prestressed piles): for every axial
// thrust of the run a curve of up to 150 points of curvature, moment and
// secant EI, found by a neutral-axis search per point; the nominal moment
// capacity of each curve; the M-EI tables, plot records and moment-curvature
// data files; and the report tables of the section.
#pragma once

#include <span>

#include "section/section_working_set.h"

namespace kavro {

// The first curvature step of a section of depth or diameter D (inches or
// metres): 1.25e-6 rad/in below 36 in, halved from 36 in, a third from 60 in,
// and so on (D / 24 in rounded). 0 in a unit system without a step.
double First_Curvature_Step(int units, double D);

// Curvature of every point p >= 2 is the previous one plus the step, which
// is doubled at point 40, quadrupled at 80 and multiplied by 6 at 120.
double Curvature_Step_Factor(int p);

// A steel pipe's own first step and its strain limit at thrust T: one
// eightieth of the curvature at which the outer fibre reaches 1.7 times the
// yield strain less the uniform strain of the thrust, and five yield strains
// less that strain. fy and E in ksi or kPa, A the steel area, R the radius.
struct Pipe_Curve_Limits {
    double first_step, strain_limit;
};
Pipe_Curve_Limits Pipe_Limits(double fy, double E, double T, double A, double R);

// The nominal moment capacity of curve k (points 1..n): the moment at a
// compression-edge strain of 0.003, interpolated in strain between the
// points around it (a point exactly at 0.003 gives its own moment); a curve
// that never reaches 0.003 (or whose point past it has no positive moment)
// gives the moment of its last point below it, flagged `short_of_strain`.
// A steel pipe takes the moment of its last point.
struct Nominal_Capacity {
    double moment = 0.0, strain = 0.0;
    bool short_of_strain = false;
};
Nominal_Capacity Find_Nominal_Capacity(const PointThrustTable& strain, const PointThrustTable& moment, int k, int n,
                                       bool steel_pipe);

// Of slices first..last, the stress of largest magnitude with its sign (the
// first wins a tie); only slices that hold some area when `area` is given.
double Largest_Stress_Magnitude(const SliceArray& stress, int first, int last, const SliceArray* area);
// The same over the given slices, in their order: those that hold bars
// (SliceModel::Bar_Slice) are the slices 1..n with bar area.
double Largest_Stress_Magnitude(const SliceArray& stress, std::span<const int> slices);

// The smallest strain of the bars at curvature phi with the neutral axis at
// depth c of a section of depth D (bar y measured from the centre towards
// the compression face): phi (y + c - D/2).
double Smallest_Bar_Strain(const SectionGeometry& g, double phi, double c, double D);

// The kept thrusts of an EI-only run: those strictly between the tensile
// capacity (negative) and the compressive capacity, in order, into `list`
// (the rest of it zeroed). Returns how many are kept.
int Keep_Thrusts_In_Range(OneBased<double, kWorkingThrustSlots>& list, int n, double tension, double compression);

// The moment-curvature analysis of section s, the section driver's current
// one (i_Current_Section), loaded in one direction: the bending routine of
// the section types analysed by slices. False with the run status set when
// an error ended it (the section's tables are then incomplete).
[[nodiscard]] bool Compute_Moment_Curvature(int s);

// The curves of section s, the current one just after its bending
// computation, at the step thrusts of the run (Step_Thrust_List) into the
// M-EI tables' step slots, with `steel_start` the steel strain the set-up
// gave the section: each computed as the curve of a listed thrust is, with
// no report line, plot record, data file or warning. A thrust beyond the
// section's axial capacities (or one at which the first neutral axis is not
// found) gets no curve: 0 points. False when a routine ended the run.
[[nodiscard]] bool Compute_Step_Thrust_Curves(int s, double steel_start);

}  // namespace kavro
