/*
 * Reads the job's input data file one line at a time and turns each line's list-directed items
 * into integers, reals or texts. InputFile, kept in module storage and reached through
 * input_file(), owns the open file and a 256-character buffer holding the current line.
 * Read_Value_Items runs an ItemScanner over each new line and hands each item to Parse_Integer or
 * Parse_Real, or to the target's own text assignment. Each failure reports its Input Error number
 * and returns false from Stop_Input_Error. open must come before any read, and set_block names the
 * block that Input Error 90 reports.
 */
#include "input/input_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "base/channels.h"
#include "base/format.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/read_input_data.h"

namespace kavro {

InputFile& input_file() { return Module_Storage<InputFile>::get(); }

bool InputFile::open(const std::string& path) {
    close();
    fp_ = std::fopen(path.c_str(), "rb");
    if (!fp_) return false;
    // Windows editors begin a UTF-8 file with a byte-order mark: no part of
    // the first line.
    unsigned char bom[3] = {};
    // Fewer than three bytes, or three that are not EF BB BF, are part of the first line:
    // rewinding keeps them, so a two-byte file "1\n" is still read whole.
    if (std::fread(bom, 1, 3, fp_) != 3 || bom[0] != 0xEF || bom[1] != 0xBB || bom[2] != 0xBF) std::rewind(fp_);
    // Asked of the file system: ftell gives a long, 32 bits on Windows.
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    size_ = ec || bytes > static_cast<std::uintmax_t>(std::numeric_limits<std::int64_t>::max())
                ? -1
                : static_cast<std::int64_t>(bytes);
    // Clearing the block name keeps an Input Error 90 in this file from naming a block of the file
    // read before it.
    len_ = 0;
    block_.assign("");
    return true;
}

void InputFile::close() {
    if (fp_) std::fclose(fp_);
    fp_ = nullptr;
    len_ = 0;
    block_.assign("");
}

bool InputFile::next_line() {
    len_ = 0;
    if (!fp_) return false;
    int c = std::fgetc(fp_);
    // End of file only counts at the start of a line; a last line with no line end still returns
    // true.
    if (c == EOF) return false;
    bool cr = false;   // a CR is kept only while it is not the last character
    while (c != EOF && c != '\n') {
        // Characters past the 256th are still read but not stored, so the next call starts at the
        // following line.
        if (len_ < kInputLineLength) line_[len_++] = static_cast<char>(c);
        cr = c == '\r';
        c = std::fgetc(fp_);
    }
    // Only a CR that was the line's last character goes: "AB\r\n" stores 3 characters and ends
    // with length 2, while a CR inside "A\rB" stays.
    if (cr && len_ > 0 && line_[len_ - 1] == '\r') --len_;
    return true;
}

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Input Error 90: the file ended before "END" or inside a block.
[[nodiscard]] bool Stop_End_Of_File() {
    constexpr std::string_view kBeforeEnd = "The input data file ended before the keyword END.";
    const std::string_view block = input_file().block();
    // An empty block name means the file ended between blocks, so the second line of the message
    // is left out.
    if (block.empty()) {
        Write_Message_And_Report({"", "", "**** Input Data Error No. 90 ****", "", kBeforeEnd, ""});
    } else {
        const std::string inside = "The file ended while reading the block " + std::string(block) + ".";
        Write_Message_And_Report({"", "", "**** Input Data Error No. 90 ****", "", kBeforeEnd, inside, ""});
    }
    return Stop_Input_Error(90);
}

// The items of the current line, one at a time, in list-directed form.
class ItemScanner {
public:
    explicit ItemScanner(std::string_view line) : s_(line) {}

    // Null is an item left empty, which leaves its target unchanged; Slash ends the read early.
    enum class Token { Value, Null, Slash, EndOfLine };

    // Next item of the line. A Value leaves its text in value(); a repeat count
    // r* makes the next r calls return the same token.
    Token next() {
        if (repeat_ > 0) {
            --repeat_;
            return repeat_token_;
        }
        // After a value, blanks and one comma separate it from the next item.
        std::size_t i = p_;
        while (i < s_.size() && Is_Blank(s_[i])) ++i;
        if (i >= s_.size()) { p_ = i; return Token::EndOfLine; }
        if (s_[i] == ',') {
            // A comma with no value before it is a null item of its own. "1,,2" scans as Value,
            // Null, Value, ",5" as Null, Value, and "5," as Value then EndOfLine with no trailing
            // null.
            if (!after_value_) { p_ = i + 1; return Token::Null; }   // ",," or a leading comma
            ++i;
            while (i < s_.size() && Is_Blank(s_[i])) ++i;
            after_value_ = false;
            if (i >= s_.size()) { p_ = i; return Token::EndOfLine; }
            if (s_[i] == ',') { p_ = i + 1; return Token::Null; }
        }
        if (s_[i] == '/') { p_ = i + 1; return Token::Slash; }
        std::size_t j = i;
        if (s_[i] == '\'' || s_[i] == '"') {
            const char q = s_[i];
            j = i + 1;
            while (j < s_.size() && s_[j] != q) ++j;
            value_ = s_.substr(i + 1, j - i - 1);
            // A quote with no closing mate takes the rest of the line as the text.
            p_ = j < s_.size() ? j + 1 : j;
            after_value_ = true;
            return Token::Value;
        }
        while (j < s_.size() && !Is_Blank(s_[j]) && s_[j] != ',' && s_[j] != '/') ++j;
        std::string_view item = s_.substr(i, j - i);
        p_ = j;
        after_value_ = true;
        // r*v: r copies of v; r*: r null items.
        std::size_t star = item.find('*');
        // The star must follow at least one digit. "3*2.5" returns "2.5" three times and "2*"
        // returns two Nulls. "*5", or a count that is not a positive integer such as "a*b", stays
        // one plain value text.
        if (star != std::string_view::npos && star > 0) {
            int r = 0;
            auto [ptr, ec] = std::from_chars(item.data(), item.data() + star, r);
            if (ec == std::errc() && ptr == item.data() + star && r > 0) {
                std::string_view rest = item.substr(star + 1);
                repeat_token_ = rest.empty() ? Token::Null : Token::Value;
                repeat_ = r - 1;
                value_ = rest;
                return repeat_token_;
            }
        }
        value_ = item;
        return Token::Value;
    }

    std::string_view value() const { return value_; }

private:
    std::string_view s_;
    std::size_t p_ = 0;
    bool after_value_ = false;
    std::string_view value_;
    int repeat_ = 0;
    Token repeat_token_ = Token::Null;
};

bool Parse_Integer(std::string_view t, int& out) {
    if (t.empty()) return false;
    std::size_t i = 0;
    bool neg = false;
    if (t[0] == '+' || t[0] == '-') { neg = t[0] == '-'; i = 1; }
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        // The bound 2147483648 lets "-2147483648" through; the positive form of that value is
        // refused by the int range check below.
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Reals: [sign] digits [. digits] [exponent], where the exponent is E or D with
// an optional sign, or a sign alone (the form 1.0+5).
bool Parse_Real(std::string_view t, double& out) {
    char buf[96];
    std::size_t n = 0;
    std::size_t i = 0;
    // The copy into buf can add one 'e' beyond the input's length, so input shorter than 94
    // characters keeps n within the 96-byte buffer.
    if (t.empty() || t.size() >= sizeof buf - 2) return false;
    // from_chars takes no leading plus: keep only a minus.
    if (t[i] == '+' || t[i] == '-') {
        if (t[i] == '-') buf[n++] = '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') buf[n++] = t[i++], ++digits;
    if (i < t.size() && t[i] == '.') {
        buf[n++] = t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') buf[n++] = t[i++], ++digits;
    }
    // A sign or point alone, such as "-" or ".", is refused; ".5" and "5." both read.
    if (digits == 0) return false;
    if (i < t.size()) {
        char c = t[i];
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D') ++i;
        else if (c != '+' && c != '-') return false;
        buf[n++] = 'e';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) buf[n++] = t[i++];
        std::size_t exp_digits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') buf[n++] = t[i++], ++exp_digits;
        // The exponent needs digits and must end the item, so "1.0E" and "1.0E5x" are refused.
        if (exp_digits == 0 || i != t.size()) return false;
    }
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(buf, buf + n, v);
    if (ptr != buf + n) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a usable value.
        bool tiny = false;
        // A range error counts as underflow only when the exponent is negative: "1e-400" reads as
        // 0, and "1e400" is refused.
        for (std::size_t k = 0; k < n; ++k)
            if (buf[k] == 'e') tiny = k + 1 < n && buf[k + 1] == '-';
        if (!tiny) return false;
        v = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool Read_Text_Line(FixedText<kInputLineLength>& text) {
    InputFile& f = input_file();
    if (!f.next_line()) return Stop_End_Of_File();
    text.assign(f.line());
    return true;
}

bool Read_Value_Items(const ValueItem* items, int count) {
    InputFile& f = input_file();
    int k = 0;
    while (k < count) {
        if (!f.next_line()) return Stop_End_Of_File();
        ItemScanner scan(f.line());
        while (k < count) {
            ItemScanner::Token tok = scan.next();
            // A line that runs out before all items are read hands the read on to the next line;
            // whatever follows the last item needed on a line is never scanned.
            if (tok == ItemScanner::Token::EndOfLine) break;   // go on with the next line
            if (tok == ItemScanner::Token::Slash) return true;
            // A null item still takes its place in the order, so its target keeps its earlier
            // value.
            if (tok == ItemScanner::Token::Null) { ++k; continue; }
            const ValueItem& it = items[k];
            bool ok = true;
            switch (it.kind) {
                case ValueItem::Kind::Integer: ok = Parse_Integer(scan.value(), *static_cast<int*>(it.target)); break;
                case ValueItem::Kind::Real: ok = Parse_Real(scan.value(), *static_cast<double*>(it.target)); break;
                case ValueItem::Kind::Text: it.assign_text(it.target, scan.value()); break;
            }
            // Text items take any characters, so only integers and reals can fail here; Input
            // Error 99 shows the whole line.
            if (!ok) return Stop_Unrecognized_Line(f.line());
            ++k;
        }
    }
    return true;
}

FixedText<7> InputFile::read_first_value() {
    FixedText<7> value;
    while (next_line()) {
        ItemScanner scan(line());
        ItemScanner::Token tok = scan.next();
        // Blank lines are skipped. On the first line that is not blank, a leading comma or slash
        // returns a blank value, and so does reaching the end of the file.
        if (tok == ItemScanner::Token::EndOfLine) continue;   // a blank line holds no value
        if (tok == ItemScanner::Token::Value) value.assign(scan.value());
        return value;
    }
    return value;
}

bool Stop_Unrecognized_Line(std::string_view line) {
    FixedText<kInputLineLength> as_read(line);
    const std::string cause = Title_Keyword_Note();
    // The same text goes to the report first and then to the message file. The note from
    // Title_Keyword_Note is added only when it is not empty.
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a("***** Input Error No. 99 *****").nl(2).a(
            "The following line is unrecognized or is out-of-order").nl(2).a(as_read.view()).nl(2);
        if (!cause.empty()) ch->write().a(cause);
    }
    return Stop_Input_Error(99);
}

bool Stop_Count_Out_Of_Range(long long n, std::string_view keyword, long long lo, long long hi) {
    std::string text = "The count " + fmt::I(n) + " read in block " + std::string(keyword) + " must lie between " +
                       fmt::I(lo) + " and " + fmt::I(hi) + ".";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 91 ****", "", text, ""});
    return Stop_Input_Error(91);
}

bool Code_Is_One_Of(std::string_view block, std::string_view item, int value, std::initializer_list<int> allowed) {
    std::string list;
    // The first match returns at once, so the partly built list is only used when no code matches.
    // For value 3 with allowed {1, 2}, the message reads "...: the <item> 3 is not one of 1, 2."
    for (int a : allowed) {
        if (a == value) return true;
        if (!list.empty()) list += ", ";
        list += fmt::I(a);
    }
    const std::string text =
        std::string(block) + ": the " + std::string(item) + " " + fmt::I(value) + " is not one of " + list + ".";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 69 ****", "", text, ""});
    return Stop_Input_Error(69);
}

}  // namespace kavro
