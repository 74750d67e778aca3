// Module storage: every table of the job model lives in static storage and is
// put back to its load-time state (zeros, blank texts) at the start of every
// call, in place, without a temporary (the tables run to megabytes).
#pragma once

#include <memory>

namespace kavro {

template <class T>
void Reset_Storage(T& s) {
    std::destroy_at(&s);
    std::construct_at(&s);  // value-initialisation: zeros, then member defaults
}

}  // namespace kavro
