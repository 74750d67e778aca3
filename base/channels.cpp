#include "base/channels.h"

#include <cerrno>

#if defined(__unix__)
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/xattr.h>
#endif

#include "base/format.h"
#include "base/storage.h"

namespace kavro {

namespace {
constexpr std::size_t kFlushAt = 1u << 16;

// The job files end their lines the platform's way (a Windows front end may
// split them on CR LF). They are opened in binary, so this is the one place a
// line end is chosen; the fallback stream is a text stream that translates
// '\n' itself.
#if defined(_WIN32)
constexpr std::string_view kFileLineEnd = "\r\n";
#else
constexpr std::string_view kFileLineEnd = "\n";
#endif

// Writes all of s; false when the file took less (full disk, closed pipe).
// A pipe whose reader has gone raises SIGPIPE, which would end the caller's
// whole process: the signal is held back for this write alone, and the one
// the write raised is taken off again, so the failure is an error return here.
bool Write_All(std::FILE* fp, std::string_view s) {
#if defined(__unix__)
    sigset_t pipe_signal, before, pending;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    errno = 0;
    const bool ok = std::fwrite(s.data(), 1, s.size(), fp) == s.size();
    if (!ok && errno == EPIPE && !was_pending) {
        const timespec no_wait{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ok;
#else
    return std::fwrite(s.data(), 1, s.size(), fp) == s.size();
#endif
}

#if defined(__linux__)
// Whether a file left by an earlier run can be removed and a new one put in
// its place that is the same file to its user (see Open_Empty).
bool Replaceable(const char* name, const struct stat& old) {
    return S_ISREG(old.st_mode) && old.st_nlink == 1 && old.st_uid == ::geteuid() && old.st_gid == ::getegid() &&
           (old.st_mode & S_IWUSR) != 0 && ::listxattr(name, nullptr, 0) == 0;
}

// A new empty file under name, whose old file was just removed, with the old
// one's permissions; nullptr when it cannot be made so.
std::FILE* Create_With_Mode(const char* name, mode_t mode) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    if (::fchmod(fd, mode) == 0)   // the umask may have narrowed it
        if (std::FILE* fp = ::fdopen(fd, "wb")) return fp;
    ::close(fd);
    return nullptr;
}
#endif

// An empty file at path for writing. A file left by an earlier run is replaced
// by a new one rather than truncated in place: with delayed allocation (ext4)
// a truncation to zero makes the close write the new contents back at once,
// and the next run's truncation waits for that write, so a run would spend
// more on its three files than on its analysis. The old file is removed first
// only where the new one is the same file to its user: a regular file of no
// other name, owned by this user and group, writable by them, without extended
// attributes (access lists, security labels); the new file gets its
// permissions. Anything else (a link, a device, a pipe, another owner) is
// truncated in place as before.
std::FILE* Open_Empty(const std::string& path) {
#if defined(__linux__)
    struct stat old;
    const char* name = path.c_str();
    if (::lstat(name, &old) == 0 && Replaceable(name, old) && ::unlink(name) == 0)
        if (std::FILE* fp = Create_With_Mode(name, old.st_mode & 07777)) return fp;
#endif
    return std::fopen(path.c_str(), "wb");
}

#if defined(__unix__)
File_Identity Identity_Of(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}
#endif

}  // namespace

File_Identity Identity_Of_File(const std::string& path) {
#if defined(__unix__)
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return Identity_Of(st);
#else
    static_cast<void>(path);
#endif
    return {};
}

Channel::Checked_Open Channel::open_unless(const std::string& path, std::span<const File_Identity> others) {
    close();
#if defined(__unix__)
    const char* name = path.c_str();
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return {};
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return {};
    }
    const File_Identity id = Identity_Of(st);
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (!(id == others[i])) continue;
        ::close(fd);
        return {false, static_cast<int>(i)};
    }
    std::FILE* fp = nullptr;
    bool replaced = false;
#if defined(__linux__)
    // The name still holds the file compared (not a link to it): replaced as
    // Open_Empty replaces, for the same reason.
    struct stat old;
    if (::lstat(name, &old) == 0 && old.st_dev == st.st_dev && old.st_ino == st.st_ino && Replaceable(name, old) &&
        ::unlink(name) == 0) {
        replaced = true;
        ::close(fd);
        fp = Create_With_Mode(name, old.st_mode & 07777);
        if (!fp) fp = std::fopen(name, "wb");
    }
#endif
    if (!replaced) {
        // Only a regular file has contents to empty (a device such as
        // /dev/null refuses the truncation and needs none).
        if (!S_ISREG(st.st_mode) || ::ftruncate(fd, 0) == 0) fp = ::fdopen(fd, "wb");
        if (!fp) ::close(fd);
    }
    return {adopt(fp, path), -1};
#else
    static_cast<void>(others);
    return {open(path), -1};
#endif
}

bool Channel::open(const std::string& path) {
    close();
    return adopt(Open_Empty(path), path);
}

bool Channel::adopt(std::FILE* fp, const std::string& path) {
    close();
    fp_ = fp;
    if (!fp_) return false;
    // The channel keeps its own buffer: every flush is one write to the file,
    // so its result is known at once.
    std::setvbuf(fp_, nullptr, _IONBF, 0);
    path_ = path;
    failed_ = false;
    failure_taken_ = false;
    buf_.clear();
    buf_.reserve(kFlushAt + 4096);
    line_.clear();
    pos_ = 0;
    open_ = false;
    return true;
}

void Channel::close() {
    if (open_) end_line();
    if (!fp_) return;
    flush();
    if (std::fclose(fp_) != 0) failed_ = true;
    fp_ = nullptr;
}

bool Channel::take_failure() {
    if (!failed_ || failure_taken_) return false;
    failure_taken_ = true;
    return true;
}

void Channel::reset() {
    if (fp_) close();
    line_.clear();
    pos_ = 0;
    open_ = false;
    dec_ = '.';
    failed_ = false;
    failure_taken_ = false;
}

void Channel::rewind() {
    line_.clear();
    pos_ = 0;
    open_ = false;
    buf_.clear();
    if (!fp_) return;
    std::fclose(fp_);
    fp_ = Open_Empty(path_);
    if (fp_) std::setvbuf(fp_, nullptr, _IONBF, 0);
    else failed_ = true;
}

void Channel::put_inside(std::string_view s) {
    open_ = true;
    auto p = static_cast<std::size_t>(pos_);
    if (line_.size() < p) {  // past the end (a tab): blanks up to the cursor, then the text
        line_.append(p - line_.size(), ' ');
        line_.append(s);
        pos_ += static_cast<int>(s.size());
        return;
    }
    std::size_t over = std::min(s.size(), line_.size() - p);
    line_.replace(p, over, s.substr(0, over));
    if (over < s.size()) line_.append(s.substr(over));
    pos_ += static_cast<int>(s.size());
}

void Channel::put_chars(char c, int count) {
    if (count <= 0) return;
    if (line_.size() == static_cast<std::size_t>(pos_)) {
        open_ = true;
        line_.append(static_cast<std::size_t>(count), c);
        pos_ += count;
        return;
    }
    for (int k = 0; k < count; ++k) put(std::string_view(&c, 1));
}

void Channel::move_to(int col) {
    open_ = true;
    pos_ = col < 0 ? 0 : col;
}

void Channel::end_line() {
    if (fp_) line_.append(kFileLineEnd);
    else line_.push_back('\n');
    emit(line_);
    line_.clear();
    pos_ = 0;
    open_ = false;
}

void Channel::emit(std::string_view s) {
    if (!fp_) {
        if (fallback_ && !failed_) std::fwrite(s.data(), 1, s.size(), fallback_);
        return;
    }
    buf_.append(s);
    if (buf_.size() >= kFlushAt) flush();
}

void Channel::flush() {
    if (fp_ && !failed_ && !buf_.empty() && !Write_All(fp_, buf_)) failed_ = true;
    buf_.clear();
}

template <class Append>
void Channel::put_formatted(Append&& append) {
    if (line_.size() != static_cast<std::size_t>(pos_)) {
        std::string& b = scratch();
        append(b);
        put(b);
        return;
    }
    open_ = true;
    append(line_);
    pos_ = static_cast<int>(line_.size());
}

Record Channel::write() { return Record(*this); }

Record::~Record() {
    if (stay_) ch_.mark_open();
    else ch_.end_line();
}

// Out of line: the copy of a text whose length is known where the write is
// written would be expanded in place there, slower than the library's copy.
Record& Record::a(std::string_view s) { ch_.put(s); return *this; }

Record& Record::aw(std::string_view s, int w) {
    ch_.put_formatted([&](std::string& b) { fmt::append_A(b, s, w); });
    return *this;
}

Record& Record::i(long long n, int w, int m) {
    ch_.put_formatted([&](std::string& b) { fmt::append_I(b, n, w, m); });
    return *this;
}

Record& Record::ir(double x, int w, int m) {
    ch_.put_formatted([&](std::string& b) { fmt::append_IR(b, x, w, m); });
    return *this;
}

Record& Record::f(double x, int w, int d) {
    ch_.put_formatted([&](std::string& b) { fmt::append_F(b, x, w, d, ch_.decimal()); });
    return *this;
}

Record& Record::e(double x, int w, int d) {
    ch_.put_formatted([&](std::string& b) { fmt::append_E(b, x, w, d, ch_.decimal()); });
    return *this;
}

Record& Record::fe(double x, int w, int d) {
    ch_.put_formatted([&](std::string& b) { fmt::append_FE(b, x, w, d, ch_.decimal()); });
    return *this;
}

Record& Record::l(bool b, int w) {
    ch_.put_formatted([&](std::string& s) { fmt::append_L(s, b, w); });
    return *this;
}

Record& Record::t(int c) {
    ch_.move_to(start_ + c - 1);
    return *this;
}

Record& Record::nl(int n) {
    for (int k = 0; k < n; ++k) ch_.end_line();
    start_ = 0;
    return *this;
}

Record& Record::stay() {
    stay_ = true;
    return *this;
}

Channel& report() { static Channel c(stderr); return c; }
Channel& plot_file() { static Channel c(nullptr); return c; }
Channel& messages() { static Channel c(stderr); return c; }
Channel& error_stream() { static Channel c(stderr); return c; }

namespace {
const Storage_Registration kChannelsReset([] {
    for (Channel* ch : {&report(), &plot_file(), &messages(), &error_stream()}) ch->reset();
});
}  // namespace

void Close_Job_Channels() {
    report().close();
    plot_file().close();
    messages().close();
}

}  // namespace kavro
