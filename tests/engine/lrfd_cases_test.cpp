// LRFD loading cases: the factored distributed loads per node, and whole
// combinations against the conventional case and against superposition on a
// linear pile.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "case_fixture.h"
#include "engine/case_loop.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/optional_analyses.h"
#include "input/job_model_edit.h"
#include "input/problem_data.h"
#include "input/settle_job_model.h"
#include "report/case_tables.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CaseJob;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Group g of type t with head loads and a distributed profile (depth, load) in inches and lb/in.
void Add_Group(int t, double V, double M, double P, std::vector<std::pair<double, double>> profile = {}) {
    Loading& ld = edit_loading();
    const int g = ++ld.Num_LRFD_Load_Groups;
    ld.LRFD_Group_Load_Type[g] = t;
    ld.LRFD_Unfactored_Loads[g][kLRFDShear] = V;
    ld.LRFD_Unfactored_Loads[g][kLRFDMoment] = M;
    ld.LRFD_Unfactored_Loads[g][kLRFDAxial] = P;
    ld.LRFD_Group_Num_Dist_Points[g] = static_cast<int>(profile.size());
    for (std::size_t j = 0; j < profile.size(); ++j) {
        ld.LRFD_Group_Dist_Depth[g][static_cast<int>(j) + 1] = profile[j].first;
        ld.LRFD_Group_Dist_Load[g][static_cast<int>(j) + 1] = profile[j].second;
    }
}

void Add_Combination(std::vector<std::pair<int, double>> factors) {
    Loading& ld = edit_loading();
    const int c = ++ld.Num_LRFD_Combinations;
    ld.Num_Load_Cases = c;
    for (auto [t, f] : factors) ld.LRFD_Load_Factors[c][t] = f;
    ld.LRFD_Resistance_Factors[c][kResistMoment] = 0.75;
    ld.LRFD_Resistance_Factors[c][kResistShear] = 0.75;
}

// Distributed loads on a 720 in pile of 10 increments (h = 72 in, nodes at
// 0, 72, ... 720), combination 1 with the given factors.
struct DistCase {
    const char* name;
    std::vector<std::pair<int, std::vector<std::pair<double, double>>>> groups;   // type, profile
    std::vector<std::pair<int, double>> factors;
    std::vector<double> want;   // factored load at nodes 1..11
    int blocks;                 // report blocks written
};

const DistCase kDist[] = {
    {"uniform q, factor 1.25, end nodes included",
     {{1, {{0.0, 2.0}, {720.0, 2.0}}}},
     {{1, 1.25}},
     {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5},
     1},
    // From 360 in (node 6) down: nothing above, half the intensity on node 6,
    // whose tributary length is half covered.
    {"lower half covered",
     {{1, {{360.0, 2.0}, {720.0, 2.0}}}},
     {{1, 1.0}},
     {0, 0, 0, 0, 0, 1.0, 2.0, 2.0, 2.0, 2.0, 2.0},
     1},
    // Two dead-load groups add up in one type; the live-load group stays in
    // its own until the factors apply: 1.0 (1 + 2) + 0.5 x 4.
    {"groups of one type add, other types apart",
     {{1, {{0.0, 1.0}, {720.0, 1.0}}}, {1, {{0.0, 2.0}, {720.0, 2.0}}}, {2, {{0.0, 4.0}, {720.0, 4.0}}}},
     {{1, 1.0}, {2, 0.5}},
     {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
     2},
    // A linear profile 0 at the head to 7.2 lb/in at 720 in: the mean over
    // [36, 108] at node 2 is the value at 72, the head node's mean over
    // [0, 36] is the value at 18, the tip's over [684, 720] the value at 702.
    {"linear profile, end nodes over half a length",
     {{3, {{0.0, 0.0}, {720.0, 7.2}}}},
     {{3, 1.0}},
     {0.18, 0.72, 1.44, 2.16, 2.88, 3.60, 4.32, 5.04, 5.76, 6.48, 7.02},
     1},
    {"no distributed loads", {{1, {}}}, {{1, 1.0}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
};

TEST(LRFDDistributedLoads, FactoredLoadPerNode) {
    for (const DistCase& dc : kDist) {
        SCOPED_TRACE(dc.name);
        CaseJob job(720.0, 10);
        for (const auto& [t, profile] : dc.groups) Add_Group(t, 0.0, 0.0, 0.0, profile);
        Add_Combination(dc.factors);
        Set_Up_Case_Nodes(720.0, -1);
        Compute_Distributed_Loads();
        for (int i = 1; i <= 11; ++i) EXPECT_NEAR(fn_Factored_Dist_Load(i, 1), dc.want[i - 1], 1e-12) << "node " << i;
        // A second call (the next combination) gives the same arrays and the same block.
        Compute_Distributed_Loads();
        for (int i = 1; i <= 11; ++i) EXPECT_NEAR(fn_Factored_Dist_Load(i, 1), dc.want[i - 1], 1e-12) << "node " << i;
        const std::string rep = job.report_text();
        EXPECT_EQ(Count(rep, "Distributed Lateral Loads for LRFD:"), 2 * dc.blocks);
    }
}

TEST(LRFDDistributedLoads, ReportBlockOfAType) {
    CaseJob job(720.0, 10);
    Add_Group(2, 0.0, 0.0, 0.0, {{360.0, 2.0}, {720.0, 2.0}});
    Add_Combination({{2, 1.0}});
    Set_Up_Case_Nodes(720.0, -1);
    Compute_Distributed_Loads();
    const std::string want =
        "\nDistributed Lateral Loads for LRFD:\n"
        "-----------------------------------\n\n\n"
        "Sums of Distributed Lateral Load Per Unit Length due to Live Loads                    \n\n"
        "   Depth     Distributed Load\n"
        "    in            lb/in\n"
        "----------   ----------------\n"
        "    360.00         1.00\n"
        "    432.00         2.00\n"
        "    504.00         2.00\n"
        "    576.00         2.00\n"
        "    648.00         2.00\n"
        "    720.00         2.00\n\n";
    EXPECT_NE(job.report_text().find(want), std::string::npos) << job.report_text();
}

struct CaseOutcome {
    std::vector<double> lateral_load, deflection, moment, shear;
    CaseSummaryResults head;
};

CaseOutcome Outcome(int c) {
    CaseOutcome o;
    const NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        o.lateral_load.push_back(nm.Node_Lateral_Load[i]);
        o.deflection.push_back(nm.Deflection[i]);
        o.moment.push_back(case_tables().Case_Node_Moment[c][i]);
        o.shear.push_back(case_tables().Case_Node_Shear[c][i]);
    }
    o.head = case_tables().Case_Summary_Results[c];
    return o;
}

void Expect_Near_All(const std::vector<double>& a, const std::vector<double>& b, double rel, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    double scale = 0.0;
    for (double v : b) scale = std::fmax(scale, std::fabs(v));
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], rel * scale) << what << " node " << i + 1;
}

// A dead-load group with a factor of 1.0 is loading case 1 of type 1 with the
// group's profile as its one distributed load.
TEST(LRFDCases, OneGroupAtFactorOneIsTheConventionalCase) {
    const double V = 8000.0, M = 2.0e5, P = 50000.0;
    const std::vector<std::pair<double, double>> profile = {{0.0, 5.0}, {240.0, 10.0}, {300.0, 0.0}};
    CaseOutcome lrfd, conventional;
    {
        CaseJob job;
        edit_options().b_UseLRFD = true;
        Add_Group(1, V, M, P, profile);
        Add_Combination({{1, 1.0}});
        Settle_Job_Model();   // the combinations' loads, as the set-up keeps them
        test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
        ASSERT_FALSE(Run_Failed()) << job.report_text();
        lrfd = Outcome(1);
        EXPECT_NE(job.report_text().find("Shear force at pile head                               =       8000.0 lbs"),
                  std::string::npos);
        EXPECT_NE(job.plot_text().find("Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1"),
                  std::string::npos);
    }
    {
        CaseJob job;
        edit_options().b_UseDistributedLoading_One = true;
        CaseJob::Set_Case(1, 1, V, M, P);
        DistLoadProfile& p = edit_loading().DistLoad_Profiles[0];
        p.Num_Points = 3;
        for (int j = 1; j <= 3; ++j) {
            p.Depth[j] = profile[static_cast<std::size_t>(j - 1)].first;
            p.Load[j] = profile[static_cast<std::size_t>(j - 1)].second;
        }
        test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
        ASSERT_FALSE(Run_Failed()) << job.report_text();
        conventional = Outcome(1);
    }
    EXPECT_GT(lrfd.lateral_load[1], 0.0);
    Expect_Near_All(lrfd.lateral_load, conventional.lateral_load, 1e-14, "lateral load");
    Expect_Near_All(lrfd.deflection, conventional.deflection, 1e-12, "deflection");
    Expect_Near_All(lrfd.moment, conventional.moment, 1e-12, "moment");
    Expect_Near_All(lrfd.shear, conventional.shear, 1e-12, "shear");
    EXPECT_NEAR(lrfd.head.Head_Deflection, conventional.head.Head_Deflection, 1e-12 * std::fabs(conventional.head.Head_Deflection));
    EXPECT_NEAR(lrfd.head.Head_Rotation, conventional.head.Head_Rotation, 1e-12 * std::fabs(conventional.head.Head_Rotation));
    EXPECT_NEAR(lrfd.head.Max_Moment, conventional.head.Max_Moment, 1e-12 * std::fabs(conventional.head.Max_Moment));
}

// On an elastic pile in linear soil without axial load the response is linear
// in the loads: 1.2 DL + 1.6 LL is 1.2 times the dead-load response plus 1.6
// times the live-load response.
TEST(LRFDCases, CombinationIsTheFactoredSumOnALinearPile) {
    CaseJob job;
    edit_options().b_UseLRFD = true;
    Add_Group(1, 6000.0, 1.0e5, 0.0, {{0.0, 4.0}, {360.0, 0.0}});
    Add_Group(2, -2500.0, 3.0e5, 0.0, {{120.0, 0.0}, {240.0, 6.0}, {480.0, 0.0}});
    Add_Combination({{1, 1.2}, {2, 1.6}});
    Add_Combination({{1, 1.0}});
    Add_Combination({{2, 1.0}});
    Settle_Job_Model();   // the combinations' loads, as the set-up keeps them
    test::Expect_Result_Matches_Status(Run_Loading_Cases(3));
    ASSERT_FALSE(Run_Failed()) << job.report_text();
    const CaseTables& ct = case_tables();
    const int N = nodes().Num_Nodes;
    double scale = 0.0;
    for (int i = 1; i <= N; ++i) scale = std::fmax(scale, std::fabs(ct.Case_Node_Moment[1][i]));
    for (int i = 1; i <= N; ++i) {
        const double want = 1.2 * ct.Case_Node_Moment[2][i] + 1.6 * ct.Case_Node_Moment[3][i];
        EXPECT_NEAR(ct.Case_Node_Moment[1][i], want, 1e-9 * scale) << "node " << i;
    }
    const auto& r = ct.Case_Summary_Results;
    const double y = 1.2 * r[2].Head_Deflection + 1.6 * r[3].Head_Deflection;
    EXPECT_NEAR(r[1].Head_Deflection, y, 1e-9 * std::fabs(y));
    const double s = 1.2 * r[2].Head_Rotation + 1.6 * r[3].Head_Rotation;
    EXPECT_NEAR(r[1].Head_Rotation, s, 1e-9 * std::fabs(s));
}

// The stiffness runs of an LRFD job scale combination 1's factored shear and
// moment and run at its axial load; the LOADING row 1 is not theirs.
TEST(LRFDCases, StiffnessRunsScaleCombinationOne) {
    CaseJob job;
    edit_options().b_UseLRFD = true;
    edit_options().b_ComputeKmatrix = true;
    CaseJob::Set_Case(1, 1, 1.0, 2.0, 3.0);
    Add_Group(1, 4000.0, 2.0e5, 1000.0);
    Add_Combination({{1, 1.5}});
    Settle_Job_Model();   // the combinations' loads, as the set-up keeps them
    KmatrixData& km = edit_problem_data().Kmatrix_Data;
    km.Method = Kmatrix_Method::Case1_Loads;
    km.Num_Points = 2;
    km.Distribution = 1;   // arithmetic: x(2) is the whole value
    test::Expect_Result_Matches_Status(Run_Head_Stiffness_Matrix());
    ASSERT_FALSE(Run_Failed()) << job.report_text();
    const auto& trials = optional_analyses().Stiffness.Trials;
    EXPECT_DOUBLE_EQ(trials[2].load1, 6000.0);
    EXPECT_DOUBLE_EQ(trials[2].axial, 1500.0);
    EXPECT_DOUBLE_EQ(trials[4].load2, 3.0e5);
    EXPECT_DOUBLE_EQ(loading().LoadCase_Table[1][kLoadColumn1], 1.0);   // the LOADING row as read
}

}  // namespace
}  // namespace kavro
