// The echo of the input data, in the units of the input file, and the checks
// that need the whole job model. The blocks written by other writers are
// called from their places in the report order.
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "report/banner.h"
#include "report/control_echo.h"
#include "report/echo_helpers.h"
#include "report/error_box.h"
#include "report/head_loading_echo.h"
#include "report/lrfd_loading_echo.h"
#include "report/options_echo.h"
#include "report/pile_properties.h"
#include "report/report_writer.h"
#include "report/soil_layering_echo.h"

namespace kavro {

namespace {


void Echo_Problem_Title() {
    Write_Centered_Heading("Problem Title");
    const ProblemData& pd = problem_data();
    // Title lines are numbered 1 to 5; only the fifth is followed by blank lines.
    for (int k = 1; k <= 4; ++k) report().write().a(pd.Title_Lines[k].view());
    report().write().a(pd.Title_Lines[5].view()).nl(2);
}

void Echo_Slope_And_Batter() {
    const ProblemData& pd = problem_data();
    Write_Centered_Heading("Ground Slope and Pile Batter Angles");
    Channel& rep = report();
    // Slopes are stored in radians and shown in both units, 180 * radians / kPi giving degrees. A
    // slope of 0.1 radians reads 5.730 degrees.
    rep.write().a("Ground Slope Angle").t(56).a("= ").f(180.0 * pd.Ground_Slope / kPi, 12, 3).a(" degrees");
    rep.write().t(56).a("= ").f(pd.Ground_Slope, 12, 3).a(" radians").nl();
    rep.write().a("Pile Batter Angle").t(56).a("= ").f(180.0 * pd.Pile_Batter / kPi, 12, 3).a(" degrees");
    rep.write().t(56).a("= ").f(pd.Pile_Batter, 12, 3).a(" radians").nl(2);
}

void Echo_PY_Modifiers() {
    // The table is written as stored; Check_PY_Modifier_Start checks its first depth later.
    const PYModifierTable& t = problem_data().PY_Modifier_Table;
    Write_Centered_Heading("p-y Modification Factors for Group Action");
    Channel& rep = report();
    rep.write().a("Distribution of p-y modifiers with depth defined using ").i(t.Num_Points).a(" points").nl();
    rep.write().a("Point      Depth X         p-mult         y-mult");
    rep.write().a(" No.          ").a(unit_labels().Unit_Depth.trimmed());
    rep.write().a("-----     ----------     ----------     ----------");
    Write_Rows(Rows(t.Num_Points, kMaxPYModifierPoints), [&](int k) {
        rep.write().i(k, 3).f(t.Depth[k], 17, 3).f(t.P_Multiplier[k], 15, 4).f(t.Y_Multiplier[k], 15, 4);
    });
    rep.write().nl(2);
}

// Shared by the single profile and the per-case profiles.
void Write_Soil_Movement_Table(const SoilMovementProfile& p) {
    Channel& rep = report();
    const UnitLabels& u = unit_labels();
    rep.write().a("Point       Depth X     Soil Movement");
    rep.write().a(" No.").t(16).a(u.Unit_Depth.view()).t(31).a(u.Unit_Length.view());
    rep.write().a("-----     ----------    -------------");
    Write_Rows(Rows(p.Num_Points, kMaxSoilMovementPoints),
               [&](int k) { rep.write().i(k, 3).x(2).f(p.Depth[k], 15, 5).f(p.Movement[k], 15, 5); });
}

void Echo_Soil_Movements() {
    const AnalysisOptions& o = options();
    const Loading& ld = loading();
    Channel& rep = report();
    // Profile 0 holds the one profile applied to all cases. Per-case profiles are read from 1 up
    // to the case count, and with both options set both sections are written.
    if (o.b_UseSoilMovement_One) {
        const SoilMovementProfile& p = ld.Soil_Movement_Profiles[0];
        Write_Centered_Heading("Lateral Soil Movements Applied to All Load Cases");
        rep.write().a("Profile of soil movement with depth defined using ").i(p.Num_Points).a(" points").nl();
        Write_Soil_Movement_Table(p);
        rep.write().nl(2);
    }
    if (o.b_UseSoilMovement_All) {
        Write_Centered_Heading("Lateral Soil Movements Applied to Individual Load Cases");
        const int cases = Rows(ld.Num_Load_Cases, kMaxLoadCases);
        for (int k = 1; k <= cases; ++k) {
            const SoilMovementProfile& p = ld.Soil_Movement_Profiles[k];
            rep.write()
                .a("Profile of soil movement with depth for load case ")
                .i(k)
                .a(" defined using ")
                .i(p.Num_Points)
                .a(" points")
                .nl();
            Write_Soil_Movement_Table(p);
            Write_New_Line();
        }
        Write_New_Line();
    }
}

// Input Data Error 28 does not end the echo: the run ends after it.
[[nodiscard]] bool Echo_Loading_Type() {
    const AnalysisOptions& o = options();
    Channel& rep = report();
    if (!o.b_Loading_Cyclic) {
        Write_Centered_Heading("Static Loading Type");
        rep.write().a("Static loading criteria were used when computing p-y curves for all analyses.").nl(2);
        return true;
    }
    // The count is kept as a double, so the range test below runs on the value as stored.
    const double cycles = o.Num_Cycles;   // printed as its integer part
    Write_Centered_Heading("Cyclic Loading Type");
    rep.write().a("Cyclic loading criteria were used for computation of p-y curves for all analyses.").nl();
    // Writes the count of cycles in the heading text before the range check below.
    rep.write().a("Number of cycles of loading = ").ir(cycles).nl();
    // Accepts 2 to 5000 inclusive. A count of 6000 gives error 28 only, while a count of 1 gives
    // error 28 here and error 22 later in Check_Cycle_Count, since the echo goes on.
    if (o.Num_Cycles >= 2.0 && o.Num_Cycles <= 5000.0) return true;
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().nl(2).a("**** Input Data Error No. 28 ****").nl();
        ch.write().a("Problem:  Cyclic loading type was specified and the number of cycles of loading");
        ch.write().a("are outside the valid range of 2 to 5,000.").nl();
        ch.write().a("Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.");
        ch.write().a("or specify static loading.");
        ch.write().a("Number of cycles of loading = ").ir(cycles).nl(2);
    });
    // Echo_Input_Data keeps this result and goes on with the echo.
    return Stop_Input_Error(28);
}

void Write_Dist_Load_Table(const DistLoadProfile& p) {
    Channel& rep = report();
    const UnitLabels& u = unit_labels();
    rep.write().a("Point           Depth X            Dist. Load");
    // Depth uses the length label here, while the soil movement table uses the depth label.
    rep.write().a(" No.").t(20).a(u.Unit_Length.trimmed()).t(38).a(u.Unit_Line_Load.trimmed());
    rep.write().a("-----          ----------          ----------");
    Write_Rows(Rows(p.Num_Points, kMaxDistLoadPoints),
               [&](int k) { rep.write().i(k, 3).f(p.Depth[k], 20, 3).f(p.Load[k], 20, 3); });
}

void Echo_Distributed_Loads() {
    const AnalysisOptions& o = options();
    const Loading& ld = loading();
    Channel& rep = report();
    // As with soil movements, profile 0 serves all cases and profiles 1 onward serve single cases.
    if (o.b_UseDistributedLoading_One) {
        const DistLoadProfile& p = ld.DistLoad_Profiles[0];
        Write_Centered_Heading("Distributed Lateral Loading Used For All Load Cases");
        rep.write().a("Distributed lateral load intensity defined using ").i(p.Num_Points).a(" points").nl();
        Write_Dist_Load_Table(p);
        rep.write().nl(2);
    }
    if (o.b_UseDistributedLoading_All) {
        Write_Centered_Heading("Distributed Lateral Loading for Individual Load Cases");
        const int cases = Rows(ld.Num_Load_Cases, kMaxLoadCases);
        for (int k = 1; k <= cases; ++k) {
            const DistLoadProfile& p = ld.DistLoad_Profiles[k];
            rep.write()
                .a("Distributed lateral load intensity for Load Case ")
                .i(k)
                .a(" defined using ")
                .i(p.Num_Points)
                .a(" points")
                .nl();
            // A profile of one or two points shows only its count line; larger profiles also get
            // the table.
            if (p.Num_Points > 2) {
                Write_Dist_Load_Table(p);
                rep.write().nl();
            }
        }
        rep.write().nl();
    }
}

// The checks of the whole job. Each one that fires writes its box, records
// the error and ends the echo.
[[nodiscard]] bool Check_Pile_Points() {
    const int n = pile_sections().Num_Section_Points;
    // Accepts 2 to 40 points inclusive for every job, including one that computes only bending
    // properties.
    if (n >= 2 && n <= 40) return true;
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write()
            .nl(2)
            .a("**** Input Data Error No. 17 ****")
            .nl(2)
            .a("The number of points to define the pile properties is 2 to 40, not the input value of ")
            .i(n)
            .nl();
    });
    return Stop_Input_Error(17);
}

// The depth at the bottom of the lowermost layer; the pile head when there
// are no layers.
double Soil_Profile_Bottom() {
    const SoilProfile& sp = soil_profile();
    const int n = sp.i_Number_of_Layers;
    // A layer count outside 1 to kMaxLayerPoints gives 0.0. The tip check then fails for any tip
    // below the pile head.
    return n >= 1 && n <= kMaxLayerPoints ? sp.XLayerBottom[n] : 0.0;
}

// The layer depths are vertical: the soil must reach the tip's vertical
// depth, which on a battered pile lies above its length.
[[nodiscard]] bool Check_Profile_Reaches_Tip() {
    const double bottom = Soil_Profile_Bottom();
    const double tip = Pile_Tip_Vertical_Depth();
    // Passes when the soil reaches the tip or extends below it; only a profile ending above the
    // tip's vertical depth is an error.
    if (!(bottom < tip)) return true;
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 18 ****").nl();
        ch.write().a("Problem: The depth at the bottom of the lowermost soil layer is ").e(bottom, 12, 4);
        ch.write().a("         This depth is higher than the tip of the pile at ").e(tip, 12, 4).a(".");
        Write_Battered_Tip_Line(ch, "         ");
        ch.write().a("Solution: Increase the depth of the soil profile or shorten the pile length.").nl();
    });
    return Stop_Input_Error(18);
}

[[nodiscard]] bool Check_Unit_Weight_Start() {
    const SoilProfile& sp = soil_profile();
    // The first unit-weight point is at index 1 of the 1-based table.
    const double first = sp.Unit_Weight_Point_Depth[1];
    const double ground = sp.Ground_Surface_Depth;
    // A first point below the ground surface gives error 19. Since that case returns, error 20
    // covers only a first point above the ground. With ground at 2.0, a first point at 3.0 gives
    // 19 and one at 1.0 gives 20.
    if (ground < first) {
        Write_Box_To_Messages_And_Report([&](Channel& ch) {
            ch.write().a("**** Input Data Error No. 19 ****").nl();
            ch.write().a("The depth of the first point of the data for effective unit");
            ch.write().a("is located at ").f(first, 12, 4).a(" below the top of the pile.");
            ch.write().a("The ground surface is located at ").f(ground, 12, 4).a(".");
            ch.write().a("The first point for the effective unit weight should be located");
            ch.write().a("at the same elevation as the ground surface.").nl();
        });
        return Stop_Input_Error(19);
    }
    if (first != ground) {
        Write_Box_To_Messages_And_Report([&](Channel& ch) {
            ch.write().a("**** Input Data Error No. 20 ****").nl();
            ch.write().a("Problem:  The first depth of the soil profile is located at ").f(first, 0, 4);
            ch.write().a("          below the top of the pile.");
            ch.write().a("          The ground surface is elevation is located at ").f(ground, 0, 4).a(".");
            ch.write().a("Solution: Correct the input data so that the first depth of the soil profile ");
            ch.write().a("          data is be located at the same elevation as the ground surface.").nl();
        });
        return Stop_Input_Error(20);
    }
    return true;
}

[[nodiscard]] bool Check_PY_Modifier_Start() {
    if (!options().b_UsePYModifiers) return true;
    const double first = problem_data().PY_Modifier_Table.Depth[1];
    const double ground = soil_profile().Ground_Surface_Depth;
    // Only a first depth above the ground surface is an error; a first depth at or below it
    // passes.
    if (!(first < ground)) return true;
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 21 ****").nl();
        ch.write().a("Problem:  The depth for the first data for p-multipliers is ");
        ch.write().a("          located at ").e(first, 12, 4).a(" below the top of the pile.");
        ch.write().a("          The ground surface is located at ").e(ground, 12, 4).a(".");
        ch.write().a("Solution: Correct the input data so that the first depth for ");
        ch.write().a("          the p-multiplier data is the same as the elevation as the ");
        ch.write().a("          ground surface.").nl();
    });
    return Stop_Input_Error(21);
}

[[nodiscard]] bool Check_Cycle_Count() {
    const AnalysisOptions& o = options();
    // Only a cyclic job with fewer than 2 cycles fails here. Counts above 5000 were already
    // flagged by Echo_Loading_Type without stopping the echo.
    if (!o.b_Loading_Cyclic || !(o.Num_Cycles < 2.0)) return true;
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 22 ****").nl();
        ch.write().a("Loading was specified as cyclic, but the number of cycles of ");
        ch.write().a("loading was specified as ").ir(o.Num_Cycles, 12).a(" (must range from 2 to 5000).").nl();
    });
    return Stop_Input_Error(22);
}

}  // namespace

bool Echo_Input_Data() {
    // Written to the run-message file before any report output, and paired with the completion
    // line at the end.
    messages().write().a("Output of input data begun").nl();
    const AnalysisOptions& o = options();
    Write_Report_Banner();
    Write_Date_Time();
    Echo_Problem_Title();
    Write_Program_Options();
    // A zero pile diameter (Input Data Error 27) lets the echo go on.
    const bool diameters_sound = Write_Pile_Properties();
    // A job that computes only bending properties skips every block and check guarded by this
    // flag.
    const bool full = o.i_Analysis_Type != i_Analysis_EI_Only;
    bool cycles_sound = true;
    if (full) {
        if (o.b_ComputeKmatrix) Echo_Stiffness_Control();
        if (o.b_ComputePushover) Echo_Pushover_Control();
        if (o.b_ComputePileBuckling) Echo_Buckling_Control();
        Echo_Slope_And_Batter();
        Echo_Soil_Layering();
        if (o.b_UsePYModifiers) Echo_PY_Modifiers();
        if (o.b_UseSoilMovement_One || o.b_UseSoilMovement_All) Echo_Soil_Movements();
        // An error 28 here is kept for the final result but does not end the echo.
        cycles_sound = Echo_Loading_Type();
        if (o.b_UseDistributedLoading_One || o.b_UseDistributedLoading_All) Echo_Distributed_Loads();
        // The LRFD loading groups take the place of the pile-head loading.
        if (o.b_UseLRFD) {
            // The LRFD warning about LOADING follows the groups it replaces.
            Write_LRFD_Loading_Groups();
            Echo_Loading_Block_In_LRFD_Job();
        } else {
            Echo_Pile_Head_Loading();
        }
        // Runs for LRFD and non-LRFD jobs alike; the function decides for itself whether to write.
        Echo_Axial_Thrust_Block();
        // A bad tip curve ends the echo at once, so the checks below and the completion message
        // are skipped.
        if (o.b_UseTipShear && !Echo_Tip_Shear_Curve()) return false;
        if (o.b_PrintPYCurves) {
            // Only an error of its own ends the echo here: the cycle-count
            // error above lets the checks below run.
            if (!Echo_PY_Output_Depths()) return false;
        }
    }
    // The first check that fails ends the echo, so later checks do not run.
    if (!Check_Pile_Points()) return false;
    if (full) {
        if (!Check_Profile_Reaches_Tip()) return false;
        if (!Check_Unit_Weight_Start()) return false;
        if (!Check_PY_Modifier_Start()) return false;
        if (!Check_Cycle_Count()) return false;
    }
    // Written only when no check ended the echo.
    messages().write().a("Output of input data completed").nl();
    // Even with every check passed, the result is false if the cycle count error or the zero
    // diameter error was found earlier.
    return cycles_sound && diameters_sound;
}

}  // namespace kavro
