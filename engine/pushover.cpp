// Push-over analysis: the pile head pushed through a schedule of imposed
// deflections, free to rotate (load type 4, zero moment), held against
// rotation (type 5, zero slope) or both, each step solved to convergence; the
// head shear and the largest moment and shear along the pile of every step.
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "engine/case_loop.h"
#include "engine/optional_analyses.h"
#include "engine/optional_trials.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"

namespace kavro {

namespace {

// Passed to Trial_Case_Options for the solve of every push-over step, with the label "pushover
// case".
constexpr int kExcessDeflectionAfter = 10;
// The first column's dash run is 8 wide and every other column's 10, the widths of the kHeads
// strings in the first and in later columns.
constexpr int kFirstColumnWidth = 8;
constexpr int kColumnWidth = 10;

// Column heads: two head lines, then the US customary and the SI unit line.
constexpr std::string_view kHeads[8][4] = {
    {"Pushover", "  Point ", " Number ", " Number "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};

// Tag written from column 105 of each step's plot record, chosen by whether the job is in US
// customary units.
constexpr std::string_view kLine17US =
    "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft";
constexpr std::string_view kLine17SI =
    "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)";

// Only the logarithmic (0), arithmetic (1) and user-list (2) codes give a schedule; any other code
// gives no steps.
bool Codes_Have_Steps(const PushoverData& po) { return po.Distribution >= 0 && po.Distribution <= 2; }

// With both fixities the schedule runs twice: Num_Points 5 gives 10 steps, 1..5 free-head and
// 6..10 fixed-head. A bad code or a count of zero or less gives 0, and then neither the thrust
// check nor the curves note runs.
int Step_Count(const PushoverData& po) {
    if (!Codes_Have_Steps(po) || po.Num_Points <= 0) return 0;
    return po.Head_Fixity == Pushover_Fixity::Free_And_Fixed ? 2 * po.Num_Points : po.Num_Points;
}

// Written to the report channel alone; the caller returns this result as its own, so the push-over
// ends with status 228.
[[nodiscard]] bool Stop_Pushover_Not_A_Number(int it, int c) {
    Channel& rep = report();
    rep.write().nl(2).a("**** Runtime Error No. 28 ****").nl();
    rep.write().a("An error has occured during pushover analysis.");
    rep.write().a("Either top deflection or maximum change in deflection is not-a-number ");
    rep.write().a("after iteration ").i(it).a(" for pushover analysis.").nl();
    rep.write().a("The pushover analysis step is ").i(c);
    // No identifier of its own: the status is stored without the line that names one.
    return Stop_Without_End_Line(228);
}

// The step that has no solution: its number, its deflection and head, and
// why, with the advice that fits the cause.
[[nodiscard]] bool Stop_Pushover_Step(int c, const Case_Result& r) {
    // Rebuilt from the step number, so the message names the same fixity and deflection that the
    // solve used.
    const Head_Loading step = Pushover_Step_Loading(c);
    const AnalysisOptions& o = options();
    const bool fixed = step.condition == Head_Condition::Deflection_Slope;
    Channel& rep = report();
    rep.write().nl(3).a("**** Runtime Error No. 48 ****").nl();
    rep.write().a("Push-over step ").i(c).a(fixed ? ", a fixed head pushed to " : ", a free head pushed to ").e(step.load1, 12, 4).a(
        " ").a(Length_Unit()).a(", has no solution:");
    rep.write().a("the steps before it stand in the table above.").nl();
    // The cause is chosen in order: excess deflection first, then a fixed head at its moment
    // capacity, then the iteration limit; only the last two look at Iterations_Limit to decide
    // which setting to advise.
    if (r.outcome == Case_Outcome::Excess_Deflection) {
        rep.write().a("The deflection of the step is not below the excess deflection limit, ").e(o.Max_Deflection_Limit, 12, 4).a(
            " ").a(Length_Unit()).a(".");
        rep.write().a("Raise MaxDeflectionLimit above the largest push-over deflection, or push the pile");
        rep.write().a("head no further than the limit, and repeat the analysis.").nl();
    } else if (r.head_at_capacity) {
        rep.write().a("The pile head, held against rotation, is at its moment capacity, and neither the");
        rep.write().a("iteration with the head held nor the one with the head as a plastic hinge carrying");
        rep.write().a("that capacity reached a state. Either the pile cannot be pushed so far, or the");
        if (o.Iterations_Limit < kMostIterations) {
            rep.write().a("iterations did not settle: raise IterationsLimit to 1000 or ConvergenceTolerance,");
        } else {
            rep.write().a("iterations did not settle: raise ConvergenceTolerance,");
        }
        rep.write().a("and compare the step with the steps before it.").nl();
    } else if (o.Iterations_Limit + 1 < kMostIterations) {
        rep.write().a("The limit on iterations has been reached in computing pile pushover analysis. ");
        rep.write().a("Please increase the maximum number of iterations to 1000 in the Program Options ");
        rep.write().a("and Settings and repeat the analysis.").nl();
    } else {
        rep.write().a("The limit of 1000 iterations has been reached. Please increase the convergence");
        rep.write().a("tolerance in the Program Options and Settings and repeat the analysis.").nl();
    }
    // Follows the advice for every cause.
    Write_Step_Path_Share(rep, r);
    // No identifier of its own: the status is stored without the line that names one.
    return Stop_Without_End_Line(248);
}

// Counts the step by the node model's head condition after the solve. Because steps are recorded
// from 1 without gaps until the first failure, Steps[1..count] are the table's rows.
// Find_Trial_Extremes calls Compute_Node_Response on the current deflections, so this must run
// right after the step converged.
void Record_Step(int c) {
    const NodeModel& nm = nodes();
    PushoverResults& pr = optional_analyses().Pushover;
    if (nm.i_Type_BC == Head_Condition::Deflection_Moment) ++pr.Num_Free_Head_Steps;
    else ++pr.Num_Fixed_Head_Steps;
    // Ties go to the deeper node.
    const Trial_Extremes e = Find_Trial_Extremes(true);
    PushoverStep& s = pr.Steps[c];
    s.Condition = nm.i_Type_BC;
    s.Head_Deflection = nm.Deflection[1];
    s.Head_Shear = nm.Node_Shear[1];
    s.Head_Moment = nm.Node_Moment[1];
    // Magnitudes are stored, but each depth is that of the signed extreme that won.
    s.Max_Moment = std::fabs(e.Max_Moment);
    s.Max_Shear = std::fabs(e.Max_Shear);
    s.Max_Moment_Depth = e.Max_Moment_Depth;
    s.Max_Shear_Depth = e.Max_Shear_Depth;
}

// How the steps ran: every one converged (failed_step 0), or the first
// that did not and how it ended; `ended` where a routine ended the run.
struct Step_Run {
    bool ended = false;
    int failed_step = 0;
    Case_Result result;
};

// Each step is set up from rest on the full pile with no distributed load (-1). The loop stops at
// the first step that does not converge. A routine that ended the run, or a Failed outcome, sets
// `ended`. Any other outcome is kept with its step number so the caller can write the converged
// steps before the error.
Step_Run Run_Pushover_Steps(int steps) {
    Step_Run run;
    for (int c = 1; c <= steps; ++c) {
        Set_Up_Full_Length_Trial(-1);
        if (Run_Failed()) {
            run.ended = true;
            return run;
        }
        messages().write().a("Computing pile response for pushover case ").i(c);
        const Case_Result r = Solve_Load_Case(c, Pushover_Step_Loading(c), Trial_Case_Options(kExcessDeflectionAfter, "pushover case"));
        if (r.ended_run || r.outcome == Case_Outcome::Failed) {
            run.ended = true;
            return run;
        }
        // Excess deflection, not-a-number, mechanism and iteration-limit outcomes all land here.
        if (r.outcome != Case_Outcome::Converged) {
            run.failed_step = c;
            run.result = r;
            return run;
        }
        Record_Step(c);
        Step_Results_Written(c);
    }
    return run;
}

// A narrow report drops the two depth columns and widens the gap between columns from 1 to 4.
int Column_Count() { return options().b_PrintNarrowReport ? 6 : 8; }
int Column_Gap() { return options().b_PrintNarrowReport ? 4 : 1; }

// Writes the two head lines, a unit line chosen by unit system, then a dash line under every
// column.
void Write_Table_Head() {
    const int units = options().IUNITS;
    const int cols = Column_Count();
    const int gap = Column_Gap();
    Channel& rep = report();
    for (int row = 0; row < 3; ++row) {
        Record r = rep.write();
        // Continuing leaves the record just opened with nothing in it, so a job in neither unit
        // system gets an empty line.
        if (row == 2 && units != IUNITS_USCS && units != IUNITS_SI) continue;   // an empty line
        const int k = row < 2 ? row : (units == IUNITS_USCS ? 2 : 3);
        r.a(kHeads[0][k]);
        for (int c = 2; c <= cols; ++c) r.x(gap).a(kHeads[c - 1][k]);
    }
    Record r = rep.write();
    // The lengths cut the literal to the column width: 8 dashes for the first column, 10 for the
    // others.
    r.a(std::string_view("--------", kFirstColumnWidth));
    for (int c = 2; c <= cols; ++c) r.x(gap).a(std::string_view("----------", kColumnWidth));
}

// Writes one table row to the report and one record to the plot file. In a narrow report only
// values[0..3] are printed, because k runs from 3 to 6. The plot record always holds all six
// values, with the head moment where the report has the head shear.
void Write_Table_Row(int c) {
    const PushoverStep& s = optional_analyses().Pushover.Steps[c];
    const bool us = options().IUNITS == IUNITS_USCS;
    const int cols = Column_Count();
    const int gap = Column_Gap();
    const Head_Condition type = s.Condition;
    // Depths are held in inches in US customary jobs and printed in feet: 120 in prints as 10.
    const double depth_unit = us ? kInchesPerFoot : 1.0;
    Channel& rep = report();
    // stay() keeps the line open, so the Write_Real_Width calls continue it until Write_New_Line.
    rep.write().i(c, 5).x(3).x(gap).a(type == Head_Condition::Deflection_Moment ? " Free-head" : "Fixed-head").stay();
    const double values[6] = {s.Head_Deflection, s.Head_Shear, s.Max_Moment, s.Max_Shear,
                              s.Max_Moment_Depth / depth_unit, s.Max_Shear_Depth / depth_unit};
    for (int k = 3; k <= cols; ++k) {
        Write_Blanks(gap);
        Write_Real_Width(values[k - 3], kColumnWidth);
    }
    Write_New_Line();

    Record p = plot_file().write();
    p.i(c, 5).i(Load_Type_Of(type), 5);
    for (double v : {s.Head_Deflection, s.Head_Moment, s.Max_Moment, s.Max_Shear, s.Max_Moment_Depth / depth_unit,
                     s.Max_Shear_Depth / depth_unit})
        p.e(v, 15, 7);
    p.t(105).a(us ? kLine17US : kLine17SI);
}

}  // namespace

// A step past Num_Points is a fixed-head repeat of step c - n. With n = 5, step 7 holds the slope
// at the deflection of step 2. The second head value is 0 (no moment or no slope), and the thrust
// is the block's own.
Head_Loading Pushover_Step_Loading(int c) {
    const PushoverData& po = problem_data().Pushover_Data;
    const int n = po.Num_Points;
    const bool fixed = po.Head_Fixity == Pushover_Fixity::Fixed || c > n;
    const double y = Pushover_Step_Deflection(po, c > n ? c - n : c);
    return {fixed ? Head_Condition::Deflection_Slope : Head_Condition::Deflection_Moment, y, 0.0, po.Axial_Thrust};
}

// The thrust is checked before any step, and the scope spans the steps, the report and the error
// block. The table is written even when a step failed, before the Step_Failed hook and the error
// that the outcome selects.
bool Compute_Pushover_Analysis() {
    if (!options().b_ComputePushover) return true;
    const PushoverData& po = problem_data().Pushover_Data;
    PushoverResults& pr = optional_analyses().Pushover;
    // Reset so that only this call's converged steps are counted and printed.
    pr.Num_Free_Head_Steps = pr.Num_Fixed_Head_Steps = 0;
    const int steps = Step_Count(po);
    // Past a section's axial capacity no step has a solution, as a loading
    // case at the thrust has none: the run ends before the first step.
    if (steps > 0 && !Check_Step_Thrust("pushover analysis", po.Axial_Thrust)) return false;
    const Optional_Step_Scope own_curves;
    const Step_Run run = Run_Pushover_Steps(steps);
    if (run.ended) return false;
    // A push-over that stops keeps the steps it computed: the table and the
    // plot records hold them, and the error block follows.
    Write_Pushover_Results();
    // The hook runs only for a step that did not converge and did not end the run.
    if (run.failed_step != 0 && job_control().Step_Failed) job_control().Step_Failed(run.failed_step);
    const Case_Result& r = run.result;
    // No failed step means every step converged, whatever `result` holds.
    switch (run.failed_step == 0 ? Case_Outcome::Converged : r.outcome) {
        case Case_Outcome::Converged: return true;
        case Case_Outcome::Not_A_Number: return Stop_Pushover_Not_A_Number(r.iterations, run.failed_step);
        case Case_Outcome::Mechanism: {
            const Head_Loading step = Pushover_Step_Loading(run.failed_step);
            const Mechanism_Step named{step.condition == Head_Condition::Deflection_Slope, step.load1, Length_Unit(), r};
            return Stop_Mechanism("pushover case", run.failed_step, r.hinge, &named);
        }
        default: return Stop_Pushover_Step(run.failed_step, r);
    }
}

void Write_Pushover_Results() {
    const AnalysisOptions& o = options();
    if (!o.b_ComputePushover) return;
    const PushoverData& po = problem_data().Pushover_Data;
    const PushoverResults& pr = optional_analyses().Pushover;
    Channel& rep = report();
    Write_Centered_Heading("Results of Push-over Analysis");
    rep.write().a("Computation Methods Used for Push-over Analyses:");
    constexpr std::string_view kFixity[3] = {
        " - Computations use free-head conditions",
        " - Computations use fixed-head conditions",
        " - Computations use both free-head and fixed-head conditions",
    };
    constexpr std::string_view kDistribution[3] = {
        " - Computations use a logarithmic distribution of pile-head deflections",
        " - Computations use an arithmetic distribution of pile-head deflections",
        " - Computations use user-defined pile-head deflections",
    };
    rep.write().a(kFixity[Fixity_Code(po.Head_Fixity)]);
    // A code outside 0..2 prints no distribution line.
    if (po.Distribution >= 0 && po.Distribution <= 2) rep.write().a(kDistribution[po.Distribution]);
    rep.end_line();
    rep.write().a("Number of push-over steps").t(56).a("= ").i(po.Num_Points, 12);
    Write_Value_Line("Minimum pushover deflection", po.Min_Deflection, Length_Unit());
    Write_Value_Line("Maximum pushover deflection", po.Max_Deflection, Length_Unit());
    Write_Value_Line("Axial thrust force for pushover analysis", po.Axial_Thrust, Force_Unit());
    // Only the block's single thrust is passed, so the note lists at most one.
    if (Step_Count(po) > 0) Write_Step_Curves_Note(&po.Axial_Thrust, 1);
    rep.end_line();
    rep.end_line();

    Write_Table_Head();
    plot_file()
        .write()
        .i(pr.Num_Free_Head_Steps, 5)
        .i(pr.Num_Fixed_Head_Steps, 5)
        .i(Fixity_Code(po.Head_Fixity), 5)
        .t(105)
        .a("Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
    // Free and fixed push-overs print the steps counted under their own fixity. With both
    // fixities, the sum is printed, so a failure during the free-head steps leaves only those in
    // the table.
    const int free_steps = pr.Num_Free_Head_Steps, fixed_steps = pr.Num_Fixed_Head_Steps;
    switch (po.Head_Fixity) {
        case Pushover_Fixity::Free:
            for (int c = 1; c <= free_steps; ++c) Write_Table_Row(c);
            break;
        case Pushover_Fixity::Fixed:
            for (int c = 1; c <= fixed_steps; ++c) Write_Table_Row(c);
            break;
        case Pushover_Fixity::Free_And_Fixed:
            for (int c = 1; c <= free_steps + fixed_steps; ++c) Write_Table_Row(c);
            break;
    }
}

}  // namespace kavro
