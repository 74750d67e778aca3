#include "input/check_sections.h"

#include <string>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "input/input_mei_curves.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// The reader fills an elastic EI only for steel pipes (4), elastic (11) and
// elastic-plastic (12) sections; the others get theirs from the moment-curvature
// tables. Micropiles (14) are rejected elsewhere.
bool Needs_Bending_Analysis(int type) {
    const Section_Type* row = Find_Section_Type(type);
    if (!row) return false;
    const Section_Body b = row->body;
    return b == Section_Body::Concrete_Bars || b == Section_Body::Concrete_Strands || b == Section_Body::Input_Curves;
}

constexpr const char* kError64 = "**** Input Data Error No. 64 ****";

// Sections whose curves the section computations build at the run's thrusts.
bool Computed_At_Run_Thrusts(int type) {
    const Section_Type* row = Find_Section_Type(type);
    if (!row) return false;
    const Section_Body b = row->body;
    return b == Section_Body::Concrete_Bars || b == Section_Body::Steel_Pipe || b == Section_Body::Concrete_Strands;
}

// Sections whose curves the bending analysis builds at the axial thrusts of
// the loading cases: those computed at the run's thrusts and elastic-plastic
// sections (types 0 to 10 and 12).
bool Curves_At_Loading_Thrusts(int type) {
    const Section_Type* row = Find_Section_Type(type);
    return Computed_At_Run_Thrusts(type) || (row && row->body == Section_Body::Elastic_Plastic);
}

bool Same_Thrusts(const SectionRecord& a, const SectionRecord& b) {
    if (a.Input_MEI_Num_Curves != b.Input_MEI_Num_Curves) return false;
    for (int k = 1; k <= a.Input_MEI_Num_Curves; ++k)
        if (a.Input_MEI_Thrust[k] != b.Input_MEI_Thrust[k]) return false;
    return true;
}

// Why curve k cannot be stored or searched, or "" when it can. The curvature
// is the one the table will hold (moment / EI in table units), and it must
// rise from the zero point that the table puts in front of the curve; along a
// refined segment M / EI then rises too.
std::string Curve_Fault(const SectionRecord& sec, int k, int units) {
    const int v = sec.Input_MEI_Num_Points[k];
    const auto& M = sec.Input_MEI_Moment[k];
    const auto& EI = sec.Input_MEI_EI[k];
    if (v <= 0) return "it has no points";
    const Input_MEI_Refinement r = Refine_Input_MEI_Curve(v, M[1]);
    if (r.stored_points == 0) return "its only point has a moment of 0";
    bool has_previous = r.zero_points == 1;
    double previous = 0.0;
    for (int p = 1; p <= v; ++p) {
        if (!(EI[p] > 0.0)) return "the EI at point " + fmt::I(p) + " is 0 or less";
        const double phi = To_MEI_Table_Units(M[p], units) / To_MEI_Table_Units(EI[p], units);
        if (has_previous && !(phi > previous)) return "the curvature does not increase at point " + fmt::I(p);
        has_previous = true;
        previous = phi;
    }
    if (k >= 2 && !(To_MEI_Table_Units(sec.Input_MEI_Thrust[k], units) >
                    To_MEI_Table_Units(sec.Input_MEI_Thrust[k - 1], units)))
        return "its axial thrust is not above that of curve " + fmt::I(k - 1);
    return "";
}

[[nodiscard]] bool Stop_Input_MEI_Section(const std::string& text) {
    Write_Message_And_Report({"", "", kError64, "", text, ""});
    return Stop_Input_Error(64);
}

}  // namespace

bool Check_Sections_Need_Bending_Analysis() {
    if (options().i_Analysis_Type != i_Analysis_Elastic) return true;
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= ps.Num_Sections && s <= kMaxSections; ++s) {
        const int type = ps.Section_Record[s].Section_Type;
        if (!Needs_Bending_Analysis(type)) continue;
        const std::string text = "Section " + fmt::I(s) + " (type " + fmt::I(type) +
                                 ") needs the nonlinear bending analysis; add the option line ComputeEIOnly NO.";
        Write_Message_And_Report({"", "", "**** Input Data Error No. 80 ****", "", text, ""});
        return Stop_Input_Error(80);
    }
    return true;
}

bool Check_Interaction_Option() {
    const AnalysisOptions& o = options();
    if (!o.b_ComputeInteraction) return true;
    // Only a full analysis without LRFD takes its thrusts from the reader's
    // list (an LRFD one from its combinations, a job without a ComputeEIOnly
    // line computes no curves), and the list holds a thrust only when there
    // are loading cases: with none it is empty with or without the option.
    if (o.i_Analysis_Type != i_Analysis_Full || o.b_UseLRFD || loading().Num_Load_Cases <= 0) return true;
    const PileSections& ps = pile_sections();
    const int n = ps.Num_Sections < kMaxSections ? ps.Num_Sections : kMaxSections;
    // Input curves (type 13) bring their own thrusts, which every section
    // shares (Input Error 64 has refused the sections that could not).
    for (int s = 1; s <= n; ++s)
        if (ps.Section_Record[s].Section_Type == kSectionInputMEI) return true;
    for (int s = 1; s <= n; ++s) {
        const int type = ps.Section_Record[s].Section_Type;
        if (!Curves_At_Loading_Thrusts(type)) continue;
        const std::string text = "The option ComputeInteraction YES leaves section " + fmt::I(s) + " (type " +
                                 fmt::I(type) +
                                 ") without moment-curvature curves: it leaves the axial thrusts to an interaction "
                                 "diagram, which this engine does not compute.";
        Write_Message_And_Report({"", "", "**** Input Data Error No. 7 ****", "", text,
                                  "Leave the option out: the curves are then computed at the axial loads of the "
                                  "loading cases.",
                                  ""});
        return Stop_Input_Error(7);
    }
    return true;
}

bool Check_Input_MEI_Sections() {
    const PileSections& ps = pile_sections();
    const AnalysisOptions& o = options();
    const int n = ps.Num_Sections < kMaxSections ? ps.Num_Sections : kMaxSections;
    int first_mei = 0;
    for (int s = 1; s <= n; ++s) {
        const SectionRecord& sec = ps.Section_Record[s];
        if (sec.Section_Type != kSectionInputMEI) continue;
        const std::string head = "Section " + fmt::I(s);
        const std::string combined = head + ": a section with input moment-curvature curves cannot be combined with section ";
        for (int t = 1; t <= n; ++t) {
            if (!Computed_At_Run_Thrusts(ps.Section_Record[t].Section_Type)) continue;
            return Stop_Input_MEI_Section(combined + fmt::I(t) + ", whose curves are computed at other axial thrusts.");
        }
        if (first_mei == 0) {
            first_mei = s;
        } else if (!Same_Thrusts(sec, ps.Section_Record[first_mei])) {
            return Stop_Input_MEI_Section(combined + fmt::I(first_mei) + ", whose input curves have other axial thrusts.");
        }
        if (sec.Input_MEI_Num_Curves <= 0 && o.i_Analysis_Type != i_Analysis_EI_Only) {
            return Stop_Input_MEI_Section(head + ": no moment-curvature curve is given; a lateral analysis needs one.");
        }
        for (int k = 1; k <= sec.Input_MEI_Num_Curves; ++k) {
            const std::string fault = Curve_Fault(sec, k, o.IUNITS);
            if (fault.empty()) continue;
            return Stop_Input_MEI_Section(head + ", moment-curvature curve " + fmt::I(k) + ": " + fault + ".");
        }
    }
    return true;
}

}  // namespace kavro
