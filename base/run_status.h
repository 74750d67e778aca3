// The run status of the engine and its warning counts.
//
// One status word for the whole run: 0 while the run is sound, 100 + N after
// input error N, 200 + N after runtime error N (a few routines store 99 or 999).
// Whoever detects an error writes its message block and ends the run through
// one of the Stop routines below, which return false. Every routine that can
// end the run returns [[nodiscard]] bool, false when it ended it, so a caller
// that forgets to check does not build:
//     if (!Read_Soil_Layers()) return false;
#pragma once

#include <string>
#include <initializer_list>
#include <span>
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
// Always false, so a failing routine can end with `return Stop_...;`.
[[nodiscard]] bool Stop_On_Error(std::string_view id, int code);
// "INP000nn" / "RUN000nn"
std::string Input_Error_Id(int n);
std::string Runtime_Error_Id(int n);
// Stop_On_Error with the identifier and status of input error n (100 + n) or
// runtime error n (200 + n).
[[nodiscard]] bool Stop_Input_Error(int n);
[[nodiscard]] bool Stop_Runtime_Error(int n);
// Stores the status alone, without the premature-end line (errors whose block
// is all the report shows, such as a not-a-number curve). Always false.
[[nodiscard]] bool Stop_Without_End_Line(int code);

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
[[nodiscard]] bool Stop_Not_Supported(std::string_view what);
// Writes the same lines to the run-message file and then to the report.
void Write_Message_And_Report(std::initializer_list<std::string_view> lines);
void Write_Message_And_Report(std::span<const std::string> lines);
// Runtime Error 12: the engine met a state it must never reach, described by
// `what`. Writes the block to the run-message file and the report and stops
// the run.
[[nodiscard]] bool Stop_Internal_Failure(std::string_view what);
}  // namespace kavro
