// Test helper: one keyword block read on its own. The input data file holds
// just the block's lines (the keyword line is not part of it), and the report
// and run-message channels go to files of their own.
#pragma once

#include <filesystem>
#include <string>

namespace kavro::test {

class BlockInput {
public:
    explicit BlockInput(const std::string& lines);
    ~BlockInput();
    BlockInput(const BlockInput&) = delete;
    BlockInput& operator=(const BlockInput&) = delete;

    // Close the channels (once) and return what was written.
    std::string report();
    std::string messages();

private:
    void close();
    std::filesystem::path dir_;
    bool closed_ = false;
};

}  // namespace kavro::test
