/*
 * Fills the section type table, one constant row per type code, with row k carrying code k, so
 * Find_Section_Type can index it by the code. It also gives the diameter of the circle a round
 * section's bars sit on. Codes 0 to 4 are set up by Set_Up_Concrete_Or_Pipe_Section. Codes 5 to 10
 * are set up by Set_Up_Prestressed_Section, keep capacities from the prestressing and carry a
 * nonzero PCI factor. All of 0 to 10 bend by Compute_Moment_Curvature. Codes 11 to 13 have no
 * set-up and no slice shape and bend by their own routines, and code 14 alone is unsupported. Each
 * row's dimension lines are a span over one of the constant lists below.
 */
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
// The wall line alone, shared by two rows: the permanent casing of the drilled shaft of type 2 and
// the wall of the steel pipe pile of type 4.
constexpr Section_Line kCasingLines[] = {L::Steel_Wall};
// Type 3 only. The casing wall line comes before the core line because a row's lines follow the
// order the input gives them.
constexpr Section_Line kCasingCoreLines[] = {L::Steel_Wall, L::Core};
// The inside void diameter of the hollow round and hollow octagonal prestressed piles, types 6 and
// 10.
constexpr Section_Line kVoidLines[] = {L::Void};
// Type 7 alone: the corner chamfer of a solid square prestressed pile. Neither octagonal type has
// a chamfer line.
constexpr Section_Line kChamferLines[] = {L::Chamfer};
// Type 8: the void line is read before the chamfer line.
constexpr Section_Line kVoidChamferLines[] = {L::Void, L::Chamfer};
// An empty span for every row with no further dimension lines: types 0, 1, 5, 9 and 11 to 14.
// Looping over it reads nothing.
constexpr std::span<const Section_Line> kNone{};

using S = Section_Size;
using B = Section_Body;
using N = Negative_Form;
using C = Axial_Capacities;
using P = Slice_Shape;

}  // namespace

// Types 0 to 10 share one block head.
extern const Section_Type kSectionTypes[kMaxSectionType + 1] = {
    {.code = 0, .label = "Rectangular Concrete Pile", .supported = true, .negative_form = N::None,
     .size = S::Rectangle, .lines = kNone, .body = B::Concrete_Bars, .shape = P::Square,
     .square_shape = P::None, .title = "Dimensions and Properties of Rectangular Concrete Pile:",
     .title_hollow_core = "", .length_columns = 12, .stress_lines_in_psi = true, .capacities = C::From_Set_Up,
     .set_up = Set_Up_Concrete_Or_Pipe_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.0},
    {.code = 1, .label = "Drilled Shaft (Bored Pile)", .supported = true, .negative_form = N::None,
     .size = S::Diameter, .lines = kNone, .body = B::Concrete_Bars, .shape = P::Round,
     .square_shape = P::None, .title = "Dimensions and Properties of Drilled Shaft (Bored Pile):",
     .title_hollow_core = "", .length_columns = 12, .stress_lines_in_psi = true, .capacities = C::From_Set_Up,
     .set_up = Set_Up_Concrete_Or_Pipe_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.0},
    {.code = 2, .label = "Drilled Shaft (Bored Pile) with Permanent Casing", .supported = true,
     .negative_form = N::None, .size = S::Diameter, .lines = kCasingLines, .body = B::Concrete_Bars,
     .shape = P::Cased, .square_shape = P::None,
     .title = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
     .title_hollow_core = "", .length_columns = 12, .stress_lines_in_psi = true, .capacities = C::From_Set_Up,
     .set_up = Set_Up_Concrete_Or_Pipe_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.0},
    {.code = 3, .label = "Drilled Shaft (Bored Pile) with Casing and Core", .supported = true,
     .negative_form = N::Hollow_Core, .size = S::Diameter, .lines = kCasingCoreLines, .body = B::Concrete_Bars,
     .shape = P::Cased_Core, .square_shape = P::None,
     .title = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
     .title_hollow_core = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
     .length_columns = 12, .stress_lines_in_psi = true, .capacities = C::From_Set_Up,
     .set_up = Set_Up_Concrete_Or_Pipe_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.0},
    {.code = 4, .label = "Steel Pipe Pile", .supported = true, .negative_form = N::None, .size = S::Diameter,
     .lines = kCasingLines, .body = B::Steel_Pipe, .shape = P::Steel_Pipe,
     .square_shape = P::None, .title = "Dimensions and Properties of Steel Pipe Pile:", .title_hollow_core = "",
     .length_columns = 12, .stress_lines_in_psi = false, .capacities = C::From_Set_Up,
     .set_up = Set_Up_Concrete_Or_Pipe_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.0},
    {.code = 5, .label = "Circular Prestressed Pile", .supported = true, .negative_form = N::None,
     .size = S::Diameter, .lines = kNone, .body = B::Concrete_Strands, .shape = P::Round,
     .square_shape = P::None, .title = "Dimensions and Properties of Circular Prestressed Pile:",
     .title_hollow_core = "", .length_columns = 12, .stress_lines_in_psi = false,
     .capacities = C::From_Prestressing, .set_up = Set_Up_Prestressed_Section, .bending = Compute_Moment_Curvature,
     .pci_moment_factor = 0.32},
    {.code = 6, .label = "Hollow Core Circular Prestressed Pile", .supported = true, .negative_form = N::None,
     .size = S::Diameter, .lines = kVoidLines, .body = B::Concrete_Strands, .shape = P::Round_Core,
     .square_shape = P::None,
     .title = "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", .title_hollow_core = "",
     .length_columns = 12, .stress_lines_in_psi = false, .capacities = C::From_Prestressing,
     .set_up = Set_Up_Prestressed_Section, .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.34},
    {.code = 7, .label = "Square Prestressed Pile Section", .supported = true, .negative_form = N::None,
     .size = S::Diameter, .lines = kChamferLines, .body = B::Concrete_Strands, .shape = P::Outline,
     .square_shape = P::Square,
     .title = "Dimensions of Square Prestressed Pile Section:", .title_hollow_core = "", .length_columns = 10,
     .stress_lines_in_psi = false, .capacities = C::From_Prestressing, .set_up = Set_Up_Prestressed_Section,
     .bending = Compute_Moment_Curvature, .pci_moment_factor = 0.37},
    {.code = 8, .label = "Square Prestressed Pile Section with Hollow Core", .supported = true,
     .negative_form = N::None, .size = S::Diameter, .lines = kVoidChamferLines, .body = B::Concrete_Strands,
     .shape = P::Outline_Cores, .square_shape = P::Square_Core,
     .title = "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
     .title_hollow_core = "", .length_columns = 10, .stress_lines_in_psi = false,
     .capacities = C::From_Prestressing, .set_up = Set_Up_Prestressed_Section, .bending = Compute_Moment_Curvature,
     .pci_moment_factor = 0.38},
    {.code = 9, .label = "Octagonal Prestressed Pile", .supported = true, .negative_form = N::None,
     .size = S::Diameter, .lines = kNone, .body = B::Concrete_Strands, .shape = P::Outline,
     .square_shape = P::None, .title = "Dimensions and Properties of Octagonal Prestressed Pile:",
     .title_hollow_core = "", .length_columns = 10, .stress_lines_in_psi = false,
     .capacities = C::From_Prestressing, .set_up = Set_Up_Prestressed_Section, .bending = Compute_Moment_Curvature,
     .pci_moment_factor = 0.32},
    {.code = 10, .label = "Octagonal Prestressed Pile Section with Hollow Core", .supported = true,
     .negative_form = N::None, .size = S::Diameter, .lines = kVoidLines, .body = B::Concrete_Strands,
     .shape = P::Outline_Cores, .square_shape = P::None,
     .title = "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
     .title_hollow_core = "", .length_columns = 10, .stress_lines_in_psi = false,
     .capacities = C::From_Prestressing, .set_up = Set_Up_Prestressed_Section, .bending = Compute_Moment_Curvature,
     .pci_moment_factor = 0.34},
    {.code = 11, .label = "elastic section", .supported = true, .negative_form = N::None, .size = S::None,
     .lines = kNone, .body = B::Elastic, .shape = P::None, .square_shape = P::None, .title = "",
     .title_hollow_core = "", .length_columns = 0, .stress_lines_in_psi = false, .capacities = C::None,
     .set_up = nullptr, .bending = Write_Elastic_Section_MEI, .pci_moment_factor = 0.0},
    {.code = 12, .label = "elastic-plastic section", .supported = true, .negative_form = N::None, .size = S::None,
     .lines = kNone, .body = B::Elastic_Plastic, .shape = P::None, .square_shape = P::None,
     .title = "", .title_hollow_core = "", .length_columns = 0, .stress_lines_in_psi = false, .capacities = C::None,
     .set_up = nullptr, .bending = Compute_ElasPlas_Section, .pci_moment_factor = 0.0},
    {.code = 13, .label = "section with input moment-EI curves", .supported = true,
     .negative_form = N::Curvature_Curves, .size = S::Diameter, .lines = kNone, .body = B::Input_Curves,
     .shape = P::None, .square_shape = P::None, .title = "", .title_hollow_core = "",
     .length_columns = 0, .stress_lines_in_psi = false, .capacities = C::None, .set_up = nullptr,
     .bending = Compute_Input_MEI_Section, .pci_moment_factor = 0.0},
    // Nothing places a micropile in the pile or gives it a width or a bending
    // model: refused at reading.
    {.code = 14, .label = "micropile", .supported = false, .negative_form = N::None, .size = S::None,
     .lines = kNone, .body = B::None, .shape = P::None, .square_shape = P::None, .title = "",
     .title_hollow_core = "", .length_columns = 0, .stress_lines_in_psi = false, .capacities = C::None,
     .set_up = nullptr, .bending = Section_Not_Built, .pci_moment_factor = 0.0},
};

// Only the row's body and its lines decide the result; no type code is tested. A new type with
// bars and a Steel_Wall line therefore gets the inner circle with no change here. Worked: type 2
// with D = 36 and wall = 0.5 gives 36 - 2 x 0.5 = 35, while type 1 with the same values gives 36.
// A wall of D/2 or more, which Check_Section_Values refuses, would make the result 0 or less.
double Bar_Circle_Diameter(const Section_Type& row, double D, double wall) {
    // Strand rows and the steel pipe row leave here with D. Type 4 lists a Steel_Wall line too,
    // but its body is Steel_Pipe, so its wall is never subtracted.
    if (row.body != Section_Body::Concrete_Bars) return D;
    // Among the bar rows only types 2 and 3 list Steel_Wall. The first match returns, so the wall
    // is subtracted once.
    for (Section_Line line : row.lines)
        if (line == Section_Line::Steel_Wall) return D - 2.0 * wall;
    // With no wall line (types 0 and 1) the bars use the full diameter, and any nonzero wall
    // passed in is ignored.
    return D;
}

}  // namespace kavro
