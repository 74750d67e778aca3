#include "section/prestressing.h"

#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_sections.h"
#include "section/material_laws.h"
#include "section/section_driver.h"
#include "section/section_types.h"
#include "section/section_working_set.h"

namespace kavro {

namespace {

// The effective prestress of a section, in the section's units (lengths in
// inches or metres, stresses in ksi or kPa), and what it gives.
struct Prestress_Inputs {
    double concrete_area = 0.0, strand_area = 0.0;   // Ac and As
    double initial_force = 0.0;      // lbs in US customary sections, kN in SI
    double loss_fraction = 0.0;      // part of the initial force lost
    double fc = 0.0;                 // f'c
    double Ec = 0.0, Es = 0.0;       // moduli of the concrete and the strands
    double fpu = 0.0;                // ultimate strength of the strands
    double et = 0.0;                 // tensile fracture strain of the concrete (negative)
    double depth = 0.0;              // D of Mn = k D As fpu
    double moment_factor = 0.0;      // k
    bool us_customary = true;        // the force is in pounds, the stresses in ksi
};
struct Prestress_Values {
    double effective_force = 0.0;          // P after losses, in the input force unit
    double concrete_prestrain = 0.0;       // precompression of the concrete (positive)
    double steel_initial_strain = 0.0;     // strain of the strands (negative: tension)
    double concrete_stress = 0.0;          // f_pc
    double gross_area = 0.0;               // Ag = Ac + As
    double nominal_axial_capacity = 0.0;   // Pn = (0.85 f'c - 0.60 f_pc) Ag
    double unfactored_axial_capacity = 0.0;   // N = (0.33 f'c - 0.27 f_pc) Ag
    double axial_tensile_capacity = 0.0;   // Nt = -As fpu
    double cracking_tension_load = 0.0;    // the tension that cracks the concrete (negative)
    double nominal_moment_estimate = 0.0;  // Mn = k D As fpu
};

// The strand catalogue gives fpu in psi in every unit system; an SI section
// takes it in kPa with the nine digits the prestressing rule gives
// (6894.75729 Pa per psi), on which its capacities and curves depend.
constexpr double kStrandKPaPerPsi = 6.89475729;
constexpr int kStrandTypes = kDeformedBars - kStrand250 + 1;   // type t is steel model kStrand250 + t

constexpr std::string_view kStrandTypeText[kStrandTypes] = {
    "=    PCI 250", "=    PCI 270", "=    PCI 300", "= Smooth 145 ksi bars", "= Smooth 160 ksi bars",
    "= Deformed bars (150-160 ksi)"};
// The two lines that name the law of a seven-wire strand (models 4 to 6).
constexpr std::string_view kStrandLawText[3][2] = {
    {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
};

constexpr std::string_view kPCINote[] = {
    "Note:  The estimate of nominal moment capacity is based on equations that    ",
    "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
    "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
    "zero. When input values for these factors are different, the estimated value ",
    "of nominal moment capacity will differ from the capacity computed by Kavro   ",
};
constexpr std::string_view kPCINoteLast = "and should be considered only as an approximate check.";

struct Area_Error {
    int number;
    std::string_view problem;
};
constexpr Area_Error kNoConcreteArea = {14, "The computed area of concrete in the section is less than 0.0."};
constexpr Area_Error kNoStrandArea = {15, "The computed area of steel in the section is less than 0.0."};

// Runtime Errors 14 and 15 go to the report alone.
[[nodiscard]] bool Stop_Prestress_Area(const Area_Error& e, double value) {
    Channel& rep = report();
    rep.write().a("**** Runtime Error No. ").i(e.number).a(" ****").nl();
    rep.write().a("An error occurred in the computation of stresses due to prestressing.");
    rep.write().a(e.problem);
    rep.write().a("The computed value is ").f(value, 0, 5);
    return Stop_Runtime_Error(e.number);
}

// label, column 56, "= ", the value in 12 columns with d decimals, then a
// blank and the unit text when there is one.
void Value_Line(std::string_view label, double v, int d, std::string_view unit = {}, bool empty_line_after = false) {
    Record r = report().write();
    r.a(label).t(56).a("= ").f(v, 12, d);
    if (!unit.empty()) r.x(1).a(unit);
    if (empty_line_after) r.nl();
}

void Write_Loss_Block(const SectionWorkingSet& w, const Prestress_Values& v, double Ac, double As,
                      std::string_view moment_label) {
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const double to_kips = us ? 0.001 : 1.0;
    const int area_decimals = us ? 3 : 6;
    const std::string_view force = w.Label_Force.view(), stress = w.Label_Stress.trimmed();
    const std::string area_unit = " sq." + std::string(w.Label_Length.view());
    Channel& rep = report();
    rep.write().nl().a("Computation of Loss of Prestress:").nl().a(std::string(33, '-')).nl();
    Value_Line("Initial Prestressing Force", w.Initial_Prestress_Force * to_kips, 3, force);
    Value_Line("Fraction of Loss of Prestress", w.Prestress_Loss_Fraction, 3);
    Value_Line("Effective Prestressing Force After Losses", v.effective_force * to_kips, 3, force);
    rep.write().a("Area of Concrete, Ac      ").t(56).a("= ").f(Ac, 12, area_decimals).a(area_unit);
    rep.write().a("Area of Steel, As         ").t(56).a("= ").f(As, 12, area_decimals).a(area_unit);
    Value_Line("Stress in Concrete After Losses, f_pc", v.concrete_stress, 3, stress);
    Value_Line("Stress in Steel After Losses", v.steel_initial_strain * w.Rebar_Modulus, 3, stress);
    Value_Line("Compressive Strain in Concrete After Losses", v.concrete_prestrain, 7);
    Value_Line("Tensile Strain in Steel After Losses", v.steel_initial_strain, 7);
    Value_Line("Axial Tension Load for Cracking of Concrete", v.cracking_tension_load, 3, w.Label_Force.trimmed(),
               true);
    rep.write().a("Estimated Structural Capacities Computed Using PCI Equations:").nl().a(std::string(61, '-')).nl();
    Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", v.nominal_axial_capacity, 3, force);
    Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", v.unfactored_axial_capacity, 3, force);
    Value_Line("Axial Capacity in Tension, Nt = As fpu", v.axial_tensile_capacity, 3, force);
    Value_Line("Nom. Moment Capacity, " + std::string(moment_label), v.nominal_moment_estimate, 3,
               unit_labels().Unit_Moment_Long.trimmed(), true);
    for (std::string_view line : kPCINote) rep.write().a(line);
    rep.write().a(kPCINoteLast).nl();
}

Prestress_Values Compute_Prestress(const Prestress_Inputs& in) {
    Prestress_Values v;
    const double Ac = in.concrete_area, As = in.strand_area;
    // The force is in pounds against moduli in ksi in US customary sections.
    const double to_section = in.us_customary ? 1000.0 : 1.0;
    v.effective_force = (1.0 - in.loss_fraction) * in.initial_force;
    v.concrete_prestrain = v.effective_force / (to_section * Ac * in.Ec);
    v.steel_initial_strain = -v.effective_force / (to_section * As * in.Es);
    v.concrete_stress = v.concrete_prestrain * in.Ec;
    v.gross_area = Ac + As;
    v.nominal_axial_capacity = (0.85 * in.fc - 0.6 * v.concrete_stress) * v.gross_area;
    v.unfactored_axial_capacity = (0.33 * in.fc - 0.27 * v.concrete_stress) * v.gross_area;
    v.axial_tensile_capacity = -As * in.fpu;
    v.cracking_tension_load = Ac * in.Ec * in.et + (in.et + v.steel_initial_strain) * As * in.Es;
    v.nominal_moment_estimate = in.moment_factor * in.depth * As * in.fpu;
    return v;
}

}  // namespace


void Write_Strand_Details() {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    const SectionRecord& sec = pile_sections().Section_Record[section_driver().i_Current_Section];
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const bool si = w.i_Section_Units == IUNITS_SI;
    const int type = sec.Strand_Type;
    const bool known_type = type >= 0 && type < kStrandTypes;

    w.Initial_Prestress_Force = sec.Initial_Prestress_Force;
    w.Prestress_Loss_Fraction = sec.Prestress_Loss_Fraction;
    w.Rebar_Modulus = sec.Bar_Modulus;
    w.Rebar_Yield_Stress = us   ? sec.Strand_Ultimate_Strength / 1000.0
                           : si ? sec.Strand_Ultimate_Strength * kStrandKPaPerPsi
                                : sec.Strand_Ultimate_Strength;
    // A type the catalogue does not know gives the strands no law; they must
    // not take the steel model of the section before.
    w.i_Steel_Model = known_type ? kStrand250 + type : kUnknownStrand;
    w.Rebar_Cover = sec.Strand_Cover;
    const int n = sec.Num_Strands < kWorkingBars ? sec.Num_Strands : kWorkingBars;
    g.Num_Bars = n;
    for (int i = 1; i <= n; ++i) {
        g.Bar_Diameter[i] = sec.Bar_Diameter[i];
        g.Bar_X[i] = sec.Bar_X[i];
        g.Bar_Y[i] = sec.Bar_Y[i];
        // Strands placed by the engine are all of one size.
        g.Bar_Area[i] = sec.b_Auto_Strands ? sec.Strand_Area : sec.Bar_Area[i];
    }

    Channel& rep = report();
    const std::string_view length = unit_labels().Unit_Length.trimmed();
    rep.write().nl().a("Prestressing Strand Details:").nl().a(std::string(28, '-')).nl();
    if (known_type) {
        rep.write().a("Strand Type").t(56).a(kStrandTypeText[type]);
        rep.write().a("Yield Stress, fpu").t(56).a("= ").f(w.Rebar_Yield_Stress, 10, 0).x(1)
            .a(w.Label_Stress.trimmed());
    }
    const int law = w.i_Steel_Model - kStrand250;
    if (law >= 0 && law < 3) {
        rep.write().a(kStrandLawText[law][0]);
        rep.write().a(kStrandLawText[law][1]);
    }
    rep.write().a("Number of Reinforcing Strands").t(56).a("= ").i(sec.Num_Strands, 10);
    // Strands placed one by one have no single area or cover: strand 1's
    // area stands for them, and the cover line is left out.
    const double single_area = sec.b_Auto_Strands ? sec.Strand_Area : sec.Bar_Area[1];
    rep.write().a("Cross-sectional Area of Single Strand").t(56).a("= ").f(single_area, 10, us ? 3 : 7).x(1)
        .a(w.Label_Area.trimmed());
    if (sec.b_Auto_Strands)
        rep.write().a("Concrete Cover Thickness Over Strands").t(56).a("= ").f(sec.Strand_Cover, 10, us ? 3 : 5).x(1)
            .a(w.Label_Length.trimmed());
    rep.write().nl().a("Prestressing Strand Geometry:").nl().a(std::string(29, '-')).nl();
    rep.write().a("Strand     Diameter       Area            X             Y");
    rep.write().a("  No.").t(12).a(length).t(29).a("sq. ").a(length).t(43).a(length).t(57).a(length);
    rep.write().a("------    ---------    ----------    ----------    ----------");
    const int d = us ? 3 : 6;
    for (int i = 1; i <= n; ++i)
        rep.write().i(i, 4).f(g.Bar_Diameter[i], 14, d).f(g.Bar_Area[i], 14, d).f(g.Bar_X[i], 14, d)
            .f(g.Bar_Y[i], 14, d);
}

bool Calc_Bending_Strains_Due_To_Prestressing() {
    SectionWorkingSet& w = section_working_set();
    SliceModel& m = w.Slices;
    w.i_curve = 1;
    double Ac = 0.0, As = 0.0;
    for (int i = 1; i <= m.Num_Slices; ++i) {
        Ac += m.Slice_Area_Concrete[i];
        As += m.Slice_Area_Rebar[i];
    }
    w.Total_Strand_Area = As;
    if (!(Ac > 0.0)) return Stop_Prestress_Area(kNoConcreteArea, Ac);
    if (!(As > 0.0)) return Stop_Prestress_Area(kNoStrandArea, As);

    const int s = section_driver().i_Current_Section;
    const Section_Type* row = Find_Section_Type(pile_sections().Section_Record[s].Section_Type);
    const double k = row ? row->pci_moment_factor : 0.0;
    Prestress_Inputs in;
    in.concrete_area = Ac;
    in.strand_area = As;
    in.initial_force = w.Initial_Prestress_Force;
    in.loss_fraction = w.Prestress_Loss_Fraction;
    in.fc = w.Concrete_Strength;
    in.Ec = w.Concrete_Modulus;
    in.Es = w.Rebar_Modulus;
    in.fpu = w.Rebar_Yield_Stress;
    in.et = w.Tensile_Fracture_Strain;
    in.depth = w.Geometry.Current_Depth;
    in.moment_factor = k;
    in.us_customary = w.i_Section_Units == IUNITS_USCS;
    const Prestress_Values v = Compute_Prestress(in);

    w.Concrete_Prestrain = v.concrete_prestrain;
    w.Steel_Initial_Strain = v.steel_initial_strain;
    w.Nominal_Axial_Capacity = v.nominal_axial_capacity;
    w.Axial_Tensile_Capacity = v.axial_tensile_capacity;
    w.Cracking_Tension_Load = v.cracking_tension_load;
    if (!w.b_Prestress_Loss_Reported) {
        Write_Loss_Block(w, v, Ac, As, "Mn = " + fmt::F(k, 0, 2) + " D As fpu");
        w.b_Prestress_Loss_Reported = true;
    }
    return true;
}

}  // namespace kavro
