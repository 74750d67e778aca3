// Piles loaded past what a section carries. A node past the end of its
// moment-curvature curve holds the curve's last moment whatever its
// curvature: where the loads need more there, or where the axial load turns
// the pile above such a hinge over, no solution exists, and the case must end
// in Runtime Error 58 naming the node, the moment and the capacity, never in
// a result that reads as sound. Below the capacity the same piles converge as
// before, and pass the fuzz oracle's judgement of their hinges.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "case_fixture.h"
#include "engine/case_file_run.h"
#include "engine/case_loop.h"
#include "input/options.h"
#include "input/run_state.h"
#include "section/mei_tables.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "mechanisms";

const test::Case_File_Run kCases[] = {
    // A prestressed pile (capacity 929,100 in-lb at its curve's end) under a
    // free head moment of 1.2e6 in-lb: the head's section carries the
    // moment given by equilibrium alone, whatever the soil; no pass runs.
    {"head_moment_over_capacity_converges_clean",
     258,
     {"**** Runtime Error No. 58 ****\n\nProblem:  The moment given at the pile head in load case 1 exceeds the "
      "moment capacity\n          of the pile section at node 1, 0.000 ft below the pile head. No solution exists.\n"
      "          Moment given at the pile head         =   0.1200E+07 in-lb\n"
      "          Moment capacity of the section        =   0.9291E+06 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // The same pile under 206 kips and 1.94e6 in-lb (capacity 1.157e6 there).
    {"head_moment_over_capacity_with_thrust_clean",
     258,
     {"of the pile section at node 1, 0.000 ft below the pile head. No solution exists.\n"
      "          Moment given at the pile head         =   0.1945E+07 in-lb\n"
      "          Moment capacity of the section        =   0.1157E+07 in-lb\n"
      "          at the axial load of the case         =   0.2057E+06 lbs\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // A smaller overload, 1.2e6 in-lb, which ran away to the deflection
    // limit: refused before it iterates.
    {"head_moment_smaller_overload_RE9",
     258,
     {"          Moment given at the pile head         =   0.1200E+07 in-lb\n"
      "          Moment capacity of the section        =   0.1157E+07 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Runtime Error No. 9 ", "Output Summary for Load Case No. 1", "ran away"}},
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
    // A prestressed octagon in SI under a deflection and 1.05 times the
    // 182.9 kN-m its curve ends at (load type 4): Runtime Error 10, which
    // advised more iterations; at 2 times Runtime Error 11, "a lateral
    // bearing capacity failure".
    {"head_moment_past_capacity_load_type_4",
     258,
     {"Problem:  The moment given at the pile head in load case 1 exceeds the moment capacity\n"
      "          of the pile section at node 1, 0.000 m below the pile head. No solution exists.\n"
      "          Moment given at the pile head         =  -0.1921E+03 kN-m\n"
      "          Moment capacity of the section        =   0.1829E+03 kN-m\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Runtime Error No. 10", "Output Summary for Load Case No. 1"}},
    {"head_moment_2x_capacity_load_type_4",
     258,
     {"          Moment given at the pile head         =  -0.3659E+03 kN-m\n"
      "          Moment capacity of the section        =   0.1829E+03 kN-m\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Runtime Error No. 11", "Output Summary for Load Case No. 1"}},
    // 1.09 times the capacity at a free head on limestone of 1e7 psi: it
    // converged (with a warning) carrying the moment given.
    {"head_moment_past_capacity_strong_rock",
     258,
     {"          Moment given at the pile head         =  -0.4924E+07 in-lb\n"
      "          Moment capacity of the section        =   0.4518E+07 in-lb\n"
      "          at the axial load of the case         =   0.2528E+06 lbs\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // A 16 in pipe, ground 5.5 ft below a head held at a given slope, 428
    // kips: with hinges at node 2 and at the ground the 5 ft between them
    // leaned back against the shear, held only by the axial load's couple.
    // The block names both hinges of the link.
    {"two_hinge_link_propped_by_thrust_1.8x",
     258,
     {"Problem:  The axial load of load case 1 turns the pile between two plastic hinges\n"
      "          at node 2, 0.554 ft, and node 11, 5.540 ft below the pile head:\n"
      "          the pile between them turns about both hinges as a link",
      "          Moment capacity of the section        =   0.3688E+07 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1", "the soil above the hinge"}},
    // The same pipe under 300 kips at a tolerance of 1.0E-2 in: nodes 4 and
    // 10, past their curves in the pass before, carry 3.2e6 in-lb of a hinge
    // moment of 4.28e6 and unload; the link turns about the hinges at their
    // capacity, nodes 3 and 11, as tighter tolerances find.
    {"two_hinge_link_loose_tolerance_names_unloading_nodes",
     258,
     {"Problem:  The axial load of load case 1 turns the pile between two plastic hinges\n"
      "          at node 3, 1.108 ft, and node 11, 5.540 ft below the pile head:",
      "          Moment capacity of the section        =   0.4284E+07 in-lb\n"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1", "at node 4,"}},
    {"two_hinge_link_propped_by_thrust_3.0x",
     258,
     {"Problem:  The axial load of load case 1 turns the pile between two plastic hinges\n"
      "          at node 3, 1.108 ft, and node 10, 4.986 ft below the pile head:"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    {"two_hinge_link_propped_by_thrust_1.0x",
     258,
     {"Problem:  The pile of load case 1 ran away from a plastic hinge at node 12,\n"
      "          6.094 ft below the pile head"},
     {"**** Runtime Error No. 58 ****"},
     {"Output Summary for Load Case No. 1"}},
    // An elastic-plastic pipe (Mp 3.0e6 in-lb) at a fixed head under 200
    // kips, at a tolerance of 1.0E-2 in: it converged at the fifth pass with
    // the head at 1.36 Mp on a nearly elastic EI; iterated on, it runs away
    // from its hinge, as at every tighter tolerance.
    {"fixed_head_loose_tolerance_past_capacity",
     258,
     {"Problem:  The pile of load case 1 ran away from a plastic hinge at node 16,\n",
      "          Moment capacity of the section        =   0.3000E+07 in-lb\n"},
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

// The block of a state past a section's peak says where its node lies and
// claims no more: on the falling branch that state cannot stand, and a state
// with the node past the curve's end is not searched; past the curve's end
// the node turns as a hinge holding the last moment. Neither says that no
// solution exists.
TEST(MechanismCases, APastPeakBlockSaysWhereTheNodeLies) {
    struct Row {
        bool past_curve_end;
        const char* lines;   // after the first line of the block
        const char* not_there;
    };
    const Row rows[] = {
        {false,
         "          the pile head, on the falling branch of its moment-curvature curve past the peak:\n"
         "          there the section softens as it bends faster than the soil and the rest of the\n"
         "          pile can hold it. A state with the node past the curve's end, turning as a hinge\n"
         "          that holds the curve's last moment, may exist; the analysis does not search for it.\n",
         "past the end of its moment-curvature curve"},
        {true,
         "          the pile head, past the end of its moment-curvature curve, which falls after its\n"
         "          peak: the node turns as a hinge holding the curve's last moment, and the soil and\n"
         "          the rest of the pile cannot hold the pile as it turns.\n",
         "may exist"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.past_curve_end);
        test::CaseJob job;
        NodeModel& nm = nodes();
        nm.Num_Nodes = 101;
        nm.Node_Depth[3] = 14.4;   // 1.2 ft
        Hinge_Finding f{Hinge_Fault::Past_Peak, 3, -1.7e6, 2.0e6};
        f.past_curve_end = r.past_curve_end;
        EXPECT_FALSE(Stop_Mechanism("load case", 1, f));
        const std::string rep = job.report_text();
        EXPECT_TRUE(test::Contains(rep, std::string("Problem:  The pile of load case 1 cannot stand with the section at "
                                                    "node 3, 1.200 ft below\n") +
                                            r.lines + "          Bending moment reached at the node    =  -0.1700E+07 in-lb\n"));
        EXPECT_FALSE(test::Contains(rep, r.not_there));
        EXPECT_FALSE(test::Contains(rep, "No solution exists"));
    }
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
                    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
                    EXPECT_FALSE(v.finding) << v.where;
                    continue;
                }
                // The head carries the moment given by equilibrium: past its
                // capacity no pass can, whatever the thrust.
                EXPECT_EQ(result, 258);
                EXPECT_TRUE(test::Contains(rep, "Problem:  The moment given at the pile head in load case 1 exceeds "
                                                "the moment capacity\n          of the pile section at node 1, "
                                                "0.000 ft below the pile head."));
                EXPECT_FALSE(test::Contains(job.messages(), "Iteration 1,"));
                const std::vector<std::string> cap = test::Lines_Containing(rep, "Moment capacity of the section");
                ASSERT_EQ(cap.size(), 1u);
                const double printed = std::stod(cap[0].substr(cap[0].find('=') + 1));
                EXPECT_NEAR(printed, capacity, 5e-4 * capacity);   // four printed digits
                EXPECT_FALSE(test::Contains(rep, "Output Summary for Load Case No. 1"));
            }
        }
    }
}

constexpr const char* kHinges = "plastic_hinges";

// The largest moment of the nodes deeper than `below` (in) of a plot's first
// loading case.
double Largest_Moment_Below(const std::string& plot, double below) {
    double largest = 0.0;
    const std::vector<std::vector<fuzz::Plot_Node>> cases = fuzz::Plot_Case_Nodes(plot);
    if (cases.empty()) return 0.0;
    for (const fuzz::Plot_Node& n : cases[0])
        if (n.depth > below) largest = std::max(largest, std::fabs(n.M));
    return largest;
}

// Two elastic-plastic piles that reach their hinges on the way to a sound
// solution, stopped by a deflection limit below it and run with one above:
// a hinge still opening when the limit stops the case is no mechanism.
struct Limit_Case {
    const char* file;
    const char* limit;    // MaxDeflectionLimit, in
    int result;
    double hinge_below;   // in: the hinge is the node of largest moment below this depth
    double Mp;            // of the hinge's section, in-lb
};
const Limit_Case kLimitCases[] = {
    // Fixed head, 30 kips: the head is held at Mp 2.0e6 in-lb at 0.586 in.
    {"sound_hinge_at_deflection_limit_called_mechanism", "0.5", 209, -1.0, 2.0e6},
    {"sound_hinge_at_deflection_limit_called_mechanism", "100", 0, -1.0, 2.0e6},
    // Mp 3.0e6 in-lb to 12.6 ft, 1.6e6 below: the hinge forms at the change
    // of section, the head at 0.766 in.
    {"sound_interior_hinge_at_deflection_limit_called_mechanism", "0.7", 209, 12.5 * 12.0, 1.6e6},
    {"sound_interior_hinge_at_deflection_limit_called_mechanism", "100", 0, 12.5 * 12.0, 1.6e6},
};

TEST(MechanismCases, ALimitStopsAMechanismOnlyWhereThePileRunsAway) {
    for (const Limit_Case& c : kLimitCases) {
        SCOPED_TRACE(std::string(c.file) + " at a limit of " + c.limit + " in");
        test::JobDir job;
        job.write_job(test::With_Option_Value(test::Case_File_Input(kHinges, c.file), "MaxDeflectionLimit", c.limit));
        const fuzz::Case_Recording recording;
        const int result = job.run();
        EXPECT_EQ(result, c.result);
        const std::string rep = job.report();
        EXPECT_FALSE(test::Contains(rep, "Runtime Error No. 58"));
        if (result != 0) {
            EXPECT_TRUE(test::Contains(rep, "**** Runtime Error No. 9 ****"));
            continue;
        }
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
        EXPECT_FALSE(v.finding) << v.where;
        // The hinge holds its plastic moment: to four digits, and above it
        // by no more than a converged pass explains (well below 0.1 %).
        const double M = Largest_Moment_Below(job.plot(), c.hinge_below);
        EXPECT_GT(M, 0.9999 * c.Mp);
        EXPECT_LT(M, 1.001 * c.Mp);
    }
}

// An elastic-plastic pipe, 24 in by 0.5 in (Mp 3.0e6 in-lb), 60 ft in soft
// clay of 400 psf and 50 pcf: its rigid-plastic collapse load from Matlock's
// ultimate resistance, pu = (3 + gamma' z / c + 0.5 z / b) c b up to 9 c b,
// with the largest moment where the shear is 0, at depth f: a free head
// carries H = integral of pu over 0..f with Mp = integral of pu z there; a
// fixed head needs a second hinge at the head, 2 Mp.
struct Collapse {
    double H;   // lb
    double f;   // in, the depth of the hinge in the soil
};

Collapse Rigid_Plastic_Collapse(double hinges_times_Mp) {
    const double c = 400.0 / 144.0, gamma = 50.0 / 1728.0, b = 24.0;
    auto pu = [&](double z) { return std::min(3.0 + gamma * z / c + 0.5 * z / b, 9.0) * c * b; };
    // Integrals by the midpoint rule on 0.01 in steps: far finer than the
    // 7.2 in increments of the pile.
    auto moment_to = [&](double f, double& H) {
        double M = 0.0;
        H = 0.0;
        const int n = static_cast<int>(f / 0.01) + 1;
        const double dz = f / n;
        for (int k = 0; k < n; ++k) {
            const double z = (k + 0.5) * dz;
            H += pu(z) * dz;
            M += pu(z) * z * dz;
        }
        return M;
    };
    double lo = 0.0, hi = 720.0, H = 0.0;
    for (int it = 0; it < 60; ++it) {
        const double mid = 0.5 * (lo + hi);
        (moment_to(mid, H) < hinges_times_Mp ? lo : hi) = mid;
    }
    moment_to(lo, H);
    return {H, lo};
}

std::string Collapse_Pile_Job(bool fixed, double H) {
    return "KAVROX9\nTITLE\nAn elastic-plastic pipe toward its collapse load\n\n\n\n\nOPTIONS\nUnits USCS\n"
           "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n1.0E-5\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n12\n60\n0\n0\n3\n29000000\n3.0e6\n3.0e6\n24\n24\n0.5\n0.5\n36.91\n36.91\n"
           "2549.3\n2549.3\nSOIL LAYERS\n1\n1 0.0 80.0\n50 400 0.02\n50 400 0.02\nLOADING\n1\n1 " +
           std::string(fixed ? "2 " : "1 ") + std::to_string(H) + " 0.0 0.0 1\nEND\n";
}

TEST(MechanismCases, AnElasticPlasticPileIsAMechanismOnlyAboveItsCollapseLoad) {
    for (const bool fixed : {false, true}) {
        const Collapse collapse = Rigid_Plastic_Collapse(fixed ? 6.0e6 : 3.0e6);
        for (const double factor : {0.5, 0.95, 1.2, 3.0}) {
            SCOPED_TRACE(std::string(fixed ? "fixed" : "free") + " head at " + std::to_string(factor) +
                         " times the collapse load " + std::to_string(collapse.H) + " lb");
            test::JobDir job;
            job.write_job(Collapse_Pile_Job(fixed, factor * collapse.H));
            const fuzz::Case_Recording recording;
            const int result = job.run();
            const std::string rep = job.report();
            if (factor < 1.0) {
                // Well below it the case converges; near it, it may take
                // more iterations than it is given (Runtime Error 10), never
                // a mechanism.
                if (factor < 0.6) {
                    EXPECT_EQ(result, 0);
                }
                EXPECT_NE(result, 258);
                EXPECT_FALSE(test::Contains(rep, "Runtime Error No. 58"));
                const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
                EXPECT_FALSE(v.finding) << v.where;
                continue;
            }
            EXPECT_EQ(result, 258);
            // The hinge named lies where the rigid-plastic mechanism puts
            // it, within a few increments of 7.2 in.
            const std::vector<std::string> at = test::Lines_Containing(rep, "below the pile head");
            ASSERT_FALSE(at.empty());
            const std::string& line = at[0];
            const std::size_t ft = line.find(" ft below the pile head");
            ASSERT_NE(ft, std::string::npos);
            const double depth = std::stod(line.substr(line.rfind(' ', ft - 1) + 1)) * 12.0;
            EXPECT_NEAR(depth, collapse.f, 18.0);
        }
    }
}

// Node 2 of a section with moment-curvature curves bends with the head's
// EI; under a head pushed into stiff rock that EI took node 2 to several
// times what its section carries in converged cases at 40 increments. The
// same piles at 40, 100 and 200 increments: no converged node carries more
// than its section (the oracle reads every node), and the largest moments
// agree as the meshes do.
struct Node2_Section {
    const char* name;
    const char* sections;   // "" for the file's own (a 16 in prestressed pile)
};
const Node2_Section kNode2Sections[] = {
    {"prestressed square pile", ""},
    {"reinforced concrete shaft",
     "SECTIONS\n1\n1\n1\n90.74184764875932\n0.0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
     "60000.0\n29000000.0\n8\n1\n1.0\n1.0\n3.0\n0.0\n"},
    {"steel pipe by its curve", "SECTIONS\n1\n1\n4\n90.74184764875932\n0.0\n16.0\n0.375\n50000.0\n29000000.0\n"},
};

std::string With_Sections(const std::string& input, const char* sections) {
    if (!*sections) return input;
    const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    return input.substr(0, from) + sections + input.substr(to);
}

TEST(MechanismCases, NoConvergedNodeCarriesMoreThanItsSectionAtAnyMesh) {
    for (const Node2_Section& kind : kNode2Sections) {
        std::vector<double> largest;
        for (const char* increments : {"40", "100", "200"}) {
            SCOPED_TRACE(std::string(kind.name) + " at " + increments + " increments");
            test::JobDir job;
            job.write_job(test::With_Option_Value(
                With_Sections(test::Case_File_Input(kHinges, "node2_moment_4x_capacity_converges"), kind.sections),
                "NumberPileIncrements", increments));
            const fuzz::Case_Recording recording;
            const int result = job.run();
            EXPECT_EQ(result, -330);   // the rock's warning alone
            const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, job.report(), job.plot(), &recording.cases(), &recording.steps());
            EXPECT_FALSE(v.finding) << v.where;
            largest.push_back(Largest_Moment_Below(job.plot(), -1.0));
        }
        ASSERT_EQ(largest.size(), 3u);
        EXPECT_NEAR(largest[0], largest[2], 0.02 * largest[2]) << kind.name;
        EXPECT_NEAR(largest[1], largest[2], 0.002 * largest[2]) << kind.name;
    }
    // The prestressed pile under 212.8 kips and a free head: at 100 and 200
    // increments the axial load overturns it above a hinge 1.9 to 2.0 ft
    // down; at 40 it converged with node 2 above its capacity. A mechanism
    // at every mesh.
    for (const char* increments : {"40", "100", "200"}) {
        SCOPED_TRACE(std::string("under thrust at ") + increments + " increments");
        test::JobDir job;
        job.write_job(test::With_Option_Value(test::Case_File_Input(kHinges, "node2_moment_over_capacity_with_thrust_clean"),
                                        "NumberPileIncrements", increments));
        EXPECT_EQ(job.run(), 258);
        EXPECT_FALSE(test::Contains(job.report(), "Output Summary for Load Case No. 1"));
    }
}

// The loading lines of `input` with Load 1 and Load 2 of every case times f
// (the axial load as given).
std::string Scaled_Head_Loads(const std::string& input, double f) {
    const std::size_t block = input.find("\nLOADING\n");
    if (block == std::string::npos) return input;
    std::size_t at = input.find('\n', block + 9);
    const int cases = std::stoi(input.substr(block + 9, at - block - 9));
    std::string out = input.substr(0, at + 1);
    for (int c = 0; c < cases; ++c) {
        const std::size_t end = input.find('\n', at + 1);
        std::istringstream line(input.substr(at + 1, end - at - 1));
        std::string number, type;
        double load1 = 0.0, load2 = 0.0;
        line >> number >> type >> load1 >> load2;
        std::string rest;
        std::getline(line, rest);
        std::ostringstream scaled;
        scaled.precision(17);
        scaled << number << ' ' << type << ' ' << load1 * f << ' ' << load2 * f << rest << '\n';
        out += scaled.str();
        at = end;
    }
    return out + input.substr(at + 1);
}

// The largest share of its section's capacity that a node of a written case
// carries: the node's moment as the plot prints it over the moment its
// section holds past its curve at the case's thrust, as recorded (nodes that
// bend elastically have none).
double Largest_Share_Of_Capacity(const std::string& plot, const std::vector<fuzz::Case_State>& cases) {
    const std::vector<std::vector<fuzz::Plot_Node>> plotted = fuzz::Plot_Case_Nodes(plot);
    double worst = 0.0;
    for (std::size_t c = 0; c < plotted.size() && c < cases.size(); ++c) {
        const fuzz::Case_State& cs = cases[c];
        for (const fuzz::Plot_Node& n : plotted[c]) {
            const long i = std::lround(n.depth / cs.h);
            if (i < 0 || static_cast<std::size_t>(i) >= cs.nodes.size()) continue;
            const double capacity = cs.nodes[static_cast<std::size_t>(i)].curve_end_moment;
            if (capacity > 0.0) worst = std::max(worst, std::fabs(n.M) / capacity);
        }
    }
    return worst;
}

// A converged case may carry a node past its section's capacity by no more
// than one percent, whatever its tolerance, mesh and section: a pass within
// the tolerance that takes a node further iterates on. Each pile under
// loads from well below to past its limit.
struct Margin_Base {
    const char* what;
    const char* file;       // of tests/data/mechanisms
    const char* sections;   // "" for the file's own
};
const Margin_Base kMarginBases[] = {
    {"elastic-plastic pipe, fixed head, 200 kips", "fixed_head_loose_tolerance_past_capacity", ""},
    {"steel pipe by its curve, fixed head, 200 kips", "fixed_head_loose_tolerance_past_capacity",
     "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n"},
    {"tapered elastic-plastic pile in rock", "tapered_node2_past_capacity_100_increments", ""},
};

TEST(MechanismCases, NoConvergedNodePassesItsCapacityAtAnyToleranceMeshOrSection) {
    for (const Margin_Base& base : kMarginBases) {
        int converged = 0;
        for (const char* tolerance : {"1.0E-5", "1.0E-3", "1.0E-2"}) {
            for (const char* increments : {"60", "100", "140"}) {
                for (const double scale : {0.3, 0.6, 1.0, 1.6}) {
                    SCOPED_TRACE(std::string(base.what) + ", tolerance " + tolerance + ", " + increments +
                                 " increments, loads times " + std::to_string(scale));
                    std::string input = With_Sections(test::Case_File_Input(kFolder, base.file), base.sections);
                    input = test::With_Option_Value(input, "ConvergenceTolerance", tolerance);
                    input = test::With_Option_Value(input, "NumberPileIncrements", increments);
                    test::JobDir job;
                    job.write_job(Scaled_Head_Loads(input, scale));
                    const fuzz::Case_Recording recording;
                    const int result = job.run();
                    if (result > 0) continue;
                    ++converged;
                    EXPECT_LE(Largest_Share_Of_Capacity(job.plot(), recording.cases()), 1.01);
                    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, job.report(), job.plot(), &recording.cases(), &recording.steps());
                    EXPECT_FALSE(v.finding) << v.where;
                }
            }
        }
        EXPECT_GT(converged, 0) << base.what;
    }
}

// The elastic-plastic pipe in soft clay from half its rigid-plastic
// collapse load to past it, at the default tolerance and two looser ones:
// what converges holds its hinges to within one percent.
TEST(MechanismCases, ALooseToleranceConvergesNoHingePastItsCapacity) {
    for (const bool fixed : {false, true}) {
        const Collapse collapse = Rigid_Plastic_Collapse(fixed ? 6.0e6 : 3.0e6);
        int converged = 0;
        for (const char* tolerance : {"1.0E-5", "1.0E-3", "1.0E-2"}) {
            for (const double factor : {0.5, 0.7, 0.9, 1.0, 1.1}) {
                SCOPED_TRACE(std::string(fixed ? "fixed" : "free") + " head, tolerance " + tolerance + ", " +
                             std::to_string(factor) + " times the collapse load");
                test::JobDir job;
                job.write_job(test::With_Option_Value(Collapse_Pile_Job(fixed, factor * collapse.H), "ConvergenceTolerance",
                                                tolerance));
                const fuzz::Case_Recording recording;
                const int result = job.run();
                if (result > 0) continue;
                ++converged;
                EXPECT_LE(Largest_Share_Of_Capacity(job.plot(), recording.cases()), 1.01);
            }
        }
        EXPECT_GT(converged, 3);
    }
}

// The two-hinge link under a given slope: from its base loads to three
// times them, with the axial load as given, no load converges.
TEST(MechanismCases, TwoHingesUnderAGivenSlopeNeverConvergeOnTheAxialLoadsCouple) {
    const std::string input = test::Case_File_Input(kFolder, "two_hinge_link_propped_by_thrust_1.0x");
    for (const double f : {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 3.0}) {
        SCOPED_TRACE(f);
        test::JobDir job;
        job.write_job(Scaled_Head_Loads(input, f));
        const int result = job.run();
        EXPECT_GT(result, 200);
        EXPECT_FALSE(test::Contains(job.report(), "Output Summary for Load Case No. 1"));
    }
}

// Runtime Error 10 where the last pass holds a node at its capacity: the
// block names the node, its moment, the capacity and the thrust, and says
// what it can mean, after the recommendations it always gives.
TEST(MechanismCases, NoConvergenceAtACapacityNamesTheNode) {
    struct File {
        const char* folder;
        const char* name;
        const char* iterations;   // nullptr: as in the file
    };
    const File files[] = {
        // A fixed head at 1.02 times the collapse load of an elastic-plastic
        // pipe in soft clay: node 2 under the head at its plastic moment.
        {"held_head_hinges", "fixed_head_soft_clay_1.02_collapse_no_solution", nullptr},
        // The 400 psf pipe at a fixed head at 0.90 of its collapse load,
        // cut off at 100 iterations: a hinge 21.6 ft down, held at Mp.
        {"solve_paths", "held_head_0.90_between_two_converged_loads", "100"},
    };
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        test::JobDir job;
        const std::string input = test::Case_File_Input(file.folder, file.name);
        job.write_job(file.iterations ? test::With_Option_Value(input, "IterationsLimit", file.iterations) : input);
        EXPECT_EQ(job.run(), 210);
        const std::string rep = job.report();
        const std::size_t recommendations = rep.find("Analysis of Convergence Performance and Recommendations");
        const std::size_t node = rep.find("In the last iteration the pile section at node ");
        ASSERT_NE(recommendations, std::string::npos);
        ASSERT_NE(node, std::string::npos);
        EXPECT_LT(recommendations, node);
        EXPECT_TRUE(test::Contains(rep, "is at or past its moment capacity:"));
        // The node's moment in the last iteration reaches its capacity (a
        // hinge holds it to within the change of its last pass).
        const std::vector<std::string> moment = test::Lines_Containing(rep, "Bending moment in the last iteration  =");
        const std::vector<std::string> capacity = test::Lines_Containing(rep, "Moment capacity of the section        =");
        ASSERT_EQ(moment.size(), 1u);
        ASSERT_EQ(capacity.size(), 1u);
        const double M = std::fabs(std::stod(moment[0].substr(moment[0].find('=') + 1)));
        const double Mc = std::stod(capacity[0].substr(capacity[0].find('=') + 1));
        EXPECT_GT(M, 0.95 * Mc);
        EXPECT_TRUE(test::Contains(rep, "plastic hinge is still settling there"));
        // Neither trace came near the tolerance: no cycle is claimed.
        EXPECT_FALSE(test::Contains(rep, "The change in nodal deflections came within"));
    }
}

// The rebound of a hinge cycle: a change that came within 100 times the
// tolerance and rose 1000 times or more in one pass. A change still far
// from the tolerance, or rising less, is an ordinary slow trace.
TEST(MechanismCases, ARiseFromNearTheToleranceIsARebound) {
    struct Rebound {
        double before, after, tolerance, factor;
        bool cycle;
    };
    const Rebound cases[] = {
        {2.037e-4, 13.51, 1e-5, 13.51 / 2.037e-4, true},   // the crust job at 120 increments
        {1e-3, 1.0, 1e-5, 1000.0, true},                    // at both limits
        {-1e-3, -2.0, 1e-5, 2000.0, true},                  // changes are magnitudes
        {1e-3, 0.999, 1e-5, 999.0, false},                  // three orders are needed
        {1.0001e-3, 50.0, 1e-5, 0.0, false},                // not yet close to the tolerance
        {6.3e-5, 0.11, 1e-2, 0.11 / 6.3e-5, true},          // from within the tolerance
        {0.0, 1.0, 1e-5, 0.0, false},                       // no change to rise from
    };
    for (const Rebound& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        const double f = Rebound_Factor(c.before, c.after, c.tolerance);
        EXPECT_NEAR(f, c.factor, 1e-9 * c.factor);
        EXPECT_EQ(Shows_Hinge_Cycle(f), c.cycle);
    }
}

// The crust job at 130 increments and 1E-3 in, which Runtime Error 10 ends
// at 400 iterations after 9 rebounds, converges at 1000: the trace is
// thrown back 11 times, each a rise of 1000 times or more from within 100
// times the tolerance, and settles at pass 497 with its head at 15.904 in,
// its hinge within 1 percent of Mp (the oracle reads every node). Meshes
// of 110 and 140 increments at 1E-5 in converge without a rebound on 16.670
// and 16.128 in: the answer after the rebounds lies within 5 percent of
// both, 1.4 percent below the nearer, as neighbouring meshes judge it.
// The rebounds of a run-message trace at tolerance `tolerance`.
int Rebounds(const std::string& messages, double tolerance) {
    int rebounds = 0;
    double before = 0.0;
    for (const std::string& line : test::Lines_Containing(messages, ", dYmax =")) {
        const double change = std::stod(line.substr(line.find(", dYmax =") + 9, 12));
        if (Shows_Hinge_Cycle(Rebound_Factor(before, change, tolerance))) ++rebounds;
        before = change;
    }
    return rebounds;
}

TEST(MechanismCases, AHingeCycleCanSettleWithMoreIterations) {
    const std::string input = test::Case_File_Input("hinge_cycles", "soil_movement_130_increments_converges_after_rebounds");
    test::JobDir job;
    job.write_job(test::With_Option_Value(input, "IterationsLimit", "1000"));
    const fuzz::Case_Recording recording;
    const int result = job.run();
    ASSERT_EQ(result, 0);
    const std::string rep = job.report();
    EXPECT_TRUE(test::Contains(rep, "Pile-head deflection             =    15.90401392 inches"));
    EXPECT_TRUE(test::Contains(rep, "Number of iterations             =            497"));
    EXPECT_LE(Largest_Share_Of_Capacity(job.plot(), recording.cases()), 1.01);
    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases());
    EXPECT_FALSE(v.finding) << v.where;

    EXPECT_EQ(Rebounds(job.messages(), 1e-3), 11);

    for (const char* increments : {"110", "140"}) {
        SCOPED_TRACE(increments);
        test::JobDir mesh;
        mesh.write_job(test::With_Option_Value(test::With_Option_Value(input, "NumberPileIncrements", increments),
                                               "ConvergenceTolerance", "1e-5"));
        ASSERT_EQ(mesh.run(), 0);
        EXPECT_EQ(Rebounds(mesh.messages(), 1e-5), 0);
        const double y = std::stod(test::Lines_Containing(mesh.report(), "Pile-head deflection  ")[0].substr(35));
        EXPECT_NEAR(15.904, y, 0.05 * y);
    }
}

// The crust job at 1.0E-5 in and 1000 iterations ended in Runtime Error 10
// at 120 and 130 increments, its hinge cycling. Its hinges held at Mp, it
// converges, each mesh within 1 percent of the 110-increment one (16.670
// in) and 5 percent of the 140-increment one (16.128 in), which converge
// from rest.
TEST(MechanismCases, ACyclingHingeHeldAtItsMomentSettles) {
    const std::string input = test::Case_File_Input(kFolder, "soil_movement_hinge_cycle_120_increments");
    auto head = [](const test::Job_Run& run) {
        const std::vector<std::vector<double>> n = test::Node_Records(run.plot);
        return n.empty() ? std::nan("") : n[0][1];
    };
    for (const char* increments : {"120", "130"}) {
        SCOPED_TRACE(increments);
        const test::Job_Run run = test::Run_Input_Judged(test::With_Option_Value(input, "NumberPileIncrements", increments));
        ASSERT_EQ(run.result, 0);
        EXPECT_TRUE(test::Contains(run.messages, "holding its plastic moment"));
        EXPECT_NEAR(head(run), 16.670, 0.01 * 16.670);
        EXPECT_NEAR(head(run), 16.128, 0.05 * 16.128);
    }
}

// A tapered elastic-plastic pile whose node 2 bent with the head's EI: at
// 100 increments it converged with node 2 at 1.028 times its own capacity
// (8,059,524 in-lb). Released, it holds it.
TEST(MechanismCases, TaperedNode2HoldsItsOwnCapacity) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, "tapered_node2_past_capacity_100_increments"));
    const fuzz::Case_Recording recording;
    const int result = job.run();
    ASSERT_LE(result, 0);
    ASSERT_FALSE(recording.cases().empty());
    EXPECT_NEAR(recording.cases()[0].nodes[1].curve_end_moment, 8059524.0, 1.0);
    EXPECT_LE(Largest_Share_Of_Capacity(job.plot(), recording.cases()), 1.01);
}

}  // namespace
}  // namespace kavro
