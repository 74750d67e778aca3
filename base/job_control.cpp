#include "base/job_control.h"

namespace kavro {

JobControl& job_control() {
    static JobControl j;
    return j;
}

}  // namespace kavro
