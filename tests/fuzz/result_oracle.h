// The oracle of the whole-analysis fuzz target, besides crashes and time-outs:
// a run that ends normally or with warnings only (result 0 or a negative
// warning code) must not show, among the results of a loading case, a value
// that is not a number: a not-a-number, an infinity or a field of asterisks.
//
// Results of a loading case are, in the report, the block of each case from
// its title ("Computed Values of Pile Loading and Deflection") to the end of
// its output summary; in the plot file, the node records (Line 10) and the
// summary records of the cases (Line 13), in the values before the tag.
//
// Nor may such a run leave a case whose pile as a whole does not balance
// without warning -362 in its warning summary: from the node records of the
// case, the head shear and the soil reactions summed along the pile by the
// trapezoid rule must meet the tip shear (the last node), and the moments
// about the head the head moment and the axial load's couple, each to 10
// percent of its largest term (the engine warns from 5: the printed digits
// cannot push a case it passed over this). The head shear is node 1's, but
// under a deflection-and-slope head (load type 5), whose printed shear is a
// one-sided difference of the moments, the shear of the head's own equation,
// which the printed results give. The load type and axial load are read from
// the case's head conditions; without them the case is not judged (without
// the axial load, its moments). Jobs with distributed lateral loads are not
// judged: the plot does not hold them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::fuzz {

struct Oracle_Verdict {
    bool finding = false;
    std::string where;   // "report line 123: ..." or "plot line 45: ..."
};

Oracle_Verdict Judge_Run(int result, std::string_view report, std::string_view plot);

// The same, on the job's report and plot files (a missing file reads empty).
Oracle_Verdict Judge_Job_Files(int result, const std::filesystem::path& report_file,
                               const std::filesystem::path& plot_file);

// One node record (Line 10) of the plot: depth, deflection, moment, shear,
// soil reaction and EI in the job's units.
struct Plot_Node {
    double depth, y, M, V, p, EI;
};
// The node records of a plot file, one list per loading case (node 1 opens
// one); a record with a value that is no number is left out.
std::vector<std::vector<Plot_Node>> Plot_Case_Nodes(std::string_view plot);

}  // namespace kavro::fuzz
