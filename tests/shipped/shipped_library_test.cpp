// The library as it ships: loaded through dlopen, its one export KGO resolved
// by name and run on the example job in a scratch copy of its directory. The
// result and the pile-head deflections must be those the README states, so
// the numbers a reader is shown are the numbers the library computes.
//
//   kavro_shipped_library_test LIBRARY EXAMPLE_DIR README
#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

// The number written just before the first `suffix` in text ("0.6631" of
// "0.6631 inches in loading case 1"), or empty.
std::string Number_Before(const std::string& text, const std::string& suffix) {
    const auto at = text.find(suffix);
    if (at == std::string::npos) return {};
    auto begin = at;
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.' ||
                         text[begin - 1] == '-'))
        --begin;
    return text.substr(begin, at - begin);
}

// The first word after the first `prefix` in text, or empty.
std::string Word_After(const std::string& text, const std::string& prefix, std::size_t from = 0) {
    const auto at = text.find(prefix, from);
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at + prefix.size(), 80));
    std::string word;
    in >> word;
    return word;
}

// The digits after the decimal point of a number as written ("0.6631" -> 4).
int Decimals(const std::string& number) {
    const auto dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LIBRARY EXAMPLE_DIR README\n", argv[0]);
        return 2;
    }
    const fs::path library = fs::absolute(argv[1]);
    const fs::path example = argv[2];
    const std::string readme = Read(argv[3]);

    // What the README states about the example.
    std::string stated_result = Word_After(readme, "The example ends with result ");
    if (!stated_result.empty() && stated_result.back() == ':') stated_result.pop_back();
    const std::string stated_case[2] = {Number_Before(readme, " inches in loading case 1"),
                                        Number_Before(readme, " inches in loading case 2")};
    if (stated_result.empty() || stated_case[0].empty() || stated_case[1].empty()) {
        Fail("the README does not state the example's result and both head deflections");
        return 1;
    }

    const fs::path scratch = fs::temp_directory_path() / ("kavro_shipped_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* name : {"NAMES.DAT", "input.dat"}) fs::copy_file(example / name, scratch / name);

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
    const int result = kgo(9008, 1);
    fs::current_path(here);

    if (std::to_string(result) != stated_result)
        Fail("KGO returned " + std::to_string(result) + ", the README states " + stated_result);
    // Each loading case's summary: "Pile-head deflection             =     0.66310642 inches".
    const std::string report = Read(scratch / "report.out");
    int cases = 0;
    const std::string title = "Output Summary for Load Case No. ";
    for (auto at = report.find(title); at != std::string::npos; at = report.find(title, at + 1)) {
        const int c = std::atoi(report.c_str() + at + title.size());
        const auto eq = report.find('=', report.find("Pile-head deflection", at));
        if (eq == std::string::npos) break;
        const double computed = std::strtod(report.c_str() + eq + 1, nullptr);
        ++cases;
        if (c < 1 || c > 2) {
            Fail("an unexpected loading case " + std::to_string(c));
            continue;
        }
        const std::string& stated = stated_case[c - 1];
        // The README rounds: the computed value must round to the stated one.
        const double half_unit = 0.5 * std::pow(10.0, -Decimals(stated));
        if (!(std::fabs(computed - std::stod(stated)) <= half_unit * (1 + 1e-9))) {
            std::ostringstream s;
            s.precision(10);
            s << "loading case " << c << ": head deflection " << computed << " inches, the README states " << stated;
            Fail(s.str());
        }
    }
    if (cases != 2) Fail("the report has " + std::to_string(cases) + " loading case summaries, not 2");

    dlclose(handle);
    fs::remove_all(scratch);
    if (failures) return 1;
    std::printf("KGO of %s ran the example: result %d, head deflections as the README states\n",
                library.filename().c_str(), result);
    return 0;
}
