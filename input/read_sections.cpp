#include "engine/base/run_status.h"
#include "input/block_readers.h"

namespace kavro {

void Read_Sections() { Stop_Not_Supported("the block SECTIONS"); }

}  // namespace kavro
