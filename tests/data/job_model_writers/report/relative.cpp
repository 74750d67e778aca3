#  include "../input/job_model_edit.h"   // by a path of its own
