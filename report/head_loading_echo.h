// The echo of the pile-head loading cases and of the shear resistance curve
// at the pile tip.
#pragma once

namespace kavro {

// "Pile-head Loading and Pile-head Fixity Conditions": one row per loading
// case of type 1 to 5, wide or narrow.
void Echo_Pile_Head_Loading();

// AXIAL THRUST LOADS in a job that runs loading cases: the block gives the
// thrusts of a job that computes only the bending properties, and here it
// has replaced the number and the axial loads of the LOADING cases, or gone
// unused (LOADING read after it, an LRFD job). The run goes on as the input
// stands; the block after the loading echo, to the report and the run-message
// file, names the cases and loads it replaced, and counts warning -366.
// Nothing in a job without the block.
void Echo_Axial_Thrust_Block();

// LOADING in an LRFD job that runs loading cases: the job runs its load
// combinations in place of the LOADING cases, which it neither runs nor
// echoes otherwise. A block after the LRFD loading groups, to the report and
// the run-message file, names each case as LOADING gave it (as AXIAL THRUST
// LOADS after it found it), and counts warning -367. Nothing in a job without
// the block, or whose block holds no case, nor in an EI-only job.
void Echo_Loading_Block_In_LRFD_Job();

// "Shear Resistance Curve at Pile Tip": the table, then the check that the
// curve starts at displacement 0 and rises. False when Input Data Error 50
// ended the run.
[[nodiscard]] bool Echo_Tip_Shear_Curve();

}  // namespace kavro
