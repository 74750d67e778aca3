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
#include "input/options.h"
#include "input/pile_sections.h"
#include "report/case_tables.h"
#include "report/echo_helpers.h"
#include "report/report_writer.h"
#include "section/elastic_sections.h"

namespace kavro {

namespace {

constexpr int kWarningPastStatedCapacity = -365;

// The node of section s whose moment in case c passes its plastic moment by
// the largest share, and that share; node 0 where none passes it.
struct Worst_Node {
    int node = 0;
    double share = 1.0;
};

Worst_Node Node_Past_Capacity(int c, int s) {
    const NodeModel& nm = nodes();
    const CaseTables& ct = case_tables();
    Worst_Node w;
    for (int i = 1; i <= nm.Num_Nodes && i <= kNodeSlots; ++i) {
        if (nm.i_Node_Section[i] != s) continue;
        const double mp = Plastic_Moment_At_Node(s, i);
        if (!(mp > 0.0)) continue;
        const double share = std::fabs(ct.Case_Node_Moment[c][i]) / mp;
        if (share > w.share) w = {i, share};
    }
    return w;
}

void Write_Past_Capacity(int c, int s, const Worst_Node& w) {
    const bool us = options().IUNITS == IUNITS_USCS;
    const std::string moment_unit = us ? " in-lbs" : " kN-m";
    const double depth = Node_Depth_In_Report_Units(w.node);
    const std::string lines[] = {
        "",
        "**** Warning ****",
        "",
        "Loading case " + fmt::I(c) + " bends section " + fmt::I(s) + " past the plastic moment capacity it states:",
        "the moment at node " + fmt::I(w.node) + ", " + fmt::F(depth, 0, 3) + (us ? " ft" : " m") +
            " below the pile head, is " + Value_Text(case_tables().Case_Node_Moment[c][w.node]) + moment_unit + ", " +
            fmt::F(w.share, 0, 3) + " times the capacity there (" + Value_Text(Plastic_Moment_At_Node(s, w.node)) +
            moment_unit + ").",
        "Without the nonlinear bending analysis the section keeps its elastic EI at every moment; with the",
        "option line ComputeEIOnly NO it forms a plastic hinge where its moment reaches the capacity.",
        "",
    };
    for (Channel* ch : {&report(), &messages()})
        for (const std::string& l : lines) ch->write().a(l);
}

}  // namespace

void Check_Stated_Capacities(int c) {
    const AnalysisOptions& o = options();
    if (o.i_Analysis_Type != i_Analysis_Elastic || o.b_UseLRFD) return;
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= Rows(ps.Num_Sections, kMaxSections); ++s) {
        if (ps.Section_Record[s].Section_Type != kSectionElasticPlastic) continue;
        const Worst_Node w = Node_Past_Capacity(c, s);
        if (w.node == 0) continue;
        Write_Past_Capacity(c, s, w);
        Count_Warning(kWarningPastStatedCapacity);
    }
}

}  // namespace kavro
