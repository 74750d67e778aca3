/*
 * Writes the pile-head loading table, the warning blocks about AXIAL THRUST LOADS and about
 * LOADING in an LRFD job, and the tip shear curve with its check. Each loading row takes its
 * case's load type, looks up kLoadTypes for the symbols and units of the two head conditions, and
 * prints the columns of LoadCase_Table. Both warning writers build their text as a list of
 * strings, using Case_As_Given for each case. They pass the list to Write_Message_And_Report and
 * count their own warning number. The tip curve is written in full before it is checked, and the
 * first bad point is boxed to both channels before the run is stopped.
 */
#include "report/head_loading_echo.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/check_positive_section_values.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "report/echo_helpers.h"
#include "report/error_box.h"

namespace kavro {

namespace {

// The two pile-head conditions of a load type: their symbols and units, by
// the load type's number.
struct Load_Type_Row {
    // The symbols of the two conditions, as the legend explains them: V or y first, then M, S or
    // R.
    std::string_view symbol1, symbol2;
    // Condition 1 is a force for a shear row and a length for a deflection row.
    bool unit1_is_force;
    std::string_view unit2_joint;   // "-" between length and force, "/" between lengths
    // Condition 2 reads length-force for a moment or rotational stiffness, and length/length for a
    // slope.
    bool unit2_has_force;
};
// Indexed directly by load type number; row 0 is left empty so types 1 to 5 need no offset. Type
// 2, for example, writes "V = …" with the force unit, then "S = …" with length/length.
constexpr Load_Type_Row kLoadTypes[6] = {
    {},
    {"V", "M", true, "-", true},
    {"V", "S", true, "/", false},
    {"V", "R", true, "-", true},
    {"y", "M", false, "-", true},
    {"y", "S", false, "/", false},
};

void Write_Load_Row(int k, bool wide) {
    const Loading& ld = loading();
    const Head_Condition condition = ld.i_Load_Type[k];
    // t indexes kLoadTypes with no bounds check, so Load_Type_Of must give a value from 0 to 5.
    const int t = Load_Type_Of(condition);
    const Load_Type_Row& r = kLoadTypes[t];
    const UnitLabels& u = unit_labels();
    const std::string_view length = u.Unit_Length.trimmed();
    const std::string_view force = u.Unit_Force.trimmed();
    Channel& rep = report();
    rep.write().i(k, 4).a("     ").i(t).a("     ").a(r.symbol1).a(" = ").stay();
    Write_Real_Width(ld.LoadCase_Table[k][kLoadColumn1], 12);
    rep.write().x(1).a(r.unit1_is_force ? force : length).t(8).a(r.symbol2).a(" = ").stay();
    Write_Real_Width(ld.LoadCase_Table[k][kLoadColumn2], 12);
    rep.write().x(1).a(length).a(r.unit2_joint).a(r.unit2_has_force ? force : length).t(10).a(" ").stay();
    Write_Real_Width(ld.LoadCase_Table[k][kAxialLoadColumn], 15);
    // The narrow report ends the row after the axial thrust column.
    if (!wide) {
        Write_New_Line();
        return;
    }
    Write_Blanks(9);
    // The top-y study runs only for the types that give the shear.
    rep.write().a(Gives_Head_Deflection(condition) ? " N.A." : ld.b_Ytop_vs_Length[k] ? " Yes" : " No");
}

// Warning numbers passed to Count_Warning by the two warning blocks below.
constexpr int kWarningThrustBlockInFullJob = -366;
constexpr int kWarningLoadingInLRFDJob = -367;

// Any IUNITS value other than SI gets lbs. The leading space lets the unit follow a number
// directly.
std::string_view Force_Unit() { return options().IUNITS == IUNITS_SI ? " kN" : " lbs"; }

// "Loading case i (load type t, Load 1 = ..., Load 2 = ..., axial load ... lbs): "
// for a case as LOADING gave it.
std::string Case_As_Given(int i, int type, const OneBased<double, 3>& row) {
    // The text ends with ": " so that each caller can append what happened to the case, such as
    // "not run", "dropped" or the new axial load.
    return "Loading case " + fmt::I(i) + " (load type " + fmt::I(type) + ", Load 1 = " +
           Value_Text(row[kLoadColumn1]) + ", Load 2 = " + Value_Text(row[kLoadColumn2]) + ", axial load " +
           Value_Text(row[kAxialLoadColumn]) + std::string(Force_Unit()) + "): ";
}

// What the block did to the LOADING cases it met: each one's load type and
// loads as LOADING gave them, then its axial load as the block left it, or
// "dropped" where the block's count ended before it.
void Add_Replaced_Cases(std::vector<std::string>& lines, std::string_view force) {
    const Loading& ld = loading();
    const AxialThrustBlockRecord& r = ld.Axial_Thrust_Block;
    // The first line sets the number of cases the block met against the number it left.
    lines.push_back("It replaced the loading cases of LOADING (" + fmt::I(r.Num_Cases_Met) + ") by its own (" +
                    fmt::I(ld.Num_Load_Cases) + "):");
    // The list covers only the cases met, up to kMaxLoadCases. If the block met 4 cases but left
    // 2, cases 1 and 2 show their new axial load and cases 3 and 4 read "dropped".
    for (int i = 1; i <= r.Num_Cases_Met && i <= kMaxLoadCases; ++i) {
        std::string line = Case_As_Given(i, r.Types_Met[i], r.Cases_Met[i]);
        line += i > ld.Num_Load_Cases ? std::string("dropped")
                                      : "axial load " + Value_Text(ld.LoadCase_Table[i][kAxialLoadColumn]) +
                                            std::string(force);
        lines.push_back(line);
    }
}

// Writes the box for Input Data Error 50 at the given point number, then returns what
// Stop_Input_Error gives for that error.
[[nodiscard]] bool Stop_Tip_Shear_Curve(int point) {
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 50 ****").nl();
        ch.write().a("Problem:   The input data for shear resistance at the pile tip appears to be in ");
        ch.write().a("           error at point ").i(point).a(".").nl();
        ch.write().a("Solution:  Check that the first point is (0,0) and that the x-values sucessively ");
        ch.write().a("           increase in deflection and magnitude.");
    });
    return Stop_Input_Error(50);
}

}  // namespace

void Echo_Pile_Head_Loading() {
    const Loading& ld = loading();
    const AnalysisOptions& o = options();
    // The wide layout adds the column for the top-y study.
    const bool wide = !o.b_PrintNarrowReport;
    Channel& rep = report();
    Write_Centered_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    rep.write().a("Number of loads specified = ").i(ld.Num_Load_Cases).nl();
    if (wide) {
        rep.write().a("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        // Only a USCS or SI job gets a units line under the heads.
        if (o.IUNITS == IUNITS_USCS)
            rep.write().a(" No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        if (o.IUNITS == IUNITS_SI)
            rep.write().a(" No.    Type             1                       2                 Force, kN       vs. Pile Length");
        rep.write().a("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        rep.write().a("Load    Load         Condition               Condition            Axial Thrust  ");
        if (o.IUNITS == IUNITS_USCS)
            rep.write().a(" No.    Type             1                       2                 Force, lbs   ");
        if (o.IUNITS == IUNITS_SI)
            rep.write().a(" No.    Type             1                       2                 Force, kN    ");
        rep.write().a("-----   ----   --------------------   -----------------------   ----------------");
    }
    const int cases = Rows(ld.Num_Load_Cases, kMaxLoadCases);
    for (int k = 1; k <= cases; ++k) Write_Load_Row(k, wide);
    rep.write().nl().a("V = shear force applied normal to pile axis");
    rep.write().a("M = bending moment applied to pile head");
    rep.write().a("y = lateral deflection normal to pile axis");
    rep.write().a("S = pile slope relative to original pile batter angle");
    rep.write().a("R = rotational stiffness applied to pile head");
    rep.write()
        .a("Values of top y vs. pile lengths can be computed only for load types with")
        .nl()
        .a("specified shear loading (Load Types 1, 2, and 3).");
    // nl(2) leaves two blank lines after the legend.
    rep.write().a("Thrust force is assumed to be acting axially for all pile batter angles.").nl(2);
}

void Echo_Axial_Thrust_Block() {
    const AnalysisOptions& o = options();
    const AxialThrustBlockRecord& r = loading().Axial_Thrust_Block;
    // Nothing is written when the block is absent or the job computes only bending properties.
    if (!r.b_Given || o.i_Analysis_Type == i_Analysis_EI_Only) return;
    const std::string_view force = Force_Unit();
    std::vector<std::string> lines = {
        "**** Warning ****", "",
        "The block AXIAL THRUST LOADS gives the axial thrusts of a job that computes only the bending",
        "properties of its sections (ComputeEIOnly YES); this job runs loading cases."};
    // The three branches are exclusive, and an LRFD job takes the first one even if LOADING also
    // came after the block.
    if (o.b_UseLRFD) {
        lines.push_back("An LRFD job takes the axial loads of its combinations from LRFD LOADS: the block goes unused.");
    } else if (r.b_Loading_After || r.Num_Cases_Met <= 0) {
        lines.push_back("LOADING, read after the block, replaced its axial thrusts: the block goes unused.");
    } else {
        Add_Replaced_Cases(lines, force);
        lines.push_back("The loading cases run as the block left them. To run those of LOADING, give each");
        lines.push_back("its axial load on its LOADING line and leave the block out.");
    }
    lines.push_back("");
    Write_Message_And_Report(lines);
    // Every branch that reaches here counts the same warning once.
    Count_Warning(kWarningThrustBlockInFullJob);
}

void Echo_Loading_Block_In_LRFD_Job() {
    const AnalysisOptions& o = options();
    const Loading& ld = loading();
    // Requires an LRFD job that runs loading cases and a LOADING block that was given.
    if (!o.b_UseLRFD || o.i_Analysis_Type == i_Analysis_EI_Only || !ld.b_Loading_Given) return;
    // The cases as LOADING gave them: where AXIAL THRUST LOADS came after
    // the block, as its record kept them.
    const AxialThrustBlockRecord& r = ld.Axial_Thrust_Block;
    // When the block replaced the cases, LoadCase_Table holds its axial loads. The cases as
    // LOADING gave them then come from the block's record.
    const bool replaced = r.b_Given && !r.b_Loading_After;
    const int n = Rows(replaced ? r.Num_Cases_Met : ld.Num_Load_Cases, kMaxLoadCases);
    // A count of zero writes nothing and counts no warning.
    if (n <= 0) return;
    std::vector<std::string> lines = {
        "", "**** Warning ****", "",
        "An LRFD job (UseLRFD YES) runs the load combinations of LRFD FACTORS AND CASES in place of the",
        n == 1 ? std::string("loading cases of LOADING: the loading case of LOADING is not run.")
               : "loading cases of LOADING: the " + fmt::I(n) + " loading cases of LOADING are not run.",
    };
    for (int i = 1; i <= n; ++i)
        lines.push_back(replaced ? Case_As_Given(i, r.Types_Met[i], r.Cases_Met[i]) + "not run"
                                 : Case_As_Given(i, ld.Load_Type_Code[i], ld.LoadCase_Table[i]) + "not run");
    lines.push_back("To run them, give their loads as LRFD load groups and combinations, or run the job");
    lines.push_back("with UseLRFD NO.");
    lines.push_back("");
    Write_Message_And_Report(lines);
    Count_Warning(kWarningLoadingInLRFDJob);
}

bool Echo_Tip_Shear_Curve() {
    const TipShearCurve& ts = problem_data().Tip_Shear_Curve;
    const UnitLabels& u = unit_labels();
    Channel& rep = report();
    Write_Centered_Heading("Shear Resistance Curve at Pile Tip");
    rep.write().a("Point     Displacement     Tip Shear Force");
    rep.write().a(" No.").t(16).a(u.Unit_Length.trimmed()).t(36).a(u.Unit_Force.trimmed());
    rep.write().a("-----     ------------     ---------------");
    const int n = Rows(ts.Num_Points, kMaxTipShearPoints);
    // The table is written before the check, so a report that stops on error 50 still shows the
    // bad point.
    Write_Rows(n, [&](int k) { rep.write().i(k, 4).x(5).f(ts.Displacement[k], 10, 3).x(10).f(ts.Shear[k], 10, 3); });
    // The curve starts at no displacement and rises point by point. Its
    // forces are magnitudes (the solver gives them the sign of the tip's
    // deflection, so the tip resists its movement); a point number below 0
    // names no point.
    for (int k = 1; k <= n; ++k) {
        // The first point must have a displacement of exactly 0, and each later one must exceed
        // the one before. Displacements 0, 0.1, 0.1 fail at point 3.
        const bool rises = k == 1 ? ts.Displacement[1] == 0.0 : ts.Displacement[k] > ts.Displacement[k - 1];
        if (rises && ts.Shear[k] >= 0.0 && ts.Point_Number[k] >= 0) continue;
        // Stops at the first bad point. The two closing blank lines are then not written, and the
        // result of Stop_Input_Error is returned.
        return Stop_Tip_Shear_Curve(k);
    }
    rep.write().nl(2);
    return true;
}

}  // namespace kavro
