// Calls of the engine in one process: a call after a larger one must write
// what it writes after a fresh start. The reset at the start of a call puts
// back only what the call before could have touched, so a table it misses
// shows here as a difference in the small job's files.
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

// A job's three files with the run-time lines left out (they hold seconds).
std::vector<std::string> Files_Of(const JobDir& job) {
    std::vector<std::string> files;
    for (const std::string& text : {job.report(), job.plot(), job.messages()}) {
        std::string kept;
        for (const std::string& line : Split_Lines(text))
            if (line.find("untime") == std::string::npos) kept += line + "\n";
        files.push_back(kept);
    }
    return files;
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
    const char* names[] = {"report", "plot file", "run-message file"};
    for (int f = 0; f < 3; ++f) {
        const std::vector<std::string> a = Split_Lines(alone[static_cast<std::size_t>(f)]);
        const std::vector<std::string> b = Split_Lines(after[static_cast<std::size_t>(f)]);
        EXPECT_EQ(a.size(), b.size()) << names[f];
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << names[f] << " line " << i + 1 << ":\n  alone: " << a[i] << "\n  after: " << b[i];
                break;
            }
    }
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
