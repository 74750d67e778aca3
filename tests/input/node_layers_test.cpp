// Node ranges of the soil layers.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/node_layers.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

struct LayerCase {
    const char* what;
    std::vector<double> bottoms;                   // layer tops follow from the bottoms
    double first_top;                              // top of layer 1 (the ground surface)
    std::vector<std::pair<int, int>> want;         // top and bottom node of each layer
};

// Nodes every 1 over a pile of 40 (41 nodes).
void Set_Profile(const LayerCase& c) {
    Reset_All_Storage();
    NodeModel& nm = nodes();
    for (int i = 1; i <= 41; ++i) nm.Node_Vertical_Depth[i] = nm.Node_Depth[i] = i - 1;
    SoilProfile& sp = edit_soil_profile();
    double top = c.first_top;
    int L = 0;
    for (double b : c.bottoms) {
        ++L;
        sp.XLayerTop[L] = top;
        sp.XLayerBottom[L] = b;
        top = b;
    }
    sp.i_Number_of_Layers = L;
}

TEST(NodeLayers, RangesOfTheLayers) {
    const LayerCase cases[] = {
        {"three layers; the node on an interface belongs to the lower layer", {10, 20, 50}, 0.0,
         {{1, 10}, {11, 20}, {21, 41}}},
        {"a layer without nodes keeps 0; the layer above ends before the next one's first node",
         {10.2, 10.7, 50}, 0.0, {{1, 11}, {0, 0}, {12, 41}}},
        {"layers below the tip get no nodes", {10, 40, 60, 80}, 0.0, {{1, 10}, {11, 41}, {0, 0}, {0, 0}}},
        {"ground surface below the head: nodes above it belong to no layer", {20, 50}, 2.5, {{4, 20}, {21, 41}}},
        {"no layers", {}, 0.0, {}},
    };
    for (const LayerCase& c : cases) {
        Set_Profile(c);
        test::CapturedReport rep;
        Assign_Nodes_To_Layers(41);
        EXPECT_EQ(rep.text(), "") << c.what;   // no dump
        const NodeModel& nm = nodes();
        for (int L = 1; L <= static_cast<int>(c.want.size()); ++L) {
            EXPECT_EQ(nm.i_TopNodeInLayer[L], c.want[L - 1].first) << c.what << ", layer " << L;
            EXPECT_EQ(nm.i_BottomNodeInLayer[L], c.want[L - 1].second) << c.what << ", layer " << L;
        }
    }
}

TEST(NodeLayers, BatteredPileByVerticalDepth) {
    // Batter of 60 degrees: vertical depth = depth / 2, so the interface at
    // 10 falls at node 21 (depth 20 along the pile).
    Set_Profile({"", {10, 50}, 0.0, {}});
    NodeModel& nm = nodes();
    for (int i = 1; i <= 41; ++i) nm.Node_Vertical_Depth[i] = (i - 1) * std::cos(std::acos(0.5));
    nm.Node_Vertical_Depth[21] = 10.0;   // exactly on the interface
    Assign_Nodes_To_Layers(41);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[1], 20);
    EXPECT_EQ(nodes().i_TopNodeInLayer[2], 21);

    // The depths of printed p-y curves are placed as given, along the pile.
    for (int i = 1; i <= 41; ++i) edit_problem_data().PY_Output_Depths[i].Depth = i - 1;
    Assign_PY_Output_Depths_To_Layers(41);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[1], 10);
    EXPECT_EQ(nodes().i_TopNodeInLayer[2], 11);
    Reset_All_Storage();
}

TEST(NodeLayers, LastDepthOnAnInterface) {
    // Layers 0..10 and 10..50; the only depths lie at 0 and on the interface.
    Set_Profile({"", {10, 50}, 0.0, {}});
    NodeModel& nm = nodes();
    auto& printed = edit_problem_data().PY_Output_Depths;
    nm.Node_Vertical_Depth[1] = printed[1].Depth = 0.0;
    nm.Node_Vertical_Depth[2] = printed[2].Depth = 10.0;
    // A printed p-y curve at the top of layer 2 uses layer 2's criterion.
    Assign_PY_Output_Depths_To_Layers(2);
    EXPECT_EQ(nodes().i_TopNodeInLayer[1], 1);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[1], 1);
    EXPECT_EQ(nodes().i_TopNodeInLayer[2], 2);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[2], 2);
    // A pile tip on the interface stays in the layer whose bottom reaches it.
    Assign_Nodes_To_Layers(2);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[1], 2);
    EXPECT_EQ(nodes().i_TopNodeInLayer[2], 0);
    // On the bottom of the last layer the depth stays in that layer.
    Set_Profile({"", {10}, 0.0, {}});
    printed[1].Depth = 0.0;
    printed[2].Depth = 10.0;
    Assign_PY_Output_Depths_To_Layers(2);
    EXPECT_EQ(nodes().i_BottomNodeInLayer[1], 2);
    Reset_All_Storage();
}

}  // namespace
}  // namespace kavro
