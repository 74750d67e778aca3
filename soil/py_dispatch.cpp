#include "soil/py_dispatch.h"

#include <cmath>

#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "input/soil_models.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_criterion.h"
#include "soil/py_shared.h"
#include "soil/soil_model_curves.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

// The criterion of layer L in the mode and with the set-up data the caller
// has set.
[[nodiscard]] bool Run_Criterion(const Soil_Model& m, int L) {
    // Every model that resists has its criterion.
    const PY_Curve_Kind* curve = Soil_Model_Curve(m.code);
    if (!curve) return true;
    return Run_py_Criterion(*curve, L);
}

}  // namespace

void Set_Criterion_Setup(int L) {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    PYCriterionData& d = py_data();
    d.Layer_First_Node = nm.i_TopNodeInLayer[L];
    d.Layer_Last_Node = nm.i_BottomNodeInLayer[L];
    d.Soil_Keyword = Soil_Model_Label(sp.i_SoilLayer_py_Type[L]);
}

namespace {

[[nodiscard]] bool Run_Dispatch_Pass() {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    SoilState& st = soil_state();
    PYCriterionData& d = py_data();
    st.Num_Rock_Layers_Above = 0;
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        if (nm.i_TopNodeInLayer[L] == 0) continue;
        Set_Criterion_Setup(L);
        d.i_Move_Direction = 0;
        d.Move_Direction_Count = 1;
        const Soil_Model& m = Soil_Model_Of(sp.i_SoilLayer_py_Type[L]);
        if (!Run_Criterion(m, L)) return false;
        switch (m.rock_role) {
            case Rock_Role::Soil:
                if (st.Num_Rock_Layers_Above > 0) st.b_Below_Rock[L] = true;
                break;
            case Rock_Role::Rock_Counted:
                ++st.Num_Rock_Layers_Above;
                st.b_Below_Rock[L] = true;
                break;
            case Rock_Role::Rock_Marked:
                if (st.Num_Rock_Layers_Above > 0) st.b_Below_Rock[L] = true;
                ++st.Num_Rock_Layers_Above;
                break;
            case Rock_Role::None:
                break;
        }
    }
    return true;
}

}  // namespace

bool Compute_py_Criterion(int L) { return Run_Criterion(Soil_Model_Of(soil_profile().i_SoilLayer_py_Type[L]), L); }

namespace {

// The layer whose node range holds node i (0: none).
int Layer_Of_Node(const SoilProfile& sp, const NodeModel& nm, int i) {
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L)
        if (nm.i_TopNodeInLayer[L] != 0 && i >= nm.i_TopNodeInLayer[L] && i <= nm.i_BottomNodeInLayer[L]) return L;
    return 0;
}

// The curve of node i that the last pass of layer L built or kept, on the
// side the node's deflection gives; nullptr where none is kept.
const PY_Curve_Slot* Kept_Curve_Of_Node(const PY_Curve_Kind& kind, int L, int i) {
    const NodeModel& nm = nodes();
    const PY_Curve_Cache& cache = py_data().Curve_Cache;
    const Deflection_Side side =
        kind.directional ? py_detail::Side_Of(kind, nm.Deflection[i], problem_data().Effective_Slope) : Deflection_Side::Zero;
    if (side == Deflection_Side::Not_A_Number) return nullptr;
    const PY_Curve_Slot& s = cache.slot[(i - 1) * kPYSides + static_cast<int>(side) + 1];
    if (s.generation != cache.generation || s.layer != L || s.kind != &kind) return nullptr;
    return &s;
}

}  // namespace

bool Node_Moves_With_Soil(int i) {
    const SoilProfile& sp = soil_profile();
    const int L = Layer_Of_Node(sp, nodes(), i);
    const PY_Curve_Kind* curve = L == 0 ? nullptr : Soil_Model_Curve(sp.i_SoilLayer_py_Type[L]);
    return curve && curve->relative_to_soil;
}

namespace {

// Node i's kept curve and the deflection it reads: relative to the soil
// where the curve moves with it.
struct Node_Curve {
    const PY_Curve_Kind* kind = nullptr;
    const PY_Curve_Slot* slot = nullptr;
    double relative = 0.0;   // y - ys, signed
};
Node_Curve Kept_Curve_At_Node(int i) {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    Node_Curve c;
    const int L = Layer_Of_Node(sp, nm, i);
    c.kind = L == 0 ? nullptr : Soil_Model_Curve(sp.i_SoilLayer_py_Type[L]);
    c.slot = c.kind ? Kept_Curve_Of_Node(*c.kind, L, i) : nullptr;
    const double movement = c.kind && c.kind->relative_to_soil ? nm.Node_Soil_Movement[i] : 0.0;
    c.relative = nm.Deflection[i] - movement;
    return c;
}

}  // namespace

double Node_Spring_Stiffness_Bound(int i) {
    const double secant = nodes().Soil_Modulus[i];
    const Node_Curve c = Kept_Curve_At_Node(i);
    if (!c.slot) return secant;
    const PY_Curve_Slot* s = c.slot;
    const PY_Curve_Kind* kind = c.kind;
    const double d = std::fabs(c.relative);
    const double pm = s->node.pm, ym = s->node.ym;
    // The resistance pm p(d / ym) at deflection d, as the pass's modulus gives it.
    auto resistance = [&](double at) {
        bool limiting = false;
        return kind->modulus(s->curve, at / ym, pm, ym, limiting) * at;
    };
    // At rest the curve's initial modulus is its secant and its slope.
    if (!(d > kAtRest)) return secant;
    const double step = 1e-6 * d;
    const double p0 = resistance(d);
    const double below = (p0 - resistance(d - step)) / step;
    const double above = (resistance(d + step) - p0) / step;
    double bound = secant;
    if (below > bound) bound = below;
    if (above > bound) bound = above;
    return bound;
}

namespace {

// The modulus of a kept curve at its node's deflection, as the pass stores
// it: without a y-multiplier the quotient is the deflection itself.
double Curve_Modulus(const Node_Curve& c) {
    const double d = std::fabs(c.relative);
    const double ym = c.slot->node.ym;
    bool limiting = false;
    return c.kind->modulus(c.slot->curve, ym == 1.0 ? d : d / ym, c.slot->node.pm, ym, limiting);
}

}  // namespace

double Node_Curve_Modulus(int i) {
    const Node_Curve c = Kept_Curve_At_Node(i);
    return c.slot ? Curve_Modulus(c) : nodes().Soil_Modulus[i];
}

Spring_Curve_Gap Measure_Spring_Curve_Gap() {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    auto weight = [&](int i) { return (i == 1 || i == N) ? h / 2.0 : h; };
    double gap = 0.0, spring_sum = 0.0, curve_sum = 0.0, load_sum = 0.0;
    // Layer by layer, as the pass goes: a node in no layer, or in one
    // without a criterion, has its spring alone.
    bool in_layer[kNodeSlots + 1] = {};
    PY_Curve_Slot built;
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L) {
        const int top = nm.i_TopNodeInLayer[L];
        if (top == 0) continue;
        const PY_Curve_Kind* kind = Soil_Model_Curve(sp.i_SoilLayer_py_Type[L]);
        if (!kind) continue;
        for (int i = top; i <= nm.i_BottomNodeInLayer[L] && i <= N; ++i) {
            if (in_layer[i]) continue;
            in_layer[i] = true;
            const double Es = nm.Soil_Modulus[i];
            const double d = nm.Deflection[i] - (kind->relative_to_soil ? nm.Node_Soil_Movement[i] : 0.0);
            // A node at rest carries nothing, whatever its modulus.
            if (d == 0.0) continue;
            const PY_Curve_Slot* s = Kept_Curve_Of_Node(*kind, L, i);
            // A node that changed side in the last solution has no curve kept
            // for its new side yet: the curve it moves on is built for it.
            if (!s && kind->directional && py_detail::Side_Of(*kind, nm.Deflection[i], problem_data().Effective_Slope) !=
                                                Deflection_Side::Not_A_Number) {
                if (!py_detail::Build_Quietly(*kind, L, i, built)) return {std::nan(""), 0.0};
                s = &built;
            }
            const double curve_Es = s ? Curve_Modulus(Node_Curve{kind, s, d}) : Es;
            const double w = weight(i);
            gap += std::fabs((curve_Es - Es) * d) * w;
            spring_sum += std::fabs(Es * d) * w;
            curve_sum += std::fabs(curve_Es * d) * w;
        }
    }
    for (int i = 1; i <= N; ++i) {
        const double w = weight(i);
        load_sum += std::fabs(nm.Node_Distributed_Load[i]) * w;
        if (in_layer[i]) continue;
        const double spring = std::fabs(nm.Soil_Modulus[i] * nm.Deflection[i]) * w;
        if (!(spring > 0.0)) continue;
        spring_sum += spring;
        curve_sum += spring;
    }
    Spring_Curve_Gap g;
    g.gap = gap;
    g.scale = std::fmax(std::fmax(spring_sum, curve_sum), load_sum);
    return g;
}

bool Compute_py_Curves(int Iteration) {
    // The first pass of a case: its nodes may be new, so may their curves.
    if (Iteration == 1) Invalidate_py_Curves();
    if (!Run_Dispatch_Pass()) return false;
    if (Iteration != 1) return true;
    NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i)
        if (std::isnan(nm.Soil_Modulus[i])) nm.Soil_Modulus[i] = 0.0;
    return true;
}

bool Compute_py_Dispatch_Pass() { return Run_Dispatch_Pass(); }

bool Compute_py_Initial_Rock(bool with_massive_rock) {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    SoilState& st = soil_state();
    // A case starts here, before its first dispatch pass.
    Invalidate_py_Curves();
    // The count goes on from the last pass; the next dispatch pass resets it.
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        if (nm.i_TopNodeInLayer[L] == 0) continue;
        const Soil_Model& m = Soil_Model_Of(sp.i_SoilLayer_py_Type[L]);
        const bool runs = m.initial_rock_pass == Initial_Rock_Pass::Every_Analysis ||
                          (with_massive_rock && m.initial_rock_pass == Initial_Rock_Pass::Loading_Cases);
        if (!runs) continue;
        Set_Criterion_Setup(L);
        const bool ok = Run_Criterion(m, L);
        if (st.Num_Rock_Layers_Above > 0) st.b_Below_Rock[L] = true;
        if (!ok) return false;
        ++st.Num_Rock_Layers_Above;
    }
    return true;
}

}  // namespace kavro
