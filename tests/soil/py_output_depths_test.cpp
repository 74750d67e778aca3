// The report pass at output depths: which criterion prints each depth, the
// count of plot record Line 6, and the node tables rebuilt afterwards.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "soil/py_shared.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kDeg = 3.141592653589793 / 180.0;

// Soft clay over frozen soil over elastic subgrade, one output depth in each.
void Three_Layers() {
    PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.02, 0.02, 0.02, 0.02},
                        {kFrzSoil, 120, 240, 0, 0, 0.02, 0.02},
                        {kElastSG, 240, 360, 0, 0, 0.02, 0.02, 0, 0, 0, 0, 100, 100}},
                       24, 360);
    PYJob::Set_Nodes(25);
}

// Line 6 counts the curves written, never a depth in frozen soil, so the
// front end finds as many Line 7 records as Line 6 announces.
TEST(PYOutputDepths, Line6CountsTheCurvesWritten) {
    struct Case {
        double slope_deg;
        int curves;
    };
    const Case cases[] = {
        {0, 2},        // one curve each in the clay and the subgrade
        {1e-15 / kDeg, 2},   // 1e-15 rad is level ground
        {10, 3},       // the clay prints both directions
    };
    for (const Case& c : cases) {
        PYJob job;
        Three_Layers();
        edit_problem_data().Effective_Slope = c.slope_deg * kDeg;
        PYJob::Report_At({60, 180, 300});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string plot = job.plot_text();
        const auto lines = Split_Lines(plot);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].substr(0, 5), (c.curves == 2 ? "    2" : "    3")) << c.slope_deg;
        EXPECT_EQ(lines[0].substr(104), "Line 6 : number of output p-y curves");
        EXPECT_EQ(Lines_With(plot, "Line 7:").size(), static_cast<std::size_t>(c.curves));
        EXPECT_EQ(Lines_With(plot, "Line 8(").size(), static_cast<std::size_t>(17 * c.curves));
    }
}

// The report: the heading, each layer's block followed by three empty lines
// (the frozen layer only those), and the run-message line.
TEST(PYOutputDepths, ReportLayout) {
    PYJob job;
    Three_Layers();
    PYJob::Report_At({60, 180, 300});
    const std::string rep = job.report_text();
    EXPECT_THAT(rep, ::testing::StartsWith(
                         "\n--------------------------------------------------------------------------------\n"
                         "                    p-y Curves Reported for Specified Depths\n"
                         "--------------------------------------------------------------------------------\n\n"));
    // Clay block, its three empty lines, the frozen layer's three, then the subgrade's title.
    EXPECT_THAT(rep, HasSubstr("\n\n\n\n\n\n\n\np-y Curve for Elastic Subgrade\n"));
    EXPECT_EQ(Printed_Curves(rep).size(), 2u);
    EXPECT_THAT(job.messages_text(), HasSubstr("\nComputing p-y curves for output at user-specified depths.\n"));
}

// A depth on an interface belongs to the lower layer; after the pass the
// nodes and the layer node ranges are those of the analysis again.
TEST(PYOutputDepths, InterfaceDepthAndRebuild) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.02, 0.02, 0.02, 0.02},
                        {kElastSG, 120, 360, 0, 0, 0.02, 0.02, 0, 0, 0, 0, 100, 100}},
                       24, 360);
    PYJob::Set_Nodes(25);
    const NodeModel before_nodes = nodes();
    PYJob::Report_At({120, 200});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_THAT(rep, HasSubstr("p-y Curve for Elastic Subgrade"));
    EXPECT_THAT(rep, ::testing::Not(HasSubstr("Soft Clay")));
    EXPECT_THAT(Data_Values(rep, "Soil Layer Number"), ::testing::ElementsAre(2, 2));

    const NodeModel& nm = nodes();
    EXPECT_EQ(nm.Num_Nodes, 26);
    EXPECT_EQ(nm.Increment_Length, before_nodes.Increment_Length);
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(nm.Node_Depth[i], before_nodes.Node_Depth[i]) << i;
    for (int L = 1; L <= 2; ++L) {
        EXPECT_EQ(nm.i_TopNodeInLayer[L], before_nodes.i_TopNodeInLayer[L]);
        EXPECT_EQ(nm.i_BottomNodeInLayer[L], before_nodes.i_BottomNodeInLayer[L]);
    }
}

// A failing criterion ends the pass (here a sand without a friction angle);
// the nodes of the case were never the printed depths.
TEST(PYOutputDepths, ErrorStopsThePass) {
    PYJob job;
    PYJob::Set_Profile({{kSoftClay, 0, 120, 3, 3, 0.02, 0.02, 0.02, 0.02}, {kSand, 120, 360, 0, 0, 0.02, 0.02}}, 24,
                       360);
    PYJob::Set_Nodes(25);
    PYJob::Report_At({60, 200});
    EXPECT_EQ(run_status().i_Error_Code, 108);
    EXPECT_EQ(nodes().Node_Depth[2], 360.0 / 25.0);   // node 2 where the case put it
}

}  // namespace
}  // namespace kavro
