// libFuzzer target: each input is the input data file of one job directory,
// run through KGO with the test switch that ends the run once the input is
// read. A run must end without a sanitizer report and with a result KGO may
// give (see fuzz_job.h).
#include <cstddef>
#include <cstdint>

#include "base/job_control.h"
#include "fuzz_job.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kavro::fuzz::Make_Job_Directory();
    kavro::job_control().b_Stop_After_Echo = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(kavro::fuzz::Run_Job(data, size));
    return 0;
}
