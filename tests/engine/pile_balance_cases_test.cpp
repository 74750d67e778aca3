// Whole runs judged from their plot records by the beam's own equations:
// soil movements beside a vuggy limestone seam and under a layer without a
// p-y criterion, where the soil reaction printed must leave out the movement
// the solution does not apply there; and deflection-and-slope heads at
// coarse increments, where the balance must take the shear of the head's own
// equation, not the one-sided difference of the moments printed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "report/output_verification.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "pile_balance";

struct Balance_Case {
    const char* file;
    struct Load {
        int type;
        double axial;   // lbs
    };
    std::vector<Load> loads;   // per loading case, as the file gives them
};

const Balance_Case kCases[] = {
    // Sand over a 2 ft vuggy limestone seam; the soil moves 0.0001 in at 11 ft.
    {"vuggy_soil_movement_unbalanced_clean", {{1, 0.0}}},
    // 15 ft without a p-y criterion over API sand, moving 0.0001 in from 2 to
    // 8 ft; a free and a fixed head, the second under 100 kips.
    {"frz_soil_movement_unbalanced_clean", {{1, 0.0}, {2, 100000.0}}},
    // A 24 in pipe in stiff clay pushed 0.5 in at a fixed head.
    {"type5_head_shear_unbalanced_40incr", {{5, 0.0}}},
    {"type5_head_shear_unbalanced_100incr", {{5, 0.0}}},
    // An elastic-plastic pipe (Mp 8e6 in-lb) pushed 2 in at a fixed head
    // under 500 kips: the head holds Mp, a hinge.
    {"type5_thrust_head_hinge_shear_unbalanced", {{5, 500000.0}}},
    // A prestressed pile under a free head, then pushed at a fixed head and
    // at a given slope under about 225 kips, cracked at the head.
    {"type5_thrust_cracked_head_shear_unbalanced", {{2, 0.0}, {5, 228870.2063880628}, {5, 223524.8654732399}}},
};

// The node records of each loading case of the file's run, which ends clean,
// and the distributed load of each node (force per length, as the engine
// held it when it wrote the case).
struct Run_Nodes {
    std::vector<std::vector<fuzz::Plot_Node>> cases;
    std::vector<std::vector<double>> distributed;
};
Run_Nodes Clean_Run_Nodes(const Balance_Case& c) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, c.file));
    const fuzz::Case_Recording recording;
    EXPECT_EQ(job.run(), 0);
    Run_Nodes r;
    r.cases = fuzz::Plot_Case_Nodes(job.plot());
    EXPECT_EQ(r.cases.size(), c.loads.size());
    r.cases.resize(std::min(r.cases.size(), c.loads.size()));
    for (std::size_t k = 0; k < r.cases.size(); ++k) {
        std::vector<double> w(r.cases[k].size(), 0.0);
        if (k < recording.cases().size())
            for (std::size_t i = 0; i < w.size() && i < recording.cases()[k].nodes.size(); ++i)
                w[i] = recording.cases()[k].nodes[i].distributed;
        r.distributed.push_back(w);
    }
    return r;
}

TEST(PileBalanceCases, RunCleanAndPassTheOracle) {
    for (const Balance_Case& c : kCases)
        test::Expect_Case_File_Run(
            kFolder,
            {c.file,
             0,
             {"Output Verification: Computed forces and moments are within specified convergence limits."},
             {},
             {"Pile Out of Balance"}});
}

// Between the head and the tip, the equation of node k in differences,
// (M(k-1) - 2 M(k) + M(k+1)) / h^2 + Q (y(k-1) - 2 y(k) + y(k+1)) / h^2 =
// p(k) + d(k), d the distributed load: the printed soil reaction is the load
// the printed moments carry. The moments' seven digits bound the difference.
TEST(PileBalanceCases, EveryNodesReactionIsTheLoadItsMomentsCarry) {
    for (const Balance_Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const Run_Nodes run = Clean_Run_Nodes(c);
        const auto& cases = run.cases;
        for (std::size_t lc = 0; lc < cases.size(); ++lc) {
            const std::vector<fuzz::Plot_Node>& n = cases[lc];
            const std::vector<double>& d = run.distributed[lc];
            const double Q = c.loads[lc].axial;
            const double h = n[1].depth - n[0].depth;
            double M_max = 0.0, p_max = 0.0;
            for (const fuzz::Plot_Node& x : n) {
                M_max = std::max(M_max, std::fabs(x.M));
                p_max = std::max(p_max, std::fabs(x.p));
            }
            const double tolerance = 1e-6 * (M_max / (h * h) + p_max);
            for (std::size_t k = 1; k + 1 < n.size(); ++k) {
                const double carried = (n[k - 1].M - 2.0 * n[k].M + n[k + 1].M) / (h * h) +
                                       Q * (n[k - 1].y - 2.0 * n[k].y + n[k + 1].y) / (h * h);
                EXPECT_NEAR(n[k].p + d[k], carried, tolerance) << "case " << lc + 1 << ", node " << k + 1;
            }
        }
    }
}

// The pile as a whole: the head shear and the soil reactions and
// distributed loads (trapezoid rule) meet the tip shear, and their moments
// about the head the head moment and the axial load's couple. A deflection-and-slope head prints its shear
// as one-sided differences below the head, (4 M(2) - 3 M(1) - M(3)) / 2h + Q
// (4 y(2) - 3 y(1) - y(3)) / 2h; with the equations of nodes 1 and 2 it
// differs from the shear of the head's own equation, (M(2) - M(0)) / 2h + Q
// S, by h/2 (w(1) - w(2)) alone, w = p + d the load per length, which the
// sum takes back, under an axial
// load and a head softened past its curve too. The engine's own check of the
// last case agrees to round-off.
TEST(PileBalanceCases, PileAsAWholeBalances) {
    for (const Balance_Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const Run_Nodes run = Clean_Run_Nodes(c);
        const auto& cases = run.cases;
        for (std::size_t lc = 0; lc < cases.size(); ++lc) {
            SCOPED_TRACE("case " + std::to_string(lc + 1));
            const std::vector<fuzz::Plot_Node>& n = cases[lc];
            const std::vector<double>& d = run.distributed[lc];
            const double Q = c.loads[lc].axial;
            const double h = n[1].depth - n[0].depth;
            const fuzz::Plot_Node& head = n.front();
            const fuzz::Plot_Node& tip = n.back();
            double V = head.V;
            if (c.loads[lc].type == 5) V -= 0.5 * h * ((n[0].p + d[0]) - (n[1].p + d[1]));
            double soil = 0.0, soil_abs = 0.0, moment = 0.0, moment_abs = 0.0;
            for (std::size_t k = 0; k < n.size(); ++k) {
                const double w = (k == 0 || k + 1 == n.size()) ? h / 2.0 : h;
                const double z = n[k].depth - head.depth;
                const double load = n[k].p + d[k];
                soil += w * load;
                soil_abs += w * std::fabs(load);
                moment += w * z * load;
                moment_abs += w * std::fabs(z * load);
            }
            const double L = tip.depth - head.depth;
            EXPECT_NEAR(V + soil - tip.V, 0.0, 1e-6 * soil_abs);
            EXPECT_NEAR(head.M + L * tip.V - moment - Q * (tip.y - head.y), 0.0, 1e-6 * moment_abs);
        }
        const Pile_Balance b = Compute_Pile_Balance();
        EXPECT_LT(std::fabs(b.Force_Imbalance), 1e-10 * b.Force_Scale);
        EXPECT_LT(std::fabs(b.Moment_Imbalance), 1e-10 * b.Moment_Scale);
    }
}

}  // namespace
}  // namespace kavro
