#include "input/read_input_data.h"

#include "engine/base/run_status.h"

namespace kavro {

void Read_Input_Data() { Stop_Not_Supported("reading the keyword blocks of the input data file"); }

}  // namespace kavro
