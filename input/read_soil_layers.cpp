#include "engine/base/run_status.h"
#include "input/block_readers.h"

namespace kavro {

void Read_Soil_Layers() { Stop_Not_Supported("the block SOIL LAYERS"); }

}  // namespace kavro
