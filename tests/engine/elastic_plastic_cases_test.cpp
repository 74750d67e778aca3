// Whole runs of elastic-plastic sections (type 12): the capacity of every node
// against the closed form of its outline, the moments a converged case leaves
// against those capacities, and what the report says of the plastic moment
// given at the bottom, which the capacity never reads.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "elastic_plastic_sections";
constexpr double kPi = 3.141592653589793;

// A node's line of the run-message file: its moment capacity and elastic EI.
struct Node_Line {
    double capacity = 0.0, ei = 0.0;
};

// "Node j   Mom. Cap. = M   EI = EI" of every node, by node number.
std::map<int, Node_Line> Node_Lines(const std::string& messages) {
    std::map<int, Node_Line> out;
    for (const std::string& l : test::Split_Lines(messages)) {
        int j = 0;
        Node_Line n;
        if (std::sscanf(l.c_str(), "Node %d Mom. Cap. = %lf EI = %lf", &j, &n.capacity, &n.ei) == 3) out[j] = n;
    }
    return out;
}

using test::Job_Run;

// A whole run of `input`, with the fuzz oracle's judgement of its cases.
Job_Run Run_Job(const std::string& input) {
    test::JobDir job;
    job.write_job(input);
    return test::Run_Judged(job);
}

// Every node of a converged case carries at most its capacity at its depth,
// to the margin a hinge may hold within the convergence tolerance (its EI
// times 4 tolerance / h^2).
template <typename Capacity>
void Expect_Moments_Within_Capacity(const std::string& plot, double h, double tolerance, Capacity capacity) {
    const auto records = test::Node_Records(plot);
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double z = records[i][0], M = records[i][2], EI = records[i][5];
        EXPECT_LE(std::fabs(M), capacity(z) + EI * 4.0 * tolerance / (h * h)) << "node " << i + 1 << " at " << z;
    }
}

// A 48 in circle tapering to 40.53 in over 35.49 ft, given inertias of a
// seventh of its gross ones (39,086 and 19,872 in^4), Mp 11.52e6 in-lb at the
// top, its head pushed 0.56 in under 472 kips. Node 2 had a capacity of
// 76.46e6 in-lb beside the head's 11.52e6, and the case converged with 3.1
// times the head's Mp at 15.3 ft on the elastic EI. The capacity runs on from
// the head with the cube of the diameter; the pile bends with the gross EI
// of its outline at every node, the tip included, and the run messages show
// that EI.
TEST(ElasticPlasticCases, TaperedCapacityRunsOnFromTheHead) {
    const double Mpt = 11523322.883784167, E = 29e6, Dt = 48.0, Db = 40.531605511768745;
    const double L = 35.49057645753105 * 12.0, h = L / 100.0, tolerance = 1e-5;
    auto D = [&](double z) { return Dt + (Db - Dt) * z / L; };
    auto capacity = [&](double z) { return Mpt * std::pow(D(z) / Dt, 3); };
    auto gross_ei = [&](double z) { return E * kPi / 64.0 * std::pow(D(z), 4); };

    const Job_Run r = Run_Job(test::Case_File_Input(kFolder, "elastic_plastic_taper_capacity_jumps_at_node2"));
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(test::Contains(r.report, "   Plastic Moment Capacity at Bottom                   =    11290003. in-lb\n"
                                         "   Not used: capacity at bottom follows the taper      =     6938018. in-lb\n"));
    EXPECT_TRUE(test::Contains(r.report, "Output Summary for Load Case No. 1:"));

    const std::map<int, Node_Line> lines = Node_Lines(r.messages);
    ASSERT_EQ(lines.size(), 101u);
    for (const auto& [j, n] : lines) {
        const double z = (j - 1) * h;
        EXPECT_NEAR(n.capacity, capacity(z), 0.06) << j;
        EXPECT_NEAR(n.ei, gross_ei(z), 5e-6 * gross_ei(z)) << j;   // printed to six digits
    }
    // No step at the head: node 2 lies below node 1 by the taper over one
    // increment.
    EXPECT_EQ(lines.at(1).capacity, 11523322.9);
    EXPECT_LE(std::fabs(lines.at(2).capacity - lines.at(1).capacity), Mpt - capacity(h) + 0.1);

    Expect_Moments_Within_Capacity(r.plot, h, tolerance, capacity);
    const auto records = test::Node_Records(r.plot);
    ASSERT_EQ(records.size(), 101u);
    EXPECT_NEAR(records.back()[5], gross_ei(L), 1e-6 * gross_ei(L));   // the tip's EI
}

// A uniform 36 in square given 11.57e6 in-lb at the top and 1.0e6 at the
// bottom: the bottom value is read and echoed, and the report says under it
// that the top one holds; the pile is the same as with 11.57e6 at both ends,
// which echoes no such line.
TEST(ElasticPlasticCases, UniformSectionsBottomPlasticMomentIsNotUsed) {
    const double Mpt = 11574539.61471461;
    const std::string input = test::Case_File_Input(kFolder, "elastic_plastic_uniform_bottom_Mp_ignored");
    const Job_Run r = Run_Job(input);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(test::Contains(r.report, "   Plastic Moment Capacity at Bottom                   =     1000000. in-lb\n"
                                         "   Not used: the top value holds along the section     =    11574540. in-lb\n"));
    const std::map<int, Node_Line> lines = Node_Lines(r.messages);
    ASSERT_EQ(lines.size(), 101u);
    for (const auto& [j, n] : lines) EXPECT_EQ(n.capacity, 11574539.6) << j;
    Expect_Moments_Within_Capacity(r.plot, 88.57143903943236 * 12.0 / 100.0, 1e-5, [&](double) { return Mpt; });

    std::string same = input;
    const auto at = same.find("\n1000000.0\n");
    ASSERT_NE(at, std::string::npos);
    same.replace(at, 11, "\n11574539.61471461\n");
    const Job_Run both = Run_Job(same);
    EXPECT_EQ(both.result, 0);
    EXPECT_FALSE(test::Contains(both.report, "Not used:"));
    EXPECT_TRUE(test::Contains(both.report, "   Plastic Moment Capacity at Bottom                   =    11574540. in-lb\n"
                                            "   Top Elastic Bending Stiffness"));
    EXPECT_EQ(test::Node_Records(both.plot), test::Node_Records(r.plot));
}

}  // namespace
}  // namespace kavro
