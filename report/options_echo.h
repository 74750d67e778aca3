// The report section of the analysis options, in words.
#pragma once

namespace kavro {

// "Program Options and Settings". Also settles a convergence tolerance of 0
// or less, which the analysis then uses: 1e-6 in for US customary jobs,
// 2.54e-8 m (the same length) for all others. EI-only runs keep theirs.
void Write_Program_Options();

}  // namespace kavro
