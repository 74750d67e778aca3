/*
 * Holds the shared per-case result tables in module storage and, before a case's results are
 * written, resets that case's column of the section maxima.
 */
#include "report/case_tables.h"

#include "base/storage.h"

namespace kavro {

CaseTables& case_tables() { return Module_Storage<CaseTables>::get(); }

void Clear_Section_Case_Maxima(int c) {
    CaseTables& t = case_tables();
    const NodeModel& nm = nodes();
    for (int s = 1; s <= kMaxReportedSections; ++s) {
        t.Section_Case_Max_Moment[s][c] = 0.0;
        t.Section_Case_Max_Moment_Node[s][c] = nm.i_Section_First_Node[s];
        t.Section_Case_Max_Shear[s][c] = 0.0;
    }
}

}  // namespace kavro
