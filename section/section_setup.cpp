/*
 * Prepares the current section for its bending run and stops with Input Error 52 when a value
 * makes the section impossible. Initialize_EI_Vars resets the depth and width to their nominal
 * values, builds a rotation matrix from the angle t and turns the outline, bars and cores into the
 * working frame. It then sets the slice boundaries from the working outline or circle. Only after
 * that does it call, in order, the value checks, slice areas and centres, a stress reset, the
 * concrete law parameters and any prestress strains. The checks read the working bar positions and
 * outline, so they rely on the placement done first.
 */
#include "section/section_setup.h"

#include <cmath>
#include <string>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/pile_sections.h"
#include "section/material_laws.h"
#include "section/prestressing.h"
#include "section/section_driver.h"
#include "section/section_outlines.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// Core centres use the same block layout as the outlines, so Core_Center[Y + j] is the y of core
// j.
constexpr int Y = kOutlinePoints;   // offset of the y values in an outline block

// Positions within this fraction of the depth of a face touch it.
constexpr double kTouching = 1e-9;

// The loops over cores below run 1..Core_Count, so a shape with no cores skips them. The return
// after the switch covers a value outside the listed cases.
int Core_Count(const SectionGeometry& g) {
    switch (Traits_Of(g.Section_Shape_Code).cores) {
        case Shape_Cores::None: return 0;
        case Shape_Cores::One: return 1;
        case Shape_Cores::As_Given: return g.Num_Cores;
    }
    return 0;
}

// ---- Input Error 52 ------------------------------------------------------------

[[nodiscard]] bool Stop_Impossible_Section(const std::string& what) {
    // Callers return this result directly as their own failure.
    const std::string text = "Section " + fmt::I(section_driver().i_Current_Section) + ": " + what;
    Write_Message_And_Report({"", "", "**** Input Data Error No. 52 ****", "", text, ""});
    return Stop_Input_Error(52);
}

// "name = value is out of range.", the value in the units of the input file.
[[nodiscard]] bool Out_Of_Range(const std::string& name, double value) {
    return Stop_Impossible_Section(name + " = " + fmt::F(value, 0, 3) + " is out of range.");
}

// Whether bar k (centre x, y and radius r) lies wholly inside the concrete of
// the section: inside the outer face (or the casing) and outside every core
// or void. Touching a face is allowed.
bool Bar_Inside_Concrete(const SectionGeometry& g, double x, double y, double r) {
    const Slice_Shape shape = g.Section_Shape_Code;
    const Shape_Face face = Traits_Of(shape).face;
    const double D = g.Current_Depth;
    // The tolerance scales with the depth; for D = 24 it is 2.4e-8.
    const double tol = kTouching * std::fabs(D);
    if (face == Shape_Face::Rectangle) {
        // The bar's outermost edge, |x| + r or |y| + r, must stay within the half width and half
        // depth.
        if (std::fabs(x) + r > g.Current_Width / 2.0 + tol || std::fabs(y) + r > D / 2.0 + tol) return false;
    } else if (face == Shape_Face::Circle) {
        // A cased section's bars must fit inside the casing's inner face; for example, D = 36 with
        // a 0.5 wall leaves a radius of 17.5.
        const double inside = D / 2.0 - (Is_Cased_Concrete(shape) ? g.Casing_Wall_Thickness : 0.0);
        if (std::hypot(x, y) + r > inside + tol) return false;
    } else if (face == Shape_Face::Polygon) {
        // The outlines are convex and counter-clockwise: the bar lies on the
        // left of every edge, at least r from its line.
        const OutlineBlock& o = g.Working_Outline;
        const int n = g.Num_Outline_Points;
        for (int k = 1; k <= n; ++k) {
            const int k1 = k == n ? 1 : k + 1;
            const double ex = o[k1] - o[k], ey = o[Y + k1] - o[Y + k];
            const double length = std::hypot(ex, ey);
            if (length == 0.0) continue;
            // This cross product over the edge length is the signed distance, positive on the
            // left. For the edge (0,0) to (1,0) and the point (0.5, 2): (1*2 - 0*0.5) / 1 = 2.
            const double distance = (ex * (y - o[Y + k]) - ey * (x - o[k])) / length;
            if (distance < r - tol) return false;
        }
    }
    for (int j = 1; j <= Core_Count(g); ++j) {
        const double d = std::hypot(x - g.Core_Center[j], y - g.Core_Center[Y + j]);
        // The bar's nearest point to the core centre, d - r, must not fall inside the core's
        // radius.
        if (d - r < g.Core_Diameter[j] / 2.0 - tol) return false;
    }
    return true;
}

}  // namespace

ConcreteParameters Concrete_Law_Parameters(double fc_ksi, double fy_ksi, bool reinforcing_bars) {
    // Worked example with f'c = 5 ksi: s = 70.71, so the modulus is 4030 ksi. With bars, the
    // rupture is -0.530 ksi and the peak strain is 0.00211. The tensile fracture strain is 0.00211
    // x (sqrt(1 - 0.106) - 1) = -0.000115, which is negative because compression counts positive.
    const double s = std::sqrt(1000.0 * fc_ksi);   // sqrt(f'c) with f'c in psi
    ConcreteParameters p{};
    p.Concrete_Modulus = 57.0 * s;
    p.Modulus_Of_Rupture = reinforcing_bars ? -0.0075 * s : -0.004 * s;
    p.Strain_At_Peak_Stress = 1.7 * fc_ksi / p.Concrete_Modulus;
    p.Tensile_Fracture_Strain = p.Strain_At_Peak_Stress * (std::sqrt(1.0 + p.Modulus_Of_Rupture / fc_ksi) - 1.0);
    p.Steel_Service_Limit = 0.6 * fy_ksi;
    return p;
}

void Compute_Mander_Params(int concrete_model) {
    SectionWorkingSet& w = section_working_set();
    const bool si = w.i_Section_Units == IUNITS_SI;
    // The formulas take ksi; the section's own values stay as they are.
    double fc = w.Concrete_Strength, fy = w.Rebar_Yield_Stress;
    // kPa are turned into ksi only for the formulas; the results are turned back below.
    if (si) {
        fc /= kKPaPerKsi;
        fy /= kKPaPerKsi;
    }
    // Model 1 only clears the modulus. Models outside 2..4 leave every earlier value as it was.
    if (concrete_model == 1) {
        w.Concrete_Modulus = 0.0;
        return;
    }
    if (concrete_model < 2 || concrete_model > 4) return;
    const ConcreteParameters p = Concrete_Law_Parameters(fc, fy, w.i_Steel_Model == kReinforcingBars);
    const double to_section = si ? kKPaPerKsi : 1.0;
    w.Concrete_Modulus = p.Concrete_Modulus * to_section;
    w.Modulus_Of_Rupture = p.Modulus_Of_Rupture * to_section;
    // Strains have no unit, so they are stored without conversion.
    w.Strain_At_Peak_Stress = p.Strain_At_Peak_Stress;
    w.Tensile_Fracture_Strain = p.Tensile_Fracture_Strain;
    w.Steel_Service_Limit = p.Steel_Service_Limit * to_section;
}

bool Check_Section_Values() {
    const SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const Slice_Shape shape = g.Section_Shape_Code;
    const double D = g.Current_Depth;
    // Stresses are printed as the input gives them: psi in US customary jobs.
    const double stress_input = w.i_Section_Units == IUNITS_USCS ? 1000.0 : 1.0;
    const bool strands = Prestressing_Steel(w.i_Steel_Model);
    // A section with bar positions but the no-bars steel model is checked as having no bars.
    const bool bars = g.Num_Bars > 0 && w.i_Steel_Model != kNoBars;
    const bool pipe = shape == Slice_Shape::Steel_Pipe;
    const bool casing = Is_Cased_Concrete(shape) && g.Casing_Wall_Thickness > 0.0;
    const bool core_steel = shape == Slice_Shape::Cased_Core && g.Core_Wall_Thickness[1] > 0.0;
    const std::string bar_word = strands ? "strand" : "bar";

    // The test v > 0 is false for NaN as well as for zero and negative values, so all of these are
    // reported.
    auto positive_stress = [&](const char* name, double v) { return v > 0.0 || Out_Of_Range(name, v * stress_input); };

    if (w.i_Concrete_Model != 1 && !positive_stress("Compressive Strength of Concrete", w.Concrete_Strength))
        return false;
    if (strands) {
        const SectionRecord& record = pile_sections().Section_Record[section_driver().i_Current_Section];
        // The catalogue had nothing for such strands: no fpu, modulus or area.
        if (w.i_Steel_Model == kUnknownStrand) return Out_Of_Range("Strand Type", record.Strand_Type);
        // A layout of none of the three placed no strand: they would all
        // stand at the centre of the pile, where the input put none.
        const int layout = record.Strand_Layout;
        // Only strands placed automatically need one of the three known layouts.
        if (record.b_Auto_Strands && layout != kStrandLayoutCircle && layout != kStrandLayoutSquare1 &&
            layout != kStrandLayoutSquare2)
            return Out_Of_Range("Strand Layout", layout);
    }
    if (bars) {
        if (!positive_stress(strands ? "Yield Stress, fpu" : "Yield Stress of Reinforcing Bars", w.Rebar_Yield_Stress))
            return false;
        if (!positive_stress(strands ? "modulus of the strands" : "Modulus of Elasticity of Reinforcing Bars",
                             w.Rebar_Modulus))
            return false;
    }
    if (pipe || casing) {
        if (!positive_stress(pipe ? "Yield Stress of Pipe" : "Yield Stress of Casing", w.Casing_Yield_Stress))
            return false;
        if (!positive_stress(pipe ? "Elastic Modulus" : "Elastic Modulus of Casing", w.Casing_Modulus)) return false;
    }
    if (core_steel) {
        if (!positive_stress("Yield Stress of Core", w.Core_Steel_Yield_Stress)) return false;
        if (!positive_stress("Elastic Modulus of Core", w.Core_Steel_Modulus)) return false;
    }
    if (bars) {
        for (int k = 1; k <= g.Num_Bars; ++k)
            if (!(g.Bar_Area[k] > 0.0)) return Out_Of_Range("area of " + bar_word + " " + fmt::I(k), g.Bar_Area[k]);
    }
    // Beyond 0 to 1 the effective force would be negative or above the
    // initial one.
    const double loss = w.Prestress_Loss_Fraction;
    if (strands && !(loss >= 0.0 && loss <= 1.0)) return Out_Of_Range("Fraction of Loss of Prestress", loss);

    const double t = g.Casing_Wall_Thickness;
    // A casing wall of D/2 or more leaves no concrete inside it.
    if (Is_Cased_Concrete(shape) && t >= D / 2.0) return Out_Of_Range("Casing Wall Thickness", t);
    if (pipe && t > D / 2.0) return Out_Of_Range("Pipe Wall Thickness", t);   // t = D/2 is a solid bar
    // The core must fit inside the casing; for D = 36 and t = 0.5, its diameter can be at most 35.
    if (shape == Slice_Shape::Cased_Core && g.Core_Diameter[1] > D - 2.0 * t)
        return Out_Of_Range("Outside Diameter of Core", g.Core_Diameter[1]);
    for (int j = 1; j <= Core_Count(g); ++j) {
        // Only an unfilled core without a wall counts as a void here. Cased_Core is skipped
        // because its core was checked just above.
        const bool is_void = g.Core_Wall_Thickness[j] <= 0.0 && !g.b_Core_Filled;
        if (!is_void || shape == Slice_Shape::Cased_Core) continue;
        const bool rectangle = Traits_Of(shape).face == Shape_Face::Rectangle;
        // A rectangular section limits the void by its smaller side; a 24 by 18 section gives 18.
        const double width = rectangle ? std::fmin(D, g.Current_Width) : D;
        if (g.Core_Diameter[j] >= width)
            return Out_Of_Range(shape == Slice_Shape::Round_Core ? "Inside Diameter" : "Inside Void Diameter",
                                g.Core_Diameter[j]);
    }
    if (g.Corner_Chamfer > 0.0 && g.Corner_Chamfer >= D / 2.0) return Out_Of_Range("Corner Chamfer", g.Corner_Chamfer);

    // Bars are checked last, against the working frame that Initialize_EI_Vars built before
    // calling this.
    if (bars) {
        for (int k = 1; k <= g.Num_Bars; ++k) {
            if (Bar_Inside_Concrete(g, g.Working_Bar_X[k], g.Working_Bar_Y[k], g.Bar_Diameter[k] / 2.0)) continue;
            return Stop_Impossible_Section(bar_word + " " + fmt::I(k) + " lies outside the concrete.");
        }
    }
    return true;
}

bool Initialize_EI_Vars(double t, int concrete_model) {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    SliceModel& m = w.Slices;
    const Slice_Shape shape = g.Section_Shape_Code;

    // Depth and width are reset on each call because a polygonal shape replaces Current_Depth with
    // the height of its rotated outline. Non-rectangular faces take the depth as their width.
    g.Current_Depth = g.Section_Nominal_Depth;
    g.Current_Width = Traits_Of(shape).face == Shape_Face::Rectangle ? g.Section_Nominal_Width : g.Current_Depth;
    RotationMatrix& R = g.Rotation_Matrix;
    // This is a counter-clockwise rotation by t; with t = pi/2 the point (1,0) becomes (0,1).
    R[0][0] = std::cos(t);
    R[0][1] = -std::sin(t);
    R[1][0] = std::sin(t);
    R[1][1] = std::cos(t);

    auto place_bars = [&] {
        // Clearing first leaves entries beyond Num_Bars at zero.
        g.Working_Bar_X.fill(0.0);
        g.Working_Bar_Y.fill(0.0);
        for (int k = 1; k <= g.Num_Bars; ++k) {
            g.Working_Bar_X[k] = R[0][0] * g.Bar_X[k] + R[0][1] * g.Bar_Y[k];
            g.Working_Bar_Y[k] = R[1][0] * g.Bar_X[k] + R[1][1] * g.Bar_Y[k];
        }
    };
    // The depth of a polygonal section is the height of its outline.
    auto from_outline = [&](int points) {
        // Rotating a 24 by 24 square by 45 degrees gives a y extent of ±16.97, so the depth
        // becomes 33.94.
        Find_Polygon_Y_Extent(g.Working_Outline, points, g.Outline_Y_Bottom, g.Outline_Y_Top);
        g.Current_Depth = g.Outline_Y_Top - g.Outline_Y_Bottom;
        Set_Slice_Boundaries(m, g.Outline_Y_Top, g.Current_Depth);
    };
    // A circle is unchanged by rotation, so it is sliced from D/2 down over D, and only its bars
    // and cores are turned.
    auto circular = [&] { Set_Slice_Boundaries(m, g.Current_Depth / 2.0, g.Current_Depth); };

    // D and W are the nominal values, captured before from_outline replaces Current_Depth.
    const double D = g.Current_Depth, W = g.Current_Width;
    switch (shape) {
        case Slice_Shape::Square:
        case Slice_Shape::Square_Core: {
            OutlineBlock& o = g.Section_Outline;
            const double x[4] = {-W / 2.0, W / 2.0, W / 2.0, -W / 2.0};
            const double y[4] = {-D / 2.0, -D / 2.0, D / 2.0, D / 2.0};
            for (int k = 1; k <= 4; ++k) {
                o[k] = x[k - 1];
                o[Y + k] = y[k - 1];
            }
            Rotate_Section_Polygon(R, g.Section_Outline, g.Working_Outline, 4);
            place_bars();
            if (shape == Slice_Shape::Square_Core) {   // the core lies at the origin
                g.Core_Center[1] = 0.0;
                g.Core_Center[Y + 1] = 0.0;
            }
            from_outline(4);
            break;
        }
        case Slice_Shape::Round:
        case Slice_Shape::Cased:
            place_bars();
            circular();
            break;
        case Slice_Shape::Round_Core:
        case Slice_Shape::Cased_Core:
            place_bars();
            Rotate_Section_Polygon(R, g.Core_Position, g.Core_Center, 1);
            circular();
            break;
        // A pipe places neither bars nor cores.
        case Slice_Shape::Steel_Pipe:
            circular();
            break;
        case Slice_Shape::Outline:
        case Slice_Shape::Outline_Cores:
            Rotate_Section_Polygon(R, g.Section_Outline, g.Working_Outline, g.Num_Outline_Points);
            place_bars();
            if (shape == Slice_Shape::Outline_Cores && g.Num_Cores > 0)
                Rotate_Section_Polygon(R, g.Core_Position, g.Core_Center, g.Num_Cores);
            from_outline(g.Num_Outline_Points);
            break;
        case Slice_Shape::None:
            break;
    }

    // Any failing step returns false at once, and the later steps do not run. The checks come
    // before the slice areas, so an impossible section is never sliced.
    if (!Check_Section_Values()) return false;
    if (!Compute_Slice_Areas()) return false;
    Compute_Slice_Centers();
    Reset_Storage(w.Stresses);   // no stress of an earlier section survives in a part this one lacks
    // The concrete law parameters are set after the reset and before the prestress strains.
    Compute_Mander_Params(concrete_model);
    // The single bending angle is the first: prestrains are computed here.
    if (Prestressing_Steel(w.i_Steel_Model) && !Calc_Bending_Strains_Due_To_Prestressing()) return false;
    return true;
}

}  // namespace kavro
