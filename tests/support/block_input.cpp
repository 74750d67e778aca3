/*
 * Gives each block test a fresh temporary directory holding the block's lines as the input data
 * file, with the report and run-message channels opened to files beside it. Reading either output
 * closes all three channels first. close acts at most once, so a second read and the destructor
 * skip it, and the destructor then removes the directory.
 */
#include "support/block_input.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "base/channels.h"
#include "input/input_file.h"
#include "support/job_dir.h"

namespace kavro::test {

namespace fs = std::filesystem;

BlockInput::BlockInput(const std::string& lines) {
    // The process id and a counter shared by every BlockInput keep the directories of separate
    // processes and of successive objects apart.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("kavro_block_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "block.dat", std::ios::binary) << lines;
    input_file().open((dir_ / "block.dat").string());
    kavro::report().open((dir_ / "report.out").string());
    kavro::messages().open((dir_ / "messages.out").string());
}

void BlockInput::close() {
    if (closed_) return;
    closed_ = true;
    input_file().close();
    kavro::report().close();
    kavro::messages().close();
}

BlockInput::~BlockInput() {
    close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string BlockInput::report() {
    close();
    return Read_File(dir_ / "report.out");
}

std::string BlockInput::messages() {
    close();
    return Read_File(dir_ / "messages.out");
}

}  // namespace kavro::test
