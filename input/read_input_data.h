#pragma once

namespace kavro {
// Reads the keyword blocks of the input data file, from its second line to "END".
void Read_Input_Data();
}  // namespace kavro
