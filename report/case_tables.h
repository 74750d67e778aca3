// The results the report keeps of every loading case for the summaries that
// follow the last case.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxReportedCases = 100;
constexpr int kMaxReportedSections = 20;

struct CaseTables {
    // [section][case]: the signed nodal moment and shear of largest magnitude
    // within the section, and the node of that moment.
    OneBased<OneBased<double, kMaxReportedCases>, kMaxReportedSections> Section_Case_Max_Moment;
    OneBased<OneBased<int, kMaxReportedCases>, kMaxReportedSections> Section_Case_Max_Moment_Node;
    OneBased<OneBased<double, kMaxReportedCases>, kMaxReportedSections> Section_Case_Max_Shear;
};
CaseTables& case_tables();

// Sets the extremes of case c of every section to 0, before the case's
// results are written.
void Clear_Section_Case_Maxima(int c);

}  // namespace kavro
