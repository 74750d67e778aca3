// Output files written to their end, or Runtime Error 8 naming the one that
// was not: a file that cannot be created, a full disk (/dev/full) and a
// pipe whose reader has gone.
#include <filesystem>
#include <string>

#if defined(__unix__)
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_files.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::JobDir;
using test::Read_File;

constexpr const char* kFull = "/dev/full";   // every write to it fails: no space left

// A Linux device: elsewhere (Windows, also under Wine) the name means nothing.
bool Have_Full_Device() {
#if defined(__linux__)
    return fs::exists(kFull);
#else
    return false;
#endif
}

std::string Block(const std::string& name, const std::string& what) {
    return "\n\n**** Runtime Error No. 8 ****\n\nThe file " + name + what + "\n\n";
}

// The run-message file and the report of a test, in its own directory.
class JobFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Storage();
        ASSERT_TRUE(messages().open((job.path() / "messages.out").string()));
        ASSERT_TRUE(report().open((job.path() / "report.out").string()));
    }
    void TearDown() override { Reset_All_Storage(); }
    std::string Closed_Messages() {
        messages().close();
        return job.messages();
    }
    std::string Closed_Report() {
        report().close();
        return job.report();
    }
    JobDir job;
};

TEST_F(JobFilesTest, FailedPlotFileIsRuntimeError8UnlessAnErrorEndedTheRunFirst) {
    if (!Have_Full_Device()) GTEST_SKIP() << "no " << kFull << " here";
    struct Case {
        int earlier_error;  // status before the check (0: none)
        int status;
        bool end_line;      // the premature-end line of Runtime Error 8 on the report
    };
    const Case cases[] = {
        {0, 208, true},
        {130, 130, false},   // the error that ended the run stays its status
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "earlier " << c.earlier_error);
        Reset_All_Storage();
        ASSERT_TRUE(messages().open((job.path() / "messages.out").string()));
        ASSERT_TRUE(report().open((job.path() / "report.out").string()));
        if (c.earlier_error) run_status().i_Error_Code = c.earlier_error;
        ASSERT_TRUE(plot_file().open(kFull));
        for (int k = 0; k < 100; ++k) plot_file().write().e(1.0e6 * k, 15, 8).e(1.0e-5 * k, 15, 8);
        plot_file().close();
        EXPECT_TRUE(plot_file().write_failed());
        EXPECT_FALSE(Check_Job_Files_Written());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::string block = Block(kFull, " cannot be written to its end.");
        EXPECT_EQ(Closed_Messages(), block);
        const std::string end_line = "\n\nKavro ended prematurely due to runtime error number RUN00008\n";
        EXPECT_EQ(Closed_Report(), block + (c.end_line ? end_line : ""));
    }
}

TEST_F(JobFilesTest, FileThatCannotBeCreatedIsRuntimeError8) {
    const std::string name = (job.path() / "no_such_dir" / "plot.out").string();
    EXPECT_FALSE(test::Expect_Result_Matches_Status(Open_Output_File(plot_file(), name)));
    EXPECT_EQ(run_status().i_Error_Code, 208);
    EXPECT_EQ(Closed_Messages(), Block(name, " cannot be created."));
}

TEST_F(JobFilesTest, JobFileFailureIsReportedOnceWhereItCanStillBeRead) {
    if (!Have_Full_Device()) GTEST_SKIP() << "no " << kFull << " here";
    ASSERT_TRUE(plot_file().open(kFull));
    plot_file().write().a("    1    1    0");
    EXPECT_TRUE(Check_Job_Files_Written());   // nothing has reached the file yet
    plot_file().flush();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(test::Expect_Result_Matches_Status(Check_Job_Files_Written()));
    EXPECT_FALSE(Check_Job_Files_Written());   // still failed, not written again
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run_status().i_Error_Code, 208);
    const std::string block = Block(kFull, " cannot be written to its end.");
    EXPECT_EQ(Closed_Messages(), block);
    EXPECT_TRUE(Contains(Closed_Report(), block));
    EXPECT_EQ(err, "");   // both the report and the run-message file have it
}

TEST_F(JobFilesTest, ReportThatFailsAtItsCloseLeavesTheErrorStream) {
    if (!Have_Full_Device()) GTEST_SKIP() << "no " << kFull << " here";
    ASSERT_TRUE(report().open(kFull));
    report().write().a("The analysis ended normally. ");
    Close_Job_Channels();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Check_Job_Files_Written());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run_status().i_Error_Code, 208);
    // The channels are closed: no premature-end line, the block on the error stream.
    EXPECT_EQ(err, Block(kFull, " cannot be written to its end."));
    EXPECT_EQ(job.messages(), "");
}

TEST_F(JobFilesTest, ResetForgetsAFailedWrite) {
    if (!Have_Full_Device()) GTEST_SKIP() << "no " << kFull << " here";
    ASSERT_TRUE(report().open(kFull));
    report().write().a("x");
    report().flush();
    EXPECT_TRUE(report().write_failed());
    Reset_All_Storage();
    EXPECT_FALSE(report().write_failed());
    EXPECT_TRUE(Check_Job_Files_Written());
}

#if defined(__unix__)
TEST(OutputChannel, PipeWithoutReaderIsAFailedWriteNotASignal) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Channel out(nullptr);
    // The channel opens the pipe by name while its reader is still there.
    ASSERT_TRUE(out.open("/proc/self/fd/" + std::to_string(fds[1])));
    ::close(fds[0]);
    ::close(fds[1]);
    for (int k = 0; k < 10; ++k) out.write().a("Line 9 : deflection, moment, shear").i(k, 5);
    out.close();   // SIGPIPE with its default action would end the test process here
    EXPECT_TRUE(out.write_failed());
    sigset_t pending;
    sigemptyset(&pending);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "the write's SIGPIPE was left pending";
}
#endif

#if defined(__linux__)
// A file left by an earlier run holds the new contents alone, whatever it is:
// a plain file keeps its permissions, which a new file made under the umask
// would narrow; a second name of the same file and a link's target see the
// new contents, the link stays a link.
TEST(OutputChannel, FileOfAnEarlierRunHoldsTheNewContentsAndStaysWhatItWas) {
    struct Case {
        const char* what;
        bool hard_link, symbolic_link;
    };
    const Case cases[] = {{"plain file", false, false}, {"file with a second name", true, false},
                          {"symbolic link", false, true}};
    const std::string old_contents(300, 'x');   // longer than the new: no old tail may stay
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JobDir job;
        const fs::path target = job.path() / "target.out";
        job.write("target.out", old_contents);
        ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
        fs::path name = target;
        if (c.hard_link) fs::create_hard_link(target, job.path() / "second.out");
        if (c.symbolic_link) {
            name = job.path() / "link.out";
            fs::create_symlink(target, name);
        }
        const mode_t mask = ::umask(022);
        Channel out(nullptr);
        ASSERT_TRUE(out.open(name.string()));
        out.write().a("new contents");
        out.close();
        ::umask(mask);
        EXPECT_EQ(Read_File(name), "new contents\n");
        EXPECT_EQ(Read_File(target), "new contents\n");
        if (c.hard_link) {
            EXPECT_EQ(Read_File(job.path() / "second.out"), "new contents\n");
        }
        EXPECT_EQ(fs::is_symlink(name), c.symbolic_link);
        struct stat st;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
}

// Rewinding starts the file again: nothing of what was flushed before stays.
TEST(OutputChannel, RewoundFileHoldsOnlyWhatFollows) {
    JobDir job;
    const fs::path name = job.path() / "report.out";
    Channel out(nullptr);
    ASSERT_TRUE(out.open(name.string()));
    for (int k = 0; k < 20000; ++k) out.write().a("echo line ").i(k);
    out.flush();
    out.rewind();
    out.write().a("results");
    out.close();
    EXPECT_EQ(Read_File(name), "results\n");
}
#endif

}  // namespace
}  // namespace kavro
