// The key to the job model's storage. Each table of the job model names it as
// its Write_Key, so Module_Storage (base/storage.h) hands the table out for
// writing only against a key, and only the write accessors of
// input/job_model_edit.h can make one: code outside input/ reaches the model
// through the const accessors, and a way around them (a cast, a copied key)
// is an act a review sees, not an accident.
#pragma once

namespace kavro {

struct AnalysisOptions;
struct SoilProfile;
struct PileSections;
struct Loading;
struct ProblemData;

class Job_Model_Key {
    Job_Model_Key() = default;
    friend AnalysisOptions& edit_options();
    friend SoilProfile& edit_soil_profile();
    friend PileSections& edit_pile_sections();
    friend Loading& edit_loading();
    friend ProblemData& edit_problem_data();
};

}  // namespace kavro
