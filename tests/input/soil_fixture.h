// A fresh job model with the report, plot and run-message channels open to
// files of their own, for calling the soil reader and queries without a whole run.
#pragma once

#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "engine/entry.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "support/job_dir.h"

namespace kavro::test {

class SoilJob {
public:
    explicit SoilJob(int units = IUNITS_USCS) {
        Reset_Job_Model();
        edit_options().IUNITS = units;
        Set_Unit_Labels(units);
        report().open((dir_.path() / "report.out").string());
        messages().open((dir_.path() / "messages.out").string());
        plot_file().open((dir_.path() / "plot.out").string());
    }
    ~SoilJob() {
        input_file().close();
        Close_Job_Channels();
    }
    SoilJob(const SoilJob&) = delete;
    SoilJob& operator=(const SoilJob&) = delete;

    // Makes `lines` the input data file, positioned at its first line, inside
    // the block `keyword`.
    void input(const std::string& lines, const char* keyword = "SOIL LAYERS") {
        dir_.write("block.dat", lines);
        input_file().open((dir_.path() / "block.dat").string());
        input_file().set_block(keyword);
    }
    // The next line of the input data file, or "(end)".
    std::string next_line() {
        return input_file().next_line() ? std::string(input_file().line()) : std::string("(end)");
    }
    // Closes the channels and returns what was written to them.
    std::string report_text() {
        Close_Job_Channels();
        return dir_.report();
    }
    std::string messages_text() {
        Close_Job_Channels();
        return dir_.messages();
    }
    std::string plot_text() {
        Close_Job_Channels();
        return dir_.plot();
    }

private:
    JobDir dir_;
};

}  // namespace kavro::test
