#include "report/output_verification.h"

#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/options.h"
#include "report/report_writer.h"
#include "solver/fd_solver.h"

namespace kavro {

namespace {

// Counted whenever the imbalance boxes are written.
constexpr int kWarningUnbalancedResponse = -362;

// The share of the largest term by which the pile as a whole may be out of
// balance. A sound converged case balances to round-off, under every load
// type: at most 1e-11 of the largest term at 40 increments, 6e-10 at 100 and
// 3e-7 at 500 in generated jobs. Results that do not balance are off by
// whole percents to tens of percents (3 percent for a soil reaction printed
// with a movement the solution left out, 40 and 99 percent in the jobs that
// first showed the fault). 5 percent lies well clear of round-off.
constexpr double kPileBalanceShare = 0.05;   // the box's text names it

// Largest moment imbalance accepted: one inch-pound, or the same in kN-m.
constexpr double kMomentLimitUS = 1.0;
constexpr double kMomentLimitSI = 0.00011298;

// The advice of the run-message boxes and of the SI report box; they differ
// in their head line and in the line on the stiffness near the pile head.
void Write_Advice(Channel& ch, std::string_view head, std::string_view stiffness_line) {
    ch.write()
        .nl(2)
        .a(head)
        .nl(2)
        .a("Force and moment imbalances may be too large for a good solution.")
        .nl(2)
        .a("The cause of the imbalance may be due to extreme changes in magnitude")
        .nl()
        .a(stiffness_line)
        .nl()
        .a("which may affect the finite difference computation of shear force.")
        .nl(2)
        .a("Please examine curves and printed output for deflection, moment, shear force,")
        .nl()
        .a("and number of iterations to determine if computed values are reasonable.")
        .nl()
        .a("If the shear force shows large changes, increase the number of nodal points")
        .nl()
        .a("(pile increments) and repeat the analysis.")
        .nl();
}

void Write_Message_Box(std::string_view head, const std::string& moment_unit, std::string_view force_unit) {
    const OutputBalance& b = output_balance();
    Write_Advice(messages(), head, "of nonlinear bending stiffness within three nodal points of the top of the pile");
    messages()
        .write()
        .a("Maximum internal moment imbalance for pile solution         = ")
        .e(b.Max_Moment_Imbalance, 12, 5)
        .x(1)
        .a(moment_unit)
        .a(" at node ")
        .i(b.i_Max_Moment_Node);
    messages()
        .write()
        .a("Maximum internal lateral force imbalance for pile  solution = ")
        .e(b.Max_Force_Imbalance, 12, 5)
        .x(1)
        .a(force_unit)
        .a(" at node ")
        .i(b.i_Max_Force_Node);
}

// The report boxes print the imbalances in the fitted field: an imbalance
// may be any value, and one of -1000 outgrows the fixed form its magnitude
// takes. Each of its terms is finite: a converged case's results are
// checked so before they are written (Check_Results_Finite), the balance's
// products of deflections with EI and the axial load included.
void Write_Report_Box_US(const std::string& moment_unit, std::string_view force_unit) {
    const OutputBalance& b = output_balance();
    report()
        .write()
        .nl(2)
        .a("**** Warning - POSSIBLE Solution ERROR 5501 ****")
        .nl(2)
        .a("Problem: The force and moment imbalances may be too large for a good solution.")
        .nl(2)
        .a("The cause of the imbalance may be due to extreme changes in magnitude")
        .nl()
        .a("of nonlinear bending stiffness within three nodal points of the top of the pile")
        .nl()
        .a("which may affect the finite difference computation of shear force.")
        .nl(2)
        .a("Solution: Please examine curves and printed output for deflection, moment, ")
        .nl()
        .a("shear force, and number of iterations to determine if computed values are ")
        .nl()
        .a("reasonable. If the shear force shows large changes, increase the number of ")
        .nl()
        .a("pile increments and repeat the analysis.")
        .nl(2)
        .a("Maximum internal moment imbalance for pile        = ")
        .stay();
    Write_Real_Width_Fitted(b.Max_Moment_Imbalance, 12);
    report().write().x(1).a(moment_unit).nl().a("Maximum internal lateral force imbalance for pile = ").stay();
    Write_Real_Width_Fitted(b.Max_Force_Imbalance, 12);
    report().write().x(1).a(force_unit);
}

void Write_Report_Box_SI(const std::string& moment_unit, std::string_view force_unit) {
    const OutputBalance& b = output_balance();
    Write_Advice(report(), "**** Warning - Possible Solution Error 5501 ****",
                 "of nonlinear bending stiffness within the top three nodal points of the pile");
    report().write().a("Maximum internal moment imbalance for pile        = ").stay();
    Write_Real_Width_Fitted(b.Max_Moment_Imbalance, 12);
    report().write().x(1).a(moment_unit).nl();
    report().write().a("Maximum internal lateral force imbalance for pile = ").stay();
    Write_Real_Width_Fitted(b.Max_Force_Imbalance, 12);
    report().write().x(1).a(force_unit).nl();
}

// The verification line, or the warnings when the moment imbalance is too large.
void Write_Balance_Result() {
    const AnalysisOptions& o = options();
    double limit = 0.0;
    if (o.IUNITS == IUNITS_USCS) limit = kMomentLimitUS;
    else if (o.IUNITS == IUNITS_SI) limit = kMomentLimitSI;
    else return;
    if (std::fabs(output_balance().Max_Moment_Imbalance) <= limit) {
        if (!o.b_PrintSummaryOnly && !o.b_ComputeKmatrix)
            report().write().nl().a(
                "Output Verification: Computed forces and moments are within specified convergence limits.").nl();
        return;
    }
    const UnitLabels& u = unit_labels();
    const std::string moment_unit =
        std::string(u.Unit_Length.trimmed()) + std::string(u.Unit_Dash.view()) + std::string(u.Unit_Force.trimmed());
    const std::string_view force_unit = u.Unit_Force.trimmed();
    if (o.IUNITS == IUNITS_USCS) {
        Write_Report_Box_US(moment_unit, force_unit);
        Write_Message_Box("**** Warning - POSSIBLE Solution ERROR 550 ****", moment_unit, force_unit);
    } else {
        Write_Message_Box("**** Warning - Possible Solution Error 550 ****", moment_unit, force_unit);
        Write_Report_Box_SI(moment_unit, force_unit);
    }
    // Results that do not balance their loads are no clean solution: the
    // call's result has to say so, not only the report.
    Count_Warning(kWarningUnbalancedResponse);
}

}  // namespace

OutputBalance& output_balance() { return Module_Storage<OutputBalance>::get(); }

void Reset_Balance_Maxima() {
    OutputBalance& b = output_balance();
    b.Max_Moment_Imbalance = 0.0;
    b.Max_Force_Imbalance = 0.0;
    b.i_Max_Moment_Node = 0;
    b.i_Max_Force_Node = 0;
}

// Call i checks the segment from node i-2 to node i-1: the shear at its upper
// node (A) against the shear at its lower node plus the trapezoid of the
// lateral load w = q - Es y along it, and the moment change against the
// integral of the shear less the axial load's share P dy. Below the tip the
// moment is 0 and the shear is the tip shear force.
void Verify_Output_Balance(int& i) {
    const NodeModel& nm = nodes();
    OutputBalance& b = output_balance();
    BalanceState& st = b.Balance_State;
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    const double P = nm.Axial_Load;
    const double M = nm.Node_Response_Current.Moment;
    auto& y = nm.Deflection;

    if (i <= 3) {
        const double yA = nm.Head_Imaginary_Nodes[1];
        const double yB = nm.Head_Imaginary_Nodes[2];
        // The head shear as the solver's: with the change of EI to node 2.
        const double R1 = nm.Node_EI[1], R2 = nm.Node_EI[2];
        st.T = (-R1 * (yB - 2.0 * yA + 2.0 * y[2] - y[3]) + (R2 - R1) * (y[1] - 2.0 * y[2] + y[3])) /
               (2.0 * h * h * h);
        st.Sp = (y[2] - yA) / (2.0 * h);
        st.Ma = nm.Head_Moment;
    }
    double D = (M - st.Ma) / (2.0 * h);
    double S = 0.0, Mm = 0.0;
    const bool tip = i > N;
    if (!tip) {
        S = (y[i] - y[i - 2]) / (2.0 * h);
        Mm = st.Mb;
    } else {
        S = (y[N] - y[N - 1]) / h;
        D = -P * S;
        Mm = 0.0;
    }
    const double A = st.T + P * st.Sp;
    const double w1 = nm.Node_Lateral_Load[i - 2] - nm.Soil_Modulus[i - 2] * y[i - 2];
    const double w2 = nm.Node_Lateral_Load[i - 1] - nm.Soil_Modulus[i - 1] * y[i - 1];
    double F = A - (P * S + D) + (w1 + w2) * h / 2.0;
    if (tip) F -= nm.Tip_Shear_Force;
    const double G = (A + w1 * h / 2.0) * h + P * (y[i - 2] - y[i - 1]) + (st.Ma - Mm);
    if (std::fabs(G) > std::fabs(b.Max_Moment_Imbalance)) {
        b.Max_Moment_Imbalance = G;
        b.i_Max_Moment_Node = i;
    }
    if (std::fabs(F) > std::fabs(b.Max_Force_Imbalance)) {
        b.Max_Force_Imbalance = F;
        b.i_Max_Force_Node = i;
    }
    if (tip) Write_Balance_Result();
    st.Ma = Mm;
    st.Mb = M;
    st.T = D;
    st.Sp = S;
}

// The loads along the pile by the trapezoid rule: half weights at the head
// and the tip are what the finite-difference equations of the nodes add up
// to with the shears of the head's and the tip's equations, so a solved pile
// balances to round-off. The head shear a deflection-and-slope head prints
// is another difference of the moments, off that one by half an increment's
// change of the lateral load below the head: the balance takes the head's
// equation's own.
Pile_Balance Compute_Pile_Balance() {
    const NodeModel& nm = nodes();
    const double head_shear =
        nm.i_Type_BC == Head_Condition::Deflection_Slope ? Head_Equation_Shear() : nm.Head_Shear;
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    double load = 0.0, load_abs = 0.0, load_moment = 0.0, load_moment_abs = 0.0;
    double soil = 0.0, soil_abs = 0.0, soil_moment = 0.0, soil_moment_abs = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double weight = (i == 1 || i == N) ? h / 2.0 : h;
        const double z = (i - 1) * h;
        const double q = nm.Node_Distributed_Load[i] * weight;
        const double p = Node_Soil_Reaction(i) * weight;
        load += q;
        load_abs += std::fabs(q);
        load_moment += q * z;
        load_moment_abs += std::fabs(q * z);
        soil += p;
        soil_abs += std::fabs(p);
        soil_moment += p * z;
        soil_moment_abs += std::fabs(p * z);
    }
    const double L = (N - 1) * h;
    const double V_tip = nm.Tip_Shear_Force;
    const double couple = nm.Axial_Load * (nm.Deflection[N] - nm.Deflection[1]);
    Pile_Balance b;
    b.Force_Imbalance = head_shear + load + soil - V_tip;
    b.Force_Scale = std::fmax(std::fmax(std::fabs(head_shear), std::fabs(V_tip)), std::fmax(load_abs, soil_abs));
    b.Moment_Imbalance = nm.Head_Moment + L * V_tip - load_moment - soil_moment - couple;
    b.Moment_Scale = std::fmax(std::fmax(std::fabs(nm.Head_Moment), std::fabs(L * V_tip)),
                               std::fmax(std::fmax(load_moment_abs, soil_moment_abs), std::fabs(couple)));
    return b;
}

void Check_Pile_Balance(int c) {
    const Pile_Balance b = Compute_Pile_Balance();
    if (!(std::fabs(b.Force_Imbalance) > kPileBalanceShare * b.Force_Scale) &&
        !(std::fabs(b.Moment_Imbalance) > kPileBalanceShare * b.Moment_Scale))
        return;
    const UnitLabels& u = unit_labels();
    const std::string_view force = u.Unit_Force.trimmed();
    const std::string_view moment = u.Unit_Moment.trimmed();
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a("**** Warning - Pile Out of Balance ****").nl();
        ch->write().a("The computed response of loading case ").i(c).a(" does not balance the loads on the pile.");
        ch->write().a("Sum of the lateral forces on the pile").t(57).a("= ").e(b.Force_Imbalance, 12, 4).x(1).a(force);
        ch->write().a("   largest of its terms").t(57).a("= ").e(b.Force_Scale, 12, 4).x(1).a(force);
        ch->write().a("Sum of the moments about the pile head").t(57).a("= ").e(b.Moment_Imbalance, 12, 4).x(1).a(moment);
        ch->write().a("   largest of its terms").t(57).a("= ").e(b.Moment_Scale, 12, 4).x(1).a(moment).nl();
        ch->write().a("The forces are the head shear, the distributed loads and soil reactions along the");
        ch->write().a("pile and the tip shear; the moments are theirs, the head moment and the couple of");
        ch->write().a("the axial load. One of the sums exceeds 5 percent of its largest term.").nl();
        ch->write().a("Solution: Do not use these results. Check the input for values of extreme magnitude");
        ch->write().a("          (a soil modulus or p-y curve far stiffer than the pile), increase the");
        ch->write().a("          number of pile increments, and repeat the analysis.").nl();
    }
    Count_Warning(kWarningUnbalancedResponse);
}

}  // namespace kavro
