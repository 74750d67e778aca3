// The pile's structural properties as the input gave them: the block frame,
// the diameter profile, the lines of concrete, casing, pipe and prestressed
// sections (types 0 to 10), and Input Data Error 27.
#include "report/pile_properties.h"

#include <cmath>
#include <span>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/soil_profile.h"
#include "report/echo_helpers.h"
#include "report/error_box.h"

namespace kavro {

namespace {

// A dimension line of a section: its label and the field it shows.
struct DimensionLine {
    std::string_view label;
    // A pointer to a member of SectionRecord, read as sec.*field, so one table entry can name
    // Section_Diameter, Void_Diameter or Corner_Chamfer.
    double SectionRecord::*field;
};

// One row per section type 0 to 10: what the title says and which dimensions
// follow the length line; a shear line closes every one of them.
struct SectionEchoRow {
    std::string_view title;        // after "   Section k"
    std::string_view title_void;   // type 3 without a filled core
    // Type 0 has an empty span, so its length line is followed directly by the shear line.
    std::span<const DimensionLine> dimensions;
};

// Each array lists its dimension lines in print order. Each starts with Section_Diameter, labelled
// as a diameter or a width, and any void or chamfer line follows it.
constexpr DimensionLine kShaft[] = {{"   Shaft Diameter", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kCasing[] = {{"   Casing outside diameter", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kCasedCore[] = {{"   Section Diameter", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kPipe[] = {{"   Pile diameter", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kRound[] = {{"   Pile Diameter", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kRoundVoid[] = {{"   Pile Diameter", &SectionRecord::Section_Diameter},
                                        {"   Void Diameter", &SectionRecord::Void_Diameter}};
constexpr DimensionLine kSquare[] = {{"   Pile Width", &SectionRecord::Section_Diameter},
                                     {"   Corner Chamfer", &SectionRecord::Corner_Chamfer}};
constexpr DimensionLine kSquareVoid[] = {{"   Pile Width", &SectionRecord::Section_Diameter},
                                         {"   Void Diameter", &SectionRecord::Void_Diameter},
                                         {"   Corner Chamfer", &SectionRecord::Corner_Chamfer}};
constexpr DimensionLine kOctagon[] = {{"   Pile Width", &SectionRecord::Section_Diameter}};
constexpr DimensionLine kOctagonVoid[] = {{"   Pile Width", &SectionRecord::Section_Diameter},
                                          {"   Void Diameter", &SectionRecord::Void_Diameter}};

// Indexed directly by Section_Type, so the rows must stay in type order 0 to 10.
constexpr SectionEchoRow kSectionRows[] = {
    {" is a rectangular concrete pile", "", {}},
    {" is a round drilled shaft, bored pile, or CIDH pile", "", kShaft},
    {" is a drilled shaft with permanent casing", "", kCasing},
    {" is a drilled shaft with casing and concrete-filled core", " is a drilled shaft with casing and void core",
     kCasedCore},
    {" is a steel pipe pile", "", kPipe},
    {" is a round prestressed concrete pile", "", kRound},
    {" is a circular prestressed concrete pile with void", "", kRoundVoid},
    {" is a square prestressed concrete pile", "", kSquare},
    {" is a square prestressed concrete pile with void", "", kSquareVoid},
    {" is an octagonal prestressed concrete pile", "", kOctagon},
    {" is an octagonal prestressed concrete pile with void", "", kOctagonVoid},
};
// The highest type kSectionRows covers; Write_Section_Lines checks this bound before it indexes
// the table.
constexpr int kLastRowType = 10;

constexpr std::string_view kHeading = "Pile Structural Properties and Geometry";
// Both heading lines are written first, then the units line for the job's unit system, then the
// rule; a job in neither US customary nor SI units gets no units line.
constexpr std::string_view kDiameterHeads[] = {"            Depth Below           Pile    ",
                                               "Point        Pile Head          Diameter  "};
constexpr std::string_view kDiameterUnitsUS = " No.            feet             inches   ";
constexpr std::string_view kDiameterUnitsSI = "               meters         millimeters ";
constexpr std::string_view kDiameterRule = "-----      -------------     -------------";

void Write_Section_Lines(int s, const SectionRecord& sec, const PropertyUnits& u) {
    const int t = sec.Section_Type;
    // Types 0 to 10 share the table-driven layout of title, length, dimensions and shear; types 11
    // to 13 go to their own writers.
    if (t >= 0 && t <= kLastRowType) {
        const SectionEchoRow& row = kSectionRows[t];
        // Only type 3 has a void title. It is used when the core is not filled with concrete, so a
        // type 3 section with b_FillCoreWithConcrete false reads "with casing and void core".
        const bool void_core = !row.title_void.empty() && !sec.b_FillCoreWithConcrete;
        report().write().a("   Section ").i(s).a(void_core ? row.title_void : row.title);
        Write_Property_Line("   Length of section", sec.Section_Length, u.length);
        for (const DimensionLine& d : row.dimensions) Write_Property_Line(d.label, sec.*d.field, u.dimension);
        // A capacity of 0 or less prints as 0.
        Write_Property_Line("   Shear capacity of section", Shown_Shear_Capacity(sec.Shear_Capacity), u.force);
    } else if (t == kSectionElastic || t == kSectionElasticPlastic) {
        Write_Elastic_Section_Properties(s, sec, u);
    } else if (t == kSectionInputMEI) {
        Write_Input_MEI_Section_Properties(s, sec, u);
    }
    // Micropiles (14) are refused when they are read; any other code shows
    // its section line alone.
}

// Lists the profile points from 1 to the bounded count, each with its depth and, for US or SI
// jobs, its diameter.
void Write_Diameter_Profile(const PileSections& ps, int units) {
    Channel& rep = report();
    rep.write().a("Pile diameters used for p-y curve computations are defined using ").i(ps.Num_Section_Points).a(
        " points.").nl();
    rep.write().a("p-y curves are computed using pile diameter values interpolated with depth over ");
    rep.write().a("the length of the pile. A summary of values of pile diameter vs. depth follows.").nl();
    for (std::string_view head : kDiameterHeads) rep.write().a(head);
    if (units == IUNITS_USCS) rep.write().a(kDiameterUnitsUS);
    if (units == IUNITS_SI) rep.write().a(kDiameterUnitsSI);
    rep.write().a(kDiameterRule);
    const int rows = Rows(ps.Num_Section_Points, kMaxSectionPoints);
    for (int i = 1; i <= rows; ++i) {
        Record row = rep.write();
        row.i(i, 3).x(8).f(ps.Section_Depth_Range[i], 10, 3);
        // Without a known unit system the row ends after its depth.
        if (units == IUNITS_USCS) row.x(5).f(ps.Section_Width_Range[i], 13, 4);
        // The SI column heading is millimetres, so the width is scaled by 1000 and printed with
        // two decimals; a width of 0.6096 prints as 609.60.
        if (units == IUNITS_SI) row.x(5).f(ps.Section_Width_Range[i] * 1000.0, 13, 2);
    }
}

// Every point is tested before the box is written, so it is written once.
bool Diameters_Positive(const PileSections& ps) {
    // Uses the same row bound as Write_Diameter_Profile, so the points tested are exactly the
    // points printed.
    const int n = Rows(ps.Num_Section_Points, kMaxSectionPoints);
    for (int i = 1; i <= n; ++i)
        if (ps.Section_Width_Range[i] <= 0.0) return false;   // not a number passes
    return true;
}

// Writes the error 27 box to both files and returns what Stop_Input_Error(27) gives;
// Write_Pile_Properties passes that on as its own result.
[[nodiscard]] bool Stop_Zero_Diameter() {
    Write_Box_To_Messages_And_Report([](Channel& ch) {
        ch.write().nl().a("**** Input Data Error No. 27 ****").nl();
        ch.write().a("Problem:  Zero values for one of the following values were entered for ");
        ch.write().a("          one or more values of pile diameter.").nl();
        ch.write().a("Solution: NONE of these values may be zero. Correct the pile property ");
        ch.write().a("          data in your input data.").nl();
    });
    return Stop_Input_Error(27);
}

}  // namespace

// Builds the derived suffixes from the trimmed labels. For example, a length label of "in" and a
// force label of "lbs" give " sq. in", " in^4", " lbs-in^2" and " lbs/in^2".
PropertyUnits Property_Units() {
    const UnitLabels& l = unit_labels();
    const std::string dimension(l.Unit_Length.trimmed()), force(l.Unit_Force.trimmed());
    PropertyUnits u;
    // Depth, stress and moment pass the untrimmed label through Unit_Suffix; the other suffixes
    // are built here from trimmed text.
    u.length = Unit_Suffix(l.Unit_Depth.view());
    u.dimension = " " + dimension;
    u.force = " " + force;
    u.stress = Unit_Suffix(l.Unit_Stress.view());
    u.moment = Unit_Suffix(l.Unit_Moment.view());
    u.area = " sq. " + dimension;
    u.inertia = " " + dimension + "^4";
    u.bending_stiffness = " " + force + "-" + dimension + "^2";
    u.pole_modulus = " " + force + "/" + dimension + "^2";
    return u;
}

// Zero and negative values both show as 0, and so does a value that is not a number, because the
// comparison then fails.
double Shown_Shear_Capacity(double v) { return v > 0.0 ? v : 0.0; }

// Writes the heading, the pile totals, the diameter profile and every section before it tests the
// diameters, so the echo is complete even when error 27 follows.
bool Write_Pile_Properties() {
    const PileSections& ps = pile_sections();
    const int units = options().IUNITS;
    const UnitLabels& l = unit_labels();
    Channel& rep = report();

    Write_Centered_Heading(kHeading);
    // All three summary lines tab to column 56 before "= ", so their values line up.
    rep.write().a("Number of pile sections defined ").t(56).a("= ").i(ps.Num_Sections, 12);
    // The length unit as stored, two characters wide.
    rep.write().a("Total length of pile ").t(56).a("= ").f(ps.Pile_Length, 12, 3).x(1).a(l.Unit_Depth.view());
    // The ground-surface depth is read from the soil profile, not from the pile sections.
    rep.write()
        .a("Depth of ground surface below top of pile")
        .t(56)
        .a("= ")
        .f(soil_profile().Ground_Surface_Depth, 12, 4)
        .x(1)
        .a(l.Unit_Depth.trimmed())
        .nl();
    Write_Diameter_Profile(ps, units);

    rep.write().nl(2).a("Input Structural Properties for Pile Sections:");
    rep.write().a("----------------------------------------------");
    const PropertyUnits u = Property_Units();
    // Sections are indexed from 1, as Section_Record is.
    const int n = Rows(ps.Num_Sections, kMaxSections);
    for (int s = 1; s <= n; ++s) {
        rep.write().nl().a("Pile Section No. ").i(s).a(":").nl();
        Write_Section_Lines(s, ps.Section_Record[s], u);
    }

    // When a diameter fails the test, the closing blank lines are not written.
    if (!Diameters_Positive(ps)) return Stop_Zero_Diameter();
    rep.write().nl(2);
    return true;
}

}  // namespace kavro
