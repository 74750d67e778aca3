// Pile-head deflection versus pile length: a converged loading case repeated
// on piles of 100, 95, 90 ... percent of the length, for the embedment below
// which the head deflection and the largest moment and shear grow.
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "engine/case_loop.h"
#include "engine/optional_analyses.h"
#include "engine/optional_trials.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

constexpr int kExcessDeflectionAfter = 10;
// Kept below the ground surface: the shortest trial pile embeds this share of
// the full length.
constexpr double kMinEmbedment = 0.05;

// The trials of case c from the full length down. False when a trial's
// routine ended the run; an unstable trial ends the study.
[[nodiscard]] bool Run_Length_Trials(int c, double L0) {
    NodeModel& nm = nodes();
    LengthStudyResults& ls = optional_analyses().Length_Study;
    const double ground = soil_profile().Ground_Surface_Depth;
    // The distributed loads of the case: its own profile under option ALL.
    const int dist_profile = nm.i_DistLoad_Profile;
    for (int b = 1; b <= kLengthTrials; ++b) {
        const double L = Trial_Pile_Length(b, L0);
        // The lengths only shrink: once one is too short, so are the rest.
        if (L < ground + kMinEmbedment * L0) return true;
        messages().write().a("Computing lateral response of pile for load case number ").i(c).a(", trial length ").i(b);
        Set_Up_Case_Nodes(L, dist_profile);
        if (Run_Failed()) return false;
        // The case's movements at this pile's node depths.
        Set_Node_Soil_Movements(Case_Soil_Movement_Profile(c));
        Clear_Case_Deflections();
        const Case_Result r = Solve_Load_Case(c, Case_Head_Loading(c), Trial_Case_Options(kExcessDeflectionAfter, "the pile-length study of load case"));
        if (r.outcome == Case_Outcome::Failed) return false;
        if (r.outcome != Case_Outcome::Converged) return true;
        int& count = ls.Ytop_Length_Count[c];
        if (Make_Trial_Point(nm.Node_Depth[nm.Num_Nodes], ls.Ytop_Length_Points[count + 1])) ++count;
    }
    return true;
}

void Write_Case_Loading(int c) {
    const Loading& ld = loading();
    const double load1 = ld.LoadCase_Table[c][kLoadColumn1];
    const double load2 = ld.LoadCase_Table[c][kLoadColumn2];
    const double axial = ld.LoadCase_Table[c][kAxialLoadColumn];
    const std::string_view force = Force_Unit(), length = Length_Unit();
    Channel& rep = report();
    auto shear = [&] { rep.write().a("Shear      = ").f(load1, 15, 0).a(" ").a(force); };
    auto moment = [&] { rep.write().a("Moment     = ").f(load2, 15, 0).a(" ").a(length).a("-").a(force); };
    auto slope = [&] { rep.write().a("Slope      = ").f(load2, 15, 5); };
    auto deflection = [&] { rep.write().a("Deflection = ").f(load1, 15, 5).a(" ").a(length); };
    auto axial_line = [&] { rep.write().a("Axial Load = ").f(axial, 15, 0).a(" ").a(force); };
    switch (ld.i_Load_Type[c]) {
        case Head_Condition::Shear_Moment:
            rep.write().a("Boundary Condition Type 1, Shear and Moment").nl();
            shear();
            moment();
            axial_line();
            break;
        case Head_Condition::Shear_Slope:
            rep.write().a("Boundary Condition Type 2, Shear and Slope").nl();
            shear();
            slope();
            axial_line();
            break;
        case Head_Condition::Shear_Rotational_Stiffness:
            rep.write().a("Boundary Condition Type 3, Shear and Rotational Restraint").nl();
            shear();
            rep.write().a("Rot. Rest. = ").e(load2, 15, 7).a(" ").a(length).a("-").a(force).a("/Radian");
            axial_line();
            break;
        case Head_Condition::Deflection_Moment:
            rep.write().a("Boundary Condition Type 4, Deflection and Moment").nl();
            deflection();
            moment();
            axial_line();
            break;
        case Head_Condition::Deflection_Slope:
            rep.write().a("Boundary Condition Type 5, Deflection and Slope").nl();
            deflection();
            slope();
            axial_line();
            break;
    }
}

void Write_Length_Study(int c) {
    const LengthStudyResults& ls = optional_analyses().Length_Study;
    const bool us = options().IUNITS == IUNITS_USCS;
    const int count = ls.Ytop_Length_Count[c];
    Channel& rep = report();
    rep.write().nl(2).a("--------------------------------------------------------------------------------");
    rep.write().x(12).a("Pile-head Deflection vs. Pile Length for Load Case ").i(c);
    rep.write().a("--------------------------------------------------------------------------------").nl();
    Write_Case_Loading(c);
    if (count == 0) {
        rep.write().nl(2).a("No computations for top deflection vs. pile length were successful for this load case.").nl();
        rep.write().a("Results of last two iterations:").nl();
        plot_file().write().i(0, 5).t(105).a("Line 11b: Num. points on Ytop vs. pile length curve for load case ").i(c);
        return;
    }
    rep.write().nl(2).a("    Pile       Pile Head       Maximum       Maximum");
    rep.write().a("   Length      Deflection      Moment         Shear ");
    rep.write().a(us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    rep.write().a("------------  ------------  ------------  ------------");
    for (int k = 1; k <= count; ++k) {
        const TrialPoint& q = ls.Ytop_Length_Points[k];
        Write_Real_Width(us ? q.Value / kInchesPerFoot : q.Value, 11);
        Write_Real_Width(q.Head_Deflection, 14);
        Write_Real_Width(q.Max_Moment, 14);
        Write_Real_Width(q.Max_Shear, 14);
        Write_New_Line();
    }
    plot_file().write().i(count, 5).t(105).a("Line 11a: Num. points on Ytop vs. pile length curve for load case ").i(c);
    for (int k = 1; k <= count; ++k)
        Write_Point_Record(ls.Ytop_Length_Points[k],
                           us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                              : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
}

}  // namespace

bool Compute_Ytop_vs_Pile_Length(int c) {
    NodeModel& nm = nodes();
    const double L0 = pile_sections().Pile_Length;
    // The next case sets up its nodes afresh but for the head's imaginary
    // nodes, with which its first stiffness update measures the curvature at
    // the head: they go back to the case's own, so that no case depends on
    // whether an earlier one ran the study.
    const OneBased<double, 2> case_head_nodes = nm.Head_Imaginary_Nodes;
    optional_analyses().Length_Study.Ytop_Length_Count[c] = 0;
    if (!Run_Length_Trials(c, L0)) return false;
    Write_Length_Study(c);
    run_state().Pile_Length = L0;
    nm.Increment_Length = L0 / options().Num_Pile_Increments;
    nm.Head_Imaginary_Nodes = case_head_nodes;
    return true;
}

}  // namespace kavro
