// Set-up and report of the prestressed piles (types 5 to 10: round, square
// and octagonal, solid or with a round void): concrete and geometry into the
// working set, the outline of the square and octagonal shapes, the head of
// the "Dimensions and Properties" block and the strands. Their axial
// capacities come from the prestressing, when the section is sliced.
#pragma once

namespace kavro {

// Section s of type 5 to 10; always true (nothing here can fail).
[[nodiscard]] bool Set_Up_Prestressed_Section(int s);

}  // namespace kavro
