#include "engine/loop.h"
#include "report/tables.h"
#include "solver/fd.h"
#include "soil/curve.h"
#include "section/slices.h"
#include "input/options.h"
#include "base/status.h"
#include "support/job_dir.h"  // on no floor
#include "loop_local.h"       // on no floor: includes name their folder
