/*
 * Writes each fuzz input as input.dat in a temporary job directory named by process ID, runs KGO
 * there, and traps on any result outside the allowed set. Make_Job_Directory must run first: it
 * records the start directory, writes NAMES.DAT and removes the directory at exit.
 */
#include "fuzz_job.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kavro/kgo.h"

namespace kavro::fuzz {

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

// Zero and every negative value pass, as do 99 and 100 to 299 except 212; so 150 passes, while
// 212, 1 and 300 trap.
bool Allowed_Result(int r) { return r <= 0 || r == 99 || (r >= 100 && r <= 299 && r != 212); }

}  // namespace

void Make_Job_Directory() {
    start_dir = fs::current_path();
    job_dir = fs::temp_directory_path() / ("kavro_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(job_dir);
    // sizeof counts the terminating null, so subtracting one writes only the four names.
    const char names[] = "input.dat\nreport.out\nplot.out\nmessages.out\n";
    Write_File(job_dir / "NAMES.DAT", names, sizeof names - 1);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(job_dir, ec);
    });
}

fs::path Job_Directory() { return job_dir; }

int Run_Job(const std::uint8_t* data, std::size_t size) {
    Write_File(job_dir / "input.dat", data, size);
    fs::current_path(job_dir);
    const int r = KGO(9008, 1);
    // Restored before any trap, so libFuzzer's crash files land in the start directory.
    fs::current_path(start_dir);
    if (!Allowed_Result(r)) {
        const std::string text = "KGO returned " + std::to_string(r) + "\n";
        std::fputs(text.c_str(), stderr);
        __builtin_trap();
    }
    return r;
}

}  // namespace kavro::fuzz
