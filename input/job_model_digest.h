// Debug and sanitizer builds (KAVRO_CHECK_JOB_MODEL): the job model is only
// read once the run is set up, and every whole run checks it. The entry takes
// a digest of the five tables when Settle_Job_Model has set them up and
// compares it with a digest taken when the run ends; a difference ends the
// run with Runtime Error 12, naming the table.
#pragma once

namespace kavro {

#if defined(KAVRO_CHECK_JOB_MODEL)
void Take_Job_Model_Digest();
// True when no digest was taken in this call or the tables read as they did.
[[nodiscard]] bool Check_Job_Model_Digest();
#endif

}  // namespace kavro
