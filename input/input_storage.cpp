// Static storage of the job model that the input reader fills.
#include "base/storage.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

AnalysisOptions& options() { return Module_Storage<AnalysisOptions>::get(); }
SoilProfile& soil_profile() { return Module_Storage<SoilProfile>::get(); }
PileSections& pile_sections() { return Module_Storage<PileSections>::get(); }
Loading& loading() { return Module_Storage<Loading>::get(); }
ProblemData& problem_data() { return Module_Storage<ProblemData>::get(); }

}  // namespace kavro
