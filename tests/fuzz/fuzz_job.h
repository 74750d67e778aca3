// What the fuzz targets share: one job directory per fuzzing process, whose
// NAMES.DAT names input.dat, report.out, plot.out and messages.out, and KGO
// run in it on each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace kavro::fuzz {

// Creates the job directory (removed at exit).
void Make_Job_Directory();
std::filesystem::path Job_Directory();

// Writes data as the job's input data file, runs KGO(9008, 1) in the job
// directory and returns its result. Traps when the result is one KGO must not
// give: anything but 0, a negative warning code, 99 or a numbered error
// status, and Runtime Error 12 (212), an internal failure caught at the entry
// such as an index outside its table.
int Run_Job(const std::uint8_t* data, std::size_t size);

}  // namespace kavro::fuzz
