#include "base/node_model.h"

namespace kavro {

NodeModel& nodes() {
    static NodeModel n;
    return n;
}

}  // namespace kavro
