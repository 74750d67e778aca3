// What the summary of the pile-head responses keeps after its one call.
#pragma once

#include "base/indexed.h"

namespace kavro {

struct ResponseSummary {
    // Signed values of largest magnitude over all cases; the first case wins a tie.
    double Max_Head_Deflection = 0.0;
    double Max_Head_Rotation = 0.0;   // radians
    // Layout of the conventional table: column codes 1..11 in print order (0:
    // no column), the width of cells and values, the blanks before every
    // column but the first.
    OneBased<int, 10> Summary_Column_List;
    int Summary_Field_Width = 0;
    int Summary_Column_Gap = 0;
};
ResponseSummary& response_summary();

}  // namespace kavro
