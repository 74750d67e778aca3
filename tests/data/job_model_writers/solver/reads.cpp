// Reads only: none of these lines is a writer.
#include "input/job_model_key.h"
#include "input/pile_sections.h"
// #include "input/job_model_edit.h" is a comment, not an include
#include "input/job_model_edit.hpp"
int My_Job_Model_Key_Count = 0;
int My_Fresh_Storage_Pages = 0;
int Fresh_Storage_Bytes = 0;
