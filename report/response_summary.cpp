// The summary of the pile-head responses of all loading cases, after the last
// case of a full analysis: one table row and one plot record per case, and
// the largest pile-head deflection and rotation of the job.
#include "report/response_summary.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/loading.h"
#include "input/options.h"
#include "report/case_tables.h"
#include "report/report_writer.h"

namespace kavro {

ResponseSummary& response_summary() { return Module_Storage<ResponseSummary>::get(); }

namespace {

constexpr std::string_view kDefinitionsUS[5] = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
};
constexpr std::string_view kDefinitionsSI[5] = {
    "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
    "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
    "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
};

// Header cells of column codes 1..11: rows 1 and 2, the US row, the SI row.
constexpr std::string_view kHeaderCells[11][4] = {
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// Load 1 (A5) and Load 2 (A10) labels by load type 1..5.
constexpr std::string_view kLoad1Labels[5][2] = {
    {"V, lb", "V, kN"}, {"V, lb", "V, kN"}, {"V, lb", "V, kN"}, {"y, in", "y, m "}, {"y, in", "y, m "}};
constexpr std::string_view kLoad2Labels[5][2] = {{" M, in-lb ", "  M, kN-m "},
                                                 {"  S, rad  ", "  S, rad  "},
                                                 {"R, in-lb/r", " R, kN-m/r"},
                                                 {" M, in-lb ", "  M, kN-m "},
                                                 {"  S, rad  ", "  S, rad  "}};

// Codes printed at their own widths rather than centred in the field.
bool Own_Width(int code) { return code == 1 || code == 2 || code == 11; }

void Set_Summary_Layout() {
    ResponseSummary& rs = response_summary();
    if (options().b_PrintNarrowReport) {
        constexpr int list[10] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        for (int k = 1; k <= 10; ++k) rs.Summary_Column_List[k] = list[k - 1];
        rs.Summary_Field_Width = 12;
        rs.Summary_Column_Gap = 3;
    } else {
        constexpr int list[10] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        for (int k = 1; k <= 10; ++k) rs.Summary_Column_List[k] = list[k - 1];
        rs.Summary_Field_Width = 10;
        rs.Summary_Column_Gap = 1;
    }
}

// One row of the table: item(code) writes the code's cell.
template <class Item>
void Write_Summary_Row(Item item) {
    const ResponseSummary& rs = response_summary();
    for (int k = 1; k <= 10; ++k) {
        const int code = rs.Summary_Column_List[k];
        if (code < 1 || code > 11) continue;
        if (k != 1) Write_Blanks(rs.Summary_Column_Gap);
        item(code);
    }
    Write_New_Line();
}

void Write_Text(std::string_view text) { report().write().a(text).stay(); }

void Write_Summary_Header() {
    const ResponseSummary& rs = response_summary();
    const int units = options().IUNITS;
    const int W = rs.Summary_Field_Width;
    for (int row = 1; row <= 4; ++row) {
        if (row == 3 && units != IUNITS_USCS) continue;
        if (row == 4 && units != IUNITS_SI) continue;
        Write_Summary_Row([&](int code) {
            const std::string_view cell = kHeaderCells[code - 1][row - 1];
            if (Own_Width(code)) Write_Text(cell);
            else Write_Label_At_Column(cell, W);
        });
    }
    Write_Summary_Row([&](int code) {
        switch (code) {
            case 1: case 11: Write_Text("----"); break;
            case 2: Write_Text("-----"); break;
            case 4: Write_Text("----------"); break;
            default: Write_Text(std::string(static_cast<std::size_t>(W), '-'));
        }
    });
}

void Write_Case_Row(int c) {
    const ResponseSummary& rs = response_summary();
    const Loading& ld = loading();
    const CaseSummaryResults& r = case_tables().Case_Summary_Results[c];
    const int type = ld.i_Load_Type[c];
    nodes().i_Type_BC = type;
    const int u = options().IUNITS == IUNITS_SI ? 1 : 0;
    const bool known = type >= 1 && type <= 5;
    const int W = rs.Summary_Field_Width;
    Write_Summary_Row([&](int code) {
        switch (code) {
            case 1: report().write().i(c, 3).a(" ").stay(); break;
            case 2: report().write().aw(known ? kLoad1Labels[type - 1][u] : "", 5).stay(); break;
            case 3: Write_Real_Width(ld.LoadCase_Table[c][kLoadColumn1], W); break;
            case 4: report().write().aw(known ? kLoad2Labels[type - 1][u] : "", 10).stay(); break;
            case 5: Write_Real_Width(ld.LoadCase_Table[c][kLoadColumn2], W); break;
            case 6: Write_Real_Width(ld.LoadCase_Table[c][kAxialLoadColumn], W); break;
            case 7: Write_Real_Width(r.Head_Deflection, W); break;
            case 8: Write_Real_Width(r.Max_Moment, W); break;
            case 9: Write_Real_Width(r.Max_Shear, W); break;
            case 10: Write_Real_Width(r.Head_Rotation, W); break;
            case 11: report().write().i(type, 3).x(1).stay(); break;
        }
    });
}

// A number formatted first, then left-adjusted: always with a decimal point.
std::string Trimmed_Number(double x, int w, int d) {
    std::string s = fmt::F(x, w, d);
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

}  // namespace

bool Write_Response_Summary() {
    const AnalysisOptions& o = options();
    if (o.b_UseLRFD) return Stop_Not_Supported("the LRFD performance tables of the response summary");
    ResponseSummary& rs = response_summary();
    rs.Max_Head_Deflection = 0.0;
    rs.Max_Head_Rotation = 0.0;
    const bool us = o.IUNITS == IUNITS_USCS;
    const bool si = o.IUNITS == IUNITS_SI;

    Write_Centered_Heading("Summary of Pile-head Responses for Conventional Analyses");
    report().write().a("Definitions of Pile-head Loading Conditions:").nl();
    if (us || si) {
        const auto& lines = us ? kDefinitionsUS : kDefinitionsSI;
        for (int k = 0; k < 4; ++k) report().write().a(lines[k]);
        report().write().a(lines[4]).nl(2);
    }

    Set_Summary_Layout();
    Write_Summary_Header();
    const int cases = loading().Num_Load_Cases;
    const int rows = cases < kMaxCaseRows ? cases : kMaxCaseRows;
    const CaseTables& ct = case_tables();
    for (int c = 1; c <= rows; ++c) {
        Write_Case_Row(c);
        const CaseSummaryResults& r = ct.Case_Summary_Results[c];
        if (std::fabs(r.Head_Deflection) > std::fabs(rs.Max_Head_Deflection)) rs.Max_Head_Deflection = r.Head_Deflection;
        if (std::fabs(r.Head_Rotation) > std::fabs(rs.Max_Head_Rotation)) rs.Max_Head_Rotation = r.Head_Rotation;
    }

    const std::string_view tag = us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                                    : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    for (int c = 1; c <= rows; ++c) {
        const CaseSummaryResults& r = ct.Case_Summary_Results[c];
        plot_file()
            .write()
            .e(r.Head_Shear, 15, 7)
            .e(r.Head_Deflection, 15, 7)
            .e(r.Max_Moment, 15, 7)
            .e(r.Max_Shear, 15, 7)
            .e(r.Head_Rotation, 15, 7)
            .t(105)
            .a(tag);
    }

    if (us || si)
        report()
            .write()
            .nl(2)
            .a("Maximum pile-head deflection = ")
            .a(Trimmed_Number(rs.Max_Head_Deflection, 15, 10))
            .a(us ? " inches" : " meters");
    report()
        .write()
        .a("Maximum pile-head rotation   = ")
        .a(Trimmed_Number(rs.Max_Head_Rotation, 15, 10))
        .a(" radians = ")
        .a(Trimmed_Number(rs.Max_Head_Rotation * 180.0 / 3.141592654, 15, 6))
        .a(" deg. ");
    return true;
}

}  // namespace kavro
