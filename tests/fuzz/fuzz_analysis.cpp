// libFuzzer target: each input is the input data file of one job directory,
// run through the whole analysis (the input, the p-y curves, the sections and
// every loading case). The number of pile increments and the iterations
// limit are capped at the least the reader accepts, so an input runs in
// milliseconds; a run that takes seconds is a finding (run_fuzz sets the
// time-out). Besides a sanitizer report and a result KGO must not give, the
// result oracle is a finding: a clean or warning-only result over loading case
// results that are not numbers, over a pile that does not balance without its
// warning, over a head that does not carry its loads, or over a soil reaction
// printed otherwise than its soil model gives it (the engine's state of every
// written case is recorded for that); and a push-over step that had no
// solution where its loading case, run alone, ends normally.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/job_control.h"
#include "case_recording.h"
#include "fuzz_job.h"
#include "result_oracle.h"
#include "step_oracle.h"

namespace {
kavro::fuzz::Case_Recording* recording = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kavro::fuzz::Make_Job_Directory();
    recording = new kavro::fuzz::Case_Recording;   // for the whole process
    kavro::job_control().i_Cap_Pile_Increments = 40;
    kavro::job_control().i_Cap_Iterations_Limit = 30;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    recording->clear();
    const int r = kavro::fuzz::Run_Job(data, size);
    const auto dir = kavro::fuzz::Job_Directory();
    const kavro::fuzz::Oracle_Verdict v =
        kavro::fuzz::Judge_Job_Files(r, dir / "report.out", dir / "plot.out", &recording->cases(),
                                        &recording->steps());
    if (v.finding) {
        const std::string text = "KGO returned " + std::to_string(r) + " over results the oracle refuses: " + v.where + "\n";
        std::fputs(text.c_str(), stderr);
        __builtin_trap();
    }
    // A push-over step that had no solution, against its loading case run
    // alone (the run records into the same recording, which the next input
    // clears).
    const std::vector<kavro::fuzz::Failed_Step> failed = recording->failed_steps();
    if (!failed.empty()) {
        const std::string input(reinterpret_cast<const char*>(data), size);
        const kavro::fuzz::Oracle_Verdict s = kavro::fuzz::Judge_Failed_Steps(input, failed, [](const std::string& text) {
            return kavro::fuzz::Run_Job(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        });
        if (s.finding) {
            const std::string text = "KGO returned " + std::to_string(r) + ": " + s.where + "\n";
            std::fputs(text.c_str(), stderr);
            __builtin_trap();
        }
    }
    return 0;
}
