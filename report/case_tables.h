// Results kept from every converged loading case for the summaries after the
// last case (response summary, LRFD tables) and for the pile-head stiffness
// matrix. Written by Write_Load_Case_Results, in working units.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/loading.h"

namespace kavro {

// Rows of the per-case tables: the loading cases (or load combinations) of
// the job.
constexpr int kMaxCaseRows = kMaxLoadCases;
// The loading cases of one job, and the sections, that the tables report.
constexpr int kMaxReportedCases = kMaxLoadCases;
constexpr int kMaxReportedSections = kSectionSlots;

// Pile-head values of a case at node 1, before tiny values are zeroed.
struct CaseHeadResults {
    double Deflection = 0.0;
    double Slope = 0.0;   // radians
    double Moment = 0.0;
    double Shear = 0.0;
};

// What the response summary reads of a case. The maxima are the signed values
// of largest magnitude along the pile.
struct CaseSummaryResults {
    double Head_Deflection = 0.0;
    double Head_Rotation = 0.0;   // radians
    double Head_Shear = 0.0;
    double Max_Moment_Depth = 0.0;   // below the pile head, in or m
    double Max_Shear_Depth = 0.0;
    double Max_Shear = 0.0;
    double Max_Moment = 0.0;
};

// The moment and shear of largest magnitude of the case in progress, with the
// depths of their nodes; the shallowest node wins a tie.
struct CaseResponseExtremes {
    double Max_Moment = 0.0;
    double Max_Moment_Depth = 0.0;
    double Max_Shear = 0.0;
    double Max_Shear_Depth = 0.0;
};

// Layout of the node table: which column each of the ten slots shows (11:
// empty), the field width of every value and the blanks between columns.
struct ResultLayout {
    OneBased<int, 10> Result_Column_Order;
    int Result_Field_Width = 0;
    int Result_Column_Gap = 0;
    OneBased<OneBased<FixedText<10>, 10>, 4> Result_Column_Heads;   // [row][column]; rows 3 US, 4 SI
};

struct CaseTables {
    OneBased<OneBased<double, kNodeSlots>, kMaxCaseRows> Case_Node_Moment, Case_Node_Shear;   // [case][node]
    // [section][case]; the node is where the section's largest moment acts.
    OneBased<OneBased<double, kMaxCaseRows>, kSectionSlots> Section_Case_Max_Moment, Section_Case_Max_Shear;
    OneBased<OneBased<int, kMaxCaseRows>, kSectionSlots> Section_Case_Max_Moment_Node;
    OneBased<CaseHeadResults, kMaxCaseRows> Case_Head_Results;
    OneBased<CaseSummaryResults, kMaxCaseRows> Case_Summary_Results;
    CaseResponseExtremes Case_Response_Extremes;
    ResultLayout Result_Layout;
};
CaseTables& case_tables();

// Sets the extremes of case c of every section to 0 and the place of each
// section's largest moment to its first node, before the case's results are
// written (a section without bending still names a node of its own).
void Clear_Section_Case_Maxima(int c);

}  // namespace kavro
