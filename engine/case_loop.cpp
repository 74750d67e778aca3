#include "engine/case_loop.h"

#include "engine/base/run_status.h"

namespace kavro {

void Run_Loading_Cases(int) { Stop_Not_Supported("the lateral analysis of loading cases"); }

}  // namespace kavro
