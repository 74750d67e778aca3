#include "input/job_model_digest.h"

#if defined(KAVRO_CHECK_JOB_MODEL)

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/run_status.h"
#include "base/storage.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

constexpr int kTables = 5;
constexpr std::string_view kTableNames[kTables] = {"options()", "soil_profile()", "pile_sections()", "loading()",
                                                   "problem_data()"};

struct Job_Model_Digest {
    bool taken = false;
    std::size_t table[kTables] = {};
};
Job_Model_Digest& job_model_digest() { return Module_Storage<Job_Model_Digest>::get(); }

struct Digest_Copy;

// The bytes of a table's value. The arrays of records in the model make an
// element when a stage first reaches it, reading or writing (base/indexed.h),
// so the table's own bytes change as the run reads it. Its copy by
// assignment, into a table kept for the digests, holds the values up to each
// array's high-water mark, the marks themselves and every other member, and
// makes no element the copy did not make before, so the bytes of two copies of
// one value match, padding included: both copies write it alike.
template <class T>
std::size_t Digest_Of(const T& t) {
    T& copy = Static_Storage<T, Digest_Copy>();
    copy = t;
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&copy), sizeof(T)));
}

void Digest_Tables(std::size_t (&d)[kTables]) {
    d[0] = Digest_Of(options());
    d[1] = Digest_Of(soil_profile());
    d[2] = Digest_Of(pile_sections());
    d[3] = Digest_Of(loading());
    d[4] = Digest_Of(problem_data());
}

}  // namespace

void Take_Job_Model_Digest() {
    Job_Model_Digest& d = job_model_digest();
    Digest_Tables(d.table);
    d.taken = true;
}

bool Check_Job_Model_Digest() {
    const Job_Model_Digest& d = job_model_digest();
    if (!d.taken) return true;
    std::size_t now[kTables];
    Digest_Tables(now);
    for (int t = 0; t < kTables; ++t)
        if (now[t] != d.table[t])
            return Stop_Internal_Failure("the job model's " + std::string(kTableNames[t]) +
                                         " changed after the run was set up");
    return true;
}

}  // namespace kavro

#endif
