#include "result_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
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

// The balance: a share of the largest term twice the engine's.
constexpr double kBalanceShare = 0.10;
constexpr std::string_view kBalanceWarning = "The computed pile response does not balance the applied loads";
// Distributed lateral loads enter the balance but not the plot.
constexpr std::string_view kNoDistributedLoads = " - No distributed lateral loads are entered";
constexpr std::string_view kLRFDDistributedLoads = "Distributed Lateral Loads for LRFD:";
constexpr std::size_t kPlotField = 15;

// A number as the report or the plot prints it, with a point or a comma.
bool Read_Number(std::string_view text, double& v) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    const char* begin = s.c_str();
    while (*begin == ' ') ++begin;
    char* end = nullptr;
    v = std::strtod(begin, &end);
    return end != begin && std::isfinite(v);
}

// The axial load of each case block of the report: the head-condition line
// "Axial ... = value"; NaN where a block (or the whole report) has none.
std::vector<double> Case_Axial_Loads(const std::vector<std::string_view>& report) {
    std::vector<double> loads;
    bool in_case = false;
    for (const std::string_view line : report) {
        if (Contains(line, kCaseTitle)) {
            loads.push_back(std::nan(""));
            in_case = true;
        }
        if (Contains(line, kCaseEnd)) in_case = false;
        if (!in_case || line.rfind("Axial ", 0) != 0) continue;
        const std::size_t eq = line.find("= ");
        double v = 0.0;
        if (eq != std::string_view::npos && std::isnan(loads.back()) && Read_Number(line.substr(eq + 2, 12), v))
            loads.back() = v;
    }
    return loads;
}

// The first case that does not balance, as "case k: ...", or "".
std::string Unbalanced_Case(const std::vector<std::vector<Plot_Node>>& cases, const std::vector<double>& axial) {
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const std::vector<Plot_Node>& n = cases[c];
        if (n.size() < 2) continue;
        const Plot_Node& head = n.front();
        const Plot_Node& tip = n.back();
        double soil = 0.0, soil_abs = 0.0, moment = 0.0, moment_abs = 0.0;
        for (std::size_t k = 0; k + 1 < n.size(); ++k) {
            const double dz = n[k + 1].depth - n[k].depth;
            const double z0 = n[k].depth - head.depth, z1 = n[k + 1].depth - head.depth;
            soil += 0.5 * (n[k].p + n[k + 1].p) * dz;
            soil_abs += 0.5 * (std::fabs(n[k].p) + std::fabs(n[k + 1].p)) * dz;
            moment += 0.5 * (z0 * n[k].p + z1 * n[k + 1].p) * dz;
            moment_abs += 0.5 * (std::fabs(z0 * n[k].p) + std::fabs(z1 * n[k + 1].p)) * dz;
        }
        const double force = head.V + soil - tip.V;
        const double force_scale = std::max({std::fabs(head.V), std::fabs(tip.V), soil_abs});
        if (std::fabs(force) > kBalanceShare * force_scale)
            return "case " + std::to_string(c + 1) + ": lateral forces " + std::to_string(force) + " of " +
                   std::to_string(force_scale);
        if (c >= axial.size() || std::isnan(axial[c])) continue;
        const double L = tip.depth - head.depth;
        const double couple = axial[c] * (tip.y - head.y);
        const double sum = head.M + L * tip.V - moment - couple;
        const double scale = std::max({std::fabs(head.M), std::fabs(L * tip.V), moment_abs, std::fabs(couple)});
        if (std::fabs(sum) > kBalanceShare * scale)
            return "case " + std::to_string(c + 1) + ": moments " + std::to_string(sum) + " of " + std::to_string(scale);
    }
    return "";
}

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
    if (Contains(report, kBalanceWarning) || !Contains(report, kNoDistributedLoads) ||
        Contains(report, kLRFDDistributedLoads))
        return v;
    const std::string unbalanced = Unbalanced_Case(Plot_Case_Nodes(plot), Case_Axial_Loads(rep));
    if (!unbalanced.empty()) {
        v.finding = true;
        v.where = "balance of " + unbalanced;
    }
    return v;
}

std::vector<std::vector<Plot_Node>> Plot_Case_Nodes(std::string_view plot) {
    std::vector<std::vector<Plot_Node>> cases;
    for (const std::string_view line : Lines(plot)) {
        if (line.size() <= kPlotTagColumn || line.substr(kPlotTagColumn).rfind("Line 10(", 0) != 0) continue;
        double v[6];
        bool read = true;
        for (std::size_t k = 0; k < 6 && read; ++k) read = Read_Number(line.substr(kPlotField * k, kPlotField), v[k]);
        if (!read) continue;
        if (line.substr(kPlotTagColumn).rfind("Line 10(  1)", 0) == 0 || cases.empty()) cases.emplace_back();
        cases.back().push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    return cases;
}

Oracle_Verdict Judge_Job_Files(int result, const std::filesystem::path& report_file,
                               const std::filesystem::path& plot_file) {
    return Judge_Run(result, Read(report_file), Read(plot_file));
}

}  // namespace kavro::fuzz
