#include "report/echo_helpers.h"

#include "base/channels.h"
#include "base/format.h"

namespace kavro {

std::string Fixed_Text_Left(double x, int w, int d, char dec) {
    std::string s = fmt::F(x, w, d, dec);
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

}  // namespace kavro
