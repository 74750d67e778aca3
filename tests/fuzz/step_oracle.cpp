/*
 * Builds, for each failed push-over step, an input file holding only that step's loading case, and
 * runs it with a caller-given function. Step_Loading_Case_Input splits the job into lines and
 * copies them, skipping whole blocks and some OPTIONS lines. It writes one LOADING block where the
 * push-over block began. Judge_Failed_Steps calls it per step and stops at the first run returning
 * zero or less.
 */
#include "step_oracle.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "input/read_input_data.h"

namespace kavro::fuzz {

namespace {

std::string Trimmed(std::string_view line) {
    std::size_t b = 0, e = line.size();
    while (b < e && std::isspace(static_cast<unsigned char>(line[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(line[e - 1]))) --e;
    return std::string(line.substr(b, e - b));
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Splits only on '\n': a trailing newline adds no empty last line, while blank lines inside stay
// as empty strings.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t nl = text.find('\n', at);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        out.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool Is_Block_Line(const std::string& line) {
    const std::string t = Trimmed(line);
    // Matching uses the trimmed line and is case-sensitive, so a lower-case keyword does not start
    // a block.
    if (t == "END" || t == "END OPTIONS") return true;
    const std::vector<std::string_view> keywords = Input_Block_Keywords();
    return std::find(keywords.begin(), keywords.end(), t) != keywords.end();
}

std::string Number(double v) {
    char text[40];
    // Seventeen significant digits keep a double's exact value when the text is read back.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

}  // namespace

std::string Step_Loading_Case_Input(std::string_view input, const Failed_Step& step) {
    const std::vector<std::string> lines = Lines(input);
    std::string out;
    bool in_options = false, dropped_block = false, loading_written = false;
    // With load type 4, deflection 0.5 and axial 100, this gives LOADING, 1, then "1 4 0.5 0.0 100
    // 1", each on its own line.
    const std::string loading = "LOADING\n1\n1 " + std::to_string(step.load_type) + " " + Number(step.deflection) +
                                " 0.0 " + Number(step.axial) + " 1\n";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string t = Trimmed(lines[k]);
        if (Is_Block_Line(lines[k])) {
            // Each block line resets both flags, so a dropped block lasts until the next keyword
            // line.
            in_options = t == "OPTIONS";
            dropped_block = t == "LOADING" || t == "AXIAL THRUST LOADS" || t == "FOUNDATION STIFFNESS" ||
                            t == "PILE PUSHOVER ANALYSIS DATA" || t == "PILE BUCKLING ANALYSIS DATA";
            // The loading case stands where the push-over's block stood, after the
            // options and the sections.
            if (t == "PILE PUSHOVER ANALYSIS DATA") {
                out += loading;
                loading_written = true;
            }
            if (dropped_block) continue;
        } else if (dropped_block) {
            continue;
        }
        if (in_options) {
            const std::string u = Upper(t);
            // Option lines are matched by upper-cased prefix, so a USELRFD line containing YES
            // rejects the whole input.
            if (u.rfind("USELRFD", 0) == 0 && u.find("YES") != std::string::npos) return {};
            if (u.rfind("COMPUTEPUSHOVER", 0) == 0 || u.rfind("COMPUTEKMATRIX", 0) == 0 ||
                u.rfind("COMPUTEPILEBUCKLING", 0) == 0 || u.rfind("USEDISTRIBUTEDLOADING", 0) == 0)
                continue;
            if (u.rfind("USESOILMOVEMENT", 0) == 0 && u.find("ALL") != std::string::npos) continue;
        }
        out += lines[k];
        out += '\n';
    }
    // Without a push-over block no loading case was placed.
    if (!loading_written) return {};
    return out;
}

Oracle_Verdict Judge_Failed_Steps(std::string_view input, const std::vector<Failed_Step>& failed,
                                  const std::function<int(const std::string&)>& run) {
    for (const Failed_Step& step : failed) {
        const std::string job = Step_Loading_Case_Input(input, step);
        if (job.empty()) continue;
        const int result = run(job);
        // A positive result skips the step; zero or below returns a finding at once.
        if (result > 0) continue;
        return {true, "push-over step " + std::to_string(step.c) + " has no solution, where its loading case (load type " +
                          std::to_string(step.load_type) + " at " + Number(step.deflection) + ", axial load " +
                          Number(step.axial) + ") ends with result " + std::to_string(result)};
    }
    // No finding, including when the list is empty.
    return {};
}

}  // namespace kavro::fuzz
