#pragma once

namespace kavro {

// Runs loading cases 1..Num_Cases_To_Run to convergence.
void Run_Loading_Cases(int num_cases);

}  // namespace kavro
