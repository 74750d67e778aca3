/*
 * Turns the LRFD load groups' depth and load profiles into one node array per load type, and gives
 * a combination's factored load at a node. Compute_Distributed_Loads must run once the node depths
 * are set. It clears and refills the shared per-type arrays, then writes a report table for each
 * type that loads a node. fn_Factored_Dist_Load only reads those arrays.
 */
#include "engine/lrfd_distributed_loads.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "base/channels.h"
#include "base/report_primitives.h"
#include "base/storage.h"
#include "input/pile_queries.h"

namespace kavro {

// The one storage that Compute_Distributed_Loads fills and fn_Factored_Dist_Load reads.
LRFDDistributedLoads& lrfd_distributed_loads() { return Module_Storage<LRFDDistributedLoads>::get(); }

namespace {

// Indexed by load type minus one, because the types are numbered from 1.
constexpr std::string_view kLoadTypeNames[kNumLRFDLoadTypes] = {
    "Dead Loads",        "Live Loads",   "Earthquake Loads", "Impact Loads",  "Wind Loads",
    "Water Loads",       "Ice Loads",    "Horizontal Soil Pressures",          "Live Roof Loads",
    "Rain Loads",        "Snow Loads",   "Temperature Loads", "Special Loads",
};

void Write_Type_Table(int t) {
    const NodeModel& nm = nodes();
    const auto& q = lrfd_distributed_loads().LRFD_Dist_Load_By_Type[t];
    const UnitLabels& u = unit_labels();
    Channel& rep = report();
    rep.write().nl().a("Distributed Lateral Loads for LRFD:");
    rep.write().a("-----------------------------------").nl();
    rep.write().nl().a("Sums of Distributed Lateral Load Per Unit Length due to ").a(FixedText<30>(kLoadTypeNames[t - 1]).view()).nl();
    rep.write().a("   Depth     Distributed Load");
    rep.write().t(5).a(u.Unit_Length.view()).t(19).a(u.Unit_Line_Load.view());
    rep.write().a("----------   ----------------");
    for (int i = 1; i <= nm.Num_Nodes; ++i)
        if (q[i] != 0.0) rep.write().f(nm.Node_Depth[i], 10, 2).x(3).f(q[i], 10, 2);
    rep.end_line();
}

}  // namespace

void Compute_Distributed_Loads() {
    LRFDDistributedLoads& dl = lrfd_distributed_loads();
    const NodeModel& nm = nodes();
    const Loading& ld = loading();
    // The cap keeps the node loop inside the per-type arrays.
    const int n = std::min(nm.Num_Nodes, kMaxNodes);
    // The groups add into these arrays, so a second call without this clearing would double every
    // load.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) dl.LRFD_Dist_Load_By_Type[t].fill(0.0);

    // Each group's profile integrated over every node's tributary length by
    // the same routine as the conventional profiles, so the two agree.
    const int groups = std::min(ld.Num_LRFD_Load_Groups, kMaxLRFDLoadGroups);
    for (int g = 1; g <= groups; ++g) {
        const int t = ld.LRFD_Group_Load_Type[g];
        const int m = std::min(ld.LRFD_Group_Num_Dist_Points[g], kMaxLRFDGroupDistPoints);
        // A group with a type outside 1 to kNumLRFDLoadTypes, or with no points, adds nothing.
        if (t < 1 || t > kNumLRFDLoadTypes || m <= 0) continue;
        const auto points = static_cast<std::size_t>(m);
        const std::span<const double> depth{ld.LRFD_Group_Dist_Depth[g].data(), points};
        const std::span<const double> load{ld.LRFD_Group_Dist_Load[g].data(), points};
        for (int i = 1; i <= n; ++i)
            dl.LRFD_Dist_Load_By_Type[t][i] += Tributary_Mean_Load(nm.Node_Depth[i], depth, load);
    }

    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const auto& q = dl.LRFD_Dist_Load_By_Type[t];
        bool loaded = false;
        // The scan stops at the first loaded node; a type that is zero at every node gets no
        // table.
        for (int i = 1; i <= n && !loaded; ++i) loaded = q[i] != 0.0;
        if (loaded) Write_Type_Table(t);
    }
}

double fn_Factored_Dist_Load(int i, int c) {
    const LRFDDistributedLoads& dl = lrfd_distributed_loads();
    // Out-of-range combination or node numbers give 0 rather than reading outside the arrays.
    if (c < 1 || c > kMaxLRFDCombinations || i < 1 || i > kNodeSlots) return 0.0;
    const auto& f = loading().LRFD_Load_Factors[c];
    double sum = 0.0;
    // For example, factors 1.25 and 1.75 on types 1 and 2, with loads 2.0 and 1.0 at node i, give
    // 2.5 + 1.75 = 4.25.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += f[t] * dl.LRFD_Dist_Load_By_Type[t][i];
    return sum;
}

}  // namespace kavro
