// Pile buckling: the axial thrust raised in equal steps from 0 to Pmax under
// a fixed lateral head loading, each trial solved as a full lateral analysis;
// a hyperbola of thrust against the growth of the head deflection fitted to
// the stable trials, its asymptote the buckling capacity, limited by Pmax and
// by the largest thrust that still had a solution.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "engine/optional_analyses.h"
#include "engine/optional_trials.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "section/mei_tables.h"
#include "solver/fd_solver.h"

namespace kavro {

namespace {

constexpr int kExcessDeflectionAfter = 10;
constexpr std::string_view kTrialName = "pile buckling trial";
constexpr int kFirstNonlinearType = 11;   // types below this have computed capacities

constexpr std::string_view kLine17aUS = "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept";
constexpr std::string_view kLine17aSI = "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept";
constexpr std::string_view kLine18US = "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)";
constexpr std::string_view kLine18SI = "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
constexpr std::string_view kLine18None = "Line 18: Number of buckling points computed, Vtop, Mtop";

constexpr std::string_view kNotes[] = {
    "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
    "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
    "conditions. It is recommended that all analyses of pile buckling be performed ",
    "using the maximum pile-head loads expected for the structure in order to compute",
    "the most conservative estimate of pile buckling capacity.",
    "",
    "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
    "usually over-estimates the pile buckling capacity for nonlinear piles because ",
    "buckling capacity may be controlled by the development of a plastic hinge in ",
    "the pile. Please check the magnitude of maximum moment developed in the pile ",
    "and compare the value to the plastic moment capacity for the pile. If the ",
    "values are close, report the buckling capacity as the last computed value of ",
    "axial thrust for which a solution was reported. ",
    "",
};

// Whether section 1 computes its capacities (types 0 to 10) in this call.
bool Section1_Has_Capacities() {
    const PileSections& ps = pile_sections();
    return ps.Num_Sections >= 1 && ps.Section_Record[1].Section_Type < kFirstNonlinearType &&
           run_state().b_MEI_Tables_Computed;
}

// Load 2 of the trials by the head condition: moment, slope or rotational
// restraint (the block gives no other condition).
double Head_Load2(const BucklingData& bk) {
    switch (bk.Condition) {
        case Head_Condition::Shear_Moment: return bk.Head_Moment;
        case Head_Condition::Shear_Slope: return bk.Head_Slope;
        default: return bk.Head_Rot_Stiffness;
    }
}

// Where the trials ended before the last: the trial that did not hold, its
// thrust, and why.
enum class Trial_Stop {
    None,                  // every trial ran
    Past_Axial_Capacity,   // its thrust is past a section's axial capacity
    No_State,              // excess deflection, the iteration limit, a mechanism, no number
    Past_Buckling,         // its state does not stand: the thrust is past the buckling load
};
struct Trials_End {
    Trial_Stop why = Trial_Stop::None;
    int trial = 0;
    double thrust = 0.0;
};

// The trials 1..n; the stable ones become points. False when a trial's
// routine ended the run; an unstable trial ends the sequence, and `end`
// says which and why.
[[nodiscard]] bool Run_Buckling_Trials(double pmax, int& points, Trials_End& end) {
    const BucklingData& bk = problem_data().Buckling_Data;
    const AnalysisOptions& o = options();
    BucklingResults& br = optional_analyses().Buckling;
    const int n = bk.Num_Loads;
    // Profile 0 of the distributed loads; none in an LRFD job, whose loads
    // belong to the load combinations.
    const int dist_profile = !o.b_UseLRFD && o.b_UseDistributedLoading_One ? 0 : -1;
    points = 0;
    const Optional_Step_Scope own_curves;
    for (int t = 1; t <= n; ++t) {
        const double P = Buckling_Trial_Thrust(t, n, pmax);
        // Past a section's axial capacity the pile has no solution, as a
        // loading case at the thrust has none.
        end = {Trial_Stop::Past_Axial_Capacity, t, P};
        if (Section_Without_Step_Curve(Step_Thrust(P)) != 0) return true;
        Set_Up_Full_Length_Trial(dist_profile);
        if (Run_Failed()) return false;
        messages().write().a("Computing lateral response of pile buckling trial ").i(t);
        const Head_Loading head = {bk.Condition, bk.Head_Shear, Head_Load2(bk), P};
        Case_Solve_Options opt = Trial_Case_Options(kExcessDeflectionAfter, kTrialName);
        opt.judge_stability = false;
        // The warning of a state past a section's peak waits for the test of
        // buckling below: a trial it drops is no state the report names.
        opt.past_peak_of = {};
        const Case_Result r = Solve_Load_Case(t, head, opt);
        if (r.outcome == Case_Outcome::Failed) return false;
        // Excess deflection, the iteration limit or a result that is not a
        // number: the pile has no stable state at this thrust.
        end.why = Trial_Stop::No_State;
        if (r.outcome != Case_Outcome::Converged) return true;
        // A state that the tests of a converged loading case prove past the
        // pile's buckling load (a pivot of its elimination, or its energy
        // under the head's condition) stands by the axial load's couple
        // alone, bent back against its shear: no stable state either, as a
        // loading case at the thrust has none. It ends the trials without a
        // point.
        end.why = Trial_Stop::Past_Buckling;
        if (!Pass_Stands()) return true;
        end = {};
        Warn_Case_State(kTrialName, t, r);
        if (Make_Trial_Point(P, br.Buckling_Points[points + 1])) {
            ++points;
            Step_Results_Written(t);
        }
    }
    return true;
}

void Write_Head_Condition(const BucklingData& bk) {
    Channel& rep = report();
    const std::string_view force = Force_Unit(), length = Length_Unit();
    auto shear_line = [&] { rep.write().a("Shear      = ").f(bk.Head_Shear, 15, 0).a(" ").a(force); };
    switch (bk.Condition) {
        case Head_Condition::Shear_Moment:
            rep.write().a("Pile-head Condition 0, Shear Force and Moment").nl();
            shear_line();
            rep.write().a("Moment     = ").f(bk.Head_Moment, 15, 0).a(" ").a(length).a("-").a(force);
            break;
        case Head_Condition::Shear_Slope:
            rep.write().a("Pile-head Condition 1, Shear Force and Pile-head Slope").nl();
            shear_line();
            rep.write().a("Slope      = ").f(bk.Head_Slope, 15, 5);
            break;
        case Head_Condition::Shear_Rotational_Stiffness:
            rep.write().a("Pile-head Condition 2, Shear Force and Rotational Restraint").nl();
            shear_line();
            rep.write().a("Rot. Rest. = ").e(bk.Head_Rot_Stiffness, 15, 7).a(" ").a(length).a("-").a(force).a(
                "/Radian");
            break;
        default:   // the block gives the shear: no deflection condition
            break;
    }
}

[[nodiscard]] bool Stop_No_Buckling_Point() {
    Channel& rep = report();
    rep.write().nl(2).a("**** Runtime Error No. 47 ****").nl();
    rep.write().a("Problem: No computations for pile buckling were successful.");
    rep.write().a("         This may be due to either no pile-head loading being specified or ");
    rep.write().a("         by specification of pile-head loading that is too high to obtain ");
    rep.write().a("         a solution.");
    rep.write().a("Solution: Please revise the input data for control of pile buckling analyses.").nl();
    plot_file().write().i(0, 5).e(0.0, 15, 7).e(0.0, 15, 7).t(105).a(kLine18None);
    // No identifier of its own: the status is stored without the line that names one.
    return Stop_Without_End_Line(247);
}

// The mark of a row past the first change of sign of the head deflection,
// after the row's 72 columns, which keep their layout.
constexpr std::string_view kPastBucklingMark = "   not used: past buckling";
constexpr std::string_view kPastBucklingNote[] = {
    "Rows marked \"not used\" follow the first change of sign of the pile-head",
    "deflection: the pile has passed its buckling load there, and these states",
    "are not results. The percentage of the plastic moment, the fit, the",
    "capacity and the plot records leave them out.",
};

// Rows 1..points; those after `stable` are marked as states past the
// buckling load.
void Write_Point_Table(int points, int stable) {
    const BucklingResults& br = optional_analyses().Buckling;
    const bool us = options().IUNITS == IUNITS_USCS;
    Channel& rep = report();
    rep.write().nl(2).a("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    rep.write().a("   Thrust         Thrust       Deflection       Moment          Shear   ");
    rep.write().a(us ? "   Number           lbs          inches         in-lbs           lbs    "
                     : "   Number           kN           meters          kN-m            kN     ");
    rep.write().a("------------   ------------   ------------   ------------   ------------");
    for (int p = 1; p <= points; ++p) {
        const TrialPoint& q = br.Buckling_Points[p];
        rep.write().i(p, 8).x(7).stay();
        Write_Real_Width(q.Value, 12);
        for (double v : {q.Head_Deflection, q.Max_Moment, q.Max_Shear}) {
            Write_Blanks(3);
            Write_Real_Width(v, 12);
        }
        if (p > stable) rep.write().a(kPastBucklingMark).stay();
        Write_New_Line();
    }
    if (stable < points) {
        rep.end_line();
        for (std::string_view line : kPastBucklingNote) rep.write().a(line);
    }
}

// The largest share, among the points before any change of sign of the head
// deflection, of a point's moment in section 1's nominal moment capacity at
// the point's own thrust.
void Write_Moment_Share(int points) {
    const BucklingResults& br = optional_analyses().Buckling;
    double share = 0.0;
    for (int p = 1; p <= points; ++p) {
        const TrialPoint& q = br.Buckling_Points[p];
        const double capacity = Step_Nominal_Moment_Capacity(1, Step_Thrust(q.Value));
        if (capacity > 0.0) share = std::fmax(share, std::fabs(100.0 * q.Max_Moment / capacity));
    }
    report()
        .write()
        .nl()
        .a("Maximum moment is ")
        .f(share, 6, 2)
        .a("% of the plastic moment capacity of pile section 1")
        .nl();
}

// Where no curve is fitted: why. A fit needs three points, two pairs of
// deflection growth and thrust; without a head deflection at zero thrust the
// trials never bend the pile, and there is no growth at all.
constexpr int kFitPoints = 3;
constexpr std::string_view kNoFitTooFew = "No hyperbolic curve is fitted: a fit needs three trials that reached a solution,";
constexpr std::string_view kNoFitReached = " reached one.";
constexpr std::string_view kNoFitBeforeSignChange = " reached one before the pile-head deflection changed sign.";
constexpr std::string_view kNoFitStraight[] = {
    "No hyperbolic curve is fitted: the pile-head deflection at zero axial thrust is",
    "zero, so the trials do not bend the pile and no buckling capacity is estimated.",
};
constexpr std::string_view kCapacityFromFit = "Pile buckling capacity estimated from hyperbolic curve = ";
constexpr std::string_view kCapacityFromPeak = "Pile buckling capacity, the peak axial thrust reached";

// The line that says why no curve is fitted to `points` points with `used`
// of them before any change of sign.
void Write_No_Fit(int points, int used, bool straight) {
    Channel& rep = report();
    if (straight && points >= kFitPoints) {
        for (std::string_view line : kNoFitStraight) rep.write().a(line);
        return;
    }
    rep.write().a(kNoFitTooFew);
    rep.write().a("and ").i(used).a(used < points ? kNoFitBeforeSignChange : kNoFitReached);
}

// The thrust of the first trial above `held` (lbs or kN), or a negative
// value where `held` is the last trial's.
double Next_Trial_Thrust(double held, double pmax) {
    const int n = problem_data().Buckling_Data.Num_Loads;
    for (int t = 1; t <= n; ++t) {
        const double P = Buckling_Trial_Thrust(t, n, pmax);
        if (P > held) return P;
    }
    return -1.0;
}

constexpr std::string_view kNoCapacity = "No buckling capacity is estimated: no trial above zero axial thrust held.";

// Without a fit the capacity is the last thrust held: a bound only as fine
// as the thrust steps, below the next trial's thrust; none where no thrust
// above zero held.
void Write_Bound(double Pn, double next) {
    Channel& rep = report();
    const std::string_view force = Force_Unit();
    if (!(Pn > 0.0)) {
        rep.write().a(kNoCapacity);
        if (next > 0.0) {
            rep.write().a("The capacity lies below the thrust of the next trial,").t(56).a("= ").stay();
            Write_Real_Width(next, 12);
            rep.write().a(" ").a(force);
        }
        return;
    }
    Write_Value_Line(kCapacityFromPeak, Pn, force);
    if (next > 0.0) {
        rep.write().a("This is a bound: the pile held at this thrust and the next trial did not hold at");
        rep.write().a("the thrust").t(56).a("= ").stay();
        Write_Real_Width(next, 12);
        rep.write().a(" ").a(force);
        rep.write().a("The capacity lies between the two, only as fine as the thrust steps.");
    } else {
        rep.write().a("This is a bound: the pile held at every trial thrust, and its capacity is at least");
        rep.write().a("the largest one.");
    }
}

// Where the trials never bent the pile: where and why they stopped, and
// where that puts the buckling load against the largest thrust the pile
// held, which the line after this gives.
void Write_Straight_Pile_End(const Trials_End& end) {
    Channel& rep = report();
    if (end.why == Trial_Stop::None) {
        rep.write().a("The pile held at every trial thrust: its buckling load lies above the largest,");
        rep.write().a("the maximum axial thrust from analysis below.");
        return;
    }
    rep.write().a("The trials stop at trial ").i(end.trial).a(", at the axial thrust").t(56).a("= ").stay();
    Write_Real_Width(end.thrust, 12);
    rep.write().a(" ").a(Force_Unit());
    switch (end.why) {
        case Trial_Stop::Past_Buckling:
            rep.write().a("where the straight pile's state does not stand: the thrust has passed its");
            rep.write().a("buckling load, which lies between it and the last thrust the pile held, the");
            rep.write().a("maximum axial thrust from analysis below.");
            return;
        case Trial_Stop::No_State:
            rep.write().a("where the pile reached no state (the excess deflection limit, the iteration limit");
            rep.write().a("or a mechanism).");
            return;
        default:
            rep.write().a("which is past the axial capacity of a pile section.");
            return;
    }
}

// The fit, the capacity and its limits, the notes and the plot records.
// Without a fit the capacity is the peak thrust reached, as the limit below
// would make it: a fit's defaults are no asymptote.
void Write_Buckling_Fit(Hyperbolic_Fit fit, const Buckling_Compression& limit, int points, const Trials_End& end) {
    BucklingResults& br = optional_analyses().Buckling;
    const bool us = options().IUNITS == IUNITS_USCS;
    const std::string_view force = Force_Unit();
    const double pmax = limit.pmax;
    if (fit.no_asymptote) Count_Warning(-358);
    const int used = fit.points_used;
    const double Pn = br.Buckling_Points[used].Value;
    const bool straight = br.Buckling_Points[1].Head_Deflection == 0.0;

    Channel& rep = report();
    if (fit.fitted) {
        rep.write().nl(2).a("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]").nl();
        rep.write().a(kCapacityFromFit).stay();
        Write_Real_Width(fit.C, 12);
        rep.write().a(" ").a(force);
    } else {
        rep.write().nl(2).stay();
        Write_No_Fit(points, used, straight);
        rep.end_line();
        if (!straight) Write_Bound(Pn, Next_Trial_Thrust(Pn, pmax));
    }
    // A pile the trials never bent has one point in its fit, but held every
    // trial's thrust up to the last.
    const double reached = straight ? br.Buckling_Points[points].Value : Pn;
    if (straight) Write_Straight_Pile_End(end);
    Write_Value_Line("Maximum axial thrust from analysis", reached, force);

    const double C = Pn < pmax || !fit.fitted ? Pn : std::fmin(pmax, fit.C);
    fit.C = C;
    br.Buckling_Fit = fit;
    // A pile the trials never bent, or bent at no thrust above zero, has no
    // capacity to limit.
    const bool estimated = fit.fitted || (!straight && Pn > 0.0);
    // One limit holds. C reaches Pmax only where the trial at Pmax held
    // (C is Pn below it): the pile stood at every thrust asked for, and
    // Pmax, the largest compression given or the structural capacity that
    // lowered it, is what limits the capacity, not the peak thrust reached,
    // which equals it.
    if (estimated && C == pmax) {
        if (limit.lowered) {
            rep.write().nl().a("Axial Buckling capacity is limited by the axial structural capacity of the ");
            rep.write().a("pile.").nl();
        } else {
            rep.write().nl().a("Axial Buckling capacity is limited by the largest compression load given for ");
            rep.write().a("the buckling analysis.").nl();
        }
    } else if (estimated && C == Pn) {
        rep.write().nl().a("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        rep.write().a("buckling analysis.").nl();
    }
    if (fit.fitted) {
        // P = X / (b + a X), X the growth of the head deflection: b + a X is
        // a length per force, so a is per force and b a length per force.
        const std::string per_force = "1/" + std::string(force);
        const std::string length_per_force = std::string(Length_Unit()) + "/" + std::string(force);
        Write_Value_Line("Fitting parameter a (slope)", fit.a, per_force);
        Write_Value_Line("Fitting parameter b (intercept)", fit.b, length_per_force);
    }
    Write_Value_Line("Lateral pile deflection at zero axial thrust, y(1)", br.Buckling_Points[1].Head_Deflection,
                     Length_Unit());
    if (fit.fitted) Write_Value_Line("R-squared for fitted curve", fit.R_squared, {});
    rep.end_line();
    for (std::string_view line : kNotes) rep.write().a(line);

    plot_file().write().i(used, 5).e(C, 15, 7).e(fit.a, 15, 7).e(fit.b, 15, 7).t(105).a(us ? kLine17aUS : kLine17aSI);
    for (int p = 1; p <= used; ++p) Write_Point_Record(br.Buckling_Points[p], us ? kLine18US : kLine18SI);
}

// The note of the curves computed at the trials' own thrusts.
void Write_Trial_Curves_Note(double pmax) {
    const int n = std::clamp(problem_data().Buckling_Data.Num_Loads, 0, kMaxAnalysisSteps);
    double loads[kMaxAnalysisSteps];
    for (int t = 1; t <= n; ++t) loads[t - 1] = Buckling_Trial_Thrust(t, n, pmax);
    Write_Step_Curves_Note(loads, n);
}

}  // namespace

bool Analyze_Pile_Buckling() {
    if (!options().b_ComputePileBuckling) return true;
    const BucklingData& bk = problem_data().Buckling_Data;
    Channel& rep = report();

    // A thrust beyond the section's axial capacity crushes the pile before it
    // buckles: the trials stop at the capacity.
    const Buckling_Compression limit = Buckling_Compression_Limit();
    const double pmax = limit.pmax;
    if (limit.lowered) {
        rep.write().nl(3).a("WARNING:  The maximum compression loading specified for the pile buckling ");
        rep.write().a("          analysis exceeds the structural capacity of the pile. The maximum ");
        rep.write().a("          compression loading has been reduced to the axial compression ");
        rep.write().a("          capacity of the pile.").nl();
        Count_Warning(-356);
    }

    int points = 0;
    Trials_End end;
    if (!Run_Buckling_Trials(pmax, points, end)) return false;

    Write_Centered_Heading("Results of Pile Buckling Analysis");
    rep.write().a("Maximum Compression Loading for Pile Buckling Analysis = ").stay();
    Write_Real_Width(pmax, 12);
    rep.write().a(" ").a(Force_Unit()).nl();
    Write_Head_Condition(bk);
    if (points == 0) {
        return Stop_No_Buckling_Point();
    }
    const BucklingResults& br = optional_analyses().Buckling;
    const Hyperbolic_Fit fit = Fit_Buckling_Hyperbola(br.Buckling_Points.data(), points);
    // Without a head deflection at zero thrust there is no sign to change:
    // the fit uses point 1 alone, but the other rows are not past buckling.
    const int stable = br.Buckling_Points[1].Head_Deflection != 0.0 ? fit.points_used : points;
    Write_Point_Table(points, stable);
    if (Section1_Has_Capacities()) Write_Moment_Share(stable);
    Write_Buckling_Fit(fit, limit, points, end);
    Write_Trial_Curves_Note(pmax);
    return true;
}

}  // namespace kavro
