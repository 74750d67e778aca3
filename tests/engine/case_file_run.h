// A whole run of a case file of tests/data: the result it must end with,
// the parts its report and run-message file must and must not hold, and the
// fuzz oracle's verdict on it, with its cases recorded, which must find
// nothing.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/case_recording.h"
#include "fuzz/result_oracle.h"
#include "fuzz/step_oracle.h"
#include "support/job_dir.h"

namespace kavro::test {

struct Case_File_Run {
    const char* file;                    // without ".dat"
    int result;
    std::vector<std::string> report;     // parts the report holds
    std::vector<std::string> messages;   // parts the run-message file holds
    std::vector<std::string> absent;     // parts the report must not hold
};

// The input data file `name`.dat of the folder `folder` of tests/data.
inline std::string Case_File_Input(const std::string& folder, const std::string& name) {
    return Read_File(std::string(KAVRO_TEST_DATA) + "/" + folder + "/" + name + ".dat");
}

// The input with the value on the line after the option line `keyword`
// replaced (the input as it is where no such line stands).
inline std::string With_Option_Value(const std::string& input, const std::string& keyword, const std::string& value) {
    const std::size_t at = input.find("\n" + keyword + "\n");
    if (at == std::string::npos) return input;
    const std::size_t from = at + keyword.size() + 2;
    return input.substr(0, from) + value + input.substr(input.find('\n', from));
}

// The six values of every Line 10 record of a plot file (node results:
// depth, y, M, V, p, EI), the loading cases one after the other.
inline std::vector<std::vector<double>> Node_Records(const std::string& plot) {
    std::vector<std::vector<double>> out;
    for (const std::string& l : Split_Lines(plot)) {
        if (l.size() < 112 || l.compare(104, 8, "Line 10(") != 0) continue;
        std::vector<double> v;
        for (int k = 0; k < 6; ++k) v.push_back(std::stod(l.substr(15 * k, 15)));
        out.push_back(v);
    }
    return out;
}

// A whole run of a job, with the fuzz oracle's judgement of its recorded
// cases, which must find nothing.
struct Job_Run {
    int result = 0;
    std::string report, plot, messages;
};

// Each push-over step of the run of `input` that had no solution, against
// its loading case run alone: the oracle must find nothing.
inline void Expect_Failed_Steps_Judged(const std::string& input, const std::vector<fuzz::Failed_Step>& failed) {
    const fuzz::Oracle_Verdict v = fuzz::Judge_Failed_Steps(input, failed, [](const std::string& text) {
        JobDir job;
        job.write_job(text);
        return job.run();
    });
    EXPECT_FALSE(v.finding) << v.where;
}

inline Job_Run Run_Judged(const JobDir& job) {
    const fuzz::Case_Recording recording;
    Job_Run r;
    r.result = job.run();
    r.report = job.report();
    r.plot = job.plot();
    r.messages = job.messages();
    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(r.result, r.report, r.plot, &recording.cases(), &recording.steps());
    EXPECT_FALSE(v.finding) << v.where;
    const std::vector<fuzz::Failed_Step> failed = recording.failed_steps();
    if (!failed.empty()) Expect_Failed_Steps_Judged(job.read("input.dat"), failed);
    return r;
}

// A whole run of the input data file `input`, judged as Run_Judged judges it.
inline Job_Run Run_Input_Judged(const std::string& input) {
    JobDir job;
    job.write_job(input);
    return Run_Judged(job);
}

// `text` with its first `from` replaced by `to`; a failure where it holds none.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

inline void Expect_Case_File_Run(const std::string& folder, const Case_File_Run& c) {
    SCOPED_TRACE(c.file);
    JobDir job;
    job.write_job(Case_File_Input(folder, c.file));
    const fuzz::Case_Recording recording;
    const int result = job.run();
    EXPECT_EQ(result, c.result);
    const std::string rep = job.report();
    const std::string msg = job.messages();
    for (const std::string& part : c.report) EXPECT_TRUE(Contains(rep, part)) << part;
    for (const std::string& part : c.messages) EXPECT_TRUE(Contains(msg, part)) << part;
    for (const std::string& part : c.absent) EXPECT_FALSE(Contains(rep, part)) << part;
    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
    EXPECT_FALSE(v.finding) << v.where;
    const std::vector<fuzz::Failed_Step> failed = recording.failed_steps();
    if (!failed.empty()) Expect_Failed_Steps_Judged(Case_File_Input(folder, c.file), failed);
}

}  // namespace kavro::test
