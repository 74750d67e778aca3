/*
 * Tests the routines that lay out reinforcing-bar centres in two BarCoordinates arrays.
 * Compute_Bars_On_Circle spreads bundles of one to three bars round a circle found from the pile
 * diameter, the bar diameter and the cover. The two strand layouts put n strands on a square. Each
 * test starts from reset shared storage and arrays prefilled with -1, calls one routine and
 * compares positions from index 1 against hand values. Refused or faulty input is checked through
 * the return value, run_status() error code and the captured report text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_status.h"
#include "base/storage.h"
#include "section/bar_placement.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::CapturedReport;

// An expected bar centre, in the same length units as the pile diameter passed to the routine.
struct Point {
    double x, y;
};

class BarPlacementTest : public ::testing::Test {
protected:
    // Storage is reset so an error code or Run_Failed() state from one test cannot leak into the
    // next; the looping tests call SetUp again for each case.
    void SetUp() override {
        Reset_All_Storage();
        X.fill(-1.0);   // marks entries the placement did not write
        Y.fill(-1.0);
    }
    void TearDown() override { Reset_All_Storage(); }

    // Arrays are 1-based: want[0] is compared with X[1] and Y[1], to 1e-6. Only the first
    // want.size() entries are checked, so callers test the entries after them separately.
    void Expect_Points(const std::vector<Point>& want, const char* what) {
        for (int i = 1; i <= static_cast<int>(want.size()); ++i) {
            EXPECT_NEAR(X[i], want[i - 1].x, 1e-6) << what << " bar " << i;
            EXPECT_NEAR(Y[i], want[i - 1].y, 1e-6) << what << " bar " << i;
        }
    }

    // Indexed from 1; index 300 is read by the tests, so the arrays reach at least that far.
    BarCoordinates X, Y;
};

TEST_F(BarPlacementTest, OneBarSitsAtTheCentreAndTheRestIsCleared) {
    double db = 1.0;
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 36.0, 3.0, db, 1, 1));
    Expect_Points({{0.0, 0.0}}, "single bar");
    // X[300] and Y[2] read 0 and not the -1 fill, so a successful circle placement zeroes the
    // whole arrays, not just the bars it writes.
    EXPECT_EQ(X[300], 0.0);
    EXPECT_EQ(Y[2], 0.0);
    EXPECT_FALSE(Run_Failed());
}

TEST_F(BarPlacementTest, TwoBundlesOfThreeTouchingBars) {
    // R = (36 - 1)/2 - 3 = 14.5; the outer pair of a bundle subtends 1/14.5 rad
    // (half angle 1/29); the third bar lies on R - 0.866 db at the bundle angle.
    double db = 1.0;
    // With two bundles the second is the first turned through 180 degrees, so its bars come in the
    // same order: the outer bar at +s, then -s, then the inner bar.
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 36.0, 3.0, db, 2, 3));
    // Traced from the numbers above: c = 14.5 cos(1/29), s = 14.5 sin(1/29), inner = 14.5 -
    // 0.8660254.
    const double c = 14.491380164521203, s = 0.4999009175040972, inner = 13.63397459621556;
    Expect_Points({{c, -s}, {c, s}, {inner, 0.0}, {-c, s}, {-c, -s}, {-inner, 0.0}}, "2 x 3");
    // Only 6 bars are placed, so entry 7 holds the cleared 0.
    EXPECT_EQ(X[7], 0.0);
}

TEST_F(BarPlacementTest, SingleBundlesOfPairsAndEightSingleBars) {
    double db = 1.2;
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 36.0, 3.0, db, 1, 2));
    // A single bundle of two is not put on the circle: the touching pair is centred on the origin,
    // db/2 = 0.6 either side.
    Expect_Points({{-0.6, 0.0}, {0.6, 0.0}}, "lone pair");

    // Eight bars on R = (30 - 1)/2 - 2 = 12.5, every 45 degrees.
    db = 1.0;
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 30.0, 2.0, db, 8, 1));
    // R cos 45 deg, about 8.8388.
    const double d = 12.5 * 0.7071067811865476;
    Expect_Points({{12.5, 0}, {d, d}, {0, 12.5}, {-d, d}, {-12.5, 0}, {-d, -d}, {0, -12.5}, {d, -d}}, "8 bars");
}

TEST_F(BarPlacementTest, OversizedBarDiameterIsTakenAsZero) {
    double db = 150.0;
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 400.0, 3.0, db, 4, 1));
    // db is passed by reference: with 150 the routine writes 0 back, and the radius uses it: (400
    // - 0)/2 - 3 = 197. Only the first two of the four bars, at 0 and 90 degrees, are checked.
    EXPECT_EQ(db, 0.0);
    Expect_Points({{197.0, 0.0}, {0.0, 197.0}}, "R = 400/2 - 3");
}

TEST_F(BarPlacementTest, NoBarIsWrittenPastTheArrays) {
    double db = 0.5;
    // 150 bundles pass the bundle-count check (error 42 only fires above 300), so the call returns
    // true.
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 100.0, 2.0, db, 150, 3));   // 450 bars asked for
    EXPECT_NE(X[300], 0.0);   // bar 300 (bundle 100) is placed; the checked arrays catch any overrun
}

TEST_F(BarPlacementTest, RuntimeErrors) {
    // status is 200 plus the printed error number in every row; placed is the expected return
    // value.
    struct Case {
        double D, c, db;
        int n, m;
        bool placed;
        int status;
        const char* header;
        const char* problem;
    };
    // Cover 0 (41) and a non-positive circle (44) report but still place. The others refuse. For
    // the bundle and per-bundle checks a count of 0 triggers them as well as 301 and 4.
    const Case cases[] = {
        {36, 3, 40, 4, 1, false, 239, "**** Runtime Error No. 39 ****",
         "Problem:  Input value for rebar diameter is greater than pile diameter."},
        {0, 3, -1, 4, 1, false, 240, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero."},
        {36, 0, 1, 4, 1, true, 241, "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero."},
        {36, 3, 1, 0, 1, false, 242, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {36, 3, 1, 301, 1, false, 242, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {36, 3, 1, 4, 0, false, 243, "**** Runtime Error No. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {36, 3, 1, 4, 4, false, 243, "**** Runtime Error No. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {10, 5, 1, 4, 2, true, 244, "**** RUNTIME ERROR NO. 44 ****",
         "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
    };
    for (const Case& c : cases) {
        // Re-run by hand because all cases share one test: this restores the -1 fill and clears
        // the error code left by the previous case.
        SetUp();
        // Gathers the report text compared at the end of this case; a new one each pass keeps the
        // cases' texts apart.
        CapturedReport rep;
        double db = c.db;
        EXPECT_EQ(Compute_Bars_On_Circle(X, Y, c.D, c.c, db, c.n, c.m), c.placed) << c.status;
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        // Placed or not: the arrays are cleared only when bars are placed.
        EXPECT_EQ(X[1] == -1.0, !c.placed) << c.status;
        // Errors 39 and 40 word their solution with "the", 41 to 44 without.
        const std::string solution = c.status <= 240 ? "Solution: Correct the pile geometry data."
                                                     : "Solution: Correct pile geometry data.";
        // The whole captured text must match: header, a blank line, problem, solution, then a
        // blank line.
        EXPECT_EQ(rep.text(), std::string(c.header) + "\n\n" + c.problem + "\n" + solution + "\n\n") << c.status;
    }
}

TEST_F(BarPlacementTest, RadiusAtOrBelowZeroStillPlacesTheBars) {
    CapturedReport rep;
    double db = 1.0;
    // R = (10 - 1)/2 - 5 = -0.5: the bundle angle is kept, the pair opens by 0.
    EXPECT_TRUE(Compute_Bars_On_Circle(X, Y, 10.0, 5.0, db, 2, 2));
    // With R = -0.5 the bundle at angle 0 lands at x = -0.5 and the one at 180 degrees at +0.5.
    // Each pair's two bars share one point.
    Expect_Points({{-0.5, 0.0}, {-0.5, 0.0}, {0.5, 0.0}, {0.5, 0.0}}, "R < 0");
}

// Strands on a square of half-side a = (24 - 0.5)/2 - 2 = 9.75.
struct SquareCase {
    // layout picks Compute_Strand_Positions_Layout1 or 2; n is the strand count.
    int layout, n;
    std::vector<Point> want;
};
const double A = 9.75, T = 3.25;   // T = a/3
// Both layouts run counter-clockwise from the bottom-left corner. For 6 and 10 strands, layout 1
// adds the extra strands on the bottom and top edges and layout 2 on the right and left. Odd
// counts 5, 7 and 9 end with a centre strand. For 9 the two layouts agree, and a single strand
// sits at the centre.
const SquareCase kSquare[] = {
    {1, 6, {{-A, -A}, {0, -A}, {A, -A}, {A, A}, {0, A}, {-A, A}}},
    {2, 6, {{-A, -A}, {A, -A}, {A, 0}, {A, A}, {-A, A}, {-A, 0}}},
    {1, 10, {{-A, -A}, {-T, -A}, {T, -A}, {A, -A}, {A, 0}, {A, A}, {T, A}, {-T, A}, {-A, A}, {-A, 0}}},
    {2, 10, {{-A, -A}, {0, -A}, {A, -A}, {A, -T}, {A, T}, {A, A}, {0, A}, {-A, A}, {-A, T}, {-A, -T}}},
    {1, 4, {{-A, -A}, {A, -A}, {A, A}, {-A, A}}},
    {1, 5, {{-A, -A}, {A, -A}, {A, A}, {-A, A}, {0, 0}}},
    {1, 7, {{-A, -A}, {0, -A}, {A, -A}, {A, A}, {0, A}, {-A, A}, {0, 0}}},
    {2, 7, {{-A, -A}, {A, -A}, {A, 0}, {A, A}, {-A, A}, {-A, 0}, {0, 0}}},
    {1, 9, {{-A, -A}, {0, -A}, {A, -A}, {A, 0}, {A, A}, {0, A}, {-A, A}, {-A, 0}, {0, 0}}},
    {2, 9, {{-A, -A}, {0, -A}, {A, -A}, {A, 0}, {A, A}, {0, A}, {-A, A}, {-A, 0}, {0, 0}}},
    {1, 1, {{0, 0}}},
    {2, 1, {{0, 0}}},
};

TEST_F(BarPlacementTest, StrandsOnASquare) {
    for (const SquareCase& c : kSquare) {
        SetUp();
        const bool ok = c.layout == 1 ? Compute_Strand_Positions_Layout1(X, Y, 24.0, 2.0, 0.5, c.n)
                                      : Compute_Strand_Positions_Layout2(X, Y, 24.0, 2.0, 0.5, c.n);
        EXPECT_TRUE(ok);
        const std::string what = "layout " + std::to_string(c.layout) + ", n = " + std::to_string(c.n);
        Expect_Points(c.want, what.c_str());
        // Unlike the circle routine, the square layouts leave entries past n untouched, so the -1
        // fill survives.
        EXPECT_EQ(X[c.n + 1], -1.0) << what;   // nothing past strand n
    }
}

// For counts of 2, 3, 0 and -4 both layouts return false and write nothing. Run_Failed() stays
// false, so the refusal is not a runtime error.
TEST_F(BarPlacementTest, NoSquarePatternForTwoOrThreeStrands) {
    for (int n : {2, 3, 0, -4}) {
        EXPECT_FALSE(Compute_Strand_Positions_Layout1(X, Y, 24.0, 2.0, 0.5, n)) << n;
        EXPECT_FALSE(Compute_Strand_Positions_Layout2(X, Y, 24.0, 2.0, 0.5, n)) << n;
        EXPECT_EQ(X[1], -1.0);
        EXPECT_EQ(X[2], -1.0);
    }
    EXPECT_FALSE(Run_Failed());
}

}  // namespace
}  // namespace kavro
