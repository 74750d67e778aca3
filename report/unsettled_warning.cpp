/*
 * Writes one unsettled-state warning block to the report and then the same block to the
 * run-message file, and counts warning -368 once per call rather than once per channel.
 */
#include "report/unsettled_warning.h"

#include "base/channels.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"

namespace kavro {

namespace {

constexpr int kWarningUnsettled = -368;

void Write_Block(Channel& ch, std::string_view what, int c, int iteration, const Settling_Estimate& s) {
    // Trimmed so the length unit sits against the space before " (" without padding.
    const std::string_view unit = unit_labels().Unit_Length.trimmed();
    ch.write().nl(2).a("**** Warning - Converged State Not Settled ****").nl();
    ch.write().a("The state of ").a(what).a(" ").i(c).a(" met the convergence tolerance in iteration ").i(iteration).a(
        ", but its");
    ch.write().a("deflections were still changing by").f(s.rate, 8, 4).a(" times their change a pass: it may lie");
    // The share is 100 times the remaining distance over the largest deflection; remaining 0.002
    // and largest 0.4 print as 0.50 percent.
    ch.write().e(s.remaining, 12, 4).a(" ").a(unit).a(" (").f(100.0 * s.remaining / s.largest, 0, 2).a(
        " percent of its largest deflection) from the state the");
    ch.write().a("iteration settles in, short of it where the pile was still moving from the stiff side.");
    ch.write().a("The iterations after it, to the limit of ").i(options().Iterations_Limit).a(
        ", settled no closer. Tighten ConvergenceTolerance");
    ch.write().a("or raise IterationsLimit, and compare the results.").nl();
}

}  // namespace

void Warn_Unsettled_State(std::string_view what, int c, int iteration, const Settling_Estimate& s) {
    // Both channels get identical text because one helper builds the block from the same
    // arguments.
    Write_Block(report(), what, c, iteration, s);
    Write_Block(messages(), what, c, iteration, s);
    Count_Warning(kWarningUnsettled);
}

}  // namespace kavro
