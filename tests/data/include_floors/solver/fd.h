#pragma once
#include "section/slices.h"
#include "report/tables.h"   // climbs
