// The LRFD performance of every pile section in every load combination: the
// developed moment and shear against the factored capacities, Pass or FAIL,
// and the combination and section that use the greatest share of capacity.
#pragma once

#include "base/indexed.h"
#include "input/loading.h"
#include "input/pile_sections.h"

namespace kavro {

template <class T>
using SectionCombinationTable = OneBased<OneBased<T, kMaxLRFDCombinations>, kMaxSections>;   // [section][combination]

struct LRFDPerformance {
    // Layout of the table being written: column codes 1..15 in print order
    // (17: no column), the width of cells and values, the blanks before every
    // column but the first.
    OneBased<int, 15> LRFD_Column_List;
    int LRFD_Field_Width = 0;
    int LRFD_Column_Gap = 0;

    // Job units (in-lbs and lbs, or kN-m and kN); developed values signed.
    SectionCombinationTable<double> LRFD_Moment_Capacity, LRFD_Moment_Developed, LRFD_Moment_Fraction;
    SectionCombinationTable<double> LRFD_Shear_Capacity, LRFD_Shear_Developed, LRFD_Shear_Fraction;
    // Node of the greatest ratio of a tapered elastic-plastic section; 0 for
    // every other entry.
    SectionCombinationTable<int> Gov_Moment_Node, Gov_Shear_Node;
    int Gov_Moment_Case = 0, Gov_Moment_Section = 0;
    int Gov_Shear_Case = 0, Gov_Shear_Section = 0;
    int LRFD_Fail_Count = 0;   // FAIL verdicts printed by the last table

    // Entries with no moment capacity to check against: a run without the
    // nonlinear bending analysis computes one only where the section's
    // input gives it or its steel alone does.
    SectionCombinationTable<bool> b_Moment_Not_Computed;
    // Such a run's steel pipes: the nominal moment capacity (job units) at
    // each LRFD thrust level, as the moment-curvature analysis would give it,
    // and whether the pipe carries that thrust at all.
    SectionCombinationTable<double> Pipe_Moment_Capacity;   // [section][thrust level]
    SectionCombinationTable<bool> b_Pipe_Carries_Thrust;
};
LRFDPerformance& lrfd_performance();

// A section with an input shear capacity is checked in shear; one without
// shows N/A and takes no part.
bool Section_Shear_Capacity_Given(int s);
bool Any_Section_Shear_Capacity_Given();

// Fills the moment and shear results of every combination and section and
// the governing entries, from the case results and the section capacities.
void Compute_LRFD_Results();

// The table in the layout of LRFD_Column_List, its FAIL warnings and its
// closing line.
void Write_LRFD_Section_Table();

// The combination and section of the greatest moment fraction and, when a
// section is checked in shear, of the greatest shear fraction.
void Write_LRFD_Governing_Case();

}  // namespace kavro
