#include "base/job_files.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"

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

bool Same_File(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (a == b || fs::path(a).lexically_normal() == fs::path(b).lexically_normal()) return true;
    std::error_code ec;   // a file that does not exist yet is no other's
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

bool Check_Job_File_Names(std::string_view names_file) {
    const JobControl& jc = job_control();
    struct Role {
        const FixedText<256>* name;
        std::string_view text;
    };
    const Role roles[4] = {{&jc.Input_File_Name, "the input data file"},
                           {&jc.Output_File_Name, "the output report"},
                           {&jc.Plot_File_Name, "the plot output file"},
                           {&jc.Message_File_Name, "the run-message file"}};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const std::string a = roles[i].name->str(), b = roles[j].name->str();
            if (!Same_File(a, b)) continue;
            Channel& err = error_stream();
            err.write().nl(2).a("**** Runtime Error No. 18 ****").nl();
            {
                Record r = err.write();
                r.a("Lines ").i(i + 1).a(" and ").i(j + 1).a(" of NAMES.DAT ");
                if (a == b) r.a("both name the file ").a(a).a(",");
                else r.a("name one file, ").a(a).a(" and ").a(b).a(",");
            }
            err.write().a("as ").a(roles[i].text).a(" and as ").a(roles[j].text).a(".");
            err.write().a(kOwnNames).nl();
            return Stop_Runtime_Error(18);
        }
    }
    // The input data file is only read: naming the names file there loses
    // nothing. An output file would write over it.
    const std::string names(names_file);
    for (int j = 1; j < 4; ++j) {
        const std::string b = roles[j].name->str();
        if (!Same_File(names, b)) continue;
        Channel& err = error_stream();
        err.write().nl(2).a("**** Runtime Error No. 18 ****").nl();
        {
            Record r = err.write();
            r.a("Line ").i(j + 1).a(" of ").a(names).a(" names ");
            if (b == names) r.a("the file ").a(names).a(" itself,");
            else r.a(b).a(", which is ").a(names).a(" itself,");
        }
        err.write().a("as ").a(roles[j].text).a(".");
        err.write().a(kOwnNames).nl();
        return Stop_Runtime_Error(18);
    }
    return true;
}

bool Open_Output_File(Channel& file, const std::string& name) {
    if (file.open(name)) return true;
    Write_File_Error_Block(name, kNotCreated);
    return Stop_File_Error();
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
