#include "input/read_input_data.h"

#include <string_view>

#include "engine/base/channels.h"
#include "engine/base/run_status.h"
#include "input/block_readers.h"
#include "input/check_sections.h"
#include "input/input_file.h"

namespace kavro {

namespace {

struct Block {
    std::string_view keyword;
    void (*read)();
};

// Keywords in the order they are tested.
constexpr Block kBlocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_PileHead_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

}  // namespace

void Read_Input_Data() {
    messages().write().a("Input of data begun").nl();
    InputFile& f = input_file();
    FixedText<kInputLineLength> line;
    for (;;) {
        f.set_block("");
        if (!Read_Text_Line(line)) return;
        if (line == "END") break;
        const Block* hit = nullptr;
        for (const Block& b : kBlocks)
            if (line == b.keyword) { hit = &b; break; }
        if (!hit) {
            Stop_Unrecognized_Line(line.view());
            return;
        }
        f.set_block(hit->keyword);
        hit->read();
        if (Run_Failed()) return;
    }
    f.set_block("");
    Check_Sections_Need_Bending_Analysis();
    if (Run_Failed()) return;
    Build_Thrust_List_After_End();
}

}  // namespace kavro
