// One solve of a pile-head case, as every loading case, LRFD combination and
// step of an optional analysis takes it: the iteration from rest at the
// case's loads; where the head is held (a slope given, or a rotational
// spring) and its section reaches its capacity without the iteration
// settling, the state with the head as a plastic hinge; and where the state
// from rest is missing, or bends a section past the peak of its curve, the
// state the pile reaches along its path from rest to the loads.
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "engine/case_loop.h"
#include "input/options.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "solver/plastic_hinges.h"
#include "soil/py_dispatch.h"

namespace kavro {

namespace {

// Module storage, each as large as the node model. The state the case falls
// back to: the held iteration's while its hinge is tried, then the solve's
// from rest while the path runs; and the last state the path reached.
struct Case_Snapshots {
    Case_Snapshot fallback;
    Case_Snapshot path;
    // The state the case reached under the moment rule of its hinges, while
    // it is solved again with the hinges following their curvature.
    Case_Snapshot unsettled;
};
Case_Snapshots& case_snapshots() { return Module_Storage<Case_Snapshots>::get(); }

// The slope of the cap of a held head whose section is a hinge carrying
// `moment`: the slope given, or on a rotational spring of stiffness Kr the
// moment over Kr (the spring carries the hinge's moment).
double Cap_Slope(const Head_Loading& held, double moment) {
    if (held.condition != Head_Condition::Shear_Rotational_Stiffness) return held.load2;
    return held.load2 != 0.0 ? moment / held.load2 : 0.0;
}

// Why the state of a held head as a plastic hinge is no solution.
constexpr std::string_view kHingeNoSolution = "reaches no solution either";
constexpr std::string_view kHingeNotSettled = "did not settle within the iteration limit either";
constexpr std::string_view kHingeTurnsAgainst = "turns the pile below the head against that moment";
constexpr std::string_view kHingeFalls = "does not stand under its axial load";

// The options of a solve the case does on its way (the head as a hinge, a
// sub-step of the path): every ending returned to this file, which reports
// what the case as a whole gives.
Case_Solve_Options Inner_Options(const Case_Solve_Options& opt) {
    Case_Solve_Options inner = opt;
    inner.write_last_five_lines = false;
    inner.nan_check = Case_NaN_Check::Return_Outcome;
    inner.stop_on_excess_deflection = false;
    inner.stop_on_iteration_limit = false;
    inner.stop_on_mechanism = false;
    inner.stop_on_small_pivot = false;
    inner.finite_results_of = {};
    inner.past_peak_of = {};
    return inner;
}

// A held head whose section carries `moment` as a plastic hinge: the head
// free under that moment (with the shear, load type 1, or with the
// deflection and the soil's movement at the head, load type 4) iterated
// from the node model's present state. Its converged state is the held
// case's where the pile below the head turns from the cap the way the
// moment bends the hinge, and the state stands; it is then labelled as the
// held case, the cap at its slope. `refused` says why it is not.
struct Hinge_Try {
    Case_Result result;
    std::string_view refused;
};

Hinge_Try Try_Head_Hinge(int load_case, const Head_Loading& held, double moment, const Case_Solve_Options& inner) {
    NodeModel& nm = nodes();
    const bool shear = held.condition != Head_Condition::Deflection_Slope;
    // A deflection given with the slope carries the soil's movement at the
    // head with it; given with a moment, it stands alone.
    const Head_Loading free{shear ? Head_Condition::Shear_Moment : Head_Condition::Deflection_Moment,
                            shear ? held.load1 : held.load1 + nm.Node_Soil_Movement[1], moment, held.axial};
    nm.Head_Hinge_Held = false;
    Hinge_Try t;
    t.result = Iterate_Load_Case(load_case, free, inner);
    if (t.result.ended_run) return t;
    const double cap = Cap_Slope(held, moment);
    const double turn = Pile_Head_Slope() - cap;
    if (t.result.outcome == Case_Outcome::Not_Converged) t.refused = kHingeNotSettled;
    else if (t.result.outcome != Case_Outcome::Converged) t.refused = kHingeNoSolution;
    else if (!Hinge_Turns_With_Moment(moment, turn)) t.refused = kHingeTurnsAgainst;
    else if (!Pass_Stands()) t.refused = kHingeFalls;
    if (!t.refused.empty()) return t;
    // The case as it was asked, the head held as a hinge. The tip shear
    // stays that of the solution.
    nm.i_Type_BC = held.condition;
    (shear ? nm.Head_Shear : nm.Head_Deflection) = held.load1;
    if (held.condition == Head_Condition::Shear_Rotational_Stiffness) nm.Head_Rot_Stiffness = held.load2;
    nm.Head_Slope = cap;
    nm.Head_Moment = moment;
    nm.Head_Hinge_Held = true;
    nm.Head_Hinge_Rotation = turn;
    return t;
}

// How a held head fared as a plastic hinge carrying `moment`, solved from
// rest.
struct Held_Head_Hinge {
    bool tried = false;
    double moment = 0.0;
    Hinge_Try solve;
};

// A hinge's state refused: why, after the Runtime Error 10 block on the
// report, and on the run-message file as it is refused.
void Write_Hinge_Refused(Channel& ch, std::string_view refused) {
    ch.write().nl().a("Solved with the head as a plastic hinge carrying its moment, the case ").a(refused).a(".");
}

// That a held head at its capacity is solved again as a plastic hinge
// carrying `moment`.
void Write_Head_Hinge_Note(Channel& ch, const Head_Loading& held, double moment) {
    const bool spring = held.condition == Head_Condition::Shear_Rotational_Stiffness;
    const std::string_view moment_unit = unit_labels().Unit_Moment.trimmed();
    ch.write().nl().a(spring ? "On its rotational restraint, the pile head is at its moment capacity: the case is"
                             : "Held at the slope given, the pile head is at its moment capacity: the case is solved");
    ch.write().a(spring ? "solved again with the head as a plastic hinge carrying "
                        : "again with the head as a plastic hinge carrying ").e(moment, 12, 4).a(" ").a(moment_unit).a(".");
}

// A head held at a slope, or on a rotational spring, whose section has
// reached its capacity is a plastic hinge: the cap holds its slope (the
// slope given; on a spring, the hinge's moment over the spring's
// stiffness), the section carries the hinge's moment, and the pile below
// turns as that moment and the loads turn it. The iteration with the head
// held can swing about that state without settling. Where it did not
// converge and its last pass holds the head at its capacity, the case is
// solved again from rest with the head free under the hinge's moment
// (Try_Head_Hinge). Where that state is refused, the node model is as the
// held iteration left it.
Held_Head_Hinge Solve_Held_Head_As_Hinge(int load_case, const Head_Loading& held, const Case_Solve_Options& opt) {
    Held_Head_Hinge h;
    if (!Gives_Head_Slope(held.condition)) return h;
    const double moment = Held_Head_Hinge_Moment();
    if (moment == 0.0) return h;
    h.tried = true;
    h.moment = moment;
    Save_State(case_snapshots().fallback);
    // The report's copy follows once the case knows its state (Write_Case_Notes).
    Write_Head_Hinge_Note(messages(), held, moment);
    Restart_Case_Nodes();
    h.solve = Try_Head_Hinge(load_case, held, moment, Inner_Options(opt));
    if (h.solve.result.ended_run || h.solve.refused.empty()) return h;
    Restore_State(case_snapshots().fallback);
    Write_Hinge_Refused(messages(), h.solve.refused);
    return h;
}

// The path: Load 1 of the case (the deflection given, or the shear) raised
// from rest in sub-steps, each solved from the state the one before reached.
// The first is an eighth of the load; a sub-step that finds no state is
// halved, down to a 256th; one that converges lets the next grow back, by
// doubling, to an eighth.
constexpr double kPathLargestShare = 1.0 / 8.0;
constexpr double kPathSmallestShare = 1.0 / 256.0;

// One sub-step of the path at `head`, from the state the path last reached.
// A held head takes the held-head rule there too, as the case does from
// rest: the head held first, and where it swings at its capacity without
// settling, the hinge, both from that state. The held iteration comes first
// even where the head was a hinge at the sub-step before: on soil or
// sections that soften, the hinge may settle on another branch of states
// than the one the held head follows, and the steps of a push-over must not
// jump between them.
Case_Result Solve_Sub_Step(int load_case, const Head_Loading& head, const Case_Solve_Options& inner) {
    NodeModel& nm = nodes();
    if (!Gives_Head_Slope(head.condition)) return Iterate_Load_Case(load_case, head, inner);
    const Case_Snapshot& before = case_snapshots().path;
    nm.Head_Hinge_Held = false;
    Case_Result r = Iterate_Load_Case(load_case, head, inner);
    if (r.ended_run || r.outcome != Case_Outcome::Not_Converged) return r;
    const double moment = Held_Head_Hinge_Moment();
    if (moment == 0.0) return r;
    Restore_State(before);
    const Hinge_Try t = Try_Head_Hinge(load_case, head, moment, inner);
    if (t.result.ended_run || t.refused.empty()) return t.result;
    r.head_at_capacity = true;
    return r;
}

// The case solved along its path from rest. The result is the last
// sub-step's (its outcome Converged where the path reached the case's
// loads), with the path's sub-steps and the share of Load 1 reached; the
// node model holds the state the path last reached.
Case_Result Solve_Along_Path(int load_case, const Head_Loading& head, const Case_Solve_Options& opt) {
    // One line for the path on the run-message file, not one per iteration
    // of every sub-step.
    Case_Solve_Options inner = Inner_Options(opt);
    inner.write_iteration_messages = false;
    Case_Snapshot& reached = case_snapshots().path;
    Restart_Case_Nodes();
    Save_State(reached);
    Case_Result last;
    last.outcome = Case_Outcome::Not_Converged;
    double share = 0.0, step = kPathLargestShare;
    int sub_steps = 0, iterations = 0;
    while (share < 1.0) {
        const double next = std::fmin(1.0, share + step);
        Head_Loading h = head;
        h.load1 = head.load1 * next;
        const Case_Result r = Solve_Sub_Step(load_case, h, inner);
        iterations += r.iterations;
        if (r.ended_run) return r;
        if (r.outcome == Case_Outcome::Converged) {
            share = next;
            ++sub_steps;
            last = r;
            Save_State(reached);
            step = std::fmin(2.0 * step, kPathLargestShare);
            continue;
        }
        Restore_State(reached);
        step /= 2.0;
        if (step < kPathSmallestShare) break;
    }
    if (share < 1.0) last.outcome = Case_Outcome::Not_Converged;
    last.path_tried = true;
    last.path_sub_steps = sub_steps;
    last.path_share = share;
    messages().write().a("Along its path from rest the case reached ").f(100.0 * share, 0, 2).a(
        " percent of its loads in ").i(sub_steps).a(" sub-steps (").i(iterations).a(" iterations in all).");
    return last;
}

// Whether a node of the last pass is past the peak of its section's curve.
bool Any_Node_Past_Peak() {
    for (int i = 1; i < nodes().Num_Nodes; ++i)
        if (Node_Past_Section_Peak(i)) return true;
    return false;
}

// Where the state from rest is not the case's answer and the path may
// give it: under a deflection given (load types 4 and 5) a case that found
// no state, or found one past a section's peak (converged, or refused as
// unable to stand there); under a held head, a hinge that did not settle.
bool Takes_Path(const Head_Loading& head, const Case_Result& r, const Held_Head_Hinge& hinge) {
    if (hinge.tried && hinge.solve.refused == kHingeNotSettled) return true;
    if (!Gives_Head_Deflection(head.condition)) return false;
    switch (r.outcome) {
        case Case_Outcome::Not_Converged: return true;
        case Case_Outcome::Mechanism: return r.hinge.fault == Hinge_Fault::Past_Peak;
        case Case_Outcome::Converged: return Any_Node_Past_Peak();
        default: return false;
    }
}

std::string_view Load1_Name(const Head_Loading& head) {
    return Gives_Head_Deflection(head.condition) ? "deflection" : "shear";
}

}  // namespace

void Write_Path_Short(Channel& ch, const Head_Loading& head, const Case_Result& r) {
    if (!r.path_tried || !(r.path_share < 1.0)) return;
    const UnitLabels& u = unit_labels();
    const std::string_view unit = Gives_Head_Deflection(head.condition) ? u.Unit_Length.trimmed() : u.Unit_Force.trimmed();
    ch.write().nl().a("Solved along its path from rest, the case reached ").f(100.0 * r.path_share, 0, 2).a(
        " percent of its ").a(Load1_Name(head)).a(" given,");
    ch.write().a("up to").e(r.path_share * head.load1, 12, 4).a(" ").a(unit).a(", in ").i(r.path_sub_steps).a(
        " sub-steps, and no sub-step beyond that reached a state:");
    ch.write().a("the state above is the one the case reached from rest.");
}

namespace {

// One solve of the case under one rule of the elastic-plastic hinges: the
// iteration from the deflections the node model holds (rest, after the
// case's set-up), the held-head rule where the head is held at its
// capacity, and the path where that state is not the case's.
struct Chain_Result {
    Case_Result r;
    Held_Head_Hinge hinge;
    // Whether the state is the one the iteration from rest reached (the
    // hinge and the path, where tried, found none); whether the path reached
    // the case's loads, and whether the state from rest it replaced bent a
    // section past its peak (otherwise there was none).
    bool from_rest = true;
    bool path_reached = false;
    bool path_past_peak = false;
};

// That the case, solved from rest past a section's peak or to no state, is
// solved again along its path, reached in `sub_steps`.
void Write_Path_Note(Channel& ch, const Head_Loading& head, bool past_peak, int sub_steps) {
    ch.write().nl().a(past_peak ? "Solved from rest, the case bends a section past the peak of its curve: it is solved"
                                : "Solved from rest, the case finds no state: it is solved");
    ch.write().a("again along its path from rest, the ").a(Load1_Name(head)).a(" given reached in ").i(sub_steps).a(
        " sub-steps, each from the state before.");
}

Chain_Result Solve_Once(int load_case, const Head_Loading& head, const Case_Solve_Options& opt,
                        const Case_Solve_Options& first) {
    Chain_Result c;
    Case_Result& r = c.r;
    r = Iterate_Load_Case(load_case, head, first);
    if (r.ended_run) return c;

    Held_Head_Hinge& hinge = c.hinge;
    if (r.outcome == Case_Outcome::Not_Converged) {
        hinge = Solve_Held_Head_As_Hinge(load_case, head, opt);
        if (hinge.solve.result.ended_run) {
            r = hinge.solve.result;
            return c;
        }
        if (hinge.tried && hinge.solve.refused.empty()) {
            r = hinge.solve.result;
            c.from_rest = false;
        } else if (hinge.tried) {
            r.head_at_capacity = true;
        }
    }

    if (Takes_Path(head, r, hinge)) {
        const bool past_peak = r.outcome != Case_Outcome::Not_Converged;
        Save_State(case_snapshots().fallback);
        const Case_Result p = Solve_Along_Path(load_case, head, opt);
        if (p.ended_run) {
            r = p;
            return c;
        }
        if (p.outcome == Case_Outcome::Converged) {
            r = p;
            c.from_rest = false;
            c.path_reached = true;
            c.path_past_peak = past_peak;
            // The report's copy follows once the case knows its state
            // (Write_Case_Notes).
            Write_Path_Note(messages(), head, past_peak, r.path_sub_steps);
            if (!opt.finite_results_of.empty() && !Check_Results_Finite(opt.finite_results_of, load_case, r.iterations)) {
                r.ended_run = true;
                r.outcome = Case_Outcome::Failed;
                return c;
            }
        } else {
            Restore_State(case_snapshots().fallback);
            r.path_tried = true;
            r.path_sub_steps = p.path_sub_steps;
            r.path_share = p.path_share;
            r.head_at_capacity = r.head_at_capacity || p.head_at_capacity;
        }
    }
    return c;
}

// That the case is solved again with its hinges following their curvature:
// from rest after a run away, on from the state it reached after a hinge
// that did not settle.
void Write_Curvature_Rule_Note(Channel& ch, bool ran_away) {
    ch.write().nl().a(ran_away ? "Solved from rest, the case ran away from a plastic hinge: it is solved again from rest"
                               : "Solved from rest, a plastic hinge did not settle as it formed: the case is solved on");
    ch.write().a(ran_away ? "with each elastic-plastic hinge holding its plastic moment until its curvature falls"
                          : "from the state it reached, with each elastic-plastic hinge holding its plastic moment");
    ch.write().a(ran_away ? "below Mp / EI." : "until its curvature falls below Mp / EI.");
}

// Where the case may hold a state that an elastic-plastic hinge, cycling as
// it forms, kept the iteration from: no state found (the iteration limit,
// or a run away from a hinge) on a pile with an elastic-plastic section.
// Under the moment rule a hinge whose curvature falls a hair between two
// passes turns elastic at once and throws the pile back; with its EI from
// its curvature it holds Mp until its curvature falls below Mp / EI.
bool Hinge_May_Have_Cycled(const Case_Result& r) {
    const bool no_state = r.outcome == Case_Outcome::Not_Converged ||
                          (r.outcome == Case_Outcome::Mechanism && r.hinge.fault == Hinge_Fault::Ran_Away);
    return no_state && Case_Has_Elastic_Plastic_Node();
}

// Under the curvature rule a hinge whose moment is flat over two or more
// nodes moves its rotation between them by a hair each pass (their secants
// Mp / phi leave each node's moment what its neighbours allow), and may not
// settle within the limit. Held at Mp, the hinge nodes take whatever
// curvature the pile's balance asks of them in one solve: passes from the
// state the node model holds, the first with the EIs that state has, so
// that the hinges held are chosen on moments a solve gave. At the end each
// node takes its EI under the curvature rule again, from the state reached.
// A pass that meets a pivot below 1e-50 settles nothing.
enum class Settle { Settled, Not_Settled, Run_Ended };

Settle Settle_Hinges_At_Moment(int limit, double tol) {
    NodeModel& nm = nodes();
    Settle result = Settle::Not_Settled;
    for (int it = 1; it <= limit; ++it) {
        nm.Hinges_Held_At_Moment = it > 1;
        if (Solve_Pile_Pass_Quietly(it) == Pass_Status::Small_Pivot) break;
        // No number, or a pass whose energy is not positive: not a state.
        if (!std::isfinite(nm.Max_Deflection_Change) || solver_storage().Buckling_Pivot_Node != 0) break;
        if (it > 1 && nm.Max_Deflection_Change <= tol) {
            result = Settle::Settled;
            break;
        }
        if (!Compute_py_Dispatch_Pass()) {
            result = Settle::Run_Ended;
            break;
        }
        Update_EI_For_Axial_Load();
        if (Run_Failed()) {
            result = Settle::Run_Ended;
            break;
        }
    }
    nm.Hinges_Held_At_Moment = false;
    if (result != Settle::Run_Ended) {
        Update_EI_For_Axial_Load();
        if (Run_Failed()) result = Settle::Run_Ended;
    }
    return result;
}

// The case solved again with its hinges following their curvature
// (Hinges_By_Curvature, set by the caller), from the deflections the node
// model holds: one solve as Solve_Once gives it, and where that reaches the
// iteration limit, the hinges held at Mp until they settle and the solve
// once more from there. Only an error of the run ends the run here: every
// other ending (the iteration limit, a run away, the deflection limit, a
// result that is not a number, a pivot) returns, and leaves the verdict of
// the solve under the moment rule standing. Its notes go to the run-message
// file alone.
Chain_Result Solve_Under_Curvature_Rule(int load_case, const Head_Loading& head, const Case_Solve_Options& opt,
                                        const Case_Solve_Options& first) {
    Case_Solve_Options again = opt;
    again.report_solution_notes = false;
    Case_Solve_Options from_rest = first;
    from_rest.write_last_five_lines = false;
    from_rest.nan_check = Case_NaN_Check::Return_Outcome;
    from_rest.stop_on_excess_deflection = false;
    from_rest.stop_on_small_pivot = false;
    Chain_Result d = Solve_Once(load_case, head, again, from_rest);
    if (d.r.ended_run || d.r.outcome != Case_Outcome::Not_Converged) return d;
    // From the state the rule reached, its hinges held at Mp until they
    // settle, then the case under the rule from there.
    const Settle settle = Settle_Hinges_At_Moment(options().Iterations_Limit, options().Convergence_Tolerance);
    if (settle == Settle::Run_Ended) {
        d.r.ended_run = true;
        d.r.outcome = Case_Outcome::Failed;
        return d;
    }
    if (settle == Settle::Settled) d = Solve_Once(load_case, head, again, from_rest);
    return d;
}

// A state the solve again converged to is the case's only where it stands
// as a loading case's results must: no pivot of its last pass proves the
// pile buckled, and its energy under the head's condition is positive (the
// buckling analysis, which judges its trials itself, takes it as it is).
bool Solved_Again_Stands(const Case_Result& r, const Case_Solve_Options& opt) {
    return r.outcome == Case_Outcome::Converged && (!opt.judge_stability || Pass_Stands());
}

// What the report says of how the case was solved, before its results or
// the block of its verdict: the lines of the last five iterations of the
// solve from rest where the case ends with that solve's state, then the
// notes of the solves under the moment rule that went on from it (the head
// as a hinge, the path) and of the solve again that gave the state.
void Write_Case_Notes(const Case_Solve_Options& opt, const Head_Loading& head, const Chain_Result& moment_rule,
                      bool solved_again, bool ran_away) {
    if (opt.write_last_five_lines && moment_rule.from_rest && !solved_again) Write_Last_Five_Lines();
    if (!opt.report_solution_notes) return;
    Channel& rep = report();
    if (moment_rule.hinge.tried) Write_Head_Hinge_Note(rep, head, moment_rule.hinge.moment);
    if (moment_rule.path_reached) Write_Path_Note(rep, head, moment_rule.path_past_peak, moment_rule.r.path_sub_steps);
    if (solved_again) Write_Curvature_Rule_Note(rep, ran_away);
}

}  // namespace

Case_Result Solve_Load_Case(int load_case, const Head_Loading& head, const Case_Solve_Options& opt) {
    // A mechanism's verdict waits for the solves below: past a section's
    // peak under a deflection given, the path may find a state; a hinge
    // that ran away may have cycled as it formed.
    Case_Solve_Options first = opt;
    first.stop_on_mechanism = false;
    first.past_peak_of = {};
    nodes().Hinges_By_Curvature = false;
    Chain_Result c = Solve_Once(load_case, head, opt, first);
    if (c.r.ended_run) return c.r;
    const Chain_Result moment_rule = c;

    // The notes of a solve again go to the run-message file; the report
    // says what the case as a whole gives.
    bool curvature_tried = false, solved_again = false;
    const bool ran_away = c.r.outcome == Case_Outcome::Mechanism;
    if (Hinge_May_Have_Cycled(c.r)) {
        // A hinge that cycled leaves the pile near its state: the solve goes
        // on from where it stopped. One that ran away starts again from rest.
        curvature_tried = true;
        Save_State(case_snapshots().unsettled);
        if (ran_away) Restart_Case_Nodes();
        nodes().Hinges_By_Curvature = true;
        const Chain_Result d = Solve_Under_Curvature_Rule(load_case, head, opt, first);
        if (d.r.ended_run) return d.r;
        if (Solved_Again_Stands(d.r, opt)) {
            c = d;
            solved_again = true;
            Write_Curvature_Rule_Note(messages(), ran_away);
        } else {
            Restore_State(case_snapshots().unsettled);
            // A Runtime Error 58 block says it on both files.
            if (!(ran_away && opt.stop_on_mechanism)) {
                messages().write();
                Write_Curvature_Rule_Failed(messages());
            }
        }
    }
    Write_Case_Notes(opt, head, moment_rule, solved_again, ran_away);
    Case_Result& r = c.r;
    const Held_Head_Hinge& hinge = c.hinge;

    switch (r.outcome) {
        case Case_Outcome::Converged:
            if (opt.past_peak_of.empty()) break;
            Warn_Case_State(opt.past_peak_of, load_case, r);
            if (opt.report_solution_notes) Write_Path_Short(report(), head, r);
            break;
        case Case_Outcome::Mechanism:
            if (opt.stop_on_mechanism && !Stop_Mechanism(Case_Kind_Name(), load_case, r.hinge, nullptr, curvature_tried))
                r.ended_run = true;
            break;
        case Case_Outcome::Not_Converged:
            if (!opt.stop_on_iteration_limit) break;
            Write_Nonconvergence_Report();
            if (hinge.tried) Write_Hinge_Refused(report(), hinge.solve.refused);
            if (r.path_tried)
                report().write().nl().a("Solved along its path from rest, the case reached ").f(100.0 * r.path_share, 0, 2).a(
                    " percent of its ").a(Load1_Name(head)).a(" given in ").i(r.path_sub_steps).a(
                    " sub-steps, and no sub-step beyond that reached a state.");
            if (curvature_tried) {
                report().write();
                Write_Curvature_Rule_Failed(report());
            }
            if (hinge.tried && hinge.solve.refused == kHingeNotSettled) Write_Unsettled_Held_Head(report());
            // Every load type ends the run here: a case without results
            // cannot feed the summaries that follow.
            if (!Stop_Runtime_Error(10)) r.ended_run = true;
            break;
        default:
            break;
    }
    return r;
}

}  // namespace kavro
