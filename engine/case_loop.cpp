#include "engine/case_loop.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "engine/lrfd_distributed_loads.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "solver/settling.h"
#include "engine/optional_analyses.h"
#include "input/loading.h"
#include "input/node_layers.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "report/case_tables.h"
#include "report/past_peak_warning.h"
#include "report/unsettled_warning.h"
#include "report/report_writer.h"
#include "section/step_curves.h"
#include "soil/py_dispatch.h"
#include "soil/py_output_depths.h"

namespace kavro {

namespace {

// Starting secant modulus of a node in the ground, before any p-y pass.
constexpr double kInitialSoilModulus = 50000.0;
// Iterations run before convergence may be accepted: a modulus pass has to
// follow at least a few solutions before a small change means anything.
constexpr int kMinSolutions = 5;

// The share of the soil's load (Spring_Curve_Gap) by which the springs of a
// pass may miss their p-y curves and the pass still converge. At the usual
// tolerance a converged case misses by a few thousandths, 0.02 where a
// curve bends sharply near the pile's turning point; a looser tolerance
// leaves the springs further off (0.13 at 1E-2 in, 0.45 at 0.1 in, the
// largest accepted, on the first example). Springs that held the pile while
// they crept missed by 0.96 to 0.98.
constexpr double kSpringCurveShare = 0.5;
// Below this the estimate of iterations needed is a count; above it the
// conversion to a 64-bit integer would overflow.
constexpr double kMaxIterationEstimate = 9.2e18;

constexpr std::string_view kDashes36 = "------------------------------------";
constexpr std::string_view kDashes77 =
    "-----------------------------------------------------------------------------";

std::string_view Unit_Length_Trimmed() { return unit_labels().Unit_Length.trimmed(); }


// What the line of an iteration shows: the head deflection and the change
// of the pass, as the node model holds them after it.
struct Iteration_Figures {
    int it = 0;
    double y_top = 0.0;
    double change = 0.0;
    int change_node = 0;
    double change_of_change = 0.0;
};

Iteration_Figures Pass_Figures(int it) {
    const NodeModel& nm = nodes();
    return {it, nm.Deflection[1], nm.Max_Deflection_Change, nm.i_Max_Change_Node, nm.Delta_Max_Deflection_Change};
}

// "Iteration it," and from column 17 the head deflection and the change of
// the pass; the report's copy has one blank before "Y(top)".
void Write_Iteration_Line(Channel& ch, const Iteration_Figures& f, std::string_view y_label) {
    ch.write()
        .a("Iteration ")
        .i(f.it)
        .a(",")
        .t(17)
        .a(y_label)
        .e(f.y_top, 12, 4)
        .a(", dYmax =")
        .e(f.change, 12, 4)
        .a(" at node ")
        .i(f.change_node)
        .a(", Delta dYmax =")
        .e(f.change_of_change, 12, 4);
}

// The report lines of a solve's last five iterations, held until the case
// knows whether the state it ends with is that solve's: a case solved again
// after its limit shows the trace of the state it reports, not of a solve
// it left behind. A run a called routine ends (a pivot, a p-y criterion)
// drops them: its block describes that pass, not the trend before a limit.
struct Last_Five_Iterations {
    bool preamble = false;   // the solve reached the first of its last five
    int load_case = 0;
    int limit = 0;
    int count = 0;
    OneBased<Iteration_Figures, 5> lines;
    void clear() {
        preamble = false;
        count = 0;
    }
};
Last_Five_Iterations& last_five() { return Module_Storage<Last_Five_Iterations>::get(); }

void Hold_Last_Five_Line(int load_case, int limit, int it) {
    Last_Five_Iterations& h = last_five();
    if (it == limit - 4) {
        h.preamble = true;
        h.load_case = load_case;
        h.limit = limit;
    }
    h.lines[++h.count] = Pass_Figures(it);
}

// The end of Runtime Error 28, whichever text its report block has: the
// nodes whose deflection, soil modulus or EI is not a number, on the
// run-message file, and the status.
[[nodiscard]] bool End_Not_A_Number(int it) {
    const NodeModel& nm = nodes();
    Channel& msg = messages();
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        if (std::isnan(nm.Deflection[i]))
            msg.write().a("Iteration ").i(it).a(", computed deflection Y is not-a-number at node ").i(i);
        if (std::isnan(nm.Soil_Modulus[i]))
            msg.write().a("Iteration ").i(it).a(", computed soil modulus Es is not-a-number at node ").i(i);
        if (std::isnan(nm.Node_EI[i]))
            msg.write().a("Iteration ").i(it).a(", computed EI is not-a-number at node ").i(i);
    }
    // This error has no identifier: the status is stored without the line
    // that names one.
    return Stop_Without_End_Line(228);
}

[[nodiscard]] bool Stop_Not_A_Number(int it) {
    const NodeModel& nm = nodes();
    Channel& rep = report();
    rep.write().a("**** Runtime Error No. 28 ****").nl();
    if (std::isnan(nm.Deflection[1])) {
        rep.write().a("An error has occured when computing pile-top deflection.");
        rep.write().a("Top deflection is Not-A-Number after iteration ").i(it);
    } else {
        rep.write().a("An error has occured when computing maximum change in deflections.");
        rep.write().a("Maximum change in deflection is Not-A-Number after iteration ").i(it);
    }
    return End_Not_A_Number(it);
}

}  // namespace

void Write_Last_Five_Lines() {
    Last_Five_Iterations& h = last_five();
    Channel& rep = report();
    if (h.preamble) {
        rep.write().nl(2).a("Analysis Case ").i(h.load_case).a(" has failed to converge within ").i(h.limit).a(
            " iterations.").nl();
        rep.write().a("The following lines are a few of the results from the last five iterations.").nl();
    }
    for (int k = 1; k <= h.count; ++k) Write_Iteration_Line(rep, h.lines[k], " Y(top) =");
    h.clear();
}

// A converged case can still hold results that are no numbers: a head
// deflection of 1e300 converges while its moments overflow.
bool Check_Case_Results_Finite(int c, int it) { return Check_Results_Finite("loading case", c, it); }

namespace {

// The check of the results' balance multiplies each deflection by the
// pile's EI and by the axial load: where those products overflow, so does
// the check, and results it cannot judge are not results either.
bool Balance_Terms_Finite(int i) {
    const NodeModel& nm = nodes();
    const double y = nm.Deflection[i];
    if (!std::isfinite(nm.Node_EI[i] * y) || !std::isfinite(nm.Axial_Load * y)) return false;
    if (i != 1) return true;
    // The imaginary nodes above the head enter the head's shear.
    for (const double y_above : {nm.Head_Imaginary_Nodes[1], nm.Head_Imaginary_Nodes[2]})
        if (!std::isfinite(nm.Node_EI[1] * y_above)) return false;
    return true;
}

}  // namespace

bool Check_Results_Finite(std::string_view what, int c, int it) {
    const NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        Compute_Node_Response(i);   // in node order: the shear of i reads the moment of i-1
        const NodeResponse& r = nm.Node_Response_Current;
        if (std::isfinite(nm.Deflection[i]) && std::isfinite(r.Moment) && std::isfinite(r.Shear) &&
            std::isfinite(Node_Soil_Reaction(i)) && Balance_Terms_Finite(i))
            continue;
        report().write().a("**** Runtime Error No. 28 ****").nl();
        report().write().a("The results of ").a(what).a(" ").i(c).a(" are not finite numbers at node ").i(i).a(".");
        return End_Not_A_Number(it);
    }
    return true;
}

namespace {

[[nodiscard]] bool Stop_Excess_Deflection() {
    const double y1 = nodes().Deflection[1];
    const double limit = options().Max_Deflection_Limit;
    const std::string_view unit = unit_labels().Unit_Length.view();
    const std::string_view problem =
        "Problem:  The computed deflection is larger than the specified excess deflection limit.";
    const std::string_view solution1 =
        "Solution: Please check input values for pile loading and soil properties for accuracy ";
    const std::string_view solution2 = "          and/or increase the diameter and/or length of the pile if necessary.";
    const std::string_view cause = "          This error may be due to overloading the pile or bad input data.";

    Channel& rep = report();
    rep.write().nl(2).a("**** Runtime Error No. 9 ****").nl();
    rep.write().a("An error in the analysis was detected by the program. ").nl();
    rep.write().a(problem).nl();
    rep.write().a("          The computed deflection of the pile head is ").e(y1, 12, 4).a(" ").a(unit);
    rep.write().a("          The specified excess deflection limit is    ").e(limit, 12, 4).a(" ").a(unit);
    rep.write().a(cause).nl();
    rep.write().a(solution1);
    rep.write().a(solution2).nl();

    Channel& msg = messages();
    msg.write().nl(2).a("**** Runtime Error No. 9 ****").nl();
    msg.write().a("An error in the analysis was detected by the program. ").nl();
    msg.write().a(problem);
    msg.write().a("          The computed deflection of the pile head is ").e(y1, 12, 4).a(" ").a(unit);
    msg.write().a("          The specified excess deflection limit is    ").e(limit, 12, 4).a(" ").a(unit).nl();
    msg.write().a(cause).nl();
    msg.write().a(solution1).nl();
    msg.write().a(solution2).nl();
    return Stop_Runtime_Error(9);
}

// "greater than d unit." and the advice not to go above the upper limit.
void Write_Tolerance_Advice(bool us, std::string_view last_line) {
    Channel& rep = report();
    rep.write().a("The current value for convergence tolerance is less than the recommended upper limit of ");
    rep.write().a(us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                     : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    rep.write().a("greater than ").e(nodes().Max_Deflection_Change, 12, 4).a(" ").a(Unit_Length_Trimmed()).a(".").nl();
    rep.write().a(last_line).nl();
}

constexpr std::string_view kUSAdvice = "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
constexpr std::string_view kSIAdvice =
    "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.";

// Upper limits of a sensible tolerance: 0.0001 inch, and its metric 2.54e-6 m.
constexpr double kUSToleranceLimit = 0.0001;
constexpr double kSIToleranceLimit = 2.54e-06;

void Write_Recommendations() {
    const NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    const double d = nm.Max_Deflection_Change;
    const double t = o.Convergence_Tolerance;
    const int L = o.Iterations_Limit;
    const bool us = o.IUNITS == IUNITS_USCS;
    const bool si = o.IUNITS == IUNITS_SI;
    Channel& rep = report();

    // Iterations to close the remaining gap at the last pass's rate.
    const double E = std::fabs(L + (d - t) / nm.Delta_Max_Deflection_Change);
    if (!std::isfinite(E) || !(E < kMaxIterationEstimate)) {
        rep.write().a("The estimated number of iterations needed to obtain a solution cannot be computed.");
        rep.write().a("for the current convergence limit values.").nl();
        if (us && t < kUSToleranceLimit && L <= 1000 && d < kUSToleranceLimit) Write_Tolerance_Advice(true, kUSAdvice);
        if (si && t < kSIToleranceLimit && d < kSIToleranceLimit)
            Write_Tolerance_Advice(false, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
        return;
    }
    const std::int64_t N = static_cast<std::int64_t>(E);
    rep.write().a("The estimated number of iterations needed to obtain a solution for the current convergence ");
    rep.write().a("tolerance value is ").i(N).a(" iterations.").nl();
    if (!us && !si) return;

    const double limit = us ? kUSToleranceLimit : kSIToleranceLimit;
    if (t < limit && (si || L <= 1000)) {
        if (N < 1000) {
            rep.write().a("A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (N > 1000) {
            rep.write().a(us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                             : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
            rep.write().a("solution can only be obtained if the convergence tolerance is increased in value.").nl();
        }
        if (d < limit) Write_Tolerance_Advice(us, us ? kUSAdvice : kSIAdvice);
    }
    if (d >= limit) {
        if (L < 1000 && N < 1000) {
            rep.write().a("The analysis of convergence performance found that it is not likely that a ");
            rep.write().a("solution can be obtained by changing the solution criteria for this problem. ");
            rep.write().a("However, the maximum number of iterations is less than 1000, so a solution ");
            rep.write().a("may be obtained by raising the maximum number of iterations to 1000.").nl();
        } else if (L >= 1000 || N > 1000) {
            rep.write().a("The analysis of convergence performance found that it is not possible to obtain a ");
            rep.write().a("solution by changing the solution criteria for this problem. This indicates that  ");
            rep.write().a("the pile is loaded above its structural and/or geotechnical capacity.");
        }
    }
}

// Once case 1 has converged, the p-y curves at the output depths (plot
// record Line 6 when none are printed); the p-y passes of every later case
// are solution passes again. The echo has checked the depths (one outside
// the pile ends the run), so the depths read are the depths printed, and an
// option without depths prints none.
[[nodiscard]] bool Report_Case1_py_Curves() {
    if (!options().b_PrintPYCurves || problem_data().Num_PY_Output_Depths <= 0) {
        plot_file().write().a("    0").t(105).a("Line 6 : number of output p-y curves");
        return true;
    }
    RunState& rs = run_state();
    rs.PY_Report_Mode = kPYReportMode;
    if (!Report_py_Curves_At_Depths()) return false;
    rs.PY_Report_Mode = kPYSolutionMode;
    return true;
}

[[nodiscard]] bool Report_Converged_Case(int c, const Head_Loading& head, const Case_Result& r) {
    int iterations = r.iterations;
    messages().write().nl().a("The convergence criteria have been met for load case ").i(c);
    if (!Check_Pass_Stability() || !Check_Sway_Stability() || !Check_Case_Results_Finite(c, iterations)) return false;
    if (c == 1 && !Report_Case1_py_Curves()) return false;
    Clear_Section_Case_Maxima(c);
    int case_number = c;
    if (!Write_Load_Case_Results(case_number, iterations)) return false;
    Warn_Case_State(Case_Kind_Name(), c, r);
    Write_Path_Short(report(), head, r);
    if (job_control().Case_Results_Written) job_control().Case_Results_Written(c);
    if (options().b_UseLRFD) {
        // The length study belongs to a LOADING case; a combination has none.
        plot_file().write().a("    0").t(105).a("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ").i(c);
    } else if (loading().b_Ytop_vs_Length[c]) {
        messages().write().nl().a("Computing top deflection vs. pile embedment length for load case ").i(c).a(".");
        if (!Compute_Ytop_vs_Pile_Length(c)) return false;
    } else {
        plot_file().write().a("    0").t(105).a("Line 11: Num. points on Ytop vs. Length curve for load case ").i(c);
    }
    messages().write().nl().a("Completed Analysis for Load Case ").i(c).nl();
    return true;
}

[[nodiscard]] bool Run_Loading_Case(int c) {
    Set_Up_Loading_Case(c);
    if (Run_Failed()) return false;
    const Head_Loading head = options().b_UseLRFD ? LRFD_Head_Loading(c) : Case_Head_Loading(c);
    const Case_Result r = Solve_Load_Case(c, head, Case_Solve_Options{});
    if (r.ended_run) return false;
    if (r.outcome == Case_Outcome::Converged) return Report_Converged_Case(c, head, r);
    return true;
}

}  // namespace

void Set_Up_Loading_Case(int c) {
    NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    nm.i_Load_Case = c;
    nm.i_DistLoad_Profile = o.b_UseDistributedLoading_All ? c : 0;
    // A combination's distributed load comes from the load groups, factored
    // below; the LOADING profiles do not apply to it.
    Set_Up_Case_Nodes(pile_sections().Pile_Length, o.b_UseLRFD ? -1 : nm.i_DistLoad_Profile);
    if (Run_Failed()) return;
    if (o.b_UseLRFD) Compute_Distributed_Loads();
    Set_Node_Soil_Movements(Case_Soil_Movement_Profile(c));
    messages().write().a("Computing lateral response of pile for load number ").i(c);
    // Warning counts run over the whole call: the summary covers every case.
    Clear_Case_Deflections();
    if (!o.b_UseLRFD) return;
    nm.Node_Lateral_Load.fill(0.0);
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        nm.Node_Distributed_Load[i] = fn_Factored_Dist_Load(i, c);
        nm.Node_Lateral_Load[i] = nm.Node_Distributed_Load[i];
    }
}

// Every slot: the nodes, the imaginary node below the tip and the spares.
void Clear_Case_Deflections() { nodes().Deflection.fill(0.0); }

void Start_Case_From_Rest() {
    Clear_Case_Deflections();
    nodes().Head_Imaginary_Nodes.fill(0.0);
}

namespace {

// No node a hinge, past its curve's peak, or node 2 on its own EI, and the
// head no held hinge: each case finds its own.
void Clear_Hinge_Marks(NodeModel& nm) {
    nm.Node_Past_Curve_End.fill(0);
    nm.Node_Past_Peak.fill(0);
    nm.Node2_Own_EI = false;
    nm.Head_Hinge_Held = false;
    nm.Head_Hinge_Rotation = 0.0;
}

}  // namespace

void Restart_Case_Nodes() {
    NodeModel& nm = nodes();
    Start_Case_From_Rest();
    for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Node_Lateral_Load[i] = nm.Node_Distributed_Load[i];
    Clear_Hinge_Marks(nm);
}

Head_Loading Case_Head_Loading(int c) {
    const Loading& ld = loading();
    const OneBased<double, 3>& row = ld.LoadCase_Table[c];
    return {ld.i_Load_Type[c], row[kLoadColumn1], row[kLoadColumn2], row[kAxialLoadColumn]};
}

Head_Loading LRFD_Head_Loading(int c) {
    const OneBased<double, 3>& v = run_state().LRFD_Factored_Loads[c];
    return {Head_Condition::Shear_Moment, v[kLRFDShear], v[kLRFDMoment], v[kLRFDAxial]};
}

void Set_Head_Values(const Head_Loading& head) {
    NodeModel& nm = nodes();
    const double load1 = head.load1, load2 = head.load2;
    nm.Tip_Shear_Force = 0.0;
    nm.i_Type_BC = head.condition;
    nm.Axial_Load = head.axial;
    switch (head.condition) {
        case Head_Condition::Shear_Moment: nm.Head_Shear = load1; nm.Head_Moment = load2; break;
        case Head_Condition::Shear_Slope: nm.Head_Shear = load1; nm.Head_Slope = load2; break;
        case Head_Condition::Shear_Rotational_Stiffness: nm.Head_Shear = load1; nm.Head_Rot_Stiffness = load2; break;
        case Head_Condition::Deflection_Moment: nm.Head_Deflection = load1; nm.Head_Moment = load2; break;
        case Head_Condition::Deflection_Slope: nm.Head_Deflection = load1; nm.Head_Slope = load2; break;
    }
}

double Axial_Load_In_Thrust_Units() { return Step_Thrust(nodes().Axial_Load); }

void Update_EI_For_Axial_Load() {
    const double P = Axial_Load_In_Thrust_Units();
    Update_Nodal_EI(Thrust_Curve_Index(P), P);
}

void Set_Up_Case_Nodes(double L, int dist_load_profile) {
    NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    run_state().Pile_Length = L;
    nm.Increment_Length = L / options().Num_Pile_Increments;
    const double cos_batter = std::cos(problem_data().Pile_Batter);
    nm.Node_Distributed_Load.fill(0.0);
    nm.Node_Lateral_Load.fill(0.0);
    for (int i = 1; i <= N; ++i) {
        nm.Node_Depth[i] = (i - 1) * nm.Increment_Length;
        nm.Node_Vertical_Depth[i] = nm.Node_Depth[i] * cos_batter;
        if (dist_load_profile >= 0) {
            nm.Node_Distributed_Load[i] = fn_DistLoad_at_Node(nm.Node_Depth[i], dist_load_profile);
            nm.Node_Lateral_Load[i] = nm.Node_Distributed_Load[i];
        }
        // The elastic EI too: a case must not start from the EI that an
        // earlier case (or a shorter trial pile) left at these nodes.
        nm.Node_EI[i] = Get_Pile_Props_at_Depth(nm.Node_Depth[i]).Pile_EI;
        nm.Node_EI_Elastic[i] = nm.Node_EI[i];
    }
    // Elastic EI everywhere: no node is a hinge yet.
    Clear_Hinge_Marks(nm);
    // The tip sits at the pile length exactly; its vertical depth keeps the
    // product above.
    nm.Node_Depth[N] = L;
    Assign_Nodes_To_Sections(N);
    if (Run_Failed()) return;
    Assign_Nodes_To_Layers(N);
}

void Set_Node_Soil_Movements(int p) {
    NodeModel& nm = nodes();
    // A case without a profile has no movements, whatever the previous case had.
    nm.Node_Soil_Movement.fill(0.0);
    if (p >= 0 && p <= kMaxLoadCases && loading().Soil_Movement_Profiles[p].Num_Points > 1)
        Compute_Soil_Movement_At_Nodes(nm.Num_Nodes, p);
}

int Case_Soil_Movement_Profile(int c) {
    const AnalysisOptions& o = options();
    if (o.b_UseSoilMovement_All) return c;
    if (o.b_UseSoilMovement_One) return 0;
    return -1;
}

Case_Solve_Options Trial_Case_Options(int excess_deflection_after, std::string_view trial_name) {
    Case_Solve_Options opt;
    opt.write_iteration_messages = false;
    opt.write_last_five_lines = false;
    opt.initial_ei_update = Case_EI_Update::Always;
    opt.iteration_ei_update = Case_EI_Update::Always;
    opt.initial_massive_rock = false;
    opt.nan_check = Case_NaN_Check::Return_Outcome;
    opt.excess_deflection_after = excess_deflection_after;
    opt.stop_on_excess_deflection = false;
    opt.stop_on_iteration_limit = false;
    opt.stop_on_mechanism = false;
    opt.finite_results_of = trial_name;
    opt.past_peak_of = trial_name;
    opt.report_solution_notes = false;
    return opt;
}


std::string_view Case_Kind_Name() { return options().b_UseLRFD ? "LRFD load case" : "load case"; }

void Warn_Case_State(std::string_view what, int c, const Case_Result& r) {
    Warn_State_Past_Peak(what, c);
    if (r.unsettled) Warn_Unsettled_State(what, c, r.iterations, r.settling);
}

void Save_State(Case_Snapshot& s) {
    s.nodes = nodes();
    s.buckling_pivot_node = solver_storage().Buckling_Pivot_Node;
    s.buckling_pivot_value = solver_storage().Buckling_Pivot_Value;
}
void Restore_State(const Case_Snapshot& s) {
    nodes() = s.nodes;
    solver_storage().Buckling_Pivot_Node = s.buckling_pivot_node;
    solver_storage().Buckling_Pivot_Value = s.buckling_pivot_value;
}

namespace {

// The pass of an iteration that met the tolerance, and the hinges' verdict
// with it, but had not settled: the one of them that left the least still
// to go, against its largest deflection. Where the passes after it reach
// the iteration limit without settling, it is the iteration's state.
struct Unsettled_Pass {
    bool kept = false;
    int iteration = 0;
    Settling_Estimate settling;
    Case_Snapshot state;
};
Unsettled_Pass& unsettled_pass() { return Module_Storage<Unsettled_Pass>::get(); }

// Only a pass that approaches its state (a rate below 1) is kept: one whose
// deflections still grow by a factor a pass shows no state near it.
void Keep_Unsettled_Pass(int it, const Settling_Estimate& s) {
    Unsettled_Pass& u = unsettled_pass();
    if (!(s.rate < 1.0)) return;
    if (u.kept && !(s.remaining * u.settling.largest < u.settling.remaining * s.largest)) return;
    u.kept = true;
    u.iteration = it;
    u.settling = s;
    Save_State(u.state);
}

}  // namespace

Case_Result Iterate_Load_Case(int load_case, const Head_Loading& head, const Case_Solve_Options& opt) {
    Set_Head_Values(head);
    NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    const double ground = soil_profile().Ground_Surface_Depth;
    auto wanted = [&o](Case_EI_Update u) { return u == Case_EI_Update::Always || o.i_Analysis_Type >= i_Analysis_Full; };
    const bool initial_ei = wanted(opt.initial_ei_update);
    const bool iteration_ei = wanted(opt.iteration_ei_update);
    Case_Result r;
    auto ended = [&r] {
        r.ended_run = true;
        return r;
    };
    // A block of this solve that ends the run follows the lines it held.
    auto held_lines = [&opt] {
        if (opt.write_last_five_lines) Write_Last_Five_Lines();
    };
    auto mechanism = [&](const Hinge_Finding& hinge) {
        r.outcome = Case_Outcome::Mechanism;
        r.hinge = hinge;
        if (opt.stop_on_mechanism) {
            held_lines();
            if (!Stop_Mechanism(Case_Kind_Name(), load_case, hinge)) return ended();
        }
        return r;
    };
    if (opt.write_last_five_lines) last_five().clear();

    // A moment the head's condition imposes stands in the head's section by
    // equilibrium alone: past its capacity no pass can carry it.
    const Hinge_Finding given = Find_Head_Moment_Past_Capacity();
    if (given.fault != Hinge_Fault::None) return mechanism(given);

    for (int i = 1; i <= nm.Num_Nodes; ++i)
        nm.Soil_Modulus[i] = ground > nm.Node_Vertical_Depth[i] ? 0.0 : kInitialSoilModulus;
    if (!Compute_py_Initial_Rock(opt.initial_massive_rock)) return ended();
    if (initial_ei) {
        Update_EI_For_Axial_Load();
        if (Run_Failed()) return ended();
    }
    if (!Compute_py_Curves(1)) return ended();

    const int limit = o.Iterations_Limit;
    const double tol = o.Convergence_Tolerance;
    Hinge_Watch watch;
    Unsettled_Pass& unsettled = unsettled_pass();
    unsettled.kept = false;
    // The state of pass r.iterations as the case's: the change of the
    // deflections passes a node that is no number.
    auto converged = [&] {
        r.outcome = Case_Outcome::Converged;
        if (!opt.finite_results_of.empty() && !Check_Results_Finite(opt.finite_results_of, load_case, r.iterations)) {
            r.outcome = Case_Outcome::Failed;
            return ended();
        }
        return r;
    };
    for (int it = 1; it <= limit; ++it) {
        r.iterations = it;
        nm.Case_Max_Moment = 0.0;
        nm.Max_Combined_Stress = 0.0;
        nm.Case_Max_Shear = 0.0;
        const double change_before = it == 1 ? 0.0 : nm.Max_Deflection_Change;
        if (!opt.stop_on_small_pivot) {
            if (Solve_Pile_Pass_Quietly(it) == Pass_Status::Small_Pivot) return r;   // outcome Failed
        } else if (!Solve_Pile_Iteration(it)) {
            return ended();
        }
        watch.Record_Pass(it);
        Record_Settling_Pass(it);

        if (opt.nan_check != Case_NaN_Check::None &&
            (std::isnan(nm.Deflection[1]) || std::isnan(nm.Max_Deflection_Change))) {
            r.outcome = Case_Outcome::Not_A_Number;
            if (opt.nan_check == Case_NaN_Check::Runtime_Error_28) {
                held_lines();
                if (!Stop_Not_A_Number(it)) return ended();
            }
            return r;
        }
        if (opt.write_iteration_messages) Write_Iteration_Line(messages(), Pass_Figures(it), "Y(top) =");
        nm.Min_Deflection_Change =
            it == 1 ? nm.Max_Deflection_Change : std::fmin(nm.Min_Deflection_Change, nm.Max_Deflection_Change);
        nm.Largest_Rebound = std::fmax(it == 1 ? 0.0 : nm.Largest_Rebound,
                                       Rebound_Factor(change_before, nm.Max_Deflection_Change, tol));

        // The trend of the last five iterations is held for the report
        // before the convergence test, in case the limit is reached.
        if (opt.write_last_five_lines && it > limit - 5) Hold_Last_Five_Line(load_case, limit, it);

        if (it == 1) {
            nm.Passes_Off_Curves = 0;
            nm.Off_Curves_Share = 0.0;
            nm.Passes_Unsettled = 0;
            nm.Unsettled_Rate = 0.0;
        }
        bool within_tolerance = Case_Within_Tolerance(tol);
        // Deflections that stop changing are a state only where the springs
        // that gave them lie on their curves: springs far stiffer than their
        // curves hold the pile too still for the tolerance to see it creep.
        if (within_tolerance && it > kMinSolutions) {
            const double share = Measure_Spring_Curve_Gap().Share();
            if (Run_Failed()) return ended();
            if (!(share <= kSpringCurveShare)) {
                within_tolerance = false;
                ++nm.Passes_Off_Curves;
                nm.Off_Curves_Share = share;
            }
        }
        if (within_tolerance && it > kMinSolutions) {
            const Hinge_Verdict v = Judge_Hinges(Case_Point::Converged, tol, watch, opt.judge_stability);
            // A pass that met the tolerance before its state settled is no
            // state to judge: the iteration goes on, and keeps the pass in
            // case nothing settles.
            const Settling_Estimate settling = Estimate_Case_Settling();
            if (v.action == Hinge_Action::Release_Node_2) {
                Release_Node_2();
            } else if (!settling.settled) {
                ++nm.Passes_Unsettled;
                nm.Unsettled_Rate = settling.rate;
                if (v.action == Hinge_Action::Converge) Keep_Unsettled_Pass(it, settling);
            } else if (v.action == Hinge_Action::Mechanism) {
                return mechanism(v.finding);
            } else if (v.action == Hinge_Action::Converge) {
                return converged();
            }
        }
        if (it > kMinSolutions && Head_Hinge_Turns_On(tol)) {
            const Hinge_Verdict v = Judge_Hinges(Case_Point::Pile_At_Rest, tol, watch, opt.judge_stability);
            if (v.action == Hinge_Action::Mechanism) return mechanism(v.finding);
            if (v.action == Hinge_Action::Release_Node_2) Release_Node_2();
        }
        if (!within_tolerance && it > opt.excess_deflection_after &&
            std::fabs(nm.Deflection[1]) >= o.Max_Deflection_Limit) {
            const Hinge_Verdict v = Judge_Hinges(Case_Point::Deflection_Limit, tol, watch, opt.judge_stability);
            if (v.action == Hinge_Action::Mechanism) return mechanism(v.finding);
            r.outcome = Case_Outcome::Excess_Deflection;
            if (opt.stop_on_excess_deflection) {
                held_lines();
                if (!Stop_Excess_Deflection()) return ended();
            }
            return r;
        }

        if (!Compute_py_Dispatch_Pass()) return ended();
        if (iteration_ei) {
            Update_EI_For_Axial_Load();
            if (Run_Failed()) return ended();
        }
    }

    if (unsettled.kept) {
        // The pass kept that met the tolerance, as the case's state.
        Restore_State(unsettled.state);
        r.iterations = unsettled.iteration;
        r.unsettled = true;
        r.settling = unsettled.settling;
        return converged();
    }
    if (limit >= 1) {
        const Hinge_Verdict v = Judge_Hinges(Case_Point::Iterations_Limit, tol, watch, opt.judge_stability);
        if (v.action == Hinge_Action::Mechanism) return mechanism(v.finding);
    }
    r.outcome = Case_Outcome::Not_Converged;
    return r;
}

namespace {

// The moment of a finding against its section: the moment line labelled
// `label`, the capacity and the case's axial load.
void Write_Moment_Against_Capacity(Channel& ch, std::string_view label, const Hinge_Finding& f) {
    const UnitLabels& u = unit_labels();
    const std::string_view moment_unit = u.Unit_Moment.trimmed();
    ch.write().a(label).e(f.moment, 12, 4).a(" ").a(moment_unit);
    ch.write().a("          Moment capacity of the section        = ").e(f.capacity, 12, 4).a(" ").a(moment_unit);
    // Past the end of a curve that falls after its peak the node holds less
    // than the section carried on the way.
    const double largest = Node_Section_Capacity(f.node, Curve_Moment::Largest);
    if (largest > f.capacity)
        ch.write().a("          Largest moment of the section's curve = ").e(largest, 12, 4).a(" ").a(moment_unit);
    ch.write().a("          at the axial load of the case         = ").e(nodes().Axial_Load, 12, 4).a(" ").a(
        u.Unit_Force.trimmed()).nl();
}

// The tolerance that lets a cycling hinge settle: 1E-3 in, or the same
// length in metres.
constexpr double kLooseToleranceInches = 1.0e-3;
constexpr double kLooseToleranceMetres = 2.54e-5;
constexpr std::string_view kLooseToleranceUS = "or raise ConvergenceTolerance to 1E-3 in,";
constexpr std::string_view kLooseToleranceSI = "or raise ConvergenceTolerance to 2.54E-5 m,";


// A trace thrown back from near convergence with a node at its capacity:
// what it shows and what to do. A case may cycle so to its limit, or settle
// after some cycles: more iterations are offered where the limit allows
// them, the looser tolerance only where the case's is tighter.
// What to do where a hinge may keep a case from settling: more iterations
// where the limit allows them, another mesh, the looser tolerance where the
// case's is tighter, and the result judged as `judge` says.
void Write_Settling_Remedy(Channel& rep, std::string_view judge) {
    const AnalysisOptions& o = options();
    const bool us = o.IUNITS == IUNITS_USCS;
    if (o.Iterations_Limit < kMostIterations)
        rep.write().a("Raise IterationsLimit to ").i(kMostIterations).a(", change NumberPileIncrements by ten or so,");
    else
        rep.write().a("Change NumberPileIncrements by ten or so,");
    if (o.Convergence_Tolerance < (us ? kLooseToleranceInches : kLooseToleranceMetres))
        rep.write().a(us ? kLooseToleranceUS : kLooseToleranceSI);
    rep.write().a(judge);
    rep.write().a("take it where they agree within the accuracy wanted.");
}

void Write_Hinge_Cycle(Channel& rep) {
    rep.write().nl().a("The change in nodal deflections came within ").i(kSettledWithin).a(
        " times the tolerance, then rose more than");
    rep.write().i(kReboundFactor).a(" times in one iteration: a hinge at its capacity unloaded and threw the pile back. The");
    rep.write().a("cycle may repeat, or the case may settle after more of them.");
    Write_Settling_Remedy(rep, "and judge the result by neighbouring meshes, whether or not it came after such cycles:");
}

// After the recommendations of Runtime Error 10: a node of the last pass at
// or past its section's capacity, and the two things that can mean.
void Write_Node_At_Capacity(Channel& rep) {
    const Hinge_Finding f = Find_Node_At_Capacity();
    if (f.fault == Hinge_Fault::None) return;
    rep.write().nl().a("In the last iteration the pile section at node ").i(f.node).a(", ").f(
        Node_Depth_In_Report_Units(f.node), 0, 3).a(" ").a(unit_labels().Unit_Depth.trimmed()).a(
        " below the pile head,");
    rep.write().a("is at or past its moment capacity:");
    Write_Moment_Against_Capacity(rep, "          Bending moment in the last iteration  = ", f);
    rep.write().a("Either the loads need more moment than the pile carries there, and no solution exists, or a");
    rep.write().a("plastic hinge is still settling there, and more iterations may find the solution.");
    if (Shows_Hinge_Cycle(nodes().Largest_Rebound)) Write_Hinge_Cycle(rep);
}

// After the recommendations of Runtime Error 10: passes whose deflections
// met the tolerance were refused because the springs had not reached their
// curves.
void Write_Springs_Off_Curves(Channel& rep) {
    const NodeModel& nm = nodes();
    if (nm.Passes_Off_Curves == 0) return;
    rep.write().nl().a("In ").i(nm.Passes_Off_Curves).a(
        " iterations the nodal deflections changed by less than the tolerance, but the soil");
    rep.write().a("springs had not reached their p-y curves: in the last of them the reactions the curves give");
    rep.write().a("at the nodes' deflections differed from the springs' by ").f(100.0 * nm.Off_Curves_Share, 0, 1).a(
        " percent of the soil's load, where");
    rep.write().a("").i(static_cast<int>(100.0 * kSpringCurveShare)).a(
        " percent is accepted. Springs far stiffer than their curves can hold the pile too still for");
    rep.write().a("its deflections to show that it is still moving: raise IterationsLimit, and check the soil");
    rep.write().a("values for extreme magnitudes, such as an Epsilon-50 or a p-y curve far stiffer than the pile.");
}

// After the recommendations of Runtime Error 10: passes whose deflections
// met the tolerance were refused because the iteration had not settled.
void Write_Passes_Unsettled(Channel& rep) {
    const NodeModel& nm = nodes();
    if (nm.Passes_Unsettled == 0) return;
    rep.write().nl().a("In ").i(nm.Passes_Unsettled).a(
        " iterations the nodal deflections changed by less than the tolerance, but the");
    rep.write().a("iteration had not settled: in the last of them each change of the deflections was").f(
        nm.Unsettled_Rate, 8, 4);
    rep.write().a("times the one before, where a state is taken once what that rate leaves to go is within");
    rep.write().f(100.0 * kSettledShare, 0, 2).a(
        " percent of the pile's largest deflection (a rate of 1 or more leaves no end). Springs far");
    rep.write().a("stiffer than their curves, or a tolerance loose against the deflection, stop the changes");
    rep.write().a("short of the state: raise IterationsLimit, and check the soil values for extreme magnitudes.");
}

}  // namespace

void Write_Unsettled_Held_Head(Channel& rep) {
    rep.write().nl().a("Neither the iteration with the head held nor the one with the head as a hinge settled");
    rep.write().a("within IterationsLimit, which does not show that no state exists: a hinge at its");
    rep.write().a("capacity can swing about a state that more iterations or a looser tolerance reach.");
    Write_Settling_Remedy(rep, "and judge the result by neighbouring meshes and tolerances:");
}

double Rebound_Factor(double before, double after, double tolerance) {
    before = std::fabs(before);
    if (!(before > 0.0) || before > kSettledWithin * tolerance) return 0.0;
    return std::fabs(after) / before;
}

void Write_Nonconvergence_Report() {
    const NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    const std::string_view unit = Unit_Length_Trimmed();
    Channel& rep = report();
    rep.write().nl(2).a(kDashes36);
    rep.write().a("  ****  Runtime Error No. 10  ****  ");
    rep.write().a(kDashes36).nl();
    rep.write().a("The analysis failed to converge within the limit of ").i(o.Iterations_Limit).a(" iterations.").nl();
    struct Figure {
        std::string_view label;
        double value;
    };
    const Figure figures[4] = {
        {"Maximum change in nodal deflections                      = ", nm.Max_Deflection_Change},
        {"Maximum change in nodal deflections from prior iteration = ", nm.Delta_Max_Deflection_Change},
        {"Minimum change in nodal deflections in all interations   = ", nm.Min_Deflection_Change},
        {"Specified convergence tolerance on nodal deflections     = ", o.Convergence_Tolerance},
    };
    for (int k = 0; k < 4; ++k) rep.write().a(figures[k].label).e(figures[k].value, 12, 4).a(" ").a(unit).nl(k == 3 ? 2 : 1);
    rep.write().a(kDashes77);
    rep.write().a("         Analysis of Convergence Performance and Recommendations for         ");
    rep.write().a("         Modification of Iterations Limit and Convergence Tolerance          ");
    rep.write().a(kDashes77).nl();
    rep.write().a("The following recommendations are made on the basis of an analysis of ");
    rep.write().a("convergence performance for the last analysis. ").nl();
    Write_Recommendations();
    Write_Springs_Off_Curves(rep);
    Write_Passes_Unsettled(rep);
    Write_Node_At_Capacity(rep);
}

namespace {

constexpr std::string_view kMechanismSolution = "Solution: Reduce the loads on the pile head, or use a stronger pile section.";

// The advice for a push-over step whose head, pushed to its deflection,
// settled past the peak of its curve: a state with the head past the
// curve's end, a hinge holding the curve's last moment, is found as a free
// head given the deflection under that moment.
void Write_Step_Past_Peak_Advice(Channel& ch, const Hinge_Finding& f) {
    if (f.fault != Hinge_Fault::Past_Peak || f.node != 1) {
        ch.write().a("Solution: Push the pile head less far, or use a stronger pile section.");
        return;
    }
    ch.write().a("Solution: A state with the head past the end of its curve, turning as a hinge that");
    ch.write().a("          holds the curve's last moment, may stand: run the step as a loading case of");
    ch.write().a("          load type 4, its deflection given with that moment at the head, and keep it");
    ch.write().a("          where the pile below the head turns the way the moment turns it. Otherwise");
    ch.write().a("          push the head less far, or use a section whose curve does not fall.");
}

void Write_Mechanism_Block(Channel& ch, std::string_view what, int c, const Hinge_Finding& f, const Mechanism_Step* step,
                           bool solved_again_in_vain) {
    const double depth = Node_Depth_In_Report_Units(f.node);
    const std::string_view depth_unit = unit_labels().Unit_Depth.trimmed();
    ch.write().nl(2).a("**** Runtime Error No. 58 ****").nl();
    if (step) {
        ch.write().a("Push-over step ").i(c).a(step->fixed_head ? ", a fixed head pushed to " : ", a free head pushed to ").e(
            step->deflection, 12, 4).a(" ").a(step->unit).a(", ends the analysis:");
        ch.write().a("the steps before it stand in the table above.").nl();
    }
    std::string_view label;
    if (f.fault == Hinge_Fault::Ran_Away) {
        const std::string_view limit = f.point == Case_Point::Iterations_Limit ? "the iteration limit"
                                                                                : "the excess deflection limit";
        // What the run found is an iteration from rest that ran away, no
        // proof that no state exists: near the pile's capacity one may.
        ch.write().a("Problem:  The pile of ").a(what).a(" ").i(c).a(" ran away from a plastic hinge at node ").i(f.node).a(",");
        ch.write().a("          ").f(depth, 0, 3).a(" ").a(depth_unit).a(
            " below the pile head: each pass moved the pile no less than the one");
        ch.write().a("          before until ").a(limit).a(" stopped the analysis, and the iteration");
        ch.write().a("          from rest found no state. Either the loads need more moment there than the");
        ch.write().a("          section carries, or they lie close to what the pile holds and a state exists");
        ch.write().a("          that the iteration from rest did not reach.");
        label = "          Bending moment in the last pass       = ";
    } else if (f.fault == Hinge_Fault::Past_Peak) {
        // What the verdict tested is the state the iteration settled in, no
        // other: where the node is on the falling branch, a state with it
        // past the curve's end, a hinge holding the last moment, may stand.
        ch.write().a("Problem:  The pile of ").a(what).a(" ").i(c).a(" cannot stand with the section at node ").i(
            f.node).a(", ").f(depth, 0, 3).a(" ").a(depth_unit).a(" below");
        if (f.past_curve_end) {
            ch.write().a("          the pile head, past the end of its moment-curvature curve, which falls after its");
            ch.write().a("          peak: the node turns as a hinge holding the curve's last moment, and the soil and");
            ch.write().a("          the rest of the pile cannot hold the pile as it turns.");
        } else {
            ch.write().a("          the pile head, on the falling branch of its moment-curvature curve past the peak:");
            ch.write().a("          there the section softens as it bends faster than the soil and the rest of the");
            ch.write().a("          pile can hold it. A state with the node past the curve's end, turning as a hinge");
            ch.write().a("          that holds the curve's last moment, may exist; the analysis does not search for it.");
        }
        label = "          Bending moment reached at the node    = ";
    } else if (f.fault == Hinge_Fault::Overturned && f.upper_hinge != 0) {
        // A link: the pile between two hinges turns about both, which no
        // soil above a single hinge explains.
        const double upper = Node_Depth_In_Report_Units(f.upper_hinge);
        ch.write().a("Problem:  The axial load of ").a(what).a(" ").i(c).a(" turns the pile between two plastic hinges");
        ch.write().a("          at node ").i(f.upper_hinge).a(", ").f(upper, 0, 3).a(" ").a(depth_unit).a(", and node ").i(
            f.node).a(", ").f(depth, 0, 3).a(" ").a(depth_unit).a(" below the pile head:");
        ch.write().a("          the pile between them turns about both hinges as a link, and nothing holds");
        ch.write().a("          the moment of the axial load as it turns. No solution exists.");
        label = "          Bending moment reached at the node    = ";
    } else if (f.fault == Hinge_Fault::Overturned) {
        ch.write().a("Problem:  The axial load of ").a(what).a(" ").i(c).a(" overturns the pile above a plastic hinge");
        ch.write().a("          at node ").i(f.node).a(", ").f(depth, 0, 3).a(" ").a(depth_unit).a(
            " below the pile head: the soil above the hinge cannot hold");
        ch.write().a("          the moment of the axial load as the pile turns about the hinge. No solution exists.");
        label = "          Bending moment reached at the node    = ";
    } else {
        const bool given = f.fault == Hinge_Fault::Moment_Given;
        ch.write().a(given ? "Problem:  The moment given at the pile head in " : "Problem:  The loads of ").a(what).a(
            " ").i(c).a(given ? " exceeds the moment capacity" : " need a bending moment above the moment capacity");
        ch.write().a("          of the pile section at node ").i(f.node).a(", ").f(depth, 0, 3).a(" ").a(
            depth_unit).a(" below the pile head. No solution exists.");
        label = given ? "          Moment given at the pile head         = "
                      : "          Bending moment needed at the node     = ";
    }
    Write_Moment_Against_Capacity(ch, label, f);
    if (solved_again_in_vain) {
        Write_Curvature_Rule_Failed(ch);
        ch.write();
    }
    if (!step) {
        ch.write().a(kMechanismSolution).nl();
        return;
    }
    Write_Step_Past_Peak_Advice(ch, f);
    ch.end_line();
    Write_Step_Path_Share(ch, step->result);
}

}  // namespace

void Write_Step_Path_Share(Channel& ch, const Case_Result& r) {
    if (!r.path_tried) return;
    ch.write().a("Solved along its path from rest, the step reached ").f(100.0 * r.path_share, 0, 2).a(
        " percent of its deflection in ").i(r.path_sub_steps).a(" sub-steps, and no sub-step beyond that reached a state.").nl();
}

void Write_Curvature_Rule_Failed(Channel& ch) {
    ch.write().a("Solved again with each elastic-plastic hinge holding its plastic moment until its");
    ch.write().a("curvature falls below Mp / EI, the case reached no state either.");
}

bool Stop_Mechanism(std::string_view what, int c, const Hinge_Finding& hinge, const Mechanism_Step* step,
                    bool solved_again_in_vain) {
    Write_Mechanism_Block(report(), what, c, hinge, step, solved_again_in_vain);
    Write_Mechanism_Block(messages(), what, c, hinge, step, solved_again_in_vain);
    return Stop_Runtime_Error(58);
}

bool Run_Loading_Cases(int num_cases) {
    // The report keeps per-case tables of 100 cases; the reader refuses more,
    // so this only guards the tables against a count set some other way.
    if (num_cases > kMaxReportedCases || num_cases > kMaxLoadCases)
        return Stop_Internal_Failure(fmt::I(num_cases) + " loading cases, more than the 100 the results tables hold");
    for (int c = 1; c <= num_cases; ++c) {
        if (!Run_Loading_Case(c)) return false;
    }
    return true;
}

}  // namespace kavro
