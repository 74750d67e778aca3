// The run sequence behind KGO.
#pragma once

#include <string>

namespace kavro {

constexpr int kInterfaceVersion = 9008;

// One call of the engine: the whole run from the version check to the result.
int Run_KGO(int interface_version, int decimal_mode);

// Puts the whole job model back to its load-time state and applies the
// per-call settings (the start of every accepted call).
void Reset_Job_Model();

// How a call with this result ended, in the engine's own words.
std::string Closing_Text(int result);

// Where the last call left its messages: "See the report R and the
// run-message file M." with the names NAMES.DAT gave, for the files it had
// open when it ended; empty when it opened neither (the messages went to the
// error stream).
std::string Message_Files_Text();

}  // namespace kavro
