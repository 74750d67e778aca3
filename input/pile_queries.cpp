#include "input/pile_queries.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/interpolation.h"
#include "base/node_model.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/loading.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"

namespace kavro {

namespace {

// The answer of the last query, whose pole diameter a section point keeps.
PileProps& last_pile_props() { return Module_Storage<PileProps>::get(); }

// Node_Pile_Props of every node, with the depth each was found at.
struct NodePileProps {
    OneBased<PileProps, kNodeSlots> Props;
    OneBased<double, kNodeSlots> Depth;
    OneBased<bool, kNodeSlots> Known;
};
NodePileProps& node_pile_props() { return Module_Storage<NodePileProps>::get(); }

// Node_Pile_Props of node i at depth x, found now.
[[gnu::noinline]] const PileProps& Find_Node_Pile_Props(NodePileProps& c, int i, double x) {
    c.Props[i] = Get_Pile_Props_at_Depth(x);
    c.Depth[i] = x;
    c.Known[i] = true;
    return c.Props[i];
}


// The values of one section point. The pole diameter is not among them: an
// embedded pole keeps its top diameter along its length, which its shape
// rules give at every depth of the pole.
void Set_Point_Values(PileProps& out, const PileSections& ps, int j) {
    out.Pile_Width = ps.Section_Width_Range[j];
    out.Pile_I = ps.Section_Inertia_Range[j];
    out.Pile_Area = ps.Section_Area_Range[j];
    out.Pile_EI = ps.Section_Modulus_Range[j] * ps.Section_Inertia_Range[j];
}

struct Line {
    double slope = 0.0, intercept = 0.0;
    double at(double x) const { return slope * x + intercept; }
};

Line Fit(double x1, double x2, double y1, double y2) {
    Line l;
    Line_Through_Points(x1, x2, y1, y2, l.slope, l.intercept);
    return l;
}

// The shape rules of an elastic or elastic-plastic section over points k-1
// (its top) and k (its bottom): tapered shapes follow their dimensions at x,
// because I varies with the fourth power of the width, not linearly.
void Apply_Shape_Rules(PileProps& out, const PileSections& ps, const SectionRecord& sec, int k, double x) {
    const double top = ps.Section_Depth_Range[k - 1];
    const double bottom = ps.Section_Depth_Range[k];
    const double E = sec.Elastic_Modulus;
    const Line ei = Fit(top, bottom, E * sec.Inertia_Top, E * sec.Inertia_Bottom);
    const Line width = Fit(top, bottom, sec.Shape_Width_Top, sec.Shape_Width_Bottom);
    const Line depth = Fit(top, bottom, sec.Shape_Depth_Top, sec.Shape_Depth_Bottom);

    auto uniform_from_top = [&](double w) {
        out.Pile_Width = w;
        out.Pile_Area = ps.Section_Area_Range[k - 1];
        out.Pile_I = ps.Section_Inertia_Range[k - 1];
        out.Pile_EI = E * ps.Section_Inertia_Range[k - 1];
    };
    switch (sec.Elastic_Shape) {
        case kShapeRectangular:
            if (ei.slope == 0.0 && width.slope == 0.0 && depth.slope == 0.0) {
                uniform_from_top(ps.Section_Width_Range[k - 1]);
            } else {
                const double w = width.at(x), t = depth.at(x);
                out.Pile_Width = w;
                out.Pile_Area = w * t;
                out.Pile_I = w * (t * t * t) / 12.0;
                out.Pile_EI = E * out.Pile_I;
            }
            break;
        case kShapeCircular:
            if (ei.slope == 0.0 && width.slope == 0.0) {
                uniform_from_top(sec.Shape_Width_Top);
            } else {
                const double w = width.at(x);
                out.Pile_Width = w;
                out.Pile_Area = kPiOver4 * (w * w);
                out.Pile_I = kPiOver64 * (w * w * w * w);
                out.Pile_EI = E * out.Pile_I;
            }
            break;
        case kShapePipe:
            if (ei.slope == 0.0 && width.slope == 0.0 && depth.slope == 0.0) {
                uniform_from_top(sec.Shape_Width_Top);
            } else {
                const double w = width.at(x);
                const double d = w - 2.0 * depth.at(x);
                out.Pile_Width = w;
                out.Pile_Area = kPiOver4 * (w * w - d * d);
                out.Pile_I = kPiOver64 * (w * w * w * w - d * d * d * d);
                out.Pile_EI = E * out.Pile_I;
            }
            break;
        case kShapeStrongAxisH:
        case kShapeWeakAxisH:
            out.Pile_Width = sec.Elastic_Shape == kShapeStrongAxisH ? sec.Shape_Width_Top : sec.Shape_Depth_Top;
            out.Pile_Area = sec.Area_Top;
            out.Pile_I = sec.Inertia_Top;
            out.Pile_EI = E * sec.Inertia_Top;
            break;
        case kShapeEmbeddedPole:
            // The soil acts on the drilled hole; the pole carries the bending.
            if (ei.slope == 0.0 && width.slope == 0.0) {
                uniform_from_top(sec.Section_Diameter);
            } else {
                out.Pile_Width = sec.Section_Diameter;
                out.Pile_Area = Fit(top, bottom, sec.Area_Top, sec.Area_Bottom).at(x);
                out.Pile_I = Fit(top, bottom, sec.Inertia_Top, sec.Inertia_Bottom).at(x);
                out.Pile_EI = E * out.Pile_I;
            }
            out.Pile_Pole_Diameter = sec.Shape_Width_Top;
            break;
        default:
            break;   // an unknown shape keeps the interpolated values
    }
}

// The shape rules of section k / 2 (points k-1 and k) at x, where it is an
// elastic or elastic-plastic section.
void Apply_Elastic_Shape_Rules(PileProps& out, const PileSections& ps, int k, double x) {
    const SectionRecord& sec = ps.Section_Record[k / 2];
    if (sec.Section_Type == kSectionElastic || sec.Section_Type == kSectionElasticPlastic)
        Apply_Shape_Rules(out, ps, sec, k, x);
}

}  // namespace

void Line_Through_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 == y2 || x1 == x2) {
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

PileProps Get_Pile_Props_at_Depth(double x) {
    PileProps& out = last_pile_props();
    const PileSections& ps = pile_sections();
    const int N = std::min(ps.Num_Section_Points, kMaxSectionPoints);
    if (N < 2) {
        out = PileProps{};
        return out;
    }
    int k = 0;
    for (int j = 2; j <= N; ++j) {
        if (ps.Section_Depth_Range[j] >= x) {
            k = j;
            break;
        }
    }
    if (k == 0 || x == ps.Section_Depth_Range[N]) {
        Set_Point_Values(out, ps, N);
        // The tip too bends as its section's outline says, not with the
        // inertia given at the bottom of a tapered elastic section.
        Apply_Elastic_Shape_Rules(out, ps, N, ps.Section_Depth_Range[N]);
        return out;
    }
    const double d0 = ps.Section_Depth_Range[k - 1];
    const double d1 = ps.Section_Depth_Range[k];
    if (x == d1) {
        Set_Point_Values(out, ps, k);
    } else if (d1 == d0) {
        // Above the head of a pile whose first section has no length.
        Set_Point_Values(out, ps, k - 1);
    } else {
        const double f = (x - d0) / (d1 - d0);
        auto lerp = [f](double a, double b) { return a + f * (b - a); };
        out.Pile_Width = lerp(ps.Section_Width_Range[k - 1], ps.Section_Width_Range[k]);
        out.Pile_Pole_Diameter = lerp(ps.Section_Pole_Diameter_Range[k - 1], ps.Section_Pole_Diameter_Range[k]);
        out.Pile_I = lerp(ps.Section_Inertia_Range[k - 1], ps.Section_Inertia_Range[k]);
        out.Pile_Area = lerp(ps.Section_Area_Range[k - 1], ps.Section_Area_Range[k]);
        out.Pile_EI = lerp(ps.Section_Modulus_Range[k - 1] * ps.Section_Inertia_Range[k - 1],
                           ps.Section_Modulus_Range[k] * ps.Section_Inertia_Range[k]);
    }
    Apply_Elastic_Shape_Rules(out, ps, k, x);
    return out;
}

double Pile_Tip_Vertical_Depth() { return pile_sections().Pile_Length * std::cos(problem_data().Pile_Batter); }
double Current_Tip_Vertical_Depth() { return run_state().Pile_Length * std::cos(problem_data().Pile_Batter); }

const PileProps& Node_Pile_Props(int i) {
    NodePileProps& c = node_pile_props();
    const NodePileProps& known = c;
    const double x = nodes().Node_Depth[i];
    if (known.Known[i] && known.Depth[i] == x) return known.Props[i];
    return Find_Node_Pile_Props(c, i, x);
}

double Tributary_Mean_Load(double x, std::span<const double> depth, std::span<const double> load) {
    const std::size_t m = std::min(depth.size(), load.size());
    if (m == 0) return 0.0;
    const double h = nodes().Increment_Length;
    const double L = run_state().Pile_Length;
    const double a = std::max(0.0, x - h / 2.0);
    const double b = std::min(L, x + h / 2.0);
    if (depth[0] >= b || a > depth[m - 1] || b <= a) return 0.0;

    // Trapezoids of the piecewise-linear profile over [a, b]; a segment of no
    // length (a repeated depth, a step in the load) adds nothing, so each side
    // of a step takes the value on its own side.
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const double z0 = depth[i], z1 = depth[i + 1];
        if (z1 <= z0) continue;
        const double lo = std::max(a, z0), hi = std::min(b, z1);
        if (hi <= lo) continue;
        const double q0 = load[i], q1 = load[i + 1];
        const double slope = (q1 - q0) / (z1 - z0);
        sum += 0.5 * ((q0 + slope * (lo - z0)) + (q0 + slope * (hi - z0))) * (hi - lo);
    }
    const bool end_node = x == 0.0 || x == L;
    return sum / (end_node ? h / 2.0 : h);
}

double fn_DistLoad_at_Node(double x, int p) {
    if (p < 0 || p > kMaxLoadCases) return 0.0;
    const DistLoadProfile& prof = loading().DistLoad_Profiles[p];
    const int m = std::min(prof.Num_Points, kMaxDistLoadPoints);   // the reader keeps counts within storage
    if (m <= 0) return 0.0;
    const auto n = static_cast<std::size_t>(m);
    return Tributary_Mean_Load(x, {prof.Depth.data(), n}, {prof.Load.data(), n});
}

void Compute_Soil_Movement_At_Nodes(int n, int p) {
    NodeModel& nm = nodes();
    const int last = std::min(n, kNodeSlots);
    const SoilMovementProfile* prof =
        p >= 0 && p <= kMaxLoadCases ? &loading().Soil_Movement_Profiles[p] : nullptr;
    const int m = prof ? std::min(prof->Num_Points, kMaxSoilMovementPoints) : 0;
    if (m < 2) {
        for (int i = 1; i <= last; ++i) nm.Node_Soil_Movement[i] = 0.0;
        return;
    }
    const auto& Dm = prof->Depth;
    const auto& M = prof->Movement;
    int j = 2;   // nodes come in increasing depth, so the search goes on from the last one
    for (int i = 1; i <= last; ++i) {
        const double z = nm.Node_Depth[i];
        if (z < Dm[1] || z > Dm[m]) {
            nm.Node_Soil_Movement[i] = 0.0;
            continue;
        }
        while (j < m && Dm[j] < z) ++j;
        if (std::fabs(Dm[j] - Dm[j - 1]) < 1e-5)
            nm.Node_Soil_Movement[i] = (M[j - 1] + M[j]) / 2.0;
        else
            nm.Node_Soil_Movement[i] = Interpolate_Difference_First(z, Dm[j - 1], Dm[j], M[j - 1], M[j]);
    }
}

}  // namespace kavro
