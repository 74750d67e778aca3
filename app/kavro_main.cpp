// kavro JOBDIR [--decimal-comma] | kavro -h | kavro --help
// Runs the job in JOBDIR and says how it ended. Exit status: 0 clean run,
// 1 warnings only, 2 an error ended the run or the command was misused.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/entry.h"
#include "kavro/kgo.h"

namespace {

constexpr const char* kUsage =
    "usage: kavro JOBDIR [--decimal-comma]\n"
    "       kavro -h | --help\n"
    "Runs the job of the directory JOBDIR, whose NAMES.DAT names the input data file,\n"
    "the report, the plot output file and the run-message file, and prints how it\n"
    "ended. --decimal-comma writes the report and the run-message file with decimal\n"
    "commas. Exit status: 0 the analysis ended normally, 1 it ended with warnings\n"
    "only, 2 an error ended it or the command was misused.\n";

}  // namespace

int main(int argc, char** argv) {
    const char* dir = nullptr;
    int mode = 1;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--decimal-comma") == 0) mode = 2;
        else dir = argv[i], ++positional;
    }
    if (positional != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "kavro: cannot enter the job directory %s: %s\n", dir, ec.message().c_str());
        return 2;
    }
    const int result = KGO(kavro::kInterfaceVersion, mode);
    std::string line = "kavro: result " + std::to_string(result) + ": " + kavro::Closing_Text(result);
    // An error's message block stands in the job's files, where it could be written.
    if (result > 0) {
        const std::string where = kavro::Message_Files_Text();
        if (!where.empty()) line += " " + where;
    }
    std::printf("%s\n", line.c_str());
    if (result > 0) return 2;
    return result < 0 ? 1 : 0;
}
