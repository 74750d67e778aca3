// A pipe standing 40 ft above a stiff subgrade, its thrust raised past its
// buckling load (about 741 kips), its steel strong enough (100 ksi) to stay
// within its capacity at every thrust: a trial beyond it converges on a pile
// bent the other way, which stands by the axial load's couple alone, as a
// loading case at that thrust would, and which the tests of a converged
// loading case refuse. The first such trial ends the trials without a point:
// the table, the share of the plastic moment, the fit and the plot records
// hold the trials below buckling alone.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/case_file_run.h"
#include "engine/optional_analyses.h"
#include "section/mei_tables.h"

namespace kavro {
namespace {

using test::Contains;
using test::Lines_Containing;
using test::Split_Lines;

struct PastCapacityCase {
    const char* file;
    int trials;    // given
    int rows;      // the trials that held, below buckling
};

const PastCapacityCase kCases[] = {
    // 20 trials to 1,500 kips: trial 11, at 789 kips, is past buckling.
    {"buckling_rows_past_capacity", 20, 10},
    // 3 trials to 1,600 kips: trial 2, at 800 kips, is past buckling.
    {"buckling_largest_moment_past_capacity", 3, 1},
};

TEST(BucklingPastCapacity, TheFirstTrialPastBucklingEndsTheTrials) {
    for (const PastCapacityCase& c : kCases) {
        SCOPED_TRACE(c.file);
        test::JobDir job;
        job.write_job(test::Case_File_Input("buckling_past_capacity", c.file));
        ASSERT_EQ(job.run(), 0);
        const std::string rep = job.report();
        EXPECT_FALSE(Contains(rep, "Runtime Error"));
        const BucklingResults& br = optional_analyses().Buckling;

        // The trial after the last row ran and gave no point; none after it ran.
        const std::string msg = job.messages();
        EXPECT_TRUE(Contains(msg, "Computing lateral response of pile buckling trial " + fmt::I(c.rows + 1) + "\n"));
        EXPECT_FALSE(Contains(msg, "Computing lateral response of pile buckling trial " + fmt::I(c.rows + 2) + "\n"));

        // The rows: one per trial that held, each bent the way of the first,
        // none marked as past buckling.
        const auto head = rep.find("------------   ------------   ------------   ------------   ------------\n");
        ASSERT_NE(head, std::string::npos);
        const std::vector<std::string> rows = Split_Lines(rep.substr(head));
        ASSERT_GT(rows.size(), static_cast<std::size_t>(c.rows + 1));
        const double y1 = br.Buckling_Points[1].Head_Deflection;
        ASSERT_GT(y1, 0.0);
        for (int p = 1; p <= c.rows; ++p) {
            const std::string& row = rows[p];
            ASSERT_EQ(row.size(), 72u) << p;
            EXPECT_EQ(row.substr(0, 8), fmt::I(p, 8));
            EXPECT_GT(br.Buckling_Points[p].Head_Deflection, 0.0) << p;
            EXPECT_NEAR(std::stod(row.substr(30, 12)), br.Buckling_Points[p].Head_Deflection, 1e-6) << p;
        }
        EXPECT_EQ(rows[c.rows + 1], "");
        EXPECT_FALSE(Contains(rep, "not used"));

        // The share of the plastic moment: the largest of the rows, each
        // row's moment in the capacity at its own thrust, which the thrust
        // lowers.
        double share = 0.0;
        for (int p = 1; p <= c.rows; ++p) {
            const double mn = Step_Nominal_Moment_Capacity(1, br.Buckling_Points[p].Value / 1000.0);
            ASSERT_GT(mn, 0.0) << p;
            if (p > 1) {
                EXPECT_LT(mn, mei_tables().Nominal_Moment_Capacity(1, 1)) << p;
            }
            share = std::fmax(share, std::fabs(100.0 * br.Buckling_Points[p].Max_Moment / mn));
        }
        EXPECT_TRUE(Contains(rep, "\nMaximum moment is " + fmt::F(share, 6, 2) +
                                      "% of the plastic moment capacity of pile section 1\n"));

        // The last thrust of the analysis and the plot records: the rows.
        EXPECT_TRUE(Contains(rep, "Maximum axial thrust from analysis                     = " +
                                      rows[c.rows].substr(15, 12) + " lbs\n"));
        const std::string plot = job.plot();
        EXPECT_EQ(Lines_Containing(plot, "Line 18: axial thrust").size(), static_cast<std::size_t>(c.rows));
        const auto line17a = Lines_Containing(plot, "Line 17a:");
        ASSERT_EQ(line17a.size(), 1u);
        EXPECT_EQ(line17a[0].substr(0, 5), fmt::I(c.rows, 5));

        // The buckling load lies between the last thrust held and the thrust
        // of the trial refused: the fit of the rows below it finds its
        // asymptote there.
        const double pmax = problem_data().Buckling_Data.Max_Compression;
        const double held = br.Buckling_Points[c.rows].Value;
        const double refused = Buckling_Trial_Thrust(c.rows + 1, c.trials, pmax);
        if (c.rows >= 3) {
            ASSERT_TRUE(br.Buckling_Fit.fitted);
            const double asymptote = 1.0 / br.Buckling_Fit.a;
            EXPECT_GT(asymptote, held);
            EXPECT_LT(asymptote, refused);
        } else {
            EXPECT_TRUE(Contains(rep, "No buckling capacity is estimated: no trial above zero axial thrust held.\n"
                                      "The capacity lies below the thrust of the next trial,  = " +
                                          fmt::F(refused, 12, 0) + " lbs\n"));
        }
    }
}

}  // namespace
}  // namespace kavro
