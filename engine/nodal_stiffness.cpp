#include "engine/nodal_stiffness.h"

#include <cmath>

#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "engine/fd_solver.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "section/elastic_sections.h"
#include "section/mei_tables.h"

namespace kavro {

namespace {

double Section_Top(int s) { return pile_sections().Section_Depth_Range[2 * s - 1]; }
double Section_Bottom(int s) { return pile_sections().Section_Depth_Range[2 * s]; }

// The tables hold kips and inches in US customary jobs; the nodes hold pounds.
double Table_To_Job_Units() { return options().IUNITS == IUNITS_USCS ? 1000.0 : 1.0; }

// |y(i-1) - 2y(i) + y(i+1)| / h^2, with the imaginary node above the head, and
// 0 at the tip, where the moment is zero.
double Node_Curvature(int i) {
    const NodeModel& nm = nodes();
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

// Plastic moment of node i of an elastic-plastic section. The table holds the
// nodes of the full pile; on a shorter trial pile (the study of deflection
// versus pile length) node i lies elsewhere, and its capacity comes from its
// own depth.
double Node_Plastic_Moment(int i) {
    if (pile_sections().Pile_Length < job_control().Pile_Length_Kept)
        return Plastic_Moment_At_Node(nodes().i_Node_Section[i], i);
    return mei_tables().Node_Moment_Capacity[i];
}

}  // namespace

int Node_Section_Type(int i) {
    const PileSections& ps = pile_sections();
    const int s = nodes().i_Node_Section[i];
    if (s < 1 || s > ps.Num_Sections || s > kMaxSections) return -1;
    return ps.Section_Record[s].Section_Type;
}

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

double fn_EI_From_Curvature(int i, int s, int k) {
    NodeModel& nm = nodes();
    const MEITables& t = mei_tables();
    const double scale = Table_To_Job_Units();
    const int n = t.MEI_Num_Points(s, k);
    const double ei1 = t.MEI_Stiffness(s, k, 1) * scale;
    nm.Node_EI_Elastic[i] = ei1;
    if (n < 1) return ei1;   // a curve that was never filled
    if (t.MEI_Moment(s, k, 1) >= std::fabs(nm.Node_Moment[i])) return ei1;
    const double phi = Node_Curvature(i);
    if (t.MEI_Curvature(s, k, 1) >= phi) return ei1;
    if (phi >= t.MEI_Curvature(s, k, n)) return t.MEI_Moment(s, k, n) / phi * scale;
    int p = n - 1;
    for (int q = 1; q <= n - 1; ++q) {
        if (t.MEI_Curvature(s, k, q) < phi && phi <= t.MEI_Curvature(s, k, q + 1)) {
            p = q;
            break;
        }
    }
    const double m0 = t.MEI_Moment(s, k, p);
    const double m1 = t.MEI_Moment(s, k, p + 1);
    double moment = m0;
    if (m0 != m1) {
        const double c0 = t.MEI_Curvature(s, k, p);
        const double c1 = t.MEI_Curvature(s, k, p + 1);
        moment = Interpolate_Difference_First(phi, c0, c1, m0, m1);
    }
    return moment / phi * scale;
}

void Update_Nodal_EI(int k, double P) {
    // Without thrusts, or without tables computed in this call, the nodes keep
    // their elastic EI.
    if (k == 0 || !job_control().b_MEI_Tables_Computed) return;
    NodeModel& nm = nodes();
    const MEITables& t = mei_tables();
    const Loading& ld = loading();
    const double scale = Table_To_Job_Units();
    const int N = nm.Num_Nodes;
    for (int i = 1; i <= N; ++i) {
        const int type = Node_Section_Type(i);
        if (type == 11) continue;
        const int s = Curve_Section_At(nm.Node_Depth[i]);
        Compute_Node_Response(i);
        const double pile_ei = pile_props().Pile_EI;
        const double M = nm.Node_Moment[i] / scale;   // in-kips in US customary jobs
        nm.Node_Moment[i] = M;
        if (type == 12) {
            // Capacity and moment compared in the table's units; EI in job units.
            const double capacity = Node_Plastic_Moment(i);
            const double Mp = capacity / scale;
            const double m_first = t.MEI_Moment(s, k, 1);
            const double Mref = std::fabs(M) > m_first ? std::fabs(M) : m_first;
            if (Mp > std::fabs(Mref)) {
                nm.Node_EI[i] = pile_ei;
                nm.Node_EI_Elastic[i] = pile_ei;
                continue;
            }
            const double phi = Node_Curvature(i);
            if (i == N || phi == 0.0) {
                nm.Node_EI[i] = pile_ei;
                nm.Node_EI_Elastic[i] = pile_ei;
            } else {
                nm.Node_EI[i] = std::fabs(capacity / phi);
            }
            continue;
        }
        const double ei_k = fn_EI_From_Curvature(i, s, k);
        nm.Node_EI[i] = ei_k;
        if (k < ld.Num_Axial_Thrusts && P > ld.Axial_Thrust_List[1])
            nm.Node_EI[i] = Value_Between_Thrusts(P, k, ei_k, fn_EI_From_Curvature(i, s, k + 1));
    }
}

}  // namespace kavro
