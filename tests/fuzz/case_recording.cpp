#include "case_recording.h"

#include <utility>

#include "base/job_control.h"
#include "base/node_model.h"
#include "input/options.h"
#include "input/soil_profile.h"

namespace kavro::fuzz {

namespace {

std::vector<Case_State> recorded;

// The soil model of the layer that holds node i in the case's assignment of
// nodes to layers; 0 for a node in no layer.
int Node_Soil_Model(int i) {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L)
        if (nm.i_TopNodeInLayer[L] != 0 && i >= nm.i_TopNodeInLayer[L] && i <= nm.i_BottomNodeInLayer[L])
            return sp.i_SoilLayer_py_Type[L];
    return 0;
}

void Record_Case(int c) {
    const NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    Case_State cs;
    cs.c = c;
    cs.load_type = Load_Type_Of(nm.i_Type_BC);
    cs.axial = nm.Axial_Load;
    cs.movements = o.b_UseSoilMovement_One || o.b_UseSoilMovement_All;
    for (int i = 1; i <= nm.Num_Nodes && i <= kMaxNodes; ++i)
        cs.nodes.push_back({nm.Deflection[i], nm.Soil_Modulus[i], nm.Node_Soil_Movement[i], Node_Soil_Model(i)});
    recorded.push_back(std::move(cs));
}

}  // namespace

Case_Recording::Case_Recording() {
    recorded.clear();
    job_control().Case_Results_Written = Record_Case;
}

Case_Recording::~Case_Recording() { job_control().Case_Results_Written = nullptr; }

const std::vector<Case_State>& Case_Recording::cases() const { return recorded; }

void Case_Recording::clear() { recorded.clear(); }

}  // namespace kavro::fuzz
