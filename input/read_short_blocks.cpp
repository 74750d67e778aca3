#include <string>

#include "engine/base/run_status.h"
#include "input/block_readers.h"
#include "input/input_file.h"

namespace kavro {

namespace {
void Not_Yet() { Stop_Not_Supported("the block " + std::string(input_file().block())); }
}  // namespace

void Read_Title() { Not_Yet(); }
void Read_Axial_Thrust_Loads() { Not_Yet(); }
void Read_Tip_Shear() { Not_Yet(); }
void Read_Batter_And_Slope() { Not_Yet(); }
void Read_Group_Effect_Factors() { Not_Yet(); }
void Read_PY_Output_Depths() { Not_Yet(); }
void Read_Foundation_Stiffness() { Not_Yet(); }
void Read_Pushover_Data() { Not_Yet(); }
void Read_Buckling_Data() { Not_Yet(); }

}  // namespace kavro
