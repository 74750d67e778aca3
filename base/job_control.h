// What the entry keeps for one call: the job's file names, the decimal mode,
// the version text, the working directory and the list of moment-curvature
// data file names. The report banner and the section computations read it.
#pragma once

#include <string_view>

#include "base/indexed.h"

namespace kavro {

constexpr int IUNITS_USCS = 1;
constexpr int IUNITS_SI = 2;
constexpr int i_Analysis_Elastic = 0;   // no ComputeEIOnly line: the cases run on the sections' elastic EI
constexpr int i_Analysis_EI_Only = 2;
constexpr int i_Analysis_Full = 3;

// The job-control file and the list of moment-curvature data file names, in
// the job's directory.
constexpr std::string_view kNamesFile = "NAMES.DAT";
constexpr std::string_view kMEINamesFile = "M_vs_EI_report_names.txt";

// One name per section and axial thrust: 20 sections x 100 thrusts.
constexpr int kMaxMEIReportNames = 2000;

struct JobControl {
    FixedText<5> Decimal_Mode;
    FixedText<11> Version_Text;
    FixedText<256> Input_File_Name, Output_File_Name, Plot_File_Name, Message_File_Name;
    FixedText<256> Working_Directory;
    OneBased<FixedText<256>, kMaxMEIReportNames> MEI_Report_Names;
    int Num_MEI_Report_Names = 0;
    // Whether the job gave a list of names at all: without one, no curve
    // asks for a data file.
    bool b_MEI_Report_Names_Listed = false;
    // Whether the call had the report and the run-message file open when it
    // closed them: where its messages stand (otherwise on the error stream).
    bool b_Report_Written = false;
    bool b_Messages_Written = false;
    // Test switch (the fuzzer, reader tests): end the run cleanly once the
    // input data file is read. Set by the caller before KGO; kept through the
    // per-call reset.
    bool b_Stop_After_Echo = false;
    // Test switches (the whole-analysis fuzzer): caps on the number of pile
    // increments and on the iterations limit the input gives, 0 for none. A
    // cap lowers a value the input reader has accepted, so it must lie in the
    // accepted range itself (40 to 500 increments, 30 to 1000 iterations).
    // Kept through the per-call reset.
    int i_Cap_Pile_Increments = 0;
    int i_Cap_Iterations_Limit = 0;
    // Test switch (the whole-analysis fuzzer's result oracle): called with
    // the case's number right after the results of a loading case are
    // written, while the node model still holds the solution they were
    // written from; nullptr for none. Kept through the per-call reset.
    void (*Case_Results_Written)(int c) = nullptr;
    // Test switch, the same for the steps of the optional analyses: called
    // with the step's number after a stiffness case or a push-over step has
    // converged, or a buckling trial has become a point, while the node model
    // holds its solution; nullptr for none. Kept through the per-call reset.
    void (*Step_Results_Written)(int c) = nullptr;
    // Test switch, for the push-over steps that have no solution: called
    // with the step's number before the error that ends the push-over is
    // written; nullptr for none. Kept through the per-call reset.
    void (*Step_Failed)(int c) = nullptr;
};
JobControl& job_control();

}  // namespace kavro
