// A battered pile in soft clay whose bottom lies at the tip's vertical depth
// (60 ft along the axis, 15 degrees: 57.9555 ft), over three different
// layers. The tip node stands on that interface and takes the clay above it,
// so the soil below the tip moves nothing: each node's deflection, moment,
// shear, reaction and EI are the same over every lower layer, and a lower
// layer without a criterion, whose pairing with clay has no interface rule,
// does not end the run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

TEST(BatteredPileTip, TheSoilBelowTheVerticalTipMovesNothing) {
    const char* const files[] = {
        "clay_over_stiffer_clay_at_vertical_tip",
        "clay_over_softer_clay_at_vertical_tip",
        "clay_over_frozen_soil_at_vertical_tip",
    };
    std::vector<std::vector<double>> first;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        test::JobDir job;
        job.write_job(test::Case_File_Input("battered_piles", file));
        ASSERT_EQ(job.run(), 0);
        const std::vector<std::vector<double>> nodes = test::Node_Records(job.plot());
        ASSERT_EQ(nodes.size(), 121u);
        if (first.empty()) first = nodes;
        else EXPECT_EQ(nodes, first);
    }
}

}  // namespace
}  // namespace kavro
