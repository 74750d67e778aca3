#include "engine/base/run_status.h"
#include "input/block_readers.h"

namespace kavro {

void Read_LRFD_Loads() { Stop_Not_Supported("the block LRFD LOADS"); }
void Read_LRFD_Factors_And_Cases() { Stop_Not_Supported("the block LRFD FACTORS AND CASES"); }
void Read_PileHead_Loading() { Stop_Not_Supported("the block LOADING"); }
void Read_Soil_Movements() { Stop_Not_Supported("the block SOIL MOVEMENTS"); }
void Build_Thrust_List_After_End() {}

}  // namespace kavro
