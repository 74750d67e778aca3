// Input Error 74: section values that must be positive finite numbers. A
// negative width or length, or a stiffness that overflows, gives a pile that
// moves against its load or curves of infinities, and the run would end as if
// nothing were wrong.
#include "input/check_positive_section_values.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// The elastic-plastic curve runs from a hundredth of the curvature at the
// plastic moment to eleven times it.
constexpr double kFirstCurvatureFraction = 0.01;
constexpr double kLastCurvatureMultiple = 11.0;

struct Named_Value {
    std::string_view name;
    double value;
};

bool Positive_Finite(double v) { return v > 0.0 && std::isfinite(v); }

[[nodiscard]] bool Stop_Section_Value_Out_Of_Range(int s, const Named_Value& v) {
    return Stop_Section_Value_Error(s, v.name, v.value);
}

// The first value of the list that is not a positive finite number ends the run.
template <std::size_t N>
bool All_Positive_Finite(int s, const Named_Value (&values)[N]) {
    for (const Named_Value& v : values) {
        if (!Positive_Finite(v.value)) return Stop_Section_Value_Out_Of_Range(s, v);
    }
    return true;
}

// The dimensions of an elastic or elastic-plastic shape: the width along the
// pile comes from them, and the capacities of a tapered section.
bool Shape_Dimensions(int s, const SectionRecord& sec) {
    switch (sec.Elastic_Shape) {
        case kShapeRectangular: {
            const Named_Value v[] = {{"width at the top", sec.Shape_Width_Top},
                                     {"width at the bottom", sec.Shape_Width_Bottom},
                                     {"depth at the top", sec.Shape_Depth_Top},
                                     {"depth at the bottom", sec.Shape_Depth_Bottom}};
            return All_Positive_Finite(s, v);
        }
        case kShapeCircular: {
            const Named_Value v[] = {{"diameter at the top", sec.Shape_Width_Top},
                                     {"diameter at the bottom", sec.Shape_Width_Bottom}};
            return All_Positive_Finite(s, v);
        }
        case kShapePipe: {
            const Named_Value v[] = {{"diameter at the top", sec.Shape_Width_Top},
                                     {"diameter at the bottom", sec.Shape_Width_Bottom},
                                     {"wall thickness at the top", sec.Shape_Depth_Top},
                                     {"wall thickness at the bottom", sec.Shape_Depth_Bottom}};
            return All_Positive_Finite(s, v);
        }
        case kShapeStrongAxisH: case kShapeWeakAxisH: {
            const Named_Value v[] = {{"flange width", sec.Shape_Width_Top}, {"section depth", sec.Shape_Depth_Top}};
            return All_Positive_Finite(s, v);
        }
        case kShapeEmbeddedPole: {
            const Named_Value v[] = {{"pole diameter at the top", sec.Shape_Width_Top},
                                     {"pole diameter at the bottom", sec.Shape_Width_Bottom},
                                     {"diameter of the drilled hole", sec.Section_Diameter}};
            return All_Positive_Finite(s, v);
        }
        default:
            return true;   // the reader knows no other shape
    }
}

// An elastic section's E, top inertia and their product in an EI-only run,
// where they give its M-EI curve alone: numbers, and not negative (0 gives a
// flat curve).
bool Elastic_Curve_Stiffness(int s, const SectionRecord& sec) {
    const Named_Value v[] = {{"elastic modulus", sec.Elastic_Modulus},
                             {"moment of inertia at the top", sec.Inertia_Top},
                             {"E x I at the top", sec.Elastic_Modulus * sec.Inertia_Top}};
    for (const Named_Value& x : v)
        if (!(x.value >= 0.0 && std::isfinite(x.value))) return Stop_Section_Value_Out_Of_Range(s, x);
    return true;
}

// E, I at both ends and their products: the solver's EI and, for type 12,
// the elastic branch of its curve.
bool Elastic_Stiffness(int s, const SectionRecord& sec) {
    const double E = sec.Elastic_Modulus;
    const Named_Value v[] = {{"elastic modulus", E},
                             {"moment of inertia at the top", sec.Inertia_Top},
                             {"moment of inertia at the bottom", sec.Inertia_Bottom},
                             {"E x I at the top", E * sec.Inertia_Top},
                             {"E x I at the bottom", E * sec.Inertia_Bottom}};
    return All_Positive_Finite(s, v);
}

// The plastic moment and the curvature at which the elastic branch reaches
// it: the curve's first and last curvatures must be numbers too.
bool Plastic_Moment(int s, const SectionRecord& sec) {
    const double Mp = sec.Plastic_Moment_Top;
    const double phi = Mp / (sec.Elastic_Modulus * sec.Inertia_Top);
    // Between its ends the plastic moment follows a straight line: a bottom
    // of 0 or less would put a hinge at every moment near it.
    const Named_Value moment[] = {{"plastic moment at the top", Mp},
                                  {"plastic moment at the bottom", sec.Plastic_Moment_Bottom}};
    if (!All_Positive_Finite(s, moment)) return false;
    if (Positive_Finite(phi * kFirstCurvatureFraction) && std::isfinite(phi * kLastCurvatureMultiple)) return true;
    return Stop_Section_Value_Out_Of_Range(s, {"curvature at the plastic moment", phi});
}

// A steel pipe outside the bending analysis bends with its elastic EI, from
// the inertia the reader computed of its diameter and wall.
bool Steel_Pipe_Stiffness(int s, const SectionRecord& sec) {
    const double I = pile_sections().Section_Inertia_Range[2 * s - 1];
    const Named_Value v[] = {{"wall thickness", sec.Steel_Wall_Thickness},
                             {"steel modulus", sec.Steel_Modulus},
                             {"moment of inertia", I},
                             {"E x I", sec.Steel_Modulus * I}};
    return All_Positive_Finite(s, v);
}

// The name of the size line of a section of type row: the outside diameter
// of a pipe or casing, the width of a square, the width across the flats of
// an octagon, or a diameter.
std::string_view Diameter_Name(const Section_Type& row) {
    if (row.body == Section_Body::Steel_Pipe) return "outside diameter";
    for (Section_Line line : row.lines)
        if (line == Section_Line::Steel_Wall) return "casing outside diameter";
    if (row.square_shape != Slice_Shape::None) return "width";
    if (row.shape == Slice_Shape::Outline || row.shape == Slice_Shape::Outline_Cores) return "width across the flats";
    return "diameter";
}

// The values of section s that are magnitudes, as the lines of its type give
// them: below 0 none means anything, in any run. A 0 keeps its meaning (no
// casing, a core without a wall, no void, no chamfer, no prestress, a shear
// capacity or aggregate size not known), or meets the check that needs the
// value above 0 (above, or where the section is set up: Input Error 52).
// Coordinates, the offset of a bar cage and the thrusts of input curves are
// signed; counts, codes and the strengths and moduli Input Error 52 checks
// are not here.
bool Magnitudes(int s, const SectionRecord& sec) {
    const Section_Type* row = Find_Section_Type(sec.Section_Type);
    if (!row) return true;
    auto magnitude = [s](std::string_view name, double v) {
        return v >= 0.0 || Stop_Section_Value_Out_Of_Range(s, {name, v});
    };
    const Section_Body body = row->body;
    if (body == Section_Body::Elastic_Plastic) {
        if (!magnitude("shear capacity at the top", sec.Shear_Capacity)) return false;
        if (!magnitude("shear capacity at the bottom", sec.Shear_Capacity_Bottom)) return false;
    } else if (body != Section_Body::Elastic && !magnitude("shear capacity", sec.Shear_Capacity)) {
        return false;
    }
    if (row->size == Section_Size::Rectangle) {
        if (!magnitude("depth", sec.Rect_Depth) || !magnitude("width", sec.Rect_Width)) return false;
    } else if (row->size == Section_Size::Diameter && !magnitude(Diameter_Name(*row), sec.Section_Diameter)) {
        return false;
    }
    for (Section_Line line : row->lines) {
        bool ok = true;
        switch (line) {
            case Section_Line::Steel_Wall:
                ok = magnitude(body == Section_Body::Steel_Pipe ? "wall thickness" : "casing wall thickness",
                               sec.Steel_Wall_Thickness);
                break;
            case Section_Line::Core:
                ok = magnitude("core outside diameter", sec.Core_Outside_Diameter) &&
                     magnitude("core wall thickness", sec.Core_Wall_Thickness);
                break;
            case Section_Line::Void: ok = magnitude("void diameter", sec.Void_Diameter); break;
            case Section_Line::Chamfer: ok = magnitude("corner chamfer", sec.Corner_Chamfer); break;
        }
        if (!ok) return false;
    }
    switch (body) {
        case Section_Body::Concrete_Bars:
        case Section_Body::Concrete_Strands:
            if (!magnitude("maximum aggregate size", sec.Max_Aggregate_Size)) return false;
            if (!sec.b_Default_Tensile_Strength &&
                !magnitude("concrete tensile strength", sec.Concrete_Tensile_Strength))
                return false;
            if (body == Section_Body::Concrete_Strands)
                return magnitude("initial prestressing force", sec.Initial_Prestress_Force);
            if (sec.b_Rebar_In_Circle) return sec.NumBars <= 0 || magnitude("bar diameter", sec.Circle_Bar_Diameter);
            for (int k = 1; k <= sec.NumBars && k <= kMaxBars; ++k)
                if (!magnitude("diameter of bar " + fmt::I(k), sec.Bar_Diameter[k])) return false;
            return true;
        case Section_Body::Elastic:
        case Section_Body::Elastic_Plastic: {
            const bool h_pile = sec.Elastic_Shape == kShapeStrongAxisH || sec.Elastic_Shape == kShapeWeakAxisH;
            if (h_pile) {
                if (!magnitude("flange thickness", sec.Flange_Thickness)) return false;
                if (!magnitude("web thickness", sec.Web_Thickness)) return false;
                if (!magnitude("area", sec.Area_Top)) return false;
            } else if (!magnitude("area at the top", sec.Area_Top) ||
                       !magnitude("area at the bottom", sec.Area_Bottom)) {
                return false;
            }
            if (body == Section_Body::Elastic) return true;
            return magnitude("plastic moment at the top", sec.Plastic_Moment_Top) &&
                   (h_pile || magnitude("plastic moment at the bottom", sec.Plastic_Moment_Bottom));
        }
        default:
            return true;
    }
}

// The width of the pile along a section of another type (its diameter, or
// the face width of a rectangle), which the p-y curves take.
bool Width_Along_Pile(int s) {
    const Named_Value v[] = {{"pile width", pile_sections().Section_Width_Range[2 * s - 1]}};
    return All_Positive_Finite(s, v);
}

}  // namespace

std::string Value_Text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0.0 ? "Infinity" : "-Infinity";
    const double a = std::fabs(v);
    if (a == 0.0 || (a >= 0.001 && a < 1e15)) return fmt::F(v, 0, 3);
    std::string e = fmt::E(v, 12, 4);
    return e.substr(e.find_first_not_of(' '));
}

bool Stop_Section_Value_Error(int s, std::string_view name, double value) {
    const std::string text =
        "Section " + fmt::I(s) + ": " + std::string(name) + " = " + Value_Text(value) + " is out of range.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 74 ****", "", text, ""});
    return Stop_Input_Error(74);
}

bool Check_Positive_Section_Values() {
    const AnalysisOptions& o = options();
    const PileSections& ps = pile_sections();
    const bool lateral = o.i_Analysis_Type != i_Analysis_EI_Only;
    const bool bending = o.i_Analysis_Type == i_Analysis_EI_Only || o.i_Analysis_Type == i_Analysis_Full;
    // Lengths are read in feet in US customary jobs and used in inches.
    const double to_working = o.IUNITS == IUNITS_USCS ? kInchesPerFoot : 1.0;
    double pile_length = 0.0;
    for (int s = 1; s <= ps.Num_Sections && s <= kMaxSections; ++s) {
        const SectionRecord& sec = ps.Section_Record[s];
        const int type = sec.Section_Type;
        if (lateral) {
            pile_length += sec.Section_Length * to_working;
            const Named_Value v[] = {{"length", sec.Section_Length}};
            if (!All_Positive_Finite(s, v)) return false;
            // A length that only overflows in inches, or in the sum.
            if (!std::isfinite(pile_length)) return Stop_Section_Value_Out_Of_Range(s, v[0]);
        }
        const bool elastic = type == kSectionElastic || type == kSectionElasticPlastic;
        // An elastic section's stiffness serves the loading cases and its
        // M-EI curve (in an EI-only run a zero one just gives flat curves,
        // but it must be a number); an elastic-plastic one's also its
        // moment-curvature curve.
        if (elastic && (lateral || (type == kSectionElasticPlastic && bending))) {
            if (!Shape_Dimensions(s, sec) || !Elastic_Stiffness(s, sec)) return false;
        } else if (type == kSectionElastic && !lateral) {
            if (!Elastic_Curve_Stiffness(s, sec)) return false;
        } else if (lateral && !Width_Along_Pile(s)) {
            return false;
        }
        // The plastic moment shapes the bending curve, and is the LRFD
        // moment capacity also without the bending analysis.
        if (type == kSectionElasticPlastic && (bending || (lateral && o.b_UseLRFD)) && !Plastic_Moment(s, sec))
            return false;
        if (type == kSectionSteelPipe && lateral && !Steel_Pipe_Stiffness(s, sec)) return false;
        if (!Magnitudes(s, sec)) return false;
    }
    return true;
}

}  // namespace kavro
