// Interim: the dispatch keeps the moduli it is given until the criteria land.
#include "soil/py_dispatch.h"

#include "engine/base/run_status.h"
#include "soil/py_output_depths.h"

namespace kavro {

void Compute_py_Curves(int) {}
void Compute_py_Dispatch_Pass() {}
void Compute_py_Initial_Rock(bool) {}
void Report_py_Curves_At_Depths() { Stop_Not_Supported("the p-y curves at output depths"); }

}  // namespace kavro
