#include "input/read_input_data.h"

#include <string_view>

#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "input/block_readers.h"
#include "input/check_positive_section_values.h"
#include "input/check_sections.h"
#include "input/check_soil_layers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"

namespace kavro {

namespace {

struct Block {
    std::string_view keyword;
    bool (*read)();
    // The block's values are scaled by the unit system in force while it is
    // read, so the Units option must come first.
    bool needs_units = false;
};

// Keywords in the order they are tested.
constexpr Block kBlocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Sections, true},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_PileHead_Loading, true},
    {"SOIL MOVEMENTS", Read_Soil_Movements, true},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

[[nodiscard]] bool Stop_Block_Before_Units(std::string_view keyword) {
    const std::string text =
        "The block " + std::string(keyword) + " comes before the Units option; put the OPTIONS block first.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 76 ****", "", text, ""});
    return Stop_Input_Error(76);
}

[[nodiscard]] bool Stop_Option_Missing(std::string_view name) {
    const std::string text = "The option " + std::string(name) + " is missing from the OPTIONS block; this analysis needs it.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 93 ****", "", text, ""});
    return Stop_Input_Error(93);
}

}  // namespace

std::string Title_Keyword_Note() {
    // A TITLE block given fewer than its five lines takes the next block's
    // keyword as a title line, and the error shows up lines further down.
    const ProblemData& pd = problem_data();
    for (int k = 1; k <= kTitleLines; ++k)
        for (const Block& b : kBlocks)
            if (pd.Title_Lines[k] == b.keyword)
                return "The TITLE block reads five lines; its line " + std::to_string(k) + " was the keyword " +
                       std::string(b.keyword) + ".";
    return "";
}

std::vector<std::string_view> Input_Block_Keywords() {
    std::vector<std::string_view> keywords;
    for (const Block& b : kBlocks) keywords.push_back(b.keyword);
    return keywords;
}

bool Check_Input_At_End() {
    const AnalysisOptions& o = options();
    // Options may be spread over several OPTIONS blocks: only the whole file
    // tells whether one is missing.
    if (o.IUNITS == 0) return Stop_Option_Missing("Units");
    if (o.i_Analysis_Type != i_Analysis_EI_Only) {
        const struct {
            bool given;
            std::string_view name;
        } required[] = {
            {o.b_Given_Pile_Increments, "NumberPileIncrements"},
            {o.b_Given_Iterations_Limit, "IterationsLimit"},
            {o.b_Given_Max_Deflection_Limit, "MaxDeflectionLimit"},
            {o.b_Given_Convergence_Tolerance, "ConvergenceTolerance"},
        };
        for (const auto& r : required) {
            if (r.given) continue;
            return Stop_Option_Missing(r.name);
        }
    }
    // The stiffness matrix stores at most 101 points; an unused block may say more.
    const int k_points = problem_data().Kmatrix_Data.Num_Points;
    if (o.b_ComputeKmatrix && (k_points < 0 || k_points > kMaxAnalysisSteps)) {
        return Stop_Count_Out_Of_Range(k_points, "FOUNDATION STIFFNESS", 0, kMaxAnalysisSteps);
    }
    // Likewise its codes: only an analysis that runs needs cases to run.
    if (o.b_ComputeKmatrix) {
        KmatrixData& km = edit_problem_data().Kmatrix_Data;
        if (!Code_Is_One_Of("FOUNDATION STIFFNESS", "computation method", km.Method_Code, {0, 1, 2})) return false;
        if (!Code_Is_One_Of("FOUNDATION STIFFNESS", "distribution", km.Distribution, {0, 1})) return false;
        km.Method = static_cast<Kmatrix_Method>(km.Method_Code);
    }
    return Check_Loading_At_End();
}

bool Read_Input_Data() {
    messages().write().a("Input of data begun").nl();
    InputFile& f = input_file();
    FixedText<kInputLineLength> line;
    for (;;) {
        f.set_block("");
        if (!Read_Text_Line(line)) return false;
        if (line == "END") break;
        const Block* hit = nullptr;
        for (const Block& b : kBlocks)
            if (line == b.keyword) { hit = &b; break; }
        if (!hit) return Stop_Unrecognized_Line(line.view());
        if (hit->needs_units && options().IUNITS == 0) return Stop_Block_Before_Units(hit->keyword);
        f.set_block(hit->keyword);
        if (!hit->read()) return false;
    }
    f.set_block("");
    if (!Check_Input_At_End()) return false;
    if (!Check_Sections_Need_Bending_Analysis()) return false;
    if (!Check_Positive_Section_Values()) return false;
    if (!Check_Epsilon_50_On_Pile_Widths()) return false;
    if (!Check_Stiffest_Curves_On_Pile()) return false;
    Complete_Input_MEI_Curves();
    if (!Check_Input_MEI_Sections()) return false;
    if (!Check_Interaction_Option()) return false;

    // Interaction diagrams take their thrusts from the input (this engine
    // draws none: Check_Interaction_Option has ended every run whose loading
    // cases this would leave without curves); a job without sections has no
    // moment-curvature curves to compute.
    if (options().b_ComputeInteraction) return true;
    if (pile_sections().Num_Sections <= 0) return true;
    Build_Thrust_List_After_End();
    return true;
}

}  // namespace kavro
