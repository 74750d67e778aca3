/*
 * Hands every section routine the one working set kept in module storage.
 */
#include "section/section_working_set.h"

#include "base/storage.h"

namespace kavro {

SectionWorkingSet& section_working_set() { return Module_Storage<SectionWorkingSet>::get(); }

}  // namespace kavro
