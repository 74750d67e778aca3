// The first lines of the report: the banner, the job's files (also in the
// run-message file) and the date and time of the analysis.
#pragma once

#include <string>
#include <string_view>

namespace kavro {

// A file name in its parts, as the report prints them. Either separator is
// taken. The drive holds at most 3 characters ("C:"); the directory keeps its
// leading and trailing separators ("\Jobs\"); the extension runs from the
// last dot of the last component, dot included, cut to 5 characters.
struct Path_Parts {
    std::string drive, directory, name, extension;
};
Path_Parts Split_Path(std::string_view path);

// Local date and time of the analysis.
struct Local_Date_Time {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
using Local_Clock = Local_Date_Time (*)();
// The clock of the system.
Local_Date_Time System_Local_Time();
// The clock the date line reads (the system's unless a test fixes it);
// returns the clock it replaces.
Local_Clock Set_Local_Clock(Local_Clock clock);

// The banner and the section of the job's files.
void Write_Report_Banner();
// The section of the date and time of the analysis.
void Write_Date_Time();
// A long text trimmed into up to four report lines of 80 columns.
void Write_Long_Text(std::string_view text);

}  // namespace kavro
