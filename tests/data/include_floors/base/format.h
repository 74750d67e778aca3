#pragma once
#  include "engine/loop.h"  // climbs, written with blanks after the hash
// #include "report/tables.h" is a comment, not an include
#include "base/status.h"
#include <string>
