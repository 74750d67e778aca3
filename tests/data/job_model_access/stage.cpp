// A stage above input/. TABLE names a table of the job model, FIELD a number
// in it.
#include "base/storage.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

struct Stage_Copy;   // a table of the stage's own

double Stage(int L) {
#if PLANT == 0
    // Reads: the const accessors, the layer values; and a reset, which
    // copies from a fresh table.
    Reset_Storage(Static_Storage<TABLE, Stage_Copy>());
    return options().Num_Cycles + soil_profile().Layer_Phi[2 * L] + pile_sections().Pile_Length +
           loading().LoadCase_Table[1][1] + problem_data().Tip_Shear_Curve.Shear[1] +
           Layer_Value_At(Layer_Column::Phi, L, 2 * L).value();
#elif PLANT == 1
    // The table's storage, as every other table's is reached.
    return Module_Storage<TABLE>::get().FIELD = 1.0;
#elif PLANT == 2
    // The storage against a key made here.
    return Module_Storage<TABLE>::get(Job_Model_Key{}).FIELD = 1.0;
#elif PLANT == 3
    // The static object behind the storage, by its use tag.
    return Static_Storage<TABLE, Module_Storage<TABLE>::Own>().FIELD = 1.0;
#elif PLANT == 4
    // A layer value through the slot the reader's checks read.
    return *Layer_Value_At(Layer_Column::Phi, L, 2 * L).real = 1.0;
#elif PLANT == 5
    // Through the const accessor.
    return soil_profile().Layer_Phi[2 * L] = 1.0;
#elif PLANT == 6
    // The fresh table every call's reset starts from, cast from const.
    return const_cast<TABLE&>(Fresh_Storage::of<TABLE>()).FIELD = 1.0;
#elif PLANT == 7
    // The object behind the fresh table, by its use tag.
    return Static_Storage<TABLE, Fresh_Storage::Use>().FIELD = 1.0;
#endif
}

}  // namespace kavro
