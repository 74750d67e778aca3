// Static storage of the job model that the input reader fills, and of the
// record of what the run changes as it goes.
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"

namespace kavro {

AnalysisOptions& edit_options() { return Module_Storage<AnalysisOptions>::get(); }
const AnalysisOptions& options() { return Module_Storage<AnalysisOptions>::get(); }
SoilProfile& edit_soil_profile() { return Module_Storage<SoilProfile>::get(); }
const SoilProfile& soil_profile() { return Module_Storage<SoilProfile>::get(); }
PileSections& edit_pile_sections() { return Module_Storage<PileSections>::get(); }
const PileSections& pile_sections() { return Module_Storage<PileSections>::get(); }
Loading& edit_loading() { return Module_Storage<Loading>::get(); }
const Loading& loading() { return Module_Storage<Loading>::get(); }
ProblemData& edit_problem_data() { return Module_Storage<ProblemData>::get(); }
const ProblemData& problem_data() { return Module_Storage<ProblemData>::get(); }
RunState& run_state() { return Module_Storage<RunState>::get(); }

}  // namespace kavro
