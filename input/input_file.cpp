#include "input/input_file.h"

namespace kavro {

InputFile& input_file() {
    static InputFile f;
    return f;
}

bool InputFile::open(const std::string& path) {
    close();
    fp_ = std::fopen(path.c_str(), "rb");
    if (!fp_) return false;
    size_ = -1;
    if (std::fseek(fp_, 0, SEEK_END) == 0) {
        size_ = std::ftell(fp_);
        std::fseek(fp_, 0, SEEK_SET);
    }
    len_ = 0;
    return true;
}

void InputFile::close() {
    if (fp_) std::fclose(fp_);
    fp_ = nullptr;
    len_ = 0;
}

bool InputFile::next_line() {
    len_ = 0;
    if (!fp_) return false;
    int c = std::fgetc(fp_);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (len_ < kInputLineLength) line_[len_++] = static_cast<char>(c);
        c = std::fgetc(fp_);
    }
    if (len_ > 0 && line_[len_ - 1] == '\r') --len_;
    return true;
}

namespace {
bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }
}  // namespace

FixedText<7> InputFile::read_first_value() {
    FixedText<7> value;
    while (next_line()) {
        std::string_view s = line();
        std::size_t i = 0;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i == s.size()) continue;   // a blank line holds no value: go on to the next
        if (s[i] == ',' || s[i] == '/') return value;   // a null value or the end of the read
        char quote = (s[i] == '\'' || s[i] == '"') ? s[i] : '\0';
        std::size_t j = i + (quote ? 1 : 0);
        std::size_t k = j;
        if (quote) while (k < s.size() && s[k] != quote) ++k;
        else while (k < s.size() && !is_separator(s[k]) && s[k] != '/') ++k;
        value.assign(s.substr(j, k - j));
        return value;
    }
    return value;
}

}  // namespace kavro
