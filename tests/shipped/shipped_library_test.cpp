// The library as it ships: loaded through dlopen, its one export KGO resolved
// by name and run on the example job in a scratch copy of its directory. The
// result and the pile-head deflections must be those the README states, so
// the numbers a reader is shown are the numbers the library computes.
//
//   kavro_shipped_library_test LIBRARY EXAMPLE_DIR README
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

// The first capture of pattern in text, or empty.
std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return {};
    return m[1].str();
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
    const std::string stated_result = Find(readme, R"(The example ends with result (-?[0-9]+))");
    const std::string stated_case[2] = {
        Find(readme, R"(pile-head deflection is ([0-9]+\.[0-9]+) inches in loading case 1\b)"),
        Find(readme, R"(and ([0-9]+\.[0-9]+) inches in loading case 2\b)")};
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
    std::regex line(R"(Output Summary for Load Case No\. ([0-9]+):\s*\n\s*Pile-head deflection\s*=\s*(\S+) inches)");
    int cases = 0;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line); it != std::sregex_iterator(); ++it) {
        const int c = std::stoi((*it)[1].str());
        const double computed = std::stod((*it)[2].str());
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
