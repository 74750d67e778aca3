// A routine that can end the run returns false exactly when it ended it: its
// result and the run status it leaves must agree.
#pragma once

#include <gtest/gtest.h>

#include "base/run_status.h"

namespace kavro::test {

inline bool Expect_Result_Matches_Status(bool ok) {
    EXPECT_EQ(ok, !Run_Failed()) << "the routine's result and the run status disagree";
    return ok;
}

}  // namespace kavro::test
