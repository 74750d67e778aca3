/*
 * Reports Input Error 59 when a profile point lies above the point before it, naming the block and
 * the profile and showing the point's input line.
 */
#include "input/profile_depths.h"

#include <string>

#include "base/format.h"
#include "base/run_status.h"
#include "input/input_file.h"

namespace kavro {

bool Check_Profile_Depth_Order(std::string_view profile, int j, double depth, double before) {
    // Only a strictly smaller depth fails: 12.0 after 15.0 is an error, while 15.0 after 15.0
    // passes as a step.
    if (!(depth < before)) return true;
    const InputFile& f = input_file();
    const std::string where = std::string(f.block()) + ": point " + fmt::I(j) + " of " + std::string(profile) +
                              " lies above point " + fmt::I(j - 1) + " (depth " + fmt::F(depth, 0, 3) + " after " +
                              fmt::F(before, 0, 3) + ").";
    const std::string reads = "The line of point " + fmt::I(j) + " reads:";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 59 ****", "", where,
                              "The depths of a profile must not decrease down the pile; a depth given twice makes "
                              "a step.",
                              reads, "", f.line(), ""});
    // The caller gets the result of Stop_Input_Error, which the header documents as false with the
    // run status set.
    return Stop_Input_Error(59);
}

}  // namespace kavro
