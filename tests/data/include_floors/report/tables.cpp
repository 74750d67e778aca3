#include "solver/fd.h"
#include "soil/curve.h"
#include "engine/loop.h"   // climbs
