#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/format.h"

namespace kavro::fmt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RealCase {
    double x;
    int w, d;
    char dec;
    const char* want;
};

const RealCase kFixed[] = {
    {3.14159, 8, 3, '.', "   3.142"},
    {-0.5, 6, 2, '.', " -0.50"},
    {1000.0, 5, 2, '.', "*****"},          // does not fit
    {0.5, 4, 3, '.', ".500"},              // the leading 0 is dropped when it does not fit
    {-0.5, 5, 3, '.', "-.500"},
    {12345.6, 11, 0, '.', "     12346."},  // Fw.0 ends in the decimal symbol
    {2.5, 3, 0, '.', " 3."},               // exact tie: away from zero
    {-2.5, 4, 0, '.', " -3."},
    {0.125, 5, 2, '.', " 0.13"},
    {2.675, 5, 2, '.', " 2.67"},           // binary value lies below the tie
    {1.005, 5, 2, '.', " 1.00"},
    {0.9996, 6, 3, '.', " 1.000"},         // carry into the integer part
    {9.9999, 5, 2, '.', "10.00"},
    {99.999, 5, 2, '.', "*****"},
    {0.0, 6, 4, '.', "0.0000"},
    {-0.0001, 6, 2, '.', " -0.00"},        // a negative value keeps its sign
    {5.0, 11, 6, '.', "   5.000000"},
    {3.14159, 8, 3, ',', "   3,142"},
    {0.0, 0, 4, '.', "0.0000"},            // F0.d: as many columns as needed
    {123.456, 0, 1, '.', "123.5"},
    {-0.25, 0, 1, '.', "-0.3"},
    {1e-20, 8, 3, '.', "   0.000"},
    {kNaN, 8, 3, '.', "********"},
    {kInf, 6, 1, '.', "******"},
    {-kInf, 6, 1, '.', "******"},
    {kNaN, 0, 3, '.', "*****"},             // F0.d: as many as 0.ddd takes
    // More than 31 significant digits: every digit is the exact binary value's.
    {1e40, 0, 1, '.', "10000000000000000303786028427003666890752.0"},
    {0.1, 40, 35, '.', "   0.10000000000000000555111512312578270"},
};

TEST(FixedField, Cases) {
    for (const auto& c : kFixed)
        EXPECT_EQ(F(c.x, c.w, c.d, c.dec), c.want) << "x=" << c.x << " F" << c.w << "." << c.d;
}

// A fixed field that its value outgrows: the same columns in exponent form
// with w - 8 digits; a value that fits, and a value that is not a number, as
// the fixed field prints them.
const RealCase kFixedOrExponent[] = {
    {9999999999.9, 12, 1, '.', "9999999999.9"},
    {-999999999.9, 12, 1, '.', "-999999999.9"},
    {10000000000.0, 12, 1, '.', "  0.1000E+11"},
    {-232900.123456, 12, 5, '.', " -0.2329E+06"},
    {-99999.99999, 12, 5, '.', "-99999.99999"},
    {-99999.999996, 12, 5, '.', " -0.1000E+06"},   // rounds out of the fixed field
    {1234567.5, 12, 5, ',', "  0,1235E+07"},
    {0.5, 2, 1, '.', ".5"},                         // the 0 goes, the value fits
    {1234.5, 9, 5, '.', "  0.1E+04"},                // a narrow field keeps one digit
    {kNaN, 12, 5, '.', "************"},
    {kInf, 12, 5, '.', "************"},
    {1.0e30, 0, 3, '.', "1000000000000000019884624838656.000"},   // F0.d always fits
};
TEST(FixedOrExponentField, Cases) {
    for (const auto& c : kFixedOrExponent)
        EXPECT_EQ(fmt::FE(c.x, c.w, c.d, c.dec), c.want) << "x=" << c.x << " FE" << c.w << "." << c.d;
}

const RealCase kExponent[] = {
    {1.5e10, 11, 4, '.', " 0.1500E+11"},
    {-1.5e10, 11, 4, '.', "-0.1500E+11"},
    {-1.5e10, 10, 4, '.', "-.1500E+11"},   // the leading 0 is dropped when it does not fit
    {2e-6, 11, 4, '.', " 0.2000E-05"},
    {0.0, 12, 4, '.', "  0.0000E+00"},
    {1e100, 12, 4, '.', "  0.1000+101"},   // three-digit exponent replaces the E
    {1e-100, 12, 4, '.', "  0.1000E-99"},
    {1.2345e-101, 12, 4, '.', "  0.1235-100"},
    {999995.0, 11, 4, '.', " 0.1000E+07"}, // rounding carries into the exponent
    {0.125, 9, 2, '.', " 0.13E+00"},
    {1234.5, 15, 7, '.', "  0.1234500E+04"},
    {1.5, 11, 4, ',', " 0,1500E+01"},
    {1.5e10, 8, 4, '.', "********"},
    {kNaN, 11, 4, '.', "***********"},
    {kInf, 11, 4, '.', "***********"},
};

TEST(ExponentField, Cases) {
    for (const auto& c : kExponent)
        EXPECT_EQ(E(c.x, c.w, c.d, c.dec), c.want) << "x=" << c.x << " E" << c.w << "." << c.d;
}

struct IntCase {
    long long n;
    int w, m;
    const char* want;
};

const IntCase kIntegers[] = {
    {7, 10, 0, "         7"}, {-42, 5, 0, "  -42"}, {123456, 5, 0, "*****"}, {0, 0, 0, "0"},
    {-12, 0, 0, "-12"},      {5, 4, 3, " 005"},    {25, 5, 5, "00025"},    {-2147483648LL, 0, 0, "-2147483648"},
};

TEST(IntegerField, Cases) {
    for (const auto& c : kIntegers) EXPECT_EQ(I(c.n, c.w, c.m), c.want) << "n=" << c.n << " I" << c.w << "." << c.m;
}

TEST(TextAndLogicalFields, Cases) {
    EXPECT_EQ(A("abc", 5), "  abc");
    EXPECT_EQ(A("abcdef", 3), "abc");
    EXPECT_EQ(A("abc", 0), "abc");
    EXPECT_EQ(L(true, 3), "  T");
    EXPECT_EQ(L(false, 1), "F");
}

}  // namespace
}  // namespace kavro::fmt
