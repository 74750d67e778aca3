#pragma once
#include "kavro/kgo.h"       // the public header stands below base/
#include "input/options.h"   // climbs
