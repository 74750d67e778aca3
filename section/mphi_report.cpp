/*
 * Writes the report blocks of the moment-curvature analysis: the concrete properties, the legend
 * of run-message letters, and for each thrust a heading and the rows of its curve.
 * Write_MPhi_Table_Headings calls Choose_Columns, which fills the working set's MPhi_Layout with
 * an ordered list of column kinds plus a width and gap. Write_MPhi_Table_Rows reads that same
 * layout, so a thrust's headings must be written before its rows. Each column kind names, through
 * a member pointer, the working-set table whose value it prints.
 */
#include "section/mphi_report.h"

#include <span>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/storage.h"
#include "input/options.h"
#include "section/section_working_set.h"
#include "section/material_laws.h"
#include "section/section_types.h"

namespace kavro {

namespace {


// Kind 9 is the letters column. It is the only kind with no value table, and it prints three
// characters with no column width or gap.
constexpr int kRunMessages = 9;

// One column kind of the table: its heading lines, its units line in US
// customary and SI jobs, and the value of point p of thrust k it prints.
struct Column_Kind {
    std::string_view line1, line2, us, si;
    // Read as (w.*value)(p, k): point p of thrust k.
    const PointThrustTable SectionWorkingSet::*value;
};
constexpr Column_Kind kKinds[] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  ", &SectionWorkingSet::MPhi_Curvature},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   ", &SectionWorkingSet::MPhi_Moment},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  ", &SectionWorkingSet::MPhi_Stiffness},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     ", &SectionWorkingSet::MPhi_NA_Depth},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    ", &SectionWorkingSet::MPhi_Max_Comp_Strain},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   ", &SectionWorkingSet::Tension_Face_Strain},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   ", &SectionWorkingSet::MPhi_Max_Conc_Stress},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   ", &SectionWorkingSet::MPhi_Max_Steel_Stress},
    {"Run", "Msg", "   ", "   ", nullptr},   // the three letters
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   ", &SectionWorkingSet::MPhi_Max_Casing_Stress},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   ", &SectionWorkingSet::MPhi_Max_Core_Stress},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   ", &SectionWorkingSet::MPhi_Max_Casing_Stress},
};
// Kinds are numbered from 1, so kind 1 is kKinds[0]. The writers skip kind 0 before calling this.
const Column_Kind& Kind(int kind) { return kKinds[kind - 1]; }

// Each list gives the left-to-right order of a table, with the letters column (9) last. For
// example, a cased core gets eleven columns: the eight shared ones, casing (10), core (11), then
// the letters.
constexpr int kBarsColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kCasedColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
constexpr int kCasedCoreColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
// A pipe keeps only the first four kinds, then kind 12 and the letters.
constexpr int kPipeColumns[] = {1, 2, 3, 4, 12, 9};
constexpr int kNarrowColumns[] = {1, 2, 3, 4, 9};

// The columns of the current section. A section no row names (none of the
// engine's types) gets those of a concrete section with bars.
std::span<const int> Columns_Of(const SectionWorkingSet& w, bool narrow) {
    // A narrow report gets these five columns whatever the section is made of.
    if (narrow) return kNarrowColumns;
    const Slice_Shape shape = w.Geometry.Section_Shape_Code;
    // Strands in concrete without a casing print the columns of bars.
    const Shape_Parts& parts = Traits_Of(shape).parts;
    // This is checked before the shape tests, so strands in concrete without a casing take this
    // branch.
    if (Prestressing_Steel(w.i_Steel_Model) && parts.concrete && !parts.casing) return kBarsColumns;
    if (shape == Slice_Shape::Cased) return kCasedColumns;
    if (shape == Slice_Shape::Cased_Core) return kCasedCoreColumns;
    if (shape == Slice_Shape::Steel_Pipe) return kPipeColumns;
    return kBarsColumns;
}

void Choose_Columns(SectionWorkingSet& w) {
    const bool narrow = options().b_PrintNarrowReport;
    MPhi_Table_Layout& l = w.MPhi_Layout;
    // Slots past the chosen list keep what this reset leaves them, and the writers skip slots of
    // kind 0.
    Reset_Storage(l);
    int i = 0;
    // The pre-increment fills the layout from slot 1.
    for (int kind : Columns_Of(w, narrow)) l.MPhi_Column_Kind[++i] = kind;
    // Worked widths: a narrow table has four numeric columns of 16 + 3 plus three letters, 79
    // characters. A wide bars table has eight of 13 + 1 plus three, 115.
    l.MPhi_Column_Width = narrow ? 16 : 13;
    l.MPhi_Column_Gap = narrow ? 3 : 1;
}

// One heading line: each numeric column's text centred in its width and the
// gap after it; the letters' column its own three characters.
template <class Text>
void Write_Heading_Line(const MPhi_Table_Layout& l, Text text) {
    for (int i = 1; i <= kMPhiColumns; ++i) {
        const int kind = l.MPhi_Column_Kind[i];
        if (kind == 0) continue;
        if (kind == kRunMessages) {
            report().write().a(text(Kind(kind))).stay();
            continue;
        }
        // The text accessor chooses which of the kind's four strings this line prints.
        Write_Label_At_Column(text(Kind(kind)), l.MPhi_Column_Width);
        Write_Blanks(l.MPhi_Column_Gap);
    }
    Write_New_Line();
}

constexpr std::string_view kConcreteHead[] = {"", "Concrete Properties:", "--------------------", ""};
constexpr std::string_view kPipeLegend[] = {"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."};
constexpr std::string_view kLegend[] = {
    "",
    "",
    "Definitions of Run Messages and Notes:",
    "--------------------------------------",
    "",
    "  C = concrete in section has cracked in tension.",
    "  Y = stress in reinforcing steel has reached yield stress.",
    "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
    "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
    "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
    "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
    "      section depth.",
    "",
    "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
    "Position of neutral axis is measured from edge of compression side of pile.",
    "Compressive stresses and strains are positive in sign.",
    "Tensile stresses and strains are negative in sign.",
};

}  // namespace

void Write_Concrete_Properties() {
    const SectionWorkingSet& w = section_working_set();
    if (w.Geometry.Section_Shape_Code == Slice_Shape::Steel_Pipe) return;
    for (std::string_view line : kConcreteHead) report().write().a(line);
    // Only concrete model 2 prints values; any other model gets the heading alone.
    if (w.i_Concrete_Model != 2) return;
    const bool us = w.i_Section_Units == IUNITS_USCS;
    // In US jobs the strengths are held in ksi and printed in psi: 4 ksi prints as 4000. SI values
    // stay in kPa.
    const double to_psi = us ? 1000.0 : 1.0;
    const std::string_view stress = us ? "psi" : "kPa";
    auto line = [](std::string_view label, double v, std::string_view unit) {
        report().write().a(label).t(56).a("= ").stay();
        Write_Real_Width(v, 12);
        // Strains have no unit, so the line is ended right after the number.
        if (unit.empty()) Write_New_Line();
        else Write_Text_Trimmed(unit);
    };
    line("Compressive Strength of Concrete", w.Concrete_Strength * to_psi, stress);
    line("Modulus of Elasticity of Concrete", w.Concrete_Modulus * to_psi, stress);
    line(w.i_Steel_Model == kReinforcingBars ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
         w.Modulus_Of_Rupture * to_psi, stress);
    line("Compression Strain at Peak Stress", w.Strain_At_Peak_Stress, "");
    line("Tensile Strain at Fracture of Concrete", w.Tensile_Fracture_Strain, "");
    // The aggregate size is not converted; only its unit label changes.
    line("Maximum Coarse Aggregate Size", w.Max_Aggregate_Size, us ? "in" : "m");
}

void Write_Run_Message_Definitions() {
    // Summary-only reports get no legend.
    if (options().b_PrintSummaryOnly) return;
    const bool pipe = section_working_set().Geometry.Section_Shape_Code == Slice_Shape::Steel_Pipe;
    if (pipe) {
        for (std::string_view line : kPipeLegend) report().write().a(line);
        return;
    }
    for (std::string_view line : kLegend) report().write().a(line);
}

void Write_MPhi_Table_Headings() {
    if (options().b_PrintSummaryOnly) return;
    SectionWorkingSet& w = section_working_set();
    // The heading takes its thrust from i_Axial_Thrust, while the rows take k, so callers must
    // keep the two the same.
    const int k = w.i_Axial_Thrust;
    report().write().nl(2).a("Axial Thrust Force = ").f(w.Section_Thrust_List[k], 10, 3).x(1).a(w.Label_Force.view()).nl();
    Choose_Columns(w);
    const MPhi_Table_Layout& l = w.MPhi_Layout;
    Write_Heading_Line(l, [](const Column_Kind& c) { return c.line1; });
    Write_Heading_Line(l, [](const Column_Kind& c) { return c.line2; });
    const int units = options().IUNITS;
    // The units line follows options().IUNITS, whereas the concrete block uses the section's own
    // units. A value other than these two prints no units line.
    if (units == IUNITS_USCS) Write_Heading_Line(l, [](const Column_Kind& c) { return c.us; });
    if (units == IUNITS_SI) Write_Heading_Line(l, [](const Column_Kind& c) { return c.si; });
    for (int i = 1; i <= kMPhiColumns; ++i) {
        const int kind = l.MPhi_Column_Kind[i];
        if (kind == 0) continue;
        if (kind == kRunMessages) {
            report().write().a("---").stay();
            continue;
        }
        // A dash rule as wide as each numeric column, then its gap, so the rule lines up with the
        // values below.
        report().write().a(std::string(l.MPhi_Column_Width, '-')).x(l.MPhi_Column_Gap).stay();
    }
    Write_New_Line();
}

void Write_MPhi_Table_Rows(int k) {
    const SectionWorkingSet& w = section_working_set();
    const MPhi_Table_Layout& l = w.MPhi_Layout;
    // A thrust with 0 points prints no rows.
    for (int p = 1; p <= w.MPhi_Num_Points[k]; ++p) {
        for (int i = 1; i <= kMPhiColumns; ++i) {
            const int kind = l.MPhi_Column_Kind[i];
            if (kind == 0) continue;
            if (kind == kRunMessages) {
                const MPhi_Letters& m = w.MPhi_Run_Msg(p, k);
                // The letters print in a fixed order: cracked, yield, tension.
                const char letters[3] = {m.cracked, m.yield, m.tension};
                report().write().a(std::string_view(letters, 3)).stay();
                continue;
            }
            // Each value is fetched through the kind's member pointer, at point p of thrust k.
            Write_Real_Width((w.*Kind(kind).value)(p, k), l.MPhi_Column_Width);
            Write_Blanks(l.MPhi_Column_Gap);
        }
        Write_New_Line();
    }
}

}  // namespace kavro
