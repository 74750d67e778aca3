#pragma once
#include "input/options.h"
#include "soil/curve.h"   // the folder beside it
