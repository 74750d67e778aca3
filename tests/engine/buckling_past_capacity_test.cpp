// A pipe standing 40 ft above a stiff subgrade, its thrust raised past its
// buckling load (about 741 kips), its steel strong enough (100 ksi) to stay
// within its capacity at every thrust: trials beyond it converge on a pile bent
// the other way, whose head deflection shrinks as the thrust grows. The table
// keeps every row, but marks each from the first change of sign of the head
// deflection on as a state past buckling, and nothing after the table (the
// share of the plastic moment, the fit's last thrust, the plot records)
// takes one of them as a result.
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

constexpr const char* kMark = "   not used: past buckling";

struct PastCapacityCase {
    const char* file;
    int rows;   // every converged trial
};

const PastCapacityCase kCases[] = {
    // 20 trials to 1,500 kips: rows 11 to 20 lie past buckling.
    {"buckling_rows_past_capacity", 20},
    // 3 trials to 1,600 kips: the trial at 800 kips, just past buckling,
    // carries the largest moment of all rows, 4.9e6 in-lb against the
    // 480,000 of the trial at no thrust.
    {"buckling_largest_moment_past_capacity", 3},
};

TEST(BucklingPastCapacity, RowsPastTheSignChangeAreMarkedAndNotUsed) {
    for (const PastCapacityCase& c : kCases) {
        SCOPED_TRACE(c.file);
        test::JobDir job;
        job.write_job(test::Case_File_Input("buckling_past_capacity", c.file));
        ASSERT_EQ(job.run(), 0);
        const std::string rep = job.report();
        const BucklingResults& br = optional_analyses().Buckling;

        // The first point whose head deflection is not of point 1's sign.
        const double y1 = br.Buckling_Points[1].Head_Deflection;
        ASSERT_NE(y1, 0.0);
        int first_past = c.rows + 1;
        for (int p = 2; p <= c.rows; ++p) {
            if (br.Buckling_Points[p].Head_Deflection * y1 <= 0.0) {
                first_past = p;
                break;
            }
        }
        ASSERT_LE(first_past, c.rows);   // the case has rows past buckling
        const int stable = first_past - 1;

        // Every row listed, its 72 columns as they were, the mark after them
        // on the rows past buckling alone, and the note under the table.
        const auto head = rep.find("------------   ------------   ------------   ------------   ------------\n");
        ASSERT_NE(head, std::string::npos);
        const std::vector<std::string> rows = Split_Lines(rep.substr(head));
        ASSERT_GT(rows.size(), static_cast<std::size_t>(c.rows + 1));
        for (int p = 1; p <= c.rows; ++p) {
            const std::string& row = rows[p];
            ASSERT_GE(row.size(), 72u) << p;
            EXPECT_EQ(row.substr(0, 8), fmt::I(p, 8));
            EXPECT_NEAR(std::stod(row.substr(30, 12)), br.Buckling_Points[p].Head_Deflection, 1e-6) << p;
            EXPECT_EQ(row.substr(72), p > stable ? kMark : "") << p;
        }
        EXPECT_EQ(rows[c.rows + 1], "");
        EXPECT_TRUE(Contains(rep, "\n\nRows marked \"not used\" follow the first change of sign of the pile-head\n"
                                  "deflection: the pile has passed its buckling load there, and these states\n"
                                  "are not results. The percentage of the plastic moment, the fit, the\n"
                                  "capacity and the plot records leave them out.\n"));

        // The share of the plastic moment: the largest of the rows before
        // the change of sign, each row's moment in the capacity at its own
        // thrust, which the thrust lowers.
        double share = 0.0;
        for (int p = 1; p <= stable; ++p) {
            const double mn = Step_Nominal_Moment_Capacity(1, br.Buckling_Points[p].Value / 1000.0);
            ASSERT_GT(mn, 0.0) << p;
            if (p > 1) {
                EXPECT_LT(mn, mei_tables().Nominal_Moment_Capacity(1, 1)) << p;
            }
            share = std::fmax(share, std::fabs(100.0 * br.Buckling_Points[p].Max_Moment / mn));
        }
        EXPECT_TRUE(Contains(rep, "\nMaximum moment is " + fmt::F(share, 6, 2) +
                                      "% of the plastic moment capacity of pile section 1\n"));

        // The last thrust of the analysis and the plot records: the stable rows.
        EXPECT_TRUE(Contains(rep, "Maximum axial thrust from analysis                     = " +
                                      rows[stable].substr(15, 12) + " lbs\n"));
        const std::string plot = job.plot();
        EXPECT_EQ(Lines_Containing(plot, "Line 18: axial thrust").size(), static_cast<std::size_t>(stable));
        const auto line17a = Lines_Containing(plot, "Line 17a:");
        ASSERT_EQ(line17a.size(), 1u);
        EXPECT_EQ(line17a[0].substr(0, 5), fmt::I(stable, 5));
    }
}

}  // namespace
}  // namespace kavro
