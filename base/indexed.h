// Fixed-size arrays that keep the engine's own index ranges (1-based for most
// tables, 0-based for the few profiles that start at 0). Every index is checked
// in debug and sanitizer builds, so an overrun fails a test instead of silently
// corrupting the neighbouring table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/storage.h"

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

// A marked array built in zeroed static storage (base/storage.h) writes none
// of its elements, so the pages of a table a job never reaches are never
// touched: plain elements (numbers, flags) are their zero bits, and elements
// with constructors (records, texts, nested arrays) are made when first
// reached, each as the table was built: default-initialised over the loader's
// zeros. Built anywhere else, an array holds value-initialised elements.
template <class T, int Lo, int Hi, bool Marked = kMarkedByDefault<T, Lo, Hi>>
class Indexed {
    static_assert(Hi >= Lo, "empty index range");
    struct No_Mark {};
    static constexpr auto N = static_cast<std::size_t>(Hi - Lo + 1);

public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr int size = Hi - Lo + 1;
    static constexpr bool tracked = Marked;
    static constexpr bool made_on_use = tracked && !std::is_trivially_default_constructible_v<T>;

    Indexed() requires(!tracked) : e_{} {}
    // Out of line: the check is made once per array, never in a loop.
    [[gnu::noinline]] Indexed() requires(tracked) {
        static_assert(std::is_trivially_destructible_v<T>, "elements are made over without being destroyed");
        if (Building_In_Zeroed_Storage()) return;   // marks 0, nothing made: the loader's zeros
        count_ = 0;
        if constexpr (made_on_use) {
            for (int k = 0; k < size; ++k) ::new (static_cast<void*>(raw(k))) T();
            made_ = size;
        } else {
            e_.fill(T{});
        }
    }
    Indexed(const Indexed&) requires(!made_on_use) = default;
    Indexed(const Indexed& o) requires(made_on_use) : count_(o.count_), made_(size) {
        for (int k = 0; k < size; ++k) {
            if (k < o.made_) ::new (static_cast<void*>(raw(k))) T(o.element(k));
            else ::new (static_cast<void*>(raw(k))) T();
        }
    }
    Indexed& operator=(const Indexed&) requires(!tracked) = default;
    // Elements above both high-water marks are fresh in both arrays, so the
    // copy stops at the higher mark (the reset copies from a fresh table).
    // Elements the source never wrote are put back from a fresh element
    // rather than read from the source, which is cold (or not even made) by
    // the time the next call begins.
    Indexed& operator=(const Indexed& o) requires(tracked) {
        if (this == &o) return *this;
        if constexpr (made_on_use) {
            for (int k = 0; k < o.count_; ++k) element(k) = o.element(k);
            for (int k = o.count_; k < count_; ++k) element(k) = Fresh_Storage::of<T>();
        } else {
            const auto written = static_cast<std::size_t>(o.count_);
            std::copy_n(o.e_.begin(), written, e_.begin());
            if (count_ > o.count_) std::fill_n(e_.begin() + o.count_, count_ - o.count_, T{});
        }
        count_ = o.count_;
        return *this;
    }

    // Every write goes through here, data() or fill(): the mark follows them.
    T& operator[](int i) {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        if constexpr (tracked) {
            if (i - Lo + 1 > count_) count_ = i - Lo + 1;
        }
        return element(i - Lo);
    }
    const T& operator[](int i) const {
        KAVRO_INDEX_CHECK(i, Lo, Hi);
        return element(i - Lo);
    }
    void fill(const T& v) {
        for (int k = 0; k < size; ++k) element(k) = v;
        if constexpr (tracked) count_ = size;
    }
    // Sets elements first..last (inclusive, own indices) to v.
    void fill(int first, int last, const T& v) {
        for (int i = first; i <= last; ++i) (*this)[i] = v;
    }
    // Element Lo; every element is made and (through the pointer) marked.
    T* data() {
        if constexpr (tracked) count_ = size;
        element(size - 1);
        return &element(0);
    }
    const T* data() const {
        element(size - 1);
        return &element(0);
    }
    // The highest index written since the array was fresh (Lo - 1: none);
    // Hi for an array without a mark.
    int used() const {
        if constexpr (tracked) return Lo - 1 + count_;
        else return Hi;
    }

private:
    struct Unmade {
        alignas(T) unsigned char bytes[sizeof(T) * N];
    };
    using Elements = std::conditional_t<made_on_use, Unmade, std::array<T, N>>;

    // Element k (0-based). One made on use is made first, with every element
    // below it that is not made yet.
    T& element(int k) const {
        if constexpr (made_on_use) {
            if (k >= made_) Make_Through(k);
            return *std::launder(raw(k));
        } else {
            return e_[static_cast<std::size_t>(k)];
        }
    }
    // Where element k of an array made on use lives, made or not.
    T* raw(int k) const requires(made_on_use) { return reinterpret_cast<T*>(e_.bytes) + k; }
    [[gnu::noinline, gnu::cold]] void Make_Through(int k) const requires(made_on_use) {
        const Zeroed_Storage_Build building;
        for (; made_ <= k; ++made_) ::new (static_cast<void*>(raw(made_))) T;
    }

    // Marked arrays of class elements are made on use, also where the array
    // is read: the elements and their count are not part of its value.
    mutable Elements e_;
    // Elements Lo .. Lo + count_ - 1 may have been written: the high-water
    // mark as a count, so that a fresh array is all zero bits.
    [[no_unique_address]] std::conditional_t<tracked, int, No_Mark> count_;
    [[no_unique_address]] mutable std::conditional_t<made_on_use, int, No_Mark> made_;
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
