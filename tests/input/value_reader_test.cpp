// The free-form value reader: list-directed items, line ends, number forms,
// and the errors of a bad value (99) and of the end of the file (90).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/run_status.h"
#include "input/input_file.h"
#include "input/soil_fixture.h"

namespace kavro {
namespace {

// A fresh job model with the report and run-message file captured and the
// input data file holding `content`, outside any block.
struct ReaderJob : test::SoilJob {
    explicit ReaderJob(const std::string& content, const char* block = "") { input(content, block); }
};

constexpr double kUnset = -777.0;

// One read of (integer, real, real) from a file, then a second read of one
// integer that shows where the first read left the file.
struct ValueCase {
    const char* name;
    const char* file;
    int status;          // 0, 190 or 199
    int i;               // expected values when status is 0 (kUnset: unchanged)
    double a, b;
    int next;            // the integer of the second read (-1: not made)
};

const ValueCase kValueCases[] = {
    {"blanks", "1 2.5 3\n", 0, 1, 2.5, 3.0, -1},
    {"commas", "1,2.5,3\n", 0, 1, 2.5, 3.0, -1},
    {"tabs and a comma after blanks", "1\t2.5 ,\t3\n", 0, 1, 2.5, 3.0, -1},
    {"signs and bare points", "-5 +.5 -4.\n", 0, -5, 0.5, -4.0, -1},
    {"E and D exponents", "1 1.0E+5 2D-3\n", 0, 1, 1.0e5, 2.0e-3, -1},
    {"exponent sign without a letter", "1 1.0+5 25.0-2\n", 0, 1, 1.0e5, 0.25, -1},
    {"lower-case exponents", "1 1e2 1d1\n", 0, 1, 100.0, 10.0, -1},
    {"underflow reads as zero", "1 1e-400 2\n", 0, 1, 0.0, 2.0, -1},
    {"null item between commas", "1,,3\n", 0, 1, kUnset, 3.0, -1},
    {"null item after blanks", "1 , , 3\n", 0, 1, kUnset, 3.0, -1},
    {"leading comma is a null item", ",2,3\n", 0, static_cast<int>(kUnset), 2.0, 3.0, -1},
    {"repeat count", "1 2*0.5\n", 0, 1, 0.5, 0.5, -1},
    {"repeated null items", "1 2*\n", 0, 1, kUnset, kUnset, -1},
    {"slash ends the read", "1 /\n9\n", 0, 1, kUnset, kUnset, 9},
    {"slash right after a value", "1 2.5/ 3\n9\n", 0, 1, 2.5, kUnset, 9},
    {"read goes on across lines", "1\n\n2.5\n3\n9\n", 0, 1, 2.5, 3.0, 9},
    {"rest of the last line is skipped", "1 2.5 3 4 junk\n9\n", 0, 1, 2.5, 3.0, 9},
    {"CR LF line ends", "1 2.5\r\n3\r\n9\r\n", 0, 1, 2.5, 3.0, 9},
    {"last line without a line end", "1 2.5 3", 0, 1, 2.5, 3.0, -1},
    {"integer written with a point", "3.0 1 1\n", 199, 0, 0, 0, -1},
    {"integer in exponent form", "1e3 1 1\n", 199, 0, 0, 0, -1},
    {"integer out of range", "2147483648 1 1\n", 199, 0, 0, 0, -1},
    {"text where a real is due", "1 abc 3\n", 199, 0, 0, 0, -1},
    {"NaN", "1 NaN 3\n", 199, 0, 0, 0, -1},
    {"Inf", "1 2 -Inf\n", 199, 0, 0, 0, -1},
    {"overflow", "1 1e999 3\n", 199, 0, 0, 0, -1},
    {"exponent without digits", "1 1.5E 3\n", 199, 0, 0, 0, -1},
    {"zero repeat count", "1 0*2 3\n", 199, 0, 0, 0, -1},
    {"end of file before any item", "", 190, 0, 0, 0, -1},
    {"end of file inside the read", "1 2.5\n\n", 190, 0, 0, 0, -1},
};

TEST(ValueReader, ListDirectedItems) {
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        ReaderJob fx(c.file);
        int i = static_cast<int>(kUnset);
        double a = kUnset, b = kUnset;
        const bool ok = Read_Values(i, a, b);
        EXPECT_EQ(ok, c.status == 0);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        if (c.status != 0) continue;
        EXPECT_EQ(i, c.i);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        if (c.next < 0) continue;
        int next = 0;
        EXPECT_TRUE(Read_Values(next));
        EXPECT_EQ(next, c.next);
    }
}

TEST(ValueReader, BadValueShowsTheLastLineRead) {
    ReaderJob fx("1\n2 x\n");
    int i = 0;
    double a = 0, b = 0;
    EXPECT_FALSE(Read_Values(i, a, b));
    EXPECT_EQ(run_status().i_Error_Code, 199);
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
                              "out-of-order\n\n2 x" + std::string(253, ' ') + "\n\n\n";
    const std::string rep = fx.report_text();
    EXPECT_EQ(rep.substr(0, block.size()), block);
    EXPECT_NE(rep.find("Kavro ended prematurely due to input error number INP00099"), std::string::npos);
    EXPECT_EQ(fx.messages_text(), block);
}

TEST(ValueReader, EndOfFileNamesTheBlock) {
    const std::string header = "\n\n**** Input Data Error No. 90 ****\n\nThe input data file ended before the keyword END.\n";
    {
        ReaderJob fx("");
        FixedText<kInputLineLength> line;
        EXPECT_FALSE(Read_Text_Line(line));
        EXPECT_EQ(run_status().i_Error_Code, 190);
        EXPECT_EQ(fx.messages_text(), header + "\n");
    }
    {
        ReaderJob fx("7\n", "TIP SHEAR");
        int n = 0, m = 0;
        EXPECT_FALSE(Read_Values(n, m));
        EXPECT_EQ(run_status().i_Error_Code, 190);
        const std::string rep = fx.report_text();
        const std::string block = header + "The file ended while reading the block TIP SHEAR.\n\n";
        EXPECT_EQ(rep.substr(0, block.size()), block);
        EXPECT_NE(rep.find("Kavro ended prematurely due to input error number INP00090"), std::string::npos);
    }
}

TEST(ValueReader, TextItems) {
    struct Case {
        const char* file;
        const char* want;
    };
    const Case cases[] = {
        {"ACI318\n", "ACI318"},
        {"ACI 318\n", "ACI"},                 // a blank ends the item
        {"  AASHTO, 5\n", "AASHTO"},
        {"Eurocode2XYZ\n", "Eurocode2XY"},     // cut to 11 characters
        {"'ACI 318'\n", "ACI 318"},           // quoted: the blank belongs to it
        {"Eurocode2/\n", "Eurocode2"},
        {"/\n", ""},                          // nothing read: stays blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ReaderJob fx(c.file);
        FixedText<11> code;
        EXPECT_TRUE(Read_Values(code));
        EXPECT_EQ(code.trimmed(), c.want);
    }
}

TEST(ValueReader, TextLines) {
    const std::string long_line(300, 'x');
    ReaderJob fx("TITLE   \r\n\tA title\twith tabs  \n" + long_line + "\nlast");
    FixedText<kInputLineLength> line;
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_TRUE(line == "TITLE");   // trailing blanks and the CR do not count
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line.trimmed(), "\tA title\twith tabs");
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line.view(), std::string(256, 'x'));   // cut at 256 characters
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line.trimmed(), "last");
    EXPECT_FALSE(Read_Text_Line(line));
    EXPECT_EQ(run_status().i_Error_Code, 190);
}

}  // namespace
}  // namespace kavro
