// Static storage of the job model that the input reader fills, and of the
// record of what the run changes as it goes.
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"

namespace kavro {

// The write accessors make the key (input/job_model_key.h); the const ones
// read through them.
AnalysisOptions& edit_options() { return Module_Storage<AnalysisOptions>::get(Job_Model_Key{}); }
const AnalysisOptions& options() { return edit_options(); }
SoilProfile& edit_soil_profile() { return Module_Storage<SoilProfile>::get(Job_Model_Key{}); }
const SoilProfile& soil_profile() { return edit_soil_profile(); }
PileSections& edit_pile_sections() { return Module_Storage<PileSections>::get(Job_Model_Key{}); }
const PileSections& pile_sections() { return edit_pile_sections(); }
Loading& edit_loading() { return Module_Storage<Loading>::get(Job_Model_Key{}); }
const Loading& loading() { return edit_loading(); }
ProblemData& edit_problem_data() { return Module_Storage<ProblemData>::get(Job_Model_Key{}); }
const ProblemData& problem_data() { return edit_problem_data(); }
RunState& run_state() { return Module_Storage<RunState>::get(); }

}  // namespace kavro
