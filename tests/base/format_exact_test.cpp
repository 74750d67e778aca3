// The F and E fields against a reference that rounds the exact decimal
// expansion of the binary value (every double has a finite one): a digit 5 or
// more after the cut rounds away from zero, which is rounding to nearest with
// ties away from zero. The formatter takes shorter ways to the same digits;
// this holds it to every digit over values chosen to find a wrong shortcut:
// exact ties and their neighbours, short decimals ending in 5, carries,
// random bit patterns, subnormals, the largest and smallest doubles, signed
// zeros and the non-finite values.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/format.h"

namespace kavro::fmt {
namespace {

// |x| = 0.d1 d2 d3 ... x 10^exp10, all significant digits of the binary value.
struct Exact {
    std::string digits;
    int exp10 = 0;
};

Exact Exact_Digits(double a) {
    std::vector<char> buf(1200);
    // 767 significant digits are the most any double has.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, 800);
    const std::string s(buf.data(), r.ptr);
    Exact e;
    const std::size_t at = s.find('e');
    for (std::size_t i = 0; i < at; ++i)
        if (s[i] != '.') e.digits.push_back(s[i]);
    e.exp10 = std::stoi(s.substr(at + 1)) + 1;
    return e;
}

// The first `keep` digits of the exact value, rounded; exp10 goes up by one
// when the rounding carries into a new leading digit. keep < 0 gives nothing.
Exact Round_Exact(Exact e, int keep) {
    if (keep < 0) return Exact{"", e.exp10};
    const bool up = keep < static_cast<int>(e.digits.size()) && e.digits[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = e.digits.substr(0, static_cast<std::size_t>(keep));
    kept.resize(static_cast<std::size_t>(keep), '0');
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            if (keep > 0) kept.pop_back();
            ++e.exp10;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    e.digits = kept;
    return e;
}

std::string Fit(const std::string& body, int w, std::size_t optional_zero) {
    if (w <= 0) return body;
    std::string b = body;
    if (static_cast<int>(b.size()) > w && optional_zero != std::string::npos) b.erase(optional_zero, 1);
    if (static_cast<int>(b.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - b.size(), ' ') + b;
}

// The exact digits of x, computed once for all the fields of one value.
Exact Digits_Of(double x) { return std::isfinite(x) && x != 0.0 ? Exact_Digits(std::fabs(x)) : Exact{}; }

std::string Reference_F(double x, const Exact& e, int w, int d) {
    if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(w > 0 ? w : d + 2), '*');
    std::string ip = "0", fp(static_cast<std::size_t>(d), '0');
    if (x != 0.0) {
        const Exact r = Round_Exact(e, e.exp10 + d);
        // Digits of the rounded value placed around the decimal point.
        std::string all = r.digits;
        int point = r.exp10;   // digits before the point
        if (point < 0) {
            all.insert(0, static_cast<std::size_t>(-point), '0');
            point = 0;
        }
        all.resize(static_cast<std::size_t>(point + d), '0');
        ip = point > 0 ? all.substr(0, static_cast<std::size_t>(point)) : std::string(1, '0');
        fp = all.substr(static_cast<std::size_t>(point));
    }
    std::string body = std::signbit(x) && x != 0.0 ? "-" : "";
    const std::size_t zero_at = body.size();
    body.append(ip).push_back('.');
    body.append(fp);
    const bool zero_optional = ip == "0" && d > 0;
    return Fit(body, w, zero_optional ? zero_at : std::string::npos);
}

std::string Reference_E(double x, const Exact& e, int w, int d) {
    if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(w > 0 ? w : d + 6), '*');
    std::string mant(static_cast<std::size_t>(d), '0');
    int ex = 0;
    if (x != 0.0) {
        const Exact r = Round_Exact(e, d);
        mant = r.digits;
        ex = r.exp10;
    }
    std::string body = std::signbit(x) && x != 0.0 ? "-" : "";
    const std::size_t zero_at = body.size();
    body.append("0.").append(mant);
    const int ax = std::abs(ex);
    if (ax <= 99) body += "E";
    body += ex < 0 ? "-" : "+";
    if (ax < 10) body += "0";
    body += std::to_string(ax);
    return Fit(body, w, zero_at);
}

// Values that put a cut point exactly on, or next to, the binary value.
std::vector<double> Values() {
    std::vector<double> v = {0.0,
                             -0.0,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             std::nextafter(std::numeric_limits<double>::min(), 0.0),
                             2.2250738585072e-308,
                             4.9e-320,
                             1e300,
                             -1e-300,
                             9.999999999999999e22,
                             999999.5,
                             999995.0,
                             0.95,
                             0.9996,
                             9.9999,
                             99.9995,
                             2.675,
                             1.005,
                             0.3 * 3,
                             0.1 + 0.2};
    // Exact ties: odd multiples of powers of two, and of five times powers of
    // ten, with their neighbours on both sides.
    for (int n = 1; n <= 400; n += 2) {
        for (int j = 1; j <= 14; ++j) {
            const double t = std::ldexp(static_cast<double>(n), -j);
            v.insert(v.end(), {t, -t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)});
        }
        for (double scale = 1.0; scale <= 1e15; scale *= 10.0) {
            const double t = 5.0 * n * scale;
            v.insert(v.end(), {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)});
        }
    }
    // Short decimals as a user types them, many ending in 5: their shortest
    // digits end at a tie although the binary value lies beside it.
    for (int m = 1; m <= 2000; m += 7) {
        for (int e = -12; e <= 12; e += 3) {
            const std::string text = std::to_string(m) + "5e" + std::to_string(e);
            double t = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), t);
            v.insert(v.end(), {t, -t});
        }
    }
    // Random finite bit patterns (every exponent alike) and random values of
    // the sizes a results table holds.
    std::mt19937_64 rng(20261214);
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t bits = rng();
        double t = 0.0;
        std::memcpy(&t, &bits, sizeof t);
        if (std::isfinite(t)) v.push_back(t);
    }
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-14, 14);
    for (int i = 0; i < 4000; ++i) v.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    return v;
}

TEST(FieldDigits, EqualTheRoundedExactValue) {
    const std::vector<double> values = Values();
    int compared = 0, wrong = 0;
    for (double x : values) {
        const Exact exact = Digits_Of(x);
        for (int w : {0, 12}) {
            // Up to 22 decimals: the most that one scaling by an exact power
            // of ten settles, so both ways to the digits are held to the reference.
            for (int d = 0; d <= 22; ++d) {
                const std::string f = F(x, w, d), fr = Reference_F(x, exact, w, d);
                ++compared;
                if (f != fr && ++wrong <= 20) ADD_FAILURE() << "F" << w << "." << d << " of " << x << ": " << f << " want " << fr;
                if (d == 0) continue;
                const std::string e = E(x, w, d), er = Reference_E(x, exact, w, d);
                ++compared;
                if (e != er && ++wrong <= 20) ADD_FAILURE() << "E" << w << "." << d << " of " << x << ": " << e << " want " << er;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << compared << " fields";
}

// The reference itself, on values whose fields are known by hand.
TEST(FieldDigits, ReferenceAgreesWithHandValues) {
    auto f = [](double x, int w, int d) { return Reference_F(x, Digits_Of(x), w, d); };
    auto e = [](double x, int w, int d) { return Reference_E(x, Digits_Of(x), w, d); };
    EXPECT_EQ(f(2.5, 3, 0), " 3.");
    EXPECT_EQ(f(2.675, 5, 2), " 2.67");   // 2.67499999...
    EXPECT_EQ(f(-0.5, 5, 3), "-.500");
    EXPECT_EQ(f(9.9999, 5, 2), "10.00");
    EXPECT_EQ(f(0.4, 0, 0), "0.");
    EXPECT_EQ(f(-0.0, 6, 2), "  0.00");
    EXPECT_EQ(e(999995.0, 11, 4), " 0.1000E+07");
    EXPECT_EQ(e(0.125, 9, 2), " 0.13E+00");
    EXPECT_EQ(e(1.2345e-101, 12, 4), "  0.1235-100");
    EXPECT_EQ(e(0.0, 11, 4), " 0.0000E+00");
}

}  // namespace
}  // namespace kavro::fmt
