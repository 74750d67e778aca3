// A job without a ComputeEIOnly line runs its loading cases on the sections'
// elastic EI, whatever the moment. Its report says so among the program
// options, and a converged case whose moment passes the plastic moment an
// elastic-plastic section states counts warning -365, once per section and
// case, naming the node where the moment passes it by the most; so does one
// whose moment passes the nominal moment capacity of a steel pipe at the
// case's axial load, the capacity its bending analysis computes. The results
// stand as the elastic pile gives them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "engine/case_file_run.h"
#include "section/pipe_capacity.h"

namespace kavro {
namespace {

using test::Contains;
using test::Replaced;

constexpr const char* kFolder = "elastic_run_past_stated_capacity";
constexpr const char* kCaseFile = "no_ComputeEIOnly_line_elastic_plastic_past_Mp";
constexpr double kMp = 2.0e6;          // in-lb, the section's plastic moment
constexpr double kStep = 6.0;          // in: 50 ft in 100 increments

const std::string kElasticLines =
    " - No nonlinear bending analysis: the sections keep their elastic EI at every moment\n"
    "   (the option line ComputeEIOnly NO asks for the bending analysis)\n";
const std::string kWarningHead = "**** Warning ****\n\nLoading case ";
const std::string kPastCapacity = " past the plastic moment capacity it states:\n";

// The case file's type 12 section lines, up to its plastic moments.
const std::string kPlasticSection = "12\n50.0\n0.0\n0.0\n3\n29000000.0\n2000000.0\n2000000.0\n";

std::string Case_File() { return test::Case_File_Input(kFolder, kCaseFile); }

// The case file's pile under loading cases of the given head shears (lbs,
// no moment, no axial load), with plastic moments `mp` (in-lb, as written).
std::string With_Shears(const std::vector<const char*>& shears, const std::string& mp = "2000000.0") {
    std::string loading = "LOADING\n" + std::to_string(shears.size()) + "\n";
    for (std::size_t k = 0; k < shears.size(); ++k)
        loading += std::to_string(k + 1) + " 1 " + shears[k] + " 0.0 0.0 1\n";
    std::string input = Replaced(Case_File(), "LOADING\n1\n1 1 40000.0 0.0 0.0 1\n", loading);
    return Replaced(input, kPlasticSection, "12\n50.0\n0.0\n0.0\n3\n29000000.0\n" + mp + "\n" + mp + "\n");
}

std::string Fixed3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// The largest moment of loading case `c` (1-based) of `cases` in the plot's
// node records, and its node.
struct Largest {
    int node = 0;
    double moment = 0.0;
};
Largest Largest_Moment(const std::string& plot, int c, int cases) {
    const std::vector<std::vector<double>> records = test::Node_Records(plot);
    const int per_case = static_cast<int>(records.size()) / cases;
    Largest l;
    for (int i = 0; i < per_case; ++i) {
        const double m = records[(c - 1) * per_case + i][2];
        if (std::fabs(m) > std::fabs(l.moment)) l = {i + 1, m};
    }
    return l;
}

// The case file: an elastic-plastic pipe of Mp 2.0e6 in-lb under 40 kips,
// which the elastic run bends to 1.25 Mp. It counts warning -365 for the
// section, at the node of the largest moment, and its results are those of
// an elastic section (type 11) of the same EI: the warning changes none.
// With the bending analysis the same pile has no solution at all: what the
// elastic run reports is a pile the section cannot be.
TEST(ElasticRunPastStatedCapacity, CaseFileWarnsAndKeepsItsResults) {
    const test::Job_Run r = test::Run_Input_Judged(Case_File());
    EXPECT_EQ(r.result, -365);
    EXPECT_TRUE(Contains(r.report, " - Use unfactored loads in computations (conventional analysis)\n" + kElasticLines));

    const Largest l = Largest_Moment(r.plot, 1, 1);
    ASSERT_GT(l.node, 1);
    EXPECT_GT(std::fabs(l.moment), 1.2 * kMp);
    // The plot keeps seven digits of the moment; the warning gives it whole.
    const std::string head = kWarningHead + "1 bends section 1" + kPastCapacity + "the moment at node " +
                             std::to_string(l.node) + ", " + Fixed3((l.node - 1) * kStep / 12.0) +
                             " ft below the pile head, is ";
    for (const std::string* text : {&r.report, &r.messages}) {
        const std::size_t at = text->find(head);
        ASSERT_NE(at, std::string::npos) << head << *text;
        double moment = 0.0, share = 0.0, capacity = 0.0;
        ASSERT_EQ(std::sscanf(text->c_str() + at + head.size(), "%lf in-lbs, %lf times the capacity there (%lf in-lbs).",
                              &moment, &share, &capacity),
                  3);
        EXPECT_NEAR(moment, l.moment, 1e-6 * std::fabs(l.moment));
        EXPECT_EQ(capacity, kMp);
        EXPECT_NEAR(share, std::fabs(moment) / kMp, 0.0005);
    }
    EXPECT_TRUE(Contains(r.report, "The following warning was reported 1 times"));

    const test::Job_Run elastic = test::Run_Input_Judged(Replaced(Case_File(), kPlasticSection, "11\n50.0\n3\n29000000.0\n"));
    EXPECT_EQ(elastic.result, 0);
    EXPECT_TRUE(Contains(elastic.report, kElasticLines));
    EXPECT_FALSE(Contains(elastic.report, kPastCapacity));
    EXPECT_EQ(test::Node_Records(r.plot), test::Node_Records(elastic.plot));

    test::JobDir bending;
    bending.write_job(Replaced(Case_File(), "Units USCS\n", "Units USCS\nComputeEIOnly NO\n"));
    EXPECT_GT(bending.run(), 200);
    EXPECT_FALSE(Contains(bending.report(), kPastCapacity));
    EXPECT_FALSE(Contains(bending.report(), kElasticLines));
}

// One count per section and case whose moment passes the capacity, and none
// where it stays below it or where the section states none (a plastic
// moment of 0).
TEST(ElasticRunPastStatedCapacity, CountsEachCasePastTheCapacity) {
    struct Case {
        const char* name;
        std::vector<const char*> shears;
        std::string mp;
        std::vector<int> past;   // the cases that pass it
    };
    const Case cases[] = {
        {"30 kips, 0.86 Mp", {"30000.0"}, "2000000.0", {}},
        {"40, 30 and 45 kips", {"40000.0", "30000.0", "45000.0"}, "2000000.0", {1, 3}},
        {"40 kips under Mp 3.0e6", {"40000.0"}, "3000000.0", {}},
        {"40 kips, no capacity stated", {"40000.0"}, "0.0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Job_Run r = test::Run_Input_Judged(With_Shears(c.shears, c.mp));
        EXPECT_EQ(r.result, c.past.empty() ? 0 : -365);
        const double mp = std::stod(c.mp);
        const int n = static_cast<int>(c.shears.size());
        for (int k = 1; k <= n; ++k) {
            const bool past = std::find(c.past.begin(), c.past.end(), k) != c.past.end();
            EXPECT_EQ(past, mp > 0.0 && std::fabs(Largest_Moment(r.plot, k, n).moment) > mp) << "case " << k;
            EXPECT_EQ(Contains(r.report, kWarningHead + std::to_string(k) + " bends section 1" + kPastCapacity), past)
                << "case " << k;
        }
        if (!c.past.empty()) {
            EXPECT_TRUE(Contains(r.report, "The following warning was reported " + std::to_string(c.past.size()) +
                                               " times"));
        }
    }
}

// ------------------------------------------------------------- steel pipes

constexpr const char* kPipeCaseFile = "no_ComputeEIOnly_line_pipe_past_capacity";
constexpr double kPipeStep = 7.2;   // in: 60 ft in 100 increments
const std::string kPipeLoading = "LOADING\n1\n1 1 60000.0 0.0 0.0 1\n";

std::string Pipe_Case_File() { return test::Case_File_Input(kFolder, kPipeCaseFile); }

// The case file's 16 in pipe, wall 0.375 in, fy 50 ksi: its nominal moment
// capacity at thrust T (kips), in in-lb, as the section computations give it.
double Pipe_Capacity_At(double T) {
    const Pipe_Capacity cap = Steel_Pipe_Moment_Capacity(IUNITS_USCS, 16.0, 0.375, 50.0, 29000.0, T);
    EXPECT_TRUE(cap.computed) << T;
    return cap.moment * 1000.0;
}

// The pipe's fully plastic moment at no thrust, fy Z with Z = (D^3 - d^3) / 6.
constexpr double kPipeFyZ = 50000.0 * (16.0 * 16.0 * 16.0 - 15.25 * 15.25 * 15.25) / 6.0;

std::string With_Pipe_Load(const char* shear, const char* axial) {
    return Replaced(Pipe_Case_File(), kPipeLoading,
                    std::string("LOADING\n1\n1 1 ") + shear + " 0.0 " + axial + " 1\n");
}

// The block's moment, share and capacity after `head` in `text`; false where
// the block is not there.
struct Block_Values {
    double moment = 0.0, share = 0.0, capacity = 0.0;
};
bool Read_Block(const std::string& text, const std::string& head, Block_Values& v) {
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return false;
    return std::sscanf(text.c_str() + at + head.size(), "%lf in-lbs, %lf times the capacity there (%lf in-lbs).",
                       &v.moment, &v.share, &v.capacity) == 3;
}

std::string Pipe_Head(const std::string& axial, int node) {
    return kWarningHead + "1 bends section 1, a steel pipe, past its nominal moment capacity at the case's axial load "
                          "of " + axial + " lbs:\nthe moment at node " + std::to_string(node) + ", " +
           Fixed3((node - 1) * kPipeStep / 12.0) + " ft below the pile head, is ";
}

// The case file: a 16 in steel pipe, no ComputeEIOnly line, 60 kips at a
// free head and no axial load. The elastic run bends it to 6.97e6 in-lb,
// 1.53 times the 4,547 in-kips its wall carries: warning -365 names the
// section, the node of the largest moment, the moment and the capacity,
// which is the nominal capacity its bending analysis computes (and prints,
// with ComputeEIOnly NO, before that run ends in Runtime Error 58 at a hinge),
// just under fy Z. The results are those of the same pipe of a yield stress
// ten times as high, which passes nothing: the warning changes none.
TEST(ElasticRunPastPipeCapacity, CaseFileWarnsAndKeepsItsResults) {
    const test::Job_Run r = test::Run_Input_Judged(Pipe_Case_File());
    EXPECT_EQ(r.result, -365);
    const Largest l = Largest_Moment(r.plot, 1, 1);
    ASSERT_GT(l.node, 1);
    const double capacity = Pipe_Capacity_At(0.0);
    EXPECT_LT(capacity, kPipeFyZ);
    EXPECT_GT(capacity, 0.99 * kPipeFyZ);
    EXPECT_GT(std::fabs(l.moment), 1.5 * capacity);
    for (const std::string* text : {&r.report, &r.messages}) {
        Block_Values v;
        ASSERT_TRUE(Read_Block(*text, Pipe_Head("0.000", l.node), v)) << *text;
        EXPECT_NEAR(v.moment, l.moment, 1e-6 * std::fabs(l.moment));
        EXPECT_NEAR(v.capacity, capacity, 0.0005);
        EXPECT_NEAR(v.share, std::fabs(v.moment) / capacity, 0.0005);
        EXPECT_TRUE(Contains(*text, "times the capacity there (" + Fixed3(capacity) + " in-lbs).\n"
                                    "Without the nonlinear bending analysis the section keeps its elastic EI at every "
                                    "moment; with the\noption line ComputeEIOnly NO it forms a plastic hinge where its "
                                    "moment reaches the capacity.\n"));
    }
    EXPECT_TRUE(Contains(r.report, "The following warning was reported 1 times"));
    EXPECT_TRUE(Contains(r.report, "or a steel\npipe past the nominal moment capacity of its wall"));

    const test::Job_Run strong = test::Run_Input_Judged(Replaced(Pipe_Case_File(), "\n50000.0\n", "\n500000.0\n"));
    EXPECT_EQ(strong.result, 0);
    EXPECT_FALSE(Contains(strong.report, "a steel pipe, past"));
    EXPECT_EQ(test::Node_Records(r.plot), test::Node_Records(strong.plot));

    test::JobDir bending;
    bending.write_job(Replaced(Pipe_Case_File(), "Units USCS\n", "Units USCS\nComputeEIOnly NO\n"));
    EXPECT_EQ(bending.run(), 258);
    EXPECT_TRUE(Contains(bending.report(), "  1                0.00000000                     4547.\n"));
    EXPECT_TRUE(Contains(bending.report(), "Moment capacity of the section        =   0.4547E+07 in-lb"));
    EXPECT_FALSE(Contains(bending.report(), "a steel pipe, past"));
}

// The capacity is the pipe's at the case's axial load, which lowers it in
// compression and in tension: 100 kips of compression under 45 kips
// passes it, under 40 kips not; 600 kips of tension under 50 kips passes the
// capacity at that thrust, 0.49 of that at none. A pipe that does not carry
// the axial load at all (1,000 kips of tension, past fy A = 920 kips) has no
// capacity: its block says so, whatever the moment.
TEST(ElasticRunPastPipeCapacity, JudgesTheCapacityAtTheCasesAxialLoad) {
    struct Case {
        const char* name;
        const char* shear;
        const char* axial;   // lbs
        bool past;
    };
    const Case cases[] = {
        {"40 kips, no axial load", "40000.0", "0.0", false},
        {"45 kips, 100 kips compression", "45000.0", "100000.0", true},
        {"40 kips, 100 kips compression", "40000.0", "100000.0", false},
        {"50 kips, 600 kips tension", "50000.0", "-600000.0", true},
        {"40 kips, 600 kips tension", "40000.0", "-600000.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Job_Run r = test::Run_Input_Judged(With_Pipe_Load(c.shear, c.axial));
        EXPECT_EQ(r.result, c.past ? -365 : 0);
        const double T = std::stod(c.axial) / 1000.0;
        const double capacity = Pipe_Capacity_At(T);
        if (T != 0.0) {
            EXPECT_LT(capacity, Pipe_Capacity_At(0.0));
            EXPECT_LT(Pipe_Capacity_At(-T), Pipe_Capacity_At(0.0));
        }
        const Largest l = Largest_Moment(r.plot, 1, 1);
        EXPECT_EQ(std::fabs(l.moment) > capacity, c.past);
        Block_Values v;
        EXPECT_EQ(Read_Block(r.report, Pipe_Head(Fixed3(std::stod(c.axial)), l.node), v), c.past);
        if (c.past) {
            EXPECT_NEAR(v.capacity, capacity, 0.0005);
        }
    }
    const double tension = Pipe_Capacity_At(-600.0);
    EXPECT_NEAR(tension / Pipe_Capacity_At(0.0), 0.49, 0.01);

    const test::Job_Run beyond = test::Run_Input_Judged(With_Pipe_Load("10000.0", "-1000000.0"));
    EXPECT_EQ(beyond.result, -365);
    EXPECT_FALSE(Steel_Pipe_Moment_Capacity(IUNITS_USCS, 16.0, 0.375, 50.0, 29000.0, -1000.0).computed);
    for (const std::string* text : {&beyond.report, &beyond.messages}) {
        EXPECT_TRUE(Contains(*text, kWarningHead.substr(0, kWarningHead.size() - 13) +
                                        "Section 1, a steel pipe, has no moment capacity at the axial load of loading "
                                        "case 1 (-1000000.000 lbs):\nthe pipe does not carry that axial load, whatever "
                                        "the moment.\nWithout the nonlinear bending analysis the section keeps its "
                                        "elastic EI at every moment; with the\noption line ComputeEIOnly NO an axial "
                                        "load past its structural capacity ends the run (Runtime Error 24 or 25).\n"))
            << *text;
    }
}

}  // namespace
}  // namespace kavro
