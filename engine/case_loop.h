// The loading-case loop and the iteration that solves one pile-head case to
// convergence. The optional analyses (stiffness matrix, push-over, buckling,
// head deflection versus pile length) run their trial cases through the same
// set-up and the same iteration, each with its own settings.
#pragma once

#include <string_view>

#include "base/channels.h"
#include "base/node_model.h"
#include "input/run_state.h"   // Thrust_Bracket
#include "solver/plastic_hinges.h"
#include "solver/settling.h"

namespace kavro {

enum class Case_Outcome {
    Converged,
    Excess_Deflection,   // the head deflection reached Max_Deflection_Limit
    Not_Converged,       // the iteration limit was reached
    Not_A_Number,        // the head deflection or dYmax is not a number
    Mechanism,           // no solution: a hinge the loads overload or overturn
    Failed,              // a called routine set the run status, or a pass
                         // met a pivot below 1e-50 where the options
                         // return it (Case_Result::ended_run false)
};

enum class Case_EI_Update {
    Full_Analysis_Only,   // nonlinear EI only when i_Analysis_Type is 3 or more
    Always,
};

enum class Case_NaN_Check {
    Runtime_Error_28,   // the loading cases' message block, status 228
    Return_Outcome,     // the caller writes its own message
    None,
};

struct Case_Solve_Options {
    // The run-message line of every iteration.
    bool write_iteration_messages = true;
    // The report lines of the last five iterations, which show the trend
    // before the limit: held while the solve runs, and written where the
    // case ends with this solve's state (Write_Last_Five_Lines).
    bool write_last_five_lines = true;
    // Nonlinear EI before the first solution, and after every p-y pass.
    Case_EI_Update initial_ei_update = Case_EI_Update::Full_Analysis_Only;
    Case_EI_Update iteration_ei_update = Case_EI_Update::Full_Analysis_Only;
    // The rock pass before the first solution covers "MassRock" as well as
    // "Vuggy LS".
    bool initial_massive_rock = true;
    Case_NaN_Check nan_check = Case_NaN_Check::Runtime_Error_28;
    // The head deflection is tested against the limit only after this many
    // iterations.
    int excess_deflection_after = 10;
    // Runtime Error 9 on excess deflection; otherwise the outcome returns.
    bool stop_on_excess_deflection = true;
    // Runtime Error 10 with its convergence analysis at the iteration limit;
    // otherwise the outcome returns.
    bool stop_on_iteration_limit = true;
    // Runtime Error 58 on a mechanism; otherwise the outcome returns.
    bool stop_on_mechanism = true;
    // Runtime Error 11 at a pivot below 1e-50; otherwise the outcome Failed
    // returns, without a word and without a status.
    bool stop_on_small_pivot = true;
    // A converged state must stand: no part of the pile may turn about its
    // hinges as the axial load drives it (Find_Turning_Hinge). The buckling
    // analysis goes past the buckling load on purpose and judges its trials
    // itself.
    bool judge_stability = true;
    // Once converged, every node's results must be finite numbers, or
    // Runtime Error 28 ends the run naming the case by these words and its
    // number ("pushover case 3"). Empty: the caller checks them (a loading
    // case does, after the stability of its last pass).
    std::string_view finite_results_of;
    // Once converged, a state with a node past its section's peak is
    // reported as such (Warn_State_Past_Peak), naming the case by these
    // words and its number. Empty: the caller reports it (a loading case
    // does, after its results).
    std::string_view past_peak_of;
    // The notes of a case solved otherwise than from rest at its loads (as
    // a plastic hinge at a held head, along its path) on the report too;
    // the run-message file has them always.
    bool report_solution_notes = true;
};

struct [[nodiscard]] Case_Result {
    Case_Outcome outcome = Case_Outcome::Failed;
    int iterations = 0;   // the solutions run; the converging one when converged
    bool ended_run = false;   // the case ended the run (the status says how)
    Hinge_Finding hinge;      // the hinge of a mechanism
    // Not converged with its head held (load types 2, 3 and 5) at the
    // capacity of its section, where the state as a plastic hinge there was
    // refused or did not settle either.
    bool head_at_capacity = false;
    // The case was solved along its path from rest: the sub-steps that
    // converged, and the share of the case's Load 1 the last of them
    // reached (1 where the path reached the case's loads).
    bool path_tried = false;
    int path_sub_steps = 0;
    double path_share = 0.0;
    // Converged at a pass that met the tolerance before it settled, where
    // the passes after it, to the iteration limit, settled no closer: the
    // state is that pass's, and `settling` says how far it may lie from the
    // settled one.
    bool unsettled = false;
    Settling_Estimate settling;
};

// The state of a case: its node model and the buckling pivot of the
// solver's last pass, which the stability verdicts of a converged case read
// (the rest of the solver's storage is the workspace of a pass).
struct Case_Snapshot {
    NodeModel nodes;
    int buckling_pivot_node = 0;
    double buckling_pivot_value = 0.0;
};
void Save_State(Case_Snapshot& s);
void Restore_State(const Case_Snapshot& s);

// The case's Axial_Load in the units of Axial_Thrust_List: kips in US
// customary jobs (the node model holds pounds), kN otherwise.
double Axial_Load_In_Thrust_Units();

// Nonlinear EI of every node for the case's Axial_Load.
void Update_EI_For_Axial_Load();

// Nodes of a case on a pile of length L: depths, vertical depths, EI and
// elastic EI from the pile properties, node-to-section and node-to-layer
// assignment. The distributed load and the lateral load term of every node
// come from distributed-load profile dist_load_profile; a negative profile
// puts no load on the pile.
void Set_Up_Case_Nodes(double L, int dist_load_profile);

// Nodal soil movements from soil-movement profile p at the present node
// depths; none when p is negative or the profile has fewer than 2 points.
void Set_Node_Soil_Movements(int p);

// The soil-movement profile of loading case c: profile 0 under option ONE,
// the case's own under option ALL, -1 without soil movements.
int Case_Soil_Movement_Profile(int c);

// The loading of a case's pile head: its condition, the condition's two
// values in its order (Load 1 and Load 2 of the input) and the axial load,
// compression positive. A loading case takes its LOADING row, a combination
// its factored loads; a trial of an optional analysis is given its own.
struct Head_Loading {
    Head_Condition condition = Head_Condition::Shear_Moment;
    double load1 = 0.0, load2 = 0.0;
    double axial = 0.0;
};

// Loading case c as its LOADING row gives it (a load type outside 1 to 5
// names no condition the case can set).
Head_Loading Case_Head_Loading(int c);
// LRFD combination c: shear and moment on its factored loads.
Head_Loading LRFD_Head_Loading(int c);
// The loading of the case in progress: the head values of its condition
// (the others keep theirs), the axial load, and no tip shear yet.
void Set_Head_Values(const Head_Loading& head);

// The start of a case whose nodes and soil movements are set: the
// deflections of the previous case cleared.
void Clear_Case_Deflections();

// The start of a case from rest: the deflections cleared, and the imaginary
// nodes above the head too, through which the first stiffness pass reads
// the head's bending (a loading case keeps those the case before left).
void Start_Case_From_Rest();

// The start of a solve from rest on the nodes a case has set: every node
// elastic and undeflected, the lateral loads those of the set-up.
void Restart_Case_Nodes();

// Loading case c up to its first solution: the nodes on the full pile
// length, distributed loads and soil movements of the case, deflections
// cleared.
void Set_Up_Loading_Case(int c);

// One run of the iteration below, from the deflections the node model holds
// (rest, after a case's set-up): Solve_Load_Case's solve from rest, and each
// sub-step of its path. It ends at convergence, a mechanism, the deflection
// limit or a result that is not a number as the options say, and returns
// Not_Converged at the iteration limit without a word. The report lines of
// its last five iterations are held (write_last_five_lines), and written
// before a block of its own that ends the run.
Case_Result Iterate_Load_Case(int load_case, const Head_Loading& head, const Case_Solve_Options& opt);

// The report lines held by the last solve that held them, written once:
// "Analysis Case c has failed to converge within L iterations." with its
// preamble where the solve reached the first of its last five iterations,
// then a line per iteration. Nothing where none are held.
void Write_Last_Five_Lines();

// What a case of the loop is called in its messages: "load case", or "LRFD
// load case" in an LRFD job.
std::string_view Case_Kind_Name();

// Solves the case whose nodes are set under the pile-head loading `head`,
// from rest: head values and axial load, initial soil moduli, the rock
// pass, the first EI and p-y pass, then solution, checks, p-y pass and EI
// update until dYmax is within Convergence_Tolerance after the fifth
// solution (and, when the head is a hinge, the change of the imaginary node
// above it too) with no node past its section's capacity by more than
// kCapacityMargin, or Iterations_Limit is reached (Iterate_Load_Case).
// load_case names the case in the iteration-limit lines. A mechanism ends
// the case wherever it shows: a moment given at the head above its
// section's capacity before the first pass, a hinge the axial load turns
// over once the case converges, a head hinge turning ever faster over a
// pile at rest, a hinge past its capacity when the case runs away to the
// deflection or iteration limit.
// Then, one rule for every caller:
// - a held head (load types 2, 3 and 5) at its section's capacity whose
//   iteration did not converge is solved again from rest as a plastic hinge
//   carrying that capacity, its cap at the slope given (on a rotational
//   spring, the hinge's moment over its stiffness); that state is the
//   case's where the hinge turns the way its moment bends it and it stands;
// - a deflection given (load types 4 and 5) whose state from rest is
//   missing (the iteration limit), or bends a section past the peak of its
//   curve (converged, or a mechanism there), and a held head whose hinge did
//   not settle, are solved along their path: Load 1 raised from rest in
//   sub-steps, each from the state the one before reached, the held-head
//   rule at each. Where the path reaches the loads, its state is the case's;
//   otherwise the state from rest stands, with its verdict;
// - a pile with an elastic-plastic section whose case found no state that
//   way (the iteration limit, or a run away from a hinge) is solved once
//   more, the same way, with its hinges following their curvature
//   (Hinges_By_Curvature), on from where it stopped (from rest after a run
//   away); where that reaches the iteration limit, its hinges are held at
//   Mp until they settle (Hinges_Held_At_Moment) and the case is solved
//   under the same rule once more from there. Where one of these converges
//   to a state that stands, its state is the case's; wherever they end
//   otherwise (the iteration limit, a run away, the deflection limit, a
//   result that is not a number, a pivot), the case keeps the verdict and
//   the state of its solve under the moment rule, and its block says that
//   the solve again reached no state.
// The report shows the lines of the last five iterations of the solve from
// rest only where the case ends with that solve's state; the solves after it
// write theirs to the run-message file alone.
// A case that converges from rest with no node past a peak is solved as
// before, and the optional analyses' steps take the same rule as the
// loading cases they stand for.
Case_Result Solve_Load_Case(int load_case, const Head_Loading& head, const Case_Solve_Options& opt);

// What the converged state of the case named by `what` and c warns of, on
// the report and the run-message file: nodes past their sections' peaks
// (Warn_State_Past_Peak), and a state that met the tolerance before it
// settled (Case_Result::unsettled, Warn_Unsettled_State).
void Warn_Case_State(std::string_view what, int c, const Case_Result& r);

// After a converged case whose path from rest fell short of its loads, so
// that its state from rest stands: how far the path went, and that the
// state printed is the one from rest. Nothing for any other case.
void Write_Path_Short(Channel& ch, const Head_Loading& head, const Case_Result& r);

// The most iterations a case may be given (the largest IterationsLimit).
constexpr int kMostIterations = 1000;

// A change of the deflections that has come within kSettledWithin times the
// tolerance and then rises by kReboundFactor or more in one pass is a case
// thrown back from near convergence: with a node at its capacity, a hinge
// that unloads and reloads, which more iterations only repeat.
constexpr int kSettledWithin = 100;
constexpr int kReboundFactor = 1000;
// The factor by which the change rose from `before` to `after`, where
// `before` was within kSettledWithin times the tolerance; 0 otherwise.
double Rebound_Factor(double before, double after, double tolerance);
// Whether a rebound factor is the jump of a hinge cycle.
constexpr bool Shows_Hinge_Cycle(double largest_rebound) { return largest_rebound >= kReboundFactor; }

// The Runtime Error 10 report: the convergence figures of the last pass and
// the recommendations for the iteration limit and the tolerance, and where
// a node of the last pass is at or past its section's capacity, that node
// and what it can mean, and where the trace was thrown back from near
// convergence (Shows_Hinge_Cycle), the remedy for a cycling hinge.
void Write_Nonconvergence_Report();

// After the Runtime Error 10 block of a held head at its capacity whose
// iteration as a plastic hinge did not settle either: that this shows no
// absence of a state, and what to do.
void Write_Unsettled_Held_Head(Channel& rep);

// After loading case c has converged in iteration it, and before anything of
// it is written: every node's deflection, moment, shear and soil reaction
// must be a finite number. The first node in order that fails is Runtime
// Error 28 with the text naming the case and the node; false with the run
// status set.
[[nodiscard]] bool Check_Case_Results_Finite(int c, int it);
// The same for a case named by `what` ("loading case", "pushover case").
[[nodiscard]] bool Check_Results_Finite(std::string_view what, int c, int it);

// What the Runtime Error 58 block of a push-over step adds: the line that
// names the step, its head and its deflection (after the block's title),
// the advice that fits a deflection given, and how far its path went.
struct Mechanism_Step {
    bool fixed_head = false;
    double deflection = 0.0;
    std::string_view unit;   // of the deflection
    Case_Result result;
};

// After the block of a push-over step that has no state, where its path was
// tried (Case_Result::path_tried): the share of its deflection the path
// reached.
void Write_Step_Path_Share(Channel& ch, const Case_Result& r);

// Runtime Error 58: the mechanism `hinge` of the case named by `what` and
// its number, on the report and the run-message file; where the case was
// solved again with its hinges following their curvature and that reached
// no state either (solved_again_in_vain), a line that says so. False, with
// the status set.
[[nodiscard]] bool Stop_Mechanism(std::string_view what, int c, const Hinge_Finding& hinge,
                                  const Mechanism_Step* step = nullptr, bool solved_again_in_vain = false);

// That the case, solved again with its elastic-plastic hinges following
// their curvature, reached no state either: two lines.
void Write_Curvature_Rule_Failed(Channel& ch);

// Runs loading cases 1..num_cases to convergence and reports each.
[[nodiscard]] bool Run_Loading_Cases(int num_cases);

// The settings of the trial cases of the optional analyses (stiffness matrix,
// push-over, buckling, deflection versus pile length): no iteration lines,
// nonlinear EI in every job, the rock pass for "Vuggy LS" only, the
// not-a-number, excess-deflection and iteration-limit endings returned to the
// analysis, which writes its own; the head deflection is tested against the
// limit after excess_deflection_after iterations; results that are not finite
// end the run as a loading case's do, the trial named by `trial_name`.
Case_Solve_Options Trial_Case_Options(int excess_deflection_after, std::string_view trial_name);

}  // namespace kavro
