// Option words of the OPTIONS block: the unit system, the kind of analysis,
// the loading type, the optional inputs and analyses, the numerical controls
// of the solution and the printing choices.
#pragma once

#include "base/job_control.h"
#include "input/job_model_key.h"

namespace kavro {

struct AnalysisOptions {
    using Write_Key = Job_Model_Key;   // written by input/ alone (input/job_model_key.h)

    int IUNITS = 0;                 // 1 US customary, 2 SI
    bool b_SI_Units = false;        // values are in SI working units
    bool b_UseLRFD = false;
    int i_Analysis_Type = 0;        // 2 EI only, 3 full; 0 when the option line is absent
    bool b_Loading_Cyclic = false;
    double Num_Cycles = 0.0;
    bool b_UsePYModifiers = false;
    bool b_UseTipShear = false;
    bool b_UseDistributedLoading_One = false, b_UseDistributedLoading_All = false;
    bool b_UseSoilMovement_One = false, b_UseSoilMovement_All = false;
    bool b_ComputeKmatrix = false, b_ComputePushover = false, b_ComputePileBuckling = false;
    int Num_Pile_Increments = 0;
    int Iterations_Limit = 0;
    double Max_Deflection_Limit = 0.0;
    double Convergence_Tolerance = 0.0;
    bool b_PrintPYCurves = false;   // print p-y curves at the output depths after loading case 1
    bool b_PrintSummaryOnly = false, b_PrintAllTables = true;
    int i_Print_Increment = 0;
    bool b_PrintNarrowReport = false;
    bool b_ComputeShearCapacity = false;
    bool b_ComputeInteraction = false;
    int i_Interaction_Code = 0;     // 1 AASHTO, 2 ACI 318, 3 Eurocode 2

    // Option lines met so far: a full analysis cannot run without them, and
    // their values cannot tell (a tolerance read before the Units line is
    // not range-checked, so even 0 may have been given).
    bool b_Given_Pile_Increments = false;
    bool b_Given_Iterations_Limit = false;
    bool b_Given_Max_Deflection_Limit = false;
    bool b_Given_Convergence_Tolerance = false;
};
// The job model as the run reads it once it is set up (input/job_model_edit.h).
const AnalysisOptions& options();

// The convergence tolerance of a full analysis whose input gives none above 0
// (an EI-only run has no iterations): a millionth of an inch, in SI the same
// length in metres.
constexpr double kDefaultToleranceUS = 1.0e-6;
constexpr double kDefaultToleranceSI = 2.54e-8;
inline bool Takes_Default_Tolerance(const AnalysisOptions& o) {
    return o.i_Analysis_Type != i_Analysis_EI_Only && o.Convergence_Tolerance <= 0.0;
}

}  // namespace kavro
