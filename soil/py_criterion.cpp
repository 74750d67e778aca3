// The driver shared by every p-y criterion.
#include "soil/py_criterion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/channels.h"
#include "base/format.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

Deflection_Side Side_Of(const PY_Curve_Kind& kind, double d) {
    return py_detail::Side_Of(kind, d, problem_data().Effective_Slope);
}

// The pile's elastic bending stiffness for the curve of node (or output
// depth) j of PY_Node n.
double Curve_EI(const PY_Node& n) {
    const NodeModel& nm = nodes();
    if (!n.report) {
        // A node without a number takes the nearest one above it, in this
        // layer or above it, or else the nearest below: an EI of 0 would
        // leave a rock without an initial modulus, resisting nothing.
        for (int i = n.j; i >= 1; --i)
            if (!std::isnan(nm.Node_EI_Elastic[i])) return nm.Node_EI_Elastic[i];
        for (int i = n.j + 1; i <= nm.Num_Nodes; ++i)
            if (!std::isnan(nm.Node_EI_Elastic[i])) return nm.Node_EI_Elastic[i];
        return 0.0;
    }
    // Printed curves: the first node of the first section reaching the depth;
    // when there is none (the tip, past the last section by rounding) or the
    // section holds no node, the node nearest the depth.
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= ps.Num_Sections; ++s) {
        if (ps.Section_Depth_Range[2 * s] < n.xv) continue;
        const int first = nm.i_Section_First_Node[s];
        if (first >= 1 && first <= nm.i_Section_Last_Node[s]) return nm.Node_EI_Elastic[first];
        break;
    }
    int i = nm.Increment_Length > 0.0 ? static_cast<int>(std::lround(n.x / nm.Increment_Length)) + 1 : 1;
    i = std::clamp(i, 1, std::max(1, nm.Num_Nodes));
    return nm.Node_EI_Elastic[i];
}

// The node's properties that every criterion takes; none of these queries
// can fail.
PY_Node Node_Properties(int L, int j, int k, const PY_Curve_Kind& kind) {
    const PYCriterionData& d = py_data();
    PY_Node n;
    n.L = L;
    n.j = j;
    n.k = kind.directional ? k : 0;
    n.report = In_Report_Mode();
    n.two_directions = n.report && kind.directional && d.Move_Direction_Count == 2;
    n.first_in_layer = j == d.Layer_First_Node;
    n.rock_above = soil_state().Num_Rock_Layers_Above > 0;
    n.side = Side_Of(kind, Direction_Sign(j, k));
    const CurveDepths cd = Curve_Depths(j);
    n.x = cd.x;
    n.xv = cd.xv;
    n.z = cd.z;
    n.b = Get_Pile_Props_at_Depth(cd.x).Pile_Width;
    n.pm = fn_PMult_at_Depth(cd.xv);
    n.ym = fn_YMult_at_Depth(cd.xv);
    const AnalysisOptions& o = options();
    n.units = o.IUNITS;
    n.cyclic = o.b_Loading_Cyclic;
    n.cycles = run_state().Num_Cycles;
    n.slope = problem_data().Effective_Slope;
    // The EI follows the case's thrust at nonlinear sections; a curve that
    // does not read it gets none, so that its cached curve outlives the case.
    n.EI = kind.reads_ei ? Curve_EI(n) : std::numeric_limits<double>::quiet_NaN();
    return n;
}

bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Every field of the two nodes the same, doubles bit for bit.
bool Same_Node(const PY_Node& a, const PY_Node& b) {
    // A field added to PY_Node must be compared here too: four whole
    // numbers, seven one-byte fields in eight bytes, nine doubles.
    static_assert(sizeof(PY_Node) == 4 * sizeof(int) + 8 + 9 * sizeof(double));
    return a.L == b.L && a.j == b.j && a.k == b.k && a.units == b.units && a.report == b.report &&
           a.two_directions == b.two_directions && a.first_in_layer == b.first_in_layer &&
           a.rock_above == b.rock_above && a.cyclic == b.cyclic && a.side == b.side && Same_Bits(a.x, b.x) &&
           Same_Bits(a.xv, b.xv) && Same_Bits(a.z, b.z) && Same_Bits(a.b, b.b) && Same_Bits(a.pm, b.pm) &&
           Same_Bits(a.ym, b.ym) && Same_Bits(a.cycles, b.cycles) && Same_Bits(a.slope, b.slope) &&
           Same_Bits(a.EI, b.EI);
}

bool Same_Warnings(const PY_Warnings& a, const PY_Warnings& b) {
    if (a.count != b.count || a.wrote_message != b.wrote_message) return false;
    for (int i = 0; i < a.count; ++i)
        if (a.code[i] != b.code[i]) return false;
    return true;
}

// Builds the curve of node j, direction k into `curve`; false when the build
// ended the run. The warnings it records are counted here, also then.
bool Build_Curve(const PY_Curve_Kind& kind, int L, int j, int k, PY_Node& node, void* curve, PY_Warnings& w) {
    node = Node_Properties(L, j, k, kind);
    w = PY_Warnings{};
    const bool built = kind.build(node, curve, w);
    py_detail::Count_Warnings(w);
    return built && !Run_Failed();
}

}  // namespace

namespace py_detail {

Pass Start_Pass(const PY_Curve_Kind& kind, int L) {
    const AnalysisOptions& o = options();
    Pass p;
    p.cache = &py_data().Curve_Cache;
    p.nm = &nodes();
    p.L = L;
    p.rock_above = soil_state().Num_Rock_Layers_Above > 0;
    p.relative_to_soil = kind.relative_to_soil;
    p.movement_load = kind.relative_to_soil && (o.b_UseSoilMovement_One || o.b_UseSoilMovement_All);
    p.slope = problem_data().Effective_Slope;
    return p;
}

void Count_Warnings(const PY_Warnings& w) {
    for (int i = 0; i < w.count; ++i) Count_Warning(w.code[i]);
}

const PY_Curve_Slot* Build_For_Pass(const PY_Curve_Kind& kind, const Pass& ps, int j, PY_Curve_Slot& s) {
    const int L = ps.L;
    const bool same_key = s.layer == L && s.rock_above == ps.rock_above && s.kind == &kind;
    // A curve built in an earlier case holds while its node reads as it did:
    // a curve is a function of its node and of the soil and the job's
    // settings, which no case changes, so building it again would give the
    // same bytes (and its one-time side effects are done; one that writes at
    // every build is built again).
    if (s.generation != 0 && same_key && !s.warnings.wrote_message &&
        Same_Node(Node_Properties(L, j, 1, kind), s.node)) {
#if defined(KAVRO_CHECK_CURVE_CACHE)
        if (!Check_Kept_Curve(kind, ps, j, s)) return nullptr;
#endif
        s.generation = ps.cache->generation;
        Count_Warnings(s.warnings);
        return &s;
    }
    s.generation = 0;
    if (!Build_Curve(kind, L, j, 1, s.node, s.curve, s.warnings)) return nullptr;
    s.generation = ps.cache->generation;
    s.layer = L;
    s.rock_above = ps.rock_above;
    s.kind = &kind;
    return &s;
}

bool Build_Uncached(const PY_Curve_Kind& kind, const Pass& ps, int j, PY_Curve_Slot& s) {
    return Build_Curve(kind, ps.L, j, 1, s.node, s.curve, s.warnings);
}

bool Build_Quietly(const PY_Curve_Kind& kind, int L, int j, PY_Curve_Slot& s) {
    const SoilQueryState queries = soil_queries();
    s.node = Node_Properties(L, j, 1, kind);
    s.warnings = PY_Warnings{};
    const bool built = kind.build(s.node, s.curve, s.warnings);
    soil_queries() = queries;
    return built && !Run_Failed();
}

bool Check_Kept_Curve(const PY_Curve_Kind& kind, const Pass& ps, int j, const PY_Curve_Slot& kept) {
    // A build that writes to the run-message file would write again.
    if (kept.warnings.wrote_message) return true;
    PY_Curve_Slot again;
    if (!Build_Quietly(kind, ps.L, j, again)) return false;
    // The nodes themselves may differ where the curve does not read the
    // difference: the side a node of a curve without direction moves to.
    if (Same_Warnings(again.warnings, kept.warnings) && std::memcmp(again.curve, kept.curve, kind.curve_bytes) == 0)
        return true;
    return Stop_Internal_Failure("the p-y curve kept for node " + fmt::I(j) + " of layer " + fmt::I(ps.L) +
                                 " is not the curve its node gives now");
}

}  // namespace py_detail

void Write_py_Report_Item(const PY_Report_Item& it, const PY_Node& n) {
    switch (it.kind) {
        case PY_Report_Item::Kind::Real:
        case PY_Report_Item::Kind::Real_Or_E:
            Write_py_Data_Real(it.label, it.value, it.field, it.unit, it.kind == PY_Report_Item::Kind::Real_Or_E);
            return;
        case PY_Report_Item::Kind::Integer:
            Write_py_Data_Int(it.label, it.value, it.field);
            return;
        case PY_Report_Item::Kind::Text:
            report().write().a(it.label).t(56).a(it.unit);
            return;
        case PY_Report_Item::Kind::Layer_Top:
            Write_py_Layer_Top_Line(n.L, it.label);
            return;
        case PY_Report_Item::Kind::Curve_Depths:
            Write_py_Curve_Depth_Lines(n.xv, n.z);
            return;
        case PY_Report_Item::Kind::Slope_Lines: {
            const ProblemData& pd = problem_data();
            Write_py_Data_Real("Ground slope angle", pd.Ground_Slope * kRadToDeg, 3, "degrees");
            Write_py_Data_Real("Pile batter angle", pd.Pile_Batter * kRadToDeg, 3, "degrees");
            Write_py_Data_Real("Effective slope angle", pd.Effective_Slope * kRadToDeg, 3, "degrees");
            if (n.two_directions)
                report().write().a("Direction of movement").t(56).a(n.k == 1 ? "=     Positive" : "=     Negative");
            return;
        }
        case PY_Report_Item::Kind::Plot_Line7:
            Write_py_Plot_Line7(n.j, n.two_directions ? n.k : 0, it.label);
            return;
        case PY_Report_Item::Kind::Table_Header:
            Write_py_Table_Header(options().IUNITS);
            return;
        case PY_Report_Item::Kind::Line:
            report().write().a(it.label);
            return;
        case PY_Report_Item::Kind::Real_E: {
            Record r = report().write();
            r.a(it.label).t(56).a("= ").e(it.value, 12, it.field);
            if (!it.unit.empty()) r.a(" ").a(it.unit);
            return;
        }
        case PY_Report_Item::Kind::Real_Width:
            report().write().a(it.label).t(56).a("= ").stay();
            Write_Real_Width(it.value, it.field);
            if (it.unit.empty()) Write_New_Line();
            else report().write().a(" ").a(it.unit);
            return;
        case PY_Report_Item::Kind::Layer_Depth:
            Write_py_Layer_Depth_Line(it.label, n.L, it.unit, it.value);
            return;
        case PY_Report_Item::Kind::Points:
            return;
    }
}

namespace {

void Write_Points(const PY_Curve_Kind& kind, const PY_Curve_Slot& s, const PY_Report& r) {
    for (int i = 1; i <= kPYCurvePoints; ++i) {
        const PY_Point pt = kind.point(s.curve, i, s.node.pm, s.node.ym);
        if (r.layout == PY_Point_Layout::Real_Width) {
            Write_Blanks(3);
            Write_Real_Width(pt.y, 12);
            Write_Blanks(5);
            Write_Real_Width(pt.p, 12);
            Write_New_Line();
        } else {
            Write_py_Point(pt.y, pt.p);
        }
        Write_py_Plot_Line8(i, pt.y, pt.p, r.line8_tail);
    }
}

// Report mode at output depth j, direction k: the data block, Line 7 and the
// printed points. `note` takes the curve's note for the end of the call.
bool Print_Curve(const PY_Curve_Kind& kind, int L, int j, int k, std::span<const std::string_view>& note) {
    PY_Curve_Slot s;
    if (!Build_Curve(kind, L, j, k, s.node, s.curve, s.warnings)) return false;
    PY_Report r;
    kind.report(s.curve, s.node, r);
    Write_py_Title(r.title, r.title_rule);
    bool points_written = false;
    for (int i = 0; i < r.count; ++i) {
        if (r.item[i].kind == PY_Report_Item::Kind::Points) {
            Write_Points(kind, s, r);
            points_written = true;
        }
        Write_py_Report_Item(r.item[i], s.node);
    }
    if (!points_written) Write_Points(kind, s, r);
    note = r.note_after_call;
    return true;
}

}  // namespace

double Sloping_Ground_Factor(Deflection_Side side, double s, double same, double opposite) {
    switch (side) {
        case Deflection_Side::Zero: return 1.0;
        case Deflection_Side::Positive: return s > kNoDirection ? same : opposite;
        case Deflection_Side::Negative: return s < -kNoDirection ? same : opposite;
        case Deflection_Side::Not_A_Number: return opposite;
    }
    return opposite;
}

void Invalidate_py_Curves() { ++py_data().Curve_Cache.generation; }

bool Run_py_Criterion(const PY_Curve_Kind& kind, int L) {
    PYCriterionData& d = py_data();
    if (kind.enter && !kind.enter(L)) return false;
    if (d.Layer_Last_Node < d.Layer_First_Node) return true;
    if (In_Report_Mode()) {
        const int directions = kind.directional ? d.Move_Direction_Count : 1;
        std::span<const std::string_view> note;
        for (int j = d.Layer_First_Node; j <= d.Layer_Last_Node; ++j)
            for (int k = 1; k <= directions; ++k) {
                if (kind.directional) d.i_Move_Direction = k;
                if (!Print_Curve(kind, L, j, k, note)) return false;
            }
        for (std::string_view line : note) report().write().a(line);
        return true;
    }
    // A node moves the way it deflects.
    if (kind.directional) d.i_Move_Direction = 1;
    return kind.solve(kind, L, d.Layer_First_Node, d.Layer_Last_Node);
}

}  // namespace kavro
