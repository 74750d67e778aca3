// What the soil echo tells the engineer about the input while restating it:
// defaults the analysis will compute, liquefiable sand deeper than its
// criterion is meant for, how the hybrid liquefied-sand model uses its
// values, and implausible unit weights of rock. None of them stops the run.
#pragma once

namespace kavro {

// The advisories of layer L's soil model, written inside its block of the
// layering echo. A liquefiable sand too deep counts warning -354.
void Write_Soil_Advisories(int L);

// After the last layer: the effective unit weights of the rock layers
// against their plausible range, on the run-message file and the report.
void Check_Rock_Unit_Weights();

}  // namespace kavro
