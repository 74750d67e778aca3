// Calls of the engine in one process: a call after a larger one must write
// what it writes after a fresh start. The reset at the start of a call puts
// back only what the call before could have touched, so a table it misses
// shows here as a difference in the small job's files.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/indexed.h"
#include "base/storage.h"
#include "report/banner.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Example_Input;
using test::JobDir;
using test::Split_Lines;

// The input with whole lines replaced.
std::string With_Line(std::string input, const std::string& line, const std::string& by) {
    const auto at = input.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) input.replace(at, line.size(), by);
    return input;
}

// The largest job of the tests: 500 increments, the pile-length study of
// case 1, the stiffness matrix, push-over and buckling (their trial cases
// fill rows beyond the loading cases) and p-y curves printed at three depths.
std::string Large_Job() {
    std::string input = With_Line(Example_Input(), "NumberPileIncrements\n100", "NumberPileIncrements\n500");
    input = With_Line(input, "END OPTIONS", "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nPrintPYCurves YES\nEND OPTIONS");
    input = With_Line(input, "1 1 20000.0 0.0 0.0 1", "1 1 20000.0 0.0 0.0 0");
    input = With_Line(input, "END",
                      "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n1.0\n0.1\n0.0\n"
                      "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n300000.0\n"
                      "DEPTHS OF PRINTED P-Y CURVES\n3\n1 1.0\n2 10.0\n3 30.0\nEND");
    return input;
}

Local_Date_Time Fixed_Clock() { return Local_Date_Time{}; }

// A job's three files with the run-time lines left out (they hold seconds),
// and the date line of the report (two processes' clocks).
std::vector<std::string> Files_Of(const JobDir& job) {
    std::vector<std::string> files;
    for (const std::string& text : {job.report(), job.plot(), job.messages()}) {
        std::string kept;
        for (const std::string& line : Split_Lines(text))
            if (line.find("untime") == std::string::npos && line.find("Date:  ") == std::string::npos)
                kept += line + "\n";
        files.push_back(kept);
    }
    return files;
}

// The first difference of two runs' files, or empty.
std::string First_Difference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    const char* names[] = {"report", "plot file", "run-message file"};
    for (std::size_t f = 0; f < 3; ++f) {
        const std::vector<std::string> a = Split_Lines(want[f]);
        const std::vector<std::string> b = Split_Lines(got[f]);
        for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
            const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
            if (x != y)
                return std::string(names[f]) + " line " + std::to_string(i + 1) + ":\n  want: " + x + "\n  got:  " + y;
        }
    }
    return {};
}

[[maybe_unused]] std::string Heavy_Job(const std::string& name) {
    return test::Read_File(std::string(KAVRO_TEST_DATA) + "/heavy_jobs/" + name + ".dat");
}

TEST(CallReset, SmallJobAfterTheLargestWritesWhatItWritesAlone) {
    const Local_Clock kept = Set_Local_Clock(&Fixed_Clock);
    JobDir small;
    small.write_job(Example_Input());
    ASSERT_EQ(small.run(), 0) << small.report();
    const std::vector<std::string> alone = Files_Of(small);

    JobDir large;
    large.write_job(Large_Job());
    EXPECT_EQ(large.run(), 0) << large.messages();
    EXPECT_NE(large.report().find("Results of Pile Buckling Analysis"), std::string::npos);

    ASSERT_EQ(small.run(), 0) << small.report();
    const std::vector<std::string> after = Files_Of(small);
    Set_Local_Clock(kept);
    EXPECT_EQ(First_Difference(alone, after), "");
}

// The first call of a process finds its tables as the loader zeroed them and
// writes only what the job reaches; every later call starts from the reset.
// A small job after larger ones must write what the kavro command writes for
// it in a process of its own.
TEST(CallReset, SmallJobAfterLargerOnesWritesWhatAFreshProcessWrites) {
#if defined(_WIN32)
    GTEST_SKIP() << "the command is started through a POSIX shell";
#else
    struct Sequence {
        const char* name;
        std::string small;
        std::vector<std::string> before;
    };
    const Sequence sequences[] = {
        {"the example after the largest job and a drilled shaft", Example_Input(),
         {Large_Job(), Heavy_Job("heavy_shaft400")}},
        {"a drilled shaft after a longer one and a rock socket", Heavy_Job("heavy_shaft200"),
         {Heavy_Job("heavy_shaft400"), Heavy_Job("heavy_rock500"), Large_Job()}},
    };
    for (const Sequence& q : sequences) {
        SCOPED_TRACE(q.name);
        JobDir small;
        small.write_job(q.small);
        const std::string command = "\"" KAVRO_COMMAND "\" \"" + small.path().string() + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::vector<std::string> fresh = Files_Of(small);
        EXPECT_NE(fresh[0].find("The analysis ended normally."), std::string::npos);

        for (const std::string& input : q.before) {
            JobDir large;
            large.write_job(input);
            EXPECT_EQ(large.run(), 0) << large.messages();
        }
        ASSERT_EQ(small.run(), 0) << small.report();
        EXPECT_EQ(First_Difference(fresh, Files_Of(small)), "");
    }
#endif
}

// Large arrays keep the highest index written; a fresh copy puts back exactly
// the elements below it, also in records nested in records.
struct Curve_Record {
    double length = 1.5;
    OneBased<OneBased<double, 150>, 100> points;   // large: marked
    OneBased<int, 4> counts;                       // small: copied whole
};
// A never-written fresh array is put back from its first element alone: the
// member defaults and blank texts of every element must come back too.
struct Layer_Default {
    double weight = 2.5;
    int criterion = 4;
};
struct Probe_Tables {
    int count = 0;
    OneBased<Curve_Record, 20> records;
    OneBased<double, 5000> values;
    OneBased<FixedText<256>, 100> names;
    OneBased<Layer_Default, 80> layers;
    OneBased<FixedText<8>, 40> labels;
    OneBasedSwept<double, 600> swept;   // no mark: copied whole
};
static_assert(OneBased<double, 5000>::tracked && !OneBased<int, 4>::tracked);
static_assert(OneBased<Layer_Default, 80>::tracked && OneBased<FixedText<8>, 40>::tracked);
static_assert(!OneBasedSwept<double, 600>::tracked);
Probe_Tables& probe_tables() { return Module_Storage<Probe_Tables>::get(); }

TEST(CallReset, MarkedArraysGoBackWhereverTheyWereWritten) {
    Probe_Tables& t = probe_tables();
    Reset_All_Storage();
    EXPECT_EQ(t.records.used(), 0);
    EXPECT_EQ(t.values.used(), 0);

    t.count = 3;
    t.records[20].points[100][150] = 7.0;   // the last element of the last record
    t.records[2].length = -1.0;
    t.records[2].counts[4] = 9;
    t.values.data()[4999] = 2.0;            // through a pointer: marked whole
    t.names[57] = "left by an earlier call";
    t.layers[80] = Layer_Default{-1.0, 9};
    t.layers[3].criterion = 11;
    t.labels[40] = "feet";
    t.swept[600] = 5.0;
    EXPECT_EQ(t.records.used(), 20);
    EXPECT_EQ(t.records[20].points.used(), 100);
    EXPECT_EQ(t.values.used(), 5000);

    Reset_All_Storage();
    const Probe_Tables& c = t;
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.records[20].points[100][150], 0.0);
    EXPECT_EQ(c.records[2].length, 1.5);
    EXPECT_EQ(c.records[2].counts[4], 0);
    EXPECT_EQ(c.values[5000], 0.0);
    EXPECT_TRUE(c.names[57].blank());
    for (int k : {3, 80}) {
        EXPECT_EQ(c.layers[k].weight, 2.5) << k;
        EXPECT_EQ(c.layers[k].criterion, 4) << k;
    }
    EXPECT_TRUE(c.labels[40].blank());
    EXPECT_EQ(c.labels[40].view(), "        ");
    EXPECT_EQ(c.swept[600], 0.0);
    EXPECT_EQ(c.layers.used(), 0);
    EXPECT_EQ(c.records.used(), 0);
    EXPECT_EQ(c.records[20].points.used(), 0);
}

// A table built in zeroed storage makes an element of a record, text or
// nested array when it is first reached, whether to read or to write: what
// it reads then is the fresh element. A copy of the table is whole, and so is
// an array built anywhere else.
TEST(CallReset, ElementsNeverReachedReadAsFresh) {
    struct Probe {
        OneBased<Curve_Record, 20> records;
        OneBased<Layer_Default, 80> layers;
        OneBased<FixedText<8>, 40> labels;
        OneBased<double, 5000> values;
    };
    Probe& t = Module_Storage<Probe>::get();
    const Probe& c = t;
    auto Expect_Fresh = [&c](int k, const char* when) {
        EXPECT_EQ(c.records[k].length, 1.5) << k << " " << when;
        EXPECT_EQ(c.records[k].points[100][150], 0.0) << k << " " << when;
        EXPECT_EQ(c.records[k].counts[2], 0) << k << " " << when;
        EXPECT_EQ(c.layers[4 * k].weight, 2.5) << k << " " << when;
        EXPECT_EQ(c.layers[4 * k].criterion, 4) << k << " " << when;
        EXPECT_EQ(c.labels[2 * k].view(), "        ") << k << " " << when;
    };
    for (int k : {20, 1, 13}) Expect_Fresh(k, "never written");   // the last first: all below are made with it
    EXPECT_EQ(c.records.used(), 0);

    t.records[5].length = 8.0;
    t.records[5].points[2][3] = 4.0;
    t.layers[7].criterion = 12;
    t.labels[3] = "kips";
    const auto copy = std::make_unique<Probe>(t);
    EXPECT_EQ(copy->records[5].length, 8.0);
    EXPECT_EQ(copy->records[5].points[2][3], 4.0);
    EXPECT_EQ(copy->layers[7].criterion, 12);
    EXPECT_EQ(copy->labels[3].view(), "kips    ");
    EXPECT_EQ(copy->records[18].length, 1.5);
    EXPECT_EQ(copy->layers[79].weight, 2.5);
    EXPECT_EQ(copy->labels[39].view(), "        ");

    Reset_All_Storage();
    for (int k : {5, 3, 19}) Expect_Fresh(k, "after the reset");
    EXPECT_EQ(c.layers[7].criterion, 4);

    const OneBased<Layer_Default, 80> local;
    EXPECT_EQ(local[80].weight, 2.5);
    EXPECT_EQ(local.used(), 0);
}

// Copying one marked array over another leaves no element of the target that
// the source does not have, above the source's mark as well as below.
TEST(CallReset, CopyOfAMarkedArrayIsWhole) {
    OneBased<double, 5000> a, b;
    a[4000] = 1.0;
    a[10] = 2.0;
    b[20] = 3.0;
    a = b;
    const OneBased<double, 5000>& ca = a;
    EXPECT_EQ(ca[4000], 0.0);
    EXPECT_EQ(ca[10], 0.0);
    EXPECT_EQ(ca[20], 3.0);
    EXPECT_EQ(ca.used(), 20);
    b[30] = 4.0;
    b = ca;   // a lower mark copied onto a higher one
    const OneBased<double, 5000>& cb = b;
    EXPECT_EQ(cb[30], 0.0);
    EXPECT_EQ(cb[20], 3.0);
    EXPECT_EQ(cb.used(), 20);
}

}  // namespace
}  // namespace kavro
