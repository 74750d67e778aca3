#pragma once
#include "base/status.h"
#include "input/options.h"
#include "kavro/kgo.h"
