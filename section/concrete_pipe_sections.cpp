#include "section/concrete_pipe_sections.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/pile_sections.h"
#include "section/axial_capacity.h"
#include "section/bar_placement.h"
#include "section/bar_tables.h"
#include "section/material_laws.h"
#include "section/mei_tables.h"
#include "section/section_types.h"
#include "section/section_working_set.h"

namespace kavro {

namespace {

constexpr int Y = kOutlinePoints;   // offset of the y values in an outline block
constexpr int kNoConcrete = 1, kConcrete = 2;


double Circle_Area(double d) { return kPi / 4.0 * d * d; }
double Circle_Inertia(double d) { return kPi / 64.0 * d * d * d * d; }

// The property lines of a block: label, column 56, "= ", the value in 12
// columns and the unit text.
class BlockLines {
public:
    // Stresses of types 0 to 3 are printed as the input gives them (psi in US
    // customary jobs); the pipe's in the working unit.
    explicit BlockLines(bool stresses_as_input)
        : w_(section_working_set()), us_(w_.i_Section_Units == IUNITS_USCS), as_input_(stresses_as_input) {}

    void Value(std::string_view label, double v, std::string_view unit) const {
        Open(label);
        Write_Real_Width(v, 12);
        Write_Text_Trimmed(unit);
    }
    void Length(std::string_view label, double v) const { Value(label, v, w_.Label_Length.view()); }
    void Area(std::string_view label, double v) const { Value(label, v, w_.Label_Area.view()); }
    void Inertia(std::string_view label, double v) const { Value(label, v, w_.Label_Inertia.view()); }
    // A working stress (ksi or kPa).
    void Stress(std::string_view label, double v) const {
        if (as_input_) Stress_As_Input(label, us_ ? 1000.0 * v : v);
        else Value(label, v, w_.Label_Stress.view());
    }
    // A stress already in the input's unit (psi or kPa).
    void Stress_As_Input(std::string_view label, double v) const {
        Value(label, v, us_ ? unit_labels().Unit_Stress.view() : w_.Label_Stress.view());
    }
    void Bar_Count(int n) const {
        Open("Number of Reinforcing Bars");
        int width = 12;
        Write_Integer_Width(n, width);
        Write_Text_Line(n == 1 ? " bar" : " bars");
    }
    // A value in F12.2 with an optional word after it ("percent").
    void Fixed2(std::string_view label, double v, std::string_view after = {}) const {
        report().write().a(label).t(56).a("= ").f(v, 12, 2).a(after);
    }
    // The value and the unit text right after it, with no blank ("in^3").
    void Value_Then(std::string_view label, double v, std::string_view unit, std::string_view more = {}) const {
        Open(label);
        Write_Real_Width(v, 12);
        report().write().a(unit).a(more);
    }
    bool us() const { return us_; }

private:
    static void Open(std::string_view label) { report().write().a(label).t(56).a("= ").stay(); }
    const SectionWorkingSet& w_;
    bool us_, as_input_;
};

// What the bars of the section give its block.
struct CageFacts {
    double steel_area = 0.0;   // As
    bool has_spacing = false;  // bars on a circle in two bundles or more
    double spacing = 0.0;      // edge-to-edge between neighbouring bundles
};

// The bars of a concrete section (types 0 to 3) into the working set: alike
// on a circle, or each with its own size and centre.
void Load_Bars(const SectionRecord& sec) {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    const int n = sec.NumBars < kWorkingBars ? sec.NumBars : kWorkingBars;
    g.Num_Bars = sec.NumBars;
    for (int i = 1; i <= n; ++i) {
        if (sec.b_Rebar_In_Circle) {
            g.Bar_Diameter[i] = sec.Circle_Bar_Diameter;
            g.Bar_Area[i] = sec.Circle_Bar_Area;
        } else {
            g.Bar_Diameter[i] = sec.Bar_Diameter[i];
            g.Bar_Area[i] = sec.Bar_Area[i];
        }
        // A drilled shaft places bars on a circle again below; the others
        // (and a rectangle marked with bars on a circle) keep the centres
        // the reader stored.
        g.Bar_X[i] = sec.Bar_X[i];
        g.Bar_Y[i] = sec.Bar_Y[i];
    }
}

// Bars of a drilled shaft on the circle inside its casing, the cage shifted
// by its offset along the bending direction. False when the placement ended
// the run: errors 41 to 44 report and go on placing, so the status is tested
// whatever the placement answers.
[[nodiscard]] bool Place_Cage(const SectionRecord& sec, const Section_Type& row, CageFacts& cage) {
    SectionGeometry& g = section_working_set().Geometry;
    const double circle = Bar_Circle_Diameter(row, sec.Section_Diameter, sec.Steel_Wall_Thickness);
    // The reader has placed these bars already, so a diameter it took as 0
    // is 0 here too.
    double db = sec.Circle_Bar_Diameter;
    const bool placed =
        Compute_Bars_On_Circle(g.Bar_X, g.Bar_Y, circle, sec.Circle_Bar_Cover, db, sec.Num_Bundles, sec.Bars_Per_Bundle);
    if (!placed || Run_Failed()) return false;
    // The clear gap between neighbouring bundles: from the last outer bar of
    // bundle 1 to the first outer bar of bundle 2. A single bundle has none.
    if (sec.Num_Bundles >= 2) {
        const int m = sec.Bars_Per_Bundle;
        const int a = m == 1 ? 1 : 2;
        const int b = m == 1 ? 2 : m == 2 ? 3 : 4;
        cage.has_spacing = true;
        cage.spacing = std::hypot(g.Bar_X[a] - g.Bar_X[b], g.Bar_Y[a] - g.Bar_Y[b]) - db;
    }
    const int n = sec.NumBars < kWorkingBars ? sec.NumBars : kWorkingBars;
    for (int i = 1; i <= n; ++i) g.Bar_Y[i] += sec.Cage_Offset;
    return true;
}

// The working variables of the type, loaded from its section record;
// stresses into ksi in US customary jobs.
void Load_Working_Variables(const SectionRecord& sec, int type) {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    const double k = w.i_Section_Units == IUNITS_USCS ? 0.001 : 1.0;
    const bool pipe = type == kSectionSteelPipe;

    g.Section_Nominal_Depth = type == kSectionRectangularConcrete ? sec.Rect_Depth : sec.Section_Diameter;
    if (type == kSectionRectangularConcrete) g.Section_Nominal_Width = sec.Rect_Width;
    w.i_Concrete_Model = pipe ? kNoConcrete : kConcrete;
    w.i_Core_Concrete_Model = type == 3 ? kConcrete : kNoConcrete;
    w.i_Steel_Model = pipe ? kNoBars : kReinforcingBars;
    if (pipe) {
        // A pipe has no bars; another section's must not count in its areas.
        g.Num_Bars = 0;
    } else {
        w.Concrete_Strength = sec.Concrete_Strength * k;
        w.Max_Aggregate_Size = sec.Max_Aggregate_Size;
        w.Rebar_Yield_Stress = sec.Bar_Yield_Stress * k;
        w.Rebar_Modulus = sec.Bar_Modulus * k;
        w.Rebar_Cover = sec.Circle_Bar_Cover;
        w.Single_Bar_Area = sec.Circle_Bar_Area;
        w.b_Bars_On_Circle = sec.b_Rebar_In_Circle;
        Load_Bars(sec);
    }

    const bool steel_wall = type >= 2;
    g.Casing_Wall_Thickness = steel_wall ? sec.Steel_Wall_Thickness : 0.0;
    w.Casing_Modulus = steel_wall ? sec.Steel_Modulus * k : 0.0;
    w.Casing_Yield_Stress = steel_wall ? sec.Steel_Yield_Stress * k : 0.0;

    if (type == 3) {
        const double D = sec.Section_Diameter, t = sec.Steel_Wall_Thickness;
        const double dc = sec.Core_Outside_Diameter, tc = sec.Core_Wall_Thickness;
        g.b_Core_Filled = sec.b_FillCoreWithConcrete;
        w.Core_Concrete_Strength = g.b_Core_Filled ? w.Concrete_Strength : 0.0;
        g.Num_Cores = 1;
        g.Core_Position[1] = 0.0;
        g.Core_Position[Y + 1] = 0.0;
        g.Core_Diameter[1] = dc;
        g.Core_Wall_Thickness[1] = tc;
        w.Core_Steel_Modulus = sec.Core_Modulus * k;
        w.Core_Steel_Yield_Stress = sec.Core_Yield_Stress * k;
        w.Casing_Area = Circle_Area(D) - Circle_Area(D - 2.0 * t);
        w.Core_Steel_Area = Circle_Area(dc) - Circle_Area(dc - 2.0 * tc);
    }
}

void Write_Rect_Block(const SectionRecord& sec, const CageFacts& cage, const BlockLines& out) {
    const SectionWorkingSet& w = section_working_set();
    const double ag = sec.Rect_Depth * sec.Rect_Width;
    // The modulus of rupture 7.5 sqrt(f'c) of the psi formula, printed in the
    // input's unit.
    const double fr = out.us() ? -7.5 * std::sqrt(1000.0 * w.Concrete_Strength)
                               : -51.7106796825 * std::sqrt(1000.0 * w.Concrete_Strength / kKPaPerKsi);
    out.Length("Depth of Section", sec.Rect_Depth);
    out.Length("Width of Section", sec.Rect_Width);
    out.Bar_Count(sec.NumBars);
    out.Stress("Yield Stress of Reinforcing Bars", w.Rebar_Yield_Stress);
    out.Stress("Modulus of Elasticity of Reinforcing Bars", w.Rebar_Modulus);
    out.Stress("Compressive Strength of Concrete", w.Concrete_Strength);
    out.Stress_As_Input("Modulus of Rupture of Concrete", fr);
    out.Area("Gross Area of Pile", ag);
    out.Area("Total Area of Reinforcing Steel", cage.steel_area);
    out.Value("Area Ratio of Steel Reinforcement", cage.steel_area / (0.01 * ag), "percent");
}

// Spacing, aggregate size and their ratio: bars on a circle in two bundles
// or more.
void Write_Spacing_Lines(const SectionRecord& sec, const CageFacts& cage, const BlockLines& out) {
    if (!cage.has_spacing) return;
    out.Length("Edge-to-Edge Bar Spacing", cage.spacing);
    out.Length("Maximum Concrete Aggregate Size", sec.Max_Aggregate_Size);
    if (sec.Max_Aggregate_Size > 0.0)
        out.Fixed2("Ratio of Bar Spacing to Aggregate Size", cage.spacing / sec.Max_Aggregate_Size);
}

void Write_Shaft_Block(const SectionRecord& sec, const CageFacts& cage, const BlockLines& out) {
    const SectionWorkingSet& w = section_working_set();
    const double ag = Circle_Area(sec.Section_Diameter);
    out.Length("Shaft Diameter ", sec.Section_Diameter);
    if (sec.b_Rebar_In_Circle) out.Length("Concrete Cover Thickness", sec.Circle_Bar_Cover);
    out.Bar_Count(sec.NumBars);
    out.Stress("Yield Stress of Reinforcing Bars", w.Rebar_Yield_Stress);
    out.Stress("Modulus of Elasticity of Reinforcing Bars", w.Rebar_Modulus);
    out.Area("Gross Area of Shaft", ag);
    out.Area("Total Area of Reinforcing Steel", cage.steel_area);
    out.Fixed2("Area Ratio of Steel Reinforcement ", 100.0 * cage.steel_area / ag, " percent");
    Write_Spacing_Lines(sec, cage, out);
    out.Length("Offset of Center of Rebar Cage from Center of Pile", sec.Cage_Offset);
}

void Write_Cased_Block(const SectionRecord& sec, const CageFacts& cage, const BlockLines& out) {
    const SectionWorkingSet& w = section_working_set();
    const double D = sec.Section_Diameter, t = sec.Steel_Wall_Thickness, As = cage.steel_area;
    const double ag = Circle_Area(D), ac = ag - Circle_Area(D - 2.0 * t);
    out.Length("Outer Diameter of Casing", D);
    if (sec.b_Rebar_In_Circle) out.Length("Concrete Cover Thickness Inside Casing", sec.Circle_Bar_Cover);
    out.Length("Casing Wall Thickness", t);
    out.Inertia("Moment of Inertia of Steel Casing", Circle_Inertia(D) - Circle_Inertia(D - 2.0 * t));
    out.Stress("Yield Stress of Casing", w.Casing_Yield_Stress);
    out.Stress("Elastic Modulus of Casing", w.Casing_Modulus);
    out.Bar_Count(sec.NumBars);
    out.Area("Area of Single Reinforcing Bar", w.Single_Bar_Area);
    Write_Spacing_Lines(sec, cage, out);
    out.Length("Offset of Center of Rebar Cage from Center of Pile", sec.Cage_Offset);
    out.Stress("Yield Stress of Reinforcing Bars", w.Rebar_Yield_Stress);
    out.Stress("Modulus of Elasticity of Reinforcing Bars", w.Rebar_Modulus);
    out.Area("Gross Area of Pile", ag);
    out.Area("Area of Concrete", ag - ac - As);
    out.Area("Cross-sectional Area of Steel Casing", ac);
    out.Area("Area of All Steel (Casing and Bars)", ac + As);
    out.Fixed2("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (ac + As) / ag, " percent");
}

void Write_Cased_Core_Block(const SectionRecord& sec, const CageFacts& cage, const BlockLines& out) {
    const SectionWorkingSet& w = section_working_set();
    const double D = sec.Section_Diameter, t = sec.Steel_Wall_Thickness, As = cage.steel_area;
    const double dc = sec.Core_Outside_Diameter, tc = sec.Core_Wall_Thickness;
    const double ag = Circle_Area(D), ac = w.Casing_Area, acore = w.Core_Steel_Area;
    const bool filled = sec.b_FillCoreWithConcrete;
    out.Length("Outside Diameter of Casing", D);
    if (sec.b_Rebar_In_Circle) out.Length("Concrete Cover Thickness Inside Casing", sec.Circle_Bar_Cover);
    out.Length("Casing Wall Thickness", t);
    out.Inertia("Moment of Inertia of Steel Casing", Circle_Inertia(D) - Circle_Inertia(D - 2.0 * t));
    out.Length("Outside Diameter of Core", dc);
    out.Length("Core Wall Thickness", tc);
    out.Inertia("Moment of Inertia of Steel Core", Circle_Inertia(dc) - Circle_Inertia(dc - 2.0 * tc));
    out.Stress("Yield Stress of Casing", w.Casing_Yield_Stress);
    out.Stress("Elastic Modulus of Casing", w.Casing_Modulus);
    out.Stress("Yield Stress of Core", w.Core_Steel_Yield_Stress);
    out.Stress("Elastic Modulus of Core", w.Core_Steel_Modulus);
    out.Bar_Count(sec.NumBars);
    if (sec.NumBars > 0) {
        out.Area("Area of Single Reinforcing Bar", w.Single_Bar_Area);
        out.Area("Area of All Reinforcing Bars", As);
    }
    Write_Spacing_Lines(sec, cage, out);
    out.Length("Offset of Center of Rebar Cage from Center of Pile", sec.Cage_Offset);
    out.Stress("Yield Stress of Reinforcing Bars", w.Rebar_Yield_Stress);
    out.Stress("Modulus of Elasticity of Reinforcing Bars", w.Rebar_Modulus);
    out.Area("Gross Area of Pile", ag);
    // A hollow core takes its whole disc out of the concrete, not only its ring.
    out.Area("Area of Concrete", filled ? ag - As - ac - acore : ag - As - Circle_Area(dc) - ac);
    out.Area("Cross-sectional Area of Steel Casing", ac);
    out.Area("Cross-sectional Area of Steel Core", acore);
    out.Area("Area of All Steel (Casing, Core, and Bars)", As + ac + acore);
    out.Fixed2("Area Ratio of All Steel to Gross Area", 100.0 * (As + ac + acore) / ag, " percent");
    report().write().nl().a(filled ? "Note that the core is assumed to be filled with concrete."
                                   : "Note that the core is assumed to be void of concrete.");
}

void Write_Pipe_Block(const SectionRecord& sec, const BlockLines& out) {
    const SectionWorkingSet& w = section_working_set();
    const double D = sec.Section_Diameter, d = D - 2.0 * sec.Steel_Wall_Thickness;
    const double inertia = Circle_Inertia(D) - Circle_Inertia(d);
    const double z = (D * D * D - d * d * d) / 6.0;   // plastic modulus of a thin or thick ring
    out.Length("Outer Diameter of Pipe", D);
    out.Length("Pipe Wall Thickness", sec.Steel_Wall_Thickness);
    out.Stress("Yield Stress of Pipe", w.Casing_Yield_Stress);
    out.Stress("Elastic Modulus", w.Casing_Modulus);
    out.Area("Cross-sectional Area", Circle_Area(D) - Circle_Area(d));
    out.Inertia("Moment of Inertia", inertia);
    out.Value("Elastic Bending Stiffness", w.Casing_Modulus * inertia, unit_labels().Label_Bending_Stiffness.view());
    out.Value_Then("Plastic Modulus, Z", z, w.Label_Length.trimmed(), "^3");
    out.Value_Then("Plastic Moment Capacity = Fy Z", w.Casing_Yield_Stress * z, unit_labels().Unit_Moment_Long.trimmed());
}

}  // namespace

void Write_Section_Head(const Section_Type& row, const SectionRecord& sec) {
    const bool hollow = !row.title_hollow_core.empty() && !sec.b_FillCoreWithConcrete;
    Channel& rep = report();
    const std::string_view title = hollow ? row.title_hollow_core : row.title;
    rep.write().nl().a(title);
    rep.write().a(std::string(title.size(), '-')).nl();
    rep.write().a("Length of Section").t(56).a("= ").stay();
    const bool us = section_working_set().i_Section_Units == IUNITS_USCS;
    Write_Real_Width(us ? sec.Section_Length / kInchesPerFoot : sec.Section_Length, row.length_columns);
    Write_Text_Line(us ? " ft" : " m");
}

bool Set_Up_Concrete_Or_Pipe_Section(int s) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const Section_Type& row = *Find_Section_Type(sec.Section_Type);
    const int type = row.code;
    SectionWorkingSet& w = section_working_set();

    Load_Working_Variables(sec, type);
    CageFacts cage;
    const bool shaft = type >= 1 && type <= 3;
    if (shaft && sec.b_Rebar_In_Circle && !Place_Cage(sec, row, cage)) return false;
    if (type != kSectionSteelPipe) {
        const int n = sec.NumBars < kWorkingBars ? sec.NumBars : kWorkingBars;
        for (int i = 1; i <= n; ++i) cage.steel_area += w.Geometry.Bar_Area[i];
    }

    const BlockLines out(row.stress_lines_in_psi);
    Write_Section_Head(row, sec);
    switch (type) {
        case 0: Write_Rect_Block(sec, cage, out); break;
        case 1: Write_Shaft_Block(sec, cage, out); break;
        case 2: Write_Cased_Block(sec, cage, out); break;
        case 3: Write_Cased_Core_Block(sec, cage, out); break;
        default: Write_Pipe_Block(sec, out); break;
    }

    Write_Axial_Capacities();
    Write_Tensile_Capacity();
    // The tables keep pounds in US customary jobs.
    const double to_record = w.i_Section_Units == IUNITS_USCS ? 1000.0 : 1.0;
    mei_tables().Section_Axial_Cap_Compression[s] = w.Nominal_Axial_Capacity * to_record;
    mei_tables().Section_Axial_Cap_Tension[s] = w.Axial_Tensile_Capacity * to_record;

    if (shaft) Write_Rebar_Positions();
    else if (type == kSectionRectangularConcrete && !sec.b_Rebar_In_Circle) Write_Rebar_Details(sec);
    return true;
}

}  // namespace kavro
