#include "base/channels.h"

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
}  // namespace

bool Channel::open(const std::string& path) {
    close();
    fp_ = std::fopen(path.c_str(), "wb");
    if (!fp_) return false;
    path_ = path;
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
    std::fclose(fp_);
    fp_ = nullptr;
}

void Channel::reset() {
    if (fp_) close();
    line_.clear();
    pos_ = 0;
    open_ = false;
    dec_ = '.';
}

void Channel::rewind() {
    line_.clear();
    pos_ = 0;
    open_ = false;
    buf_.clear();
    if (fp_) fp_ = std::freopen(path_.c_str(), "wb", fp_);
}

void Channel::put(std::string_view s) {
    open_ = true;
    auto p = static_cast<std::size_t>(pos_);
    if (line_.size() < p) line_.append(p - line_.size(), ' ');
    std::size_t over = std::min(s.size(), line_.size() - p);
    line_.replace(p, over, s.substr(0, over));
    if (over < s.size()) line_.append(s.substr(over));
    pos_ += static_cast<int>(s.size());
}

void Channel::put(char c, int count) {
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
        if (fallback_) std::fwrite(s.data(), 1, s.size(), fallback_);
        return;
    }
    buf_.append(s);
    if (buf_.size() >= kFlushAt) flush();
}

void Channel::flush() {
    if (fp_ && !buf_.empty()) std::fwrite(buf_.data(), 1, buf_.size(), fp_);
    buf_.clear();
}

Record Channel::write() { return Record(*this); }

Record::~Record() {
    if (stay_) ch_.mark_open();
    else ch_.end_line();
}

Record& Record::a(std::string_view s) { ch_.put(s); return *this; }

Record& Record::aw(std::string_view s, int w) {
    std::string& b = ch_.scratch();
    fmt::append_A(b, s, w);
    ch_.put(b);
    return *this;
}

Record& Record::i(long long n, int w, int m) {
    std::string& b = ch_.scratch();
    fmt::append_I(b, n, w, m);
    ch_.put(b);
    return *this;
}

Record& Record::f(double x, int w, int d) {
    std::string& b = ch_.scratch();
    fmt::append_F(b, x, w, d, ch_.decimal());
    ch_.put(b);
    return *this;
}

Record& Record::e(double x, int w, int d) {
    std::string& b = ch_.scratch();
    fmt::append_E(b, x, w, d, ch_.decimal());
    ch_.put(b);
    return *this;
}

Record& Record::l(bool b, int w) {
    std::string& s = ch_.scratch();
    fmt::append_L(s, b, w);
    ch_.put(s);
    return *this;
}

Record& Record::x(int n) {
    if (n > 0) ch_.put(' ', n);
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
