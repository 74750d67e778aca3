// The summary of the pile-head responses of all loading cases, after the last
// case of a full analysis: one table row and one plot record per case, and
// the largest pile-head deflection and rotation of the job.
#include "report/response_summary.h"

#include <cmath>
#include <initializer_list>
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
#include "input/run_state.h"
#include "report/case_tables.h"
#include "report/echo_helpers.h"
#include "report/lrfd_performance.h"
#include "report/report_writer.h"

namespace kavro {

// The single ResponseSummary held by Module_Storage; the writers here set and read its layout and
// maxima through this call.
ResponseSummary& response_summary() { return Module_Storage<ResponseSummary>::get(); }

namespace {

// The maxima line turns the head rotation into degrees with pi to ten
// digits, as its written rule gives it: with the full value a rotation whose
// degrees lie on a rounding boundary of the sixth decimal would print another
// digit.
constexpr double kPiToTenDigits = 3.141592654;

// Five lines, one per load type in order. Write_Response_Summary prints the first four and then
// the fifth, followed by two blank lines.
constexpr std::string_view kDefinitionsUS[5] = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
};
// Used only when IUNITS is SI; a job in any other unit system that is not US customary gets no
// definition lines.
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
// Every label is ten characters wide to fill the 10-wide field of code 4. Rows are load types 1 to
// 5, and column 0 is US while column 1 is SI.
constexpr std::string_view kLoad2Labels[5][2] = {{" M, in-lb ", "  M, kN-m "},
                                                 {"  S, rad  ", "  S, rad  "},
                                                 {"R, in-lb/r", " R, kN-m/r"},
                                                 {" M, in-lb ", "  M, kN-m "},
                                                 {"  S, rad  ", "  S, rad  "}};

// Codes printed at their own widths rather than centred in the field.
bool Own_Width(int code) { return code == 1 || code == 2 || code == 11; }

// Chooses which column codes print and in what order. The narrow report drops the loads (codes 2
// to 6), ends with four empty slots, and uses a wider field and gap. The wide report prints every
// code but 11.
void Set_Summary_Layout() {
    ResponseSummary& rs = response_summary();
    if (options().b_PrintNarrowReport) {
        constexpr int list[10] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        // Summary_Column_List is one-based, so slot k takes list[k - 1].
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
    Write_Coded_Row(rs.Summary_Column_List, 10, 11, rs.Summary_Column_Gap, item);
}

// Header rows 1 and 2 are always written; row 3 is written only for US customary jobs and row 4
// only for SI jobs, followed by a row of dashes.
void Write_Summary_Header() {
    const ResponseSummary& rs = response_summary();
    const int units = options().IUNITS;
    const int W = rs.Summary_Field_Width;
    for (int row = 1; row <= 4; ++row) {
        if (row == 3 && units != IUNITS_USCS) continue;
        if (row == 4 && units != IUNITS_SI) continue;
        Write_Summary_Row([&](int code) {
            const std::string_view cell = kHeaderCells[code - 1][row - 1];
            // Codes 1, 2 and 11 are written as their own text; the others are placed by
            // Write_Label_At_Column in a field of width W.
            if (Own_Width(code)) Write_Text_Open(cell);
            else Write_Label_At_Column(cell, W);
        });
    }
    Write_Summary_Row([&](int code) {
        switch (code) {
            case 1: case 11: Write_Text_Open("----"); break;
            case 2: Write_Text_Open("-----"); break;
            case 4: Write_Text_Open("----------"); break;
            // The numeric columns get W dashes, that is 10 in the wide report and 12 in the narrow
            // one; code 4 gets ten, to match its fixed ten-character label.
            default: Write_Text_Open(std::string(static_cast<std::size_t>(W), '-'));
        }
    });
}

// Case c's row combines the input loads from LoadCase_Table with the results stored for that case
// in Case_Summary_Results.
void Write_Case_Row(int c) {
    const ResponseSummary& rs = response_summary();
    const Loading& ld = loading();
    const CaseSummaryResults& r = case_tables().Case_Summary_Results[c];
    const Head_Condition condition = ld.i_Load_Type[c];
    // The label tables are indexed by type - 1.
    const int type = Load_Type_Of(condition);
    // Column 1 of the label tables for SI jobs, column 0 for any other unit system.
    const int u = options().IUNITS == IUNITS_SI ? 1 : 0;
    const int W = rs.Summary_Field_Width;
    Write_Summary_Row([&](int code) {
        switch (code) {
            case 1: report().write().i(c, 3).a(" ").stay(); break;
            case 2: report().write().aw(kLoad1Labels[type - 1][u], 5).stay(); break;
            case 3: Write_Real_Width(ld.LoadCase_Table[c][kLoadColumn1], W); break;
            case 4: report().write().aw(kLoad2Labels[type - 1][u], 10).stay(); break;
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

// The narrow form shows case, deflection, moment, shear and rotation. The wide form adds the
// pile-head shear, moment and axial load in front of these.
void Write_LRFD_Summary_Header(int units) {
    Channel& rep = report();
    const bool us = units == IUNITS_USCS, si = units == IUNITS_SI;
    // The narrow header is written for any unit system, with only its units line left out outside
    // US and SI; the wide header writes nothing at all then.
    if (options().b_PrintNarrowReport) {
        rep.write().a("                         Maximum        Maximum                 ");
        rep.write().a("Load     Pile-head       Moment          Shear        Pile-Head ");
        rep.write().a("Case    Deflection       in Pile        in Pile       Rotation  ");
        if (us) rep.write().a(" No.      inches         in-lbs           lbs          radians  ");
        if (si) rep.write().a(" No.      meters          kN-m            kN           radians  ");
        rep.write().a("----   ------------   ------------   ------------   ------------");
        return;
    }
    if (!us && !si) return;
    rep.write().a(
        "                                                                          Maximum        Maximum                    ");
    if (us) {
        rep.write().a(
            "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        rep.write().a(
            "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        rep.write().a(
            " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
    } else {
        rep.write().a(
            "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        rep.write().a(
            "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        rep.write().a(
            " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
    }
    rep.write().a(
        "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

// A combination runs as shear and moment loading on its factored loads.
void Write_LRFD_Case_Row(int c) {
    const CaseSummaryResults& r = case_tables().Case_Summary_Results[c];
    const bool narrow = options().b_PrintNarrowReport;
    // Each cell is two blanks plus a field of W, so it ends where its header rule ends: 3 + 2 + 13
    // = 4 + 3 + 12 = 19 columns narrow, and 4 + 2 + 14 = 20 wide.
    const int W = narrow ? 13 : 14;
    report().write().i(c, 3).a(" ").stay();
    auto cell = [W](double v) {
        Write_Blanks(2);
        Write_Real_Width(v, W);
    };
    if (!narrow) {
        // The wide form writes the combination's factored shear, moment and axial load from
        // run_state ahead of the results.
        const OneBased<double, 3>& f = run_state().LRFD_Factored_Loads[c];
        cell(f[kLRFDShear]);
        cell(f[kLRFDMoment]);
        cell(f[kLRFDAxial]);
    }
    cell(r.Head_Deflection);
    cell(r.Max_Moment);
    cell(r.Max_Shear);
    cell(r.Head_Rotation);
    Write_New_Line();
}

// The performance of every section in every combination: one wide table, or
// a narrow moment table and, when a section is checked in shear, a narrow
// shear table; then the governing combinations.
bool Write_LRFD_Performance() {
    LRFDPerformance& p = lrfd_performance();
    const bool shear = Any_Section_Shear_Capacity_Given();
    Write_Centered_Heading("LRFD Performance by Load Case Combination");
    // Fills LRFD_Column_List from slot 1 with the given codes and pads the remaining slots up to
    // 15 with code 17.
    auto set_list = [&p](std::initializer_list<int> codes) {
        int k = 1;
        for (int code : codes) p.LRFD_Column_List[k++] = code;
        for (; k <= 15; ++k) p.LRFD_Column_List[k] = 17;
    };
    p.LRFD_Field_Width = 12;
    if (!options().b_PrintNarrowReport) {
        // When any section has a shear capacity, the wide table inserts codes 12 to 15 among the
        // result columns.
        if (shear) set_list({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11});
        else set_list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        p.LRFD_Column_Gap = 1;
        Write_LRFD_Section_Table();
    } else {
        // The narrow form writes a first table and, only when a shear capacity is given, a second
        // one; set_list refills the shared column list before each.
        set_list({1, 2, 3, 4, 5, 7});
        p.LRFD_Column_Gap = 4;
        Write_LRFD_Section_Table();
        Write_New_Line();
        if (shear) {
            set_list({1, 2, 12, 13, 8, 15});
            Write_LRFD_Section_Table();
        }
    }
    Write_LRFD_Governing_Case();
    return true;
}

}  // namespace

// Resets the maxima, writes the LRFD or conventional heading and header, then one table row per
// case, then one plot record per case, then the maxima lines. LRFD jobs go on to the performance
// tables.
bool Write_Response_Summary() {
    const AnalysisOptions& o = options();
    const bool lrfd = o.b_UseLRFD;
    ResponseSummary& rs = response_summary();
    rs.Max_Head_Deflection = 0.0;
    rs.Max_Head_Rotation = 0.0;
    const bool us = o.IUNITS == IUNITS_USCS;
    const bool si = o.IUNITS == IUNITS_SI;

    if (lrfd) {
        Write_Centered_Heading("Summary of Pile Responses for LRFD Analyses");
        Write_LRFD_Summary_Header(o.IUNITS);
    } else {
        Write_Centered_Heading("Summary of Pile-head Responses for Conventional Analyses");
        report().write().a("Definitions of Pile-head Loading Conditions:").nl();
        if (us || si) {
            const auto& lines = us ? kDefinitionsUS : kDefinitionsSI;
            for (int k = 0; k < 4; ++k) report().write().a(lines[k]);
            report().write().a(lines[4]).nl(2);
        }
        Set_Summary_Layout();
        Write_Summary_Header();
    }
    const int cases = run_state().Num_Cases_To_Run;
    // The number of rows is the number of cases run, capped at kMaxLRFDCombinations for LRFD jobs
    // and at kMaxCaseRows otherwise.
    const int rows = cases < (lrfd ? kMaxLRFDCombinations : kMaxCaseRows) ? cases
                                                                         : (lrfd ? kMaxLRFDCombinations : kMaxCaseRows);
    const CaseTables& ct = case_tables();
    for (int c = 1; c <= rows; ++c) {
        if (lrfd) Write_LRFD_Case_Row(c);
        else Write_Case_Row(c);
        const CaseSummaryResults& r = ct.Case_Summary_Results[c];
        // The maxima keep the signed value of largest magnitude, and a tie keeps the earlier case;
        // with no rows, both stay 0.
        if (std::fabs(r.Head_Deflection) > std::fabs(rs.Max_Head_Deflection)) rs.Max_Head_Deflection = r.Head_Deflection;
        if (std::fabs(r.Head_Rotation) > std::fabs(rs.Max_Head_Rotation)) rs.Max_Head_Rotation = r.Head_Rotation;
    }

    // Any unit system other than US customary takes the SI tag, which is tabbed to column 105,
    // past the five 15-wide values.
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

    // The deflection line is written only for US or SI jobs; the rotation line is written for
    // every job.
    if (us || si)
        report()
            .write()
            .nl(2)
            .a("Maximum pile-head deflection = ")
            .a(Fixed_Text_Left(rs.Max_Head_Deflection, 15, 10))
            .a(us ? " inches" : " meters");
    report()
        .write()
        .a("Maximum pile-head rotation   = ")
        .a(Fixed_Text_Left(rs.Max_Head_Rotation, 15, 10))
        .a(" radians = ")
        .a(Fixed_Text_Left(rs.Max_Head_Rotation * 180.0 / kPiToTenDigits, 15, 6))
        .a(" deg. ");
    // For LRFD jobs, the result of the performance tables becomes the result of the summary.
    if (lrfd) return Write_LRFD_Performance();
    return true;
}

}  // namespace kavro
