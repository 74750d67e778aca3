// The engine's state of every loading case it writes, and of every step of
// an optional analysis that converges, for the result oracle: recorded
// through the job control's test switches while a Case_Recording lives (one
// at a time; switches set before it are called too, and set back after it).
#pragma once

#include <vector>

#include "result_oracle.h"
#include "step_oracle.h"

namespace kavro::fuzz {

class Case_Recording {
public:
    Case_Recording();   // starts with no case
    ~Case_Recording();
    Case_Recording(const Case_Recording&) = delete;
    Case_Recording& operator=(const Case_Recording&) = delete;

    // The cases written since the recording started or was last cleared.
    const std::vector<Case_State>& cases() const;
    // The converged steps of the optional analyses since then, each with the
    // capacities of its sections at its own thrust.
    const std::vector<Case_State>& steps() const;
    // The push-over steps that had no solution since then.
    const std::vector<Failed_Step>& failed_steps() const;
    void clear();
};

}  // namespace kavro::fuzz
