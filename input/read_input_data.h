#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavro {
// Reads the keyword blocks of the input data file, from its second line to "END".
[[nodiscard]] bool Read_Input_Data();
// The checks that need the whole file, made once after "END": the options a
// run cannot go without and the counts an option decides the use of.
[[nodiscard]] bool Check_Input_At_End();
// The block keywords the reader accepts, in the order it tests them (the
// input reference is checked against them).
std::vector<std::string_view> Input_Block_Keywords();
// "The TITLE block reads five lines; its line k was the keyword K." for the
// first title line that is a block keyword, or "" when none is: the cause of
// an unrecognised line further down.
std::string Title_Keyword_Note();
}  // namespace kavro
