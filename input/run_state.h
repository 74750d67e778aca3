// What the run changes as it goes, apart from the node model: the job model
// (input/job_model_edit.h) is only read once the run is set up, so every
// value that a stage of the run sets for the stages after it lives here. The
// record is module storage, reset with the rest at every call, and started
// from the job model by the set-up (input/settle_job_model.h).
#pragma once

#include "base/indexed.h"
#include "input/loading.h"
#include "input/problem_data.h"

namespace kavro {

// The thrusts at which the optional analyses bend the pile and which no
// listed thrust serves: the stiffness cases' one, the push-over's one and up
// to one per buckling trial. Their curves follow the listed ones in the
// moment-curvature tables, at slots kMaxAxialThrusts + 1 on.
constexpr int kMaxStepThrusts = 2 + kMaxAnalysisSteps;
constexpr int kThrustCurveSlots = kMaxAxialThrusts + kMaxStepThrusts;

// Modes of the p-y passes.
constexpr int kPYSolutionMode = 0;   // the criteria store the soil moduli of the nodes
constexpr int kPYReportMode = 1;     // they print their curves at the output depths instead

struct RunState {
    // The mode of the p-y passes: the report mode only while loading case 1
    // prints its curves at the output depths.
    int PY_Report_Mode = kPYSolutionMode;
    // The length of the pile the nodes stand on: the job's, or a trial
    // length while the study of deflection versus pile length runs. The
    // property queries take the pile tip at this depth.
    double Pile_Length = 0.0;
    // The number of cycles of loading as the criteria read it: the job's,
    // until a criterion that cannot take a count below one (or not above 0)
    // sets it to 1 on entry; it stays so for the rest of the call.
    double Num_Cycles = 0.0;
    // The cases the loop runs: the loading cases, or an LRFD job's load
    // combinations.
    int Num_Cases_To_Run = 0;
    // The moment-curvature tables were computed in this call.
    bool b_MEI_Tables_Computed = false;

    // The axial thrusts of the moment-curvature curves, ascending, in kips
    // (US customary) or kN: the AXIAL THRUST LOADS, an LRFD job's factored
    // thrust levels, or the thrusts of the curves of an input
    // moment-curvature section once the section computations have met one.
    // An EI-only run keeps, section by section, the thrusts within the
    // section's axial capacities.
    OneBased<double, kMaxAxialThrusts> Axial_Thrust_List;
    int Num_Axial_Thrusts = 0;

    // The thrusts of the optional analyses' steps that are not on the list
    // above (kips or kN), each once, in the order the analyses first meet
    // them: the curves of Step_Thrust_List[j] sit at thrust slot
    // kMaxAxialThrusts + j of the tables. Empty in a job whose list holds
    // the thrusts of input moment-curvature curves: a step there bends on
    // those as a loading case does.
    OneBased<double, kMaxStepThrusts> Step_Thrust_List;
    int Num_Step_Thrusts = 0;
    // An optional analysis (stiffness matrix, push-over, buckling) is
    // running a step: its axial load takes the step curves at its own thrust
    // where it has them. Loading cases, and the length study that runs
    // within them, always take the list.
    bool b_Optional_Step = false;

    // LRFD, per combination: the factored pile-head shear, moment and axial
    // load (columns kLRFDShear, kLRFDMoment, kLRFDAxial), the shear and axial
    // load turned for the pile batter, in the job's force and moment units;
    // and the position of its axial load in LRFD_Thrust_Values.
    OneBased<OneBased<double, 3>, kMaxLRFDCombinations> LRFD_Factored_Loads;
    OneBased<int, kMaxLRFDCombinations> LRFD_Thrust_Index;
    // The distinct factored axial loads, ascending, in kips or kN.
    OneBased<double, kMaxLRFDCombinations> LRFD_Thrust_Values;
    int Num_LRFD_Thrusts = 0;
};
RunState& run_state();

// The index k into the run's Axial_Thrust_List of the moment-curvature curves
// for axial load P (kips or kN): 0 without thrusts, 1 at or below the first,
// n at or above the last, else T(k) <= P < T(k+1).
int Thrust_Bracket(double P);

// The slot j (1..Num_Step_Thrusts) of the step curves at axial load P, 0
// where P is none of the step thrusts.
int Step_Thrust_Slot(double P);

// The thrust index of the curves that serve axial load P now: while an
// optional analysis runs a step at a thrust with step curves, their slot
// kMaxAxialThrusts + j (one curve, nothing to interpolate); otherwise
// Thrust_Bracket(P), exactly as a loading case at P takes it.
int Thrust_Curve_Index(double P);

// A value of the curves at thrusts k and k+1 (v_k, v_k1) taken at axial load
// P: linear between the two when P lies above the first thrust and k is not
// the last, else the value at k.
double Value_Between_Thrusts(double P, int k, double v_k, double v_k1);

}  // namespace kavro
