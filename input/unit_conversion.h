#pragma once

namespace kavro {
// Before the echo: whether the values are in working units as read. An SI
// job's are (the readers scale what SI input gives in millimetres), a US
// customary job's are not until its conversion.
void Mark_Unit_System();
// One-time conversion of the job's values to working units.
void Convert_Input_Units_US();
void Convert_Input_Units_SI();
}  // namespace kavro
