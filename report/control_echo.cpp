/*
 * Writes the input-echo blocks for the optional analyses (pile-head stiffness, pushover and
 * buckling control data) and the list of p-y output depths to the report. Each block opens with a
 * centred heading and ends with two blank lines. The p-y block first checks every depth against
 * the ground surface and the pile tip's vertical depth. On the first depth that fails, it writes
 * an error box through one of the two file-local helpers and returns Stop_Input_Error's result
 * instead of printing the table. Distribution codes outside 0 and 1 print no method line.
 */
#include "report/control_echo.h"

#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_queries.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "report/echo_helpers.h"
#include "report/error_box.h"

namespace kavro {

namespace {

// Reports Input Data Error 30 for p-y output point k at depth d to both the message and report
// channels. It adds the batter note when the pile is battered and returns the stop result for the
// caller to pass up.
[[nodiscard]] bool Stop_Below_Tip(int k, double d) {
    const std::string_view label = unit_labels().Unit_Depth.trimmed();
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 30 ****").nl(2);
        ch.write().a("Problem:  Printing of a p-y curve was specified below the pile tip.").nl(2);
        ch.write().a("Solution:  Specify printing depths only for depths above the pile tip.").nl(2);
        ch.write()
            .a("Input Point ")
            .i(k)
            .a(" at ")
            .f(d, 0, 2)
            .x(1)
            .a(label)
            .a(" was not printed because it is below the pile tip.");
        Write_Battered_Tip_Line(ch, "");
    });
    return Stop_Input_Error(30);
}

// Reports Input Data Error 29 line by line, first to the messages channel and then to the report,
// where the continuation line is indented under the problem text.
[[nodiscard]] bool Stop_Above_Ground(int) {
    Channel& msg = messages();
    msg.write().a("**** Input Data Error No. 29 ****").nl();
    msg.write().a("Problem:  A depth above the ground surface was specified for the printing");
    msg.write().a("of a p-y curve.").nl();
    msg.write().a("Solution:  Specify a depth between the ground surface and pile tip.").nl();
    Channel& rep = report();
    rep.write().a("**** Input Data Error No. 29 ****").nl();
    rep.write().a("Problem:  A depth above the ground surface was specified for the printing ");
    rep.write().a("          of a p-y curve.").nl();
    rep.write().a("Solution: Specify a depth between the ground surface and pile tip.").nl();
    return Stop_Input_Error(29);
}

}  // namespace

// Echoes how the pile-head stiffness matrix is to be computed: the method line and, for method 2
// only, the user's maximum displacement and rotation as property lines.
void Echo_Stiffness_Control() {
    const KmatrixData& km = problem_data().Kmatrix_Data;
    const UnitLabels& u = unit_labels();
    Channel& rep = report();
    Write_Centered_Heading("Control Data for Pile-head Stiffness Computations");
    switch (km.Method) {
        case Kmatrix_Method::Case1_Loads:
            rep.write().a("  Computation Method 0 - Use loads from Load Case 1").nl();
            break;
        case Kmatrix_Method::Case1_Displacements:
            rep.write().a("  Computation Method 1 - Use maximum displacements computed for Load Case 1").nl();
            break;
        case Kmatrix_Method::User_Maxima:
            rep.write().a("  Computation Method 2 - Use user-specified maximum pile-head displacements").nl();
            Write_Property_Line("  - Maximum pile-head displacement", km.Max_Displacement,
                                Unit_Suffix(u.Unit_Length.view()));
            Write_Property_Line("  - Maximum pile-head rotation    ", km.Max_Rotation, " radians");
            break;
    }
    // Tab 56 lines up this "=" with the property lines above. A distribution code other than 0 or
    // 1 writes no method line.
    rep.write().a("  Number of K-matrix points to generate").t(56).a("= ").i(km.Num_Points, 12);
    if (km.Distribution == 0) rep.write().a("  Point distribution method").t(56).a("= logarithmic distribution");
    if (km.Distribution == 1) rep.write().a("  Point distribution method").t(56).a("= arithmetic distribution");
    rep.write().nl(2);
}

// Echoes the pushover fixity and points. Codes 0 and 1 generate Num_Points deflections between the
// stated minimum and maximum; any larger code prints the user's own displacement list instead.
void Echo_Pushover_Control() {
    const PushoverData& po = problem_data().Pushover_Data;
    const UnitLabels& u = unit_labels();
    Channel& rep = report();
    Write_Centered_Heading("Control Data for Pushover Analysis");
    switch (po.Head_Fixity) {
        case Pushover_Fixity::Free: rep.write().a("Pile-head fixity condition").t(56).a("= free head"); break;
        case Pushover_Fixity::Fixed: rep.write().a("Pile-head fixity condition").t(56).a("= fixed head"); break;
        case Pushover_Fixity::Free_And_Fixed:
            rep.write().a("Pile-head fixity condition").t(56).a("= free and fixed head");
            break;
    }
    if (po.Distribution < 2) {
        rep.write().a("Number of pushover points to generate").t(56).a("= ").i(po.Num_Points, 12);
        if (po.Distribution == 0) rep.write().a("Pushover point distribution method").t(56).a("=  logarithmic").nl();
        if (po.Distribution == 1) rep.write().a("Pushover point distribution method").t(56).a("=   arithmetic").nl();
        // The length label at its full three characters.
        std::string unit = " ";
        unit.append(u.Unit_Length.view());
        Write_Property_Line("Minimum pushover pile-head deflection", po.Min_Deflection, unit);
        Write_Property_Line("Maximum pushover pile-head deflection", po.Max_Deflection, unit);
    } else {
        rep.write().nl().a("  Number of user-defined pushover displacement values = ").i(po.Num_Points).nl();
        rep.write().a("     Point          Displacement");
        rep.write().a("      No.").t(26).a(u.Unit_Length.trimmed());
        rep.write().a("  ------------      ------------");
        // The count prints as read, but only rows that exist in the table are walked: a negative
        // count gives none, and a count above kMaxAnalysisSteps lists kMaxAnalysisSteps rows.
        const int n = Rows(po.Num_Points, kMaxAnalysisSteps);
        for (int i = 1; i <= n; ++i) {
            // The number in 9 columns, 11 blanks and the value in 12 columns end each row at
            // column 32, under the end of the Displacement heading. The row is ended by
            // Write_New_Line.
            rep.write().i(i, 9).stay();
            Write_Blanks(11);
            Write_Real_Width(po.User_Deflections[i], 12);
            Write_New_Line();
        }
    }
    rep.write().nl(2);
}

// Echoes the buckling control data for the head condition the input names. A table of the three
// conditions supplies the fixity text and the label, field and unit of the condition's second
// value, and the loop prints only the matching entry.
void Echo_Buckling_Control() {
    struct Condition_Lines {
        Head_Condition condition;
        std::string_view fixity, second_label;
        // Points to the BucklingData member that holds this condition's second value, read below
        // as bk.*c.second.
        double BucklingData::*second;
        std::string unit;
    };
    const BucklingData& bk = problem_data().Buckling_Data;
    const UnitLabels& u = unit_labels();
    const std::string moment = Unit_Suffix(u.Unit_Moment.view());
    const Condition_Lines conditions[3] = {
        {Head_Condition::Shear_Moment, "Pile-head fixity condition for pile buckling analysis  = shear and moment",
         "Pile-head moment for buckling analysis                 = ", &BucklingData::Head_Moment, moment},
        {Head_Condition::Shear_Slope, "Pile-head fixity condition for pile buckling analysis  = shear and slope",
         "Pile-head slope for buckling analysis                  = ", &BucklingData::Head_Slope, " radians"},
        {Head_Condition::Shear_Rotational_Stiffness,
         "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
         "Pile-head rotational stiffness for buckling analysis   = ", &BucklingData::Head_Rot_Stiffness,
         moment + "/radian"},
    };
    Channel& rep = report();
    Write_Centered_Heading("Control Data for Pile Buckling Analysis");
    for (const Condition_Lines& c : conditions) {
        // If no entry matches the condition, only the heading and the closing blank lines are
        // written.
        if (c.condition != bk.Condition) continue;
        const std::string force = Unit_Suffix(u.Unit_Force.view());
        // Writes the label, the value in 12 columns and the unit as one line.
        auto value_line = [&](std::string_view label, double v, std::string_view unit) {
            rep.write().a(label).stay();
            Write_Real_Width(v, 12);
            rep.write().a(unit);
        };
        rep.write().a(c.fixity);
        rep.write().a("Number of axial loads for buckling analysis            = ").i(bk.Num_Loads, 12);
        value_line("Pile-head shear force for buckling analysis            = ", bk.Head_Shear, force);
        // The second value line differs by condition: moment, slope or rotational stiffness
        // (moment suffix plus "/radian").
        value_line(c.second_label, bk.*c.second, c.unit);
        value_line("Maximum compression load for buckling analysis         = ", bk.Max_Compression, force);
    }
    rep.write().nl(2);
}

// Checks, then prints, the depths where p-y curves are output. It writes a table of each depth
// below the pile head and below the ground surface, then the ground depth, then the user y-values
// of any depth that has them. Returns true once printed, otherwise the stop result of the first
// failing depth.
bool Echo_PY_Output_Depths() {
    const ProblemData& pd = problem_data();
    const double ground = soil_profile().Ground_Surface_Depth;
    const double tip = Pile_Tip_Vertical_Depth();
    Write_Centered_Heading("Specified Depths for Output of p-y Curves");

    // Every depth lies between the ground surface and the pile tip, or the
    // first that does not ends the run: the list the run prints is the list
    // read. The depths are vertical, as the tip's depth they are held to.
    const int n = Rows(pd.Num_PY_Output_Depths, kMaxPYOutputDepths);
    for (int k = 1; k <= n; ++k) {
        const double d = pd.PY_Output_Depths[k].Depth;
        // A depth is in range when it is at or below the ground surface, not negative and not
        // below the tip. With the ground at 2.0 and the tip at 30.0, d = 31.0 gives Error 30 and d
        // = 1.5 gives Error 29.
        if (ground <= d && 0.0 <= d && d <= tip) continue;
        if (d > tip) return Stop_Below_Tip(k, d);
        // Any other failure means the depth is above the ground surface or negative.
        return Stop_Above_Ground(k);
    }

    const std::string_view depth_label = unit_labels().Unit_Depth.trimmed();
    Channel& rep = report();
    rep.write().a("Lateral load-transfer (p-y) curves are computed and output at ").i(n).a(" depths.");
    rep.write()
        .a("(Note that load-transfer values are computeded at the specified depths and ")
        .nl()
        .a("may differ from values computed at nodal points )")
        .nl(2);
    rep.write().a("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    rep.write().a(" No.").t(22).a(depth_label).t(49).a(depth_label);
    rep.write().a("-----      ---------------------      --------------------------");
    // Set when any depth carries user y-values, so the y-value section below is written only then.
    bool user_y = false;
    for (int i = 1; i <= n; ++i) {
        const PYOutputDepth& r = pd.PY_Output_Depths[i];
        // The third column subtracts the ground depth: a depth of 10.0 with the ground at 2.0
        // prints 8.000 below the ground surface.
        rep.write().i(i, 3).f(r.Depth, 22, 3).f(r.Depth - ground, 27, 3);
        if (r.Num_User_Y > 0) user_y = true;
    }
    // The ground depth is formatted with the report's decimal symbol and left-adjusted, so it
    // follows the label without padding.
    rep.write()
        .nl()
        .a("Depth of ground surface below top of pile = ")
        .a(Fixed_Text_Left(ground, 15, 4, rep.decimal()))
        .x(1)
        .a(depth_label);
    if (user_y) {
        const std::string_view length_label = unit_labels().Unit_Length.trimmed();
        for (int i = 1; i <= n; ++i) {
            const PYOutputDepth& r = pd.PY_Output_Depths[i];
            // The user count is held to kMaxPYUserDeflections rows; a zero or negative count skips
            // the depth entirely.
            const int m = r.Num_User_Y < kMaxPYUserDeflections ? r.Num_User_Y : kMaxPYUserDeflections;
            if (m <= 0) continue;
            rep.write().a("User-specified y-values for p-y curve ").i(i).a(" at ").f(r.Depth, 0, 3).a(" ").a(
                depth_label).nl();
            rep.write().a("Point          y-value    ");
            rep.write().a(" No.              ").a(length_label);
            rep.write().a("-----     ----------------");
            for (int j = 1; j <= m; ++j) {
                // Point number in 3 columns, 7 blanks, then the y-value in 12 columns; a blank
                // line follows each depth's list.
                rep.write().i(j, 3).stay();
                Write_Blanks(7);
                Write_Real_Width(r.User_Y[j], 12);
                Write_New_Line();
            }
            Write_New_Line();
        }
    }
    rep.write().nl(2);
    return true;
}

}  // namespace kavro
