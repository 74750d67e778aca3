#include "soil/py_dispatch.h"

#include <cmath>

#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "input/soil_models.h"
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

bool Node_Moves_With_Soil(int i) {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L) {
        if (nm.i_TopNodeInLayer[L] == 0 || i < nm.i_TopNodeInLayer[L] || i > nm.i_BottomNodeInLayer[L]) continue;
        const PY_Curve_Kind* curve = Soil_Model_Curve(sp.i_SoilLayer_py_Type[L]);
        return curve && curve->relative_to_soil;
    }
    return false;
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
