// The pile's sections as read from the SECTIONS block.
#pragma once

namespace kavro {

constexpr int kMaxSections = 20;

struct PileSections {
    int Num_Sections = 0;
    int Num_Section_Points = 0;   // two per section: its top and its bottom
    double Pile_Length = 0.0;     // the sum of the section lengths
};
PileSections& pile_sections();

}  // namespace kavro
