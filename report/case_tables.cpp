#include "report/case_tables.h"

namespace kavro {

CaseTables& case_tables() {
    static CaseTables t;
    return t;
}

void Clear_Section_Case_Maxima(int c) {
    CaseTables& t = case_tables();
    for (int s = 1; s <= kMaxReportedSections; ++s) {
        t.Section_Case_Max_Moment[s][c] = 0.0;
        t.Section_Case_Max_Moment_Node[s][c] = 0;
        t.Section_Case_Max_Shear[s][c] = 0.0;
    }
}

}  // namespace kavro
