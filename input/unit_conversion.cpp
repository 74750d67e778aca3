#include "input/unit_conversion.h"

#include "engine/base/run_status.h"

namespace kavro {

void Convert_Input_Units_US() { Stop_Not_Supported("the conversion of US customary input"); }
void Convert_Input_Units_SI() { Stop_Not_Supported("the conversion of SI input"); }

}  // namespace kavro
