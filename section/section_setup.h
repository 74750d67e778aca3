// Set-up of a section for its nonlinear bending analysis: depth and width of
// the slice model, the outline, bars and cores turned into the bending
// direction, the checks of the section's values (Input Error 52), the slice
// boundaries, areas and centres, and the constants of the concrete law.
#pragma once

namespace kavro {

// Concrete constants of the stress-strain law, from f'c and the yield stress
// of the bars in ksi (the empirical formulas are in kips and inches).
struct ConcreteParameters {
    double Concrete_Modulus;          // Ec = 57000 sqrt(f'c psi), in ksi
    double Modulus_Of_Rupture;        // fr, negative: 7.5 sqrt(f'c psi) with bars, 4 sqrt(f'c psi) with strands
    double Strain_At_Peak_Stress;     // e0 = 1.7 f'c / Ec
    double Tensile_Fracture_Strain;   // where the tension branch reaches fr (negative)
    double Steel_Service_Limit;       // 0.6 fy
};
ConcreteParameters Concrete_Law_Parameters(double fc_ksi, double fy_ksi, bool reinforcing_bars);

// The constants of the current section's concrete (model code 1: no
// concrete, Ec = 0; codes 2 to 4: the law above), in the section's units.
void Compute_Mander_Params(int concrete_model);

// Input Error 52 (false, status set) when a value or position of the current
// section makes it impossible: a strength, yield stress or modulus of a part
// it has 0 or less, a bar area 0 or less, a casing wall of D/2 or more, a
// pipe wall above D/2, a core wider than the inside of the casing, a void as
// wide as the section, a corner chamfer of half the width or more, a bar
// or strand not wholly inside the concrete, strands of a type the catalogue
// does not know or placed by a layout other than 0 to 2, or a prestress loss
// fraction outside 0 to 1.
[[nodiscard]] bool Check_Section_Values();

// Prepares the current section (geometry and codes set by its set-up) for the
// moment-curvature analysis at bending angle t (radians; 0 for every section):
// working depth and width, the outline, bars and cores in the bending
// direction, the checks above, the slices and the concrete constants, and
// for strands the effective prestress. False with the run status set when
// the section cannot be analysed.
[[nodiscard]] bool Initialize_EI_Vars(double t, int concrete_model);

}  // namespace kavro
