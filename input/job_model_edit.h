// Write access to the job model.
//
// The job model (the options, the soil profile, the pile sections, the
// loading and the short blocks) is written while the run sets up: by the
// input reader and its checks, by the one-time unit conversion, and by the
// set-up step that settles the values derived from the input once the echo
// is written (input/settle_job_model.h). From then on it is only read, through
// the const accessors each table's header declares; what the run changes as
// it goes lives in the run-state record (input/run_state.h). Only input/
// includes this header, and the tests that build a model by hand: the test
// job_model_written_by_input_only checks the includes, and
// references_never_climb_a_floor the objects' references to the edit_
// accessors. The tables' storage is reached for writing through these
// accessors alone (input/job_model_key.h).
#pragma once

#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

AnalysisOptions& edit_options();
SoilProfile& edit_soil_profile();
PileSections& edit_pile_sections();
Loading& edit_loading();
ProblemData& edit_problem_data();

// Where the reader writes the value of column c at point j of layer L
// (Layer_Value_At, input/soil_profile.h, reads it).
using Layer_Value_Edit = Layer_Slot<double, int>;
Layer_Value_Edit edit_layer_value(Layer_Column c, int L, int j);

}  // namespace kavro
