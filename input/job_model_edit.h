// Write access to the job model.
//
// The job model (the options, the soil profile, the pile sections, the
// loading and the short blocks) is written while the run sets up: by the
// input reader and its checks, by the one-time unit conversion, and by the
// set-up step that settles the values derived from the input once the echo
// is written (input/settle_job_model.h). From then on it is only read, through
// the const accessors each table's header declares; what the run changes as
// it goes lives in the run-state record (input/run_state.h). Only input/
// includes this header (a test checks it), and the tests that build a model
// by hand.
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

}  // namespace kavro
