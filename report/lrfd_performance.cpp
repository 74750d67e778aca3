#include "report/lrfd_performance.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/options.h"
#include "input/run_state.h"
#include "report/case_tables.h"
#include "report/echo_helpers.h"
#include "report/report_writer.h"
#include "section/elastic_sections.h"
#include "section/input_mc_section.h"
#include "section/mei_tables.h"
#include "section/pipe_capacity.h"

namespace kavro {

LRFDPerformance& lrfd_performance() { return Module_Storage<LRFDPerformance>::get(); }

namespace {


// Header cells of codes 3..15 (10 characters, centred): rows 1 to 4, then
// row 5 in US customary and in SI units.
constexpr std::string_view kCells[16][6] = {
    {}, {}, {},
    {"          ", "Resistance", "  Factor  ", "for Moment", "          ", "          "},
    {" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  ", "   kN-m   "},
    {"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  ", "   kN-m   "},
    {"Fact. Mom.", " Fraction ", " Developed", "in Section", "          ", "          "},
    {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", "          ", "          "},
    {"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   ", "    kN    "},
    {"          ", " Pile-top ", "Deflection", " Developed", "  inches  ", "  meters  "},
    {"          ", " Pile-top ", " Rotation ", " Developed", "  Radians ", "  Radians "},
    {},
    {"          ", "Resistance", "  Factor  ", " for Shear", "          ", "          "},
    {" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   ", "    kN    "},
    {"Fac. Shear", " Fraction ", " Developed", "in Section", "          ", "          "},
    {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", "          ", "          "},
};
// Codes 1, 2 and 11 print their texts at their own widths.
constexpr std::string_view kOwnWidthCells[3][5] = {
    {"    ", "Load", "Case", " No.", "    "},
    {"       ", "       ", "Section", "  No.  ", "       "},
    {"                                            ", "                                            ",
     "                                            ", "        Name of Load Case Combination        ",
     "                                            "},
};

// The columns of the two verdicts, and of the moment capacity.
constexpr int kMomentVerdictColumn = 7, kShearVerdictColumn = 15;
constexpr int kMomentCapacityColumn = 4;

constexpr std::string_view kNotApplicable = "    N/A   ";
constexpr std::string_view kInfinite = " Infinite ";
constexpr std::string_view kNotComputed = "Not Comp. ";
constexpr std::string_view kNotComputedNote[] = {
    "Not Comp. = no moment capacity computed: the section does not carry the",
    "            factored axial load of the combination.",
};
// A tapered elastic-plastic section's capacity changes node by node: its
// row gives the node nearest its own capacity, not the largest value.
constexpr std::string_view kTaperedNote[] = {
    "In a tapered elastic-plastic section the moment and shear developed are those",
    "of the node whose fraction of its own factored capacity is the greatest.",
};
constexpr std::string_view kNoneFailedOfComputed =
    "No LRFD load combination has failed where a moment capacity was computed.";
constexpr std::string_view kVerdictNA = "    N/A      ";
constexpr std::string_view kVerdictPass = "   Pass      ";
constexpr std::string_view kVerdictFail = "   FAIL      ";

const SectionRecord& Section(int s) { return pile_sections().Section_Record[s]; }
bool Elastic(int s) { return Section(s).Section_Type == kSectionElastic; }
bool Tapered_Elastic_Plastic(int s) {
    return Section(s).Section_Type == kSectionElasticPlastic && Section(s).b_Tapered;
}
bool H_Pile(int s) {
    const int shape = Section(s).Elastic_Shape;
    return shape == kShapeStrongAxisH || shape == kShapeWeakAxisH;
}
int Sections() { return Rows(pile_sections().Num_Sections, kMaxSections); }
int Combinations() { return Rows(run_state().Num_Cases_To_Run, kMaxLRFDCombinations); }
// Whether the sections had their nonlinear bending analysis, which gives
// every capacity the table reads.
bool Bending_Analysed() { return run_state().b_MEI_Tables_Computed; }

// Moment and shear capacity of node n of elastic-plastic section s, from the
// section's tables or, without the bending analysis, from its input.
double Node_Moment_Capacity_Of(int s, int n) {
    return Bending_Analysed() ? mei_tables().Node_Moment_Capacity[n] : Plastic_Moment_At_Node(s, n);
}
double Node_Shear_Capacity_Of(int s, int n) {
    return Bending_Analysed() ? mei_tables().Node_Shear_Capacity[n] : Shear_Capacity_At_Node(s, n);
}

// Without the bending analysis: every steel pipe's capacity at every LRFD
// thrust level, in job units, in the section units the analysis would use.
void Compute_Pipe_Capacities() {
    LRFDPerformance& p = lrfd_performance();
    const RunState& rs = run_state();
    const int levels = Rows(rs.Num_LRFD_Thrusts, kMaxLRFDCombinations);
    for (int s = 1; s <= Sections(); ++s) {
        const SectionRecord& sec = Section(s);
        if (sec.Section_Type != kSectionSteelPipe) continue;
        for (int k = 1; k <= levels; ++k) {
            const Pipe_Capacity cap = Section_Pipe_Moment_Capacity(sec, rs.LRFD_Thrust_Values[k]);
            p.b_Pipe_Carries_Thrust[s][k] = cap.computed;
            p.Pipe_Moment_Capacity[s][k] = cap.moment;
        }
    }
}

// Section s's nominal moment capacity at combination c's thrust. Where the
// sections were computed on the thrusts of an input moment-curvature section,
// the combination's own thrust level indexes nothing: the capacity is taken
// at its factored axial load between the two bracketing curves.
double Nominal_Capacity(int s, int c) {
    const MEITables& t = mei_tables();
    const RunState& rs = run_state();
    if (First_Input_MEI_Section() != nullptr) {
        const double axial = rs.LRFD_Factored_Loads[c][kLRFDAxial];
        const double P = options().IUNITS == IUNITS_USCS ? axial / kPoundsPerKip : axial;
        const int k = Thrust_Bracket(P);
        if (k < 1) return 0.0;
        const double next = k < rs.Num_Axial_Thrusts ? t.Nominal_Moment_Capacity(s, k + 1) : 0.0;
        return Value_Between_Thrusts(P, k, t.Nominal_Moment_Capacity(s, k), next);
    }
    const int k = rs.LRFD_Thrust_Index[c];
    return k >= 1 && k <= kMEIThrusts ? t.Nominal_Moment_Capacity(s, k) : 0.0;
}

struct Search_Result {
    int node = 0;
    double capacity = 0.0, value = 0.0;
};

// The node of section s with the greatest |value / capacity|; the first node
// holds ties.
template <class Value, class Capacity>
Search_Result Node_Search(int s, Value value, Capacity capacity) {
    const NodeModel& nm = nodes();
    Search_Result r;
    double best = 0.0;
    for (int n = nm.i_Section_First_Node[s]; n <= nm.i_Section_Last_Node[s]; ++n) {
        const double ratio = std::fabs(value(n) / capacity(n));
        if (r.node == 0 || ratio > best) {
            r = {n, capacity(n), value(n)};
            best = ratio;
        }
    }
    return r;
}

// What the moment and the shear checks of a section differ in: the
// resistance factor, the developed values they read, the capacities they
// compare them with, which sections they check and which take part in the
// search for the governing entry, and where their results go.
struct LRFD_Check {
    int resistance_column;   // of LRFD_Resistance_Factors
    const OneBased<OneBased<double, kMaxCaseRows>, kSectionSlots>& section_max;   // [s][c]
    const OneBased<OneBased<double, kNodeSlots>, kMaxCaseRows>& node_value;       // [c][node]
    double (*node_capacity)(int s, int n);   // of a tapered elastic-plastic section
    bool (*checked)(int s);   // the section has a capacity to check against
    // The factored capacity of section s, not tapered, in combination c;
    // false where none was computed.
    bool (*factored_capacity)(int s, int c, double phi, double& capacity);
    bool (*takes_part)(int s);   // in the search for the governing entry
    int none_governs;            // the governing combination and section when none takes part
    SectionCombinationTable<double>& capacity;
    SectionCombinationTable<double>& developed;
    SectionCombinationTable<double>& fraction;
    SectionCombinationTable<int>& gov_node;
    int& gov_case;
    int& gov_section;
    SectionCombinationTable<bool>* not_computed;   // where a capacity may be missing
};

bool Moment_Checked(int s) { return !Elastic(s); }
bool Shear_Checked(int s) { return !Elastic(s) && Section_Shear_Capacity_Given(s); }
bool Every_Section(int) { return true; }
bool Takes_Part_In_Shear(int s) { return Section_Shear_Capacity_Given(s) || Elastic(s); }

// Without the bending analysis a section has the capacity its input gives
// (an elastic-plastic H-pile's plastic moment) or its steel alone does (a
// steel pipe's at the combination's thrust); no other.
bool Moment_Capacity_Without_Bending(int s, int c, double phi, double& capacity) {
    const LRFDPerformance& p = lrfd_performance();
    const SectionRecord& sec = Section(s);
    if (sec.Section_Type == kSectionElasticPlastic) {
        capacity = phi * sec.Plastic_Moment_Top;
        return true;
    }
    const int k = run_state().LRFD_Thrust_Index[c];
    if (sec.Section_Type != kSectionSteelPipe || k < 1 || k > kMaxLRFDCombinations || !p.b_Pipe_Carries_Thrust[s][k])
        return false;
    capacity = phi * p.Pipe_Moment_Capacity[s][k];
    return true;
}

// An elastic-plastic section other than an H-pile: its capacity at the node
// of the greatest moment; the others at the combination's thrust.
bool Factored_Moment_Capacity(int s, int c, double phi, double& capacity) {
    if (Section(s).Section_Type == kSectionElasticPlastic && !H_Pile(s)) {
        const int node = case_tables().Section_Case_Max_Moment_Node[s][c];
        capacity = node >= 1 && node <= kNodeSlots ? phi * Node_Moment_Capacity_Of(s, node) : 0.0;
        return true;
    }
    if (!Bending_Analysed()) return Moment_Capacity_Without_Bending(s, c, phi, capacity);
    capacity = phi * Nominal_Capacity(s, c);
    return true;
}
bool Factored_Shear_Capacity(int s, int, double phi, double& capacity) {
    capacity = phi * Section(s).Shear_Capacity;
    return true;
}

LRFD_Check Moment_Check() {
    LRFDPerformance& p = lrfd_performance();
    const CaseTables& ct = case_tables();
    return {kResistMoment,        ct.Section_Case_Max_Moment, ct.Case_Node_Moment, Node_Moment_Capacity_Of,
            Moment_Checked,       Factored_Moment_Capacity,   Every_Section,       1,
            p.LRFD_Moment_Capacity, p.LRFD_Moment_Developed,  p.LRFD_Moment_Fraction, p.Gov_Moment_Node,
            p.Gov_Moment_Case,    p.Gov_Moment_Section,       &p.b_Moment_Not_Computed};
}
LRFD_Check Shear_Check() {
    LRFDPerformance& p = lrfd_performance();
    const CaseTables& ct = case_tables();
    return {kResistShear,         ct.Section_Case_Max_Shear, ct.Case_Node_Shear,    Node_Shear_Capacity_Of,
            Shear_Checked,        Factored_Shear_Capacity,   Takes_Part_In_Shear,   0,
            p.LRFD_Shear_Capacity, p.LRFD_Shear_Developed,   p.LRFD_Shear_Fraction, p.Gov_Shear_Node,
            p.Gov_Shear_Case,     p.Gov_Shear_Section,       nullptr};
}

// Whether check k had no capacity of section s in combination c.
bool Not_Computed(const LRFD_Check& k, int s, int c) { return k.not_computed && (*k.not_computed)[s][c]; }

// The developed value, the factored capacity and their fraction of every
// section in every combination, and the entry of the greatest fraction.
void Compute_Check_Results(const LRFD_Check& k) {
    const int S = Sections(), C = Combinations();
    for (int s = 1; s <= kMaxSections; ++s) {
        k.capacity[s].fill(0.0);
        k.developed[s].fill(0.0);
        k.fraction[s].fill(0.0);
        k.gov_node[s].fill(0);
        if (k.not_computed) (*k.not_computed)[s].fill(false);
    }
    for (int c = 1; c <= C; ++c) {
        const double phi = loading().LRFD_Resistance_Factors[c][k.resistance_column];
        for (int s = 1; s <= S; ++s) {
            double developed = k.section_max[s][c];
            if (!k.checked(s)) {
                k.developed[s][c] = developed;
                continue;
            }
            double capacity = 0.0;
            bool computed = true;
            if (Tapered_Elastic_Plastic(s)) {
                const Search_Result r = Node_Search(
                    s, [&](int n) { return k.node_value[c][n]; }, [&](int n) { return phi * k.node_capacity(s, n); });
                developed = r.value;
                capacity = r.capacity;
                k.gov_node[s][c] = r.node;
            } else {
                computed = k.factored_capacity(s, c, phi, capacity);
            }
            k.developed[s][c] = developed;
            k.capacity[s][c] = capacity;
            if (!computed) {   // nothing to compare with: no fraction, and it governs nothing
                (*k.not_computed)[s][c] = true;
                continue;
            }
            k.fraction[s][c] = std::fabs(developed / capacity);
        }
    }
    // Ties go to the earlier combination, then the lower section; a fraction
    // that is no number governs only as the first entry.
    k.gov_case = k.gov_section = k.none_governs;
    bool found = false;
    double best = 0.0;
    for (int c = 1; c <= C; ++c)
        for (int s = 1; s <= S; ++s) {
            if (!k.takes_part(s)) continue;
            const double f = std::fabs(k.fraction[s][c]);
            if (!found || f > best) {
                found = true;
                best = f;
                k.gov_case = c;
                k.gov_section = s;
            }
        }
}

enum class LRFD_Verdict : unsigned char { Not_Applicable, Pass, Fail };

// Pass below 1 strictly; 1 and a fraction that is no number FAIL; a section
// the check does not cover has none.
LRFD_Verdict Verdict(const LRFD_Check& k, int s, int c) {
    if (!k.checked(s) || Not_Computed(k, s, c)) return LRFD_Verdict::Not_Applicable;
    return std::fabs(k.fraction[s][c]) < 1.0 ? LRFD_Verdict::Pass : LRFD_Verdict::Fail;
}

// Whether check k had no capacity for some section in some combination.
bool Any_Not_Computed(const LRFD_Check& k) {
    for (int c = 1; c <= Combinations(); ++c)
        for (int s = 1; s <= Sections(); ++s)
            if (Not_Computed(k, s, c)) return true;
    return false;
}

// The FAIL verdicts of a check over every section and combination.
int Count_Fails(const LRFD_Check& k) {
    int fails = 0;
    for (int c = 1; c <= Combinations(); ++c)
        for (int s = 1; s <= Sections(); ++s)
            if (Verdict(k, s, c) == LRFD_Verdict::Fail) ++fails;
    return fails;
}

// Walks the layout's positions: a code outside 1..15 writes nothing, not
// even the gap.
template <class Item>
void Write_Layout_Row(Item item) {
    const LRFDPerformance& p = lrfd_performance();
    Write_Coded_Row(p.LRFD_Column_List, 15, 15, p.LRFD_Column_Gap, item);
}

void Write_Header() {
    const LRFDPerformance& p = lrfd_performance();
    const int units = options().IUNITS;
    const int W = p.LRFD_Field_Width;
    for (int row = 1; row <= 5; ++row) {
        if (row == 5 && units != IUNITS_USCS && units != IUNITS_SI) continue;
        const int cell = row == 5 && units == IUNITS_SI ? 5 : row - 1;
        Write_Layout_Row([&](int code) {
            if (code == 1) Write_Text_Open(kOwnWidthCells[0][row - 1]);
            else if (code == 2) Write_Text_Open(kOwnWidthCells[1][row - 1]);
            else if (code == 11) Write_Text_Open(kOwnWidthCells[2][row - 1]);
            else Write_Label_At_Column(kCells[code][cell], W);
        });
    }
    Write_Layout_Row([&](int code) {
        if (code == 1) Write_Text_Open("----");
        else if (code == 2) Write_Text_Open("-------");
        else if (code == 11) Write_Text_Open(std::string(45, '-'));
        else Write_Text_Open(std::string(static_cast<std::size_t>(W), '-'));
    });
}

void Write_Verdict(LRFD_Verdict v, int W) {
    const std::string_view text = v == LRFD_Verdict::Pass ? kVerdictPass : v == LRFD_Verdict::Fail ? kVerdictFail : kVerdictNA;
    Write_Label_At_Column(text.substr(0, 10), W);
}

void Write_Factor(double phi, int W) { Write_Label_At_Column(fmt::F(phi, 7, 2) + "   ", W); }

void Write_Rows(const LRFD_Check& moment, const LRFD_Check& shear) {
    const LRFDPerformance& p = lrfd_performance();
    const Loading& ld = loading();
    const CaseTables& ct = case_tables();
    const int W = p.LRFD_Field_Width;
    for (int c = 1; c <= Combinations(); ++c) {
        const CaseSummaryResults& r = ct.Case_Summary_Results[c];
        for (int s = 1; s <= Sections(); ++s) {
            const bool elastic = Elastic(s);
            const bool no_shear_capacity = !elastic && !Section_Shear_Capacity_Given(s);
            const bool no_moment_capacity = Not_Computed(moment, s, c);
            Write_Layout_Row([&](int code) {
                switch (code) {
                    case 1:
                        if (s == 1) {
                            int w = 3;
                            Write_Integer_Width(c, w);
                            Write_Blanks(1);
                        } else {
                            Write_Blanks(4);
                        }
                        break;
                    case 2: {
                        int w = 4;
                        Write_Integer_Width(s, w);
                        Write_Blanks(3);
                        break;
                    }
                    case 3: Write_Factor(ld.LRFD_Resistance_Factors[c][kResistMoment], W); break;
                    case 4:
                        if (elastic) Write_Label_At_Column(kInfinite, W);
                        else if (no_moment_capacity) Write_Label_At_Column(kNotComputed, W);
                        else Write_Real_Width(p.LRFD_Moment_Capacity[s][c], W);
                        break;
                    case 5: Write_Real_Width(p.LRFD_Moment_Developed[s][c], W); break;
                    case 6:
                        if (elastic || no_moment_capacity) Write_Label_At_Column(kNotApplicable, W);
                        else Write_Real_Width(p.LRFD_Moment_Fraction[s][c], W);
                        break;
                    case 7: Write_Verdict(Verdict(moment, s, c), W); break;
                    case 8: Write_Real_Width(p.LRFD_Shear_Developed[s][c], W); break;
                    case 9: Write_Real_Width(r.Head_Deflection, W); break;
                    case 10: Write_Real_Width(r.Head_Rotation, W); break;
                    case 11: report().write().aw(ld.LRFD_Combination_Names[c].view(), 45).stay(); break;
                    case 12: Write_Factor(ld.LRFD_Resistance_Factors[c][kResistShear], W); break;
                    case 13:
                        if (elastic) Write_Label_At_Column(kInfinite, W);
                        else if (no_shear_capacity) Write_Label_At_Column(kNotApplicable, W);
                        else Write_Real_Width(p.LRFD_Shear_Capacity[s][c], W);
                        break;
                    case 14:
                        if (elastic || no_shear_capacity) Write_Label_At_Column(kNotApplicable, W);
                        else Write_Real_Width(p.LRFD_Shear_Fraction[s][c], W);
                        break;
                    case 15:
                        if (no_shear_capacity) Write_Label_At_Column(kNotApplicable, W);
                        else Write_Verdict(Verdict(shear, s, c), W);
                        break;
                }
            });
        }
    }
}

// A value after "= ": formatted into a text first (a decimal point in every
// report), left-adjusted.
void Write_Value_Line(std::string_view label, const std::string& value, std::string_view unit) {
    report().write().a(label).a(value).a(unit);
}

void Write_Section_Line(int s) {
    Record r = report().write();
    r.a("Pile Section No.                      = ").i(s);
    if (s >= 1 && s <= kMaxSections && Section(s).b_Tapered) r.a("  (Note this section is tapered)");
}

}  // namespace

bool Section_Shear_Capacity_Given(int s) { return Section(s).Shear_Capacity > 0.0; }

bool Any_Section_Shear_Capacity_Given() {
    for (int s = 1; s <= Sections(); ++s)
        if (Section_Shear_Capacity_Given(s)) return true;
    return false;
}

void Compute_LRFD_Results() {
    if (!Bending_Analysed()) Compute_Pipe_Capacities();
    Compute_Check_Results(Moment_Check());
    Compute_Check_Results(Shear_Check());
}

void Write_LRFD_Section_Table() {
    LRFDPerformance& p = lrfd_performance();
    Compute_LRFD_Results();
    const LRFD_Check moment = Moment_Check(), shear = Shear_Check();
    // The failures of the checks whose verdicts the table shows.
    bool shows_moment = false, shows_shear = false;
    for (int k = 1; k <= 15; ++k) {
        shows_moment = shows_moment || p.LRFD_Column_List[k] == kMomentVerdictColumn;
        shows_shear = shows_shear || p.LRFD_Column_List[k] == kShearVerdictColumn;
    }
    p.LRFD_Fail_Count = (shows_moment ? Count_Fails(moment) : 0) + (shows_shear ? Count_Fails(shear) : 0);
    for (int f = 0; f < p.LRFD_Fail_Count; ++f) Count_Warning(-400);
    Write_Header();
    Write_Rows(moment, shear);
    bool tapered = false;
    for (int s = 1; s <= Sections(); ++s) tapered = tapered || Tapered_Elastic_Plastic(s);
    if (tapered) {
        report().write().nl().a(kTaperedNote[0]);
        report().write().a(kTaperedNote[1]);
    }
    bool shows_capacity = false;
    for (int k = 1; k <= 15; ++k) shows_capacity = shows_capacity || p.LRFD_Column_List[k] == kMomentCapacityColumn;
    const bool missing = shows_capacity && Any_Not_Computed(moment);
    if (missing) {
        report().write().nl().a(kNotComputedNote[0]);
        report().write().a(kNotComputedNote[1]);
    }
    if (p.LRFD_Fail_Count != 0)
        report().write().nl().i(p.LRFD_Fail_Count).a(" LRFD load combinations have failed.");
    else if (missing)
        report().write().nl().a(kNoneFailedOfComputed);
    else
        report().write().nl().a("All LRFD load combinations have passed for all pile sections.");
}

void Write_LRFD_Governing_Case() {
    const LRFDPerformance& p = lrfd_performance();
    const bool us = options().IUNITS == IUNITS_USCS;
    Channel& rep = report();

    int c = p.Gov_Moment_Case, s = p.Gov_Moment_Section;
    rep.write().nl(2).a("The load case and pile section with the greatest level of developed moment ");
    rep.write().a("capacity:").nl();
    rep.write().a("LRFD Load Case No.                    = ").i(c);
    Write_Section_Line(s);
    const bool in_tables = s >= 1 && s <= kMaxSections && c >= 1 && c <= kMaxLRFDCombinations;
    int n = in_tables ? p.Gov_Moment_Node[s][c] : 0;
    if (n != 0) {
        rep.write().a("Node Number of Max. Developed Moment  = ").i(n);
        Write_Value_Line("Depth of Maximum Developed Moment     = ", Fixed_Text_Left(Node_Depth_In_Report_Units(n), 15, 2), us ? " ft" : " m");
        Write_Value_Line("Maximum Developed Bending Moment      = ",
                         Fixed_Text_Left(p.LRFD_Moment_Developed[s][c], 15, 0), us ? " in-lbs" : " kN-m");
        Write_Value_Line("Factored Moment Capacity at Node      = ",
                         Fixed_Text_Left(p.LRFD_Moment_Capacity[s][c], 15, 0), us ? " in-lbs" : " kN-m");
        Write_Value_Line("Fraction of Allowable Moment Capacity = ",
                         Elastic(s) ? std::string("N/A") : Fixed_Text_Left(p.LRFD_Moment_Fraction[s][c], 10, 4), "");
    }

    if (!Any_Section_Shear_Capacity_Given() || p.Gov_Shear_Case == 0) return;
    c = p.Gov_Shear_Case;
    s = p.Gov_Shear_Section;
    rep.write().nl(2).a("The load case and pile section with the greatest level of developed shear ");
    rep.write().a("capacity:").nl();
    rep.write().a("LRFD Load Case No.                    = ").i(c);
    Write_Section_Line(s);
    n = p.Gov_Shear_Node[s][c];
    if (n == 0) return;
    rep.write().a("Node Number of Maximum Shear Force    = ").i(n);
    Write_Value_Line("Depth of Maximum Developed Shear      = ", Fixed_Text_Left(Node_Depth_In_Report_Units(n), 15, 2), us ? " ft" : " m ");
    Write_Value_Line("Maximum Developed Shear Force         = ", Fixed_Text_Left(p.LRFD_Shear_Developed[s][c], 15, 2),
                     us ? " lbs" : " kN ");
    Write_Value_Line("Factored Shear Capacity at Node       = ", Fixed_Text_Left(p.LRFD_Shear_Capacity[s][c], 15, 2),
                     us ? " lbs" : " kN ");
    Write_Value_Line("Fraction of Allowable Shear Capacity  = ",
                     Elastic(s) ? std::string("N/A") : Fixed_Text_Left(p.LRFD_Shear_Fraction[s][c], 10, 4), "");
}

}  // namespace kavro
