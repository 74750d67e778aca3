#include "section/neutral_axis.h"

#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "section/section_forces.h"
#include "section/section_working_set.h"

namespace kavro {

namespace {

constexpr std::string_view kError16Title = "**** Runtime Error No. 16 ****";
constexpr std::string_view kError16Lines[] = {
    "Location of neutral axis was not found within 1,000 iterations.",
    "Convergence for location of neutral axis is not possible.",
};

bool Stop_Neutral_Axis_Not_Found() {
    report().write().a(kError16Title).nl();
    for (std::string_view line : kError16Lines) report().write().a(line);
    return Stop_Runtime_Error(16);
}

}  // namespace

Neutral_Axis_Settings Neutral_Axis_Settings_For(int units) {
    if (units == IUNITS_USCS) return {1e-7, 1e-6, 1000};
    return {2.54e-9, 2.54e-8, 1000};
}

bool Find_Neutral_Axis(int k) {
    SectionWorkingSet& w = section_working_set();
    const int p = w.i_curve;
    w.b_Curve_Stop = false;
    // Every trial sees the depth the search stands at as the neutral axis of
    // the tension face, also while the slope's c - d and c + d are evaluated.
    struct Force {
        SectionWorkingSet& w;
        double operator()(double trial, double axis) const {
            w.Neutral_Axis_Depth = axis;
            Compute_Axial_Thrust_Force(trial);
            return w.Total_Axial_Force;
        }
        void three(const double (&trials)[3], double axis, double (&forces)[3]) const {
            w.Neutral_Axis_Depth = axis;
            Compute_Axial_Thrust_Forces(trials, forces);
        }
    } force{w};
    const Neutral_Axis_Result r = Search_Neutral_Axis(force, w.Section_Thrust_List[k], w.Geometry.Current_Depth,
                                                      w.NA_Depth_Start, Neutral_Axis_Settings_For(w.i_Section_Units));
    w.Neutral_Axis_Depth = w.NA_Depth_Start = r.next_start;
    if (!r.found) {
        // A point that balanced at the curvature before: past it the section
        // can no longer carry the thrust (its compressed concrete has
        // crushed), and the curve has ended.
        if (r.unbalanced && p > 1) {
            w.b_Curve_Stop = true;
            return true;
        }
        // An optional analysis's own curve: where a listed thrust would end
        // the run, the curve is lost instead, and its steps have no solution.
        if (w.b_Quiet_Curve) {
            w.b_Curve_Stop = w.b_Quiet_Curve_Lost = true;
            return true;
        }
        return Stop_Neutral_Axis_Not_Found();
    }
    w.MPhi_NA_Depth(p, k) = r.depth;
    // The point's letters come from the evaluation whose stresses give its
    // moment, and stay for the rest of the thrust.
    const SliceStresses& s = w.Stresses;
    w.b_Concrete_Cracked = w.b_Concrete_Cracked || s.Concrete_Cracked;
    w.b_Steel_Yielded = w.b_Steel_Yielded || s.Steel_Yielded;
    w.b_Steel_Service_Exceeded = w.b_Steel_Service_Exceeded || s.Steel_Service_Exceeded;
    return true;
}

}  // namespace kavro
