#include "section/section_working_set.h"

namespace kavro {

SectionWorkingSet& section_working_set() {
    static SectionWorkingSet w;
    return w;
}

}  // namespace kavro
