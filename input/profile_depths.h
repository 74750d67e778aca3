// Input Error 59: a profile along the pile whose depths decrease. The
// profiles (LOADING and LRFD LOADS distributed loads, SOIL MOVEMENTS, the
// p-y modifiers of GROUPEFF) are linear between their points taken in the
// order given, so a point above the one before it would fold the profile
// back on itself: its segments would be skipped or read out of order and
// the load or movement the user drew would be lost without a word. A depth
// given twice stays: it makes a step.
#pragma once

#include <string_view>

namespace kavro {

// After point j (2 or more) of `profile` has been read, while its line is the
// last one read: false, with the run status set, when its depth lies above
// `before`, the depth of point j - 1. The message names the block, the
// profile and the point, and shows the point's line as read. `profile` reads
// in a sentence: "the distributed-load profile of loading case 2".
[[nodiscard]] bool Check_Profile_Depth_Order(std::string_view profile, int j, double depth, double before);

}  // namespace kavro
