// Prestressed piles: the strands of the section taken into the working set
// with their report block, and what the effective prestress gives the
// section: the initial strains of the concrete and the strands that the
// material laws start from, its axial capacities and the PCI estimates of its
// capacities, with the "Computation of Loss of Prestress" block.
#pragma once

namespace kavro {

// The effective prestress of a section, in the section's units (lengths in
// inches or metres, stresses in ksi or kPa), and what it gives.
struct Prestress_Inputs {
    double concrete_area = 0.0, strand_area = 0.0;   // Ac and As
    double initial_force = 0.0;      // lbs in US customary sections, kN in SI
    double loss_fraction = 0.0;      // part of the initial force lost
    double fc = 0.0;                 // f'c
    double Ec = 0.0, Es = 0.0;       // moduli of the concrete and the strands
    double fpu = 0.0;                // ultimate strength of the strands
    double et = 0.0;                 // tensile fracture strain of the concrete (negative)
    double depth = 0.0;              // D of Mn = k D As fpu
    double moment_factor = 0.0;      // k
    bool us_customary = true;        // the force is in pounds, the stresses in ksi
};
struct Prestress_Values {
    double effective_force = 0.0;          // P after losses, in the input force unit
    double concrete_prestrain = 0.0;       // precompression of the concrete (positive)
    double steel_initial_strain = 0.0;     // strain of the strands (negative: tension)
    double concrete_stress = 0.0;          // f_pc
    double gross_area = 0.0;               // Ag = Ac + As
    double nominal_axial_capacity = 0.0;   // Pn = (0.85 f'c - 0.60 f_pc) Ag
    double unfactored_axial_capacity = 0.0;   // N = (0.33 f'c - 0.27 f_pc) Ag
    double axial_tensile_capacity = 0.0;   // Nt = -As fpu
    double cracking_tension_load = 0.0;    // the tension that cracks the concrete (negative)
    double nominal_moment_estimate = 0.0;  // Mn = k D As fpu
};
Prestress_Values Compute_Prestress(const Prestress_Inputs& in);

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
