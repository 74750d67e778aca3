#include "input/check_sections.h"

#include <string>

#include "base/format.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/pile_sections.h"

namespace kavro {

namespace {

// The reader fills an elastic EI only for steel pipes (4), elastic (11) and
// elastic-plastic (12) sections; the others get theirs from the moment-curvature
// tables. Micropiles (14) are rejected elsewhere.
bool Needs_Bending_Analysis(int type) { return (type >= 0 && type <= 3) || (type >= 5 && type <= 10) || type == 13; }

}  // namespace

bool Check_Sections_Need_Bending_Analysis() {
    if (options().i_Analysis_Type != 0) return true;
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

}  // namespace kavro
