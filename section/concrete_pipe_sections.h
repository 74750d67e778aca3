// Set-up and report of the reinforced-concrete and steel-pipe sections (types
// 0 to 4): the working set loaded from the section record, the bars placed,
// the "Dimensions and Properties" block, the axial capacities (also stored in
// the section record) and the bar table.
#pragma once

namespace kavro {

struct Section_Type;
struct SectionRecord;

// The head every concrete and pipe section block begins with (prestressed
// ones too): an empty line, the title, its rule of dashes and an empty line,
// and the length of the section (in feet in US customary jobs).
void Write_Section_Head(const Section_Type& row, const SectionRecord& sec);

// Section s of type 0 to 4. False, with the run status set, when its bars
// cannot be placed: nothing further is written or computed for it.
[[nodiscard]] bool Set_Up_Concrete_Or_Pipe_Section(int s);

}  // namespace kavro
