#pragma once

namespace kavro {

// The report banner and the echo of the input data, in input units.
void Echo_Input_Data();
// The results of a converged loading case.
void Write_Load_Case_Results(int& load_case, int& iterations);
// The summary of the pile-head responses of all loading cases.
void Write_Response_Summary();

}  // namespace kavro
