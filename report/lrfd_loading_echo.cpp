/*
 * Writes the LRFD loading echo to the report channel: the unfactored load groups with their
 * distributed-load points, the sums by load type, each combination's load and resistance factors,
 * a block and a totals table of factored loads, the batter transformation and the sorted thrust
 * levels. Write_LRFD_Loading_Groups computes the combination loads once and passes that one result
 * to every writer. The writers read group and factor data from loading() and the narrow-report
 * flag from options(). Load type t, counted from 1, takes its texts from kLoadTypeTexts[t - 1].
 */
#include "report/lrfd_loading_echo.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/units.h"
#include "input/lrfd_loads.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "report/echo_helpers.h"

namespace kavro {

namespace {

// Per load type: the group table text, the type-sum row label and the term of
// the formula line.
struct Load_Type_Texts {
    // group is used in the group table, sum_row in the type-sum table, and term follows the factor
    // in the formula line.
    std::string_view group, sum_row, term;
};
// Row t - 1 holds load type t, so the order must match the load type numbering; type 1, dead load,
// is the one the formula line writes without a leading " +".
constexpr Load_Type_Texts kLoadTypeTexts[kNumLRFDLoadTypes] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},  {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},  {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},  {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"}, {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},  {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},  {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
};

// Shown in a combination's block in place of a resistance factor that is zero or negative; the
// factor table prints the stored value unchanged.
constexpr double kDefaultResistanceFactor = 0.75;

// Underlines sized to the heading above them, e.g. 58 under "Totals of Unfactored Loads by Load
// Type for LRFD Analyses:", which is 58 characters long.
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// Two passes over the groups: first one row per group with its forces, then, below the whole
// table, a point table for each group that has distributed points.
void Write_Group_Table(bool us) {
    const Loading& ld = loading();
    Channel& rep = report();
    rep.write().a("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    rep.write().a(us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                     : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    rep.write().a("-----  -----------------  ------------  ------------  ------------  ------------");
    const int groups = Rows(ld.Num_LRFD_Load_Groups, kMaxLRFDLoadGroups);
    for (int g = 1; g <= groups; ++g) {
        // A type number outside the known types leaves the type column blank rather than indexing
        // kLoadTypeTexts.
        const int t = ld.LRFD_Group_Load_Type[g];
        const OneBased<double, 3>& v = ld.LRFD_Unfactored_Loads[g];
        rep.write()
            .i(g, 4)
            .x(4)
            .a(Is_LRFD_Load_Type(t) ? kLoadTypeTexts[t - 1].group : "")
            .f(v[kLRFDShear], 14, 2)
            .f(v[kLRFDMoment], 14, 2)
            .f(v[kLRFDAxial], 14, 2)
            .i(ld.LRFD_Group_Num_Dist_Points[g], 9);
    }
    for (int g = 1; g <= groups; ++g) {
        // The loop bound comes from Rows, but the heading below prints the point count as entered.
        const int m = Rows(ld.LRFD_Group_Num_Dist_Points[g], kMaxLRFDGroupDistPoints);
        // A group with zero or negative points gets no point table.
        if (m <= 0) continue;
        rep.write()
            .nl(2)
            .a("Number of Distributed Loading Points Input for Load Group ")
            .i(g)
            .a(" = ")
            .i(ld.LRFD_Group_Num_Dist_Points[g])
            .nl();
        rep.write().a("Point           Depth          Distributed Load");
        rep.write().a(us ? "                  in               lb/inch   " : "                  m                kN/m      ");
        rep.write().a("-----     ----------------     ----------------");
        for (int j = 1; j <= m; ++j)
            rep.write().i(j, 4).f(ld.LRFD_Group_Dist_Depth[g][j], 21, 2).f(ld.LRFD_Group_Dist_Load[g][j], 21, 2);
    }
}

// One row for every load type, even a type with no loads; three blank lines after the last row
// separate it from the factor section.
void Write_Type_Sums(const LRFD_Type_Sums& sums, bool us) {
    Channel& rep = report();
    rep.write().nl(2).a("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    rep.write().a(Dashes(58)).nl();
    // The group count as entered, not as Rows bounds it.
    rep.write().a("Number of Defined Unfactored Load Cases = ").i(loading().Num_LRFD_Load_Groups).nl();
    rep.write().a("This table presents the sum of unfactored pile-head loads for each load type.").nl();
    rep.write().a("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    rep.write().a(us ? "      Type              lbs         in-lbs         lbs           Loads   "
                     : "      Type              kN           kN-M           kN           Loads   ");
    rep.write().a("-----------------  ------------  ------------  ------------  ------------");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        Record r = rep.write();
        r.a(kLoadTypeTexts[t - 1].sum_row)
            .f(sums.Load[t][kLRFDShear], 14, 2)
            .f(sums.Load[t][kLRFDMoment], 14, 2)
            .f(sums.Load[t][kLRFDAxial], 14, 2)
            .i(sums.Count[t], 10);
        if (t == kNumLRFDLoadTypes) r.nl(3);
    }
}

// Each combination gets one row: the thirteen load factors in kLoadTypeTexts order, then the
// moment and shear resistance factors, then the name.
void Write_Factor_Table() {
    const Loading& ld = loading();
    Channel& rep = report();
    rep.write().a("Summary of Load and Resistance Factors:");
    rep.write().a(Dashes(39)).nl();
    rep.write().a(
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   "
        "Name");
    rep.write().a(
        "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
        "---------------------");
    const int n = Rows(ld.Num_LRFD_Combinations, kMaxLRFDCombinations);
    for (int c = 1; c <= n; ++c) {
        Record r = rep.write();
        r.i(c, 3).a(" ");
        // Every factor that enters the sums is shown, a negative one too.
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = ld.LRFD_Load_Factors[c][t];
            // A zero factor is shown as a 7-character "--" cell, the same width as a printed
            // factor, so the columns stay aligned.
            if (f != 0.0) r.f(f, 7, 2);
            else r.a("    -- ");
        }
        // Unlike the combination block, a zero resistance factor prints here as 0.00, not as the
        // 0.75 default.
        r.f(ld.LRFD_Resistance_Factors[c][kResistMoment], 7, 2)
            .f(ld.LRFD_Resistance_Factors[c][kResistShear], 7, 2)
            .x(3)
            .aw(ld.LRFD_Combination_Names[c].view(), 256);
    }
}

// "Factored Load = " and a term per non-zero factor: " +" (or " -" with the
// factor's magnitude) before every term but a positive dead-load one.
void Write_Formula_Line(int c) {
    // Example: DL 1.25, LL 1.75, W -0.5 and all other factors zero give "Factored Load =  1.25*DL
    // + 1.75*LL - 0.50*W". A zero dead-load factor makes the first term start with " +".
    const Loading& ld = loading();
    Record r = report().write();
    r.a("Factored Load = ");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double f = ld.LRFD_Load_Factors[c][t];
        if (f == 0.0) continue;
        // The sign is written separately and the number as its magnitude, so a minus never appears
        // inside the number.
        if (f < 0.0) r.a(" -");
        else if (t != 1) r.a(" +");
        r.f(std::fabs(f), 5, 2).a(kLoadTypeTexts[t - 1].term);
    }
    r.a(" ").nl();
}

// v holds the factored shear, moment and axial values in input units; us only chooses the unit
// labels.
void Write_Combination(int c, const OneBased<double, 3>& v, bool us) {
    const Loading& ld = loading();
    Channel& rep = report();
    // Display only: phi 0 or below prints as 0.750, and phi 0.9 prints as 0.900. The stored factor
    // is not changed.
    auto shown = [](double phi) { return phi > 0.0 ? phi : kDefaultResistanceFactor; };
    rep.write().a("Factored Load Combination No. ").i(c);
    rep.write().a(Dashes(33)).nl();
    rep.write().a("Load Combination Name = ").aw(ld.LRFD_Combination_Names[c].view(), 256).nl();
    rep.write().a("Structural Resistance Factor for Flexure = ").f(shown(ld.LRFD_Resistance_Factors[c][kResistMoment]), 5, 3);
    rep.write().a("Structural Resistance Factor for Shear   = ").f(shown(ld.LRFD_Resistance_Factors[c][kResistShear]), 5, 3).nl();
    Write_Formula_Line(c);
    // The lines go horizontal, vertical, moment, while the totals table orders its columns shear,
    // moment, axial.
    rep.write().a("Factored Horizontal Force = ").f(v[kLRFDShear], 24, 2).a(us ? " lbs" : " kN");
    rep.write().a("Factored Vertical Force   = ").f(v[kLRFDAxial], 24, 2).a(us ? " lbs" : " kN");
    rep.write().a("Factored Moment           = ").f(v[kLRFDMoment], 24, 2).a(us ? " in-lbs" : " kN-m").nl();
}

// units is passed as a number rather than a flag, so a units code that is neither USCS nor SI
// prints no unit line. Elsewhere us treats every non-USCS code as SI.
void Write_Factored_Totals(const LRFD_Combination_Loads& loads, int units) {
    const Loading& ld = loading();
    const bool narrow = options().b_PrintNarrowReport;
    Channel& rep = report();
    rep.write().nl().a("Totals of Factored Loads by Load Combination:");
    rep.write().a(Dashes(45)).nl(2);
    // The wide report adds a name column with its heading and a 62-dash underline; the narrow one
    // stops after the vertical force.
    if (!narrow) {
        rep.write().a("      Load             Factored           Factored           Factored      ");
        rep.write().a("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        if (units == IUNITS_USCS)
            rep.write().a("     Number               lbs              in-lbs               lbs        ");
        if (units == IUNITS_SI)
            rep.write().a("     Number               kN                kN-m                kN         ");
        rep.write().a(Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(62));
    } else {
        rep.write().a("      Load             Factored           Factored           Factored    ");
        rep.write().a("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (units == IUNITS_USCS)
            rep.write().a("     Number               lbs              in-lbs               lbs      ");
        if (units == IUNITS_SI)
            rep.write().a("     Number               kN                kN-m                kN       ");
        rep.write().a("----------------   ----------------   ----------------   ----------------");
    }
    const int n = Rows(ld.Num_LRFD_Combinations, kMaxLRFDCombinations);
    for (int c = 1; c <= n; ++c) {
        const OneBased<double, 3>& v = loads.Factored[c];
        Record r = rep.write();
        r.i(c, 9).x(7).f(v[kLRFDShear], 19, 2).f(v[kLRFDMoment], 19, 2).f(v[kLRFDAxial], 19, 2);
        // The name follows after three blanks and only in the wide report.
        if (!narrow) r.x(3).aw(ld.LRFD_Combination_Names[c].view(), 256);
    }
}

// Horizontal and vertical loads of a battered pile turned into the shear
// across and the axial force along it.
void Write_Batter_Transformation(const LRFD_Combination_Loads& loads, double batter) {
    const Loading& ld = loading();
    Channel& rep = report();
    // The batter is in radians, converted to degrees only for display. Example: 0.1745 rad prints
    // as 10.000 degrees, cos 0.9848, sin 0.1736. A horizontal force of 100 with no vertical force
    // then gives shear 98.48 and axial -17.36.
    const double cb = std::cos(batter), sb = std::sin(batter);
    rep.write().nl(2).a("Factored Loads Transformed for Pile Batter by Load Combination:");
    rep.write().a(Dashes(63)).nl();
    rep.write().a("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    rep.write().a("using the following:").nl();
    rep.write().a("Pile PileBatter = ").f(batter * 180.0 / kPi, 7, 3).a(" degrees").nl(2).a(
        "Transformation Matrix and Equations:").nl();
    rep.write().a("   T(1,1) =  Cos(PileBatter) = ").f(cb, 8, 4).a("   T(1,2) = Sin(PileBatter) = ").f(sb, 8, 4).nl();
    rep.write().a("   T(2,1) = -Sin(PileBatter) = ").f(-sb, 8, 4).a("   T(2,2) = Cos(PileBatter) = ").f(cb, 8, 4).nl(2);
    rep.write().a("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    rep.write().a("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force").nl(2);
    rep.write().a("      Load             Factored           Factored          Factored");
    rep.write().a("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    rep.write().a(Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(62));
    const int n = Rows(ld.Num_LRFD_Combinations, kMaxLRFDCombinations);
    for (int c = 1; c <= n; ++c) {
        // The rows read loads.Turned, which the loading computation fills. The matrix printed
        // above only describes those values.
        const OneBased<double, 3>& v = loads.Turned[c];
        rep.write()
            .i(c, 9)
            .x(7)
            .f(v[kLRFDShear], 19, 2)
            .f(v[kLRFDMoment], 19, 2)
            .f(v[kLRFDAxial], 19, 2)
            .aw(ld.LRFD_Combination_Names[c].view(), 256);
    }
}

void Write_Thrust_Levels(const LRFD_Thrust_Levels& levels) {
    Channel& rep = report();
    rep.write().nl(2).a("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    rep.write().a(Dashes(66)).nl();
    // The count of distinct factored thrusts, which is also the number of rows listed below.
    rep.write().a("Number of Unique Axial Thrust Values = ").i(levels.Count).nl();
    rep.write().a("Number   Factored Axial Thrust");
    rep.write().a("------   ---------------------");
    for (int k = 1; k <= levels.Count; ++k) rep.write().i(k, 4).f(levels.Value[k], 16, 3);
}

}  // namespace

void Write_LRFD_Loading_Groups() {
    const Loading& ld = loading();
    const int units = options().IUNITS;
    const bool us = units == IUNITS_USCS;
    // Computed once, so the sums, the combination blocks, the totals, the transformed loads and
    // the thrust levels all come from the same result.
    const LRFD_Combination_Loads loads = Compute_LRFD_Combination_Loads();
    Channel& rep = report();

    Write_Centered_Heading("Unfactored Loading Groups for LRFD Analysis");
    // The group count as entered; the group table itself lists only the rows Rows allows.
    rep.write().a("Number of Loading Groups = ").i(ld.Num_LRFD_Load_Groups).nl();
    Write_Group_Table(us);
    Write_Type_Sums(loads.Sums, us);

    rep.write().a(Dashes(77));
    rep.write().a("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    rep.write().a(Dashes(77)).nl();
    rep.write().a("Number of Factored Load Combinations = ").i(ld.Num_LRFD_Combinations).nl();
    // The narrow report drops the factor table, but each combination block below still shows its
    // resistance factors and formula line.
    if (!options().b_PrintNarrowReport) Write_Factor_Table();
    rep.write().nl(3).a(Dashes(78));
    rep.write().x(18).a("Computed Factored Loads for LRFD Analyses");
    rep.write().a(Dashes(78)).nl();
    const int n = Rows(ld.Num_LRFD_Combinations, kMaxLRFDCombinations);
    // Each combination gets its own block before the totals table sums them up.
    for (int c = 1; c <= n; ++c) Write_Combination(c, loads.Factored[c], us);
    Write_Factored_Totals(loads, units);
    // The transformation is written only when the loading computation marks the pile as battered;
    // the angle comes from the problem data.
    if (loads.Battered) Write_Batter_Transformation(loads, problem_data().Pile_Batter);
    // The thrust levels are always written last, even when there is no batter.
    Write_Thrust_Levels(loads.Levels);
}

}  // namespace kavro
