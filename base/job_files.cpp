#include "base/job_files.h"

#include <initializer_list>
#include <string_view>

#include "base/channels.h"
#include "base/run_status.h"

namespace kavro {

namespace {

constexpr std::string_view kErrorHeading = "**** Runtime Error No. 8 ****";
constexpr std::string_view kNotCreated = " cannot be created.";
constexpr std::string_view kNotWritten = " cannot be written to its end.";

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

}  // namespace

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
