// The job's output files are written to their end, or the run says which one
// was not: Runtime Error 8 names the file that could not be created or whose
// writes failed (full disk, closed pipe), so a short file never stands behind
// a clean result.
#pragma once

#include <string>
#include <string_view>

namespace kavro {

class Channel;

// The four files NAMES.DAT names (input data file, output report, plot output
// file, run-message file) must be four files: two lines with the same name
// (as written, or the same path once "." and ".." are resolved), or naming
// one existing file by two paths (the same device and inode: a link), would
// have the job write one file over another, the input among them. Runtime
// Error 18 names the file and the two roles; checked before any file is
// opened, so nothing is written over. An output file that is names_file
// itself (the file the four names were read from) would be lost the same
// way: also Runtime Error 18.
[[nodiscard]] bool Check_Job_File_Names(std::string_view names_file);

// Opens the moment-curvature data file `name`, line `line` of
// M_vs_EI_report_names.txt, created or emptied, unless it is one of the job's
// own files (the input data file, the report, the plot output file, the
// run-message file, NAMES.DAT): by name (as written, or the same path once
// "." and ".." are resolved) or, where the file exists, as the same file (the
// same device and inode: a link, a path through another directory). Such a
// name is Runtime Error 18, and the file is left as it was: an existing file
// is opened without truncation, compared, and only then emptied. A file that
// cannot be created is Runtime Error 8. The job's files are looked up once
// per run, at its first data file.
[[nodiscard]] bool Open_Data_File(Channel& file, const std::string& name, int line);

// Opens file for name (created or truncated); when it cannot be created,
// Runtime Error 8 "The file NAME cannot be created." ends the run.
[[nodiscard]] bool Open_Output_File(Channel& file, const std::string& name);

// The report, the plot output file and the run-message file: for each one
// whose writes failed and that was not yet reported, the block of Runtime
// Error 8 "The file NAME cannot be written to its end.". The block goes to
// the run-message file and the report where they still write, and to the
// error stream when either of them does not. An earlier error stays the run's
// status; otherwise Runtime Error 8 becomes it. False when any of the three
// failed.
[[nodiscard]] bool Check_Job_Files_Written();

}  // namespace kavro
