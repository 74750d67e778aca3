// Linear interpolation between (x1, v1) and (x2, v2), and the search for the
// segment that holds a value.
//
// The three helpers give the same line in three orders of arithmetic, which
// can differ in the last bit. A table's values feed printed results (curves,
// moduli, depths) to their last digit, so each table is read in one order,
// named at the call, and a change of order is a change of results.
#pragma once

namespace kavro {

// v1 + (x - x1) (v2 - v1) / (x2 - x1): the product of the two differences first.
inline double Interpolate_Difference_First(double x, double x1, double x2, double v1, double v2) {
    return v1 + (x - x1) * (v2 - v1) / (x2 - x1);
}

// v1 + [(v2 - v1) / (x2 - x1)] (x - x1): the slope first.
inline double Interpolate_Slope_First(double x, double x1, double x2, double v1, double v2) {
    return v1 + (v2 - v1) / (x2 - x1) * (x - x1);
}

// v1 + [(x - x1) / (x2 - x1)] (v2 - v1): the fraction of the span first.
inline double Interpolate_Fraction_First(double x, double x1, double x2, double v1, double v2) {
    return v1 + (x - x1) / (x2 - x1) * (v2 - v1);
}

// The first k in first..last with D[k] >= x, or 0 when there is none: in a
// table of ascending depths searched from its second point, the lower end of
// the segment D[k-1]..D[k] that holds x.
template <class Table>
int First_Point_At_Or_Below(const Table& D, int first, int last, double x) {
    for (int k = first; k <= last; ++k)
        if (D[k] >= x) return k;
    return 0;
}

// The same with the points taken `tolerance` deeper: D[k] + tolerance >= x.
template <class Table>
int First_Point_Within(const Table& D, int first, int last, double x, double tolerance) {
    for (int k = first; k <= last; ++k)
        if (D[k] + tolerance >= x) return k;
    return 0;
}

}  // namespace kavro
