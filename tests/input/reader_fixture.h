// A job model reset and an input data file opened on a temporary file, with
// the report and the run-message file captured: for calling the reader's
// routines directly.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/channels.h"
#include "engine/entry.h"
#include "input/input_file.h"
#include "support/job_dir.h"

namespace kavro::test {

class ReaderFixture {
public:
    explicit ReaderFixture(const std::string& content) : dir_(Make_Dir()) {
        Reset_Job_Model();
        std::ofstream(dir_ / "input.dat", std::ios::binary) << content;
        input_file().open((dir_ / "input.dat").string());
        report().open((dir_ / "report.out").string());
        messages().open((dir_ / "messages.out").string());
    }
    ~ReaderFixture() {
        Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ReaderFixture(const ReaderFixture&) = delete;
    ReaderFixture& operator=(const ReaderFixture&) = delete;

    // Closes the channels and returns what they received.
    std::string report_text() { Close(); return Read_File(dir_ / "report.out"); }
    std::string messages_text() { Close(); return Read_File(dir_ / "messages.out"); }

private:
    static std::filesystem::path Make_Dir() {
        static int counter = 0;
        auto p = std::filesystem::temp_directory_path() /
                 ("kavro_reader_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(p);
        return p;
    }
    void Close() {
        input_file().close();
        report().close();
        messages().close();
    }
    std::filesystem::path dir_;
};

}  // namespace kavro::test
