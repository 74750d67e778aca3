// How far the deflections of an iteration may still be from the state it
// settles in. The secant iteration closes on its state at a rate: each pass
// changes the deflections by about r times the change of the pass before,
// so a pass that changed them by D leaves about D r / (1 - r) still to go,
// and a rate of 1 or more is no approach at all. A pass whose change meets
// the tolerance has settled only where that remainder is small against the
// pile's own deflection too: springs far stiffer than their curves, or a
// tolerance loose against the deflection, let a pass meet it while the pile
// still moves by a large share of itself a pass.
#pragma once

#include <span>

namespace kavro {

// The remainder a settled state may leave: three quarters of a percent of
// the largest deflection, or where that is more, a tenth of the tolerance
// up to a millionth of an inch (a pile deflecting by some millionths of an
// inch is settled to within what any design reads of it). A tighter share
// would go on with states of small loads already settled to a few tenths of
// a percent, whose estimate runs up to twice their error.
constexpr double kSettledShare = 0.0075;
constexpr double kSettledToleranceShare = 0.1;
constexpr double kSettledInches = 1e-6;
// A pass that changes the deflections by no more than this share of the
// largest is at the round-off of the solution: its rate means nothing.
constexpr double kRoundOffShare = 1e-9;

struct Settling_Estimate {
    double change = 0.0;      // the largest change of a node's deflection in the last pass
    double rate = 0.0;        // the larger of the last two passes' rates: each change against the one before
    double remaining = 0.0;   // change * |rate| / (1 - rate); infinite at a rate of 1 or more
    double largest = 0.0;     // the largest deflection of the last pass, in magnitude
    bool settled = false;
};

// A kernel: the estimate from the deflections of the last four passes,
// newest first (each of the pile's nodes); settled where the remainder is
// within kSettledShare of the largest deflection or within `least`.
Settling_Estimate Estimate_Settling(std::span<const double> y0, std::span<const double> y1,
                                    std::span<const double> y2, std::span<const double> y3, double least);

// The remainder any state may leave, in the job's length unit: a tenth of
// the tolerance, up to kSettledInches.
double Least_Settled_Remainder(double tolerance, bool metres);

// The deflections of the node model after pass `iteration` of an iteration
// (1 starts it), kept for the estimate. Copies only: a pass that does not
// ask for the estimate pays no more.
void Record_Settling_Pass(int iteration);

// The deflections of recorded pass `back` (0 the newest, up to 3), nodes 1
// to N; empty where it was not recorded. For checks from outside the
// iteration.
std::span<const double> Recorded_Settling_Pass(int back);

// The estimate after the last recorded pass, for the job's tolerance and
// units; settled where fewer than four passes are recorded (no rate can be
// told yet).
Settling_Estimate Estimate_Case_Settling();

}  // namespace kavro
