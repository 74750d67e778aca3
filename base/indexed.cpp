#include "base/indexed.h"

#include "base/storage.h"

namespace kavro {

#if defined(KAVRO_CHECK_BOUNDS)
void Index_Out_Of_Range(long index, long lo, long hi) {
    throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                            std::to_string(hi));
}
#endif

namespace {
// Per thread: an array another thread builds on its stack meanwhile is not
// in zeroed storage.
thread_local bool building_zeroed = false;
}  // namespace

bool Building_In_Zeroed_Storage() { return building_zeroed; }

Zeroed_Storage_Build::Zeroed_Storage_Build() : outer_(building_zeroed) { building_zeroed = true; }
Zeroed_Storage_Build::~Zeroed_Storage_Build() { building_zeroed = outer_; }

}  // namespace kavro
