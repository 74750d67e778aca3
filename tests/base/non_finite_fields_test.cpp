// Every kind of number field the report and the plot file are written with,
// fed values that are no numbers (NaN, either infinity) and the largest
// finite ones: a field holds digits or asterisks, never a word.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/report_primitives.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

std::string Stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

struct Writer {
    const char* what;
    Channel& (*channel)();
    void (*write)(Channel&, double);
    // What a value that is not finite prints as, line end excluded.
    std::string not_finite;
};

const Writer kWriters[] = {
    {"F12.3", &report, [](Channel& c, double x) { c.write().f(x, 12, 3); }, Stars(12)},
    {"F0.3", &report, [](Channel& c, double x) { c.write().f(x, 0, 3); }, Stars(5)},
    {"E12.4", &report, [](Channel& c, double x) { c.write().e(x, 12, 4); }, Stars(12)},
    {"E0.4", &report, [](Channel& c, double x) { c.write().e(x, 0, 4); }, Stars(10)},
    {"F12.5 or E", &report, [](Channel& c, double x) { c.write().fe(x, 12, 5); }, Stars(12)},
    {"F0.5 or E", &report, [](Channel& c, double x) { c.write().fe(x, 0, 5); }, Stars(7)},
    {"I12 of a real", &report, [](Channel& c, double x) { c.write().ir(x, 12); }, Stars(12)},
    {"I0 of a real", &report, [](Channel& c, double x) { c.write().ir(x); }, Stars(1)},
    {"I5.3 of a real", &report, [](Channel& c, double x) { c.write().ir(x, 5, 3); }, Stars(5)},
    {"Write_Real_Width 10", &report, [](Channel&, double x) { Write_Real_Width(x, 10); }, " " + Stars(9)},
    {"Write_Real_Width 12", &report, [](Channel&, double x) { Write_Real_Width(x, 12); }, " " + Stars(11)},
    {"Write_Real_Width 20", &report, [](Channel&, double x) { Write_Real_Width(x, 20); }, " " + Stars(19)},
    {"Write_py_Point", &report, [](Channel&, double x) { Write_py_Point(x, x); },
     "  " + Stars(12) + "      " + Stars(12)},
    {"plot E15.7", &plot_file, [](Channel& c, double x) { c.write().e(x, 15, 7).e(x, 15, 7); }, Stars(30)},
    {"plot F12.3", &plot_file, [](Channel& c, double x) { c.write().f(x, 12, 3); }, Stars(12)},
};

// What the writer puts on its channel for x, line end excluded.
std::string Written(const Writer& w, double x, char decimal) {
    JobDir dir;
    const auto file = dir.path() / "out.txt";
    Channel& ch = w.channel();
    EXPECT_TRUE(ch.open(file.string()));
    ch.set_decimal(decimal);
    w.write(ch, x);
    ch.close();   // ends a line the writer left open
    ch.set_decimal('.');
    std::string text = test::Read_File(file);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// A word where a number should be: NaN, nan, inf, Infinity, Not-a-Number.
bool Holds_A_Word(const std::string& text) {
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'E') return true;
    return false;
}

// Whether every field of the text is asterisks or reads back as x (to the
// digits an exponent field keeps, compared as logarithms: the largest double
// rounded to five digits is no double); a three-digit exponent has no E.
bool Fields_Read_As(const std::string& text, double x) {
    std::size_t at = 0;
    int fields = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = text.find(' ', at);
        std::string field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end;
        ++fields;
        if (field.find_first_not_of('*') == std::string::npos) continue;
        for (char& c : field)
            if (c == ',') c = '.';
        std::size_t e = field.find('E');
        if (e == std::string::npos) e = field.find_first_of("+-", 1);
        const std::string mantissa = field.substr(0, e);
        const std::string exponent = e == std::string::npos ? "0" : field.substr(field[e] == 'E' ? e + 1 : e);
        char* stop_m = nullptr;
        char* stop_e = nullptr;
        const double m = std::strtod(mantissa.c_str(), &stop_m);
        const long ex = std::strtol(exponent.c_str(), &stop_e, 10);
        if (*stop_m != '\0' || *stop_e != '\0' || m == 0.0 || (m < 0.0) != (x < 0.0)) return false;
        if (!(std::fabs(std::log10(std::fabs(m)) + static_cast<double>(ex) - std::log10(std::fabs(x))) < 1e-3))
            return false;
    }
    return fields > 0;
}

TEST(NumberFields, NeverHoldAWord) {
    for (const Writer& w : kWriters) {
        for (char decimal : {'.', ','}) {
            for (double x : {kNaN, -kNaN, kInf, -kInf}) {
                const std::string text = Written(w, x, decimal);
                EXPECT_EQ(text, w.not_finite) << w.what << " of " << x << " with " << decimal;
            }
            for (double x : {kMax, -kMax, 1e300, -1e300}) {
                const std::string text = Written(w, x, decimal);
                EXPECT_FALSE(Holds_A_Word(text)) << w.what << " of " << x << ": " << text;
                EXPECT_TRUE(Fields_Read_As(text, x)) << w.what << " of " << x << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace kavro
