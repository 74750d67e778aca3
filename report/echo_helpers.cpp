#include "report/echo_helpers.h"

#include <cmath>

#include "base/channels.h"
#include "base/format.h"

namespace kavro {

long long Truncated_Count(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9.0e18) return 9000000000000000000LL;
    if (x <= -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(x);
}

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
