#include "soil/py_output_depths.h"

#include <cmath>

#include "base/channels.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/node_layers.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

// Ground within this of level (radians) has no side to move to: each depth
// prints its curves in one direction.
constexpr double kPrintedLevel = 1e-14;

// Curves printed for the output depths: per depth one, or on sloping ground
// two for the criteria that have a direction; none in a layer without a
// criterion, so the count matches the Line 7 records that follow it.
int Count_Printed_Curves() {
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    const bool two_directions = py_data().Move_Direction_Count == 2;
    int count = 0;
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        const int first = nm.i_TopNodeInLayer[L], last = nm.i_BottomNodeInLayer[L];
        if (first == 0 || last < first) continue;
        const Soil_Model& m = Soil_Model_Of(sp.i_SoilLayer_py_Type[L]);
        const int per_depth = two_directions ? m.curves_two_directions : (m.gives_resistance ? 1 : 0);
        count += per_depth * (last - first + 1);
    }
    return count;
}

}  // namespace

bool Report_py_Curves_At_Depths() {
    const ProblemData& pd = problem_data();
    const SoilProfile& sp = soil_profile();
    const NodeModel& nm = nodes();
    SoilState& st = soil_state();
    PYCriterionData& d = py_data();

    d.Move_Direction_Count = std::fabs(pd.Effective_Slope) > kPrintedLevel ? 2 : 1;
    d.i_Move_Direction = 0;
    messages().write().nl().a("Computing p-y curves for output at user-specified depths.");
    Write_Centered_Heading("p-y Curves Reported for Specified Depths");

    const int n = pd.Num_PY_Output_Depths;
    for (int j = 1; j <= n; ++j) d.PY_Output_Node_Depth[j] = pd.PY_Output_Depths[j].Depth;
    Assign_PY_Output_Depths_To_Layers(n);
    plot_file().write().i(Count_Printed_Curves(), 5).t(105).a("Line 6 : number of output p-y curves");

    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        // The rock marks of the solution passes, as a count the criteria test.
        st.Num_Rock_Layers_Above = st.b_Below_Rock[L] ? 1 : 0;
        if (nm.i_TopNodeInLayer[L] == 0) continue;
        Set_Criterion_Setup(L);
        if (!Compute_py_Criterion(L)) return false;
        report().write().nl(2);
    }

    // The layers' node ranges of the case again.
    Assign_Nodes_To_Layers(nodes().Num_Nodes);
    return true;
}

}  // namespace kavro
