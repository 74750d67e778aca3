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
// the case's head conditions, else from the recorded case; without them the
// case is not judged (without the axial load, its moments). Jobs with
// distributed lateral loads are not judged: the plot does not hold them.
//
// Nor may node 1 of a case, without warning -362, miss the loads its head
// conditions apply (to the digits the report prints them with): the head
// shear of load types 1 to 3, the head moment of 1 and 4, Kr times the slope
// of 3, the slope of 2 and 5 (from the case's summary record, Line 13), the
// deflection of 4 and, with the soil movement at the head added, of 5.
//
// Where the engine's state of each written case is recorded (Case_State),
// nor may any node print a soil reaction other than -Es (y - ys), or -Es y
// where its soil does not move with the job's soil movements: at a node of
// vuggy limestone (which resists the pile's own deflection), of a layer
// without a p-y criterion ("Frz Soil") or of no layer.
//
// Nor, where the state is recorded, may a written case hold a node whose
// curvature (at the head, from the imaginary node above it) lies past the end
// of its section's moment-curvature curve at the case's axial load, or past
// the plastic moment of an elastic-plastic section, where no solution
// exists: where the node's EI times its curvature exceeds the moment its
// section carries there by more than one percent (a converged case iterates
// on until no node does, whatever its tolerance); or where, under a head
// free to turn (load types 1 and 3) and an axial compression, the soil
// springs above the node (Es h times the squared distance to it, summed) and
// the head's rotational spring resist the pile's turn about it no more than
// the axial load times the node's depth below the head drives it.
//
// Nor, where the state is recorded, may a written case or step hold springs
// that have not reached their p-y curves: summed along the pile by the
// trapezoid rule, the difference between each node's reaction from its curve
// (the curve's secant at the node's deflection times that deflection) and
// the reaction of its spring may not exceed half the largest of the sums of
// the springs' reactions, of the curves' and of the distributed loads.
//
// Nor, where the state is recorded, may a written case or step stand that
// had not settled: where the newest of its iteration's last four passes is
// its state, the change of that pass, each change taken as the larger of
// the last two rates (the projection of one change on the one before) times
// the change before it, leaves still to go a sum over the passes to come
// that exceeds three quarters of a percent of its largest deflection and a
// tenth of the tolerance (up to a millionth of an inch), a rate of 1 or more
// leaving no end, unless the report's warning of a state not settled
// ("**** Warning - Converged State Not Settled ****", "The state of load
// case 3 ...") names it. A state the passes did not end in (one kept while
// the iteration went on) is not judged: the warning names it.
//
// Nor, where the state is recorded, may a written case hold a node past the
// peak of its section's curve without the report naming it: a curve whose
// last moment lies more than one percent below its largest, and a node
// whose curvature lies more than one percent beyond the last point holding
// the largest; the report's warning of a section past its peak for that
// case ("**** Warning - Pile Section Past Its Peak ****", "The converged
// state of load case 3 ...") must list the node. Node 2 bending with the
// head's EI follows no curve of its own, and is not judged.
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

// The engine's state of one node when it wrote a loading case: deflection,
// soil modulus, soil movement, and the soil model code of the node's layer (0
// for none).
// Also its distributed load (force per length, as the case's set-up put it
// on the node), its EI, and where the moment-curvature curve of its section
// at the case's axial load ends: the curvature there and the moment the
// section carries past it (0 and 0 for a section that bends elastically),
// and the largest moment of the curve, which a curve that falls after its
// peak reaches before its end.
struct Node_State {
    double y, Es, ys;
    int model;
    double distributed = 0.0;
    double EI = 0.0;
    double curve_end_curvature = 0.0, curve_end_moment = 0.0;
    double curve_largest_moment = 0.0;
    // The curvature of the last point that holds the largest moment, where
    // the curve ends below it (between two thrusts, where both do: the
    // larger); 0 otherwise.
    double curve_peak_curvature = 0.0;
    // The secant modulus the node's p-y curve gives at the node's deflection
    // (relative to the soil where its soil moves), where recorded.
    bool curve_recorded = false;
    double curve_Es = 0.0;
};
// One written loading case: its number, load type and axial load, whether
// the job has soil movements, and its nodes from the head; the increment,
// the imaginary node above the head and the head's rotational stiffness
// (load type 3).
struct Case_State {
    int c = 0;
    int load_type = 0;
    double axial = 0.0;
    bool movements = false;
    std::vector<Node_State> nodes;
    double h = 0.0, y0 = 0.0, rot_stiffness = 0.0;
    bool node2_with_head = false;   // node 2 bends with the head's EI
    // The deflections of the iteration's last four passes, newest first
    // (empty where fewer ran), the job's convergence tolerance and whether
    // its lengths are metres.
    std::vector<double> passes[4] = {};
    double tolerance = 0.0;
    bool metres = false;
};

// `cases`: the written cases in order, or nullptr where they were not
// recorded. `steps`: the converged steps of the optional analyses (stiffness
// cases, push-over steps, buckling trials that became points), each held to
// its sections' capacity at the step's own thrust as a loading case is, or
// nullptr where they were not recorded.
Oracle_Verdict Judge_Run(int result, std::string_view report, std::string_view plot,
                         const std::vector<Case_State>* cases = nullptr,
                         const std::vector<Case_State>* steps = nullptr);

// The same, on the job's report and plot files (a missing file reads empty).
Oracle_Verdict Judge_Job_Files(int result, const std::filesystem::path& report_file,
                               const std::filesystem::path& plot_file, const std::vector<Case_State>* cases = nullptr,
                               const std::vector<Case_State>* steps = nullptr);

// One node record (Line 10) of the plot: depth, deflection, moment, shear,
// soil reaction and EI in the job's units.
struct Plot_Node {
    double depth, y, M, V, p, EI;
};
// The node records of a plot file, one list per loading case (node 1 opens
// one); a record with a value that is no number is left out.
std::vector<std::vector<Plot_Node>> Plot_Case_Nodes(std::string_view plot);

}  // namespace kavro::fuzz
