// Sums over the slices of a nonlinear section: the axial force that the
// stresses carry at a curvature and a trial neutral axis, and the moments of
// the parts about mid-depth. Forces in kips or kN, moments in in-kip or kN-m,
// compression positive; a moment is positive when compression lies above
// mid-depth.
#pragma once

#include "section/material_laws.h"
#include "section/section_working_set.h"

namespace kavro {

// The section's axial force with the slice strains taken at the trial depth
// and the tension face at the depth `axis` (the neutral-axis search tries
// c - d and c + d while its axis stays at c). Fills the slice strains of m and
// the stresses, slice forces, part forces and trial conditions of out; parts
// the shape does not have get a force of 0.
double Compute_Axial_Thrust_Force(const Section_Materials& mat, const SectionGeometry& g, SliceModel& m,
                                  double curvature, double trial, double axis, SliceStresses& out);

// The forces at three trial depths with the tension face at `axis` (a Newton
// step's c, c - d and c + d), as three calls of the routine above in that
// order give them, bit for bit, with m and out as the last call leaves them.
void Compute_Axial_Thrust_Forces(const Section_Materials& mat, const SectionGeometry& g, SliceModel& m,
                                 double curvature, const Three_Depths& trial, double axis, SliceStresses& out,
                                 double (&force)[3]);

// The same on the working set at the curvature of the current point and
// thrust, with the tension face at Neutral_Axis_Depth: sets Total_Axial_Force
// and the slice stresses and records the tension face strain of the point
// when the section has concrete.
void Compute_Axial_Thrust_Force(double c);

// The same for three trial depths, as three calls of the routine above in
// order leave the working set; force[k] is the Total_Axial_Force of trial k.
void Compute_Axial_Thrust_Forces(const Three_Depths& trial, double (&force)[3]);

// Moments of the parts from the stresses and slice forces of the last
// evaluation, and their sum over the parts of the shape.
struct Part_Moments {
    double concrete = 0.0, core_concrete = 0.0, rebar = 0.0, core = 0.0, casing = 0.0;
    double total = 0.0;
};
Part_Moments Sum_Part_Moments(const SectionGeometry& g, const SliceModel& m, const SliceStresses& s);

}  // namespace kavro
