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
// in zeroed storage. A count, as a build may begin within another.
thread_local int zeroed_builds = 0;
}  // namespace

bool Building_In_Zeroed_Storage() { return zeroed_builds > 0; }
void Begin_Zeroed_Storage_Build() { ++zeroed_builds; }
void End_Zeroed_Storage_Build() { --zeroed_builds; }

}  // namespace kavro
