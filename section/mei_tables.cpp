#include "section/mei_tables.h"

namespace kavro {

MEITables& mei_tables() {
    static MEITables t;
    return t;
}

}  // namespace kavro
