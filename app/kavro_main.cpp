// kavro JOBDIR [--decimal-comma]
// Runs the job in JOBDIR and says how it ended. Exit status: 0 clean run,
// 1 warnings only, 2 an error ended the run.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/entry.h"
#include "kavro/kgo.h"

int main(int argc, char** argv) {
    const char* dir = nullptr;
    int mode = 1;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decimal-comma") == 0) mode = 2;
        else dir = argv[i], ++positional;
    }
    if (positional != 1) {
        std::fprintf(stderr, "usage: kavro JOBDIR [--decimal-comma]\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "kavro: cannot enter the job directory %s: %s\n", dir, ec.message().c_str());
        return 2;
    }
    const int result = KGO(kavro::kInterfaceVersion, mode);
    std::printf("kavro: result %d: %s\n", result, kavro::Closing_Text(result).c_str());
    if (result > 0) return 2;
    return result < 0 ? 1 : 0;
}
