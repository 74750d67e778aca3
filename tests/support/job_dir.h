// Test helpers: a temporary job directory that KGO runs in, and a report
// channel captured to a file for the primitives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavro::test {

// The file's bytes as they stand.
std::string Read_Raw_File(const std::filesystem::path& p);
// The file's text with each CR LF read as LF, the way the engine's job files
// read on every platform.
std::string Read_File(const std::filesystem::path& p);
// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> Split_Lines(const std::string& text);
bool Contains(const std::string& text, const std::string& part);
// The lines of a text that contain `part`.
std::vector<std::string> Lines_Containing(const std::string& text, const std::string& part);
// True when `text` is a number in the report's exponent form with `digits`
// mantissa digits: an optional minus, "0.", the digits, "E", a sign and two
// exponent digits ("-0.2329E+06"). Tested by hand, not by a regular
// expression: GoogleTest's expressions differ between POSIX and Windows.
bool Is_Exponent_Form(const std::string& text, int digits);

class JobDir {
public:
    JobDir();
    ~JobDir();
    JobDir(const JobDir&) = delete;
    JobDir& operator=(const JobDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    void write(const std::string& name, const std::string& content) const;
    // NAMES.DAT naming input.dat, report.out, plot.out and messages.out.
    void write_names() const;
    // Writes NAMES.DAT and the input data file.
    void write_job(const std::string& input) const;
    bool exists(const std::string& name) const;
    std::string read(const std::string& name) const;
    std::string report() const { return read("report.out"); }
    std::string plot() const { return read("plot.out"); }
    std::string messages() const { return read("messages.out"); }
    // Runs KGO in this directory and goes back to where the test started.
    int run(int version = 9008, int decimal_mode = 1) const;

private:
    std::filesystem::path dir_;
};

// The body with a 40-long elastic pile and soil 1000 deep put in before its
// final END line, each unless the body has its own, when the body gives the
// Units option (which SECTIONS needs): the least job the echo of the input
// accepts.
std::string With_Pile_And_Soil(std::string body);

// The opening lines of an OPTIONS block for a full analysis in US customary
// units: Units and the four options it needs, without "END OPTIONS".
std::string Full_Analysis_Options();

// Runs KGO on the input data file "KAVROX9\n" + With_Pile_And_Soil(body) and
// stops the run once the input is read and echoed (a file that reads cleanly
// and passes the echo's checks ends with status 0).
int Run_Input_Only(const JobDir& job, const std::string& body);

// What is wrong with a read that must end in input error n with its block
// (two empty lines, "**** Input Data Error No. n ****", an empty line, text,
// an empty line) on both the run-message file and the report, or, when text
// is null, end with status 0; empty when it ended so.
std::string Input_Error_Mismatch(const JobDir& job, int result, int n, const char* text);

// The input data file of the example job (examples/soft_clay_pile).
std::string Example_Input();

// Opens the engine's report channel to a file of its own; text() closes it
// and returns what was written.
class CapturedReport {
public:
    explicit CapturedReport(char decimal = '.');
    ~CapturedReport();
    std::string text();

private:
    std::filesystem::path file_;
    bool closed_ = false;
};

}  // namespace kavro::test
