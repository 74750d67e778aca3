#pragma once
#include "section/slices.h"
#include "report/tables.h"   // climbs
#include <section/slices.h>
#include <../report/tables.h>   // on no floor: out of the include path and back
