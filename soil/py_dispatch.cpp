#include "soil/py_dispatch.h"

#include <cmath>
#include <string>

#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "input/soil_profile.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

// How a layer takes part in the rock marks of a pass.
enum class Rock_Role {
    Soil,          // marked when rock lies above
    Rock_Counted,  // "WeakRock": counted, then marked (always marked itself)
    Rock_Marked,   // marked when rock lies above, then counted
    None,          // neither counted nor marked ("User p-y", no criterion)
};

// A soil model whose criterion this build does not have yet ends the run
// rather than leaving its nodes at the starting modulus.
[[nodiscard]] bool Compute_py_Not_Built(int L) {
    const int m = soil_profile().i_SoilLayer_py_Type[L];
    std::string what = "the p-y criterion of soil model \"";
    what.append(Soil_Model_Codes[m]).append("\"");
    return Stop_Not_Supported(what);
}

struct Criterion_Entry {
    PY_Criterion criterion;
    Rock_Role role;
    int curves_two_directions;   // printed curves per depth on sloping ground
};

// By soil model index, in the order of Soil_Model_Codes. "Elast SG" is
// counted with rock: the layers below an elastic subgrade measure their
// curves from the true depth.
const Criterion_Entry kCriteria[21] = {
    {nullptr, Rock_Role::None, 0},
    {Compute_py_Soft_Clay, Rock_Role::Soil, 2},                  // SoftClay
    {Compute_py_Soft_Clay_J, Rock_Role::Soil, 2},                // SoftClyJ
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // StfClyBW
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // StfClyAW
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // StfClyAK
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // Sand
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // API Sand
    {Compute_py_Not_Built, Rock_Role::Soil, 1},                  // Liq Sand
    {Compute_py_Not_Built, Rock_Role::Soil, 1},                  // HyLiqSnd
    {Compute_py_Not_Built, Rock_Role::Rock_Counted, 1},          // WeakRock
    {Compute_py_Not_Built, Rock_Role::Rock_Marked, 1},           // Vuggy LS
    {Compute_py_Not_Built, Rock_Role::Rock_Marked, 1},           // Piedmont
    {Compute_py_Not_Built, Rock_Role::Rock_Marked, 1},           // MassRock
    {Compute_py_Not_Built, Rock_Role::Soil, 1},                  // KS Loess
    {Compute_py_Not_Built, Rock_Role::Soil, 2},                  // Cem Silt
    {Compute_py_Elastic_Subgrade, Rock_Role::Rock_Marked, 1},    // Elast SG
    {Compute_py_User_Input, Rock_Role::None, 1},                 // User p-y
    {nullptr, Rock_Role::None, 0},                               // Frz Soil
    {nullptr, Rock_Role::None, 0},                               // Undefined
    {nullptr, Rock_Role::None, 0},                               // Undefined
};
constexpr int kVuggyLimestone = 11, kMassiveRock = 13;

int Model_Index(int m) { return m >= 1 && m <= 20 ? m : 0; }
const Criterion_Entry& Entry_Of(int m) { return kCriteria[Model_Index(m)]; }

}  // namespace

void Set_Criterion_Setup(int L) {
    const SoilProfile& sp = soil_profile();
    PYCriterionData& d = py_data();
    d.Layer_First_Node = sp.i_TopNodeInLayer[L];
    d.Layer_Last_Node = sp.i_BottomNodeInLayer[L];
    d.Soil_Keyword = Soil_Model_Codes[Model_Index(sp.i_SoilLayer_py_Type[L])];
}

namespace {

[[nodiscard]] bool Run_Dispatch_Pass() {
    const SoilProfile& sp = soil_profile();
    SoilState& st = soil_state();
    PYCriterionData& d = py_data();
    st.Num_Rock_Layers_Above = 0;
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        if (sp.i_TopNodeInLayer[L] == 0) continue;
        Set_Criterion_Setup(L);
        d.i_Move_Direction = 0;
        d.Move_Direction_Count = 1;
        const Criterion_Entry& e = Entry_Of(sp.i_SoilLayer_py_Type[L]);
        if (e.criterion && !e.criterion(L)) return false;
        switch (e.role) {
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

PY_Criterion Criterion_Of_Soil_Model(int m) { return Entry_Of(m).criterion; }

int Curves_Per_Depth_Two_Directions(int m) { return Entry_Of(m).curves_two_directions; }

bool Compute_py_Curves(int Iteration) {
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
    SoilState& st = soil_state();
    // The count goes on from the last pass; the next dispatch pass resets it.
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        if (sp.i_TopNodeInLayer[L] == 0) continue;
        const int m = sp.i_SoilLayer_py_Type[L];
        if (m != kVuggyLimestone && !(with_massive_rock && m == kMassiveRock)) continue;
        Set_Criterion_Setup(L);
        const bool ok = Entry_Of(m).criterion(L);
        if (st.Num_Rock_Layers_Above > 0) st.b_Below_Rock[L] = true;
        if (!ok) return false;
        ++st.Num_Rock_Layers_Above;
    }
    return true;
}

}  // namespace kavro
