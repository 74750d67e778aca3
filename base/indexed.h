// Fixed-size arrays that keep the engine's own index ranges (1-based for most
// tables, 0-based for the few profiles that start at 0). Every index is checked
// in debug and sanitizer builds, so an overrun fails a test instead of silently
// corrupting the neighbouring table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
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

// True while a table is built in static storage (base/storage.h), which the
// loader hands over zeroed: a marked array then writes none of its elements,
// so the pages of a table a job never reaches are never touched. Element types
// with constructors still run them; plain elements are their zero bits.
bool Building_In_Zeroed_Storage();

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

    // Every element value-initialised (zeros, blank texts, member defaults).
    // A marked array built in zeroed static storage has that already, its
    // class elements once their constructors have run; elsewhere the
    // elements are made again over the default-initialised ones.
    Indexed() requires(!tracked) : a_{} {}
    // Out of line: the check is made once per array, never in a loop.
    [[gnu::noinline]] Indexed() requires(tracked) {
        static_assert(std::is_trivially_destructible_v<T>, "elements are made over without being destroyed");
        if (Building_In_Zeroed_Storage()) return;
        std::construct_at(&a_);
        count_ = 0;
    }
    Indexed(const Indexed&) = default;
    Indexed& operator=(const Indexed&) requires(!tracked) = default;
    // Elements above both high-water marks are untouched in both arrays, so
    // the copy stops at the higher mark (the reset copies from a fresh table).
    // A source never written (the reset's fresh table) holds its first
    // element everywhere: that one is read and stored n times, rather than
    // n elements of a fresh copy that is cold by the time the next call begins.
    Indexed& operator=(const Indexed& o) requires(tracked) {
        if (this == &o) return *this;
        const auto n = static_cast<std::size_t>(std::max(count_, o.count_));
        if (o.count_ == 0) std::fill_n(a_.begin(), n, o.a_[0]);
        else std::copy_n(o.a_.begin(), n, a_.begin());
        count_ = o.count_;
        return *this;
    }

    // Every write goes through here, data() or fill(): the mark follows them.
    T& operator[](int i) {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        if constexpr (tracked) {
            if (i - Lo + 1 > count_) count_ = i - Lo + 1;
        }
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    void fill(const T& v) {
        a_.fill(v);
        if constexpr (tracked) count_ = size;
    }
    // Sets elements first..last (inclusive, own indices) to v.
    void fill(int first, int last, const T& v) {
        for (int i = first; i <= last; ++i) (*this)[i] = v;
    }
    T* data() {
        if constexpr (tracked) count_ = size;
        return a_.data();
    }
    const T* data() const { return a_.data(); }
    // The highest index written since the array was fresh (Lo - 1: none);
    // Hi for an array without a mark.
    int used() const {
        if constexpr (tracked) return Lo - 1 + count_;
        else return Hi;
    }

private:
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> a_;
    // Elements Lo .. Lo + count_ - 1 may have been written: the high-water
    // mark as a count, so that a fresh array is all zero bits.
    [[no_unique_address]] std::conditional_t<tracked, int, No_Mark> count_;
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
