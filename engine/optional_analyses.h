// The optional analyses that follow the loading cases (pile-head stiffness
// matrix, push-over, buckling) and the study of pile-head deflection versus
// pile length that follows a loading case. Each is a step controller: it sets
// up its trial cases and solves every one with Solve_Load_Case under
// Trial_Case_Options, then reports what the trials gave.
//
// The schedules and the buckling fit are plain functions of their arguments,
// below the routines that run the trials.
#pragma once

#include "base/indexed.h"
#include "engine/case_loop.h"
#include "input/loading.h"
#include "input/problem_data.h"
#include "report/case_tables.h"
#include "section/step_curves.h"   // Buckling_Trial_Thrust

namespace kavro {

// The trial cases of one analysis: the stiffness matrix runs two per point,
// the push-over two per step when it pushes both the free and the fixed head.
constexpr int kMaxTrialCases = 2 * kMaxAnalysisSteps;

// The trial cases of the stiffness matrix and their results, in working units.
struct StiffnessResults {
    // The Load 1, Load 2 and axial load that the trials scale or take their
    // axial load from (columns of LoadCase_Table): loading case 1's, or in an
    // LRFD job combination 1's factored loads.
    OneBased<double, 3> Reference_Loads;
    // The pile-head loading of each trial case.
    OneBased<Head_Loading, kMaxTrialCases> Trials;
    // The trial case converged in this call, and its head values.
    OneBased<bool, kMaxTrialCases> Case_Converged;
    OneBased<CaseHeadResults, kMaxTrialCases> Head_Results;
    // |V / y| and |M / y| of cases 1..n (K22, K32), |V / theta| and
    // |M / theta| of cases n+1..2n (K23, K33); valid where K_Computed.
    OneBased<double, kMaxTrialCases> K_Shear, K_Moment;
    OneBased<bool, kMaxTrialCases> K_Computed;
};

// One converged push-over step. The maxima are magnitudes; their depths are
// below the pile head (in or m).
struct PushoverStep {
    Head_Condition Condition = Head_Condition::Deflection_Moment;   // free head; a fixed one holds the slope
    double Head_Deflection = 0.0, Head_Shear = 0.0, Head_Moment = 0.0;
    double Max_Moment = 0.0, Max_Shear = 0.0;
    double Max_Moment_Depth = 0.0, Max_Shear_Depth = 0.0;
};
struct PushoverResults {
    OneBased<PushoverStep, kMaxTrialCases> Steps;
    int Num_Free_Head_Steps = 0, Num_Fixed_Head_Steps = 0;
};

// A point of the buckling study or of the length study: the moment and shear
// of largest magnitude along the pile, with their signs.
struct TrialPoint {
    double Value = 0.0;   // the trial's axial thrust, or its pile length
    double Head_Deflection = 0.0;
    double Max_Moment = 0.0, Max_Shear = 0.0;
};

// The hyperbola P = X / (b + a X), X = y - y(1), fitted to the buckling points.
struct Hyperbolic_Fit {
    int points_used = 0;      // after the sign test
    double C = 0.0;           // buckling capacity before the limits
    double a = 0.0, b = 1.0, R_squared = 0.0;
    bool fitted = false;         // three points or more to fit: C, a, b and R-squared are the fit's
    bool no_asymptote = false;   // a fit was made but its slope is not positive
};

struct BucklingResults {
    OneBased<TrialPoint, kMaxAnalysisSteps + 3> Buckling_Points;
    Hyperbolic_Fit Buckling_Fit;
};

constexpr int kLengthTrials = 20;
struct LengthStudyResults {
    OneBased<TrialPoint, kMaxLoadCases> Ytop_Length_Points;   // Value: the trial pile length
    OneBased<int, kMaxLoadCases> Ytop_Length_Count;           // per loading case
};

struct OptionalAnalyses {
    StiffnessResults Stiffness;
    PushoverResults Pushover;
    BucklingResults Buckling;
    LengthStudyResults Length_Study;
};
OptionalAnalyses& optional_analyses();

// Member j (1..n) of the stiffness list rising to X: logarithmic (0)
// X/n + (X - X/n) log10 j / log10 n, arithmetic (1) j X / n; X for n = 1.
double Stiffness_List_Value(double X, int j, int n, int distribution);

// Imposed head deflection of push-over step j (1..n): logarithmic (0) from
// Ymin by log10 j / log10 n, arithmetic (1) in n - 1 equal steps, user list
// (2) U(j); Ymin alone for n = 1.
double Pushover_Step_Deflection(const PushoverData& po, int j);

// Length of trial b (1..20) of the length study: (1 - 0.05 (b - 1)) L0.
double Trial_Pile_Length(int b, double L0);

// Least-squares fit of (y - y1) / P = b + a (y - y1) to points 1..p of
// (thrust, head deflection), after the sign test (the points before the
// first whose deflection is not of point 1's sign), which holds for any p.
// With fewer than two pairs to fit (p <= 2 before or after the test): C = 0,
// a = 0, b = 1, R-squared 0. A fitted slope that is not positive has no asymptote: C is
// then the thrust of the last point used.
Hyperbolic_Fit Fit_Buckling_Hyperbola(const TrialPoint* points, int p);

// The stiffness matrix after the loading cases: loading case 1's loads (or
// combination 1's) taken as its Reference_Loads; the cases run and the table
// written whatever they gave. False when the run ended.
[[nodiscard]] bool Run_Head_Stiffness_Matrix();

// Pile-head stiffness matrix: the 2n trial cases of the FOUNDATION STIFFNESS
// block. Runtime Error 28 or 45 ends the run (false); excess deflection ends
// the runs only.
[[nodiscard]] bool Compute_Head_Stiffness_Matrix();
// The K values of the converged cases, the report block and plot Lines 14
// and 15; cells of cases that did not converge or divide by a zero head
// deflection or rotation print "not computed" (warning -357).
void Write_Head_Stiffness_Matrix();

// The head of push-over step c: the step's deflection with no moment (a free
// head) or no slope (a fixed one), at the block's axial thrust; with both
// fixities the fixed-head steps repeat the free-head schedule.
Head_Loading Pushover_Step_Loading(int c);

// Push-over: the imposed head deflections, free-head and/or fixed-head, each
// solved to convergence, then the report and plot Lines 16 and 17. False when
// a step failed (Runtime Error 28, 48, or a called routine's error).
[[nodiscard]] bool Compute_Pushover_Analysis();
void Write_Pushover_Results();

// Buckling: trial thrusts from 0 to Pmax under the block's head loading, the
// points, the hyperbolic fit and its limits, the report and plot Lines 17a
// and 18. False after Runtime Error 47 (no point) or a trial's failure.
[[nodiscard]] bool Analyze_Pile_Buckling();

// Loading case c repeated on piles of 100, 95, ... 5 percent of the length,
// the head deflection and largest moment and shear of each, the report and
// plot Lines 11a, 11b and 12. False when a trial's routine ended the run.
[[nodiscard]] bool Compute_Ytop_vs_Pile_Length(int c);

}  // namespace kavro
