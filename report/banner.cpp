/*
 * Writes the opening of the report: a ruled banner with the version text and two notices, then the
 * job's four files, and, in its own call, the date and time of the analysis. Split_Path breaks
 * each file name into drive, directory, name and extension. The report shows the input file's
 * directory once and each file's name under its label, while the run-message file gets the drive
 * as well. A narrow report sends the directory and names through Write_Long_Text so they wrap at
 * 80 columns. The date line reads a replaceable clock, the system's by default.
 */
#include "report/banner.h"

#include <array>
#include <ctime>

#include "base/channels.h"
#include "base/indexed.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/options.h"

namespace kavro {

namespace {

constexpr std::string_view kTitle = "Kavro for Windows, Version ";
// Notices of the banner: they name no maker and promise nothing.
constexpr std::string_view kNotice1 = "Results are to be checked by a qualified engineer.";
constexpr std::string_view kNotice2 = "No warranty is given for the results of this program.";

// Indexed by month minus 1; Write_Date_Time guards the index by skipping the date line for a month
// outside 1 to 12.
constexpr std::string_view kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

bool Is_Separator(char c) { return c == '\\' || c == '/'; }

// Removes trailing spaces only; leading spaces and tabs stay.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The column a centred line starts at, by the rule of the heading block.
int Centre_Column(std::size_t length) { return 41 - static_cast<int>(length) / 2; }

// Centres by integer halving: a text of 50 characters starts at column 41 - 25 = 16, and one of 51
// characters also starts at 16.
void Write_Centred(std::string_view text) { report().write().t(Centre_Column(text.size())).a(text); }

// A function-local static, set to the system clock on first use and shared by Set_Local_Clock and
// Write_Date_Time.
Local_Clock& Current_Clock() {
    static Local_Clock clock = &System_Local_Time;
    return clock;
}

// The job's four files with the labels of their lines: report wide, report
// narrow, run-message file wide, run-message file narrow.
struct Job_File {
    Path_Parts parts;
    std::string_view wide, narrow, message_wide, message_narrow;
};

// Element 0, the input file, must stay first: its directory is the one both file sections print
// for all four files.
std::array<Job_File, 4> Job_Files() {
    const JobControl& jc = job_control();
    return {{
        {Split_Path(jc.Input_File_Name.trimmed()), "Name of input data file:      ",
         "Name of the input data file:      ", "Name of input data file:      ", "Name of the input data file:      "},
        {Split_Path(jc.Output_File_Name.trimmed()), "Name of output report file:   ",
         "Name of the output report file:   ", "Name of output report file:  ", "Name of the output report file:  "},
        {Split_Path(jc.Plot_File_Name.trimmed()), "Name of plot output file:     ",
         "Name of the plot output file:     ", "Name of plot output file:     ", "Name of the plot output file:     "},
        {Split_Path(jc.Message_File_Name.trimmed()), "Name of runtime message file: ",
         "Name of the runtime message file: ", "Name of runtime message file: ",
         "Name of the runtime message file: "},
    }};
}

// The run-message file's lines of the files: the path with its drive, then
// each file's name.
void Write_Files_To_Messages(const std::array<Job_File, 4>& files, bool narrow) {
    Channel& msg = messages();
    const Path_Parts& input = files[0].parts;
    msg.write()
        .nl()
        .a(narrow ? "Path to file locations on this computer:       " : "Path to file locations:       ")
        .nl()
        .a(input.drive)
        .a(input.directory);
    for (const Job_File& f : files)
        msg.write().nl().a(narrow ? f.message_narrow : f.message_wide).nl().a(f.parts.name).a(f.parts.extension);
    msg.write().nl();   // two empty lines
}

// The report prints the directory without the drive; the drive appears only in the run-message
// file.
void Write_Files_Wide(const std::array<Job_File, 4>& files) {
    Channel& rep = report();
    Write_Centered_Heading("Files Used for Analysis");
    rep.write().a("Path to file locations:");
    rep.write().a(files[0].parts.directory);
    for (const Job_File& f : files) rep.write().nl().a(f.wide).nl().a(f.parts.name).a(f.parts.extension);
    rep.write().nl();   // two empty lines
    messages().write().a("File Path and Names Used for Analysis:");
    Write_Files_To_Messages(files, false);
}

void Write_Files_Narrow(const std::array<Job_File, 4>& files) {
    Channel& rep = report();
    Write_Centered_Heading("Files Used for Analysis");
    messages().write().a("File Path and Names Used for Analysis:");
    rep.write().a("Path to file locations on this computer:");
    // Directory and names go through Write_Long_Text, so a path longer than 80 characters wraps
    // onto further lines.
    Write_Long_Text(files[0].parts.directory);
    for (const Job_File& f : files) {
        Write_New_Line();
        rep.write().a(f.narrow);
        Write_Long_Text(f.parts.name + f.parts.extension);
    }
    Write_Files_To_Messages(files, true);
}

}  // namespace

// Peels off, in order, a two-character drive when the second character is a colon, then the
// directory up to and including the last separator, then the extension from the last dot of what
// remains. "C:\Jobs\pile.data" gives "C:", "\Jobs\", "pile" and ".data". A dot in a directory is
// never taken, because the directory is removed first.
Path_Parts Split_Path(std::string_view path) {
    Path_Parts p;
    if (path.size() >= 2 && path[1] == ':') {
        p.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    std::size_t last_sep = std::string_view::npos;
    for (std::size_t k = 0; k < path.size(); ++k)
        if (Is_Separator(path[k])) last_sep = k;
    if (last_sep != std::string_view::npos) {
        p.directory = std::string(path.substr(0, last_sep + 1));
        path.remove_prefix(last_sep + 1);
    }
    const std::size_t dot = path.rfind('.');
    if (dot != std::string_view::npos) {
        // Characters of the extension past its fifth are dropped from both the extension and the
        // name.
        p.extension = std::string(path.substr(dot, 5));
        path = path.substr(0, dot);
    }
    p.name = std::string(path);
    return p;
}

// A failed conversion returns every field as 0, and month 0 makes Write_Date_Time skip the date
// line.
Local_Date_Time System_Local_Time() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#if defined(_WIN32)
    if (localtime_s(&t, &now) != 0) return {};
#else
    if (!localtime_r(&now, &t)) return {};
#endif
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar values.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// A null clock restores the system clock; the returned clock lets a test put back what it
// replaced.
Local_Clock Set_Local_Clock(Local_Clock clock) {
    const Local_Clock before = Current_Clock();
    Current_Clock() = clock ? clock : &System_Local_Time;
    return before;
}

void Write_Report_Banner() {
    const std::string_view rule = "================================================================================";
    Channel& rep = report();
    rep.write().a(rule).nl();
    std::string title(kTitle);
    title.append(job_control().Version_Text.trimmed());
    Write_Centred(title);
    Write_New_Line();
    rep.write().t(18).a("Analysis of Individual Piles and Drilled Shafts");
    rep.write().t(17).a("Subjected to Lateral Loading Using the p-y Method");
    Write_Centred(kNotice1);
    Write_Centred(kNotice2);
    Write_New_Line();
    rep.write().a(rule).nl();

    const std::array<Job_File, 4> files = Job_Files();
    if (options().b_PrintNarrowReport) Write_Files_Narrow(files);
    else Write_Files_Wide(files);
}

void Write_Date_Time() {
    Write_Centered_Heading("Date and Time of Analysis");
    const Local_Date_Time now = Current_Clock()();
    // The heading is already written, so a failed clock leaves the heading without a date line.
    if (now.month < 1 || now.month > 12) return;
    report()
        .write()
        .x(15)
        .a("Date:  ")
        .a(kMonths[now.month - 1])
        .a(" ")
        .i(now.day)
        .a(", ")
        .i(now.year, 4)
        .t(51)
        .a("Time:  ")
        .i(now.hour, 2)
        .a(":")
        .i(now.minute, 2, 2)
        .a(":")
        .i(now.second, 2, 2)
        .nl(2);
}

// The first 80 columns are always written, so an empty text still gives one line. The pieces at
// columns 80 and 160 are written only when they hold more than spaces. Anything from column 240 on
// is trimmed and written as a fourth line.
void Write_Long_Text(std::string_view text) {
    const FixedText<256> t(Trimmed(text));
    const std::string_view all = t.view();
    Channel& rep = report();
    rep.write().a(all.substr(0, 80));
    for (std::size_t at : {80u, 160u}) {
        const std::string_view piece = all.substr(at, 80);
        if (!Trimmed(piece).empty()) rep.write().a(piece);
    }
    const std::string_view last = Trimmed(all.substr(240));
    if (!last.empty()) rep.write().a(last);
}

}  // namespace kavro
