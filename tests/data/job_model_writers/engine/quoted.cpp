#include "input/job_model_edit.h"
