// What the engine knows about one section type, one row per type code (0 to
// 14): its name and report title, the value lines its input has, its
// computation and slice-shape codes, the units of its dimensions block, its
// set-up and report, its bending computation and which axial capacities it
// stores. The section reader and the section driver both read the table, so
// a type is added by its own routines and its row.
//
// A leaf: the reader includes it, so it includes nothing above base/; the
// routines it names are defined in the section folder.
#pragma once

#include <span>
#include <string_view>

namespace kavro {

// The size lines of a section after its shear capacity.
enum class Section_Size {
    None,            // the section's own lines only (elastic shapes, micropile)
    Rectangle,       // depth, then width; the depth is also the section's diameter
    Diameter,        // outside diameter, or width across the flats
};

// Further dimension lines, in the order the input gives them.
enum class Section_Line {
    Steel_Wall,      // casing or pipe wall thickness, its yield stress and modulus
    Core,            // core outside diameter, wall thickness, yield stress and modulus
    Void,            // diameter of the inside void
    Chamfer,         // corner chamfer of a square pile
};

// What follows the dimensions.
enum class Section_Body {
    None,
    Steel_Pipe,        // nothing more; the pipe's elastic EI enters the section ranges
    Concrete_Bars,     // concrete properties, then the rebar lines
    Concrete_Strands,  // concrete properties, then the strand lines
    Input_Curves,      // moment-EI (or moment-curvature) curves
    Elastic,           // elastic shape lines
    Elastic_Plastic,   // bottom shear capacity, then the elastic shape lines with plastic moments
};

// Meaning of the negative form of the type code in the input.
enum class Negative_Form {
    None,              // not accepted
    Hollow_Core,       // -3: the core is not filled with concrete
    Curvature_Curves,  // -13: the curves give moment and curvature
};

// Nominal axial capacities that the section record keeps.
enum class Axial_Capacities {
    None,
    From_Set_Up,       // computed and reported by the type's set-up
    From_Prestressing, // stored by the moment-curvature analysis from the prestressing
};

// How a section is sliced (Section_Shape_Code).
enum Slice_Shape : int {
    kShapeSquare = 1,          // a rectangle of concrete (bars or strands)
    kShapeSquareCore = 2,      // a square with a hollow core
    kShapeRound = 3,           // a circle of concrete
    kShapeRoundCore = 5,       // a circle with a hollow core
    kShapeCased = 6,           // a circle of concrete in a steel casing
    kShapeCasedCore = 7,       // a cased circle around a steel core
    kShapeSteelPipe = 9,       // a steel pipe alone
    kShapeOutline = 10,        // a polygon (octagon, chamfered square)
    kShapeOutlineCores = 11,   // a polygon with a hollow core
};

// A routine of the section driver for section s: false when it ended the run.
using Section_Routine = bool (*)(int s);

struct Section_Type {
    int code;
    std::string_view label;             // the type's name, as messages give it
    bool supported;                     // false: Input Error 73 at reading
    Negative_Form negative_form;
    Section_Size size;
    std::span<const Section_Line> lines;
    Section_Body body;
    int calc_code;                      // Section_Calc_Code; 0 keeps the previous section's
    int shape_code;                     // Section_Shape_Code (a Slice_Shape); 0 keeps the previous section's
    int square_shape_code;              // the shape without a corner chamfer; 0 when the same
    // The "Dimensions and Properties" block: the whole title line (for type 3
    // with a hollow core the second), underlined by as many dashes, the
    // columns of the length value, and whether US customary stresses are
    // printed in psi as the input gives them (else in ksi).
    std::string_view title, title_hollow_core;
    int length_columns;
    bool stress_lines_in_psi;
    Axial_Capacities capacities;
    Section_Routine set_up;             // working set and report block; nullptr: none
    Section_Routine bending;            // the M-EI tables of every thrust; nullptr: none
    // Prestressed piles: k of the PCI estimate of the nominal moment
    // capacity, Mn = k D As fpu; 0 for the other types.
    double pci_moment_factor;
};

constexpr int kMaxSectionType = 14;

// The rows, by type code. The solution passes ask them at every node.
extern const Section_Type kSectionTypes[kMaxSectionType + 1];

// The row of type code t, or nullptr outside 0..14.
inline const Section_Type* Find_Section_Type(int t) {
    return t >= 0 && t <= kMaxSectionType ? &kSectionTypes[t] : nullptr;
}

// The section bends with its elastic EI: at every moment (an elastic
// section) or up to its plastic moment (elastic-plastic); the others bend by
// their moment-curvature curves.
inline bool Bends_Elastically(const Section_Type& row) {
    return row.body == Section_Body::Elastic || row.body == Section_Body::Elastic_Plastic;
}
// The same for type code t; false for a code without a row (a node without
// a section).
inline bool Bends_Elastically(int t) {
    const Section_Type* row = Find_Section_Type(t);
    return row && Bends_Elastically(*row);
}
// The section's bending stiffness never changes: an elastic section.
inline bool Bends_Linearly(int t) {
    const Section_Type* row = Find_Section_Type(t);
    return row && row->body == Section_Body::Elastic;
}

// The diameter of the circle the bars of a round section are placed in: the
// outside diameter D, or the inside of the casing (D - 2 t) for the drilled
// shafts with a steel wall around their concrete.
double Bar_Circle_Diameter(const Section_Type& row, double D, double wall);

}  // namespace kavro
