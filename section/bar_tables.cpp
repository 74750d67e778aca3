/*
 * Writes the two bar tables of the section report to the report channel and keeps no state.
 * Write_Rebar_Positions reads the working set's geometry, prints one row per working bar, and then
 * prints the smallest clear spacing that Find_Min_Rebar_Clear_Spacing finds, with its ratio to the
 * aggregate size. Write_Rebar_Details prints a section record's bars as the input gives them,
 * under unit labels taken from the working set.
 */
#include "section/bar_tables.h"

#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"

namespace kavro {

namespace {

constexpr std::string_view kPositionsTitle = "Reinforcing Bar Dimensions and Positions Used in Computations:";
constexpr std::string_view kPositionsHead = "     Bar          Bar Diam.      Bar Area          X              Y     ";
constexpr std::string_view kPositionsUnitsUS = "    Number         inches         sq. in.        inches         inches  ";
constexpr std::string_view kPositionsUnitsSI = "    Number         meters         sq. m.         meters         meters  ";
constexpr std::string_view kPositionsRule = "  ----------     ----------     ----------     ----------     ----------";
constexpr std::string_view kPlacedNote = "NOTE: The positions of the above rebars were computed by Kavro";
constexpr std::string_view kInputNote = "NOTE: The positions of the above rebars were input by the user";

constexpr std::string_view kDetailsTitle = "Reinforcing Bar Details:";
constexpr std::string_view kDetailsHead =
    "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y";
constexpr std::string_view kDetailsRule =
    "----------     ------------     ------------     ------------     ------------     ------------";

// A coordinate this close to the centre line prints as a plain zero.
constexpr double kZeroCoordinate = 9.9999e-06;

// A value within 1e-5 of zero, such as -3e-17 left over from placing a bar on an axis, prints as
// 0.00000 in F12.5 instead of going through Write_Real_Width.
void Write_Coordinate(double v) {
    if (std::fabs(v) > kZeroCoordinate) Write_Real_Width(v, 12);
    else report().write().f(0.0, 12, 5).stay();
}

}  // namespace

void Write_Rebar_Positions() {
    const SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    // The count is capped at kWorkingBars so that the loop never reads past the working arrays. A
    // section with zero or fewer bars prints nothing at all.
    const int n = g.Num_Bars < kWorkingBars ? g.Num_Bars : kWorkingBars;
    if (n <= 0) return;
    Channel& rep = report();
    const bool us = w.i_Section_Units == IUNITS_USCS;
    // The title and column heads are written only for US customary or SI units. Any other unit
    // code gets the rows with no heading.
    if (us || w.i_Section_Units == IUNITS_SI) {
        rep.write().a(kPositionsTitle).nl();
        rep.write().a(kPositionsHead);
        rep.write().a(us ? kPositionsUnitsUS : kPositionsUnitsSI);
        rep.write().a(kPositionsRule);
    }
    for (int i = 1; i <= n; ++i) {
        int width = 7;
        Write_Integer_Width(i, width);
        Write_Blanks(8);
        Write_Real_Width(g.Bar_Diameter[i], 12);
        Write_Blanks(3);
        // Bars on a circle all share one area, so the single-bar area is printed for every row
        // instead of the per-bar area.
        Write_Real_Width(w.b_Bars_On_Circle ? w.Single_Bar_Area : g.Bar_Area[i], 12);
        Write_Blanks(3);
        Write_Coordinate(g.Bar_X[i]);
        Write_Blanks(3);
        Write_Coordinate(g.Bar_Y[i]);
        Write_New_Line();
    }
    rep.write().nl(2).a(w.b_Bars_On_Circle ? kPlacedNote : kInputNote).nl();

    double s = 0.0;
    int a = 0, b = 0;
    // A spacing needs at least two bars. When the search returns false, the spacing and ratio
    // lines are both left out.
    if (n < 2 || !Find_Min_Rebar_Clear_Spacing(s, a, b)) return;
    // In SI jobs the spacing is held in meters and printed in millimeters, so 0.0254 prints as
    // 25.40.
    if (us) rep.write().a("Minimum spacing between any two bars not equal to zero = ").f(s, 6, 3).a(" inches");
    else rep.write().a("Minimum spacing between any two bars not equal to zero = ").f(1000.0 * s, 6, 2).a(" millimeters");
    rep.write().a("between bars ").i(a).a(" and ").i(b).a(".").nl();
    // No ratio without an aggregate size (0 or less), nor beyond the largest
    // number (a size of a few hundred digits below 1).
    if (!(w.Max_Aggregate_Size > 0.0)) return;
    const double ratio = s / w.Max_Aggregate_Size;
    if (std::isfinite(ratio)) rep.write().a("Ratio of bar spacing to maximum aggregate size = ").f(ratio, 0, 2).nl();
}

void Write_Rebar_Details(const SectionRecord& sec) {
    const SectionWorkingSet& w = section_working_set();
    Channel& rep = report();
    rep.write().a(kDetailsTitle).nl();
    rep.write().a(kDetailsHead);
    rep.write()
        .a("  Number           Index")
        .t(38)
        .a(w.Label_Length.view())
        .t(53)
        .a(w.Label_Area.view())
        .t(73)
        .a(w.Label_Length.view())
        .t(89)
        .a(w.Label_Length.view());
    rep.write().a(kDetailsRule);
    // The loop is capped at kMaxBars so that it stays inside the record's bar arrays.
    const int n = sec.NumBars < kMaxBars ? sec.NumBars : kMaxBars;
    for (int i = 1; i <= n; ++i) {
        Record r = rep.write();
        // The bar number takes 5 columns and the size index 17, followed by 5 blanks. Each of the
        // four reals then gets 5 more blanks and an F12.6 field.
        r.i(i, 5).i(sec.Bar_Size_Index[i], 17).x(5);
        for (double v : {sec.Bar_Diameter[i], sec.Bar_Area[i], sec.Bar_X[i], sec.Bar_Y[i]}) r.x(5).f(v, 12, 6);
    }
}

}  // namespace kavro
