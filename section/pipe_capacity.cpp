/*
 * Finds a steel pipe's moment capacity at a given thrust. It builds the pipe's own sliced ring in
 * module scratch storage, then steps the curvature upward. At each step it searches for the
 * neutral axis that balances the thrust and sums the slice moments. The walk stops when the
 * extreme fibre strain reaches the limit from Pipe_Limits or the moment drops to zero or below,
 * and the last moment found is returned. Section_Pipe_Moment_Capacity wraps this with unit
 * conversion from the job's section record.
 */
#include "section/pipe_capacity.h"

#include <algorithm>
#include <cmath>

#include "base/job_control.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "section/material_laws.h"
#include "section/moment_curvature.h"
#include "section/neutral_axis.h"
#include "section/section_forces.h"
#include "section/section_types.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"

namespace kavro {

namespace {

// The pipe's own slice model and the stresses of its last evaluation, apart
// from the working set of the section being analysed.
struct Pipe_Scratch {
    SectionGeometry geometry;
    SliceModel slices;
    SliceStresses stresses;
    ClipScratch clip;
};
Pipe_Scratch& pipe_scratch() { return Module_Storage<Pipe_Scratch>::get(); }

}  // namespace

Pipe_Capacity Steel_Pipe_Moment_Capacity(int units, double D, double t, double fy, double E, double T) {
    Pipe_Capacity out;
    const double d = D - 2.0 * t;
    const double A = kPi / 4.0 * (D * D - d * d);
    // The negated comparison also rejects a NaN thrust, and any thrust beyond fy A, returning an
    // uncomputed result.
    if (!(std::fabs(T) <= fy * A)) return out;

    Pipe_Scratch& sc = pipe_scratch();
    Reset_Storage(sc);
    SectionGeometry& g = sc.geometry;
    SliceModel& m = sc.slices;
    g.Section_Shape_Code = Slice_Shape::Steel_Pipe;
    g.Section_Nominal_Depth = g.Current_Depth = g.Current_Width = D;
    g.Casing_Wall_Thickness = t;
    m.Num_Slices = kMaxSlices;
    m.Num_Slices_Real = kMaxSlices;
    Set_Slice_Boundaries(m, D / 2.0, D);
    double outside = 0.0;
    if (!Compute_Slice_Areas(g, kNoConcrete, m, sc.clip, outside)) return out;
    Compute_Slice_Centers(g, m);

    Section_Materials mat;
    mat.casing_modulus = E;
    mat.casing_yield = fy;
    const Pipe_Curve_Limits limits = Pipe_Limits(fy, E, T, A, D / 2.0);
    const Neutral_Axis_Settings settings = Neutral_Axis_Settings_For(units);

    // The first trial axis depth is mid-depth; each search's next_start seeds the following one.
    double curvature = limits.first_step, step = limits.first_step, start = D / 2.0;
    auto force = [&](double trial, double axis) {
        return Compute_Axial_Thrust_Force(mat, g, m, curvature, trial, axis, sc.stresses);
    };
    for (int p = 1; p <= kWorkingCurvePoints; ++p) {
        if (p > 1) {
            step *= Curvature_Step_Factor(p);
            curvature += step;
        }
        const Neutral_Axis_Result axis = Search_Neutral_Axis(force, T, D, start, settings);
        start = axis.next_start;
        if (!axis.found) {
            // A curvature past which the pipe no longer carries the thrust
            // ends the curve at the point before.
            if (axis.unbalanced && p > 1) break;
            return out;
        }
        // Once any point balances, the result stays computed even if a later curvature breaks off.
        out.computed = true;
        out.moment = Sum_Part_Moments(g, m, sc.stresses).total;
        const double c = axis.depth;
        // The larger fibre strain of the two faces. For example, curvature 0.001 with c = 4 and D
        // = 10 gives max(0.004, 0.006) = 0.006.
        const double strain = std::max(std::fabs(curvature * c), std::fabs(curvature * (c - D)));
        if (strain >= limits.strain_limit || out.moment <= 0.0) break;
    }
    return out;
}

Pipe_Capacity Section_Pipe_Moment_Capacity(const SectionRecord& sec, double T) {
    const int units = options().IUNITS;
    const bool us = units == IUNITS_USCS;
    const double to_section = us ? 0.001 : 1.0;       // psi to ksi
    const double to_job = us ? kPoundsPerKip : 1.0;   // in-kip to in-lb
    Pipe_Capacity cap = Steel_Pipe_Moment_Capacity(units, sec.Section_Diameter, sec.Steel_Wall_Thickness,
                                                   sec.Steel_Yield_Stress * to_section,
                                                   sec.Steel_Modulus * to_section, T);
    // SI moments pass unchanged; US customary ones go from in-kip to in-lb.
    cap.moment *= to_job;
    return cap;
}

}  // namespace kavro
