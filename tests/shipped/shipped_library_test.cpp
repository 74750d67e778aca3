// The library as it ships: loaded through dlopen, its one export KGO resolved
// by name and run on an example job in a scratch copy of its directory. The
// result and the numbers a README states about the job must be the ones the
// library computes, so what a reader is shown is what the engine prints.
//
//   kavro_shipped_library_test LIBRARY EXAMPLE_DIR README
//
// The README states, in these forms (a decimal comma is read as a point):
//   "ends with result N"
//   | loading case | pile-head deflection | largest moment | at depth |
//   | 1 | 0.6631 in | 1657560 in-lbs | 12.60 ft |
//   | section | axial thrust | nominal moment capacity |
//   | 1 | 150 kips | 11396 in-kips |
// Every loading case the report summarises must have its row; each stated
// number must be the report's value rounded to the decimals written. A file
// "kavro_arguments" in the example holding --decimal-comma runs it with the
// decimal comma, as .ci/run_examples does.
#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kavro/kgo.h"

namespace fs = std::filesystem;

namespace {

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++failures;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A number as written in a README cell or a report field: its first word, a
// decimal comma read as a point. Empty when the word is no number.
struct Number {
    bool ok = false;
    double value = 0.0;
    int decimals = 0;   // digits after the decimal mark, as written
    std::string text;
};

Number Parse_Number(const std::string& cell) {
    Number n;
    std::istringstream in(cell);
    in >> n.text;
    std::string t = n.text;
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) return n;
    char* end = nullptr;
    n.value = std::strtod(t.c_str(), &end);
    n.ok = end != t.c_str() && *end == '\0' && std::isfinite(n.value);
    const auto dot = t.find('.');
    n.decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    return n;
}

// The cells of a table row "| a | b | c |".
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string t = Trim(row);
    if (t.size() < 2 || t.front() != '|' || t.back() != '|') return cells;
    t = t.substr(1, t.size() - 2);
    std::istringstream in(t);
    for (std::string c; std::getline(in, c, '|');) cells.push_back(Trim(c));
    return cells;
}

// The rows of the README table whose header row is `header` (cells as written).
std::vector<std::vector<std::string>> Table_Rows(const std::vector<std::string>& lines,
                                                 const std::vector<std::string>& header) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Cells(lines[i]) != header) continue;
        for (std::size_t j = i + 2; j < lines.size(); ++j) {
            std::vector<std::string> cells = Cells(lines[j]);
            if (cells.size() != header.size()) break;
            rows.push_back(cells);
        }
        break;
    }
    return rows;
}

// The decimal mark a number is written with: ',' or '.', or 0 for none.
char Decimal_Mark(const std::string& text) {
    if (text.find(',') != std::string::npos) return ',';
    return text.find('.') != std::string::npos ? '.' : 0;
}

// The stated number must be the computed one rounded to the decimals written,
// and written with the report's decimal mark (a README of a job run with the
// decimal comma shows the commas the reader finds in the report).
void Check_Stated(const std::string& what, const std::string& cell, const Number& report_value) {
    const double computed = report_value.value;
    const Number stated = Parse_Number(cell);
    if (!stated.ok) {
        Fail(what + ": the README cell \"" + cell + "\" holds no number");
        return;
    }
    const char stated_mark = Decimal_Mark(stated.text), report_mark = Decimal_Mark(report_value.text);
    if (stated_mark && report_mark && stated_mark != report_mark)
        Fail(what + ": the README writes " + stated.text + ", the report " + report_value.text);
    const double half_unit = 0.5 * std::pow(10.0, -stated.decimals);
    if (std::fabs(computed - stated.value) <= half_unit * (1 + 1e-9)) return;
    std::ostringstream s;
    s.precision(12);
    s << what << ": the report gives " << computed << ", the README states " << stated.text;
    Fail(s.str());
}

// The number after the '=' of the report line that begins with `label`, at or
// after line `from` and before the next blank line.
bool Field_After(const std::vector<std::string>& report, std::size_t from, const std::string& label, Number& v) {
    for (std::size_t i = from; i < report.size() && !Trim(report[i]).empty(); ++i) {
        if (report[i].rfind(label, 0) != 0) continue;
        const auto eq = report[i].find('=');
        if (eq == std::string::npos) return false;
        v = Parse_Number(report[i].substr(eq + 1));
        return v.ok;
    }
    return false;
}

struct Case_Summary {
    Number deflection, moment, depth;
};

// Every "Output Summary for Load Case No. c:" block of the report.
std::map<int, Case_Summary> Case_Summaries(const std::vector<std::string>& report) {
    std::map<int, Case_Summary> cases;
    const std::string title = "Output Summary for Load Case No. ";
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i].rfind(title, 0) != 0) continue;
        const int c = std::atoi(report[i].c_str() + title.size());
        Case_Summary s;
        const bool ok = Field_After(report, i + 2, "Pile-head deflection", s.deflection) &&
                        Field_After(report, i + 2, "Maximum bending moment", s.moment) &&
                        Field_After(report, i + 2, "Depth of maximum bending moment", s.depth);
        if (!ok) Fail("the summary of loading case " + std::to_string(c) + " lacks a value");
        cases[c] = s;
    }
    return cases;
}

// The rows (axial thrust, nominal moment capacity) of the report's summary of
// nominal moment capacity for section s.
std::vector<std::pair<double, Number>> Capacity_Rows(const std::vector<std::string>& report, int s) {
    std::vector<std::pair<double, Number>> rows;
    const std::string title =
        "Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + std::to_string(s);
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (Trim(report[i]) != title) continue;
        std::size_t j = i + 1;
        while (j < report.size() && Trim(report[j]).rfind("----", 0) != 0) ++j;   // the heading's rule
        ++j;
        while (j < report.size() && Trim(report[j]).rfind("----", 0) != 0) ++j;   // the table's rule
        for (++j; j < report.size() && !Trim(report[j]).empty(); ++j) {
            std::istringstream in(report[j]);
            std::string number, thrust, capacity;
            in >> number >> thrust >> capacity;
            const Number t = Parse_Number(thrust), m = Parse_Number(capacity);
            if (t.ok && m.ok) rows.emplace_back(t.value, m);
        }
        break;
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LIBRARY EXAMPLE_DIR README\n", argv[0]);
        return 2;
    }
    const fs::path library = fs::absolute(argv[1]);
    const fs::path example = fs::absolute(argv[2]);
    const std::string readme_text = Read(argv[3]);
    const std::vector<std::string> readme = Lines(readme_text);

    // What the README states about the job.
    const std::string result_phrase = "ends with result ";
    const auto at = readme_text.find(result_phrase);
    const Number stated_result =
        at == std::string::npos ? Number{} : Parse_Number(readme_text.substr(at + result_phrase.size(), 12));
    const auto case_rows =
        Table_Rows(readme, {"loading case", "pile-head deflection", "largest moment", "at depth"});
    const auto capacity_rows = Table_Rows(readme, {"section", "axial thrust", "nominal moment capacity"});
    if (!stated_result.ok) {
        Fail(std::string(argv[3]) + " does not state the result the job ends with");
        return 1;
    }
    if (case_rows.empty() && capacity_rows.empty()) {
        Fail(std::string(argv[3]) + " states neither loading-case results nor moment capacities");
        return 1;
    }

    const bool decimal_comma = Read(example / "kavro_arguments").find("--decimal-comma") != std::string::npos;
    const fs::path scratch = fs::temp_directory_path() /
                             ("kavro_shipped_" + std::to_string(::getpid()) + "_" + example.filename().string());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const auto& entry : fs::directory_iterator(example))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), scratch / entry.path().filename());

    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        Fail(std::string("dlopen: ") + dlerror());
        return 1;
    }
    using Kgo = decltype(&KGO);
    auto* kgo = reinterpret_cast<Kgo>(dlsym(handle, "KGO"));
    if (!kgo) {
        Fail("KGO is not exported");
        return 1;
    }
    const fs::path here = fs::current_path();
    fs::current_path(scratch);
    const int result = kgo(9008, decimal_comma ? 2 : 1);
    fs::current_path(here);

    if (result != static_cast<int>(stated_result.value))
        Fail("KGO returned " + std::to_string(result) + ", the README states " + stated_result.text);

    // NAMES.DAT names the report on its second line.
    const std::vector<std::string> names = Lines(Read(scratch / "NAMES.DAT"));
    const std::vector<std::string> report = names.size() >= 2 ? Lines(Read(scratch / Trim(names[1]))) : Lines("");
    if (report.empty()) Fail("the job wrote no report");

    const std::map<int, Case_Summary> cases = Case_Summaries(report);
    std::map<int, bool> stated_case;
    for (const auto& row : case_rows) {
        const Number c = Parse_Number(row[0]);
        const int n = static_cast<int>(c.value);
        const auto found = cases.find(n);
        if (!c.ok || found == cases.end()) {
            Fail("the README states loading case " + row[0] + ", which the report does not summarise");
            continue;
        }
        stated_case[n] = true;
        const std::string what = "loading case " + row[0];
        Check_Stated(what + ", pile-head deflection", row[1], found->second.deflection);
        Check_Stated(what + ", largest moment", row[2], found->second.moment);
        Check_Stated(what + ", depth of the largest moment", row[3], found->second.depth);
    }
    for (const auto& [c, summary] : cases)
        if (!stated_case.count(c)) Fail("the README states nothing of loading case " + std::to_string(c));

    for (const auto& row : capacity_rows) {
        const Number s = Parse_Number(row[0]), thrust = Parse_Number(row[1]);
        const auto rows = Capacity_Rows(report, static_cast<int>(s.value));
        const double half_unit = 0.5 * std::pow(10.0, -thrust.decimals);
        bool found = false;
        for (const auto& [t, m] : rows) {
            if (!(std::fabs(t - thrust.value) <= half_unit * (1 + 1e-9))) continue;
            found = true;
            Check_Stated("section " + row[0] + " at axial thrust " + row[1] + ", nominal moment capacity", row[2], m);
        }
        if (!found) Fail("the report has no moment capacity of section " + row[0] + " at axial thrust " + row[1]);
    }

    dlclose(handle);
    fs::remove_all(scratch);
    if (failures) return 1;
    std::printf("KGO of %s ran %s: result %d, the numbers its README states\n", library.filename().c_str(),
                example.filename().c_str(), result);
    return 0;
}
