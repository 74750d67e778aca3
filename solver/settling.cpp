#include "solver/settling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/indexed.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/options.h"

namespace kavro {

namespace {

// The deflections of the last four passes in a ring, newest at `newest`.
struct Settling_Trace {
    static constexpr int kPasses = 4;
    OneBasedSwept<double, kNodeSlots> y[kPasses];
    int recorded = 0;
    int newest = 0;
    int nodes = 0;
};
Settling_Trace& settling_trace() { return Module_Storage<Settling_Trace>::get(); }

}  // namespace

Settling_Estimate Estimate_Settling(std::span<const double> y0, std::span<const double> y1,
                                    std::span<const double> y2, std::span<const double> y3, double least) {
    // One sweep: the newest change a, the one before b and the one before
    // that c; each rate the projection of a change on the one before it,
    // <a, b> / <b, b> and <b, c> / <c, c> (0 where the earlier change is
    // none), negative where the deflections swing back.
    Settling_Estimate s;
    double ab = 0.0, bb = 0.0, bc = 0.0, cc = 0.0;
    for (std::size_t i = 0; i < y0.size(); ++i) {
        const double a = y0[i] - y1[i], b = y1[i] - y2[i], c = y2[i] - y3[i];
        s.change = std::fmax(s.change, std::fabs(a));
        s.largest = std::fmax(s.largest, std::fabs(y0[i]));
        ab += a * b;
        bb += b * b;
        bc += b * c;
        cc += c * c;
    }
    s.rate = std::fmax(bb > 0.0 ? ab / bb : 0.0, cc > 0.0 ? bc / cc : 0.0);
    if (s.change <= kRoundOffShare * s.largest) {
        s.settled = true;
        return s;
    }
    if (!(s.rate < 1.0)) {
        s.remaining = std::numeric_limits<double>::infinity();
        return s;
    }
    s.remaining = s.change * std::fabs(s.rate) / (1.0 - s.rate);
    s.settled = s.remaining <= std::fmax(kSettledShare * s.largest, least);
    return s;
}

double Least_Settled_Remainder(double tolerance, bool metres) {
    return std::fmin(kSettledToleranceShare * tolerance, metres ? kSettledInches * kMetresPerInch : kSettledInches);
}

void Record_Settling_Pass(int iteration) {
    Settling_Trace& t = settling_trace();
    const NodeModel& nm = nodes();
    if (iteration == 1) t.recorded = 0;
    t.nodes = nm.Num_Nodes;
    t.newest = (t.newest + 1) % Settling_Trace::kPasses;
    // One block copy: this runs at every pass of every case.
    std::copy_n(nm.Deflection.data(), nm.Num_Nodes, t.y[t.newest].data());
    if (t.recorded < Settling_Trace::kPasses) ++t.recorded;
}

std::span<const double> Recorded_Settling_Pass(int back) {
    const Settling_Trace& t = settling_trace();
    if (back < 0 || back >= t.recorded) return {};
    const int k = (t.newest - back + Settling_Trace::kPasses) % Settling_Trace::kPasses;
    return std::span<const double>(t.y[k].data(), static_cast<std::size_t>(t.nodes));
}

Settling_Estimate Estimate_Case_Settling() {
    if (settling_trace().recorded < Settling_Trace::kPasses) {
        Settling_Estimate s;
        s.settled = true;
        return s;
    }
    auto pass = Recorded_Settling_Pass;
    const AnalysisOptions& o = options();
    return Estimate_Settling(pass(0), pass(1), pass(2), pass(3),
                             Least_Settled_Remainder(o.Convergence_Tolerance, o.IUNITS != IUNITS_USCS));
}

}  // namespace kavro
