// Fixed-size arrays that keep the engine's own index ranges (1-based for most
// tables, 0-based for the few profiles that start at 0). Every index is checked
// in debug and sanitizer builds, so an overrun fails a test instead of silently
// corrupting the neighbouring table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kavro {

#if defined(KAVRO_CHECK_BOUNDS)
[[noreturn]] void Index_Out_Of_Range(long index, long lo, long hi);
#define KAVRO_INDEX_CHECK(i, lo, hi) \
    do { if ((i) < (lo) || (i) > (hi)) ::kavro::Index_Out_Of_Range((i), (lo), (hi)); } while (0)
#else
#define KAVRO_INDEX_CHECK(i, lo, hi) ((void)0)
#endif

// Arrays of at least this many bytes keep a high-water mark: the reset of the
// job model puts back only the elements a call could have written, which for
// a small job is a small part of tables sized for the largest one. Smaller
// ones are copied whole, at about the cost of the compare.
inline constexpr std::size_t kTrackedArrayBytes = 256;

template <class T, int Lo, int Hi>
inline constexpr bool kMarkedByDefault = sizeof(T) * static_cast<std::size_t>(Hi - Lo + 1) >= kTrackedArrayBytes;

template <class T, int Lo, int Hi, bool Marked = kMarkedByDefault<T, Lo, Hi>>
class Indexed {
    static_assert(Hi >= Lo, "empty index range");
    struct No_Mark {};

public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr int size = Hi - Lo + 1;
    static constexpr bool tracked = Marked;

    Indexed() = default;
    Indexed(const Indexed&) = default;
    Indexed& operator=(const Indexed&) requires(!tracked) = default;
    // Elements above both high-water marks are untouched in both arrays, so
    // the copy stops at the higher mark (the reset copies from a fresh table).
    // A source never written (the reset's fresh table) holds its first
    // element everywhere: that one is read and stored n times, rather than
    // n elements of a fresh copy that is cold by the time the next call begins.
    Indexed& operator=(const Indexed& o) requires(tracked) {
        if (this == &o) return *this;
        const auto n = static_cast<std::size_t>(std::max(used_, o.used_) - Lo + 1);
        if (o.used_ < Lo) std::fill_n(a_.begin(), n, o.a_[0]);
        else std::copy_n(o.a_.begin(), n, a_.begin());
        used_ = o.used_;
        return *this;
    }

    // Every write goes through here, data() or fill(): the mark follows them.
    T& operator[](int i) {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        if constexpr (tracked) {
            if (i > used_) used_ = i;
        }
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    void fill(const T& v) {
        a_.fill(v);
        if constexpr (tracked) used_ = Hi;
    }
    // Sets elements first..last (inclusive, own indices) to v.
    void fill(int first, int last, const T& v) {
        for (int i = first; i <= last; ++i) (*this)[i] = v;
    }
    T* data() {
        if constexpr (tracked) used_ = Hi;
        return a_.data();
    }
    const T* data() const { return a_.data(); }
    // The highest index written since the array was fresh (Lo - 1: none);
    // Hi for an array without a mark.
    int used() const {
        if constexpr (tracked) return used_;
        else return Hi;
    }

private:
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> a_{};
    [[no_unique_address]] std::conditional_t<tracked, int, No_Mark> used_ = init_mark();
    static constexpr std::conditional_t<tracked, int, No_Mark> init_mark() {
        if constexpr (tracked) return Lo - 1;
        else return No_Mark{};
    }
};

template <class T, int N>
using OneBased = Indexed<T, 1, N>;

template <class T, int N>
using ZeroBased = Indexed<T, 0, N>;   // indices 0..N

// A 1-based array that the solution passes sweep node by node: no mark, as a
// compare on every write would nearly double the cost of a pass; the reset
// copies it whole (a few KiB).
template <class T, int N>
using OneBasedSwept = Indexed<T, 1, N, false>;

// A blank-padded text of fixed length, as the job files and report hold them.
template <int N>
class FixedText {
public:
    static constexpr int length = N;
    FixedText() { c_.fill(' '); }
    FixedText(std::string_view s) { assign(s); }   // NOLINT: texts convert freely

    // Copies s, cut to N characters or padded with blanks.
    void assign(std::string_view s) {
        c_.fill(' ');
        std::copy_n(s.begin(), std::min<std::size_t>(s.size(), N), c_.begin());
    }
    FixedText& operator=(std::string_view s) { assign(s); return *this; }

    // The whole text, trailing blanks included.
    std::string_view view() const { return std::string_view(c_.data(), N); }
    // The text without its trailing blanks.
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && c_[n - 1] == ' ') --n;
        return std::string_view(c_.data(), n);
    }
    bool blank() const { return trimmed().empty(); }
    std::string str() const { return std::string(trimmed()); }

    friend bool operator==(const FixedText& a, std::string_view b) { return a.trimmed() == trim_right(b); }

private:
    static std::string_view trim_right(std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    }
    std::array<char, N> c_;
};

}  // namespace kavro
