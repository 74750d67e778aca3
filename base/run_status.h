// The run status of the engine and its warning counts.
//
// One status word for the whole run: 0 while the run is sound, 100 + N after
// input error N, 200 + N after runtime error N (a few routines store 99 or 999).
// Whoever detects an error writes its message block, calls Stop_On_Error and
// returns; every caller tests Run_Failed() after each call that can fail.
#pragma once

#include <string>
#include <initializer_list>
#include <string_view>

#include "base/indexed.h"

namespace kavro {

struct RunStatus {
    int i_Error_Code = 0;
    OneBased<int, 10000> Warning_Count;          // element k counts warning code -k
    OneBased<bool, 4000> Warning_Text_Printed;   // one flag per warning text, by k
    int Num_Warnings = 0;
};
RunStatus& run_status();

inline bool Run_Failed() { return run_status().i_Error_Code > 0; }

// Records an error: the premature-end line on the report, then the status.
void Stop_On_Error(std::string_view id, int code);
// "INP000nn" / "RUN000nn"
std::string Input_Error_Id(int n);
std::string Runtime_Error_Id(int n);
// Stop_On_Error with the identifier and status of input error n (100 + n) or
// runtime error n (200 + n).
void Stop_Input_Error(int n);
void Stop_Runtime_Error(int n);

// Counts one occurrence of a warning (code -1 .. -10000); writes nothing.
void Count_Warning(int code);
// The warning summary at the end of the report; sets Num_Warnings to the
// number of distinct codes counted.
void Write_Warning_Summary();
// The call's result when no error ended the run: the one warning code, -300
// for several, 0 for none.
int Warning_Result();

}  // namespace kavro

namespace kavro {
// Runtime Error 49: a feature this build of the engine does not have yet.
// Writes the block to the run-message file and the report and stops the run.
void Stop_Not_Supported(std::string_view what);
// Writes the same lines to the run-message file and then to the report.
void Write_Message_And_Report(std::initializer_list<std::string_view> lines);
}  // namespace kavro
