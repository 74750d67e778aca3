// What the engine knows about one section type, one row per type code (0 to
// 14): its name and report title, the value lines its input has, its slice
// shape, the units of its dimensions block, its set-up and report, its
// bending computation and which axial capacities it stores. The section
// reader and the section driver both read the table, so a type is added by
// its own routines and its row. Beside it, the traits of each slice shape.
//
// A leaf: the reader includes it, so it includes nothing above base/; the
// routines it names are defined in the section folder.
#pragma once

#include <iterator>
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

// How a section is sliced (Section_Shape_Code); the numbers are the
// slice-shape codes of the section type table.
enum class Slice_Shape : unsigned char {
    None = 0,            // not sliced: elastic sections, input curves
    Square = 1,          // a rectangle of concrete (bars or strands)
    Square_Core = 2,     // a square with a hollow core
    Round = 3,           // a circle of concrete
    Round_Core = 5,      // a circle with a hollow core (a pipe insert or a void)
    Cased = 6,           // a circle of concrete in a steel casing
    Cased_Core = 7,      // a cased circle around a steel core
    Steel_Pipe = 9,      // a steel pipe alone
    Outline = 10,        // a polygon (octagon, chamfered square)
    Outline_Cores = 11,  // a polygon with hollow cores
};

// The outer face of a sliced section.
enum class Shape_Face : unsigned char { None, Rectangle, Circle, Polygon };

// The material parts a shape's slices carry.
struct Shape_Parts {
    bool concrete = false;
    bool casing = false;          // a steel ring at the outer face: a shaft's casing, or the pipe's wall
    bool bars = false;            // bars or strands
    bool core_steel = false;      // the steel ring of a core
    bool core_concrete = false;   // the filling of a core
};

// A shape's cores or voids, each at its own position: none, one, or as many
// as the section gives (Num_Cores).
enum class Shape_Cores : unsigned char { None, One, As_Given };

struct Slice_Shape_Traits {
    Slice_Shape shape;
    Shape_Face face;
    Shape_Parts parts;
    Shape_Cores cores;
};

// One row per slice-shape code, 0 to 11; the codes no shape has are not sliced.
// A square pile with a void is summed as the round pile with a pipe insert or
// void: the void's parts carry nothing, and a hollow pile after a section
// with a steel core gets no moment from that core. The cores of a polygon are
// voids: they carry no part.
inline constexpr Slice_Shape_Traits kSliceShapes[] = {
    {Slice_Shape::None, Shape_Face::None, {}, Shape_Cores::None},
    {Slice_Shape::Square, Shape_Face::Rectangle, {.concrete = true, .bars = true}, Shape_Cores::None},
    {Slice_Shape::Square_Core, Shape_Face::Rectangle,
     {.concrete = true, .bars = true, .core_steel = true, .core_concrete = true}, Shape_Cores::One},
    {Slice_Shape::Round, Shape_Face::Circle, {.concrete = true, .bars = true}, Shape_Cores::None},
    {Slice_Shape::None, Shape_Face::None, {}, Shape_Cores::None},
    {Slice_Shape::Round_Core, Shape_Face::Circle,
     {.concrete = true, .bars = true, .core_steel = true, .core_concrete = true}, Shape_Cores::One},
    {Slice_Shape::Cased, Shape_Face::Circle, {.concrete = true, .casing = true, .bars = true}, Shape_Cores::None},
    {Slice_Shape::Cased_Core, Shape_Face::Circle,
     {.concrete = true, .casing = true, .bars = true, .core_steel = true, .core_concrete = true}, Shape_Cores::One},
    {Slice_Shape::None, Shape_Face::None, {}, Shape_Cores::None},
    {Slice_Shape::Steel_Pipe, Shape_Face::Circle, {.casing = true}, Shape_Cores::None},
    {Slice_Shape::Outline, Shape_Face::Polygon, {.concrete = true, .bars = true}, Shape_Cores::None},
    {Slice_Shape::Outline_Cores, Shape_Face::Polygon, {.concrete = true, .bars = true}, Shape_Cores::As_Given},
};

// Each shape's row stands at its code.
static_assert([] {
    for (unsigned k = 0; k < std::size(kSliceShapes); ++k) {
        const Slice_Shape s = kSliceShapes[k].shape;
        if (s != Slice_Shape::None && static_cast<unsigned>(s) != k) return false;
    }
    return true;
}());

constexpr const Slice_Shape_Traits& Traits_Of(Slice_Shape s) {
    const auto code = static_cast<unsigned>(s);
    return code < std::size(kSliceShapes) && kSliceShapes[code].shape == s ? kSliceShapes[code] : kSliceShapes[0];
}
// The shape is cut into slices (any shape but None).
constexpr bool Is_Sliced(Slice_Shape s) { return Traits_Of(s).face != Shape_Face::None; }
// Concrete inside a steel casing: the casing's wall is taken from the concrete.
constexpr bool Is_Cased_Concrete(Slice_Shape s) {
    const Shape_Parts& p = Traits_Of(s).parts;
    return p.concrete && p.casing;
}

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
    Slice_Shape shape;                  // None keeps the previous section's
    Slice_Shape square_shape;           // the shape without a corner chamfer; None when the same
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
