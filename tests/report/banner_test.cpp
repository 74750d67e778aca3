// The first lines of the report: path splitting, the banner, the job's files
// in both layouts (report and run-message file), and the date line read from
// a fixed clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "report/banner.h"
#include "echo_lines.h"
#include "report_fixture.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Centred;
using test::Heading;
using test::Split_Lines;

// One path and the drive, directory, name and extension that Split_Path is expected to return for
// it; an empty part is an empty string.
struct SplitCase {
    const char* path;
    const char *drive, *directory, *name, *extension;
};
// The directory keeps its leading and trailing separators, the name stops at the last dot, and the
// extension keeps its dot and at most 5 characters (".kavrox" gives ".kavr"). A drive with no
// separator after it gives an empty directory, and a path opening with two backslashes has no
// drive.
const SplitCase kSplits[] = {
    {"C:\\Jobs\\pile1.lp9d", "C:", "\\Jobs\\", "pile1", ".lp9d"},
    {"input.dat", "", "", "input", ".dat"},                               // relative: no directory
    {"/home/eng/jobs/input.dat", "", "/home/eng/jobs/", "input", ".dat"},   // forward slashes
    {"C:/Jobs/v1.2/input.kavrox", "C:", "/Jobs/v1.2/", "input", ".kavr"},   // extension cut to 5
    {"D:\\Jobs\\README", "D:", "\\Jobs\\", "README", ""},                   // no extension
    {"archive.tar.gz", "", "", "archive.tar", ".gz"},                       // the last dot
    {"C:input.dat", "C:", "", "input", ".dat"},
    {"\\\\server\\share\\in.dat", "", "\\\\server\\share\\", "in", ".dat"},
};

// Each case is checked part by part, under a trace that names its path.
TEST(SplitPath, Cases) {
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.path);
        const Path_Parts p = Split_Path(c.path);
        EXPECT_EQ(p.drive, c.drive);
        EXPECT_EQ(p.directory, c.directory);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.extension, c.extension);
    }
}

// Fields run year, month, day, hour, minute, second, as the expected "July 7, 2024" and "9:05:03"
// show; month 13 in the next clock lies outside the year.
Local_Date_Time Fixed_Clock() { return {2024, 7, 7, 9, 5, 3}; }
Local_Date_Time Clock_Without_Month() { return {2024, 13, 7, 9, 5, 3}; }

// Fixes the clock for one test and puts the system's back.
class FixedClock {
public:
    // Keeps the clock that Set_Local_Clock hands back and puts it back in the destructor, so a
    // failed assertion still leaves the next test with the clock it had before.
    explicit FixedClock(Local_Clock c) : before_(Set_Local_Clock(c)) {}
    ~FixedClock() { Set_Local_Clock(before_); }

private:
    Local_Clock before_;
};

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// A directory of 100 characters, its separators included.
std::string Long_Directory() {
    // 100 characters is more than the 80 columns of a narrow line, so the narrow banner must break
    // it into pieces of 80 and 20.
    std::string dir(100, 'd');
    dir.front() = dir.back() = '\\';
    return dir;
}

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Storage();
        JobControl& jc = job_control();
        jc.Version_Text = "2016-09.008";
        jc.Input_File_Name = "C:\\Jobs\\pile1.lp9d";
        jc.Output_File_Name = "C:\\Jobs\\pile1.lp9o";
        jc.Plot_File_Name = "C:\\Jobs\\pile1.lp9p";
        jc.Message_File_Name = "C:\\Jobs\\pile1.lp9r";
    }
    // Storage is reset again after each test so that the next test, in this or any other fixture,
    // starts from empty storage.
    void TearDown() override { Reset_All_Storage(); }
};

// The date line starts with 15 blanks and is padded with blanks to 50 columns before "Time:".
TEST_F(BannerTest, WideLayoutWithDateAndTime) {
    FixedClock clock(Fixed_Clock);
    CapturedChannels ch;
    Write_Report_Banner();
    Write_Date_Time();
    std::vector<std::string> want = test::Banner_Lines();
    Append(want, Heading("Files Used for Analysis"));
    Append(want, {"Path to file locations:", "\\Jobs\\", "", "Name of input data file:      ", "pile1.lp9d", "",
                  "Name of output report file:   ", "pile1.lp9o", "", "Name of plot output file:     ", "pile1.lp9p",
                  "", "Name of runtime message file: ", "pile1.lp9r", "", ""});
    Append(want, Heading("Date and Time of Analysis"));
    // Day 7 as one digit; the hour in two columns, minutes and seconds with zeros.
    const std::string date = std::string(15, ' ') + "Date:  July 7, 2024";
    Append(want, {date + std::string(50 - date.size(), ' ') + "Time:   9:05:03", "", ""});
    EXPECT_EQ(Split_Lines(ch.report_text()), want);
    EXPECT_EQ(Split_Lines(ch.messages_text()),
              (std::vector<std::string>{"File Path and Names Used for Analysis:", "", "Path to file locations:       ",
                                        "C:\\Jobs\\", "", "Name of input data file:      ", "pile1.lp9d", "",
                                        "Name of output report file:  ", "pile1.lp9o", "",
                                        "Name of plot output file:     ", "pile1.lp9p", "",
                                        "Name of runtime message file: ", "pile1.lp9r", "", ""}));
}

// The report's path lines hold the directory without its drive, cut at 80 columns, with the last
// piece padded to 80 (20 characters + 60 blanks). Each file name is padded to 80 too: 9 + 71 for
// input.dat, 10 + 70 for the others. The run-message file prints "E:" and the directory whole,
// unpadded.
TEST_F(BannerTest, NarrowLayoutBreaksLongTexts) {
    edit_options().b_PrintNarrowReport = true;
    const std::string dir = Long_Directory();
    job_control().Input_File_Name = "E:" + dir + "input.dat";
    CapturedChannels ch;
    Write_Report_Banner();
    const std::vector<std::string> rep = Split_Lines(ch.report_text());
    const int at = test::Line_Index(rep, "Path to file locations on this computer:");
    ASSERT_GE(at, 0);
    const std::string pad80 = std::string(80 - 10, ' ');
    const std::vector<std::string> want = {
        "Path to file locations on this computer:",
        dir.substr(0, 80),
        dir.substr(80) + std::string(60, ' '),   // a piece of the text fills its 80 columns
        "",
        "Name of the input data file:      ",
        "input.dat" + std::string(80 - 9, ' '),
        "",
        "Name of the output report file:   ",
        "pile1.lp9o" + pad80,
        "",
        "Name of the plot output file:     ",
        "pile1.lp9p" + pad80,
        "",
        "Name of the runtime message file: ",
        "pile1.lp9r" + pad80,
    };
    // Requires the name of the runtime message file to be the last report line, then compares line
    // by line, tagging each failure with its index in want.
    ASSERT_EQ(rep.size(), at + want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rep[at + k], want[k]) << "line " << k;
    EXPECT_EQ(Split_Lines(ch.messages_text()),
              (std::vector<std::string>{"File Path and Names Used for Analysis:", "",
                                        "Path to file locations on this computer:       ", "E:" + dir, "",
                                        "Name of the input data file:      ", "input.dat", "",
                                        "Name of the output report file:  ", "pile1.lp9o", "",
                                        "Name of the plot output file:     ", "pile1.lp9p", "",
                                        "Name of the runtime message file: ", "pile1.lp9r", "", ""}));
}

// The wide layout does not break the 100-character directory; it is the line right after the
// heading.
TEST_F(BannerTest, WideLayoutPrintsLongDirectoryWhole) {
    const std::string dir = Long_Directory();
    job_control().Input_File_Name = "E:" + dir + "input.dat";
    CapturedChannels ch;
    Write_Report_Banner();
    const std::vector<std::string> rep = Split_Lines(ch.report_text());
    const int at = test::Line_Index(rep, "Path to file locations:");
    ASSERT_GE(at, 0);
    EXPECT_EQ(rep.at(at + 1), dir);
}

// The title "Kavro for Windows, Version " plus the version is centred: 5 characters start it at
// column 25, 11 at column 22, and 1 at column 27. Index 2 is the third report line.
TEST_F(BannerTest, TitleCentredByVersionLength) {
    struct Case {
        const char* version;
        int column;   // 1-based start of the title
    };
    for (const Case& c : {Case{"9.0.1", 25}, Case{"2016-09.008", 22}, Case{"7", 27}}) {
        SCOPED_TRACE(c.version);
        job_control().Version_Text = c.version;
        CapturedChannels ch;
        Write_Report_Banner();
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        EXPECT_EQ(rep.at(2), std::string(c.column - 1, ' ') + "Kavro for Windows, Version " + c.version);
    }
}

// With a month outside 1 to 12, only the heading lines are written and the date and time line is
// left out.
TEST_F(BannerTest, MonthOutsideTheYearWritesNoDateLine) {
    FixedClock clock(Clock_Without_Month);
    CapturedChannels ch;
    Write_Date_Time();
    EXPECT_EQ(Split_Lines(ch.report_text()), Heading("Date and Time of Analysis"));
}

// Write_Long_Text writes its text in pieces of 80 columns. An empty text gives one line of 80
// blanks, a single short text is padded to 80 after its trailing blanks are dropped, and an
// all-blank piece between others is left out.
TEST(LongText, Pieces) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string a(80, 'a'), b(80, 'b'), c(80, 'c'), d(16, 'd');
    const std::vector<Case> cases = {
        {"", {std::string(80, ' ')}},
        {"short   ", {"short" + std::string(75, ' ')}},
        {a + b + c + d, {a, b, c, d}},
        {a + std::string(80, ' ') + c, {a, c}},   // a blank middle piece is left out
        {a + b + c + "dd  ", {a, b, c, "dd"}},
    };
    for (const Case& k : cases) {
        // A new capture for each case keeps the lines of one case out of the next.
        test::CapturedReport rep;
        Write_Long_Text(k.text);
        EXPECT_EQ(Split_Lines(rep.text()), k.lines);
    }
}

}  // namespace
}  // namespace kavro
