// The bar tables of the section report: the bars as the analysis uses them,
// with their smallest clear spacing, and the bars of a rectangular pile as
// the input gives them.
#pragma once

#include "input/pile_sections.h"

namespace kavro {

// "Reinforcing Bar Dimensions and Positions Used in Computations:" for the
// working bars of the current section, who placed them, and the smallest
// clear spacing between two bars that do not touch with its ratio to the
// aggregate size (no spacing lines when every bar touches the others).
// Nothing for a section without bars.
void Write_Rebar_Positions();

// "Reinforcing Bar Details:" of a rectangular pile whose bars are given one
// by one: number, size index, diameter, area and centre of each bar as read.
void Write_Rebar_Details(const SectionRecord& sec);

}  // namespace kavro
