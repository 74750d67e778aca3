// Output channels of a run: the report, the plot output file, the run-message
// file and the error stream. Each keeps the line being built, so a write can
// leave its line open and the next write continues it, and each buffers whole
// lines in memory (a job writes millions of numbers; nothing is flushed per line).
//
// A write (one formatted statement) is a Record:
//     report().write().a("Ground Slope Angle").t(56).a("= ").f(deg, 12, 3).a(" degrees");
// The line ends when the record ends, unless it was marked stay() ("$").
// Numbers written through a Record use the channel's decimal symbol.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace kavro {

class Record;

// Which file a name stands for, where the platform tells: its device and
// inode. Two names of one file (a link, a path through another directory)
// have one identity.
struct File_Identity {
    std::uint64_t device = 0, inode = 0;
    bool known = false;
    friend bool operator==(const File_Identity& a, const File_Identity& b) {
        return a.known && b.known && a.device == b.device && a.inode == b.inode;
    }
};
// The identity of the file at path; not known when there is none, or the
// platform has no device and inode numbers (Windows).
File_Identity Identity_Of_File(const std::string& path);

class Channel {
public:
    explicit Channel(std::FILE* fallback) : fallback_(fallback) {}
    ~Channel() { close(); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Creates the file, or empties the one an earlier run left (see
    // Open_Empty in channels.cpp). False when it cannot be created.
    bool open(const std::string& path);
    // As open, for a file that must not be one of `others`: a file already at
    // path is opened as it stands and compared with them first, and emptied
    // only when it is none of them. same_as is the index in `others` of the
    // file it is (left as it was, the channel closed), -1 otherwise; opened
    // is false also when the file cannot be created. Where the platform has
    // no identities (Windows) nothing is compared.
    struct Checked_Open {
        bool opened = false;
        int same_as = -1;
    };
    Checked_Open open_unless(const std::string& path, std::span<const File_Identity> others);
    // Flushes and closes; an open line is ended first. Safe when not open.
    void close();
    bool is_open() const { return fp_ != nullptr; }
    // Hands the lines written so far to the file now (a full disk or a closed
    // pipe shows here, not only at the close).
    void flush();
    // Whether a write to the file failed (full disk, closed pipe, a file that
    // could not be started again): its contents end short. Sticky until the
    // next open or reset; later lines are dropped, never sent elsewhere.
    bool write_failed() const { return failed_; }
    // True once for a failed file: whoever reports the failure takes it.
    bool take_failure();
    // The name the file was opened under.
    const std::string& path() const { return path_; }
    // Back to the state before any run: a file still open is closed with what
    // was written to it, the line being built is dropped, the decimal symbol
    // is a point. Part of the storage reset.
    void reset();
    // Discards everything written so far and starts the file again from its
    // first line (the report after the input has been read).
    void rewind();

    void set_decimal(char c) { dec_ = c; }
    char decimal() const { return dec_; }

    // Line model. A line is open from its first character until end_line().
    bool line_open() const { return open_; }
    int column() const { return pos_; }          // 0-based position of the next character
    // At the cursor, overwriting or extending; appended in place at the end
    // of the line, where nearly every item goes.
    void put(std::string_view s) {
        if (line_.size() == static_cast<std::size_t>(pos_)) {
            open_ = true;
            line_.append(s);
            pos_ += static_cast<int>(s.size());
            return;
        }
        put_inside(s);
    }
    void put(char c, int count = 1) {
        // One character at the end of the line, as most blanks between
        // fields go: appended in place.
        if (count == 1 && line_.size() == static_cast<std::size_t>(pos_)) {
            open_ = true;
            line_.push_back(c);
            ++pos_;
            return;
        }
        put_chars(c, count);
    }
    void move_to(int col);                       // cursor to a 0-based column
    void end_line();                             // ends the open line, or writes an empty one
    void mark_open() { open_ = true; }

    Record write();

private:
    friend class Record;
    // Takes over fp, an empty file open for writing, under the name path.
    // False when fp is null.
    bool adopt(std::FILE* fp, const std::string& path);
    // Runs append(text) on the line at the cursor: in place when the cursor
    // is at the end of the line, where nearly every item goes.
    template <class Append>
    void put_formatted(Append&& append);
    void put_chars(char c, int count);
    void put_inside(std::string_view s);
    void emit(std::string_view s);
    // An empty buffer for an item written away from the end of the line.
    std::string& scratch() { scratch_.clear(); return scratch_; }

    std::FILE* fp_ = nullptr;
    std::FILE* fallback_;     // where lines go while no file is open
    std::string path_;
    std::string line_;
    std::string buf_;
    std::string scratch_;
    int pos_ = 0;
    bool open_ = false;
    char dec_ = '.';
    bool failed_ = false;
    bool failure_taken_ = false;
};

// One formatted write. Items follow the field notation of base/format.h.
class Record {
public:
    explicit Record(Channel& ch) : ch_(ch), start_(ch.column()) {}
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record();

    Record& a(std::string_view s);                   // text as it stands
    Record& aw(std::string_view s, int w);           // Aw
    Record& i(long long n, int w = 0, int m = 0);    // Iw.m, I0 with w = 0
    Record& ir(double x, int w = 0, int m = 0);      // Iw.m of a real's integer part
    Record& f(double x, int w, int d);               // Fw.d, F0.d with w = 0
    Record& e(double x, int w, int d);               // Ew.d
    Record& fe(double x, int w, int d);              // Fw.d, else Ew.(w-8) where it does not fit
    Record& l(bool b, int w);                        // Lw
    Record& x(int n) {                               // nX
        if (n > 0) ch_.put(' ', n);
        return *this;
    }
    Record& t(int c);                                // Tc, counted from where this write began
    Record& nl(int n = 1);                           // "/" n times
    Record& stay();                                  // "$": the line stays open

private:
    Channel& ch_;
    int start_;
    bool stay_ = false;
};

Channel& report();        // unit 6
Channel& plot_file();     // unit 7, always a decimal point
Channel& messages();      // unit 8, the run-message file
Channel& error_stream();  // unit 0

// Closes the three job channels (end of a run).
void Close_Job_Channels();

}  // namespace kavro
