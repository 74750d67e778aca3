#include "base/job_files.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/storage.h"

namespace kavro {

namespace {

constexpr std::string_view kErrorHeading = "**** Runtime Error No. 8 ****";
constexpr std::string_view kNotCreated = " cannot be created.";
constexpr std::string_view kNotWritten = " cannot be written to its end.";
constexpr std::string_view kOwnNames = "No file was written. Give each file of the job a name of its own.";

bool Writes(const Channel& ch) { return ch.is_open() && !ch.write_failed(); }

// The Runtime Error 8 block about one file, wherever it can still be read.
void Write_File_Error_Block(const std::string& name, std::string_view what) {
    const std::string text = "The file " + name + std::string(what);
    const std::initializer_list<std::string_view> lines = {"", "", kErrorHeading, "", text, ""};
    bool to_error_stream = false;
    for (Channel* ch : {&messages(), &report()}) {
        if (!Writes(*ch)) {
            to_error_stream = true;
            continue;
        }
        for (std::string_view l : lines) ch->write().a(l);
    }
    if (to_error_stream)
        for (std::string_view l : lines) error_stream().write().a(l);
}

// Runtime Error 8 as the run's status unless an earlier error is: the error
// that ended the run stays what the run reports.
bool Stop_File_Error() {
    if (Run_Failed()) return false;
    return Stop_Runtime_Error(8);
}

[[nodiscard]] bool Stop_Not_Created(const std::string& name) {
    Write_File_Error_Block(name, kNotCreated);
    return Stop_File_Error();
}

// The same name as written, or the same path once "." and ".." are resolved.
bool Same_Name(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    return a == b || fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

bool Same_File(const std::string& a, const std::string& b) {
    if (Same_Name(a, b)) return true;
    std::error_code ec;   // a file that does not exist yet is no other's
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The job's files by their role: the four NAMES.DAT names, then NAMES.DAT.
constexpr int kJobFiles = 5;
struct Job_File {
    std::string name;
    std::string_view role;
};
std::array<Job_File, kJobFiles> Job_Files(std::string_view names_file) {
    const JobControl& jc = job_control();
    return {{{jc.Input_File_Name.str(), "the input data file"},
             {jc.Output_File_Name.str(), "the output report"},
             {jc.Plot_File_Name.str(), "the plot output file"},
             {jc.Message_File_Name.str(), "the run-message file"},
             {std::string(names_file), "the job-control file"}}};
}

// A data file named as one of the job's files: the block names the line of
// the list, the file and its role; nothing is written to the file.
[[nodiscard]] bool Stop_Data_File_Is_Job_File(const std::string& name, int line, const Job_File& job) {
    std::string first = "Line " + std::to_string(line) + " of " + std::string(kMEINamesFile) + " names ";
    if (name == job.name) first += "the file " + name + ",";
    else first += name + ", which is the file " + job.name + ",";
    const std::string second = std::string(job.role) + ", as a moment-curvature data file.";
    Write_Message_And_Report({"", "", "**** Runtime Error No. 18 ****", "", first, second,
                              "The file was not written over. Give each file of the job a name of its own.", ""});
    return Stop_Runtime_Error(18);
}

// The identities of the job's files, taken once per run, at its first data
// file: by then they all exist, and the report was started again after the
// input was read (under a new inode where it was replaced), so no earlier.
struct Job_File_Identities {
    std::array<File_Identity, kJobFiles> file;
    bool taken = false;
};
Job_File_Identities& job_file_identities() { return Module_Storage<Job_File_Identities>::get(); }

const std::array<File_Identity, kJobFiles>& Job_File_Identities_Once(const std::array<Job_File, kJobFiles>& jobs) {
    Job_File_Identities& ids = job_file_identities();
    if (ids.taken) return ids.file;
    for (int i = 0; i < kJobFiles; ++i)
        if (!jobs[i].name.empty()) ids.file[i] = Identity_Of_File(jobs[i].name);
    ids.taken = true;
    return ids.file;
}

}  // namespace

bool Check_Job_File_Names(std::string_view names_file) {
    const std::array<Job_File, kJobFiles> roles = Job_Files(names_file);
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const std::string& a = roles[i].name;
            const std::string& b = roles[j].name;
            if (!Same_File(a, b)) continue;
            Channel& err = error_stream();
            err.write().nl(2).a("**** Runtime Error No. 18 ****").nl();
            {
                Record r = err.write();
                r.a("Lines ").i(i + 1).a(" and ").i(j + 1).a(" of NAMES.DAT ");
                if (a == b) r.a("both name the file ").a(a).a(",");
                else r.a("name one file, ").a(a).a(" and ").a(b).a(",");
            }
            err.write().a("as ").a(roles[i].role).a(" and as ").a(roles[j].role).a(".");
            err.write().a(kOwnNames).nl();
            return Stop_Runtime_Error(18);
        }
    }
    // The input data file is only read: naming the names file there loses
    // nothing. An output file would write over it.
    const std::string names(names_file);
    for (int j = 1; j < 4; ++j) {
        const std::string& b = roles[j].name;
        if (!Same_File(names, b)) continue;
        Channel& err = error_stream();
        err.write().nl(2).a("**** Runtime Error No. 18 ****").nl();
        {
            Record r = err.write();
            r.a("Line ").i(j + 1).a(" of ").a(names).a(" names ");
            if (b == names) r.a("the file ").a(names).a(" itself,");
            else r.a(b).a(", which is ").a(names).a(" itself,");
        }
        err.write().a("as ").a(roles[j].role).a(".");
        err.write().a(kOwnNames).nl();
        return Stop_Runtime_Error(18);
    }
    return true;
}

bool Open_Data_File(Channel& file, const std::string& name, int line) {
    const std::array<Job_File, kJobFiles> jobs = Job_Files(kNamesFile);
    const std::array<File_Identity, kJobFiles>& ids = Job_File_Identities_Once(jobs);
    for (int i = 0; i < kJobFiles; ++i) {
        const Job_File& job = jobs[i];
        if (job.name.empty()) continue;
        // Without an identity (a platform without inode numbers) the library
        // compares the two files.
        if (Same_Name(name, job.name) || (!ids[i].known && Same_File(name, job.name)))
            return Stop_Data_File_Is_Job_File(name, line, job);
    }
    const Channel::Checked_Open opened = file.open_unless(name, ids);
    if (opened.same_as >= 0)
        return Stop_Data_File_Is_Job_File(name, line, jobs[static_cast<std::size_t>(opened.same_as)]);
    if (opened.opened) return true;
    return Stop_Not_Created(name);
}

bool Open_Output_File(Channel& file, const std::string& name) {
    if (file.open(name)) return true;
    return Stop_Not_Created(name);
}

bool Check_Job_Files_Written() {
    bool written = true;
    for (Channel* ch : {&report(), &plot_file(), &messages()}) {
        if (!ch->write_failed()) continue;
        written = false;
        if (ch->take_failure()) Write_File_Error_Block(ch->path(), kNotWritten);
    }
    if (!written) static_cast<void>(Stop_File_Error());
    return written;
}

}  // namespace kavro
