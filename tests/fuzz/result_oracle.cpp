#include "result_oracle.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace kavro::fuzz {

namespace {

constexpr std::string_view kCaseTitle = "Computed Values of Pile Loading and Deflection";
constexpr std::string_view kCaseEnd = "Number of zero deflection points = ";
// The plot tag stands from column 105; the values before it.
constexpr std::size_t kPlotTagColumn = 104;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        out.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return out;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A value that is no number, as the engine's writers print one: the
// report's "Not-a-Number" (cut to its field, at least "Not-a-Nu"), a
// width-0 field's "NaN", an infinity spelt out, or a field of asterisks (a
// full field touches the one before it: no blank need part them).
bool Holds_Non_Number(std::string_view values) {
    if (Contains(values, "Not-a-N") || Contains(values, "NaN") || Contains(values, "**")) return true;
    std::size_t at = 0;
    while (at < values.size()) {
        while (at < values.size() && values[at] == ' ') ++at;
        std::size_t end = at;
        while (end < values.size() && values[end] != ' ') ++end;
        const std::string_view token = values.substr(at, end - at);
        at = end;
        for (std::string_view word : {"nan", "Inf", "inf", "Infinity", "-Infinity", "-inf", "-Inf"})
            if (token == word) return true;
    }
    return false;
}

// Message boxes inside a case's block (the balance warnings) are framed by
// asterisks of their own.
bool Message_Line(std::string_view line) { return Contains(line, "Warning") || Contains(line, "Error"); }

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Oracle_Verdict Judge_Run(int result, std::string_view report, std::string_view plot) {
    Oracle_Verdict v;
    if (result > 0) return v;   // an error ended the run: its results are not claimed
    const std::vector<std::string_view> rep = Lines(report);
    bool in_case = false;
    for (std::size_t k = 0; k < rep.size(); ++k) {
        const std::string_view line = rep[k];
        if (Contains(line, kCaseTitle)) in_case = true;
        if (!in_case) continue;
        if (!Message_Line(line) && Holds_Non_Number(line)) {
            v.finding = true;
            v.where = "report line " + std::to_string(k + 1) + ": " + std::string(line);
            return v;
        }
        if (Contains(line, kCaseEnd)) in_case = false;
    }
    const std::vector<std::string_view> plt = Lines(plot);
    for (std::size_t k = 0; k < plt.size(); ++k) {
        const std::string_view line = plt[k];
        if (line.size() <= kPlotTagColumn) continue;
        const std::string_view tag = line.substr(kPlotTagColumn);
        if (tag.rfind("Line 10(", 0) != 0 && tag.rfind("Line 13", 0) != 0) continue;
        if (Holds_Non_Number(line.substr(0, kPlotTagColumn))) {
            v.finding = true;
            v.where = "plot line " + std::to_string(k + 1) + ": " + std::string(line);
            return v;
        }
    }
    return v;
}

Oracle_Verdict Judge_Job_Files(int result, const std::filesystem::path& report_file,
                               const std::filesystem::path& plot_file) {
    return Judge_Run(result, Read(report_file), Read(plot_file));
}

}  // namespace kavro::fuzz
