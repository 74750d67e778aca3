#pragma once
#include "base/status.h"
#include "input/options.h"
#include "kavro/kgo.h"
#include <vector>
#include <sys/types.h>       // the system's: not judged
#include <engine/loop.h>     // climbs, in angle brackets
