#include "input/node_layers.h"

#include <string_view>

#include "base/channels.h"
#include "base/indexed.h"
#include "base/node_model.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

// Texts of the dump written when a layer finds no later layer with nodes.
struct DumpTexts {
    std::string_view heading, layer, searched, last_layer;
};

constexpr DumpTexts kNodeDump = {
    "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers",
    "i_layer             = ", "k_layer             = ", "JLastLayer          = "};
constexpr DumpTexts kPYDump = {
    "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers",
    "ILAYER              = ", "KLAYER              = ", "Jlayer              = "};

// `last_on_interface_below`: a last depth lying exactly on an interface goes
// to the layer below, like every other depth there. The pile tip keeps the
// upper layer (the loop ends at the layer whose bottom reaches the tip), but a
// printed p-y curve at the top of a layer must use that layer's criterion.
template <class Depth_Of>
void Assign_Depths_To_Layers(Depth_Of z, int n, const DumpTexts& dump,
                             bool last_on_interface_below) {
    const SoilProfile& sp = soil_profile();
    NodeModel& nm = nodes();
    auto& top = nm.i_TopNodeInLayer;
    auto& bottom = nm.i_BottomNodeInLayer;
    top.fill(0);
    bottom.fill(0);
    const int nl = sp.i_Number_of_Layers;
    if (nl <= 0 || n <= 0) return;

    int last_layer = 0;
    for (int L = 1; L <= nl; ++L) {
        int t = n;
        for (int i = 1; i <= n; ++i)
            if (z(i) >= sp.XLayerTop[L]) { t = i; break; }
        if (z(t) > sp.XLayerBottom[L]) continue;
        top[L] = t;
        last_layer = L;
        const bool more_below = last_on_interface_below && L < nl && sp.XLayerBottom[L] == z(n);
        if (sp.XLayerBottom[L] >= z(n) && !more_below) break;   // the tip lies in this layer
    }
    if (last_layer == 0) return;
    bottom[last_layer] = n;

    for (int L = 1; L < last_layer; ++L) {
        if (top[L] == 0) continue;
        int next_top = 0;
        int searched = L;
        for (int m = L + 1; m <= nl; ++m) {
            searched = m;
            if (top[m] != 0) { next_top = top[m]; break; }
        }
        bottom[L] = next_top - 1;
        if (next_top != 0) continue;
        // Cannot happen while layers are contiguous and depths ascend; the
        // layer keeps -1 and the run goes on.
        Channel& rep = report();
        rep.write().a(dump.heading);
        rep.write().a("Num_Nodes_To_Assign = ").i(n);
        rep.write().a(dump.layer).i(L);
        rep.write().a(dump.searched).i(searched);
        rep.write().a(dump.last_layer).i(last_layer);
        rep.write().a("i_Number_of_Layers  = ").i(nl);
    }
}

}  // namespace

void Assign_Nodes_To_Layers(int n) {
    const NodeModel& nm = nodes();
    Assign_Depths_To_Layers([&nm](int i) { return nm.Node_Vertical_Depth[i]; }, n, kNodeDump, false);
}

void Assign_PY_Output_Depths_To_Layers(int n) {
    const ProblemData& pd = problem_data();
    Assign_Depths_To_Layers([&pd](int i) { return pd.PY_Output_Depths[i].Depth; }, n, kPYDump, true);
}

}  // namespace kavro
