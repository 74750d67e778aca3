// Input Error 80: sections whose stiffness only the nonlinear bending analysis
// gives; the curves of input moment-curvature sections completed at "END" and
// Input Error 64 on them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/block_readers.h"
#include "input/check_sections.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro {
namespace {

// Section 1 is type 11 in every case, and no case refuses that type, so any error names Section 2.
// The type of Section 2 runs from 0 to 14 under analysis types 0, 3 and 2.
TEST(CheckSections, NeedsTheBendingAnalysis) {
    struct Case { int analysis_type; int type2; bool error; };
    std::vector<Case> cases;
    for (int t = 0; t <= 14; ++t) {
        // Types 0-3, 5-10 and 13 need the nonlinear analysis, and only under analysis type 0 are
        // they refused. Types 4, 11, 12 and 14 pass under every analysis type.
        const bool nonlinear = t <= 3 || (t >= 5 && t <= 10) || t == 13;
        cases.push_back({0, t, nonlinear});
        cases.push_back({3, t, false});   // ComputeEIOnly NO
        cases.push_back({2, t, false});   // ComputeEIOnly YES
    }
    for (const Case& c : cases) {
        // Options and sections are shared storage; without this reset, a section or analysis type
        // from the case before would remain.
        Reset_All_Storage();
        edit_options().i_Analysis_Type = c.analysis_type;
        PileSections& ps = edit_pile_sections();
        ps.Num_Sections = 2;
        ps.Section_Record[1].Section_Type = 11;
        ps.Section_Record[2].Section_Type = c.type2;
        // Created before the check runs, so the box the check writes is collected in rep.text().
        test::CapturedReport rep;
        test::Expect_Result_Matches_Status(Check_Sections_Need_Bending_Analysis());
        const std::string text = rep.text();
        // Input Error 80 sets i_Error_Code to 180; a passing case must leave it at 0.
        EXPECT_EQ(run_status().i_Error_Code, c.error ? 180 : 0) << c.analysis_type << " " << c.type2;
        if (!c.error) continue;
        EXPECT_NE(text.find("\n\n**** Input Data Error No. 80 ****\n\nSection 2 (type " + std::to_string(c.type2) +
                            ") needs the nonlinear bending analysis; add the option line ComputeEIOnly NO.\n\n"),
                  std::string::npos)
            << text;
    }
    // Reset again so the next test does not start from this loop's last case.
    Reset_All_Storage();
}

// ---- input moment-curvature sections ----------------------------------------

void Reset_Section_Check_Storage() {
    // Only run status, options and sections are reset: the three stores these tests set and read,
    // unlike the Reset_All_Storage above.
    Reset_Storage(run_status());
    Reset_Storage(edit_options());
    Reset_Storage(edit_pile_sections());
}

struct MEIPoint { double M, second; };   // moment and EI (or curvature for input -13)

// Section s of type 13 with curves {thrust, points}; given_as_curvature for -13.
void Set_Curves(int s, const std::vector<std::pair<double, std::vector<MEIPoint>>>& curves,
                bool given_as_curvature = false) {
    PileSections& ps = edit_pile_sections();
    SectionRecord& r = ps.Section_Record[s];
    r.Section_Type = kSectionInputMEI;
    r.b_Input_MEI = true;
    // The two flags are set opposite, so one column is the given one and the other is left for
    // Complete_Input_MEI_Curves to fill.
    r.b_MEI_Given_As_EI = !given_as_curvature;
    r.b_MEI_Given_As_Curvature = given_as_curvature;
    // The arrays are 1-based: curve k and point p read curves[k - 1] and pts[p - 1]. An empty
    // curves vector gives Input_MEI_Num_Curves of 0.
    r.Input_MEI_Num_Curves = static_cast<int>(curves.size());
    for (int k = 1; k <= r.Input_MEI_Num_Curves; ++k) {
        r.Input_MEI_Thrust[k] = curves[k - 1].first;
        const auto& pts = curves[k - 1].second;
        r.Input_MEI_Num_Points[k] = static_cast<int>(pts.size());
        for (int p = 1; p <= r.Input_MEI_Num_Points[k]; ++p) {
            r.Input_MEI_Moment[k][p] = pts[p - 1].M;
            (given_as_curvature ? r.Input_MEI_Curvature : r.Input_MEI_EI)[k][p] = pts[p - 1].second;
        }
    }
    // Num_Sections only rises: setting section 3 makes three sections, and setting section 2
    // afterwards keeps three.
    if (s > ps.Num_Sections) ps.Num_Sections = s;
}

// Reused under other thrusts by the combination cases; its two curvatures rise, so it is a sound
// curve.
const std::vector<MEIPoint> kRising = {{1000.0, 4e9}, {3000.0, 3e9}};   // 2.5e-7, then 1e-6 rad/in

// A full US analysis: section 1 elastic, section 2 with two sound curves.
void Set_Sound_MEI_Job() {
    Reset_Section_Check_Storage();
    edit_options().IUNITS = IUNITS_USCS;
    edit_options().i_Analysis_Type = i_Analysis_Full;
    edit_pile_sections().Section_Record[1].Section_Type = kSectionElastic;
    // The second curve's curvatures are 0 / 4e9 = 0 and 2000 / 2e9 = 1e-6, which rise. A section 3
    // combined with this one must repeat the thrusts 0 and 500.
    Set_Curves(2, {{0.0, kRising}, {500.0, {{0.0, 4e9}, {2000.0, 2e9}}}});
}

std::vector<MEIPoint> Long_Curve(double m0) {
    std::vector<MEIPoint> pts;
    // 80 points of moment m0 to m0 + 7900 at a constant EI of 4e9, so the curvature rises by 100 /
    // 4e9 = 2.5e-8 per point. From -1000, the first curvature is -2.5e-7.
    for (int p = 0; p < 80; ++p) pts.push_back({m0 + 100.0 * p, 4e9});
    return pts;
}

TEST(InputMEIChecks, OneRowPerReason) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string text;   // "" when the job is sound
    };
    const std::string combined = ": a section with input moment-curvature curves cannot be combined with section ";
    // Worked cases: in "a curvature that falls", the curvatures are 1000 / 4e9 = 2.5e-7, 3000 /
    // 3e9 = 1e-6 and 3500 / 7e9 = 5e-7, so point 3 is named. In "a curvature that repeats", 1000 /
    // 4e9 and 2000 / 8e9 are both 2.5e-7, so point 2 is named. In "thrusts that fall", curve 3's
    // 900 is above curve 2's 0, so only curve 2 is named.
    const std::vector<Case> cases = {
        {"sound", [] {}, ""},
        {"a concrete section", [] { edit_pile_sections().Section_Record[1].Section_Type = 1; },
         "Section 2" + combined + "1, whose curves are computed at other axial thrusts."},
        {"a steel pipe below", [] { edit_pile_sections().Section_Record[3].Section_Type = 4; edit_pile_sections().Num_Sections = 3; },
         "Section 2" + combined + "3, whose curves are computed at other axial thrusts."},
        {"elastic-plastic sections share the list", [] { edit_pile_sections().Section_Record[1].Section_Type = 12; }, ""},
        {"a second section with other thrusts",
         [] { Set_Curves(3, {{0.0, kRising}, {600.0, kRising}}); },
         "Section 3" + combined + "2, whose input curves have other axial thrusts."},
        {"a second section with fewer curves", [] { Set_Curves(3, {{0.0, kRising}}); },
         "Section 3" + combined + "2, whose input curves have other axial thrusts."},
        {"a second section with the same thrusts", [] { Set_Curves(3, {{0.0, kRising}, {500.0, kRising}}); }, ""},
        {"no curves in a lateral analysis", [] { Set_Curves(2, {}); },
         "Section 2: no moment-curvature curve is given; a lateral analysis needs one."},
        {"no curves in an EI-only run",
         [] {
             // An EI-only run needs no curve, so the same empty section that the lateral analysis
             // refuses passes here.
             edit_options().i_Analysis_Type = i_Analysis_EI_Only;
             Set_Curves(2, {});
         },
         ""},
        {"a curve without points", [] { Set_Curves(2, {{0.0, {}}}); },
         "Section 2, moment-curvature curve 1: it has no points."},
        {"one point of moment 0", [] { Set_Curves(2, {{0.0, kRising}, {500.0, {{0.0, 4e9}}}}); },
         "Section 2, moment-curvature curve 2: its only point has a moment of 0."},
        {"one point of another moment", [] { Set_Curves(2, {{0.0, {{500.0, 4e9}}}}); }, ""},
        {"an EI of 0", [] { Set_Curves(2, {{0.0, {{1000.0, 4e9}, {3000.0, 0.0}}}}); },
         "Section 2, moment-curvature curve 1: the EI at point 2 is 0 or less."},
        {"a negative EI", [] { Set_Curves(2, {{0.0, {{-1000.0, -4e9}, {3000.0, 3e9}}}}); },
         "Section 2, moment-curvature curve 1: the EI at point 1 is 0 or less."},
        {"a curvature that falls", [] { Set_Curves(2, {{0.0, {{1000.0, 4e9}, {3000.0, 3e9}, {3500.0, 7e9}}}}); },
         "Section 2, moment-curvature curve 1: the curvature does not increase at point 3."},
        {"a curvature that repeats", [] { Set_Curves(2, {{0.0, {{1000.0, 4e9}, {2000.0, 8e9}}}}); },
         "Section 2, moment-curvature curve 1: the curvature does not increase at point 2."},
        // The table puts a point of curvature 0 in front of this curve.
        {"a first curvature below the zero point", [] { Set_Curves(2, {{0.0, {{-1000.0, 4e9}, {3000.0, 3e9}}}}); },
         "Section 2, moment-curvature curve 1: the curvature does not increase at point 1."},
        // A long curve is stored as it stands, without the zero point.
        {"a long curve from a negative moment", [] { Set_Curves(2, {{0.0, Long_Curve(-1000.0)}}); }, ""},
        {"a curve starting at curvature 0", [] { Set_Curves(2, {{0.0, {{0.0, 4e9}, {3000.0, 3e9}}}}); }, ""},
        {"thrusts that do not rise", [] { Set_Curves(2, {{500.0, kRising}, {500.0, kRising}}); },
         "Section 2, moment-curvature curve 2: its axial thrust is not above that of curve 1."},
        {"thrusts that fall", [] { Set_Curves(2, {{500.0, kRising}, {0.0, kRising}, {900.0, kRising}}); },
         "Section 2, moment-curvature curve 2: its axial thrust is not above that of curve 1."},
        // Given as moment and curvature: a second point at curvature 0 has EI 0.
        {"a curvature of 0 after the first point",
         [] { Set_Curves(2, {{0.0, {{0.0, 0.0}, {100.0, 0.001}, {200.0, 0.0}}}}, true); },
         "Section 2, moment-curvature curve 1: the EI at point 3 is 0 or less."},
        {"moment and curvature from curvature 0", [] { Set_Curves(2, {{0.0, {{0.0, 0.0}, {100.0, 0.001}}}}, true); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the sound job, so a change never carries into the next case.
        Set_Sound_MEI_Job();
        c.change();
        test::CapturedReport rep;
        // Completed before it is checked, as at END: a curve given as moment and EI is checked on
        // curvatures that the completion fills in.
        Complete_Input_MEI_Curves();
        const bool ok = Check_Input_MEI_Sections();
        const std::string text = rep.text();
        EXPECT_EQ(ok, c.text.empty());
        // Input Error 64 sets i_Error_Code to 164, and the check returns false just when a text is
        // expected.
        EXPECT_EQ(run_status().i_Error_Code, c.text.empty() ? 0 : 164);
        if (c.text.empty()) continue;
        EXPECT_NE(text.find("\n\n**** Input Data Error No. 64 ****\n\n" + c.text + "\n\n"), std::string::npos) << text;
    }
    Reset_Section_Check_Storage();
}

// The column the input did not give, completed after "END".
TEST(InputMEIChecks, MissingColumnCompleted) {
    Reset_Section_Check_Storage();
    // Moment and curvature: EI = M / curvature; the first point at curvature
    // 0 takes the EI of the second.
    Set_Curves(1, {{0.0, {{0.0, 0.0}, {100.0, 0.001}, {250.0, 0.003}}}}, true);
    // Moment and EI: curvature = M / EI, and no division by an EI of 0.
    Set_Curves(2, {{0.0, {{100.0, 1e5}, {300.0, 0.0}}}});
    // Only the completion runs here and no check follows, so section 2's EI of 0 is not refused.
    Complete_Input_MEI_Curves();
    const SectionRecord& a = pile_sections().Section_Record[1];
    // Point 2's EI is 100 / 0.001 = 1e5, and point 1, at curvature 0, takes the same value.
    EXPECT_DOUBLE_EQ(a.Input_MEI_EI[1][1], 100000.0);
    EXPECT_DOUBLE_EQ(a.Input_MEI_EI[1][2], 100000.0);
    EXPECT_DOUBLE_EQ(a.Input_MEI_EI[1][3], 250.0 / 0.003);
    EXPECT_EQ(a.Input_MEI_Curvature[1][2], 0.001);   // as given
    const SectionRecord& b = pile_sections().Section_Record[2];
    // Curvature 100 / 1e5 = 1e-3.
    EXPECT_DOUBLE_EQ(b.Input_MEI_Curvature[1][1], 1e-3);
    // The point with an EI of 0 keeps a curvature of exactly 0.0, hence EXPECT_EQ rather than a
    // near compare.
    EXPECT_EQ(b.Input_MEI_Curvature[1][2], 0.0);
    Reset_Section_Check_Storage();
}

// Through a run: the curves are read, completed and checked at "END", and the
// box goes to the run-message file and the report.
TEST(InputMEIChecks, CheckedAtEndOfInput) {
    // Type -13 gives moment and curvature pairs. The head stops where the pairs begin, and each
    // case appends three of them.
    const std::string head =
        "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n-13\n40\n0\n36\n1\n0\n3\n";
    struct Case { const char* points; int status; };
    // The second case's last curvature is 0, so point 3's EI becomes 0 and the run ends with
    // status 164. The first case passes with status 0.
    for (const Case& c : {Case{"0\n0\n100\n0.001\n250\n0.003\n", 0}, Case{"0\n0\n100\n0.001\n250\n0\n", 164}}) {
        test::JobDir job;
        EXPECT_EQ(test::Run_Input_Only(job, head + c.points + "END\n"), c.status) << c.points;
        if (c.status == 0) continue;
        const std::string box = "**** Input Data Error No. 64 ****\n\nSection 1, moment-curvature curve 1: the EI at "
                                "point 3 is 0 or less.\n";
        // The same box must reach both the run-message file and the report.
        EXPECT_NE(job.messages().find(box), std::string::npos) << job.messages();
        EXPECT_NE(job.report().find(box), std::string::npos) << job.report();
    }
}

}  // namespace
}  // namespace kavro
