// The oracle of the push-over steps that have no solution: each such step is
// the loading case it stands for (load type 4 at a free head, 5 at a fixed
// one, at the step's deflection and the push-over's thrust), which, run
// alone in a job of its own as the step starts from rest, must have no
// solution either. A loading case that ends normally, or with warnings only,
// where its step stopped the push-over is a finding: the step threw away a
// state its loading case reaches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "result_oracle.h"

namespace kavro::fuzz {

// A push-over step that had no solution, and the loading case it stands for.
struct Failed_Step {
    int c = 0;
    int load_type = 0;   // 4 free head, 5 fixed head
    double deflection = 0.0, axial = 0.0;
};

// The input data file of the loading case `step` stands for, made from the
// job's `input`: its optional analyses and their blocks, the axial thrust
// block and the LOADING block gone, one loading case in their place, no
// distributed load, and no soil movement where the job gives each case its
// own (a step carries none then). Empty where no such file can be made from
// this input: an LRFD job, or one whose blocks are not found line by line.
std::string Step_Loading_Case_Input(std::string_view input, const Failed_Step& step);

// Each failed step against its loading case, run by `run` (an input data
// file in, KGO's result out). A loading case whose file cannot be made, or
// that ends in an input error, is not judged.
Oracle_Verdict Judge_Failed_Steps(std::string_view input, const std::vector<Failed_Step>& failed,
                                  const std::function<int(const std::string&)>& run);

}  // namespace kavro::fuzz
