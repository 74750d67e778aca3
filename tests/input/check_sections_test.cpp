// Input Error 80: sections whose stiffness only the nonlinear bending analysis gives.
#include <string>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/check_sections.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro {
namespace {

TEST(CheckSections, NeedsTheBendingAnalysis) {
    struct Case { int analysis_type; int type2; bool error; };
    std::vector<Case> cases;
    for (int t = 0; t <= 14; ++t) {
        const bool nonlinear = t <= 3 || (t >= 5 && t <= 10) || t == 13;
        cases.push_back({0, t, nonlinear});
        cases.push_back({3, t, false});   // ComputeEIOnly NO
        cases.push_back({2, t, false});   // ComputeEIOnly YES
    }
    for (const Case& c : cases) {
        Reset_All_Storage();
        options().i_Analysis_Type = c.analysis_type;
        PileSections& ps = pile_sections();
        ps.Num_Sections = 2;
        ps.Section_Record[1].Section_Type = 11;
        ps.Section_Record[2].Section_Type = c.type2;
        test::CapturedReport rep;
        test::Expect_Result_Matches_Status(Check_Sections_Need_Bending_Analysis());
        const std::string text = rep.text();
        EXPECT_EQ(run_status().i_Error_Code, c.error ? 180 : 0) << c.analysis_type << " " << c.type2;
        if (!c.error) continue;
        EXPECT_NE(text.find("\n\n**** Input Data Error No. 80 ****\n\nSection 2 (type " + std::to_string(c.type2) +
                            ") needs the nonlinear bending analysis; add the option line ComputeEIOnly NO.\n\n"),
                  std::string::npos)
            << text;
    }
    Reset_All_Storage();
}

}  // namespace
}  // namespace kavro
