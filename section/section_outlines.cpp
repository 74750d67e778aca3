#include "section/section_outlines.h"

#include <cmath>

#include "base/units.h"

namespace kavro {

namespace {

constexpr int Y = kOutlinePoints;   // offset of the y values in an outline block

// Closer than 1e-4 (squared 1e-8): one point of the clipped ring.
constexpr double kSameClipPoint = 1e-8;

struct ClipRing {
    ClipScratch& s;
    int r = 0;
    void add(double x, double y) {
        ++r;
        s.Ring_X[r] = x;
        s.Ring_Y[r] = y;
    }
    void remove(int k) {
        for (int j = k; j < r; ++j) {
            s.Ring_X[j] = s.Ring_X[j + 1];
            s.Ring_Y[j] = s.Ring_Y[j + 1];
        }
        --r;
    }
    double dist2(int a, int b) const {
        const double dx = s.Ring_X[a] - s.Ring_X[b], dy = s.Ring_Y[a] - s.Ring_Y[b];
        return dx * dx + dy * dy;
    }
};

// One edge P -> Q of the clipping against y <= y_line.
void Clip_Outline_Edge(ClipRing& ring, double xp, double yp, bool p_in, double xq, double yq, bool q_in,
                       double y_line) {
    auto crossing_x = [&] {
        if (xq == xp) return xp;   // vertical edge
        return xp + (y_line - yp) / ((yq - yp) / (xq - xp));
    };
    if (p_in && q_in) {
        if (ring.r == 0) ring.add(xp, yp);
        ring.add(xq, yq);
    } else if (p_in) {
        if (ring.r == 0) ring.add(xp, yp);
        ring.add(crossing_x(), y_line);
    } else if (q_in) {
        ring.add(crossing_x(), y_line);
        ring.add(xq, yq);
    }
}

}  // namespace

void Rotate_Section_Polygon(const RotationMatrix& R, const OutlineBlock& src, OutlineBlock& dst, int count) {
    dst.fill(0.0);
    for (int k = 1; k <= count; ++k) {
        const double x = src[k], y = src[Y + k];
        dst[k] = R[0][0] * x + R[0][1] * y;
        dst[Y + k] = R[1][0] * x + R[1][1] * y;
    }
}

void Find_Polygon_Y_Extent(const OutlineBlock& outline, int count, double& y_min, double& y_max) {
    y_min = y_max = outline[Y + 1];
    for (int k = 2; k <= count; ++k) {
        const double y = outline[Y + k];
        if (y < y_min) y_min = y;
        if (y > y_max) y_max = y;
    }
}

double fn_Polygon_Area_Below_Y(const OutlineBlock& outline, int count, double y_line, ClipScratch& scratch) {
    for (int k = 1; k <= count; ++k) scratch.Clip_Inside[k] = outline[Y + k] <= y_line;

    ClipRing ring{scratch};
    for (int k = 2; k <= count; ++k)
        Clip_Outline_Edge(ring, outline[k - 1], outline[Y + k - 1], scratch.Clip_Inside[k - 1], outline[k],
                          outline[Y + k], scratch.Clip_Inside[k], y_line);
    if (count >= 1)
        Clip_Outline_Edge(ring, outline[count], outline[Y + count], scratch.Clip_Inside[count], outline[1],
                          outline[Y + 1], scratch.Clip_Inside[1], y_line);

    // A ring that closes on its first point holds it twice.
    if (ring.r > 0 && scratch.Ring_X[ring.r] == scratch.Ring_X[1] && scratch.Ring_Y[ring.r] == scratch.Ring_Y[1])
        --ring.r;

    // Points that a line through a vertex or along an edge puts twice (or
    // nearly so) are dropped; after a removal the reference point steps back
    // so that the point that moved up is compared again.
    int c = 1;
    while (c < ring.r) {
        for (int k = c + 1; k <= ring.r; ++k) {
            if (ring.dist2(c, k) < kSameClipPoint) {
                ring.remove(k);
                if (c > 1) --c;
            }
        }
        ++c;
    }

    if (ring.r < 3) return 0.0;
    double twice = 0.0;
    for (int k = 1; k <= ring.r; ++k) {
        const int k1 = k == ring.r ? 1 : k + 1;
        twice += scratch.Ring_X[k] * scratch.Ring_Y[k1] - scratch.Ring_X[k1] * scratch.Ring_Y[k];
    }
    return 0.5 * twice;
}

double fn_Polygon_Area_Between_Y(const OutlineBlock& outline, int count, double y_low, double y_high,
                                 ClipScratch& scratch) {
    return fn_Polygon_Area_Below_Y(outline, count, y_high, scratch) -
           fn_Polygon_Area_Below_Y(outline, count, y_low, scratch);
}

double fn_Circular_Segment_Area(double d, double a) {
    double c = 1.0 - a / (d / 2.0);   // cosine of the half angle of the segment
    if (std::fabs(c) > 1.0) {
        if (c > 0.99) c = 1.0;
        if (c < -0.99) c = -1.0;
    }
    double theta;
    if (std::isnan(c)) {
        theta = 0.0;
    } else if (std::fabs(c) < 1e-12) {
        theta = kPi / 2.0;
    } else {
        theta = std::atan(std::sqrt(std::fabs(1.0 - c * c)) / c);
        if (c < 0.0) theta += kPi;
    }
    return d * d / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

int fn_FindSliceY(const SliceModel& m, double y) {
    for (int i = 1; i <= m.Num_Slices; ++i)
        if (m.SliceY[i - 1] >= y && y > m.SliceY[i]) return i;
    return 0;
}

}  // namespace kavro
