// The pile's sections as read from the SECTIONS block.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxSections = 20;
constexpr int kMaxSectionPoints = 40;

// One record per section, in order down the pile.
struct SectionRecord {
    double Section_Top_Depth = 0.0;      // below the pile head
    double Section_Bottom_Depth = 0.0;
    int Section_Type = 0;                // 0..14
    int Elastic_Shape = 0;               // types 11, 12: 1 rectangle .. 6 embedded pole
};

struct PileSections {
    int Num_Sections = 0;
    int Num_Section_Points = 0;   // two per section: its top and its bottom
    double Pile_Length = 0.0;     // the sum of the section lengths
    OneBased<SectionRecord, kMaxSections> Section_Record;
    // Values at section point 2s-1 (top of section s) and 2s (its bottom).
    OneBased<double, kMaxSectionPoints> Section_Depth_Range;
    OneBased<double, kMaxSectionPoints> Section_Width_Range;
    OneBased<double, kMaxSectionPoints> Section_Pole_Diameter_Range;
    OneBased<double, kMaxSectionPoints> Section_Inertia_Range;
    OneBased<double, kMaxSectionPoints> Section_Modulus_Range;
    OneBased<double, kMaxSectionPoints> Section_Area_Range;
};
PileSections& pile_sections();

}  // namespace kavro
