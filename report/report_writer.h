#pragma once

namespace kavro {

// The echo of the input data, in input units, and the checks that need the
// whole job model. Ends the run through the run status on an input error.
[[nodiscard]] bool Echo_Input_Data();
// The results of a converged loading case: report, plot records and the
// per-case tables. load_case runs from 1 to kMaxCaseRows.
[[nodiscard]] bool Write_Load_Case_Results(int& load_case, int& iterations);
// The soil reaction of node i as the results of a case give it: -Es y, or
// -Es (y - ys) with soil movements at a node that moves with the soil (not
// one of a "Vuggy LS" or "Frz Soil" layer); 0 where a node that has not moved
// meets a modulus that is not a number.
double Node_Soil_Reaction(int i);
// The depth of node i below the pile head as the report gives depths: feet
// in US customary jobs (the node model holds inches), metres otherwise.
double Node_Depth_In_Report_Units(int i);
// The summary of the pile-head responses of all loading cases.
[[nodiscard]] bool Write_Response_Summary();

}  // namespace kavro
