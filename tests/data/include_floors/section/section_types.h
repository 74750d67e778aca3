#pragma once
#include "base/status.h"
#include "input/options.h"   // a leaf that stands on more than base/
