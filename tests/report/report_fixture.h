// Report, plot and run-message channels written to files of their own, and a
// pile set up by hand in the node model, for the writers of the case results
// and the summaries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/report_primitives.h"
#include "base/storage.h"
#include "engine/pile_model_fixture.h"
#include "report/case_tables.h"
#include "report/output_verification.h"
#include "report/response_summary.h"
#include "soil/soil_state.h"
#include "input/soil_profile.h"

namespace kavro::test {

// The three job channels open on files in a temporary directory; text()
// closes them all once and returns what each one got.
class CapturedChannels {
public:
    explicit CapturedChannels(char decimal = '.') : dir_(Unique_Dir()) {
        std::filesystem::create_directories(dir_);
        report().open((dir_ / "report.out").string());
        plot_file().open((dir_ / "plot.out").string());
        messages().open((dir_ / "messages.out").string());
        report().set_decimal(decimal);
        messages().set_decimal(decimal);
    }
    ~CapturedChannels() {
        close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string report_text() { close(); return Read_File(dir_ / "report.out"); }
    std::string plot_text() { close(); return Read_File(dir_ / "plot.out"); }
    std::string messages_text() { close(); return Read_File(dir_ / "messages.out"); }

private:
    static std::filesystem::path Unique_Dir() {
        static int counter = 0;
        return std::filesystem::temp_directory_path() /
               ("kavro_channels_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    }
    void close() {
        if (closed_) return;
        closed_ = true;
        report().close();
        plot_file().close();
        messages().close();
        report().set_decimal('.');
        messages().set_decimal('.');
    }
    std::filesystem::path dir_;
    bool closed_ = false;
};

// The lines of a text that contain a part.
inline std::vector<std::string> Lines_With(const std::string& text, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(text))
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

// The index of the first line equal to want, or -1.
inline int Line_Index(const std::vector<std::string>& lines, const std::string& want) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == want) return static_cast<int>(k);
    return -1;
}

// Whether lines holds block as consecutive lines.
inline bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    for (std::size_t k = 0; k + block.size() <= lines.size(); ++k) {
        bool all = true;
        for (std::size_t j = 0; j < block.size() && all; ++j) all = lines[k + j] == block[j];
        if (all) return true;
    }
    return false;
}

}  // namespace kavro::test
