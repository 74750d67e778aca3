// Section computations driven directly: fresh job storage and the report, plot
// and run-message channels open to files of a temporary directory.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/mei_tables.h"
#include "section/section_driver.h"
#include "section/section_working_set.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro::test {

// Gives each test fresh job storage and open output channels; SetUp resets storage before opening
// the channels, and TearDown closes them before resetting.
class SectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Storage();
        Open_Channels();
    }
    void Open_Channels() {
        report().open((dir_.path() / "report.out").string());
        plot_file().open((dir_.path() / "plot.out").string());
        messages().open((dir_.path() / "messages.out").string());
    }
    void TearDown() override {
        Close();
        Reset_All_Storage();
    }
    void Close() {
        report().close();
        plot_file().close();
        messages().close();
    }
    // Each reader closes all three channels first so their output reaches the file; the channels
    // then stay closed until Open_Channels runs again.
    std::string Report() { Close(); return dir_.read("report.out"); }
    std::vector<std::string> Plot() { Close(); return Split_Lines(dir_.read("plot.out")); }
    std::string Messages() { Close(); return dir_.read("messages.out"); }

    // Sets the units and analysis type, then appends each thrust to the run's 1-based list: the
    // count is incremented before indexing, so the first thrust lands at index 1.
    static void Job(int units, int analysis, std::initializer_list<double> thrusts) {
        edit_options().IUNITS = units;
        edit_options().i_Analysis_Type = analysis;
        RunState& rs = run_state();
        for (double t : thrusts) rs.Axial_Thrust_List[++rs.Num_Axial_Thrusts] = t;
    }
    // Makes section s current, computes it and checks the result against the run status.
    static void Compute(int s) {
        section_driver().i_Current_Section = s;
        test::Expect_Result_Matches_Status(Compute_Section_EI());
    }

private:
    // Temporary directory holding the three output files.
    JobDir dir_;
};

// A plot record: the values, blanks up to column 104, the tag from column 105.
inline std::string Plot_Record(const std::string& values, const std::string& tag) {
    // For example, 10 characters of values get 94 blanks, so the tag starts at column 105.
    return values + std::string(104 - values.size(), ' ') + tag;
}

}  // namespace kavro::test
