/*
 * Counts the nodes of the last pass that are past their section's peak. When there is at least
 * one, it writes the same warning block to the report and to the run-message file and counts
 * warning -364. Write_Block walks the nodes again to list each one under a heading that carries
 * the count.
 */
#include "report/past_peak_warning.h"

#include "base/channels.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "report/report_writer.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "solver/plastic_hinges.h"

namespace kavro {

namespace {

constexpr int kWarningPastPeak = -364;

void Write_Block(Channel& ch, std::string_view what, int c, int count) {
    const NodeModel& nm = nodes();
    const UnitLabels& u = unit_labels();
    const std::string_view moment_unit = u.Unit_Moment.trimmed();
    ch.write().nl(2).a("**** Warning - Pile Section Past Its Peak ****").nl();
    ch.write().a("The converged state of ").a(what).a(" ").i(c).a(" bends the pile past the peak of its section's");
    // The count picks the wording: a count of 1 reads "1 node" and any other count reads "nodes".
    ch.write().a("moment-curvature curve at ").i(count).a(count == 1 ? " node" : " nodes").a(" (depth below the pile head):");
    // Tests nodes 1 to Num_Nodes - 1, the same range the count in Warn_State_Past_Peak uses, so
    // the listed lines agree with the count in the heading.
    for (int i = 1; i < nm.Num_Nodes; ++i) {
        if (!Node_Past_Section_Peak(i)) continue;
        const double depth = Node_Depth_In_Report_Units(i);
        ch.write()
            .a("   node ")
            .i(i)
            .a(", ")
            .f(depth, 0, 3)
            .a(" ")
            .a(u.Unit_Depth.trimmed())
            .a(": moment =")
            .e(Node_Bending_Moment(i), 12, 4)
            .a(" ")
            .a(moment_unit)
            .a(", largest moment of its curve =")
            .e(Node_Section_Capacity(i, Curve_Moment::Largest), 12, 4)
            .a(" ")
            .a(moment_unit);
    }
    ch.write().nl().a("The section there has passed its moment capacity and softens as it bends: the bend");
    ch.write().a("gathers in the nodes past the peak, so this state depends on the number of pile");
    ch.write().a("increments and lies past the section's capacity. Do not design on it: reduce the loads");
    ch.write().a("or use a stronger section.").nl();
}

}  // namespace

void Warn_State_Past_Peak(std::string_view what, int c) {
    int count = 0;
    for (int i = 1; i < nodes().Num_Nodes; ++i)
        if (Node_Past_Section_Peak(i)) ++count;
    // With no node past its peak, nothing is written and no warning is counted.
    if (count == 0) return;
    // The block is built once for each channel, so both files carry the full node list.
    Write_Block(report(), what, c, count);
    Write_Block(messages(), what, c, count);
    Count_Warning(kWarningPastPeak);
}

}  // namespace kavro
