#include "report/stated_capacity_check.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "input/check_positive_section_values.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "report/case_tables.h"
#include "report/echo_helpers.h"
#include "report/report_writer.h"
#include "section/elastic_sections.h"
#include "section/pipe_capacity.h"
#include "section/step_curves.h"

namespace kavro {

namespace {

constexpr int kWarningPastStatedCapacity = -365;

// The node of section s whose moment in case c passes its capacity by the
// largest share, and that share; node 0 where none passes it. A capacity of
// 0 or less (or not a number) at a node states none there.
struct Worst_Node {
    int node = 0;
    double share = 1.0;
};

template <class Capacity>
Worst_Node Node_Past_Capacity(int c, int s, Capacity capacity_at) {
    const NodeModel& nm = nodes();
    const CaseTables& ct = case_tables();
    Worst_Node w;
    for (int i = 1; i <= nm.Num_Nodes && i <= kNodeSlots; ++i) {
        if (nm.i_Node_Section[i] != s) continue;
        const double mp = capacity_at(i);
        if (!(mp > 0.0)) continue;
        const double share = std::fabs(ct.Case_Node_Moment[c][i]) / mp;
        if (share > w.share) w = {i, share};
    }
    return w;
}

std::string_view Moment_Unit() { return options().IUNITS == IUNITS_USCS ? " in-lbs" : " kN-m"; }
std::string_view Force_Unit() { return options().IUNITS == IUNITS_USCS ? " lbs" : " kN"; }

// "the moment at node i, d ft below the pile head, is M in-lbs, r times the
// capacity there (C in-lbs)."
std::string Moment_Line(int c, const Worst_Node& w, double capacity) {
    const bool us = options().IUNITS == IUNITS_USCS;
    const double depth = Node_Depth_In_Report_Units(w.node);
    return "the moment at node " + fmt::I(w.node) + ", " + fmt::F(depth, 0, 3) + (us ? " ft" : " m") +
           " below the pile head, is " + Value_Text(case_tables().Case_Node_Moment[c][w.node]) +
           std::string(Moment_Unit()) + ", " + fmt::F(w.share, 0, 3) + " times the capacity there (" +
           Value_Text(capacity) + std::string(Moment_Unit()) + ").";
}

constexpr std::string_view kElasticEI =
    "Without the nonlinear bending analysis the section keeps its elastic EI at every moment; with the";
constexpr std::string_view kHinge =
    "option line ComputeEIOnly NO it forms a plastic hinge where its moment reaches the capacity.";
constexpr std::string_view kAxialCapacity =
    "option line ComputeEIOnly NO an axial load past its structural capacity ends the run (Runtime Error 24 or 25).";

void Write_Warning(const std::string& what, const std::string& detail, std::string_view with_bending = kHinge) {
    const std::string lines[] = {
        "", "**** Warning ****", "", what, detail, std::string(kElasticEI), std::string(with_bending), "",
    };
    Write_Message_And_Report(lines);
    Count_Warning(kWarningPastStatedCapacity);
}

// An elastic-plastic section (12): the plastic moment it states, per node
// where it tapers.
void Check_Elastic_Plastic(int c, int s) {
    const Worst_Node w = Node_Past_Capacity(c, s, [s](int i) { return Plastic_Moment_At_Node(s, i); });
    if (w.node == 0) return;
    Write_Warning("Loading case " + fmt::I(c) + " bends section " + fmt::I(s) +
                      " past the plastic moment capacity it states:",
                  Moment_Line(c, w, Plastic_Moment_At_Node(s, w.node)));
}

// A steel pipe (4): the nominal moment capacity its wall gives at the case's
// axial load, as the bending analysis computes it (and the LRFD table takes
// it without that analysis). A pipe that does not carry the axial load has
// no capacity at it, whatever the moment.
void Check_Steel_Pipe(int c, int s) {
    const double axial = loading().LoadCase_Table[c][kAxialLoadColumn];
    const Pipe_Capacity cap = Section_Pipe_Moment_Capacity(pile_sections().Section_Record[s], Step_Thrust(axial));
    const std::string load = Value_Text(axial) + std::string(Force_Unit());
    if (!cap.computed) {
        Write_Warning("Section " + fmt::I(s) + ", a steel pipe, has no moment capacity at the axial load of loading case " +
                          fmt::I(c) + " (" + load + "):",
                      "the pipe does not carry that axial load, whatever the moment.", kAxialCapacity);
        return;
    }
    const Worst_Node w = Node_Past_Capacity(c, s, [&](int) { return cap.moment; });
    if (w.node == 0) return;
    Write_Warning("Loading case " + fmt::I(c) + " bends section " + fmt::I(s) +
                      ", a steel pipe, past its nominal moment capacity at the case's axial load of " + load + ":",
                  Moment_Line(c, w, cap.moment));
}

}  // namespace

void Check_Stated_Capacities(int c) {
    const AnalysisOptions& o = options();
    if (o.i_Analysis_Type != i_Analysis_Elastic || o.b_UseLRFD) return;
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= Rows(ps.Num_Sections, kMaxSections); ++s) {
        const int type = ps.Section_Record[s].Section_Type;
        if (type == kSectionElasticPlastic) Check_Elastic_Plastic(c, s);
        if (type == kSectionSteelPipe) Check_Steel_Pipe(c, s);
    }
}

}  // namespace kavro
