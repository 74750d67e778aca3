#include "section/section_types.h"

#include "section/concrete_pipe_sections.h"
#include "section/elastic_sections.h"
#include "section/input_mc_section.h"
#include "section/moment_curvature.h"
#include "section/prestressed_sections.h"
#include "section/section_driver.h"

namespace kavro {

namespace {

using L = Section_Line;
constexpr Section_Line kCasingLines[] = {L::Steel_Wall};
constexpr Section_Line kCasingCoreLines[] = {L::Steel_Wall, L::Core};
constexpr Section_Line kVoidLines[] = {L::Void};
constexpr Section_Line kChamferLines[] = {L::Chamfer};
constexpr Section_Line kVoidChamferLines[] = {L::Void, L::Chamfer};
constexpr std::span<const Section_Line> kNone{};

using S = Section_Size;
using B = Section_Body;
using N = Negative_Form;
using C = Axial_Capacities;

// Types 0 to 10 share one block head.
const Section_Type kSectionTypes[kMaxSectionType + 1] = {
    {0, "Rectangular Concrete Pile", true, N::None, S::Rectangle, kNone, B::Concrete_Bars, 1, 1, 0,
     "Dimensions and Properties of Rectangular Concrete Pile:", "", 55, 12, true, C::From_Set_Up,
     Set_Up_Concrete_Or_Pipe_Section, Compute_Sliced_Section_MEI, 0.0},
    {1, "Drilled Shaft (Bored Pile)", true, N::None, S::Diameter, kNone, B::Concrete_Bars, 2, 3, 0,
     "Dimensions and Properties of Drilled Shaft (Bored Pile):", "", 56, 12, true, C::From_Set_Up,
     Set_Up_Concrete_Or_Pipe_Section, Compute_Sliced_Section_MEI, 0.0},
    {2, "Drilled Shaft (Bored Pile) with Permanent Casing", true, N::None, S::Diameter, kCasingLines,
     B::Concrete_Bars, 3, 6, 0, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", "",
     78, 12, true, C::From_Set_Up, Set_Up_Concrete_Or_Pipe_Section, Compute_Sliced_Section_MEI, 0.0},
    {3, "Drilled Shaft (Bored Pile) with Casing and Core", true, N::Hollow_Core, S::Diameter, kCasingCoreLines,
     B::Concrete_Bars, 4, 7, 0,
     "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
     "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:", 84, 12, true,
     C::From_Set_Up, Set_Up_Concrete_Or_Pipe_Section, Compute_Sliced_Section_MEI, 0.0},
    {4, "Steel Pipe Pile", true, N::None, S::Diameter, kCasingLines, B::Steel_Pipe, 5, 9, 0,
     "Dimensions and Properties of Steel Pipe Pile:", "", 45, 12, false, C::From_Set_Up,
     Set_Up_Concrete_Or_Pipe_Section, Compute_Sliced_Section_MEI, 0.0},
    {5, "Circular Prestressed Pile", true, N::None, S::Diameter, kNone, B::Concrete_Strands, 6, 3, 0,
     "Dimensions and Properties of Circular Prestressed Pile:", "", 55, 12, false, C::From_Prestressing,
     Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.32},
    {6, "Hollow Core Circular Prestressed Pile", true, N::None, S::Diameter, kVoidLines, B::Concrete_Strands, 7, 5,
     0, "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", "", 67, 12, false,
     C::From_Prestressing, Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.34},
    {7, "Square Prestressed Pile Section", true, N::None, S::Diameter, kChamferLines, B::Concrete_Strands, 8, 10, 1,
     "Dimensions of Square Prestressed Pile Section:", "", 46, 10, false, C::From_Prestressing,
     Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.37},
    {8, "Square Prestressed Pile Section with Hollow Core", true, N::None, S::Diameter, kVoidChamferLines,
     B::Concrete_Strands, 9, 11, 2, "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
     "", 78, 10, false, C::From_Prestressing, Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.38},
    {9, "Octagonal Prestressed Pile", true, N::None, S::Diameter, kNone, B::Concrete_Strands, 8, 10, 0,
     "Dimensions and Properties of Octagonal Prestressed Pile:", "", 56, 10, false, C::From_Prestressing,
     Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.32},
    {10, "Octagonal Prestressed Pile Section with Hollow Core", true, N::None, S::Diameter, kVoidLines,
     B::Concrete_Strands, 9, 11, 0, "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
     "", 81, 10, false, C::From_Prestressing, Set_Up_Prestressed_Section, Compute_Sliced_Section_MEI, 0.34},
    {11, "elastic section", true, N::None, S::None, kNone, B::Elastic, 12, 0, 0, "", "", 0, 0, false, C::None,
     nullptr, Write_Elastic_Section_MEI, 0.0},
    {12, "elastic-plastic section", true, N::None, S::None, kNone, B::Elastic_Plastic, 13, 0, 0, "", "", 0, 0,
     false, C::None, nullptr, Compute_ElasPlas_Section, 0.0},
    {13, "section with input moment-EI curves", true, N::Curvature_Curves, S::Diameter, kNone, B::Input_Curves, 14, 0,
     0, "", "", 0, 0, false, C::None, nullptr, Compute_Input_MEI_Section, 0.0},
    // Nothing places a micropile in the pile or gives it a width or a bending
    // model: refused at reading.
    {14, "micropile", false, N::None, S::None, kNone, B::None, 0, 0, 0, "", "", 0, 0, false, C::None, nullptr,
     Section_Not_Built, 0.0},
};

}  // namespace

const Section_Type* Find_Section_Type(int t) {
    return t >= 0 && t <= kMaxSectionType ? &kSectionTypes[t] : nullptr;
}

double Bar_Circle_Diameter(const Section_Type& row, double D, double wall) {
    if (row.body != Section_Body::Concrete_Bars) return D;
    for (Section_Line line : row.lines)
        if (line == Section_Line::Steel_Wall) return D - 2.0 * wall;
    return D;
}

}  // namespace kavro
