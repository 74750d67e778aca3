// input/ writes the job model, never the fresh tables its resets copy from.
#include "base/storage.h"
#include "input/soil_profile.h"
void Plant() { const_cast<kavro::SoilProfile&>(kavro::Fresh_Storage::of<kavro::SoilProfile>()).Ground_Surface_Depth = 1.0; }
