// KGO end to end in temporary job directories.
#include <filesystem>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/job_control.h"
#include "engine/entry.h"
#include "kavro/kgo.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;
using test::Split_Lines;
using ::testing::HasSubstr;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Entry, WrongVersionReturns99AndTouchesNothing) {
    JobDir job;
    job.write_job("KAVROX9\nEND\n");
    EXPECT_EQ(job.run(9007, 1), 99);
    EXPECT_FALSE(job.exists("report.out"));
    EXPECT_FALSE(job.exists("plot.out"));
    EXPECT_FALSE(job.exists("messages.out"));
}

TEST(Entry, JobControlFileFaults) {
    struct Case {
        const char* names;   // nullptr: no NAMES.DAT at all
        int result;
        const char* stderr_text;
    };
    const Case cases[] = {
        {nullptr, 202, "Contents of file NAMES.DAT is corrupted."},
        {"", 203, "The name of the input data file is corrupted."},
        {"input.dat\n", 204, "The name of the output report file is corrupted."},
        {"input.dat\nreport.out\n", 205, "The name of the plot output file is corrupted."},
        {"input.dat\nreport.out\nplot.out\n", 206, "Name of runtime message file is corrupted"},
        {"input.dat\nreport.out\n   \nmessages.out\n", 217,
         "Plot output filename information is corrupted. No analysis was performed."},
        {"\n\n\n\n", 217, "Input data filename information corrupted. No analysis was performed."},
        {"input.dat\n\nplot.out\nmessages.out\n", 217,
         "Output filename information is corrupted. No analysis was performed."},
        {"input.dat\nreport.out\nplot.out\n \n", 217,
         "Run message filename information is corrupted. No analysis performed."},
    };
    for (const auto& c : cases) {
        JobDir job;
        job.write("input.dat", "KAVROX9\nEND\n");
        if (c.names) job.write("NAMES.DAT", c.names);
        ::testing::internal::CaptureStderr();
        const int result = job.run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result) << (c.names ? c.names : "(none)");
        EXPECT_THAT(err, HasSubstr(c.stderr_text));
        EXPECT_FALSE(job.exists("report.out"));
        EXPECT_FALSE(job.exists("plot.out"));
        EXPECT_FALSE(job.exists("messages.out"));
    }
}

// Two lines of NAMES.DAT that name one file would have the job write one
// of its files over another (the report over the input data file), and an
// output file named as NAMES.DAT would write over the job's names: Runtime
// Error 18 names the file and its roles before anything is opened.
TEST(Entry, OneFileInTwoRolesIsRuntimeError18) {
    struct Case {
        const char* names;
        bool hard_link;   // link.dat: a second name of input.dat
        const char* stderr_text;
    };
    const Case cases[] = {
        {"input.dat\ninput.dat\nplot.out\nmessages.out\n", false,
         "Lines 1 and 2 of NAMES.DAT both name the file input.dat,\nas the input data file and as the output report.\n"},
        {"input.dat\nreport.out\nplot.out\nreport.out\n", false,
         "Lines 2 and 4 of NAMES.DAT both name the file report.out,\nas the output report and as the run-message file.\n"},
        {"input.dat\nreport.out\n./sub/../plot.out\nplot.out\n", false,
         "Lines 3 and 4 of NAMES.DAT name one file, ./sub/../plot.out and plot.out,\nas the plot output file and as the "
         "run-message file.\n"},
        {"input.dat\nreport.out\nlink.dat\nmessages.out\n", true,
         "Lines 1 and 3 of NAMES.DAT name one file, input.dat and link.dat,\nas the input data file and as the plot "
         "output file.\n"},
        // An output file written over NAMES.DAT itself.
        {"input.dat\nNAMES.DAT\nplot.out\nmessages.out\n", false,
         "Line 2 of NAMES.DAT names the file NAMES.DAT itself,\nas the output report.\n"},
        {"input.dat\nreport.out\nplot.out\nsub/../NAMES.DAT\n", false,
         "Line 4 of NAMES.DAT names sub/../NAMES.DAT, which is NAMES.DAT itself,\nas the run-message file.\n"},
    };
    const std::string input = "KAVROX9\nEND\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        JobDir job;
        job.write("input.dat", input);
        job.write("NAMES.DAT", c.names);
        if (c.hard_link) {
            std::error_code ec;
            std::filesystem::create_hard_link(job.path() / "input.dat", job.path() / "link.dat", ec);
            if (ec) GTEST_SKIP() << "no hard links here";
        }
        ::testing::internal::CaptureStderr();
        const int result = job.run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, 218);
        EXPECT_THAT(err, HasSubstr("\n\n**** Runtime Error No. 18 ****\n\n" + std::string(c.stderr_text) +
                                   "No file was written. Give each file of the job a name of its own.\n"));
        EXPECT_EQ(job.read("input.dat"), input);
        EXPECT_EQ(job.read("NAMES.DAT"), c.names);
        for (const char* f : {"report.out", "plot.out", "messages.out"}) EXPECT_FALSE(job.exists(f)) << f;
    }
}

TEST(Entry, NamesWithCarriageReturnsAreAccepted) {
    JobDir job;
    job.write("NAMES.DAT", "input.dat\r\nreport.out\r\nplot.out\r\nmessages.out");   // no final line end
    job.write("input.dat", "");
    EXPECT_EQ(job.run(), 125);
    EXPECT_TRUE(job.exists("report.out"));
    EXPECT_TRUE(job.exists("messages.out"));
}

TEST(Entry, EmptyInputFileIsInputError25) {
    JobDir job;
    job.write_job("");
    EXPECT_EQ(job.run(), 125);
    const auto msg = Split_Lines(job.messages());
    ASSERT_GE(msg.size(), 9u);
    EXPECT_EQ(msg[0], "");
    EXPECT_EQ(msg[1], "");
    EXPECT_EQ(msg[2], "**** Input Data Error No. 25 ****");
    EXPECT_EQ(msg[3], "");
    EXPECT_EQ(msg[4], "Size of the input data file is 0 bytes. No analysis could be performed.");
    EXPECT_EQ(msg[5], "");
    EXPECT_EQ(msg[6], "");
    EXPECT_EQ(msg[7], "The analysis ended due to input error No. 25.");
    EXPECT_EQ(msg[8], "");
    EXPECT_EQ(job.report(),
              "\n\nKavro ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
              "Length of input file is 0 bytes. No analysis can be performed.\n"
              "\nThe analysis ended due to input error No. 25.\n\n");
}

TEST(Entry, InputWithoutProgramIdentifierIsInputError92) {
    for (const char* input : {"KAVROX8\nEND\n", "   \n\t\n", "TITLE\nKAVROX9\n"}) {
        JobDir job;
        job.write_job(input);
        EXPECT_EQ(job.run(), 192) << input;
        const std::string block = "\n\n**** Input Data Error No. 92 ****\n\n"
                                  "The input data file does not begin with the program identifier KAVROX9.\n\n";
        EXPECT_EQ(job.messages().substr(0, block.size()), block);
        EXPECT_TRUE(Contains(job.report(), block));
        EXPECT_TRUE(Contains(job.report(), "Kavro ended prematurely due to input error number INP00092"));
        EXPECT_FALSE(Contains(job.messages(), "Reading of input data completed"));
    }
}

// A UTF-8 byte-order mark before the program identifier (Windows editors
// write one) is skipped; anywhere else it is no identifier.
TEST(Entry, ByteOrderMarkBeforeTheIdentifierIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string input;
        int result;
    };
    const Case cases[] = {
        {bom + test::Example_Input(), 0},
        {bom + "\r\n" + test::Example_Input(), 0},   // a blank first line before it, as before
        {bom, 192},
        {bom + bom + "KAVROX9\nEND\n", 192},
        {"\xEF\xBBKAVROX9\nEND\n", 192},
    };
    for (const Case& c : cases) {
        JobDir job;
        job.write_job(c.input);
        EXPECT_EQ(job.run(), c.result) << c.input.substr(0, 12);
    }
    JobDir plain, marked;
    plain.write_job(test::Example_Input());
    marked.write_job(bom + test::Example_Input());
    ASSERT_EQ(plain.run(), 0);
    ASSERT_EQ(marked.run(), 0);
    EXPECT_EQ(plain.plot(), marked.plot());
}

TEST(Entry, MissingInputFileIsRuntimeError7) {
    JobDir job;
    job.write_names();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(job.run(), 207);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("**** Runtime Error No. 7 ****"));
    EXPECT_THAT(err, HasSubstr("The input data file input.dat cannot be opened."));
    EXPECT_FALSE(job.exists("report.out"));
}

TEST(Entry, OutputFileThatCannotBeCreatedIsRuntimeError8) {
    JobDir job;
    job.write("NAMES.DAT", "input.dat\nreport.out\nno_such_dir/plot.out\nmessages.out\n");
    job.write("input.dat", "KAVROX9\nEND\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(job.run(), 208);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("The file no_such_dir/plot.out cannot be created."));
    // The report was open: it carries the block and the closing line.
    EXPECT_TRUE(Contains(job.report(), "**** Runtime Error No. 8 ****"));
    EXPECT_TRUE(Contains(job.report(), "The analysis ended due to runtime error No. 8."));
}

// A job file that cannot be written to its end (a full disk) is Runtime
// Error 8 naming it, never a clean result over a short file. The example job
// writes far more than the channel holds back, so the report fails during the
// run as well as at its close.
TEST(Entry, ReportOnAFullDiskIsRuntimeError8) {
#if !defined(__linux__)
    GTEST_SKIP() << "/dev/full is a Linux device";
#endif
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    JobDir job;
    job.write("NAMES.DAT", "input.dat\n/dev/full\nplot.out\nmessages.out\n");
    job.write("input.dat", test::Example_Input());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(job.run(), 208);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string block = "\n\n**** Runtime Error No. 8 ****\n\nThe file /dev/full cannot be written to its end.\n\n";
    // The run-message file still writes: the block and the closing line are
    // there; the error stream has the block because the report cannot.
    const std::string msg = job.messages();
    EXPECT_TRUE(Contains(msg, block));
    EXPECT_TRUE(Contains(msg, "The analysis ended due to runtime error No. 8."));
    EXPECT_FALSE(Contains(msg, "The analysis ended normally."));
    EXPECT_THAT(err, HasSubstr(block));
    // The analysis itself ran: its plot file is whole.
    EXPECT_TRUE(Contains(job.plot(), "Line 16"));
}

// The whole-analysis fuzzer caps the increments and the iterations limit of
// any input at the least the reader accepts; a value already under a cap stays,
// and the caps outlive the per-call reset as the stop switch does.
TEST(Entry, FuzzerCapsLowerTheIncrementsAndIterationsLimit) {
    struct Case {
        int cap_increments, cap_iterations;
        const char* increments;   // as the report echoes them
        const char* iterations;
    };
    const Case cases[] = {
        {0, 0, "=          100", "=          100"},
        {40, 30, "=           40", "=           30"},
        {200, 500, "=          100", "=          100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "caps " << c.cap_increments << ", " << c.cap_iterations);
        struct Caps {
            Caps(int n, int it) {
                job_control().i_Cap_Pile_Increments = n;
                job_control().i_Cap_Iterations_Limit = it;
            }
            ~Caps() {
                job_control().i_Cap_Pile_Increments = 0;
                job_control().i_Cap_Iterations_Limit = 0;
            }
        } caps(c.cap_increments, c.cap_iterations);
        JobDir job;
        job.write_job(test::Example_Input());
        EXPECT_LE(job.run(), 0);
        const std::string rep = job.report();
        EXPECT_TRUE(Contains(rep, std::string(" - Number of pile increments                           ") + c.increments));
        EXPECT_TRUE(Contains(rep, std::string(" - Maximum number of iterations allowed                ") + c.iterations));
    }
}

TEST(Entry, RunTimesAlwaysCarryADecimalPoint) {
    for (int mode : {1, 2}) {
        JobDir job;
        job.write_job("");
        EXPECT_EQ(job.run(9008, mode), 125);
        const auto msg = Split_Lines(job.messages());
        ASSERT_GE(msg.size(), 2u);
        EXPECT_EQ(msg[msg.size() - 2], "Runtime in moment-curvature computations = 0.000 seconds");
        const std::string& total = msg.back();
        EXPECT_EQ(total.rfind("Total runtime for analysis               = ", 0), 0u);
        EXPECT_TRUE(Contains(total, ".")) << total;
        EXPECT_FALSE(Contains(total, ",")) << total;
        EXPECT_EQ(job_control().Decimal_Mode.view(), mode == 2 ? "COMMA" : "POINT");
    }
}

TEST(Entry, MomentCurvatureNamesAreReadToTheirCount) {
    JobDir job;
    job.write_job("");
    job.write("M_vs_EI_report_names.txt", "a.txt\r\nb.txt\nc.txt");
    job.run();
    EXPECT_EQ(job_control().Num_MEI_Report_Names, 3);
    EXPECT_EQ(job_control().MEI_Report_Names[2].trimmed(), "b.txt");
    EXPECT_EQ(job_control().MEI_Report_Names[3].trimmed(), "c.txt");

    JobDir none;   // no list: an empty one
    none.write_job("");
    none.run();
    EXPECT_EQ(job_control().Num_MEI_Report_Names, 0);
}

// A list of moment-curvature data file names shorter than the curves: the
// named files are written, and warning -363 counts each curve left without
// one (six prestressed sections at two thrusts: twelve curves, three names).
// Without a list no curve asks for a file.
TEST(Entry, CurvesWithoutADataFileNameAreWarning363) {
    const std::string input = test::Read_File(std::string(KAVRO_TEST_DATA) + "/prestressed_piles/input.dat");
    JobDir job;
    job.write_job(input);
    job.write("M_vs_EI_report_names.txt", "c1.txt\nc2.txt\nc3.txt\n");
    EXPECT_EQ(job.run(), -300);   // with the under-reinforced section's -355
    const int curves = static_cast<int>(test::Lines_Containing(job.plot(), "Line 4acd").size());
    ASSERT_EQ(curves, 12);
    for (const char* f : {"c1.txt", "c2.txt", "c3.txt"}) EXPECT_TRUE(job.exists(f)) << f;
    EXPECT_TRUE(Contains(job.report(), "\nThe following warning was reported " + std::to_string(curves - 3) +
                                           " times\n\n**** Warning ****\n\nA moment-curvature curve has no file "
                                           "name in M_vs_EI_report_names.txt (the list\n"));
    JobDir unlisted;
    unlisted.write_job(input);
    EXPECT_EQ(unlisted.run(), -355);
    EXPECT_FALSE(Contains(unlisted.report(), "M_vs_EI_report_names.txt"));
}

// A moment-curvature data file named as one of the job's own files, by its
// name, by a path through "." or "..", or by a hard link, would write the
// curve over it: Runtime Error 18 at that curve, the job file left as it
// was (the input and NAMES.DAT byte for byte; the report, plot and
// run-message files hold the run's own lines), the curve before it written.
// A symbolic link is one more name of the file.
TEST(Entry, DataFileNamedAsAJobFileIsRuntimeError18) {
    const std::string input =
        "KAVROX9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
        "AXIAL THRUST LOADS\n2\n1 0.0\n2 100000.0\nEND\n";
    enum class Form { Name, Dot, DotDot, HardLink, SymLink };
    struct Role {
        const char* file;
        const char* role;
    };
    const Role roles[] = {{"input.dat", "the input data file"},
                          {"report.out", "the output report"},
                          {"plot.out", "the plot output file"},
                          {"messages.out", "the run-message file"},
                          {"NAMES.DAT", "the job-control file"}};
    for (const Role& r : roles) {
        for (Form form : {Form::Name, Form::Dot, Form::DotDot, Form::HardLink, Form::SymLink}) {
            JobDir job;
            job.write_job(input);
            const std::string names = job.read("NAMES.DAT");
            const std::string file = r.file;
            std::string data_name;
            switch (form) {
                case Form::Name: data_name = file; break;
                case Form::Dot: data_name = "./" + file; break;
                case Form::DotDot: data_name = "../" + job.path().filename().string() + "/" + file; break;
                case Form::HardLink:
                case Form::SymLink: {
                    data_name = "link.txt";
                    if (!job.exists(file)) job.write(file, "left by an earlier run\n");
                    std::error_code ec;
                    const std::filesystem::path link = job.path() / data_name;
                    if (form == Form::HardLink) std::filesystem::create_hard_link(job.path() / file, link, ec);
                    else std::filesystem::create_symlink(file, link, ec);
                    // A file system without links leaves the names to show the rule.
                    if (ec) continue;
                    break;
                }
            }
            SCOPED_TRACE(data_name);
            job.write("M_vs_EI_report_names.txt", "first.txt\n" + data_name + "\n");
            EXPECT_EQ(job.run(), 218);
            const std::string which =
                data_name == file ? "the file " + file + "," : data_name + ", which is the file " + file + ",";
            const std::string block = "\n\n**** Runtime Error No. 18 ****\n\nLine 2 of M_vs_EI_report_names.txt "
                                      "names " + which + "\n" + r.role +
                                      ", as a moment-curvature data file.\nThe file was not written over. Give each "
                                      "file of the job a name of its own.\n\n";
            EXPECT_THAT(job.report(), HasSubstr(block));
            EXPECT_THAT(job.messages(), HasSubstr(block));
            EXPECT_EQ(job.read("input.dat"), input);
            EXPECT_EQ(job.read("NAMES.DAT"), names);
            EXPECT_EQ(job.report().rfind("=====", 0), 0u);   // the banner, not a curve
            EXPECT_THAT(job.report(), HasSubstr("The analysis ended due to runtime error No. 18."));
            EXPECT_EQ(job.messages().rfind("Input of data begun\n", 0), 0u);
            for (const std::string& l : Split_Lines(job.plot())) EXPECT_THAT(l, HasSubstr("Line ")) << "plot.out";
            // The curve of thrust 1 went to its own file.
            EXPECT_FALSE(job.read("first.txt").empty());
        }
    }
}

// A data file left by an earlier run is emptied before its curve is written;
// a device takes the curve as it is (nothing to empty).
TEST(Entry, DataFilesReplaceWhatTheyHeld) {
    JobDir job;
    job.write_job(
        "KAVROX9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
        "AXIAL THRUST LOADS\n2\n1 0.0\n2 100000.0\nEND\n");
    job.write("first.txt", std::string(20000, 'x') + "\n");
    const std::string device = std::filesystem::exists("/dev/null") ? "/dev/null" : "second.txt";
    job.write("M_vs_EI_report_names.txt", "first.txt\n" + device + "\n");
    EXPECT_EQ(job.run(), 0);
    const std::vector<std::string> lines = Split_Lines(job.read("first.txt"));
    ASSERT_FALSE(lines.empty());
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 30u) << l.substr(0, 40);
}

// The report, plot and run-message files of a run, the date, time and run
// times taken out.
std::string Job_Files_Without_Times(const JobDir& job) {
    std::string all;
    for (const char* f : {"report.out", "plot.out", "messages.out"}) {
        for (const std::string& l : Split_Lines(job.read(f))) {
            if (Contains(l, "Date:") || Contains(l, "Runtime in") || Contains(l, "Total runtime")) continue;
            all += l + "\n";
        }
    }
    return all;
}

// Two threads call KGO at once on the example: the second waits for the
// first, both end cleanly, and the files are those of one call.
TEST(Entry, TwoThreadsTakeTheirTurns) {
    JobDir one;
    one.write_job(test::Example_Input());
    ASSERT_EQ(one.run(), 0);
    JobDir two;
    two.write_job(test::Example_Input());
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::current_path(two.path());
    int result[2] = {-1, -1};
    std::thread first([&] { result[0] = KGO(9008, 1); });
    std::thread second([&] { result[1] = KGO(9008, 1); });
    first.join();
    second.join();
    std::filesystem::current_path(start);
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], 0);
    EXPECT_EQ(Job_Files_Without_Times(two), Job_Files_Without_Times(one));
}

TEST(Entry, ClosingTextByResult) {
    EXPECT_EQ(Closing_Text(0), "The analysis ended normally.");
    EXPECT_EQ(Closing_Text(125), "The analysis ended due to input error No. 25.");
    EXPECT_EQ(Closing_Text(211), "The analysis ended due to runtime error No. 11.");
    EXPECT_EQ(Closing_Text(-300).rfind("The analysis ended with one or more warning messages.", 0), 0u);
}

}  // namespace
}  // namespace kavro
