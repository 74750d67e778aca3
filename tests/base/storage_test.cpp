#include <string>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/indexed.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/input_file.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

// A table that no reset list names: defining it through Module_Storage is
// all it takes to be part of the reset.
struct ProbeTable {
    int count;
    OneBased<double, 4> values;
    std::string text;
    double start = 2.5;
};
ProbeTable& probe_table() { return Module_Storage<ProbeTable>::get(); }

TEST(StorageReset, TableDefinedThroughModuleStorageGoesBackToItsLoadTimeState) {
    ProbeTable& t = probe_table();
    t.count = 7;
    t.values.fill(3.0);
    t.text = "left by an earlier run";
    t.start = -1.0;
    run_status().i_Error_Code = 208;
    Reset_All_Storage();
    EXPECT_EQ(t.count, 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.values[i], 0.0) << i;
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(t.start, 2.5);
    EXPECT_EQ(run_status().i_Error_Code, 0);
}

// Every channel comes back with a decimal point and no line open, whatever
// the run before it left (a comma run that stopped in the middle of a line).
TEST(StorageReset, ChannelsBackToDecimalPointWithNoOpenLine) {
    for (Channel* ch : {&report(), &plot_file(), &messages(), &error_stream()}) {
        ch->set_decimal(',');
        ch->write().x(3).stay();
    }
    Reset_All_Storage();
    for (Channel* ch : {&report(), &plot_file(), &messages(), &error_stream()}) {
        EXPECT_EQ(ch->decimal(), '.');
        EXPECT_FALSE(ch->line_open());
        EXPECT_EQ(ch->column(), 0);
        EXPECT_FALSE(ch->is_open());
    }
}

// A file left open is closed with what was written to it, its last line ended.
TEST(StorageReset, FilesLeftOpenAreClosedWithTheirText) {
    test::JobDir dir;
    const std::string path = (dir.path() / "report.out").string();
    ASSERT_TRUE(report().open(path));
    report().write().a("first");
    report().write().a("open").stay();
    dir.write("input.dat", "KAVROX9\n");
    ASSERT_TRUE(input_file().open((dir.path() / "input.dat").string()));
    Reset_All_Storage();
    EXPECT_FALSE(report().is_open());
    EXPECT_FALSE(input_file().is_open());
    EXPECT_EQ(dir.read("report.out"), "first\nopen\n");
}

}  // namespace
}  // namespace kavro
