// The input data file (unit 5) and the engine's one free-form value reader.
//
// Lines are read one at a time, cut at 256 characters, with one trailing CR
// removed; a last line without a line end counts.
//
// A value read (Read_Values) starts at the beginning of the next line and
// takes its items in order, in list-directed form: items are separated by
// blanks, tabs or commas; two commas with nothing between them leave that item
// unchanged (a null item); "r*v" stands for r copies of v and "r*" for r null
// items; a read goes on across lines until it has all its items, then skips
// the rest of the last line it used; "/" ends the read early and leaves the
// remaining items unchanged. Integers are digits with an optional sign; reals
// take a point, an exponent with E or D, or the exponent sign alone (1.0+5).
// Text items end at a blank, comma or slash unless quoted.
//
// Every read that fails sets the run status and returns false: the end of the
// file is Input Error 90, a value that cannot be read as its type is Input
// Error 99 showing the last line read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/indexed.h"

namespace kavro {

constexpr int kInputLineLength = 256;

// One item of a value read: where it goes and what type it must have.
struct ValueItem {
    enum class Kind { Integer, Real, Text } kind;
    void* target;
    void (*assign_text)(void*, std::string_view) = nullptr;

    ValueItem(int& v) : kind(Kind::Integer), target(&v) {}      // NOLINT: items convert freely
    ValueItem(double& v) : kind(Kind::Real), target(&v) {}      // NOLINT
    template <int N>
    ValueItem(FixedText<N>& t)                                   // NOLINT
        : kind(Kind::Text), target(&t), assign_text([](void* p, std::string_view s) {
              static_cast<FixedText<N>*>(p)->assign(s);
          }) {}
};

class InputFile {
public:
    InputFile() = default;
    ~InputFile() { close(); }   // the storage reset closes a file left open
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool open(const std::string& path);
    void close();
    bool is_open() const { return fp_ != nullptr; }
    // Size of the file in bytes (-1 when it cannot be told).
    std::int64_t size() const { return size_; }

    // Reads the next line; false at the end of the file.
    bool next_line();
    // The last line read, without its line end.
    std::string_view line() const { return std::string_view(line_, static_cast<std::size_t>(len_)); }

    // The first value of the file, cut to 7 characters; blank when the file
    // holds no value.
    FixedText<7> read_first_value();

    // The keyword of the block being read, named by Input Error 90; empty
    // between blocks.
    void set_block(std::string_view keyword) { block_.assign(keyword); }
    std::string_view block() const { return block_.trimmed(); }

private:
    std::FILE* fp_ = nullptr;
    std::int64_t size_ = -1;
    char line_[kInputLineLength + 1] = {};
    int len_ = 0;
    FixedText<kInputLineLength> block_;
};
InputFile& input_file();

// Reads the next line as a text of 256 characters (a keyword line, an option
// line, a title line). False, with Input Error 90, at the end of the file.
[[nodiscard]] bool Read_Text_Line(FixedText<kInputLineLength>& text);

// One value read of the items given, in order (see above).
[[nodiscard]] bool Read_Value_Items(const ValueItem* items, int count);
template <class... T>
[[nodiscard]] bool Read_Values(T&... items) {
    const ValueItem list[] = {ValueItem(items)...};
    return Read_Value_Items(list, static_cast<int>(sizeof...(T)));
}

// Input Error 99 with the line as read: the block of an unrecognised or
// misplaced line. Written to the report and then the run-message file.
[[nodiscard]] bool Stop_Unrecognized_Line(std::string_view line);

// Input Error 91: a count outside what the block or its storage allows.
[[nodiscard]] bool Stop_Count_Out_Of_Range(long long n, std::string_view keyword, long long lo, long long hi);

// Input Error 69 unless `value` is one of `allowed`, a code that selects what
// a block's analysis does: "<block>: the <item> <value> is not one of
// <allowed>." False with the run status set.
[[nodiscard]] bool Code_Is_One_Of(std::string_view block, std::string_view item, int value,
                                  std::initializer_list<int> allowed);

}  // namespace kavro
