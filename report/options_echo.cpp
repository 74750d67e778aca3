/*
 * Writes the report's "Program Options and Settings" section from the analysis options: the
 * computational mode, the units, the iteration controls, the loading and optional analyses, and
 * the output settings. Write_Program_Options drives the section. It calls the analysis-control and
 * printing helpers only when the run is not EI-only, because an EI-only run reports no
 * lateral-analysis settings. The closing tolerance note depends on Takes_Default_Tolerance and the
 * job's unit system.
 */
#include "report/options_echo.h"

#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/options.h"
#include "report/echo_helpers.h"

namespace kavro {

namespace {

// The tolerance the set-up takes in place of one not above 0 (input/options.h).
constexpr std::string_view kToleranceResetUS =
    "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)";
// This is the same length as the US value: 1e-6 in × 0.0254 m/in = 2.54e-8 m.
constexpr std::string_view kToleranceResetSI =
    "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)";

// The length label is trimmed so that no padding falls between the values and their unit. Every
// value line tabs to column 56, so the equals signs line up.
void Write_Analysis_Controls(const AnalysisOptions& o) {
    const std::string_view length = unit_labels().Unit_Length.trimmed();
    Channel& rep = report();
    rep.write().a("Analysis Control Options:");
    rep.write().a(" - Maximum number of iterations allowed").t(56).a("= ").i(o.Iterations_Limit, 12);
    rep.write().a(" - Deflection tolerance for convergence").t(56).a("= ").e(o.Convergence_Tolerance, 12, 4).x(1).a(
        length);
    rep.write().a(" - Maximum allowable deflection").t(56).a("= ").f(o.Max_Deflection_Limit, 12, 4).x(1).a(length);
    // The trailing blank line separates the controls block from the loading block.
    rep.write().a(" - Number of pile increments").t(56).a("= ").i(o.Num_Pile_Increments, 12).nl();

    rep.write().a("Loading Type and Number of Cycles of Loading:");
    if (o.b_Loading_Cyclic) {
        rep.write().a(" - Cyclic loading specified");
        rep.write().a(" - Number of cycles of loading").t(56).a("= ").ir(o.Num_Cycles, 12).a(
            " cycles ");
    } else {
        rep.write().a(" - Static loading specified").nl();
    }

    // Each ternary line prints one of its two wordings, so each of these options is always
    // reported.
    rep.write().a(o.b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                     : " - Use of p-y modification factors for p-y curves not selected");
    if (o.b_UseDistributedLoading_One)
        rep.write().a(" - Analysis includes loading by one distributed lateral load acting on pile");
    if (o.b_UseDistributedLoading_All)
        rep.write().a(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    // Both distributed-load lines print when both flags are set. The "none entered" line prints
    // only when neither flag is set. The soil-movement lines below follow the same rule.
    if (!o.b_UseDistributedLoading_One && !o.b_UseDistributedLoading_All)
        rep.write().a(" - No distributed lateral loads are entered");
    if (o.b_UseSoilMovement_One)
        rep.write().a(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    if (o.b_UseSoilMovement_All)
        rep.write().a(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    if (!o.b_UseSoilMovement_One && !o.b_UseSoilMovement_All)
        rep.write().a(" - Loading by lateral soil movements acting on pile not selected");
    rep.write().a(o.b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                                  : " - Input of shear resistance at the pile tip not selected");
    rep.write().a(o.b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                     : " - Computation of pile-head foundation stiffness matrix not selected");
    rep.write().a(o.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                      : " - Push-over analysis of pile not selected");
    rep.write()
        .a(o.b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                   : " - Buckling analysis of pile not selected")
        .nl();
}

// Summary-only mode replaces the full-length output description and drops the printing-increment
// line.
void Write_Printing_Options(const AnalysisOptions& o) {
    Channel& rep = report();
    if (!o.b_PrintSummaryOnly) {
        rep.write().a(" - Values of pile-head deflection, bending moment, shear force, and ");
        rep.write().a("   soil reaction are printed for full length of pile.");
        rep.write().a(" - Printing Increment (nodal spacing of output points)").t(56).a("= ").i(o.i_Print_Increment);
    } else {
        rep.write().a(" - Report only summary tables of pile-head deflection, maximum bending moment,");
        rep.write().a("   and maximum shear force in output report file.");
    }
    // The condition is negated, so the "No p-y curves" wording is the one chosen when
    // b_PrintPYCurves is false.
    rep.write().a(!o.b_PrintPYCurves ? " - No p-y curves to be computed and reported for user-specified depths"
                                        : " - p-y curves computed and reported at user-specified depths");
}

}  // namespace

void Write_Program_Options() {
    const AnalysisOptions& o = options();
    // An EI-only run suppresses the conventional-analysis line and both helper blocks.
    const bool ei_only = o.i_Analysis_Type == i_Analysis_EI_Only;
    Channel& rep = report();
    Write_Centered_Heading("Program Options and Settings");
    rep.write().a("Computational Options:");
    // The conventional line needs both LRFD off and a non-EI-only run. An EI-only run with LRFD on
    // prints the LRFD line and the EI-only line.
    if (!o.b_UseLRFD && !ei_only) rep.write().a(" - Use unfactored loads in computations (conventional analysis)");
    if (o.b_UseLRFD) rep.write().a(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) rep.write().a(" - Compute nonlinear bending properties of pile only");
    // Only the elastic analysis type gets this note and the option line that leads back to the
    // nonlinear analysis.
    if (o.i_Analysis_Type == i_Analysis_Elastic) {
        rep.write().a(" - No nonlinear bending analysis: the sections keep their elastic EI at every moment");
        rep.write().a("   (the option line ComputeEIOnly NO asks for the bending analysis)");
    }

    rep.write().a("Engineering Units Used for Data Input and Computations:");
    // A unit code that is neither USCS nor SI leaves the heading with no unit line under it.
    if (o.IUNITS == IUNITS_USCS) rep.write().a(" - US Customary System Units (pounds, feet, inches)").nl();
    else if (o.IUNITS == IUNITS_SI) rep.write().a(" - International System Units (kilonewtons, meters, millimeters)").nl();

    if (!ei_only) Write_Analysis_Controls(o);

    rep.write().a("Output Options:");
    // Only the exact string "COMMA" selects decimal commas; any other mode reports decimal points.
    rep.write().a(job_control().Decimal_Mode == "COMMA"
                      ? " - Output files use decimal commas to denote decimal symbols."
                      : " - Output files use decimal points to denote decimal symbols.");
    if (!ei_only) Write_Printing_Options(o);

    if (o.b_PrintNarrowReport) {
        rep.write().a(" - Print using narrow report formats");
        rep.write().a("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        rep.write().a(" - Print using wide report formats");
    }

    // Every unit code other than USCS takes the SI wording.
    if (Takes_Default_Tolerance(o)) rep.write().a(o.IUNITS == IUNITS_USCS ? kToleranceResetUS : kToleranceResetSI).nl();
    // Two blank lines close the section before the next report heading.
    rep.write().nl(2);
}

}  // namespace kavro
