// The report of one converged loading case: title, pile-head conditions, the
// node table, the balance check and the output summary; the plot records of
// its nodes; and the per-case tables that the summaries read after the last
// case.
#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "report/case_tables.h"
#include "report/output_verification.h"
#include "report/report_writer.h"
#include "report/stated_capacity_check.h"
#include "section/section_types.h"
#include "soil/py_dispatch.h"

namespace kavro {

namespace {

// The rule drawn above the case title and again under its last title line.
constexpr std::string_view kRule80 =
    "--------------------------------------------------------------------------------";
// A column-order value past the ten columns. Write_Table_Line skips a slot holding it, which is
// how the narrow layout drops four columns.
constexpr int kEmptySlot = 11;
// Values printed or plotted as 0 below this magnitude.
constexpr double kTinyValue = 1e-20;

// The end of a node's plot record, by unit system.
constexpr std::string_view kPlotNodeTailUS = ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
constexpr std::string_view kPlotNodeTailSI = ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";

// Values smaller than 1e-20 print and plot as 0: 3e-25 becomes 0, while 2e-20 is kept.
double Zero_Tiny(double v) { return std::fabs(v) < kTinyValue ? 0.0 : v; }

// Columns 1..10 of the node table: head rows 1 and 2, then the US and SI unit rows.
constexpr std::string_view kColumnHeads[10][4] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// Rebuilt for each case from the report option. The narrow layout prints depth, deflection,
// moment, shear, soil reaction and bending stiffness, in that order, in 11-column fields with
// 2-column gaps. The wide layout prints all ten columns in order, 10 wide with 1-column gaps.
// Heads are stored row by column, transposed from kColumnHeads.
void Set_Result_Layout() {
    ResultLayout& L = case_tables().Result_Layout;
    if (options().b_PrintNarrowReport) {
        constexpr int order[10] = {1, 2, 3, 4, 8, 7, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
        for (int k = 1; k <= 10; ++k) L.Result_Column_Order[k] = order[k - 1];
        L.Result_Field_Width = 11;
        L.Result_Column_Gap = 2;
    } else {
        for (int k = 1; k <= 10; ++k) L.Result_Column_Order[k] = k;
        L.Result_Field_Width = 10;
        L.Result_Column_Gap = 1;
    }
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 10; ++col) L.Result_Column_Heads[row][col] = kColumnHeads[col - 1][row - 1];
}

// One line of the node table as one write, cell by cell: cell(r, column)
// writes the column's item in the field width, into r or at the cursor.
template <class Cell>
void Write_Table_Line(Cell cell) {
    // A gap follows every printed slot except slot 10, so the narrow layout still writes one after
    // slot 6, its last printed column.
    const ResultLayout& L = case_tables().Result_Layout;
    Record r = report().write();
    for (int slot = 1; slot <= 10; ++slot) {
        const int col = L.Result_Column_Order[slot];
        if (col == kEmptySlot) continue;
        cell(r, col);
        if (slot != 10) r.x(L.Result_Column_Gap);
    }
}

// Head rows 1 and 2 always print; row 3 only for US customary units and row 4 only for SI, so a
// generic unit system gets no unit row. A line of dashes, one field wide per column, closes the
// heads.
void Write_Column_Heads() {
    const ResultLayout& L = case_tables().Result_Layout;
    const int units = options().IUNITS;
    const int W = L.Result_Field_Width;
    for (int row = 1; row <= 4; ++row) {
        if (row == 3 && units != IUNITS_USCS) continue;
        if (row == 4 && units != IUNITS_SI) continue;
        Write_Table_Line([&](Record&, int col) { Write_Label_At_Column(L.Result_Column_Heads[row][col].view(), W); });
    }
    Write_Table_Line([&](Record&, int) { report().write().a(std::string(static_cast<std::size_t>(W), '-')).stay(); });
}

// Under LRFD the title names the combination and prints its name, empty for a case number beyond
// kMaxLRFDCombinations.
void Write_Case_Title(int c) {
    Channel& rep = report();
    rep.write().nl(2).a(kRule80);
    rep.write().x(17).a("Computed Values of Pile Loading and Deflection");
    if (options().b_UseLRFD) {
        rep.write().x(17).a("for Lateral Loading for LRFD Load Case Number ").i(c);
        rep.write().a(kRule80).nl();
        const std::string_view name = c <= kMaxLRFDCombinations ? loading().LRFD_Combination_Names[c].view() : "";
        rep.write().nl().a("Load Case No. ").i(c).a(":  ").aw(name, 256).nl(2);
    } else {
        rep.write().x(19).a("for Lateral Loading for Load Case Number ").i(c);
        rep.write().a(kRule80).nl();
    }
}

// A line "label ... = value unit" of the pile-head conditions.
struct HeadLine {
    // Text before the equals sign, which stands at column 56.
    std::string_view label;
    bool exponent;        // E12.3, else F12.d
    int d_us, d_si;       // decimals of the F field
    std::string_view unit_us, unit_si;
};
// One block per loading type; empty_after_title adds a blank line under the title, and only types
// 1 and 2 set it.
struct HeadBlock {
    std::string_view title;
    bool empty_after_title;
    HeadLine line[3];   // Load 1, Load 2, axial load
};

// Indexed by loading type minus 1. Rotation lines use exponent form, and displacements print 6
// decimals in both unit systems.
const HeadBlock kHeadBlocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{"Shear force at pile head           ", false, 1, 3, " lbs", " kN"},
      {"Applied moment at pile head        ", false, 1, 3, " in-lbs", " kN-m"},
      {"Axial thrust load on pile head     ", false, 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{"Shear force at pile head", false, 1, 1, " lbs", " kN"},
      {"Rotation of pile head   ", true, 3, 3, " radians", " radians"},
      {"Axial load at pile head ", false, 1, 1, " lbs", " kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{"Shear force at pile head", false, 1, 3, " lb", " kN"},
      {"Rotational stiffness    ", false, 1, 3, " in-lb/rad", " kN-m/rad"},
      {"Axial load at pile head ", false, 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{"Displacement of pile head", false, 6, 6, " inches", " meters"},
      {"Moment at pile head      ", false, 1, 3, " in-lbs", " kN-m"},
      {"Axial load at pile head  ", false, 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{"Displacement of pile head", false, 6, 6, " inches", " meters"},
      {"Rotation of pile head    ", true, 3, 3, " radians", " radians"},
      {"Axial load on pile head  ", false, 1, 3, " lbs", " kN"}}},
};

// An LRFD combination runs as shear and moment loading on its factored
// loads; the LOADING row of the same number has nothing to do with it.
void Write_Head_Conditions(int c) {
    const int units = options().IUNITS;
    const Loading& ld = loading();
    const bool combination = options().b_UseLRFD && c >= 1 && c <= kMaxLRFDCombinations;
    // A combination has no loading type of its own and is printed as shear and moment loading.
    const Head_Condition type = combination ? Head_Condition::Shear_Moment : ld.i_Load_Type[c];
    auto value = [&](int k) {
        if (!combination) return ld.LoadCase_Table[c][k];
        const int column[4] = {0, kLRFDShear, kLRFDMoment, kLRFDAxial};
        // Loads 1, 2 and 3 map to the shear, moment and axial columns of the factored loads; entry
        // 0 is never read.
        return run_state().LRFD_Factored_Loads[c][column[k]];
    };
    // A unit system other than US customary or SI prints no head block, though the slope note
    // below still prints.
    if (units == IUNITS_USCS || units == IUNITS_SI) {
        const bool us = units == IUNITS_USCS;
        const HeadBlock& hb = kHeadBlocks[Load_Type_Of(type) - 1];
        if (hb.empty_after_title) report().write().a(hb.title).nl();
        else report().write().a(hb.title);
        for (int k = 0; k < 3; ++k) {
            const HeadLine& hl = hb.line[k];
            Record r = report().write();
            r.a(hl.label).t(56).a("= ");
            const double v = value(k + 1);
            const int d = us ? hl.d_us : hl.d_si;
            // A value too large for its fixed field (a nearly fixed head's
            // rotational stiffness) keeps its twelve columns in exponent form.
            if (hl.exponent) r.e(v, 12, 3);
            else r.fe(v, 12, d);
            r.a(us ? hl.unit_us : hl.unit_si);
            // Only the axial line ends with a blank line.
            if (k == 2) r.nl();
        }
    }
    if (type == Head_Condition::Shear_Slope) {
        // A slope below 1e-10 in magnitude counts as zero: 5e-11 gives the fixed-head note.
        if (std::fabs(value(kLoadColumn2)) < 1e-10)
            report().write().a("(Zero slope for this load indicates fixed-head conditions)").nl();
        else
            report().write().a("(Non-zero slope for this load does indicates rotated pile-head condition)").nl();
    }
}

// A head held at a slope, or on a rotational restraint, that is a plastic
// hinge: the moment it carries and how far the pile below it turns from the
// cap (the slope printed at the head).
void Write_Head_Hinge() {
    const NodeModel& nm = nodes();
    const int units = options().IUNITS;
    // Prints only when the solution held a plastic hinge at the head and the units are US
    // customary or SI.
    if (!nm.Head_Hinge_Held || (units != IUNITS_USCS && units != IUNITS_SI)) return;
    const bool us = units == IUNITS_USCS;
    Channel& rep = report();
    if (nm.i_Type_BC == Head_Condition::Shear_Rotational_Stiffness) {
        // The restraint carries the hinge's moment: its rotation is the
        // slope printed at the head.
        rep.write().a("The pile head is a plastic hinge: its rotational restraint turns by the hinge's moment");
        rep.write().a("over its stiffness, the section carries its moment, and the pile below it turns");
        rep.write().a("further, the way that moment bends it.");
    } else {
        rep.write().a("The pile head is a plastic hinge: held at the rotation given, it carries the moment");
        rep.write().a("of its section, and the pile below it turns further, the way that moment bends it.");
    }
    // The moment prints to 1 decimal in US units and to 3 in SI, as in the head-conditions block.
    rep.write().a("Moment carried by the hinge at the pile head").t(56).a("= ").fe(nm.Head_Moment, 12, us ? 1 : 3).a(
        us ? " in-lbs" : " kN-m");
    rep.write().a("Rotation of the pile below the hinge").t(56).a("= ").e(nm.Head_Hinge_Rotation, 12, 3).a(" radians").nl();
}

void Write_Stress_Note() {
    const PileSections& ps = pile_sections();
    bool nonlinear = false;
    // One section whose type does not bend linearly is enough for the longer note. The loop stops
    // at the smaller of the section count and kMaxSections.
    for (int s = 1; s <= ps.Num_Sections && s <= kMaxSections; ++s)
        if (!Bends_Linearly(ps.Section_Record[s].Section_Type)) nonlinear = true;
    Channel& rep = report();
    if (!nonlinear) {
        rep.write().nl().a("* The above values of total stress are combined axial and bending stresses. ").nl();
        return;
    }
    rep.write().nl().a("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
    rep.write().a("  tionships. Values of total stress due to combined axial and bending stresses ");
    rep.write().a("  are computed only for elastic sections only and do not equal the actual      ");
    rep.write().a("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
    rep.write().a("  polated from the output for nonlinear bending properties relative to the     ");
    rep.write().a("  magnitude of bending moment developed in the pile.").nl();
}

// Successive node pairs whose deflections lie strictly on opposite sides of 0.
int Zero_Deflection_Points() {
    const NodeModel& nm = nodes();
    int count = 0;
    // Pairs through a node at exactly 0 are not counted: deflections 0.2, 0, -0.1 give no zero
    // point, while 0.2, -0.1 give one.
    for (int i = 1; i < nm.Num_Nodes; ++i) {
        const double a = nm.Deflection[i], b = nm.Deflection[i + 1];
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
    }
    return count;
}

// The heading always prints; the value lines need US customary or SI units. Reads
// Case_Summary_Results[c], which Write_Load_Case_Results fills just before calling this.
void Write_Output_Summary(int c, int iterations) {
    const int units = options().IUNITS;
    report().write().nl().a("Output Summary for Load Case No. ").i(c).a(":").nl();
    if (units != IUNITS_USCS && units != IUNITS_SI) return;
    const bool us = units == IUNITS_USCS;
    const CaseSummaryResults& r = case_tables().Case_Summary_Results[c];
    // US customary depths are stored in inches, so dividing by 12 prints feet: 240 prints as 20.
    // SI depths print as stored.
    const double depth_scale = us ? 12.0 : 1.0;
    struct Line {
        std::string_view label;
        double value;
        std::string_view unit_us, unit_si;
    };
    const Line lines[6] = {
        {"Pile-head deflection             = ", r.Head_Deflection, " inches", " meters"},
        {"Computed slope at pile head      = ", r.Head_Rotation, " radians", " radians"},
        {"Maximum bending moment           = ", r.Max_Moment, " inch-lbs", " kN-m"},
        {"Maximum shear force              = ", r.Max_Shear, " lbs", " kN"},
        {"Depth of maximum bending moment  = ", r.Max_Moment_Depth / depth_scale, " feet below pile head",
         " meters below pile head"},
        {"Depth of maximum shear force     = ", r.Max_Shear_Depth / depth_scale, " feet below pile head",
         " meters below pile head"},
    };
    for (const Line& l : lines) {
        report().write().a(l.label).stay();
        Write_Real_Width(l.value, 14);
        report().write().a(us ? l.unit_us : l.unit_si);
    }
    const struct {
        std::string_view label;
        int value;
    } counts[2] = {{"Number of iterations             = ", iterations},
                   {"Number of zero deflection points = ", Zero_Deflection_Points()}};
    for (const auto& l : counts) {
        report().write().a(l.label).stay();
        int w = 14;
        Write_Integer_Width(l.value, w);
        Write_New_Line();
    }
    Write_New_Line();
}

// Rows of the node table: nodes 1, 1 + n, 1 + 2n, ... (n = the print
// increment); an increment of 0 or less prints node 1 alone. Tested on the
// node's own offset, so no running sum can overflow.
bool Printed_Row(int i, int increment) {
    // With an increment of 5 the rows are nodes 1, 6, 11 and so on.
    if (i == 1) return true;
    return increment > 0 && (i - 1) % increment == 0;
}

// A case outside 1 to kMaxCaseRows would index past the results tables. It writes Runtime Error 12
// to the message file and the report and returns what Stop_Runtime_Error gives, so the caller
// writes nothing for that case.
[[nodiscard]] bool Valid_Case_Row(int c) {
    if (c >= 1 && c <= kMaxCaseRows) return true;
    const std::string text = "The results of loading case " + std::to_string(c) +
                             " lie outside the results tables (cases 1 to " + std::to_string(kMaxCaseRows) + ").";
    Write_Message_And_Report({"", "", "**** Runtime Error No. 12 ****", "", text, ""});
    return Stop_Runtime_Error(12);
}

}  // namespace

// Node depths are held in inches for US customary jobs, so 120 returns 10 feet. Other unit systems
// return the depth as stored.
double Node_Depth_In_Report_Units(int i) {
    const double x = nodes().Node_Depth[i];
    return options().IUNITS == IUNITS_USCS ? x / 12.0 : x;
}

double Node_Soil_Reaction(int i) {
    const AnalysisOptions& o = options();
    const NodeModel& nm = nodes();
    // The reaction the solution applied, the distributed load not part of
    // it: a node that moves with the soil springs from the soil's position.
    const bool soil_moves = (o.b_UseSoilMovement_One || o.b_UseSoilMovement_All) && Node_Moves_With_Soil(i);
    const double y = nm.Deflection[i];
    // The modulus times the node's displacement, relative to the soil or to its rest position,
    // with the sign reversed. Es 100, y 0.5 and a soil movement of 0.2 give -30.
    const double p = soil_moves ? -(y - nm.Node_Soil_Movement[i]) * nm.Soil_Modulus[i] : -nm.Soil_Modulus[i] * y;
    // A NaN product at a node with zero deflection, such as an infinite modulus times 0 gives, is
    // reported as no reaction.
    return std::isnan(p) && y == 0.0 ? 0.0 : p;
}

// Handles one case in a fixed order: title, the plot header for case 1, head conditions, per-case
// resets, one pass over the nodes, then the tip balance, pile balance, stored summary, printed
// summary and capacity checks. Returns false only when the case number has no row in the results
// tables.
bool Write_Load_Case_Results(int& load_case, int& iterations) {
    const int c = load_case;
    if (!Valid_Case_Row(c)) return false;
    const AnalysisOptions& o = options();
    NodeModel& nm = nodes();
    CaseTables& ct = case_tables();
    const int N = nm.Num_Nodes;
    const bool print = !o.b_PrintSummaryOnly;
    // The node table needs printing on and an analysis type of at least full. With printing off,
    // the plot records and case tables are still written.
    const bool table = print && o.i_Analysis_Type >= i_Analysis_Full;
    const bool us = o.IUNITS == IUNITS_USCS;

    if (print) Write_Case_Title(c);
    // The plot file's header line (cases to run, node count and unit code) is written once, with
    // case 1.
    if (c == 1)
        plot_file()
            .write()
            .i(run_state().Num_Cases_To_Run, 5)
            .i(N, 5)
            .i(o.IUNITS, 5)
            .t(105)
            .a("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    if (print) {
        Write_Head_Conditions(c);
        Write_Head_Hinge();
    }

    // Extremes start at 0 for each case, so the first node with a nonzero moment or shear takes
    // the maximum.
    ct.Case_Response_Extremes = CaseResponseExtremes{};
    nm.Max_Combined_Stress = 0.0;
    Reset_Balance_Maxima();
    // Also done by the case loop; here so that no caller can leave a row of
    // an earlier job or a stale node in the section extremes.
    Clear_Section_Case_Maxima(c);
    // The layout must be set before the heads and rows read its widths and order.
    Set_Result_Layout();
    if (table) Write_Column_Heads();

    const double h = nm.Increment_Length;
    const int W = ct.Result_Layout.Result_Field_Width;
    CaseResponseExtremes& ext = ct.Case_Response_Extremes;
    for (int i = 1; i <= N; ++i) {
        // Fills Node_Response_Current for node i; the copy holds this node's values for the rest
        // of the pass.
        Compute_Node_Response(i);
        const NodeResponse r = nm.Node_Response_Current;
        const double depth = nm.Node_Depth[i];
        // The strict comparison keeps the shallowest node on a tie in magnitude, and the stored
        // value keeps its sign.
        if (std::fabs(r.Moment) > std::fabs(ext.Max_Moment)) {
            ext.Max_Moment = r.Moment;
            ext.Max_Moment_Depth = depth;
        }
        if (std::fabs(r.Shear) > std::fabs(ext.Max_Shear)) {
            ext.Max_Shear = r.Shear;
            ext.Max_Shear_Depth = depth;
        }
        const int s = nm.i_Node_Section[i];
        // A node whose section index is out of range updates no section maxima.
        if (s >= 1 && s <= kSectionSlots) {
            if (std::fabs(r.Moment) > std::fabs(ct.Section_Case_Max_Moment[s][c])) {
                ct.Section_Case_Max_Moment[s][c] = r.Moment;
                ct.Section_Case_Max_Moment_Node[s][c] = i;
            }
            // Only the moment records its node; the shear maximum keeps the value alone.
            if (std::fabs(r.Shear) > std::fabs(ct.Section_Case_Max_Shear[s][c]))
                ct.Section_Case_Max_Shear[s][c] = r.Shear;
        }

        const double y_raw = nm.Deflection[i];
        double p = Node_Soil_Reaction(i);

        // Nodes 1 and 2 only store their moment in the balance state; from node 3 on, each node is
        // checked by Verify_Output_Balance.
        if (i <= 2) output_balance().Balance_State.Mb = r.Moment;
        else Verify_Output_Balance(i);

        ct.Case_Node_Moment[c][i] = r.Moment;
        ct.Case_Node_Shear[c][i] = r.Shear;
        // The head results keep the raw deflection, taken before Zero_Tiny.
        if (i == 1) ct.Case_Head_Results[c] = CaseHeadResults{y_raw, nm.Head_Rotation_Result, r.Moment, r.Shear};
        // Only the printed and plotted copies lose tiny values; the case tables above keep the raw
        // moments and shears.
        const double y = Zero_Tiny(y_raw), M = Zero_Tiny(r.Moment), V = Zero_Tiny(r.Shear);
        p = Zero_Tiny(p);

        // A plot record is written for every node, whatever the print options or print increment.
        plot_file()
            .write()
            .e(depth, 15, 7)
            .e(y, 15, 7)
            .e(M, 15, 7)
            .e(V, 15, 7)
            .e(p, 15, 7)
            .e(nm.Node_EI[i], 15, 7)
            .t(105)
            .a("Line 10(")
            .i(i, 3)
            .a(us ? kPlotNodeTailUS : kPlotNodeTailSI);

        if (table && Printed_Row(i, o.i_Print_Increment)) {
            // Es times the node's tributary length, which is half an increment at the two end
            // nodes: Es 100 and h 12 give 600 at the ends and 1200 between them.
            const double spring = nm.Soil_Modulus[i] * ((i == 1 || i == N) ? h / 2.0 : h);
            // Indexed by column number with entry 0 unused, so the layout's order picks values
            // directly. The narrow order 1, 2, 3, 4, 8, 7 gives depth, y, M, V, p and EI.
            const double values[11] = {0.0,       us ? depth / 12.0 : depth, y, M, V, r.Slope,
                                       r.Combined_Stress, nm.Node_EI[i], p, spring, nm.Node_Lateral_Load[i]};
            Write_Table_Line([&](Record& row, int col) { Write_Real_Width(row, values[col], W); });
        }
    }

    // The stress note needs exactly the full analysis type and the wide layout.
    if (table && o.i_Analysis_Type == i_Analysis_Full && !o.b_PrintNarrowReport) Write_Stress_Note();
    int tip = N + 1;
    // Index N + 1, one past the last node, closes the balance check at the tip after every node
    // has been seen.
    Verify_Output_Balance(tip);
    Check_Pile_Balance(c);

    // Stored before Write_Output_Summary, which reads this row.
    ct.Case_Summary_Results[c] = CaseSummaryResults{nm.Deflection[1], nm.Head_Rotation_Result, nm.Node_Shear[1],
                                                    ext.Max_Moment_Depth,    ext.Max_Shear_Depth,
                                                    ext.Max_Shear,           ext.Max_Moment};
    if (print) Write_Output_Summary(c, iterations);
    // The capacity checks run whether or not the case was printed.
    Check_Stated_Capacities(c);
    return true;
}

}  // namespace kavro
