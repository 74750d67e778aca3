// The properties echo of elastic (type 11), elastic-plastic (type 12) and
// input moment-curvature (type 13) sections, in the units of the input.
#include <span>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/options.h"
#include "report/echo_helpers.h"
#include "report/pile_properties.h"
#include "section/elastic_sections.h"

namespace kavro {

namespace {

// Unit_Text maps each Unit to the label it takes from PropertyUnits. PoleModulus is the only one
// whose text also depends on whether the section is elastic-plastic.
enum class Unit { Length, Dimension, Area, Inertia, Stress, Moment, Stiffness, PoleModulus };

// One property line of a shape: label, value and unit; some are written for
// elastic-plastic sections only, and the bottom plastic moment is followed
// by what the engine takes there instead.
struct ShapeProperty {
    std::string_view label;
    // Reads the line's value from the section record. The accessors below mostly return a stored
    // field, but EI_Top and EI_Bottom compute theirs.
    double (*value)(const SectionRecord&);
    Unit unit;
    // When true, Write_Elastic_Section_Properties skips the line for a section that is not
    // elastic-plastic.
    bool plastic_only = false;
    // When true and the section is elastic-plastic, Write_Bottom_Plastic_Moment_Use may add a line
    // under this one.
    bool bottom_plastic_moment = false;
};

double Length(const SectionRecord& r) { return r.Section_Length; }
double Hole(const SectionRecord& r) { return r.Section_Diameter; }
double Width_Top(const SectionRecord& r) { return r.Shape_Width_Top; }
double Width_Bottom(const SectionRecord& r) { return r.Shape_Width_Bottom; }
double Depth_Top(const SectionRecord& r) { return r.Shape_Depth_Top; }
double Depth_Bottom(const SectionRecord& r) { return r.Shape_Depth_Bottom; }
double Flange(const SectionRecord& r) { return r.Flange_Thickness; }
double Web(const SectionRecord& r) { return r.Web_Thickness; }
double Area_Top(const SectionRecord& r) { return r.Area_Top; }
double Area_Bottom(const SectionRecord& r) { return r.Area_Bottom; }
double Inertia_Top(const SectionRecord& r) { return r.Inertia_Top; }
double Inertia_Bottom(const SectionRecord& r) { return r.Inertia_Bottom; }
double Modulus(const SectionRecord& r) { return r.Elastic_Modulus; }
double Mp_Top(const SectionRecord& r) { return r.Plastic_Moment_Top; }
double Mp_Bottom(const SectionRecord& r) { return r.Plastic_Moment_Bottom; }
// Bending stiffness is derived, not stored. It is inertia times modulus, so an inertia of 1000
// with a modulus of 29000000 echoes 2.9e10 in the stiffness unit.
double EI_Top(const SectionRecord& r) { return r.Inertia_Top * r.Elastic_Modulus; }
double EI_Bottom(const SectionRecord& r) { return r.Inertia_Bottom * r.Elastic_Modulus; }

// The first line of every shape table below.
constexpr ShapeProperty kLength = {"   Length of section", Length, Unit::Length};
constexpr ShapeProperty kWidths[] = {{"   Width of top of section", Width_Top, Unit::Dimension},
                                     {"   Width of bottom of section", Width_Bottom, Unit::Dimension}};
// The lines shared by shapes whose top and bottom values may differ, in echo order. The shape
// tables pick them by index: 5 and 6 are the plastic moments and 7 and 8 the stiffness lines, so
// reordering this array changes every table that uses it.
constexpr ShapeProperty kEnds[] = {
    {"   Top Area", Area_Top, Unit::Area},
    {"   Bottom Area", Area_Bottom, Unit::Area},
    {"   Moment of Inertia at Top", Inertia_Top, Unit::Inertia},
    {"   Moment of Inertia at Bottom", Inertia_Bottom, Unit::Inertia},
    {"   Elastic Modulus", Modulus, Unit::Stress},
    {"   Plastic Moment Capacity at Top", Mp_Top, Unit::Moment, true},
    {"   Plastic Moment Capacity at Bottom", Mp_Bottom, Unit::Moment, true, true},
    {"   Top Elastic Bending Stiffness", EI_Top, Unit::Stiffness, true},
    {"   Bot Elastic Bending Stiffness", EI_Bottom, Unit::Stiffness, true},
};

// For the rectangle, an elastic section shows length, widths, depths and the first five shared
// lines. An elastic-plastic one adds the four plastic-only lines, with the bottom moment's note
// after it.
constexpr ShapeProperty kRectangle[] = {
    kLength, kWidths[0], kWidths[1],
    {"   Top Section Depth", Depth_Top, Unit::Dimension},
    {"   Bottom Section Depth", Depth_Bottom, Unit::Dimension},
    kEnds[0], kEnds[1], kEnds[2], kEnds[3], kEnds[4], kEnds[5], kEnds[6], kEnds[7], kEnds[8],
};
// The circular pile has the same lines as the rectangle, without the two depth lines.
constexpr ShapeProperty kCircle[] = {
    kLength, kWidths[0], kWidths[1],
    kEnds[0], kEnds[1], kEnds[2], kEnds[3], kEnds[4], kEnds[5], kEnds[6], kEnds[7], kEnds[8],
};
// The pipe reads its wall thickness from the depth fields of the record.
constexpr ShapeProperty kPipe[] = {
    kLength, kWidths[0], kWidths[1],
    {"   Wall Thickness at Top", Depth_Top, Unit::Dimension},
    {"   Wall Thickness at Bottom", Depth_Bottom, Unit::Dimension},
    kEnds[0], kEnds[1], kEnds[2], kEnds[3], kEnds[4], kEnds[5], kEnds[6], kEnds[7], kEnds[8],
};
// The H-pile echoes top values only, and its plastic moment line carries no bottom flag, so no
// note follows it. Its two closing stiffness lines are plastic-only. The strong and weak H-pile
// rows both use this table.
constexpr ShapeProperty kHPile[] = {
    kLength,
    {"   Flange Width", Width_Top, Unit::Dimension},
    {"   Section Depth", Depth_Top, Unit::Dimension},
    {"   Flange Thickness", Flange, Unit::Dimension},
    {"   Web Thickness", Web, Unit::Dimension},
    {"   Section Area", Area_Top, Unit::Area},
    {"   Moment of Inertia", Inertia_Top, Unit::Inertia},
    {"   Elastic Modulus", Modulus, Unit::Stress},
    {"   Plastic Moment Capacity", Mp_Top, Unit::Moment, true},
    kEnds[7], kEnds[8],
};
// Unlike the other shapes, the pole's EI lines are not plastic-only, so an elastic pole shows them
// too. Its modulus uses the PoleModulus unit.
constexpr ShapeProperty kPole[] = {
    kLength,
    {"   Diameter of drilled hole", Hole, Unit::Dimension},
    {"   Diameter of pole at top of section", Width_Top, Unit::Dimension},
    {"   Diameter of pole at bottom of section", Width_Bottom, Unit::Dimension},
    {"   Area of pole at top of section", Area_Top, Unit::Area},
    {"   Area of pole area at bottom of section", Area_Bottom, Unit::Area},
    {"   Moment of inertia of pole at top of section", Inertia_Top, Unit::Inertia},
    {"   Moment of inertia of pole at bottom of section", Inertia_Bottom, Unit::Inertia},
    {"   Elastic modulus of pole", Modulus, Unit::PoleModulus},
    {"   Computed EI at top of section", EI_Top, Unit::Stiffness},
    {"   Computed EI at bottom of section", EI_Bottom, Unit::Stiffness},
    {"   Plastic moment capacity at top of section", Mp_Top, Unit::Moment, true},
    {"   Plastic moment capacity at bottom of section", Mp_Bottom, Unit::Moment, true, true},
};

// One row per elastic shape code 1 to 6: the shape line of either type and
// the property lines.
struct ShapeRow {
    // The two elastic texts; label_elastic differs from kShapeLabel only in the rectangle row.
    std::string_view label_elastic, text_elastic;   // type 11
    std::string_view text_plastic;                  // type 12, after "   Cross-sectional Shape"
    // One of the property tables above, in the order its lines are written.
    std::span<const ShapeProperty> properties;
};
constexpr std::string_view kShapeLabel = "   Cross-sectional Shape";
// Write_Elastic_Section_Properties reads row shape - 1 after checking the code against
// kShapeRectangular and kShapeEmbeddedPole. The rows must therefore stay in shape-code order.
constexpr ShapeRow kShapes[] = {
    {"   Cross-sectional shape", "=     rectangular", "=     rectangular", kRectangle},
    {kShapeLabel, "=   Circular Pile", "=        Circular", kCircle},
    {kShapeLabel, "=   Circular Pipe", "=   Circular Pipe", kPipe},
    {kShapeLabel, "= Strong H-Pile", "=   Strong H-Pile", kHPile},
    {kShapeLabel, "=   Weak H-Pile", "=     Weak H-Pile", kHPile},
    {kShapeLabel, "= Embedded Pole", "=   Embedded Pole", kPole},
};

// The switch covers every enumerator, so the empty return after it is reached only for a value
// outside the enum.
std::string_view Unit_Text(Unit unit, bool plastic, const PropertyUnits& u) {
    switch (unit) {
        case Unit::Length: return u.length;
        case Unit::Dimension: return u.dimension;
        case Unit::Area: return u.area;
        case Unit::Inertia: return u.inertia;
        case Unit::Stress: return u.stress;
        case Unit::Moment: return u.moment;
        case Unit::Stiffness: return u.bending_stiffness;
        // An embedded pole's modulus reads as force per area in an elastic section.
        case Unit::PoleModulus: return plastic ? u.stress : u.pole_modulus;
    }
    return {};
}

// The bottom plastic moment given is never read: the capacity is the top
// one, scaled down a tapered outline by its section modulus. Where the value
// echoed is not the one taken at the bottom, a line under it says so and
// gives that one.
constexpr std::string_view kBottomMpTopHolds = "   Not used: the top value holds along the section";
constexpr std::string_view kBottomMpFollowsTaper = "   Not used: capacity at bottom follows the taper";
// Compares the bottom plastic moment the engine uses with the one stored in the record. It adds a
// line only when they differ, choosing the taper text or the top-holds text, and gives the used
// value in the moment unit.
void Write_Bottom_Plastic_Moment_Use(const SectionRecord& sec, std::string_view unit) {
    const double used = Plastic_Moment_At_Bottom(sec);
    // The comparison is exact: a stored 500 with 500 used writes nothing, while 500 stored with
    // 800 used writes a line giving 800.
    if (used == sec.Plastic_Moment_Bottom) return;
    Write_Property_Line(Plastic_Moment_Follows_Taper(sec) ? kBottomMpFollowsTaper : kBottomMpTopHolds, used, unit);
}

// The dashed rule written under the column heads of both curve tables.
constexpr std::string_view kHeadRule = "   -----      --------------------     --------------------     --------------------";

// The EI form and the curvature form of a curve table share one layout; only these texts differ.
struct CurveTableHeads {
    std::string_view count_label;   // before the curve number
    // Write_Curve_Table writes units_us for USCS and units_si for SI. Any other IUNITS value
    // writes neither, so no units line appears.
    std::string_view head, units_us, units_si;
};
constexpr CurveTableHeads kEIHeads = {
    "   Number of Moment-vs.-EI Points on Curve ",
    "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
    "    No.              in-lbs                  lb-in2                  radians/inch   ",
    "    No.            kN-meters                 kN-m2                  radians/meter   "};
constexpr CurveTableHeads kCurvatureHeads = {
    "   Number of Moment-vs.-Curvature Points on Curve ",
    "   Point         Bending Moment            Computed EI            Bending Curvature ",
    "    No.              in-lbs                   lb-in2                 radians/inch   ",
    "    No.            kN-meters                  kN-m2                 radians/meter   "};

// Curve k as the reader completed it: moment, EI and curvature per point.
void Write_Curve_Table(const SectionRecord& sec, int k, const CurveTableHeads& h, int units) {
    Channel& rep = report();
    // m is the point count read for curve k. The loop below also stops at kMaxInputMEIPoints, so a
    // count above that bound is still shown on the count line while only the stored points get
    // rows.
    const int m = sec.Input_MEI_Num_Points[k];
    rep.write().a(h.count_label).i(k).t(56).a("= ").i(m, 15).nl();
    rep.write().a(h.head);
    if (units == IUNITS_USCS) rep.write().a(h.units_us);
    if (units == IUNITS_SI) rep.write().a(h.units_si);
    rep.write().a(kHeadRule);
    // Points are numbered from 1, matching the 1-based indexing of the curve arrays.
    for (int p = 1; p <= m && p <= kMaxInputMEIPoints; ++p) {
        int w = 4;
        Write_Blanks(3);
        Write_Integer_Width(p, w);
        Write_Blanks(7);
        // Each row gives moment, EI and curvature in 20-wide fields separated by five blanks,
        // under the columns of kHeadRule.
        Write_Real_Width(sec.Input_MEI_Moment[k][p], 20);
        Write_Blanks(5);
        Write_Real_Width(sec.Input_MEI_EI[k][p], 20);
        Write_Blanks(5);
        Write_Real_Width(sec.Input_MEI_Curvature[k][p], 20);
        Write_New_Line();
    }
}

}  // namespace

void Write_Elastic_Section_Properties(int s, const SectionRecord& sec, const PropertyUnits& u) {
    // Only kSectionElasticPlastic counts as plastic; every other section type reaching this
    // function is echoed as elastic. The flag selects the heading wording, the shape text, the
    // plastic-only lines and the shear lines.
    const bool plastic = sec.Section_Type == kSectionElasticPlastic;
    Channel& rep = report();
    rep.write().a("   Section ").i(s).a(plastic ? " is an elastic pile with a specified moment capacity"
                                                 : " is an elastic pile");
    const int shape = sec.Elastic_Shape;
    // A shape code outside the table writes no shape or property lines. An elastic-plastic section
    // still gets its shear capacity lines.
    if (shape >= kShapeRectangular && shape <= kShapeEmbeddedPole) {
        // Shape codes start at 1, the table at index 0.
        const ShapeRow& row = kShapes[shape - 1];
        if (plastic) rep.write().a(kShapeLabel).t(56).a(row.text_plastic);
        else rep.write().a(row.label_elastic).t(56).a(row.text_elastic);
        for (const ShapeProperty& p : row.properties) {
            // Skipping here keeps the elastic echo to the lines without the plastic_only flag.
            if (p.plastic_only && !plastic) continue;
            Write_Property_Line(p.label, p.value(sec), Unit_Text(p.unit, plastic, u));
            // The note goes straight under the bottom plastic moment line and uses the same unit
            // text.
            if (plastic && p.bottom_plastic_moment) Write_Bottom_Plastic_Moment_Use(sec, Unit_Text(p.unit, plastic, u));
        }
    }
    // An elastic section ends after its property lines, with no shear capacity lines.
    if (!plastic) return;
    // The bottom capacity is shown as stored once the top one is given.
    const bool given = sec.Shear_Capacity > 0.0;
    Write_Property_Line("   Shear Capacity at top of section", given ? sec.Shear_Capacity : 0.0, u.force);
    Write_Property_Line("   Shear Capacity at bottom of section", given ? sec.Shear_Capacity_Bottom : 0.0, u.force);
}

void Write_Input_MEI_Section_Properties(int s, const SectionRecord& sec, const PropertyUnits& u) {
    Channel& rep = report();
    // The unit system only chooses the units line of each curve table.
    const int units = options().IUNITS;
    rep.write().a("   Section ").i(s).a(" is a pile with user-defined nonlinear bending properties");
    Write_Property_Line("   Length of section", sec.Section_Length, u.length);
    Write_Property_Line("   Section diameter", sec.Section_Diameter, u.dimension);
    Write_Property_Line("   Shear capacity of section", Shown_Shear_Capacity(sec.Shear_Capacity), u.force);
    const int n = sec.Input_MEI_Num_Curves;
    rep.write().a("   Number of axial thrust force values").t(56).a("= ").i(n, 12);
    // Curves are numbered from 1. The loop stops at kMaxInputMEICurves even when the count line
    // shows more.
    for (int k = 1; k <= n && k <= kMaxInputMEICurves; ++k) {
        rep.write().nl().a("   Axial Thrust Force No. (").i(k).a(")").t(56).a("= ").stay();
        Write_Real_Width(sec.Input_MEI_Thrust[k], 12);
        rep.write().a(u.force);
        // With both flags set, each curve gets an EI table and then a curvature table. With
        // neither set, only its thrust line is written.
        if (sec.b_MEI_Given_As_EI) Write_Curve_Table(sec, k, kEIHeads, units);
        if (sec.b_MEI_Given_As_Curvature) Write_Curve_Table(sec, k, kCurvatureHeads, units);
    }
    // Ends the last thrust line or table with a blank line.
    rep.write().nl();
}

}  // namespace kavro
