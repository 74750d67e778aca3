/*
 * Computes the current section's steel and concrete areas from the working set's geometry and
 * writes the axial capacity lines of the report from them. Both writers read the section from
 * section_working_set() and store their results back into it, so its geometry and material values
 * must be in place first. Write_Axial_Capacities stores the compression capacity;
 * Write_Tensile_Capacity derives the concrete constants itself, then the cracking load and the
 * tensile capacity. The slice shape code picks each formula, and a shape no case lists returns
 * without a capacity.
 */
#include "section/axial_capacity.h"

#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/units.h"
#include "input/options.h"
#include "section/section_setup.h"
#include "section/section_working_set.h"
#include "section/material_laws.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// f'c in ksi per kPa, with the digits the capacity block's concrete constants
// are written with (s = sqrt(0.145037738 f'c), f'c in kPa); not quite
// 1 / kKPaPerKsi, which the moment-curvature laws take.
constexpr double kCapacityKsiPerKPa = 0.000145037738;

constexpr std::string_view kConcreteCapacityLabel = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
constexpr std::string_view kPipeCapacityLabel = "Nom. Axial Structural Capacity = Fy As";
constexpr std::string_view kCrackingLabel = "Tensile Load for Cracking of Concrete";
constexpr std::string_view kTensileLabel = "Nominal Axial Tensile Capacity";

// Sums bars 1 through Num_Bars, capped at kWorkingBars; a section with no bars gives 0.
double Total_Bar_Area(const SectionGeometry& g) {
    double as = 0.0;
    for (int i = 1; i <= g.Num_Bars && i <= kWorkingBars; ++i) as += g.Bar_Area[i];
    return as;
}

// A diameter of 24 gives about 452.39.
double Circle_Area(double d) { return kPi / 4.0 * d * d; }

// A force line of the capacity block: label, column 56, "= ", F12.3 and the
// force text at its full width.
void Write_Force_Line(std::string_view label, double force) {
    // The label is padded to column 56, so labels of different lengths line their forces up in one
    // column.
    report().write().a(label).t(56).a("= ").f(force, 12, 3).x(1).a(section_working_set().Label_Force.view());
}

}  // namespace

// Only the first core's diameter and wall are used; D = 24 and t = 0.5 give gross 452.39, inside
// 415.48 and casing 36.91.
SectionAreas Current_Section_Areas() {
    const SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const double D = g.Section_Nominal_Depth;
    const double t = g.Casing_Wall_Thickness;
    const double dc = g.Core_Diameter[1], tc = g.Core_Wall_Thickness[1];
    SectionAreas a{};
    a.gross = Circle_Area(D);
    a.inside = Circle_Area(D - 2.0 * t);
    a.casing = a.gross - a.inside;
    a.core_disc = Circle_Area(dc);
    // The core ring is the core disc less the disc of its inner diameter.
    a.core_ring = a.core_disc - Circle_Area(dc - 2.0 * tc);
    a.bars = Total_Bar_Area(g);
    return a;
}

void Write_Axial_Capacities() {
    SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const SectionAreas a = Current_Section_Areas();
    // Stored before the shape switch, so it is set even where no capacity follows.
    w.Total_Bar_Area = a.bars;
    const double fc = w.Concrete_Strength, fy = w.Rebar_Yield_Stress, As = a.bars;

    // The heading is written before the shape is judged, so a shape that returns below leaves the
    // heading alone in the report.
    report().write().nl().a("Axial Structural Capacities:").nl().a(std::string(28, '-')).nl();
    double pn = 0.0;
    switch (g.Section_Shape_Code) {
        case Slice_Shape::Square:
            // A square section takes width times depth, not a circle; the bars displace concrete.
            // W = D = 24, As = 4, f'c = 4, fy = 60 give 0.85·4·572 + 240 = 2184.8.
            pn = 0.85 * fc * (g.Section_Nominal_Width * g.Section_Nominal_Depth - As) + fy * As;
            break;
        case Slice_Shape::Round:
            // A round section without the reinforcing-bar steel model leaves
            // Nominal_Axial_Capacity as it was.
            if (w.i_Steel_Model != kReinforcingBars) return;
            pn = 0.85 * fc * (a.gross - As) + fy * As;
            break;
        case Slice_Shape::Cased:
            pn = w.Casing_Yield_Stress * a.casing + 0.85 * fc * (a.inside - As) + fy * As;
            break;
        case Slice_Shape::Cased_Core: {
            // A filled core is concrete inside its steel ring; a hollow one
            // takes its whole disc out of the concrete.
            const double ac = g.b_Core_Filled ? a.inside - a.core_ring - As : a.inside - a.core_disc - As;
            pn = w.Casing_Yield_Stress * a.casing + w.Core_Steel_Yield_Stress * a.core_ring + fy * As + 0.85 * fc * ac;
            break;
        }
        case Slice_Shape::Steel_Pipe:
            // A pipe carries only its wall steel: no concrete or bar term.
            pn = w.Casing_Yield_Stress * a.casing;
            break;
        default:
            return;
    }
    w.Nominal_Axial_Capacity = pn;
    Write_Force_Line(g.Section_Shape_Code == Slice_Shape::Steel_Pipe ? kPipeCapacityLabel : kConcreteCapacityLabel, pn);
}

void Write_Tensile_Capacity() {
    SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const SectionAreas a = Current_Section_Areas();
    w.Total_Bar_Area = a.bars;
    w.Casing_Area = a.casing;
    w.Core_Steel_Area = a.core_ring;

    // The concrete constants of the bars' modulus of rupture (7.5 sqrt(f'c
    // psi)); a section without concrete (the pipe) gets none, where the
    // formulas would divide 0 by 0.
    const bool us = options().IUNITS == IUNITS_USCS;
    const double fc = w.Concrete_Strength;
    if (fc > 0.0) {
        const ConcreteParameters p = Concrete_Law_Parameters(us ? fc : fc * kCapacityKsiPerKPa, 0.0, true);
        const double to_section = us ? 1.0 : kKPaPerKsi;
        w.Concrete_Modulus = p.Concrete_Modulus * to_section;
        w.Modulus_Of_Rupture = p.Modulus_Of_Rupture * to_section;
        w.Strain_At_Peak_Stress = p.Strain_At_Peak_Stress;
        w.Tensile_Fracture_Strain = p.Tensile_Fracture_Strain;
    } else {
        w.Concrete_Modulus = 0.0;
        w.Modulus_Of_Rupture = 0.0;
        w.Strain_At_Peak_Stress = 0.0;
        w.Tensile_Fracture_Strain = 0.0;
    }

    // Cleared first so the shapes that return early, and the pipe, keep a cracking load of 0.
    w.Cracking_Tension_Load = 0.0;
    const double Ec = w.Concrete_Modulus, et = w.Tensile_Fracture_Strain;
    const double Es = w.Rebar_Modulus, fy = w.Rebar_Yield_Stress, As = a.bars;
    const double fy_cas = w.Casing_Yield_Stress, E_cas = w.Casing_Modulus;
    double stiffness = 0.0, nt = 0.0;   // axial stiffness E A of the section; steel at yield
    switch (g.Section_Shape_Code) {
        case Slice_Shape::Square:
            stiffness = Es * As + Ec * (g.Section_Nominal_Width * g.Section_Nominal_Depth - As);
            // Tension is negative, so the steel-at-yield capacity carries a minus sign.
            nt = -fy * As;
            break;
        case Slice_Shape::Round:
            // The areas and concrete constants are already stored when this shape returns.
            if (w.i_Steel_Model != kReinforcingBars) return;
            stiffness = Es * As + Ec * (a.gross - As);
            nt = -fy * As;
            break;
        case Slice_Shape::Cased:
            stiffness = E_cas * a.casing + Es * As + Ec * (a.inside - As);
            nt = -(fy_cas * a.casing + fy * As);
            break;
        case Slice_Shape::Cased_Core: {
            const double ac = g.b_Core_Filled ? a.inside - a.core_ring - As : a.inside - a.core_disc - As;
            stiffness = E_cas * a.casing + w.Core_Steel_Modulus * a.core_ring + Es * As + Ec * ac;
            nt = -(fy_cas * a.casing + w.Core_Steel_Yield_Stress * a.core_ring + fy * As);
            break;
        }
        case Slice_Shape::Steel_Pipe:
            // The pipe writes its tensile capacity only; with no concrete there is no cracking
            // line.
            w.Axial_Tensile_Capacity = -fy_cas * a.casing;
            Write_Force_Line(kTensileLabel, w.Axial_Tensile_Capacity);
            report().write();
            return;
        default:
            return;
    }
    // The whole section strains together until the concrete reaches its
    // tensile fracture strain.
    w.Cracking_Tension_Load = stiffness * et;
    w.Axial_Tensile_Capacity = nt;
    Write_Force_Line(kCrackingLabel, w.Cracking_Tension_Load);
    Write_Force_Line(kTensileLabel, nt);
    report().write();
}

}  // namespace kavro
