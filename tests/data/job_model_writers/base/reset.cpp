// base/ holds the resets: it names the fresh tables.
#include "base/storage.h"
const kavro::SoilProfile& Fresh() { return kavro::Fresh_Storage::of<kavro::SoilProfile>(); }
