// libFuzzer target: each input is the input data file of one job directory,
// run through KGO with the test switch that ends the run once the input is
// read. A run must end without a sanitizer report and with a result KGO may
// give: 0, a negative warning code, 99, or a numbered error status. Runtime
// Error 12 (212) is an internal failure caught at the entry, such as an index
// outside its table: a fault, not an outcome.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/job_control.h"
#include "kavro/kgo.h"

namespace {

namespace fs = std::filesystem;

fs::path job_dir;
fs::path start_dir;   // libFuzzer writes its crash files here

void Write_File(const fs::path& p, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) __builtin_trap();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) __builtin_trap();
    std::fclose(f);
}

bool Allowed_Result(int r) { return r <= 0 || r == 99 || (r >= 100 && r <= 299 && r != 212); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    start_dir = fs::current_path();
    job_dir = fs::temp_directory_path() / ("kavro_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(job_dir);
    const char names[] = "input.dat\nreport.out\nplot.out\nmessages.out\n";
    Write_File(job_dir / "NAMES.DAT", names, sizeof names - 1);
    kavro::job_control().b_Stop_After_Echo = true;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(job_dir, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Write_File(job_dir / "input.dat", data, size);
    fs::current_path(job_dir);
    const int r = KGO(9008, 1);
    fs::current_path(start_dir);
    if (!Allowed_Result(r)) {
        const std::string text = "KGO returned " + std::to_string(r) + "\n";
        std::fputs(text.c_str(), stderr);
        __builtin_trap();
    }
    return 0;
}
