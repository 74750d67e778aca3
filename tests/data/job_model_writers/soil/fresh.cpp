// A reset specialised for a type of its own is a friend of the fresh tables,
// and compiles: the check finds it by the name.
#include "base/storage.h"
#include "input/soil_profile.h"
struct Own_Table {};
template <>
void kavro::Reset_Storage<Own_Table>(Own_Table&) {
    const_cast<kavro::SoilProfile&>(kavro::Fresh_Storage::of<kavro::SoilProfile>()).Ground_Surface_Depth = 1.0;
}
