#include "section/bar_placement.h"

#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/run_status.h"
#include "base/units.h"

namespace kavro {

namespace {

// Distance from the line of two touching bars to the centre of a third one
// that touches both, per unit bar diameter: sin 60 degrees.
constexpr double kTriangleHeight = 0.8660254037844386;

constexpr std::string_view kSolutionThe = "Solution: Correct the pile geometry data.";
constexpr std::string_view kSolution = "Solution: Correct pile geometry data.";

// The placement errors go to the report only and set the status directly:
// the section reader or driver that called decides when the run unwinds.
void Placement_Error(std::string_view header, std::string_view problem, std::string_view solution, int status) {
    Channel& rep = report();
    rep.write().a(header).nl(2).a(problem);
    rep.write().a(solution).nl();
    // The placement's own result says whether bars were placed; the caller
    // tests the status.
    static_cast<void>(Stop_Without_End_Line(status));
}

// Writes bar i unless it lies past the arrays.
void Put(BarCoordinates& X, BarCoordinates& Y, int i, double x, double y) {
    if (i < 1 || i > kMaxPlacedBars) return;
    X[i] = x;
    Y[i] = y;
}

}  // namespace

bool Compute_Bars_On_Circle(BarCoordinates& X, BarCoordinates& Y, double D, double c, double& db, int n, int m) {
    if (db > D) {
        Placement_Error("**** Runtime Error No. 39 ****",
                        "Problem:  Input value for rebar diameter is greater than pile diameter.", kSolutionThe, 239);
        return false;
    }
    if (D <= 0.0) {
        Placement_Error("**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
                        kSolutionThe, 240);
        return false;
    }
    if (c <= 0.0) {
        Placement_Error("**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                        kSolution, 241);
    }
    // Without a usable bundle count or bundle size there is nothing to place:
    // the angle step and the bar numbers both depend on them.
    if (n <= 0 || n > kMaxPlacedBars) {
        Placement_Error("**** Runtime Error No. 42 ****",
                        "Problem:  Number of bar bundles is less than zero or greater than 300.", kSolution, 242);
        return false;
    }
    if (m <= 0 || m > 3) {
        Placement_Error("**** Runtime Error No. 43 ****",
                        "Problem:  Number of bars per bundle is less than zero or greater than 3.", kSolution, 243);
        return false;
    }
    if (std::fabs(db) > 100.0) db = 0.0;

    const double R = (D - db) / 2.0 - c;
    double r = 0.0;   // angle between the two outer bars of a bundle (touching bars)
    if (R <= 0.0) {
        Placement_Error("**** RUNTIME ERROR NO. 44 ****",
                        "Problem:  Computed diameter of rebar circle is less than or equal to zero.", kSolution, 244);
    } else {
        r = db / R;
    }

    X.fill(0.0);
    Y.fill(0.0);
    const double step = kTwoPi / n;
    for (int k = 1; k <= n; ++k) {
        const double a = (k - 1) * step;
        if (m == 1) {
            if (n == 1) Put(X, Y, 1, 0.0, 0.0);
            else Put(X, Y, k, R * std::cos(a), R * std::sin(a));
            continue;
        }
        const int first = m * (k - 1) + 1;
        if (n == 1) {
            // A lone pair straddles the pile centre.
            Put(X, Y, first, -db / 2.0, 0.0);
            Put(X, Y, first + 1, db / 2.0, 0.0);
        } else {
            Put(X, Y, first, R * std::cos(a - r / 2.0), R * std::sin(a - r / 2.0));
            Put(X, Y, first + 1, R * std::cos(a + r / 2.0), R * std::sin(a + r / 2.0));
        }
        if (m == 3) {
            const double inner = R - db * kTriangleHeight;
            Put(X, Y, first + 2, inner * std::cos(a), inner * std::sin(a));
        }
    }
    return true;
}

namespace {

// The square perimeter pattern shared by both layouts: p strands per row,
// s per side between the corners.
bool Place_On_Square(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n, int p, int s) {
    const double a = (W - ds) / 2.0 - c;
    int i = 0;
    const double row_step = 2.0 * a / (p - 1);
    const double side_step = 2.0 * a / (s + 1);
    for (int j = 0; j < p; ++j) Put(X, Y, ++i, -a + j * row_step, -a);          // bottom, left to right
    for (int j = 1; j <= s; ++j) Put(X, Y, ++i, a, -a + j * side_step);         // right, upwards
    for (int j = 0; j < p; ++j) Put(X, Y, ++i, a - j * row_step, a);            // top, right to left
    for (int j = 1; j <= s; ++j) Put(X, Y, ++i, -a, a - j * side_step);         // left, downwards
    if (n % 2 == 1) Put(X, Y, n, 0.0, 0.0);
    return true;
}

// p and s for n strands; false for the counts no square pattern serves.
bool Square_Counts(int n, bool extra_in_rows, int& p, int& s) {
    if (n < 1 || n == 2 || n == 3) return false;
    const int q = n / 4;
    const int rem = n % 4;
    if (rem <= 1) {
        p = q + 1;
        s = q - 1;
    } else if (extra_in_rows) {
        p = q + 2;
        s = q - 1;
    } else {
        p = q + 1;
        s = q;
    }
    return true;
}

bool Place_Square_Layout(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n,
                         bool extra_in_rows) {
    if (n == 1) {
        Put(X, Y, 1, 0.0, 0.0);
        return true;
    }
    int p = 0, s = 0;
    if (!Square_Counts(n, extra_in_rows, p, s)) return false;
    return Place_On_Square(X, Y, W, c, ds, n, p, s);
}

}  // namespace

bool Compute_Strand_Positions_Layout1(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n) {
    return Place_Square_Layout(X, Y, W, c, ds, n, true);
}

bool Compute_Strand_Positions_Layout2(BarCoordinates& X, BarCoordinates& Y, double W, double c, double ds, int n) {
    return Place_Square_Layout(X, Y, W, c, ds, n, false);
}

}  // namespace kavro
