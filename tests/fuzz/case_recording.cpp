#include "case_recording.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "base/job_control.h"
#include "base/node_model.h"
#include "engine/optional_analyses.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "section/mei_tables.h"
#include "section/section_types.h"
#include "soil/py_dispatch.h"
#include "solver/fd_solver.h"
#include "solver/settling.h"

namespace kavro::fuzz {

namespace {

std::vector<Case_State> recorded;
std::vector<Case_State> recorded_steps;
std::vector<Failed_Step> recorded_failures;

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

// Where the moment-curvature curve of node i's section ends at the case's
// axial load, read from the tables as they stand: the curve of the first
// section whose bottom is at or below the node, at the thrusts around the
// case's (a node between two thrusts turns freely only past both ends), or
// for a step of an optional analysis the curve at its own thrust where it
// has one; an elastic-plastic node from its plastic moment and elastic EI.
void Curve_End(int i, Node_State& n) {
    const NodeModel& nm = nodes();
    const PileSections& ps = pile_sections();
    const int s = nm.i_Node_Section[i];
    if (s < 1 || s > ps.Num_Sections) return;
    const Section_Type* row = Find_Section_Type(ps.Section_Record[s].Section_Type);
    if (!row || row->body == Section_Body::Elastic || !run_state().b_MEI_Tables_Computed) return;
    const bool us = options().IUNITS == IUNITS_USCS;
    const double scale = us ? 1000.0 : 1.0;
    const MEITables& t = mei_tables();
    if (row->body == Section_Body::Elastic_Plastic) {
        const double Mp = std::fabs(t.Node_Moment_Capacity[i]);
        const double EI = Node_Pile_Props(i).Pile_EI;
        if (Mp > 0.0 && EI > 0.0) {
            n.curve_end_moment = n.curve_largest_moment = Mp;
            n.curve_end_curvature = Mp / EI;
        }
        return;
    }
    int cs = ps.Num_Sections;
    for (int q = 1; q <= ps.Num_Sections; ++q)
        if (ps.Section_Depth_Range[2 * q] >= nm.Node_Depth[i]) {
            cs = q;
            break;
        }
    const double P = us ? nm.Axial_Load / 1000.0 : nm.Axial_Load;
    const int k = Thrust_Curve_Index(P);
    if (k < 1) return;
    auto end_of = [&](int kk, double& phi, double& M, double& largest, double& peak) {
        const int np = t.MEI_Num_Points(cs, kk);
        phi = np >= 1 ? t.MEI_Curvature(cs, kk, np) : 0.0;
        M = np >= 1 ? t.MEI_Moment(cs, kk, np) * scale : 0.0;
        largest = M;
        peak = phi;
        for (int p = np - 1; p >= 1; --p) {
            const double m = t.MEI_Moment(cs, kk, p) * scale;
            if (!(m > largest)) continue;
            largest = m;
            peak = t.MEI_Curvature(cs, kk, p);
        }
        if (!(largest > M)) peak = 0.0;   // a curve that never falls has no point past its peak
    };
    double phi = 0.0, M = 0.0, largest = 0.0, peak = 0.0;
    end_of(k, phi, M, largest, peak);
    const RunState& rs = run_state();
    if (k < rs.Num_Axial_Thrusts && P > rs.Axial_Thrust_List[1]) {
        double phi1 = 0.0, M1 = 0.0, largest1 = 0.0, peak1 = 0.0;
        end_of(k + 1, phi1, M1, largest1, peak1);
        peak = peak > 0.0 && peak1 > 0.0 ? std::max(peak, peak1) : 0.0;
        const double T0 = rs.Axial_Thrust_List[k], T1 = rs.Axial_Thrust_List[k + 1];
        phi = std::max(phi, phi1);
        M = M1 - (M1 - M) * (T1 - P) / (T1 - T0);
        largest = largest1 - (largest1 - largest) * (T1 - P) / (T1 - T0);
    }
    if (M > 0.0 && phi > 0.0) {
        n.curve_end_moment = M;
        n.curve_largest_moment = largest;
        n.curve_end_curvature = phi;
        n.curve_peak_curvature = peak;
    }
}

Case_State Node_Model_State(int c) {
    const NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    Case_State cs;
    cs.c = c;
    cs.load_type = Load_Type_Of(nm.i_Type_BC);
    cs.axial = nm.Axial_Load;
    cs.movements = o.b_UseSoilMovement_One || o.b_UseSoilMovement_All;
    cs.h = nm.Increment_Length;
    cs.y0 = nm.Head_Imaginary_Nodes[1];
    cs.rot_stiffness = nm.i_Type_BC == Head_Condition::Shear_Rotational_Stiffness ? nm.Head_Rot_Stiffness : 0.0;
    cs.node2_with_head = Node_2_Bends_With_Head(nm);
    cs.tolerance = o.Convergence_Tolerance;
    cs.metres = o.IUNITS != IUNITS_USCS;
    for (int k = 0; k < 4; ++k) {
        const std::span<const double> pass = Recorded_Settling_Pass(k);
        cs.passes[k].assign(pass.begin(), pass.end());
    }
    for (int i = 1; i <= nm.Num_Nodes && i <= kMaxNodes; ++i) {
        Node_State n{nm.Deflection[i], nm.Soil_Modulus[i], nm.Node_Soil_Movement[i], Node_Soil_Model(i)};
        n.distributed = nm.Node_Distributed_Load[i];
        n.EI = nm.Node_EI[i];
        n.curve_recorded = true;
        n.curve_Es = Node_Curve_Modulus(i);
        Curve_End(i, n);
        cs.nodes.push_back(n);
    }
    return cs;
}

// The switches a recording found set, which it calls too: a test that
// records the cases its own way keeps its record under the oracle's.
void (*outer_case_hook)(int) = nullptr;
void (*outer_step_hook)(int) = nullptr;
void (*outer_failure_hook)(int) = nullptr;

void Record_Case(int c) {
    recorded.push_back(Node_Model_State(c));
    if (outer_case_hook) outer_case_hook(c);
}
void Record_Step(int c) {
    recorded_steps.push_back(Node_Model_State(c));
    if (outer_step_hook) outer_step_hook(c);
}
void Record_Failure(int c) {
    const Head_Loading head = Pushover_Step_Loading(c);
    recorded_failures.push_back({c, Load_Type_Of(head.condition), head.load1, head.axial});
    if (outer_failure_hook) outer_failure_hook(c);
}

}  // namespace

Case_Recording::Case_Recording() {
    clear();
    outer_case_hook = job_control().Case_Results_Written;
    outer_step_hook = job_control().Step_Results_Written;
    outer_failure_hook = job_control().Step_Failed;
    job_control().Case_Results_Written = Record_Case;
    job_control().Step_Results_Written = Record_Step;
    job_control().Step_Failed = Record_Failure;
}

Case_Recording::~Case_Recording() {
    job_control().Case_Results_Written = outer_case_hook;
    job_control().Step_Results_Written = outer_step_hook;
    job_control().Step_Failed = outer_failure_hook;
    outer_case_hook = outer_step_hook = outer_failure_hook = nullptr;
}

const std::vector<Case_State>& Case_Recording::cases() const { return recorded; }

const std::vector<Case_State>& Case_Recording::steps() const { return recorded_steps; }

const std::vector<Failed_Step>& Case_Recording::failed_steps() const { return recorded_failures; }

void Case_Recording::clear() {
    recorded.clear();
    recorded_steps.clear();
    recorded_failures.clear();
}

}  // namespace kavro::fuzz
