#include "engine/base/run_status.h"
#include "input/block_readers.h"

namespace kavro {

void Read_Analysis_Options() { Stop_Not_Supported("the block OPTIONS"); }

}  // namespace kavro
