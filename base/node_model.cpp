/*
 * Returns by reference the NodeModel that Module_Storage<NodeModel>::get() holds.
 */
#include "base/node_model.h"

#include "base/storage.h"

namespace kavro {

NodeModel& nodes() { return Module_Storage<NodeModel>::get(); }

}  // namespace kavro
