#include "solver/nodal_stiffness.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/interpolation.h"
#include "base/node_model.h"
#include "base/storage.h"
#include "solver/fd_solver.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/elastic_sections.h"
#include "section/mei_tables.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// The EI of a hinge held at its plastic moment, as a share of the elastic EI.
constexpr double kHeldHingeEIShare = 1e-6;
// The share below its capacity at which a held hinge's moment unloads it.
constexpr double kHeldHingeSlack = 1e-3;

// What the stiffness update keeps between its passes over the nodes: the
// section whose curves apply at each node, found once while the node stays
// at its depth (0: not yet); the interval of its curve that held each node's
// curvature last, where the next search starts (the curvature moves little
// from one iteration to the next; a node between two thrusts keeps one per
// curve, as the two curves' intervals differ); and whether each curve's
// curvatures ascend (0: not yet known).
struct NodalStiffnessState {
    OneBased<int, kNodeSlots> Curve_Section;
    OneBased<double, kNodeSlots> Curve_Section_Depth;
    OneBased<int, kNodeSlots> Curve_Interval;
    OneBased<int, kNodeSlots> Next_Curve_Interval;   // the same on the curve of the next thrust
    SectionThrustTable<signed char> Curve_Ascends;
    // A hinge that may be held at its moment: its curvature over Mp / EI,
    // with the sign of the curvature, and its moment; 0 for every other node.
    OneBased<double, kNodeSlots> Hold_Candidate;
    OneBased<double, kNodeSlots> Hold_Candidate_Moment;
};
NodalStiffnessState& nodal_stiffness_state() { return Module_Storage<NodalStiffnessState>::get(); }

double Section_Top(int s) { return pile_sections().Section_Depth_Range[2 * s - 1]; }
double Section_Bottom(int s) { return pile_sections().Section_Depth_Range[2 * s]; }

// The tables hold kips and inches in US customary jobs; the nodes hold pounds.
double Table_To_Job_Units() { return options().IUNITS == IUNITS_USCS ? 1000.0 : 1.0; }

// |y(i-1) - 2y(i) + y(i+1)| / h^2, with the imaginary node above the head, and
// 0 at the tip, where the moment is zero.
double Node_Curvature(const NodeModel& nm, int i) {
    if (i >= nm.Num_Nodes) return 0.0;
    const double above = i == 1 ? nm.Head_Imaginary_Nodes[1] : nm.Deflection[i - 1];
    const double h = nm.Increment_Length;
    return std::fabs(above - 2.0 * nm.Deflection[i] + nm.Deflection[i + 1]) / (h * h);
}

// The first section whose bottom is at or below depth x; the last section
// below the last bottom (a tip node a rounding error below it).
int Curve_Section_At(double x) {
    const int ns = pile_sections().Num_Sections;
    for (int s = 1; s <= ns; ++s)
        if (Section_Bottom(s) >= x) return s;
    return ns;
}

// Curve_Section_At the depth of node i, found once while the node stays there.
int Node_Curve_Section(NodalStiffnessState& st, const NodeModel& nm, int i) {
    const NodalStiffnessState& known = st;
    const double x = nm.Node_Depth[i];
    if (known.Curve_Section[i] != 0 && known.Curve_Section_Depth[i] == x) return known.Curve_Section[i];
    st.Curve_Section_Depth[i] = x;
    return st.Curve_Section[i] = Curve_Section_At(x);
}

// Plastic moment of node i of an elastic-plastic section. The table holds the
// nodes of the full pile; on a shorter trial pile (the study of deflection
// versus pile length) node i lies elsewhere, and its capacity comes from its
// own depth.
double Node_Plastic_Moment(int i) {
    if (run_state().Pile_Length < pile_sections().Pile_Length) [[unlikely]]
        return Plastic_Moment_At_Node(nodes().i_Node_Section[i], i);
    return mei_tables().Node_Moment_Capacity[i];
}

// Whether the curvatures of curve (s, k) never fall from one point to the
// next: then the intervals (c(q), c(q+1)] do not overlap, and at most one
// holds a curvature. An input M-EI curve need not ascend.
bool Curve_Ascends(const MEITables& t, int s, int k, int n) {
    signed char& known = nodal_stiffness_state().Curve_Ascends(s, k);
    if (known == 0) {
        known = 1;
        for (int q = 1; q <= n - 1; ++q)
            if (!(t.MEI_Curvature(s, k, q) <= t.MEI_Curvature(s, k, q + 1))) known = -1;
    }
    return known > 0;
}

}  // namespace

namespace {

// Curvature_Interval with whether the curve ascends already known.
[[gnu::always_inline]] inline int Interval_Of(const MEITables& t, int s, int k, int n, double phi, int& last,
                                              bool ascends) {
    int p = n - 1;
    if (ascends) {
        // From the node's last interval, down while phi <= c(p), then up
        // while c(p+1) < phi: the one interval that holds phi, or the
        // scan's answers where none does (n - 1 for a curvature that is not
        // a number).
        p = std::clamp(last, 1, n - 1);
        while (p > 1 && !(t.MEI_Curvature(s, k, p) < phi)) --p;
        while (p < n - 1 && !(phi <= t.MEI_Curvature(s, k, p + 1))) ++p;
    } else {
        for (int q = 1; q <= n - 1; ++q) {
            if (t.MEI_Curvature(s, k, q) < phi && phi <= t.MEI_Curvature(s, k, q + 1)) {
                p = q;
                break;
            }
        }
    }
    last = p;
    return p;
}

}  // namespace

int Curvature_Interval(const MEITables& t, int s, int k, int n, double phi, int& last) {
    return Interval_Of(t, s, k, n, phi, last, Curve_Ascends(t, s, k, n));
}

namespace {
int Section_Type_Of_Node(const PileSections& ps, const NodeModel& nm, int i) {
    const int s = nm.i_Node_Section[i];
    if (s < 1 || s > ps.Num_Sections || s > kMaxSections) return -1;
    return ps.Section_Record[s].Section_Type;
}
}  // namespace

int Node_Section_Type(int i) { return Section_Type_Of_Node(pile_sections(), nodes(), i); }

void Assign_Nodes_To_Sections(int n) {
    NodeModel& nm = nodes();
    const int ns = pile_sections().Num_Sections;
    if (ns <= 0) return;
    if (ns == 1) {
        nm.i_Node_Section.fill(1, kMaxNodes + 4, 1);
        nm.i_Section_First_Node[1] = 1;
        nm.i_Section_Last_Node[1] = n;
        return;
    }
    // Top < x <= bottom: a node on a boundary belongs to the upper section. A
    // node that matches none lies below the last bottom by rounding and takes
    // the last section.
    nm.i_Node_Section[1] = 1;
    for (int j = 2; j <= n; ++j) {
        const double x = nm.Node_Depth[j];
        int section = ns;
        for (int s = 1; s <= ns; ++s)
            if (Section_Top(s) < x && x <= Section_Bottom(s)) section = s;
        nm.i_Node_Section[j] = section;
    }
    // A section too thin to hold a node keeps the empty range first 0, last -1.
    for (int s = 1; s <= ns; ++s) {
        nm.i_Section_First_Node[s] = 0;
        nm.i_Section_Last_Node[s] = -1;
    }
    nm.i_Section_First_Node[1] = 1;
    nm.i_Section_Last_Node[ns] = n;
    for (int s = 2; s <= ns; ++s) {
        for (int j = 1; j <= n; ++j) {
            if (nm.i_Node_Section[j] != s) continue;
            nm.i_Section_First_Node[s] = j;
            break;
        }
    }
    // The search starts at the head: a top section shorter than one
    // increment holds node 1 alone, and its last node is then node 1 (without
    // one the head would never get the section's capacities).
    for (int s = 1; s <= ns - 1; ++s) {
        for (int j = 1; j <= n - 1; ++j) {
            if (nm.i_Node_Section[j] != s || nm.i_Node_Section[j + 1] == s) continue;
            nm.i_Section_Last_Node[s] = j;
            break;
        }
    }
}

namespace {

// What the secant EI of a node reads of curve (s, k) whatever the node's
// moment: found once per section and pass rather than at every node.
struct Curve_Ends {
    int s = 0, k = 0, n = 0;
    double ei1 = 0.0;              // the initial EI, in job units
    double m1 = 0.0, c1 = 0.0;     // the first point
    double mn = 0.0, cn = 0.0;     // the last point (n >= 1)
    bool ascends = false;          // Curve_Ascends (n >= 1)
    // The largest moment and the curvature of the last point that holds it;
    // `falls`: the last moment lies below it, and a node beyond that
    // curvature is past the section's peak.
    double mpeak = 0.0, cpeak = 0.0;
    bool falls = false;
    // Bounds on |moment| in job units that settle m1 >= |moment / scale|
    // without the division (see First_Point_Holds); `bounded` false: none.
    bool bounded = false;
    double below = 0.0, above = 0.0;
};

Curve_Ends Ends_Of(const MEITables& t, int s, int k, double scale) {
    Curve_Ends e;
    e.s = s;
    e.k = k;
    e.n = t.MEI_Num_Points(s, k);
    e.ei1 = t.MEI_Stiffness(s, k, 1) * scale;
    if (e.n < 1) return e;
    e.m1 = t.MEI_Moment(s, k, 1);
    e.c1 = t.MEI_Curvature(s, k, 1);
    e.mn = t.MEI_Moment(s, k, e.n);
    e.cn = t.MEI_Curvature(s, k, e.n);
    e.ascends = Curve_Ascends(t, s, k, e.n);
    for (int p = 1; p <= e.n; ++p) {
        const double m = t.MEI_Moment(s, k, p);
        if (p > 1 && !(m >= e.mpeak)) continue;
        e.mpeak = m;
        e.cpeak = t.MEI_Curvature(s, k, p);
    }
    e.falls = e.mn < e.mpeak;
    // m1 * scale is within 2^-53 of its true value; 2^-40 on either side of
    // it, the quotient |moment| / scale lies below m1 or beyond the next
    // number above m1 whatever the rounding, so the comparison of the rounded
    // quotient is known. Far from the ends of the range only, where m1 and
    // the quotient are normal numbers.
    const double m1_job = e.m1 * scale;
    if (scale >= 1.0 && scale <= 1e6 && m1_job > 1e-290 && m1_job < 1e290) {
        e.bounded = true;
        e.below = m1_job * (1.0 - 0x1p-40);
        e.above = m1_job * (1.0 + 0x1p-40);
    }
    return e;
}

// e.m1 >= |job_moment / scale|, the quotient rounded as a division rounds it:
// the division is made only where the moment lies within 2^-40 of the first
// point's (a node's moment is rarely that close).
[[gnu::always_inline]] inline bool First_Point_Holds(const Curve_Ends& e, double job_moment, double scale) {
    const double a = std::fabs(job_moment);
    if (e.bounded) {
        if (a <= e.below) return true;
        if (a >= e.above) return false;
    }
    return e.m1 >= std::fabs(job_moment / scale);
}

// Where a node's curvature lies on its curve: past the curve's last point,
// where the node holds the last moment whatever its curvature; past the
// curve's peak (Curve_Ends::falls), and there the curve's slope in job units
// (0 past the end).
struct Curve_Place {
    bool past_end = false, past_peak = false;
    double tangent = 0.0;
};

// fn_EI_From_Curvature on the tables and nodes given, with the scale of the
// tables' units to the job's, the node's moment in the job's units and
// `last`, the interval of the curve where the node's search starts; `place`
// takes where the node lies on the curve.
[[gnu::always_inline]] inline double Secant_EI(NodeModel& nm, const MEITables& t, const Curve_Ends& e, int i,
                                               double scale, double job_moment, int& last, Curve_Place& place) {
    const double ei1 = e.ei1;
    nm.Node_EI_Elastic[i] = ei1;
    place = Curve_Place{};
    if (e.n < 1) return ei1;   // a curve that was never filled
    if (First_Point_Holds(e, job_moment, scale)) return ei1;
    const double phi = Node_Curvature(nm, i);
    if (e.c1 >= phi) return ei1;
    if (phi >= e.cn) {
        place = Curve_Place{true, e.falls, 0.0};
        return e.mn / phi * scale;
    }
    const int s = e.s, k = e.k;
    const int p = Interval_Of(t, s, k, e.n, phi, last, e.ascends);
    const double m0 = t.MEI_Moment(s, k, p);
    const double m1 = t.MEI_Moment(s, k, p + 1);
    double moment = m0;
    if (m0 != m1) {
        const double c0 = t.MEI_Curvature(s, k, p);
        const double c1 = t.MEI_Curvature(s, k, p + 1);
        moment = Interpolate_Difference_First(phi, c0, c1, m0, m1);
    }
    // The slope of the falling branch, which the energy test reads of a node
    // past the peak alone.
    if (e.falls && phi > e.cpeak) {
        const double c0 = t.MEI_Curvature(s, k, p);
        const double c1 = t.MEI_Curvature(s, k, p + 1);
        place.past_peak = true;
        place.tangent = c1 > c0 ? (m1 - m0) / (c1 - c0) * scale : 0.0;
    }
    return moment / phi * scale;
}

}  // namespace

double fn_EI_From_Curvature(int i, int s, int k) {
    NodeModel& nm = nodes();
    const double scale = Table_To_Job_Units();
    const MEITables& t = mei_tables();
    Curve_Place place;
    return Secant_EI(nm, t, Ends_Of(t, s, k, scale), i, scale, nm.Node_Moment[i],
                     nodal_stiffness_state().Curve_Interval[i], place);
}

namespace {

// Holds at its plastic moment the hinge of each run of neighbouring
// candidates bent one way: the node bent furthest past Mp / EI and the one
// of its neighbours in the run of the larger moment. A third node held
// beside two would force the soil at the middle one to carry nothing; the
// run's other nodes keep their secant Mp / phi. Each held node takes a small
// share of its elastic EI, which keeps the rows' pivots, and the rest of Mp
// as its moment offset, so that it carries Mp wherever its curvature ends up.
void Hold_Hinges_At_Moment(NodeModel& nm, const OneBased<double, kNodeSlots>& candidate,
                           const OneBased<double, kNodeSlots>& moment) {
    const int N = nm.Num_Nodes;
    auto hold = [&](int i) {
        const double kappa = std::copysign(Node_Curvature(nm, i), candidate[i]);
        const double ei = kHeldHingeEIShare * Node_Pile_Props(i).Pile_EI;
        nm.Node_EI[i] = ei;
        nm.Node_Hinge_Offset[i] = std::copysign(nm.Node_Hinge_Moment[i], kappa) - ei * kappa;
    };
    int i = 1;
    while (i <= N) {
        if (candidate[i] == 0.0) {
            ++i;
            continue;
        }
        const bool positive = candidate[i] > 0.0;
        int first = i, last = i;
        while (last + 1 <= N && candidate[last + 1] != 0.0 && (candidate[last + 1] > 0.0) == positive) ++last;
        int peak = first;
        for (int j = first + 1; j <= last; ++j)
            if (std::fabs(candidate[j]) > std::fabs(candidate[peak])) peak = j;
        hold(peak);
        const double above = peak > first ? moment[peak - 1] : -1.0;
        const double below = peak < last ? moment[peak + 1] : -1.0;
        if (above >= 0.0 || below >= 0.0) hold(above >= below ? peak - 1 : peak + 1);
        i = last + 1;
    }
}

// Every hinge's moment offset back to zero. The offsets keep the high-water
// mark of their writes, so a case that never held a hinge has none to clear.
void Clear_Hinge_Offsets(NodeModel& nm) {
    if (nm.Node_Hinge_Offset.used() >= 1) nm.Node_Hinge_Offset = {};
}

}  // namespace

void Update_Nodal_EI(int k, double P) {
    NodeModel& nm = nodes();
    // Without thrusts, or without tables computed in this call, the nodes keep
    // their elastic EI.
    // (No node is a hinge then: the case's set-up clears the marks.)
    if (k == 0 || !run_state().b_MEI_Tables_Computed) return;
    const PileSections& ps = pile_sections();
    const MEITables& t = mei_tables();
    const RunState& rs = run_state();
    NodalStiffnessState& st = nodal_stiffness_state();
    const double scale = Table_To_Job_Units();
    const bool between_thrusts = k < rs.Num_Axial_Thrusts && P > rs.Axial_Thrust_List[1];
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    const double h2 = h * h;
    // How each section bends, found once for the pass rather than at every
    // node; a node without a section bends by its curves.
    Section_Body bends[kMaxSections + 1];
    bends[0] = Section_Body::None;
    for (int sec = 1; sec <= kMaxSections; ++sec) {
        const Section_Type* row = sec <= ps.Num_Sections ? Find_Section_Type(ps.Section_Record[sec].Section_Type) : nullptr;
        bends[sec] = row ? row->body : Section_Body::None;
    }
    // The ends of each section's curves at thrusts k and k + 1, found when a
    // node of the section first reads them in this pass.
    Curve_Ends ends[kMaxSections + 1][2];
    bool ends_known[kMaxSections + 1][2] = {};
    auto curve = [&](int s, int which) -> const Curve_Ends& {
        if (!ends_known[s][which]) {
            ends[s][which] = Ends_Of(t, s, k + which, scale);
            ends_known[s][which] = true;
        }
        return ends[s][which];
    };
    // The offsets of the hinges held in the pass before, read through a
    // const view, which leaves their high-water mark where it is.
    const OneBased<double, kNodeSlots>& held_offset = nm.Node_Hinge_Offset;
    // The pass over the nodes: one for the moment rule alone, which nearly
    // every case follows, and one for the curvature rule and the hinges it
    // holds, so that the moment rule pays nothing for the others.
    auto update_nodes = [&]<bool Moment_Rule>(std::bool_constant<Moment_Rule>) {
        for (int i = 1; i <= N; ++i) {
            const int node_section = nm.i_Node_Section[i];
            const Section_Body body =
                node_section >= 1 && node_section <= kMaxSections ? bends[node_section] : Section_Body::None;
            nm.Node_Past_Curve_End[i] = 0;
            nm.Node_Past_Peak[i] = 0;
            if (!Moment_Rule && nm.Hinges_Held_At_Moment) {
                st.Hold_Candidate[i] = 0.0;
                st.Hold_Candidate_Moment[i] = 0.0;
            }
            if (body == Section_Body::Elastic) continue;   // its EI never changes
            const int s = Node_Curve_Section(st, nm, i);
            // The moment alone: the rest of the node's response is not read
            // before the case's results compute it again. The node keeps it in
            // the job's units, as the shear of the node below reads it; the
            // tables compare it in theirs.
            // Below the head's two nodes and above the tip, straight from the
            // deflections: the head's nodes and the tip take the solver's rules.
            const double job_moment = i > 2 && i < N
                                          ? Moment_From_Second_Difference(nm.Node_EI[i], nm.Deflection[i - 1],
                                                                          nm.Deflection[i], nm.Deflection[i + 1], h2)
                                          : Node_Bending_Moment(i);
            nm.Node_Moment[i] = job_moment;
            if (body == Section_Body::Elastic_Plastic) {   // elastic up to its plastic moment
                const double M = job_moment / scale;   // in-kips in US customary jobs
                const double pile_ei = Node_Pile_Props(i).Pile_EI;
                // Capacity and moment compared in the table's units; EI in job units.
                const double capacity = Node_Plastic_Moment(i);
                const double Mp = capacity / scale;
                const double m_first = t.MEI_Moment(s, k, 1);
                const double Mref = std::fabs(M) > m_first ? std::fabs(M) : m_first;
                bool elastic = Mp > std::fabs(Mref);
                // Held hinges: a node past Mp / EI whose moment fell below its
                // capacity is unloading, and unloads elastic at once; the others
                // are held at Mp.
                [[maybe_unused]] bool holds = false;
                [[maybe_unused]] double true_moment = 0.0;
                if constexpr (!Moment_Rule) {
                    if (nm.Hinges_By_Curvature) elastic = !(Node_Curvature(nm, i) * pile_ei >= std::fabs(capacity));
                    holds = nm.Hinges_Held_At_Moment && i > 3 && i < N - 1;
                    true_moment = job_moment + held_offset[i];
                    if (holds && !elastic && std::fabs(true_moment) < (1.0 - kHeldHingeSlack) * std::fabs(capacity))
                        elastic = true;
                }
                if (elastic) {
                    nm.Node_EI[i] = pile_ei;
                    nm.Node_EI_Elastic[i] = pile_ei;
                    continue;
                }
                const double phi = Node_Curvature(nm, i);
                if (i == N || phi == 0.0) {
                    nm.Node_EI[i] = pile_ei;
                    nm.Node_EI_Elastic[i] = pile_ei;
                } else {
                    nm.Node_EI[i] = std::fabs(capacity / phi);
                    nm.Node_Past_Curve_End[i] = 1;
                    nm.Node_Hinge_Moment[i] = std::fabs(capacity);
                    if (!Moment_Rule && holds) {
                        const double bend = nm.Deflection[i - 1] - 2.0 * nm.Deflection[i] + nm.Deflection[i + 1];
                        st.Hold_Candidate[i] = std::copysign(phi * pile_ei / std::fabs(capacity), bend);
                        st.Hold_Candidate_Moment[i] = std::fabs(true_moment);
                    }
                }
                continue;
            }
            Curve_Place place;
            const double ei_k = Secant_EI(nm, t, curve(s, 0), i, scale, job_moment, st.Curve_Interval[i], place);
            nm.Node_EI[i] = ei_k;
            if (between_thrusts) {
                // A hinge only past the ends of both curves: short of either,
                // the moment still rises with the curvature; past the peak, past
                // both peaks.
                Curve_Place next;
                nm.Node_EI[i] = Value_Between_Thrusts(
                    P, k, ei_k, Secant_EI(nm, t, curve(s, 1), i, scale, job_moment, st.Next_Curve_Interval[i], next));
                place.past_end = place.past_end && next.past_end;
                place.past_peak = place.past_peak && next.past_peak;
                place.tangent = Value_Between_Thrusts(P, k, place.tangent, next.tangent);
            }
            nm.Node_Past_Peak[i] = place.past_peak;
            nm.Node_Tangent_EI[i] = place.tangent;
            // A hinge holds what the section carries past the end of its curve
            // at the case's thrust.
            if (!place.past_end) continue;
            const double mn = curve(s, 0).mn * scale;
            nm.Node_Past_Curve_End[i] = 1;
            nm.Node_Hinge_Moment[i] = between_thrusts ? Value_Between_Thrusts(P, k, mn, curve(s, 1).mn * scale) : mn;
        }
    };
    if (!nm.Hinges_By_Curvature && !nm.Hinges_Held_At_Moment) update_nodes(std::true_type{});
    else update_nodes(std::false_type{});
    Clear_Hinge_Offsets(nm);
    if (nm.Hinges_Held_At_Moment) Hold_Hinges_At_Moment(nm, st.Hold_Candidate, st.Hold_Candidate_Moment);
}

bool Case_Has_Elastic_Plastic_Node() {
    if (!run_state().b_MEI_Tables_Computed) return false;
    const PileSections& ps = pile_sections();
    const NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        const int s = nm.i_Node_Section[i];
        if (s < 1 || s > ps.Num_Sections || s > kMaxSections) continue;
        const Section_Type* row = Find_Section_Type(ps.Section_Record[s].Section_Type);
        if (row && row->body == Section_Body::Elastic_Plastic) return true;
    }
    return false;
}

double Node_Section_Capacity(int i, Curve_Moment which) {
    const NodeModel& nm = nodes();
    const RunState& rs = run_state();
    const double P = options().IUNITS == IUNITS_USCS ? nm.Axial_Load / 1000.0 : nm.Axial_Load;
    const int k = Thrust_Curve_Index(P);
    if (k == 0 || !rs.b_MEI_Tables_Computed) return 0.0;
    const PileSections& ps = pile_sections();
    const int node_section = nm.i_Node_Section[i];
    if (node_section < 1 || node_section > ps.Num_Sections || node_section > kMaxSections) return 0.0;
    const Section_Type* row = Find_Section_Type(ps.Section_Record[node_section].Section_Type);
    const Section_Body body = row ? row->body : Section_Body::None;
    if (body == Section_Body::Elastic) return 0.0;
    if (body == Section_Body::Elastic_Plastic) return std::fabs(Node_Plastic_Moment(i));
    const MEITables& t = mei_tables();
    const double scale = Table_To_Job_Units();
    const int s = Curve_Section_At(nm.Node_Depth[i]);
    auto moment = [&](int kk) {
        const int n = t.MEI_Num_Points(s, kk);
        if (n < 1) return 0.0;
        double m = t.MEI_Moment(s, kk, n);
        if (which == Curve_Moment::Largest)
            for (int p = 1; p < n; ++p) m = std::max(m, t.MEI_Moment(s, kk, p));
        return m * scale;
    };
    const bool between_thrusts = k < rs.Num_Axial_Thrusts && P > rs.Axial_Thrust_List[1];
    return between_thrusts ? Value_Between_Thrusts(P, k, moment(k), moment(k + 1)) : moment(k);
}

}  // namespace kavro
