#include "base/format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kavro::fmt {
namespace {

// Decimal digits of a finite, nonzero |x|: |x| = 0.d1 d2 ... dn x 10^exp10.
struct Decimal {
    char dig[800];
    int n = 0;
    int exp10 = 0;
};

// Fills d from to_chars' scientific form "d.ddde+xx".
void parse_scientific(const char* b, const char* e, Decimal& d) {
    int n = 0;
    const char* p = b;
    for (; p < e && *p != 'e'; ++p)
        if (*p != '.') d.dig[n++] = *p;
    int ex = 0;
    const bool negative = p + 1 < e && p[1] == '-';
    for (const char* q = p + 2; q < e; ++q) ex = 10 * ex + (*q - '0');
    d.exp10 = (negative ? -ex : ex) + 1;
    while (n > 1 && d.dig[n - 1] == '0') --n;  // trailing zeros carry no information
    d.n = n;
}

// Digits of |x| accurate enough to round half away from zero where the value is
// cut: after `decimals` decimals (fixed form) or `decimals` significant digits.
//
// Usually the shortest digits that give back x decide it. With k digits kept
// and k + 1 <= 15 (every decimal of at most 15 significant digits is a
// different double, in the normal range), no cut point of k digits can lie
// strictly between x and its shortest digits, and an x exactly at a cut point
// has the cut point itself as its shortest digits: so rounding the shortest
// digits rounds x, except where they end in a 5 at digit k + 1. That case, and
// wide fields, are settled on the exact expansion: 31 significant digits first,
// all of them (at most 767) when those end at a 5 followed by zeros.
void to_decimal(double a, int decimals, bool fixed, Decimal& d) {
    char buf[820];
    if (a >= std::numeric_limits<double>::min()) {
        const auto shortest = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        parse_scientific(buf, shortest.ptr, d);
        const int k = fixed ? d.exp10 + decimals : decimals;
        if (k <= 14 && !(d.n == k + 1 && d.dig[k] == '5')) return;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 30);
    parse_scientific(buf, r.ptr, d);
    int k = fixed ? d.exp10 + decimals : decimals;  // number of digits that will be kept
    if (k >= 31) {  // a wide field keeps more digits than the first pass gave: take them all
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, k < 780 ? k : 780);
        parse_scientific(buf, r.ptr, d);
    }
    if (k >= 0 && k < d.n && d.dig[k] == '5') {
        bool tail_zero = true;
        for (int i = k + 1; i < d.n; ++i) tail_zero = tail_zero && d.dig[i] == '0';
        if (tail_zero) {
            r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
            parse_scientific(buf, r.ptr, d);
        }
    }
}

// Exact powers of ten: 10^0 .. 10^22 are all doubles.
constexpr double kExactPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kIntPow10[17] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull};

// a x 10^p, cut to its integer part t and rounded half away from zero to n,
// when one multiplication (or division) by an exact power of ten settles it.
// The product is off the exact one by at most half its last place, s x 2^-53:
// rounding to an integer can only go wrong when the product's fraction lies
// within that of one half (an exact tie among them), and near an integer it
// cannot, as both neighbours round to it. So the fraction is held at twice
// that distance from one half. False, and the caller takes the exact digits,
// when 10^|p| is not a double or the product has no bits left for a fraction.
struct Scaled {
    std::uint64_t t, n;
};
bool scale_round(double a, int p, Scaled& r) {
    if (p > 22 || p < -22) return false;
    const double s = p >= 0 ? a * kExactPow10[p] : a / kExactPow10[-p];
    if (!(s < 0x1p52)) return false;
    r.t = static_cast<std::uint64_t>(s);   // the integer part: s >= 0
    const double f = s - static_cast<double>(r.t);  // exact below 2^52
    if (std::fabs(f - 0.5) <= s * 0x1p-52) return false;
    r.n = r.t + (f > 0.5 ? 1u : 0u);
    return true;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The four digits of v < 10000 at p.
void put_four(char* p, std::uint32_t v) {
    const std::uint32_t hi = v / 100, lo = v - hi * 100;
    std::memcpy(p, kPairs + hi * 2, 2);
    std::memcpy(p + 2, kPairs + lo * 2, 2);
}

template <class U>
U put_digits_back(char* end, U v, int count) {
    for (; count >= 4; count -= 4) {
        const U q = v / 10000;
        end -= 4;
        put_four(end, static_cast<std::uint32_t>(v - q * 10000));
        v = q;
    }
    if (count >= 2) {
        const U q = v / 100;
        end -= 2;
        std::memcpy(end, kPairs + (v - q * 100) * 2, 2);
        v = q;
        count -= 2;
    }
    if (count == 1) {
        const U q = v / 10;
        *--end = static_cast<char>('0' + (v - q * 10));
        v = q;
    }
    return v;
}

// Writes the last `count` digits of v just before end, leading zeros
// included, straight into the field, and returns the digits left over
// (v / 10^count). Four digits to a division, and 32-bit divisions when v
// fits: each waits on the one before.
std::uint64_t put_digits_back(char* end, std::uint64_t v, int count) {
    if (v <= 0xffffffffu) return put_digits_back<std::uint32_t>(end, static_cast<std::uint32_t>(v), count);
    return put_digits_back<std::uint64_t>(end, v, count);
}

// Number of decimal digits of n > 0.
int digit_count(std::uint64_t n) {
    const int t = (static_cast<int>(std::bit_width(n)) * 1233) >> 12;
    return t + (n >= kIntPow10[t] ? 1 : 0);
}

// |x| > 0 rounded to k significant digits: the k digits as an integer v and
// |x| = 0.digits x 10^exp10. False when the exact digits are needed.
bool fast_significant(double a, int k, std::uint64_t& v, int& exp10) {
    if (k > 15) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int e2 = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (e2 < -1022) return false;  // subnormal
    // floor(e2 x log10 2), which is floor(log10 a) or one less.
    int e10 = (e2 * 1233) >> 12;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Scaled r;
        if (!scale_round(a, k - 1 - e10, r)) return false;
        if (r.t >= kIntPow10[k]) {  // the power was one too high
            ++e10;
            continue;
        }
        if (r.t < kIntPow10[k - 1]) return false;
        if (r.n == kIntPow10[k]) {  // 9.99..5 carries into the next power
            v = kIntPow10[k - 1];
            exp10 = e10 + 2;
        } else {
            v = r.n;
            exp10 = e10 + 1;
        }
        return true;
    }
    return false;
}

// Keeps the first `keep` digits, rounding half away from zero. keep may be 0 or
// negative (everything rounds into the next higher power of ten, or to zero).
void round_to(Decimal& d, int keep) {
    if (keep >= d.n) return;
    if (keep < 0) { d.n = 0; return; }
    bool up = d.dig[keep] >= '5';
    d.n = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.dig[i] == '9') --i;
    if (i < 0) {  // 999.. -> 1000..
        d.dig[0] = '1';
        d.n = 1;
        d.exp10 += 1;
    } else {
        d.dig[i] += 1;
        d.n = i + 1;
    }
}

char digit_at(const Decimal& d, int i) { return (i >= 0 && i < d.n) ? d.dig[i] : '0'; }

// A field of w columns (w = 0: as wide as its body) whose body of len
// characters fill(p) writes at p, right-aligned; a body wider than the field
// gives asterisks. The field is written in place at the end of out.
template <class Fill>
void put_field(std::string& out, int len, int w, Fill&& fill) {
    if (w > 0 && len > w) { append_stars(out, w); return; }
    const int total = w > 0 ? w : len;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(total), ' ');
    fill(out.data() + at + (total - len));
}

// Length of an Fw.d body [-][digits or 0].[d decimals] with int_digits
// digits before the decimal symbol. The 0 before the symbol is optional:
// dropped when it does not fit, as long as a digit stays in the field.
int fixed_length(bool minus, int int_digits, int w, int d, bool& lead_zero) {
    lead_zero = int_digits == 0;
    int len = (minus ? 1 : 0) + (lead_zero ? 1 : int_digits) + 1 + d;
    if (w > 0 && len > w && lead_zero && d > 0) {
        lead_zero = false;
        --len;
    }
    return len;
}

// A value that is not finite (NaN, an infinity) is no number a field can
// show: asterisks, as for a value too large, so that no text of a non-number
// reaches a file. A width-0 field takes as many as its zero would
// (zero_width).
bool non_finite(std::string& out, double x, int w, int zero_width) {
    if (std::isfinite(x)) return false;
    append_stars(out, w > 0 ? w : zero_width);
    return true;
}

}  // namespace

void append_stars(std::string& out, int w) {
    if (w > 0) out.append(static_cast<std::size_t>(w), '*');
}

void append_I(std::string& out, long long n, int w, int m) {
    char digits[24];
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    auto r = std::to_chars(digits, digits + sizeof digits, u);
    int nd = static_cast<int>(r.ptr - digits);
    char body[48];
    int len = 0;
    if (n < 0) body[len++] = '-';
    for (int i = nd; i < m && len < 20; ++i) body[len++] = '0';
    std::memcpy(body + len, digits, static_cast<std::size_t>(nd));
    len += nd;
    put_field(out, len, w, [&](char* p) { std::memcpy(p, body, static_cast<std::size_t>(len)); });
}

void append_IR(std::string& out, double x, int w, int m) {
    if (non_finite(out, x, w, m > 1 ? m : 1)) return;   // I0.m of 0: m digits, at least one
    const double t = std::trunc(x);
    if (std::fabs(t) < 0x1p63) {
        append_I(out, static_cast<long long>(t), w, m);
        return;
    }
    // Beyond a long long, every digit of the integer part is the exact
    // value's: F0.0 gives them, and the point is dropped.
    std::string digits = F(t, 0, 0);
    digits.pop_back();
    if (w > 0 && static_cast<int>(digits.size()) > w) append_stars(out, w);
    else append_A(out, digits, w);
}

void append_F(std::string& out, double x, int w, int d, char dec) {
    d = d < 0 ? 0 : (d > 300 ? 300 : d);
    if (non_finite(out, x, w, d + 2)) return;   // F0.d of 0: "0." and d digits
    const bool minus = x < 0;
    double a = std::fabs(x);
    // Usually one scaling settles the rounding: |x| x 10^d rounded to the
    // integer v, whose digits are those of the field (0 also when |x| is 0 or
    // rounds to zero; the sign stays).
    Scaled r{0, 0};
    if (a == 0.0 || scale_round(a, d, r)) {
        const int count = r.n == 0 ? 0 : digit_count(r.n);
        const int int_digits = count > d ? count - d : 0;  // before the decimal symbol
        bool lead_zero;
        const int len = fixed_length(minus, int_digits, w, d, lead_zero);
        put_field(out, len, w, [&](char* p) {
            if (minus) *p++ = '-';
            if (lead_zero) *p++ = '0';
            const std::uint64_t whole = put_digits_back(p + int_digits + 1 + d, r.n, d);
            p[int_digits] = dec;
            put_digits_back(p + int_digits, whole, int_digits);
        });
        return;
    }
    Decimal dd;
    int int_digits = 0;  // digits before the decimal symbol, 0 when the value is below 1
    to_decimal(a, d, true, dd);
    round_to(dd, dd.exp10 + d);
    if (dd.n == 0) a = 0.0;  // rounds to zero; the sign stays
    else int_digits = dd.exp10 > 0 ? dd.exp10 : 0;
    bool lead_zero;
    const int len = fixed_length(minus, int_digits, w, d, lead_zero);
    put_field(out, len, w, [&](char* p) {
        if (minus) *p++ = '-';
        for (int i = 0; i < int_digits; ++i) *p++ = digit_at(dd, i);
        if (lead_zero) *p++ = '0';
        *p++ = dec;
        for (int i = 0; i < d; ++i) *p++ = a == 0.0 ? '0' : digit_at(dd, dd.exp10 + i);
    });
}

void append_E(std::string& out, double x, int w, int d, char dec) {
    d = d < 1 ? 1 : (d > 300 ? 300 : d);
    if (non_finite(out, x, w, d + 6)) return;   // E0.d of 0: "0.", d digits, "E+00"
    Decimal dd;
    const double a = std::fabs(x);
    int ex = 0;
    // The d digits as an integer when one scaling settles them (written
    // straight into the field), else the exact digits in dd.
    std::uint64_t v = 0;
    bool fast = false;
    if (a != 0.0) {
        fast = fast_significant(a, d, v, ex);
        if (!fast) {
            to_decimal(a, d, false, dd);
            round_to(dd, d);
            ex = dd.exp10;
        }
    }
    const bool minus = x < 0;
    const int ax = ex < 0 ? -ex : ex;   // at most 324
    // [-]0.ddd then E+ee, or +eee where a three-digit exponent takes the
    // letter's place: four characters either way. The 0 is dropped when the
    // field is too narrow for it.
    bool lead_zero = true;
    int len = (minus ? 1 : 0) + 2 + d + 4;
    if (w > 0 && len > w) {
        lead_zero = false;
        --len;
    }
    put_field(out, len, w, [&](char* p) {
        if (minus) *p++ = '-';
        if (lead_zero) *p++ = '0';
        *p++ = dec;
        if (fast || a == 0.0) {   // v = 0 gives d zeros
            put_digits_back(p + d, v, d);
            p += d;
        } else {
            const int kept = dd.n < d ? dd.n : d;
            for (int i = 0; i < kept; ++i) *p++ = dd.dig[i];
            for (int i = kept; i < d; ++i) *p++ = '0';
        }
        if (ax <= 99) *p++ = 'E';
        *p++ = ex < 0 ? '-' : '+';
        if (ax > 99) *p++ = static_cast<char>('0' + ax / 100);
        *p++ = static_cast<char>('0' + ax / 10 % 10);
        *p++ = static_cast<char>('0' + ax % 10);
    });
}

void append_FE(std::string& out, double x, int w, int d, char dec) {
    const std::size_t at = out.size();
    append_F(out, x, w, d, dec);
    // Asterisks: too wide for Fw.d, or not finite (E keeps those as asterisks too).
    if (w <= 0 || out[at] != '*' || !std::isfinite(x)) return;
    out.resize(at);
    append_E(out, x, w, w - 8 > 1 ? w - 8 : 1, dec);
}

void append_A(std::string& out, std::string_view s, int w) {
    if (w <= 0) { out.append(s); return; }
    if (static_cast<int>(s.size()) >= w) { out.append(s.substr(0, static_cast<std::size_t>(w))); return; }
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s);
}

void append_L(std::string& out, bool b, int w) {
    if (w > 1) out.append(static_cast<std::size_t>(w - 1), ' ');
    out.push_back(b ? 'T' : 'F');
}

std::string I(long long n, int w, int m) { std::string s; append_I(s, n, w, m); return s; }
std::string IR(double x, int w, int m) { std::string s; append_IR(s, x, w, m); return s; }
std::string F(double x, int w, int d, char dec) { std::string s; append_F(s, x, w, d, dec); return s; }
std::string E(double x, int w, int d, char dec) { std::string s; append_E(s, x, w, d, dec); return s; }
std::string FE(double x, int w, int d, char dec) { std::string s; append_FE(s, x, w, d, dec); return s; }
std::string A(std::string_view s, int w) { std::string r; append_A(r, s, w); return r; }
std::string L(bool b, int w) { std::string s; append_L(s, b, w); return s; }

}  // namespace kavro::fmt
