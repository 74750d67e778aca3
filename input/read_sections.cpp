// The SECTIONS block: one record per section from the pile head down, the
// section range tables and the pile length, and the catalogue of prestressing
// strands and high-strength bars.
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/block_readers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "section/bar_placement.h"
#include "section/section_types.h"

namespace kavro {

namespace {

using Text = FixedText<kInputLineLength>;


// Tests the unit system held in the options at the moment of the call, so every conversion below
// follows the last Units line read before this block.
bool SI() { return edit_options().IUNITS == IUNITS_SI; }

// One value line into v; SI values given in millimetres (or mm^2, mm^4) are
// divided by `si_divisor` into metres.
[[nodiscard]] bool Read_Dimension(double& v, double si_divisor) {
    // The division happens only after a successful read, and USCS values stay as read. In SI, a
    // 610 mm line becomes 0.61.
    if (!Read_Values(v)) return false;
    if (SI()) v /= si_divisor;
    return true;
}
// The divisors are 1000 to the first, second and fourth power: 50,000 mm^2 reads as 0.05 m^2.
[[nodiscard]] bool Read_Length_mm(double& v) { return Read_Dimension(v, 1000.0); }
[[nodiscard]] bool Read_Area_mm2(double& v) { return Read_Dimension(v, 1.0e6); }
[[nodiscard]] bool Read_Inertia_mm4(double& v) { return Read_Dimension(v, 1.0e12); }

// A count that indexes storage, checked in 64-bit arithmetic before it is
// stored: Input Error 91 above `most`.
[[nodiscard]] bool Count_Fits(long long n, long long most) {
    // Only the upper bound is tested. The 64-bit parameter lets a caller pass a product such as
    // bundles times bars without it wrapping in int. A negative count passes, and the 1-based
    // loops that use it then run no times.
    if (n <= most) return true;
    return Stop_Count_Out_Of_Range(n, "SECTIONS", 0, most);
}

// A count line whose value indexes storage: stored only when it fits.
[[nodiscard]] bool Read_Count(int& dest, long long most) {
    // dest is left as it was when the read fails or the count is too large.
    int n = 0;
    if (!Read_Values(n)) return false;
    if (!Count_Fits(n, most)) return false;
    dest = n;
    return true;
}

// The input-error block 99 for a misplaced section number: it shows no line.
[[nodiscard]] bool Stop_Out_Of_Order_No_Line() {
    // The same block goes to the report and the messages channels; unlike Stop_Unrecognized_Line,
    // no input line is echoed.
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a("***** Input Error No. 99 *****").nl(2).a(
            "The input line was unrecognized or is out-of-order").nl(2);
    }
    return Stop_Input_Error(99);
}

// ---- strand catalogue -------------------------------------------------------

struct StrandSize {
    double diameter;   // inches
    double area;       // square inches
    double fpu;        // psi; 0 where the type gives one fpu for all sizes
};
// sizes points at one of the size tables below and num_sizes is its length. Both smooth-bar types
// share one table and differ only in fpu.
struct StrandType {
    double fpu;             // psi
    double modulus_us;      // ksi
    double modulus_other;   // kPa
    const StrandSize* sizes;
    int num_sizes;
};

// A size index read from input picks an entry by 0-based position, so index 0 of the first table
// is the 0.34 in strand.
constexpr StrandSize kPCI250[] = {{0.34, 0.058, 0},  {0.25, 0.036, 0},  {0.3125, 0.058, 0}, {0.375, 0.08, 0},
                                  {0.4375, 0.108, 0}, {0.5, 0.144, 0},   {0.6, 0.216, 0}};
constexpr StrandSize kPCI270[] = {{0.34, 0.058, 0}, {0.375, 0.085, 0},  {0.4375, 0.115, 0}, {0.5, 0.153, 0},
                                  {0.5, 0.167, 0},  {0.5625, 0.192, 0}, {0.6, 0.217, 0},    {0.7, 0.294, 0}};
constexpr StrandSize kPCI300[] = {{0.375, 0.085, 0}, {0.438, 0.115, 0}, {0.5, 0.153, 0}, {0.5, 0.167, 0},
                                  {0.6, 0.217, 0}};
constexpr StrandSize kSmoothBars[] = {{0.75, 0.442, 0}, {0.875, 0.601, 0}, {1.0, 0.785, 0},
                                      {1.125, 0.994, 0}, {1.25, 1.227, 0}, {1.375, 1.485, 0}};
constexpr StrandSize kDeformedBars[] = {{0.625, 0.28, 157000}, {1.0, 0.85, 150000}, {1.0, 0.85, 160000},
                                        {1.25, 1.25, 150000},  {1.25, 1.25, 160000}, {1.375, 1.58, 150000}};

// The three PCI strand types take the strand moduli, and every bar type takes the bar moduli.
constexpr double kStrandModulusUS = 28000.0, kStrandModulusOther = 193053204.0;
constexpr double kBarModulusUS = 29000.0, kBarModulusOther = 199947761.3;

// The type index read from input picks a row, 0 to 5. Each num_sizes matches its table's length:
// 7, 8, 5, 6, 6 and 6.
constexpr StrandType kStrandTypes[] = {
    {250000, kStrandModulusUS, kStrandModulusOther, kPCI250, 7},           // PCI 250
    {270000, kStrandModulusUS, kStrandModulusOther, kPCI270, 8},           // PCI 270
    {300000, kStrandModulusUS, kStrandModulusOther, kPCI300, 5},           // PCI 300
    {145000, kBarModulusUS, kBarModulusOther, kSmoothBars, 6},             // smooth 145 ksi bars
    {160000, kBarModulusUS, kBarModulusOther, kSmoothBars, 6},             // smooth 160 ksi bars
    {0, kBarModulusUS, kBarModulusOther, kDeformedBars, 6},                // deformed bars, fpu by size
};

}  // namespace

// Strand i of the section takes its diameter and area from the catalogue; the
// section takes fpu and the modulus of the type. An unknown type or size sets
// nothing for the strand.
void Set_Strand_Properties(SectionRecord& sec, int i, int type, int size) {
    // The bounds match the six rows. For example, type 5 with size 1 takes fpu 150000 from the
    // size row, a diameter of 1.0 in and an area of 0.85 in^2.
    if (type >= 0 && type <= 5) {
        const StrandType& t = kStrandTypes[type];
        if (size >= 0 && size < t.num_sizes) {
            const StrandSize& z = t.sizes[size];
            // fpu and the modulus are section-wide fields, so each strand written overwrites them
            // with the same type's values.
            sec.Strand_Ultimate_Strength = z.fpu > 0 ? z.fpu : t.fpu;
            // Any system other than USCS takes the kPa modulus.
            sec.Bar_Modulus = edit_options().IUNITS == IUNITS_USCS ? t.modulus_us : t.modulus_other;
            sec.Bar_Diameter[i] = z.diameter;
            sec.Bar_Area[i] = z.area;
        }
    }
    // Catalogue values are in inches. In SI the diameter scales by kMetresPerInch and the area by
    // its square.
    if (SI()) {
        sec.Bar_Diameter[i] *= kMetresPerInch;
        sec.Bar_Area[i] *= kMetresPerInch * kMetresPerInch;
    }
}

namespace {

// ---- sub-blocks ----------------------------------------------------------------

[[nodiscard]] bool Read_Concrete_Data(int s) {
    // Strength is read as given and the aggregate size as a length, then two option lines follow.
    // Each must be exactly one of two texts; any other text stops the run naming that line.
    SectionRecord& sec = edit_pile_sections().Section_Record[s];
    messages().write().a("Reading concrete property data for Section ").i(s);
    if (!Read_Values(sec.Concrete_Strength)) return false;
    if (!Read_Length_mm(sec.Max_Aggregate_Size)) return false;

    Text line;
    if (!Read_Text_Line(line)) return false;
    if (line == "Use default concrete tensile strength") {
        sec.b_Default_Tensile_Strength = true;
    } else if (line == "Override concrete tensile strength") {
        sec.b_Default_Tensile_Strength = false;
        // The overriding tensile strength is read without unit conversion.
        if (!Read_Values(sec.Concrete_Tensile_Strength)) return false;
    } else {
        report().write().nl().a("INPUT ERROR - Unrecognized command for concrete tensile strength option");
        return Stop_Unrecognized_Line(line.view());
    }

    if (!Read_Text_Line(line)) return false;
    if (line == "Use internal stress-strain curve for concrete") {
        sec.b_Input_Concrete_Curve = false;
        return true;
    }
    if (!(line == "Input stress-strain curve for concrete")) {
        // This error line goes to both channels, while the tensile-strength error above goes to
        // the report alone.
        for (Channel* ch : {&report(), &messages()})
            ch->write().nl().a("INPUT ERROR - Unrecognized input for concrete stress-strain option");
        return Stop_Unrecognized_Line(line.view());
    }
    sec.b_Input_Concrete_Curve = true;
    // Points are stored 1-based, up to kMaxConcreteCurvePoints.
    if (!Read_Count(sec.Concrete_Curve_Num_Points, kMaxConcreteCurvePoints)) return false;
    for (int i = 1; i <= sec.Concrete_Curve_Num_Points; ++i) {
        int j = 0;
        // Each point line holds its own number, the strain and the stress. The values are stored
        // before the number is compared.
        if (!Read_Values(j, sec.Concrete_Curve_Strain[i], sec.Concrete_Curve_Stress[i])) return false;
        if (j != i) {
            for (Channel* ch : {&report(), &messages()}) {
                ch->write().nl().a("INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
                ch->write().nl().a("Expecting line no. ").i(i).a(" but line no. ").i(j).a(" was read").nl(2);
            }
            // The stop names the curve's header text, since the point line itself is not passed
            // on.
            return Stop_Unrecognized_Line("Input stress-strain curve for concrete");
        }
    }
    return true;
}

[[nodiscard]] bool Read_Rebar_Data(int s) {
    SectionRecord& sec = edit_pile_sections().Section_Record[s];
    messages().write().a("Reading rebar property data for Section ").i(s);
    Text line;
    if (!Read_Text_Line(line)) return false;
    // "No rebar" sets the bar count to 0 and ends the sub-block with no further lines.
    if (line == "No rebar") {
        sec.NumBars = 0;
        return true;
    }
    // Both continuation texts lead to the same reading below, and the pattern lines always follow.
    // Any other text stops with error 95 and no line is echoed.
    if (!(line == "Rebar Arrangement Same As Section Above") && !(line == "Rebar Arrangement Not Same As Section Above")) {
        report().write().nl().a("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
        return Stop_Input_Error(95);
    }

    if (!Read_Text_Line(line)) return false;
    if (line == "Rebar in circle") {
        sec.b_Rebar_In_Circle = true;
        // Yield stress and modulus are read without unit conversion.
        if (!Read_Values(sec.Bar_Yield_Stress)) return false;
        if (!Read_Values(sec.Bar_Modulus)) return false;
        int bundles = 0, per_bundle = 0;
        if (!Read_Values(bundles)) return false;
        if (!Read_Values(per_bundle)) return false;
        // The product is formed in 64 bits before it is checked: 50,000 bundles of 50,000 bars
        // would be 2.5e9, past the int range.
        const long long bars = static_cast<long long>(bundles) * per_bundle;
        if (!Count_Fits(bars, kMaxBars)) return false;
        sec.Num_Bundles = bundles;
        sec.Bars_Per_Bundle = per_bundle;
        sec.NumBars = static_cast<int>(bars);
        if (!Read_Length_mm(sec.Circle_Bar_Diameter)) return false;
        if (!Read_Area_mm2(sec.Circle_Bar_Area)) return false;
        if (!Read_Length_mm(sec.Circle_Bar_Cover)) return false;
        if (!Read_Length_mm(sec.Cage_Offset)) return false;
        // Every bar on the circle takes the same diameter and area, stored 1-based.
        for (int i = 1; i <= sec.NumBars; ++i) {
            sec.Bar_Diameter[i] = sec.Circle_Bar_Diameter;
            sec.Bar_Area[i] = sec.Circle_Bar_Area;
        }
        // The bar count over the bars per bundle is the bundle count; passing
        // it directly keeps 0 bars per bundle for the placement to report.
        // The cage of a cased shaft sits inside the casing.
        const double circle =
            Bar_Circle_Diameter(*Find_Section_Type(sec.Section_Type), sec.Section_Diameter, sec.Steel_Wall_Thickness);
        // The section type was found when its code was read, so the row exists. A false return
        // from the placement ends the block before the cage offset is applied.
        if (!Compute_Bars_On_Circle(sec.Bar_X, sec.Bar_Y, circle, sec.Circle_Bar_Cover, sec.Circle_Bar_Diameter,
                                    sec.Num_Bundles, sec.Bars_Per_Bundle))
            return false;
        // The offset moves every bar along y only: with an offset of 2, a bar at y = 10 moves to y
        // = 12.
        if (sec.Cage_Offset != 0.0)
            for (int i = 1; i <= sec.NumBars; ++i) sec.Bar_Y[i] += sec.Cage_Offset;
        // A cover or circle error (41, 44) still places the bars, and ends the run.
        if (Run_Failed()) return false;
    } else if (line == "Rebar in noncircular pattern") {
        sec.b_Rebar_In_Circle = false;
        if (!Read_Values(sec.Bar_Yield_Stress)) return false;
        if (!Read_Values(sec.Bar_Modulus)) return false;
        // The count is at most kMaxBars. Then one line per bar gives its number, size index,
        // diameter, area, x and y.
        if (!Read_Count(sec.NumBars, kMaxBars)) return false;
        for (int i = 1; i <= sec.NumBars; ++i) {
            int j = 0;   // the bar's own number; bars are stored in reading order
            if (!Read_Values(j, sec.Bar_Size_Index[i], sec.Bar_Diameter[i], sec.Bar_Area[i], sec.Bar_X[i],
                             sec.Bar_Y[i]))
                return false;
            // SI converts the diameter, area and both coordinates from millimetres; the size index
            // stays as read.
            if (SI()) {
                sec.Bar_Diameter[i] /= 1000.0;
                sec.Bar_Area[i] /= 1.0e6;
                sec.Bar_X[i] /= 1000.0;
                sec.Bar_Y[i] /= 1000.0;
            }
        }
    } else {
        // A mistyped pattern line would leave the section without its bars.
        return Stop_Unrecognized_Line(line.view());
    }
    return true;
}

[[nodiscard]] bool Read_Strand_Data(int s) {
    SectionRecord& sec = edit_pile_sections().Section_Record[s];
    messages().write().a("Reading prestressing strand data for Section ").i(s);
    Text line;
    if (!Read_Text_Line(line)) return false;
    // Automatic positioning uses one type and one size for all strands, and the layout code
    // decides where they go.
    if (line == "Autoposition strands") {
        sec.b_Auto_Strands = true;
        if (!Read_Values(sec.Strand_Type)) return false;
        if (!Read_Values(sec.Strand_Size_Index)) return false;
        if (!Read_Count(sec.Num_Strands, kMaxBars)) return false;
        const int n = sec.Num_Strands;
        // Prestress force and loss fraction are read as given, with no unit conversion.
        if (!Read_Values(sec.Initial_Prestress_Force)) return false;
        if (!Read_Values(sec.Prestress_Loss_Fraction)) return false;
        if (!Read_Length_mm(sec.Strand_Cover)) return false;
        if (!Read_Values(sec.Strand_Layout)) return false;
        const bool square = sec.Strand_Layout == kStrandLayoutSquare1 || sec.Strand_Layout == kStrandLayoutSquare2;
        // With square layout 1 or 2, a count of 2 or 3 stops the run with error 77. Counts of 1, 4
        // or more go on.
        if (square && (n == 2 || n == 3)) {
            const std::string text = "Strand layouts 1 and 2 place 1 strand or at least 4; section " + fmt::I(s) +
                                     " asks for " + fmt::I(n) + ".";
            Write_Message_And_Report({"", "", "**** Input Data Error No. 77 ****", "", text, ""});
            return Stop_Input_Error(77);
        }
        for (int i = 1; i <= n; ++i) {
            // Every strand gets the same size. Set_Strand_Properties fills each strand's diameter
            // and area and the section's fpu and modulus.
            sec.Strand_Size[i] = sec.Strand_Size_Index;
            Set_Strand_Properties(sec, i, sec.Strand_Type, sec.Strand_Size[i]);
        }
        // Every strand shares one size, so strand 1's diameter and area stand for all of them.
        sec.Strand_Diameter = sec.Bar_Diameter[1];
        sec.Strand_Area = sec.Bar_Area[1];
        // A placement error sets the run status; the block then ends. A
        // layout of none of the three places nothing, and the section's
        // set-up refuses it.
        switch (sec.Strand_Layout) {
            case kStrandLayoutCircle:
                // The circle layout places n bundles of one strand each, on the section diameter.
                Compute_Bars_On_Circle(sec.Bar_X, sec.Bar_Y, sec.Section_Diameter, sec.Strand_Cover,
                                       sec.Strand_Diameter, n, 1);
                break;
            case kStrandLayoutSquare1:
                Compute_Strand_Positions_Layout1(sec.Bar_X, sec.Bar_Y, sec.Section_Diameter, sec.Strand_Cover,
                                                 sec.Strand_Diameter, n);
                break;
            case kStrandLayoutSquare2:
                Compute_Strand_Positions_Layout2(sec.Bar_X, sec.Bar_Y, sec.Section_Diameter, sec.Strand_Cover,
                                                 sec.Strand_Diameter, n);
                break;
            default:
                break;
        }
        if (Run_Failed()) return false;
    } else if (line == "Manually-positioned strands") {
        // The flag describes this section's input, so a manual section never
        // keeps an automatic one of an earlier block.
        sec.b_Auto_Strands = false;
        // Manual positioning keeps one type for the section but reads a size per strand.
        if (!Read_Values(sec.Strand_Type)) return false;
        if (!Read_Count(sec.Num_Strands, kMaxBars)) return false;
        if (!Read_Values(sec.Initial_Prestress_Force)) return false;
        if (!Read_Values(sec.Prestress_Loss_Fraction)) return false;
        for (int i = 1; i <= sec.Num_Strands; ++i) {
            int j = 0;
            // Each strand line holds its number, size index, x and y. SI coordinates are in
            // millimetres, and the diameter and area come from the catalogue.
            if (!Read_Values(j, sec.Strand_Size[i], sec.Bar_X[i], sec.Bar_Y[i])) return false;
            if (SI()) {
                sec.Bar_X[i] /= 1000.0;
                sec.Bar_Y[i] /= 1000.0;
            }
            Set_Strand_Properties(sec, i, sec.Strand_Type, sec.Strand_Size[i]);
            // The strand number is compared only after the strand's values and properties are
            // stored. A mismatch stops the run with error 95, naming the expected strand.
            if (j != i) {
                report().write().a("INPUT ERROR - Input lines out-of-order for strand no. ").i(i);
                return Stop_Input_Error(95);
            }
        }
    } else {
        // The message names the section number s.
        report().write().a("INPUT ERROR - Unrecognized input for strand no. ").i(s).nl();
        return Stop_Input_Error(95);
    }
    return true;
}

// The shape lines of an elastic (type 11) or elastic-plastic (type 12)
// section, after the shape code; Mp lines only for type 12.
[[nodiscard]] bool Read_Elastic_Shape(SectionRecord& sec, bool plastic) {
    const int shape = sec.Elastic_Shape;
    // The shape codes form one contiguous range, from rectangular to embedded pole.
    if (shape < kShapeRectangular || shape > kShapeEmbeddedPole) {
        // Without a shape neither the lines that follow nor the width along
        // the pile are known.
        return Stop_Unrecognized_Line(input_file().line());
    }
    // The elastic modulus is read without unit conversion.
    if (!Read_Values(sec.Elastic_Modulus)) return false;
    const bool h_pile = shape == kShapeStrongAxisH || shape == kShapeWeakAxisH;
    if (plastic) {
        if (!Read_Values(sec.Plastic_Moment_Top)) return false;
        // H-piles take one plastic moment line, used for both ends.
        if (h_pile) sec.Plastic_Moment_Bottom = sec.Plastic_Moment_Top;
        else if (!Read_Values(sec.Plastic_Moment_Bottom)) return false;
    }
    // An H-pile reads six lines and cannot taper: its bottom depth, area and inertia copy the top.
    // Shape_Width_Bottom is not set, because the range tables use only top values for H shapes.
    if (h_pile) {
        if (!Read_Length_mm(sec.Shape_Width_Top)) return false;   // flange width
        if (!Read_Length_mm(sec.Shape_Depth_Top)) return false;   // section depth
        // Converted like every other dimension, so the report shows one unit.
        if (!Read_Length_mm(sec.Flange_Thickness)) return false;
        if (!Read_Length_mm(sec.Web_Thickness)) return false;
        if (!Read_Area_mm2(sec.Area_Top)) return false;
        if (!Read_Inertia_mm4(sec.Inertia_Top)) return false;
        sec.Shape_Depth_Bottom = sec.Shape_Depth_Top;
        sec.Area_Bottom = sec.Area_Top;
        sec.Inertia_Bottom = sec.Inertia_Top;
        return true;
    }
    if (!Read_Length_mm(sec.Shape_Width_Top)) return false;
    if (!Read_Length_mm(sec.Shape_Width_Bottom)) return false;
    // Only rectangular and pipe shapes read depth lines; circular and embedded-pole shapes go
    // straight to the areas.
    if (shape == kShapeRectangular || shape == kShapePipe) {   // depth, or pipe wall thickness
        if (!Read_Length_mm(sec.Shape_Depth_Top)) return false;
        if (!Read_Length_mm(sec.Shape_Depth_Bottom)) return false;
    }
    if (!Read_Area_mm2(sec.Area_Top)) return false;
    if (!Read_Area_mm2(sec.Area_Bottom)) return false;
    if (!Read_Inertia_mm4(sec.Inertia_Top)) return false;
    if (!Read_Inertia_mm4(sec.Inertia_Bottom)) return false;
    // An embedded pole reads one last line into Section_Diameter, which the range tables use as
    // its width.
    if (shape == kShapeEmbeddedPole) return Read_Length_mm(sec.Section_Diameter);   // drilled hole
    return true;
}

[[nodiscard]] bool Read_ElasticPlastic_Section(int s) {
    // This is the type-12 shape, read after both shear capacities.
    SectionRecord& sec = edit_pile_sections().Section_Record[s];
    messages().write().a("Reading elastic-plastic section properties for Section ").i(s);
    if (!Read_Values(sec.Elastic_Shape)) return false;
    return Read_Elastic_Shape(sec, true);
}

// Type 13: moment versus EI (or versus curvature for input -13) per thrust.
// The other column is completed once the whole file is read.
[[nodiscard]] bool Read_Input_MEI_Curves(SectionRecord& sec) {
    // Curves and points are stored 1-based, each count with its own limit. Every point takes two
    // value lines: the moment, then the second column.
    if (!Read_Count(sec.Input_MEI_Num_Curves, kMaxInputMEICurves)) return false;
    for (int k = 1; k <= sec.Input_MEI_Num_Curves; ++k) {
        if (!Read_Values(sec.Input_MEI_Thrust[k])) return false;
        if (!Read_Count(sec.Input_MEI_Num_Points[k], kMaxInputMEIPoints)) return false;
        for (int p = 1; p <= sec.Input_MEI_Num_Points[k]; ++p) {
            if (!Read_Values(sec.Input_MEI_Moment[k][p])) return false;
            // The sign of the type code chose the column, through the flag that Read_Section_Type
            // set.
            double& second = sec.b_MEI_Given_As_Curvature ? sec.Input_MEI_Curvature[k][p] : sec.Input_MEI_EI[k][p];
            if (!Read_Values(second)) return false;
        }
    }
    return true;
}

// The column a curve was not given: EI = M / curvature (0 where the curvature
// is 0, and a first point at curvature 0 takes the EI of the second), or
// curvature = M / EI where EI is positive (0 otherwise; the check of the
// curves refuses such a point).
void Complete_Input_MEI_Curve(SectionRecord& sec, int k) {
    // With curvature given, M = 100 and φ = 0.002 give EI = 50000. With EI given, M = 100 and EI =
    // 50000 give φ = 0.002.
    const int m = sec.Input_MEI_Num_Points[k];
    auto& M = sec.Input_MEI_Moment[k];
    auto& EI = sec.Input_MEI_EI[k];
    auto& phi = sec.Input_MEI_Curvature[k];
    if (sec.b_MEI_Given_As_Curvature) {
        for (int p = 1; p <= m; ++p) EI[p] = phi[p] != 0.0 ? M[p] / phi[p] : 0.0;
        // The first-point substitution needs at least two points, so a one-point curve at zero
        // curvature keeps EI 0.
        if (m >= 2 && EI[1] == 0.0) EI[1] = EI[2];
        return;
    }
    for (int p = 1; p <= m; ++p) phi[p] = EI[p] > 0.0 ? M[p] / EI[p] : 0.0;
}

// The type code line: the row of its type, and what the sign says.
[[nodiscard]] bool Read_Section_Type(SectionRecord& sec, const Section_Type*& row) {
    int t = 0;
    if (!Read_Values(t)) return false;
    // The magnitude is taken in 64 bits, so negating the most negative int cannot overflow.
    const long long code = t < 0 ? -static_cast<long long>(t) : t;
    // Codes above kMaxSectionType are not looked up; they leave row null, and the run stops below.
    row = code <= kMaxSectionType ? Find_Section_Type(static_cast<int>(code)) : nullptr;
    if (!row || (t < 0 && row->negative_form == Negative_Form::None)) {
        // Reading on would take the section's next line as the next section.
        return Stop_Unrecognized_Line(input_file().line());
    }
    if (!row->supported) {
        const std::string text = "Section type " + fmt::I(row->code) + " (" + std::string(row->label) +
                                 ") is not supported by this engine.";
        Write_Message_And_Report({"", "", "**** Input Data Error No. 73 ****", "", text, ""});
        return Stop_Input_Error(73);
    }
    switch (row->negative_form) {
        case Negative_Form::Hollow_Core:
            // A positive code fills the hollow core with concrete, and a negative one leaves it
            // unfilled.
            sec.b_FillCoreWithConcrete = t > 0;
            break;
        case Negative_Form::Curvature_Curves:
            // The sign sets the two flags so that exactly one is true.
            sec.b_MEI_Given_As_EI = t > 0;
            sec.b_MEI_Given_As_Curvature = t < 0;
            break;
        case Negative_Form::None:
            break;
    }
    // The input-curve flag is only ever set here, never cleared.
    if (row->body == Section_Body::Input_Curves) sec.b_Input_MEI = true;
    // The stored code is always positive, so the sign survives only in the flags above.
    sec.Section_Type = row->code;
    return true;
}

// One further dimension line group of the section.
[[nodiscard]] bool Read_Section_Line(SectionRecord& sec, Section_Line line) {
    switch (line) {
        case Section_Line::Steel_Wall:
            // Each group reads its lines in order, and && stops at the first failed read. Lengths
            // are converted, while yield stresses and moduli are read as given.
            return Read_Length_mm(sec.Steel_Wall_Thickness) && Read_Values(sec.Steel_Yield_Stress) &&
                   Read_Values(sec.Steel_Modulus);
        case Section_Line::Core:
            return Read_Length_mm(sec.Core_Outside_Diameter) && Read_Length_mm(sec.Core_Wall_Thickness) &&
                   Read_Values(sec.Core_Yield_Stress) && Read_Values(sec.Core_Modulus);
        case Section_Line::Void:
            return Read_Length_mm(sec.Void_Diameter);
        case Section_Line::Chamfer:
            return Read_Length_mm(sec.Corner_Chamfer);
    }
    // Reached only by a value outside the four named lines.
    return true;
}

// The type's own value lines and sub-blocks.
[[nodiscard]] bool Read_Section_Body(int s, const Section_Type& row) {
    SectionRecord& sec = edit_pile_sections().Section_Record[s];
    // Every type starts with its length, read without unit conversion.
    if (!Read_Values(sec.Section_Length)) return false;
    // Elastic sections read no shear capacity, only the shape code and the shape lines.
    if (row.body == Section_Body::Elastic) {
        messages().write().a("Reading elastic section properties for Section ").i(s);
        if (!Read_Values(sec.Elastic_Shape)) return false;
        return Read_Elastic_Shape(sec, false);
    }
    // All other types read a shear capacity line; elastic-plastic sections read a second one for
    // the bottom, then their shape.
    if (!Read_Values(sec.Shear_Capacity)) return false;
    if (row.body == Section_Body::Elastic_Plastic) {
        if (!Read_Values(sec.Shear_Capacity_Bottom)) return false;
        return Read_ElasticPlastic_Section(s);
    }
    if (row.size == Section_Size::Rectangle) {
        if (!Read_Length_mm(sec.Rect_Depth)) return false;
        if (!Read_Length_mm(sec.Rect_Width)) return false;
        // The rectangle's depth is also stored as its diameter, for code that reads the diameter.
        sec.Section_Diameter = sec.Rect_Depth;
    } else if (row.size == Section_Size::Diameter) {
        if (!Read_Length_mm(sec.Section_Diameter)) return false;
    }
    // Further line groups are read in the order the type's row lists them.
    for (Section_Line line : row.lines)
        if (!Read_Section_Line(sec, line)) return false;
    switch (row.body) {
        case Section_Body::Input_Curves:
            return Read_Input_MEI_Curves(sec);
        case Section_Body::Concrete_Bars:
        case Section_Body::Concrete_Strands:
            // Concrete data always comes before the strand or rebar data.
            if (!Read_Concrete_Data(s)) return false;
            if (row.body == Section_Body::Concrete_Strands) return Read_Strand_Data(s);
            return Read_Rebar_Data(s);
        default:
            return true;
    }
}

// The section's place along the pile and its entries in the range tables.
void Add_Section_Ranges(int s) {
    PileSections& ps = edit_pile_sections();
    SectionRecord& sec = ps.Section_Record[s];
    // Section s owns table entries 2s-1 (top) and 2s (bottom). With lengths 10 and 15, section 2
    // adds to a Pile_Length of 25, and entries 3 and 4 become 10 and 25.
    const int top = 2 * s - 1, bottom = 2 * s;
    ps.Pile_Length += sec.Section_Length;
    ps.Section_Depth_Range[bottom] = ps.Pile_Length;
    ps.Section_Depth_Range[top] = ps.Pile_Length - sec.Section_Length;
    sec.Section_Top_Depth = ps.Section_Depth_Range[top];
    sec.Section_Bottom_Depth = ps.Section_Depth_Range[bottom];

    // Writes the top and bottom values of this section into one range table.
    auto both = [&](auto& table, double a, double b) {
        table[top] = a;
        table[bottom] = b;
    };
    const Section_Type& row = *Find_Section_Type(sec.Section_Type);
    if (row.size == Section_Size::Rectangle) {
        both(ps.Section_Width_Range, sec.Rect_Width, sec.Rect_Width);
    } else if (row.body == Section_Body::Elastic || row.body == Section_Body::Elastic_Plastic) {
        switch (sec.Elastic_Shape) {
            case kShapeRectangular: case kShapeCircular: case kShapePipe:
                both(ps.Section_Width_Range, sec.Shape_Width_Top, sec.Shape_Width_Bottom);
                break;
            case kShapeStrongAxisH:
                // A strong-axis H-pile's width is its flange width, and a weak-axis one's is its
                // section depth.
                both(ps.Section_Width_Range, sec.Shape_Width_Top, sec.Shape_Width_Top);
                break;
            case kShapeWeakAxisH:
                both(ps.Section_Width_Range, sec.Shape_Depth_Top, sec.Shape_Depth_Top);
                break;
            case kShapeEmbeddedPole:
                // The width table takes the drilled hole's diameter, while the pole diameter table
                // takes the top and bottom widths.
                both(ps.Section_Width_Range, sec.Section_Diameter, sec.Section_Diameter);
                both(ps.Section_Pole_Diameter_Range, sec.Shape_Width_Top, sec.Shape_Width_Bottom);
                break;
            default:
                break;
        }
        // Elastic sections give their inertia, modulus and area directly, top and bottom.
        both(ps.Section_Inertia_Range, sec.Inertia_Top, sec.Inertia_Bottom);
        both(ps.Section_Modulus_Range, sec.Elastic_Modulus, sec.Elastic_Modulus);
        both(ps.Section_Area_Range, sec.Area_Top, sec.Area_Bottom);
        const int shape = sec.Elastic_Shape;
        const bool can_taper = shape == kShapeRectangular || shape == kShapeCircular || shape == kShapePipe ||
                               shape == kShapeEmbeddedPole;
        // A section is tapered only when its shape reads top and bottom values and the two
        // inertias differ.
        sec.b_Tapered = can_taper && sec.Inertia_Top != sec.Inertia_Bottom;
    } else {
        // All other types take their diameter as width, and their inertia, modulus and area stay 0
        // unless they are steel pipe.
        both(ps.Section_Width_Range, sec.Section_Diameter, sec.Section_Diameter);
    }
    if (row.body == Section_Body::Steel_Pipe) {
        const double D = sec.Section_Diameter;
        const double d = D - 2.0 * sec.Steel_Wall_Thickness;
        // The hollow circle uses D and d = D - 2t: D = 1 and t = 0.05 give d = 0.9 and an area of
        // π/4 × 0.19 ≈ 0.149.
        const double inertia = kPiOver64 * (D * D * D * D - d * d * d * d);
        const double area = kPiOver4 * (D * D - d * d);
        both(ps.Section_Inertia_Range, inertia, inertia);
        both(ps.Section_Area_Range, area, area);
        both(ps.Section_Modulus_Range, sec.Steel_Modulus, sec.Steel_Modulus);
    }
}

}  // namespace

void Complete_Input_MEI_Curves() {
    PileSections& ps = edit_pile_sections();
    // The loop also stops at kMaxSections, and only sections stored with the input-curve type code
    // are completed.
    for (int s = 1; s <= ps.Num_Sections && s <= kMaxSections; ++s) {
        SectionRecord& sec = ps.Section_Record[s];
        if (sec.Section_Type != kSectionInputMEI) continue;
        for (int k = 1; k <= sec.Input_MEI_Num_Curves; ++k) Complete_Input_MEI_Curve(sec, k);
    }
}

bool Read_Sections() {
    PileSections& ps = edit_pile_sections();
    int n = 0;
    if (!Read_Values(n)) return false;
    // The count is checked before it is stored, so Num_Sections keeps its old value on failure.
    if (!Count_Fits(n, kMaxSections)) return false;
    ps.Num_Sections = n;
    // Pile_Length restarts at zero and grows as each section is added.
    ps.Pile_Length = 0.0;
    // Each section gives two table points, and a count of zero or less gives none.
    ps.Num_Section_Points = n > 0 ? 2 * n : 0;
    // A second block builds the tables again; entries it does not reach must
    // not keep the first block's values (concrete sections read 0 there).
    for (auto* table : {&ps.Section_Depth_Range, &ps.Section_Width_Range, &ps.Section_Pole_Diameter_Range,
                        &ps.Section_Inertia_Range, &ps.Section_Modulus_Range, &ps.Section_Area_Range})
        table->fill(0.0);

    for (int s = 1; s <= n; ++s) {
        messages().write().a("Reading section properties for Section ").i(s);
        int k = 0;
        if (!Read_Values(k)) return false;
        // Section numbers must run 1, 2, 3 in order; a mismatch reports both numbers and stops
        // with error 99.
        if (k != s) {
            report().write().a("SECTION DATA OUT-OF-ORDER").nl(2).a("Expecting section number ").i(s).a(
                ", but section number ").i(k).a(" was found");
            return Stop_Out_Of_Order_No_Line();
        }
        SectionRecord& sec = ps.Section_Record[s];
        const Section_Type* row = nullptr;
        // When this returns true, row is the found type row and is not null.
        if (!Read_Section_Type(sec, row)) return false;
        if (!Read_Section_Body(s, *row)) return false;
        // Ranges are added only after the whole section body is read, so Pile_Length counts
        // finished sections only.
        Add_Section_Ranges(s);
    }
    return true;
}

}  // namespace kavro
