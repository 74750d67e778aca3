#pragma once

namespace kavro {
// One-time conversion of the job's values to working units.
void Convert_Input_Units_US();
void Convert_Input_Units_SI();
}  // namespace kavro
