/*
 * Builds the loads an LRFD job runs on from loading() and problem_data() alone.
 * Sum_LRFD_Loads_By_Type adds the unfactored groups by load type, and Factor_LRFD_Loads weighs
 * those sums with one combination's factors. Compute_LRFD_Combination_Loads factors every
 * combination and turns the results into the axes of a battered pile. It then passes the turned
 * axial loads to Sort_LRFD_Thrust_Levels, which orders them, merges near-equal values and maps
 * each combination to its level.
 */
#include "input/lrfd_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "input/problem_data.h"

namespace kavro {

namespace {

constexpr double kNearDuplicateThrust = 1e-15;

}  // namespace

LRFD_Type_Sums Sum_LRFD_Loads_By_Type() {
    const Loading& ld = loading();
    LRFD_Type_Sums sums;
    // The clamp keeps a negative or oversized count from indexing outside the group tables.
    const int groups = std::clamp(ld.Num_LRFD_Load_Groups, 0, kMaxLRFDLoadGroups);
    for (int g = 1; g <= groups; ++g) {
        const int t = ld.LRFD_Group_Load_Type[g];
        if (!Is_LRFD_Load_Type(t)) continue;
        for (int k = kLRFDShear; k <= kLRFDAxial; ++k) sums.Load[t][k] += ld.LRFD_Unfactored_Loads[g][k];
        sums.Count[t] += 1;
    }
    return sums;
}

OneBased<double, 3> Factor_LRFD_Loads(const LRFD_Type_Sums& sums, const OneBased<double, kNumLRFDLoadTypes>& factors) {
    OneBased<double, 3> v;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
        for (int k = kLRFDShear; k <= kLRFDAxial; ++k) v[k] += factors[t] * sums.Load[t][k];
    return v;
}

LRFD_Thrust_Levels Sort_LRFD_Thrust_Levels(std::span<const double> axial) {
    LRFD_Thrust_Levels out;
    // At most kMaxLRFDCombinations values are taken; any beyond that are ignored.
    const int n = static_cast<int>(axial.size() < kMaxLRFDCombinations ? axial.size() : kMaxLRFDCombinations);
    auto& T = out.Value;
    for (int i = 1; i <= n; ++i) T[i] = axial[static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (T[i] > T[j]) std::swap(T[i], T[j]);
    int count = n;
    for (int i = 1; i <= count; ++i) {
        int j = i + 1;
        while (j <= count) {
            // A near-duplicate is removed by shifting the tail left, and j stays put so the
            // shifted entry is tested too; for example, 5, 5, 7 becomes 5, 7 with count 2.
            if (std::fabs(T[j] - T[i]) < kNearDuplicateThrust) {
                for (int k = j; k < count; ++k) T[k] = T[k + 1];
                T[count] = 0.0;
                --count;
            } else {
                ++j;
            }
        }
    }
    out.Count = count;
    // A merged value sits within the tolerance of the entry that removed it,
    // which is the first such entry of the ascending list.
    for (int c = 1; c <= n; ++c) {
        const double P = axial[static_cast<std::size_t>(c - 1)];
        for (int k = 1; k <= count; ++k) {
            if (P == T[k] || std::fabs(P - T[k]) < kNearDuplicateThrust) {
                out.Index[c] = k;
                break;
            }
        }
    }
    return out;
}

LRFD_Combination_Loads Compute_LRFD_Combination_Loads() {
    const Loading& ld = loading();
    LRFD_Combination_Loads out;
    out.Sums = Sum_LRFD_Loads_By_Type();
    const int n = std::clamp(ld.Num_LRFD_Combinations, 0, kMaxLRFDCombinations);
    for (int c = 1; c <= n; ++c) out.Factored[c] = Factor_LRFD_Loads(out.Sums, ld.LRFD_Load_Factors[c]);
    // Copying Factored first leaves the moment column, and every column on a plumb pile, as
    // factored.
    out.Turned = out.Factored;
    const double batter = problem_data().Pile_Batter;
    out.Battered = std::fabs(batter) > kPlumbBatter;
    if (out.Battered) {
        const double cb = std::cos(batter), sb = std::sin(batter);
        for (int c = 1; c <= n; ++c) {
            const double H = out.Factored[c][kLRFDShear], V = out.Factored[c][kLRFDAxial];
            // This rotates by the batter angle: shear across the axis is cos·H + sin·V, and axial
            // along it is −sin·H + cos·V.
            out.Turned[c][kLRFDShear] = cb * H + sb * V;
            out.Turned[c][kLRFDAxial] = -sb * H + cb * V;
        }
    }
    double axial[kMaxLRFDCombinations] = {};
    for (int c = 1; c <= n; ++c) axial[c - 1] = out.Turned[c][kLRFDAxial];
    out.Levels = Sort_LRFD_Thrust_Levels({axial, static_cast<std::size_t>(n)});
    return out;
}

}  // namespace kavro
