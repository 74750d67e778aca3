/*
 * Returns the single JobControl record, kept in Module_Storage.
 */
#include "base/job_control.h"

#include "base/storage.h"

namespace kavro {

JobControl& job_control() { return Module_Storage<JobControl>::get(); }

}  // namespace kavro
