#include "input/job_model_edit.h"   // input/ writes the model
