// Expected report lines of the input echo, built the way the report lays
// them out: property labels up to column 56, centred texts, heading blocks,
// the banner.
#pragma once

#include <string>
#include <vector>

namespace kavro::test {

// A label padded so that the next character stands in column 56.
inline std::string To56(const std::string& label) { return label + std::string(55 - label.size(), ' '); }

// A text centred as the heading block centres it: from column 41 - LEN/2.
inline std::string Centred(const std::string& text) { return std::string(40 - text.size() / 2, ' ') + text; }

// The heading block: an empty line, a rule, the centred text, a rule, an
// empty line.
inline std::vector<std::string> Heading(const std::string& text) {
    const std::string rule(80, '-');
    return {"", rule, Centred(text), rule, ""};
}

// The banner of the engine's version, up to the empty line after its rule.
inline std::vector<std::string> Banner_Lines() {
    const std::string rule(80, '=');
    return {rule,
            "",
            std::string(21, ' ') + "Kavro for Windows, Version 2016-09.008",
            "",
            std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts",
            std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method",
            Centred("Results are to be checked by a qualified engineer."),
            Centred("No warranty is given for the results of this program."),
            "",
            rule,
            ""};
}

}  // namespace kavro::test
