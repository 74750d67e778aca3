// Sections whose bending needs no slicing: elastic (type 11) and
// elastic-plastic (type 12). Both fill the M-EI tables of section s for the
// thrusts of the working set's thrust list.
#pragma once

#include <string_view>

namespace kavro {

struct SectionRecord;

// Straight M-EI curves of constant EI = E x I at the section top; plot Lines
// 3e, 4e, 5e and one report line.
[[nodiscard]] bool Write_Elastic_Section_MEI(int s);

// Bilinear elastic-plastic M-EI curves, the moment and shear capacity of every
// node of the section; plot Lines 3f, 4f, 5f, one report line and progress
// lines.
[[nodiscard]] bool Compute_ElasPlas_Section(int s);

// Plastic moment of node j of elastic-plastic section s at the node's present
// depth (held within the section), in job units; the pile head takes the
// section's top value. Where the section's outline tapers, the top value
// scaled by the gross section modulus at the node's depth over the top's;
// elsewhere the top value. The bottom plastic moment given is never read.
double Plastic_Moment_At_Node(int s, int j);
// Whether the plastic moment of elastic-plastic section `sec` follows its
// outline down the section (a width, depth, diameter or wall that tapers)
// rather than holding the top value.
bool Plastic_Moment_Follows_Taper(const SectionRecord& sec);
// The plastic moment elastic-plastic section `sec` takes at its bottom, by
// the rule above, in the units of its top value.
double Plastic_Moment_At_Bottom(const SectionRecord& sec);
// Shear capacity of node j of elastic-plastic section s: the top value, or
// along a tapered section the top and bottom values interpolated at the
// node's depth.
double Shear_Capacity_At_Node(int s, int j);

// Input Error 74 when the section lacks a positive bending stiffness or (type
// 12) plastic moment: E, the inertia at both ends (with the dimensions that a
// tapered section's capacities are computed from) and the top plastic moment.
// Type 11 sections are only checked in full analyses: in an EI-only run a zero
// stiffness just gives flat curves, while the lateral analysis would have no
// stiffness to solve with. False with the run status set.
[[nodiscard]] bool Check_Elastic_Section_Stiffness(int s);

// Plot records of the curves 1..n of section s: per curve its point count,
// thrust and nominal moment capacity (divided by capacity_divisor) under tag4, then
// one record per stored point (moment, EI, curvature) under tag5 with the
// section, thrust and point numbers, the point's number after point_text.
void Write_MEI_Curve_Records(int s, int n, double capacity_divisor, std::string_view tag4, std::string_view tag5,
                             std::string_view point_text);
// The point records of curve (s, k) alone: moment, EI, curvature of each
// stored point under tag5, then the section, thrust and point numbers.
void Write_MEI_Point_Records(int s, int k, std::string_view tag5, std::string_view point_text);

}  // namespace kavro
