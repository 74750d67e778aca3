#include "section/section_driver.h"

#include <string>

#include "engine/base/run_status.h"

namespace kavro {

SectionDriverState& section_driver() {
    static SectionDriverState s;
    return s;
}

void Compute_Section_EI() {
    Stop_Not_Supported("the bending analysis of section " + std::to_string(section_driver().i_Current_Section));
}

}  // namespace kavro
