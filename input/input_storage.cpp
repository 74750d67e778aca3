// Static storage of the job model that the input reader fills.
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

AnalysisOptions& options() { static AnalysisOptions s; return s; }
SoilProfile& soil_profile() { static SoilProfile s; return s; }
PileSections& pile_sections() { static PileSections s; return s; }
Loading& loading() { static Loading s; return s; }
ProblemData& problem_data() { static ProblemData s; return s; }

}  // namespace kavro
