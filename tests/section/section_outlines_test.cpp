#include <cmath>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "section/section_outlines.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int Y = kOutlinePoints;

struct Point { double x, y; };

OutlineBlock Outline(std::initializer_list<Point> points) {
    OutlineBlock o;
    int k = 0;
    for (const Point& p : points) {
        ++k;
        o[k] = p.x;
        o[Y + k] = p.y;
    }
    return o;
}

// The rectangle W x D about the origin, counter-clockwise from the bottom left.
OutlineBlock Rectangle(double W, double D) {
    return Outline({{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, D / 2}, {-W / 2, D / 2}});
}

// The regular octagon of width W across the flats, corners 0.2071 W off the axes.
OutlineBlock Octagon(double W) {
    const double h = W / 2, a = 0.2071 * W;
    return Outline({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
}

class OutlineTest : public ::testing::Test {
protected:
    std::unique_ptr<ClipScratch> scratch_ = std::make_unique<ClipScratch>();
    double Below(const OutlineBlock& o, int n, double y) { return fn_Polygon_Area_Below_Y(o, n, y, *scratch_); }
    double Between(const OutlineBlock& o, int n, double lo, double hi) {
        return fn_Polygon_Area_Between_Y(o, n, lo, hi, *scratch_);
    }
};

TEST_F(OutlineTest, RectangleAreaBelowALine) {
    const double W = 12, D = 18;
    const OutlineBlock r = Rectangle(W, D);
    struct Case { double y_line, area; };
    const Case cases[] = {
        {-10.0, 0.0},              // below the outline
        {-9.0, 0.0},               // on the bottom edge: a line, no area
        {-8.82, W * 0.18},         // one slice
        {0.0, W * D / 2},
        {3.7, W * (3.7 + D / 2)},
        {9.0, W * D},              // on the top edge
        {25.0, W * D},             // above
    };
    for (const Case& c : cases) EXPECT_NEAR(Below(r, 4, c.y_line), c.area, 1e-10) << c.y_line;
}

TEST_F(OutlineTest, OctagonAreas) {
    const double W = 16;
    const OutlineBlock o = Octagon(W);
    // The whole octagon: the square less four corner triangles of legs h - a.
    const double leg = W / 2 - 0.2071 * W;
    const double whole = W * W - 2 * leg * leg;
    EXPECT_NEAR(Below(o, 8, W), whole, 1e-9);
    EXPECT_NEAR(whole / (W * W), 0.8284, 1e-4);
    // Between two lines that both cross the vertical flats: W times their distance.
    EXPECT_NEAR(Between(o, 8, -0.16, 0.16), W * 0.32, 1e-10);
    EXPECT_NEAR(Between(o, 8, 1.0, 3.0), W * 2.0, 1e-10);
    // A slice through a sloping corner: the trapezoid between the lines.
    const double y0 = 5.0, y1 = 6.0;   // both above a = 3.3136, below h = 8
    auto width_at = [&](double y) { return 2 * (W / 2 - (y - 0.2071 * W)); };
    EXPECT_NEAR(Between(o, 8, y0, y1), (width_at(y0) + width_at(y1)) / 2 * (y1 - y0), 1e-10);
}

TEST_F(OutlineTest, ClipThroughAVertexKeepsTheArea) {
    // A diamond: the line y = 0 passes through the two side vertices, which
    // the clipping puts into its ring twice.
    const OutlineBlock d = Outline({{0, -2}, {3, 0}, {0, 2}, {-3, 0}});
    EXPECT_NEAR(Below(d, 4, 0.0), 6.0, 1e-12);
    // A line through the top vertex: the whole diamond; through the bottom: nothing.
    EXPECT_NEAR(Below(d, 4, 2.0), 12.0, 1e-12);
    EXPECT_EQ(Below(d, 4, -2.0), 0.0);
    // The octagon cut exactly at its corner height a.
    const double W = 10, a = 0.2071 * W;
    const OutlineBlock o = Octagon(W);
    EXPECT_NEAR(Below(o, 8, a) - Below(o, 8, -a), W * 2 * a, 1e-10);
}

TEST_F(OutlineTest, RingOfManyPointsFitsTheScratch) {
    // A 300-point circle cut by lines at several heights: every ring is kept
    // (more points than slices) and the area approaches the circle segment.
    OutlineBlock o;
    const int n = kOutlinePoints;
    const double R = 5;
    for (int k = 1; k <= n; ++k) {
        const double t = 2 * kPi * (k - 1) / n;
        o[k] = R * std::cos(t);
        o[Y + k] = R * std::sin(t);
    }
    const double polygon = n / 2.0 * R * R * std::sin(2 * kPi / n);
    EXPECT_NEAR(Below(o, n, R), polygon, 1e-9);
    for (double y : {-4.0, -1.5, 0.0, 2.5}) {
        const double segment = fn_Circular_Segment_Area(2 * R, y + R);
        EXPECT_NEAR(Below(o, n, y), segment, 2e-3 * segment) << y;
    }
}

TEST(CircularSegment, Cases) {
    struct Case { double d, a, area; };
    const double d = 2.0, r = 1.0;
    // A segment of depth a: r^2 acos((r - a)/r) - (r - a) sqrt(2 r a - a^2).
    auto segment = [&](double a) { return r * r * std::acos((r - a) / r) - (r - a) * std::sqrt(2 * r * a - a * a); };
    const Case cases[] = {
        {d, -0.3, 0.0},                   // negative depth: nothing
        {d, 0.0, 0.0},
        {d, 0.1, segment(0.1)},
        {d, 1.0, kPi / 8 * d * d},        // half the circle
        {d, 1.7, segment(1.7)},
        {d, 2.0, kPi / 4 * d * d},
        {d, 2.6, kPi / 4 * d * d},        // beyond the circle: the whole of it
        {36.0, 0.36, 18 * 18 * std::acos(17.64 / 18) - 17.64 * std::sqrt(2 * 18 * 0.36 - 0.36 * 0.36)},
    };
    for (const Case& c : cases) EXPECT_NEAR(fn_Circular_Segment_Area(c.d, c.a), c.area, 1e-12 * c.d * c.d) << c.a;
    EXPECT_EQ(fn_Circular_Segment_Area(0.0, 0.0), 0.0);   // 0/0: no angle, no area
}

TEST(FindSliceY, Cases) {
    auto m = std::make_unique<SliceModel>();
    m->Num_Slices = 100;
    Set_Slice_Boundaries(*m, 18.0, 36.0);
    struct Case { double y; int slice; };
    const Case cases[] = {
        {m->SliceY[0], 1},                                // the top boundary belongs to slice 1
        {m->SliceY[1], 2},                                // a lower boundary to the slice below it
        {(m->SliceY[56] + m->SliceY[57]) / 2, 57},
        {m->SliceY[99], 100},
        {m->SliceY[100], 0},                              // the bottom boundary: no slice
        {-18.5, 0},
        {18.0 + 1e-12, 0},                                // above the top
    };
    for (const Case& c : cases) EXPECT_EQ(fn_FindSliceY(*m, c.y), c.slice) << c.y;
}

TEST(RotateAndExtent, IdentityCopiesAndQuarterTurnRotates) {
    const OutlineBlock src = Outline({{1, 2}, {3, -4}, {-5, 6}});
    OutlineBlock dst;
    dst[4] = 7;   // beyond the count: cleared
    const RotationMatrix identity = {{1, 0}, {0, 1}};
    Rotate_Section_Polygon(identity, src, dst, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(dst[k], src[k]);
        EXPECT_EQ(dst[Y + k], src[Y + k]);
    }
    EXPECT_EQ(dst[4], 0.0);
    const RotationMatrix quarter = {{0, -1}, {1, 0}};   // 90 degrees counter-clockwise
    Rotate_Section_Polygon(quarter, src, dst, 3);
    EXPECT_EQ(dst[1], -2.0);
    EXPECT_EQ(dst[Y + 1], 1.0);
    Rotate_Section_Polygon(quarter, src, dst, 0);
    EXPECT_EQ(dst[1], 0.0);

    double lo = 0, hi = 0;
    Find_Polygon_Y_Extent(src, 3, lo, hi);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, 6.0);
    Find_Polygon_Y_Extent(src, 1, lo, hi);
    EXPECT_EQ(lo, 2.0);
    EXPECT_EQ(hi, 2.0);
}

}  // namespace
}  // namespace kavro
