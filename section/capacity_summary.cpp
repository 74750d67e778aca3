/*
 * Writes the summary of section s's nominal moment capacities from the results held in the working
 * set. A banner comes first, and then the section's shape code chooses the table. A steel pipe
 * gets thrust and capacity only. Any other shape gets capacity and strain for each thrust, fixed
 * notes, and then, for each of three resistance factors, the factored thrust and moment with a
 * bending stiffness taken from that thrust's moment-stiffness curve. The point count for that
 * curve comes from the MEI tables for section s, so those curves must already be stored.
 */
#include "section/capacity_summary.h"

#include <span>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "section/mei_tables.h"
#include "section/section_moment.h"
#include "section/section_working_set.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// The factors are used in this order. Each one produces its own block of rows, one row per thrust.
constexpr double kResistanceFactors[] = {0.65, 0.70, 0.75};

// Each entry is written as its own report line, and an empty entry gives a blank line.
constexpr std::string_view kConcreteNotes[] = {
    "",
    "The lateral analysis follows each moment-curvature curve to its last point,",
    "past these capacities: the moments it computes may exceed them.",
    "",
    "Note that the values of moment capacity in the table above are not ",
    "factored by a strength reduction factor (phi-factor).",
    "",
    "In ACI 318, the value of the strength reduction factor depends on whether ",
    "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
    "",
    "The above values should be multiplied by the appropriate strength reduction ",
    "factor to compute ultimate moment capacity according to ACI 318, Section ",
    "9.3.2.2 or the value required by the design standard being followed.",
    "",
    "The following table presents factored moment capacities and corresponding ",
    "bending stiffnesses computed for common resistance factor values used for ",
    "reinforced concrete sections.",
};
constexpr std::string_view kPipeNotes[] = {
    "",
    "Note that the values in the above table are not factored by a strength",
    "reduction factor for LRFD.",
    "",
    "The value of the strength reduction factor depends on the provisions of the ",
    "LRFD code being followed.",
    "",
    "The above values should be multiplied by the appropriate strength reduction ",
    "factor to compute ultimate moment capacity according to the LRFD structural ",
    "design standard being followed.",
    "",
    "",
};

void Write_Lines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) report().write().a(line);
}

// s is used only to look up how many curve points thrust k has in the MEI tables.
void Write_Concrete_Summary(int s) {
    const SectionWorkingSet& w = section_working_set();
    Channel& rep = report();
    const int units = w.i_Section_Units;
    rep.write().a("Moment values interpolated at maximum compressive strain = 0.003");
    rep.write().a("or maximum developed moment if pile fails at smaller strains.").nl();
    rep.write().a(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    rep.write().a("  No.").t(20).a(w.Label_Force.trimmed()).t(41).a(unit_labels().Unit_Moment_Long.trimmed()).t(62).a(
        "Strain");
    rep.write().a(" ----         ----------------     ------------------     ------------");
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k)
        rep.write()
            .i(k, 4)
            .f(w.Section_Thrust_List[k], 22, 3)
            .f(w.MPhi_Moment_Capacity[k], 22, 3)
            .f(w.MPhi_Capacity_Strain[k], 21, 8);
    Write_Lines(kConcreteNotes);

    rep.write().nl().a("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    rep.write().a("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    // The unit row is written only for US customary or SI jobs. Other unit codes go straight to
    // the rule.
    if (units == IUNITS_USCS)
        rep.write().a(" No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
    else if (units == IUNITS_SI)
        rep.write().a(" No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    rep.write().a("-----  ------------  ------------  ------------  ------------  ------------");
    const MEITables& t = mei_tables();
    for (int f = 0; f < 3; ++f) {
        const double factor = kResistanceFactors[f];
        for (int k = 1; k <= w.Num_Section_Thrusts; ++k) {
            const double mn = w.MPhi_Moment_Capacity[k];
            // fn_Interp_Row receives the factored moment, the thrust row k, the moment and
            // stiffness curves, and the point count. Its result is printed as the stiffness at the
            // ultimate moment. For example, Mn = 1000 with factor 0.65 asks for the value at 650.
            const double stiffness =
                fn_Interp_Row(factor * mn, k, w.MPhi_Moment, w.MPhi_Stiffness, t.MEI_Num_Points(s, k));
            rep.write().i(k, 4).t(11).f(factor, 5, 2).a("      ").stay();
            Write_Real_Width(mn, 12);
            // Three values follow, each after two blanks in 12 columns. For example, factor 0.70
            // with thrust 500 and Mn 1000 prints 350, 700 and the looked-up stiffness.
            for (double v : {factor * w.Section_Thrust_List[k], factor * mn, stiffness}) {
                rep.write().a("  ").stay();
                Write_Real_Width(v, 12);
            }
            Write_New_Line();
        }
        // A single blank line separates the three factor blocks, with none after the last block.
        if (f < 2) rep.write().a(" ");
    }
}

void Write_Pipe_Summary() {
    const SectionWorkingSet& w = section_working_set();
    Channel& rep = report();
    rep.write().a("                                            Nominal    ");
    rep.write().a("Load               Axial                    Moment     ");
    rep.write().a(" No.              Thrust                   Capacity    ");
    if (w.i_Section_Units == IUNITS_USCS) rep.write().a("                   kips                     in-kips    ");
    else if (w.i_Section_Units == IUNITS_SI) rep.write().a("                    kN                       kN-m      ");
    rep.write().a("----         ----------------          ----------------");
    // One row is written per thrust. With no thrusts, only the heading and the notes appear.
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k) {
        rep.write().i(k, 3).stay();
        Write_Blanks(10);
        Write_Real_Width(w.Section_Thrust_List[k], 16);
        Write_Blanks(10);
        Write_Real_Width(w.MPhi_Moment_Capacity[k], 16);
        Write_New_Line();
    }
    Write_Lines(kPipeNotes);
}

}  // namespace

void Write_Moment_Capacity_Summary(int s) {
    const SectionWorkingSet& w = section_working_set();
    Channel& rep = report();
    const std::string rule(80, '-');
    rep.write().nl(2).a(rule).nl().x(3).a("Summary of Results for Nominal (Unfactored) Moment Capacity for Section ").i(s)
        .nl().a(rule).nl();
    // Only a steel pipe shape gets the short table. Every other shape code falls through to the
    // concrete summary.
    if (w.Geometry.Section_Shape_Code == Slice_Shape::Steel_Pipe) Write_Pipe_Summary();
    else Write_Concrete_Summary(s);
    rep.write().nl();   // two empty lines
}

}  // namespace kavro
