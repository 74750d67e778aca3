#include "base/storage.h"

#include <vector>

namespace kavro {

namespace {

// Built on first use: registrations run during static initialisation, in an
// order between source files that the language leaves open.
std::vector<void (*)()>& Registered_Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

Storage_Registration::Storage_Registration(void (*reset)()) { Registered_Resets().push_back(reset); }

void Reset_All_Storage() {
    for (auto reset : Registered_Resets()) reset();
}

}  // namespace kavro
