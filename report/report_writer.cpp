/*
 * Each entry point here ends at the run status's not-supported stop, naming its part of the
 * report; the input echo first logs its start to the run-message file.
 */
#include "report/report_writer.h"

#include "engine/base/channels.h"
#include "engine/base/run_status.h"

namespace kavro {

void Echo_Input_Data() {
    messages().write().a("Output of input data begun").nl();
    Stop_Not_Supported("the echo of the input data");
}

void Write_Load_Case_Results(int&, int&) { Stop_Not_Supported("the report of loading-case results"); }

void Write_Response_Summary() { Stop_Not_Supported("the response summary"); }

}  // namespace kavro
