// Prestressed piles: the strands of the section taken into the working set
// with their report block, and what the effective prestress gives the
// section: the initial strains of the concrete and the strands that the
// material laws start from, its axial capacities and the PCI estimates of its
// capacities, with the "Computation of Loss of Prestress" block.
#pragma once

namespace kavro {

// The strands of the current section into the working set (steel model by
// strand type, fpu in the section's stress unit, positions, diameters and
// areas) and the "Prestressing Strand Details" block with the strand table.
void Write_Strand_Details();

// The effective prestress of the sliced current section: the prestrains,
// the strand area and the axial capacities into the working set, the loss
// block once per section. False after Runtime Error 14 (no concrete area in
// the slices) or 15 (no strand area), with nothing set.
[[nodiscard]] bool Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace kavro
