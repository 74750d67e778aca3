/*
 * Formats values into trimmed texts and writes the report's "label = value unit" property lines.
 * It also writes the note that explains a battered pile's vertical tip depth under depth checks.
 */
#include "report/echo_helpers.h"

#include "base/channels.h"
#include "base/format.h"
#include "base/units.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"

namespace kavro {

std::string Fixed_Text_Left(double x, int w, int d, char dec) {
    std::string s = fmt::F(x, w, d, dec);
    // When the text is all blanks, find_first_not_of gives npos, everything is erased and the
    // result is empty.
    const std::size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void Write_Property_Line(std::string_view label, double value, std::string_view suffix) {
    report().write().a(label).t(56).a("= ").stay();
    Write_Real_Width(value, 12);
    if (suffix.empty()) Write_New_Line();
    else report().write().a(suffix);
}

std::string Unit_Suffix(std::string_view unit) {
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    std::string s = " ";
    s.append(unit);
    return s;
}

void Write_Battered_Tip_Line(Channel& ch, std::string_view lead) {
    const double batter = problem_data().Pile_Batter;
    // With exactly zero batter nothing is written.
    if (batter == 0.0) return;
    const std::string_view unit = unit_labels().Unit_Depth.trimmed();
    // Batter is held in radians and printed in degrees, so 0.1 prints as 5.730.
    ch.write()
        .a(lead)
        .a("The tip's vertical depth is ")
        .f(Pile_Tip_Vertical_Depth(), 0, 3)
        .x(1)
        .a(unit)
        .a(": the pile is ")
        .f(pile_sections().Pile_Length, 0, 3)
        .x(1)
        .a(unit)
        .a(" along its axis, battered ")
        .f(180.0 * batter / kPi, 0, 3)
        .a(" degrees.");
}

}  // namespace kavro
