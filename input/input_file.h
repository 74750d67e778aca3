// The input data file (unit 5) and the engine's one free-form value reader.
//
// Lines are read one at a time, cut at 256 characters, with one trailing CR
// removed. Values are read in free (list-directed) form: items are separated
// by blanks, tabs or commas, a read goes on across lines until it has its
// items, and "/" ends a read early.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kInputLineLength = 256;

class InputFile {
public:
    bool open(const std::string& path);
    void close();
    bool is_open() const { return fp_ != nullptr; }
    // Size of the file in bytes (-1 when it cannot be told).
    long long size() const { return size_; }

    // Reads the next line; false at the end of the file.
    bool next_line();
    // The last line read, without its line end.
    std::string_view line() const { return std::string_view(line_, static_cast<std::size_t>(len_)); }

    // The first value of the file, cut to 7 characters; blank when the file
    // holds no value.
    FixedText<7> read_first_value();

private:
    std::FILE* fp_ = nullptr;
    long long size_ = -1;
    char line_[kInputLineLength + 1] = {};
    int len_ = 0;
};
InputFile& input_file();

}  // namespace kavro
