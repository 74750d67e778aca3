// The input reference (docs/input.md) against the reader's own tables: every
// block keyword, option line, soil model and section type the reader accepts
// must be described there, each soil model with its values in the order and
// units the reader takes them, and the reference must describe nothing the
// reader refuses. A block, option, model or type added to the reader without
// its documentation fails here.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "input/block_readers.h"
#include "input/read_input_data.h"
#include "input/soil_models.h"
#include "section/section_types.h"

namespace kavro {
namespace {

// Reads docs/input.md, found one level above the KAVRO_EXAMPLES directory, as one string per line
// without the newline. If the file cannot be opened, the first getline fails and the result is
// empty, which SetUp turns into a fatal failure.
std::vector<std::string> Reference_Lines() {
    const std::filesystem::path path = std::filesystem::path(KAVRO_EXAMPLES) / ".." / "docs" / "input.md";
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// substr clamps to the length of s, so a string shorter than the prefix yields itself, differs
// from the prefix, and gives false without throwing.
bool Starts_With(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Only spaces are stripped, not tabs. An empty or all-space input returns an empty string.
std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The texts between backticks on a line.
std::vector<std::string> Quoted(std::string_view line) {
    std::vector<std::string> out;
    // Backticks are paired from left to right and an unmatched last backtick is dropped: "## Block
    // `A` and `B`" gives {"A", "B"}, while "`A` `B" gives {"A"}.
    for (std::size_t at = line.find('`'); at != std::string_view::npos;) {
        const std::size_t end = line.find('`', at + 1);
        if (end == std::string_view::npos) break;
        out.emplace_back(line.substr(at + 1, end - at - 1));
        at = line.find('`', end + 1);
    }
    return out;
}

// The cells of a table row "| a | b |", or none for any other line.
std::vector<std::string> Cells(std::string_view row) {
    std::vector<std::string> cells;
    const std::string t = Trim(row);
    // The trimmed line must begin and end with '|'. Those two bars are removed before splitting,
    // so no empty cell appears at either end: "| 1 | x | pcf |" gives {"1", "x", "pcf"}. A
    // separator row "|---|---|" yields "---" cells, which each caller filters out.
    if (t.size() < 2 || t.front() != '|' || t.back() != '|') return cells;
    std::istringstream in(t.substr(1, t.size() - 2));
    for (std::string c; std::getline(in, c, '|');) cells.push_back(Trim(c));
    return cells;
}

// A part of the reference: its heading line and the lines up to the next
// heading of the same or a higher level.
struct Part {
    std::string heading;
    std::vector<std::string> lines;
    // Joins the body lines with a newline after each; the heading is not included, so callers that
    // want it prepend it themselves.
    std::string text() const {
        std::string t;
        for (const std::string& l : lines) t += l + "\n";
        return t;
    }
};

// The level is the count of leading '#' in the prefix: "### Soil model " gives 3. Every line
// starting with the prefix opens a part. The part ends at the next line of 1 to level hashes
// followed by a space, so "####" subheadings and lines like "#x" stay inside it.
std::vector<Part> Parts_Under(const std::vector<std::string>& lines, std::string_view prefix) {
    const std::size_t level = prefix.find_first_not_of('#');
    std::vector<Part> parts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Starts_With(lines[i], prefix)) continue;
        Part p{lines[i], {}};
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const std::size_t hashes = lines[j].find_first_not_of('#');
            // hashes > 0 rules out non-heading lines, and the npos test rules out lines made only
            // of '#'. After those checks, lines[j][hashes] is always inside the string.
            if (hashes > 0 && hashes != std::string::npos && hashes <= level && lines[j][hashes] == ' ') break;
            p.lines.push_back(lines[j]);
        }
        parts.push_back(p);
    }
    return parts;
}

// The number after `prefix` in a heading ("### Soil model 12: ..." -> 12), or -1.
int Number_After(std::string_view heading, std::string_view prefix) {
    // Only digits immediately after the prefix count: "### Section type 0: ..." gives 0, while
    // "### Section type x" or a missing prefix gives -1. The -1 is how callers tell that no number
    // was found.
    if (!Starts_With(heading, prefix)) return -1;
    std::size_t i = prefix.size();
    int n = 0, digits = 0;
    while (i < heading.size() && std::isdigit(static_cast<unsigned char>(heading[i]))) {
        n = 10 * n + (heading[i++] - '0');
        ++digits;
    }
    return digits ? n : -1;
}

class InputReference : public ::testing::Test {
protected:
    // Each test re-reads the file, and an empty result stops that test before any part is parsed.
    void SetUp() override {
        lines_ = Reference_Lines();
        ASSERT_FALSE(lines_.empty()) << "docs/input.md cannot be read";
    }
    std::vector<std::string> lines_;
};

// The check runs both ways. Each reader keyword must be backticked in some "## Block " heading,
// and each backticked text in those headings must be a reader keyword. A heading may quote several
// keywords, and all of them count.
TEST_F(InputReference, DescribesEveryBlockTheReaderAcceptsAndNoOther) {
    std::set<std::string> documented;
    for (const Part& p : Parts_Under(lines_, "## Block "))
        for (const std::string& keyword : Quoted(p.heading)) documented.insert(keyword);
    std::set<std::string> accepted;
    for (std::string_view keyword : Input_Block_Keywords()) accepted.emplace(keyword);
    ASSERT_FALSE(accepted.empty());
    for (const std::string& keyword : accepted)
        EXPECT_TRUE(documented.count(keyword)) << "no \"## Block `" << keyword << "`\" heading in docs/input.md";
    for (const std::string& keyword : documented)
        EXPECT_TRUE(accepted.count(keyword)) << "docs/input.md describes a block the reader refuses: " << keyword;
}

TEST_F(InputReference, DescribesEveryOptionLineTheReaderKnowsAndNoOther) {
    // The prefix is the exact OPTIONS heading, so the assertion demands exactly one such part.
    const std::vector<Part> options = Parts_Under(lines_, "## Block `OPTIONS`");
    ASSERT_EQ(options.size(), 1u);
    std::set<std::string> documented;
    // Only table rows whose first cell quotes exactly one text count. Rows whose first cell has
    // none or several backticked texts are ignored.
    for (const std::string& line : options[0].lines) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.empty()) continue;
        const std::vector<std::string> first = Quoted(cells[0]);
        if (first.size() == 1) documented.insert(first[0]);
    }
    std::set<std::string> known;
    for (std::string_view text : Option_Line_Texts()) known.emplace(text);
    ASSERT_FALSE(known.empty());
    for (const std::string& text : known)
        EXPECT_TRUE(documented.count(text)) << "the option line \"" << text << "\" has no row in docs/input.md";
    for (const std::string& text : documented)
        EXPECT_TRUE(known.count(text)) << "docs/input.md describes an option line the reader skips: " << text;
}

// The units the reference must give for a value of each kind, US customary
// and SI, as the reader and the unit conversion take it.
struct Unit_Names {
    // Each list holds the spellings accepted for that system. A ratio may be given as "–" or as
    // "percent".
    std::vector<std::string> us, si;
};
// An enum value not in the switch falls through to empty lists, and then One_Of rejects every
// unit.
Unit_Names Units_Of(Unit_Kind u) {
    switch (u) {
        case Unit_Kind::Unit_Weight: return {{"pcf"}, {"kN/m³"}};
        case Unit_Kind::Shear_Strength: return {{"psf"}, {"kPa"}};
        case Unit_Kind::Stress: return {{"psi"}, {"kPa"}};
        case Unit_Kind::Subgrade_Modulus: return {{"pci"}, {"kN/m³"}};
        case Unit_Kind::Angle: return {{"degrees"}, {"degrees"}};
        case Unit_Kind::Ratio: return {{"–", "percent"}, {"–", "percent"}};
        case Unit_Kind::Blow_Count: return {{"blows/ft"}, {"blows/0.3 m"}};
        case Unit_Kind::Selector: return {{"–"}, {"–"}};
    }
    return {};
}

bool One_Of(const std::string& s, const std::vector<std::string>& allowed) {
    for (const std::string& a : allowed)
        if (s == a) return true;
    return false;
}

// For each "### Soil model N" part, the model number must be in 1..kNumSoilModels. The heading
// must backtick exactly the model's label, and the table rows must list its parameters in order.
// For example, a second parameter of kind Shear_Strength needs a row "| 2 | <name> | psf | kPa |
// ... |".
TEST_F(InputReference, DescribesEverySoilModelWithItsValuesInOrderAndUnits) {
    const std::vector<Part> parts = Parts_Under(lines_, "### Soil model ");
    std::set<int> seen;
    for (const Part& p : parts) {
        const int code = Number_After(p.heading, "### Soil model ");
        EXPECT_TRUE(code >= 1 && code <= kNumSoilModels) << "docs/input.md describes a soil model the reader refuses: "
                                                         << p.heading;
        // Skipping out-of-range codes keeps Soil_Model_Of from being called with a number the
        // reader has no model for.
        if (code < 1 || code > kNumSoilModels) continue;
        seen.insert(code);
        const Soil_Model& m = Soil_Model_Of(code);
        const std::vector<std::string> quoted = Quoted(p.heading);
        EXPECT_TRUE(quoted.size() == 1 && quoted[0] == m.label)
            << "the heading of soil model " << code << " must name `" << m.label << "`: " << p.heading;

        // The value rows, "| # | value | US | SI | notes |", in the order of the line.
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : p.lines) {
            std::vector<std::string> cells = Cells(line);
            // Value rows are told apart from header and separator rows only by a first cell that
            // begins with a digit and by having at least four cells.
            if (cells.size() >= 4 && !cells[0].empty() &&
                std::isdigit(static_cast<unsigned char>(cells[0][0])))
                rows.push_back(cells);
        }
        // A model that reads no layer lines must show no value rows, even if it has parameters.
        const std::size_t n = m.lines == Layer_Lines::None ? 0 : m.parameters.size();
        // User-curve models may document extra rows after their parameters; only the first n rows
        // are checked.
        if (m.lines == Layer_Lines::User_Curve) {
            EXPECT_GE(rows.size(), n) << m.label;
        } else {
            EXPECT_EQ(rows.size(), n) << "soil model " << code << " reads " << n << " values a line";
        }
        // The bound on rows.size() keeps a short table from indexing past its rows once the count
        // check above has already failed.
        for (std::size_t k = 0; k < n && k < rows.size(); ++k) {
            const Layer_Parameter& par = m.parameters[k];
            EXPECT_EQ(rows[k][0], std::to_string(k + 1)) << m.label;
            EXPECT_EQ(rows[k][1], par.name) << "value " << k + 1 << " of soil model " << code;
            const Unit_Names units = Units_Of(par.unit);
            EXPECT_TRUE(One_Of(rows[k][2], units.us))
                << m.label << ", " << par.name << ": US customary unit " << rows[k][2];
            EXPECT_TRUE(One_Of(rows[k][3], units.si)) << m.label << ", " << par.name << ": SI unit " << rows[k][3];
        }
    }
    // The loop in the other direction: each model the reader knows must have had a heading, with
    // the expected label shown in the message.
    for (int code = 1; code <= kNumSoilModels; ++code)
        EXPECT_TRUE(seen.count(code)) << "no \"### Soil model " << code << ": `" << Soil_Model_Label(code)
                                      << "`\" in docs/input.md";
}

// Words the description of a section type must hold for each of its lines
// and for what follows them.
std::string_view Word_Of(Section_Line l) {
    // Matching is a case-sensitive substring search in the heading and body. Steel_Wall lines and
    // Steel_Pipe bodies both need "wall thickness".
    switch (l) {
        case Section_Line::Steel_Wall: return "wall thickness";
        case Section_Line::Core: return "core";
        case Section_Line::Void: return "void";
        case Section_Line::Chamfer: return "chamfer";
    }
    return {};
}
std::string_view Word_Of(Section_Body b) {
    switch (b) {
        case Section_Body::Concrete_Bars: return "rebar";
        case Section_Body::Concrete_Strands: return "strand";
        case Section_Body::Input_Curves: return "curve";
        case Section_Body::Elastic:
        case Section_Body::Elastic_Plastic: return "shape";
        case Section_Body::Steel_Pipe: return "wall thickness";
        case Section_Body::None: return {};
    }
    return {};
}

TEST_F(InputReference, DescribesEverySectionTypeWithItsLines) {
    const std::vector<Part> parts = Parts_Under(lines_, "### Section type ");
    std::set<int> seen;
    for (const Part& p : parts) {
        const int t = Number_After(p.heading, "### Section type ");
        // Find_Section_Type is called only for a parsed number; a heading without digits is
        // reported as having no row.
        const Section_Type* row = t >= 0 ? Find_Section_Type(t) : nullptr;
        EXPECT_TRUE(row) << "docs/input.md describes a section type the reader has no row for: " << p.heading;
        if (!row) continue;
        seen.insert(t);
        const std::string text = p.heading + "\n" + p.text();
        // A refused type only has to mention "Input Error 73"; its lines and body are not checked.
        if (!row->supported) {
            EXPECT_NE(text.find("Input Error 73"), std::string::npos) << "type " << t << " is refused: say so";
            continue;
        }
        for (Section_Line l : row->lines)
            EXPECT_NE(text.find(Word_Of(l)), std::string::npos) << "type " << t << " has a line of its " << Word_Of(l);
        // Bodies with no word, such as Section_Body::None, are not searched.
        const std::string_view body = Word_Of(row->body);
        if (!body.empty()) {
            EXPECT_NE(text.find(body), std::string::npos) << "type " << t << " is followed by " << body;
        }
        if (row->negative_form != Negative_Form::None) {
            const std::string number = std::to_string(t);
            // Either a Unicode minus or an ASCII hyphen before the number is accepted: type 3 is
            // satisfied by "−3" or "-3" anywhere in the part.
            std::string minus = "−", hyphen = "-";
            minus += number;
            hyphen += number;
            EXPECT_TRUE(text.find(minus) != std::string::npos || text.find(hyphen) != std::string::npos)
                << "type " << t << " also reads as " << hyphen;
        }
    }
    // Every type from 0 to kMaxSectionType must have its own heading, including types the reader
    // refuses.
    for (int t = 0; t <= kMaxSectionType; ++t)
        EXPECT_TRUE(seen.count(t)) << "no \"### Section type " << t << "\" in docs/input.md";
}

}  // namespace
}  // namespace kavro
