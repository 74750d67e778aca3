/*
 * Gives the section code and the lateral analysis their moment-curvature tables, kept in module
 * storage.
 */
#include "section/mei_tables.h"

#include "base/storage.h"

namespace kavro {

MEITables& mei_tables() { return Module_Storage<MEITables>::get(); }

}  // namespace kavro
