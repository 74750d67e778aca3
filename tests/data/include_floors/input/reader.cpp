#include "input/options.h"
#include "section/section_types.h"   // a leaf on base/: allowed
#include "section/slices.h"          // climbs
