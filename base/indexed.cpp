#include "base/indexed.h"

namespace kavro {

#if defined(KAVRO_CHECK_BOUNDS)
void Index_Out_Of_Range(long index, long lo, long hi) {
    throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                            std::to_string(hi));
}
#endif

}  // namespace kavro
