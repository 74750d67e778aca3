// Piles loaded past what a section carries. A node past the end of its
// moment-curvature curve holds the curve's last moment whatever its
// curvature: where the loads need more there, or where the axial load turns
// the pile above such a hinge over, no solution exists, and the case must end
// in Runtime Error 58 naming the node, the moment and the capacity, never in
// a result that reads as sound. Below the capacity the same piles converge as
// before, and pass the fuzz oracle's judgement of their hinges.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "input/options.h"
#include "input/run_state.h"
#include "section/mei_tables.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "mechanisms";

const test::Case_File_Run kCases[] = {
    // A prestressed pile (capacity 929,100 in-lb at its curve's end) under a
    // free head moment of 1.2e6 in-lb: the head turned 240 rad while the
    // real nodes settled.
    {"head_moment_over_capacity_converges_clean",
     258,
     {"**** Runtime Error No. 58 ****\n\nProblem:  The loads of load case 1 need a bending moment above the "
      "moment capacity\n          of the pile section at node 1, 0.000 ft below the pile head. No solution exists.\n"
      "          Bending moment needed at the node     =   0.1200E+07 in-lb\n"
      "          Moment capacity of the section        =   0.9291E+06 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // The same pile under 206 kips and 1.94e6 in-lb (capacity 1.157e6 there):
    // converged with a kink at the head.
    {"head_moment_over_capacity_with_thrust_clean",
     258,
     {"of the pile section at node 1, 0.000 ft below the pile head. No solution exists.\n"
      "          Bending moment needed at the node     =   0.1945E+07 in-lb\n"
      "          Moment capacity of the section        =   0.1157E+07 in-lb\n"
      "          at the axial load of the case         =   0.2057E+06 lbs\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // The smaller overload of 1.2e6 in-lb ran away to the deflection limit
    // (Runtime Error 9): the same mechanism, named so.
    {"head_moment_smaller_overload_RE9",
     258,
     {"need a bending moment above the moment capacity", "Moment capacity of the section        =   0.1157E+07 in-lb"},
     {"**** Runtime Error No. 58 ****"},
     {"Runtime Error No. 9 ", "Output Summary for Load Case No. 1"}},
    // The drilled shaft example under 60 kips and 11,000 in-kips: past its
    // capacity just below the head, it converged on a pile leaning back
    // 199 in against its load, held by the axial load's couple over a hinge
    // at 6.8 ft.
    {"drilled_shaft_overturned_above_hinge",
     258,
     {"Problem:  The axial load of load case 1 overturns the pile above a plastic hinge\n"
      "          at node 18, 6.800 ft below the pile head",
      "          Moment capacity of the section        =   0.1151E+08 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
};

TEST(MechanismCases, EndInRuntimeError58) {
    for (const test::Case_File_Run& c : kCases) test::Expect_Case_File_Run(kFolder, c);
}

// One pile in soft clay, 40 ft at 100 increments, free head: a section of
// each kind whose bending comes from its moment-curvature curve or its
// plastic moment, under a head moment alone and an axial load.
struct Section_Kind {
    const char* name;
    const char* sections;   // the SECTIONS block
    double thrust;          // lbs, for the runs with thrust
};

const Section_Kind kKinds[] = {
    {"reinforced concrete shaft",
     "SECTIONS\n1\n1\n1\n40.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
     "60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n",
     150000.0},
    {"prestressed square pile",
     "SECTIONS\n1\n1\n7\n40.0\n0.0\n18.0\n0.75\n6000.0\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n371800.0\n0.15\n3.0\n1\n",
     80000.0},
    {"steel pipe by its curve", "SECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n", 200000.0},
    {"elastic-plastic H-pile",
     "SECTIONS\n1\n1\n12\n40.0\n0.0\n0.0\n4\n29000000.0\n6800000.0\n14.7\n13.83\n0.615\n0.615\n26.1\n904.0\n",
     100000.0},
};

std::string Pile_Job(const Section_Kind& kind, double moment, double thrust) {
    return "KAVROX9\nTITLE\nA free head past its section's capacity\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nPrintSummaryOnly NO\n10\nEND OPTIONS\n" +
           std::string(kind.sections) +
           "SOIL LAYERS\n2\n1 0.0 15.0\n50 400 0.02\n50 600 0.02\n1 15.0 80.0\n55 600 0.01\n60 1500 0.01\n"
           "LOADING\n1\n1 1 0.0 " +
           std::to_string(moment) + " " + std::to_string(thrust) + " 1\nEND\n";
}

// The moment the section at the head carries past the end of its curve at
// axial load P (lbs), from the tables of the job's own run: the last point
// of the curve at P (the thrusts are the cases' own), or the plastic moment.
double Capacity_After_Run(double P) {
    const MEITables& t = mei_tables();
    const int k = Thrust_Bracket(P / 1000.0);
    const int n = t.MEI_Num_Points(1, k);
    if (t.Node_Moment_Capacity[1] > 0.0) return t.Node_Moment_Capacity[1];
    return t.MEI_Moment(1, k, n) * 1000.0;
}

TEST(MechanismCases, HeadMomentAgainstCapacityOfEverySectionKind) {
    for (const Section_Kind& kind : kKinds) {
        for (const double P : {0.0, kind.thrust}) {
            // The capacity from a run far below it.
            double capacity = 0.0;
            {
                test::JobDir job;
                job.write_job(Pile_Job(kind, 1000.0, P));
                ASSERT_EQ(job.run(), 0) << kind.name;
                capacity = Capacity_After_Run(P);
                ASSERT_GT(capacity, 0.0) << kind.name;
            }
            for (const double factor : {0.8, 1.05, 1.5, 3.0}) {
                SCOPED_TRACE(std::string(kind.name) + ", P = " + std::to_string(P) + ", " + std::to_string(factor) +
                             " times the capacity " + std::to_string(capacity));
                test::JobDir job;
                job.write_job(Pile_Job(kind, factor * capacity, P));
                const fuzz::Case_Recording recording;
                const int result = job.run();
                const std::string rep = job.report();
                if (factor < 1.0) {
                    EXPECT_LE(result, 0);
                    EXPECT_FALSE(test::Contains(rep, "Runtime Error No. 58"));
                    EXPECT_TRUE(test::Contains(rep, "Output Summary for Load Case No. 1"));
                    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases());
                    EXPECT_FALSE(v.finding) << v.where;
                    continue;
                }
                // Without thrust the head turns on over a pile at rest; with
                // it the pile runs away from the hinge below the head first.
                EXPECT_EQ(result, 258);
                EXPECT_TRUE(test::Contains(rep, "need a bending moment above the moment capacity"));
                if (P == 0.0) {
                    EXPECT_TRUE(test::Contains(rep, "of the pile section at node 1, 0.000 ft below the pile head."));
                }
                const std::vector<std::string> cap = test::Lines_Containing(rep, "Moment capacity of the section");
                ASSERT_EQ(cap.size(), 1u);
                const double printed = std::stod(cap[0].substr(cap[0].find('=') + 1));
                EXPECT_NEAR(printed, capacity, 5e-4 * capacity);   // four printed digits
                EXPECT_FALSE(test::Contains(rep, "Output Summary for Load Case No. 1"));
            }
        }
    }
}

}  // namespace
}  // namespace kavro
