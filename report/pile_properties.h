// The input-echo block "Pile Structural Properties and Geometry": pile
// length, ground surface, the diameter profile of the p-y curves and the
// structural values of every section as the input gave them (before the
// unit conversion), with the check of the diameter profile.
#pragma once

#include <string>

#include "input/pile_sections.h"

namespace kavro {

// Writes the block. A diameter of 0 or less in the profile is Input Data
// Error 27: its box goes to both files and the run status is set; false then,
// but, like the cycle-count error, it lets the echo go on to its end.
[[nodiscard]] bool Write_Pile_Properties();

// Pieces shared by the writers of the section lines.

// Unit suffixes of the section's property lines (a blank and the unit text
// without trailing blanks), in input units.
struct PropertyUnits {
    std::string length;      // section and pile lengths: ft, m
    std::string dimension;   // diameters, widths, thicknesses: in, m
    std::string force, stress, moment;
    std::string area, inertia, bending_stiffness;
    std::string pole_modulus;   // force per square dimension (lbs/in^2, kN/m^2)
};
PropertyUnits Property_Units();

// A shear capacity as the echo shows it: 0 unless it is greater than 0.
double Shown_Shear_Capacity(double v);

// The lines of elastic (11), elastic-plastic (12) and input moment-curvature
// (13) sections after their "Pile Section No." line.
void Write_Elastic_Section_Properties(int s, const SectionRecord& sec, const PropertyUnits& u);
void Write_Input_MEI_Section_Properties(int s, const SectionRecord& sec, const PropertyUnits& u);

}  // namespace kavro
