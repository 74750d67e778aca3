#include "section/section_moment.h"

#include "section/section_forces.h"
#include "section/section_types.h"

namespace kavro {

void Compute_Total_Moment(int k) {
    SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const int p = w.i_curve;
    const Part_Moments pm = Sum_Part_Moments(g, w.Slices, w.Stresses);
    w.Moment_Concrete = pm.concrete;
    w.Moment_Core_Concrete = pm.core_concrete;
    w.Moment_Rebar = pm.rebar;
    w.Moment_Core = pm.core;
    w.Moment_Casing = pm.casing;

    const bool pipe = g.Section_Shape_Code == Slice_Shape::Steel_Pipe;
    double M = pm.total;
    if (p > 1 && !pipe) {
        const double previous = w.MPhi_Moment(p - 1, k);
        if (M < previous) M = previous;
    }
    const double curvature = w.MPhi_Curvature(p, k);
    const double c = w.MPhi_NA_Depth(p, k);
    w.MPhi_Moment(p, k) = M;
    w.MPhi_Stiffness(p, k) = M / curvature;
    // The slice strains already hold the precompression of a prestressed
    // section (the axis balances the strands' pull): the edge strain is the
    // one the concrete law is evaluated at, compared with 0.003 and 0.0038.
    w.MPhi_Max_Comp_Strain(p, k) = curvature * c;
    w.Tension_Face_Strain(p, k) = curvature * (c - g.Current_Depth);
}

double fn_Interp_Row(double x, int k, const PointThrustTable& X, const PointThrustTable& Y, int n) {
    if (n < 1) return 0.0;
    if (n == 1) return Y(1, k);
    int j = n - 1;
    for (int i = 1; i <= n - 1; ++i) {
        if (x <= X(i + 1, k)) {
            j = i;
            break;
        }
    }
    if (j + 1 == n) return Y(n, k);
    // A plateau of the curve (equal moments) gives two equal abscissae.
    if (X(j + 1, k) == X(j, k)) return Y(j, k);
    return Y(j, k) + (x - X(j, k)) * (Y(j + 1, k) - Y(j, k)) / (X(j + 1, k) - X(j, k));
}

}  // namespace kavro
