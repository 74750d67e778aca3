// The set-up of a run once its input is echoed and in working units.
#pragma once

namespace kavro {

// Settles, once, the values the run derives from the input, each where the
// echo has shown it, and starts the run-state record (input/run_state.h) from
// the job model. From here on the job model is only read.
void Settle_Job_Model();

}  // namespace kavro
