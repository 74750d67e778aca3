// Pile-head stiffness matrix: 2n trial cases that push the head through a
// rising deflection with the rotation held (K22, K32) and a rising rotation
// with the deflection held (K23, K33), and the quotients of the head
// reactions by the imposed deflection or rotation.
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "engine/optional_analyses.h"
#include "engine/optional_trials.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "report/case_tables.h"

namespace kavro {

namespace {

constexpr std::string_view kRule80 =
    "--------------------------------------------------------------------------------";
constexpr std::string_view kCellDashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
constexpr std::string_view kNotComputed = "not computed";
constexpr int kCellWidth = 13;
// The head is tested against the deflection limit after this many iterations.
constexpr int kExcessDeflectionAfter = 5;

// A load of case 1 below this magnitude would give no stiffness to divide
// by: a small load stands in for it (10 lbs and 1 in-lb, or the same in kN
// and kN-m).
constexpr double kTinyLoad = 1e-7;
constexpr double kStandInShearUS = 10.0, kStandInMomentUS = 1.0;
constexpr double kStandInShearSI = 0.0444822, kStandInMomentSI = 0.0001129848;

// A head rotation of loading case 1 this small against the case's own
// deflection over the pile length, |R| <= share x |y| / L, is the round-off
// of a fixed head, not a rotation: the head slope is a difference of two
// deflections over two increments, so its round-off is a few units in the
// last digit of y over h, some 1e-16 x N of y / L (N increments, at most
// 500), and 1.2e-14 of it in a fixed head of 0.17 in on 60 ft (2.9e-18 rad).
// Any rotation a head condition gives is many orders of magnitude above the
// share, so only round-off is taken for the zero it stands for.
constexpr double kRoundOffRotationShare = 1e-9;

// Trial cases 1..2n of the stiffness matrix. False for a distribution that
// has no cases (the reader refuses them).
bool Build_Stiffness_Cases() {
    const KmatrixData& km = problem_data().Kmatrix_Data;
    StiffnessResults& st = optional_analyses().Stiffness;
    const int n = km.Num_Points;
    const double axial = st.Reference_Loads[kAxialLoadColumn];
    if (km.Distribution != 0 && km.Distribution != 1) return false;
    auto member = [&](double X, int j) { return Stiffness_List_Value(X, j, n, km.Distribution); };
    switch (km.Method) {
        case Kmatrix_Method::Case1_Loads: {
            const bool us = options().IUNITS == IUNITS_USCS;
            double V = st.Reference_Loads[kLoadColumn1], M = st.Reference_Loads[kLoadColumn2];
            if (std::fabs(V) < kTinyLoad) V = us ? kStandInShearUS : kStandInShearSI;
            if (std::fabs(M) < kTinyLoad) M = us ? kStandInMomentUS : kStandInMomentSI;
            for (int j = 1; j <= n; ++j) {
                st.Trials[j] = {Head_Condition::Shear_Slope, member(V, j), 0.0, axial};
                st.Trials[n + j] = {Head_Condition::Deflection_Moment, 0.0, member(M, j), axial};
            }
            return true;
        }
        case Kmatrix_Method::Case1_Displacements:
        case Kmatrix_Method::User_Maxima: {
            const CaseSummaryResults& case1 = case_tables().Case_Summary_Results[1];
            const bool from_case1 = km.Method == Kmatrix_Method::Case1_Displacements;
            const double Y = from_case1 ? case1.Head_Deflection : km.Max_Displacement;
            double R = from_case1 ? case1.Head_Rotation : km.Max_Rotation;
            // A zero rotation gives no K[2,3] and K[3,3]: "not computed".
            if (from_case1 &&
                std::fabs(R) * pile_sections().Pile_Length <= kRoundOffRotationShare * std::fabs(Y))
                R = 0.0;
            for (int j = 1; j <= n; ++j) {
                st.Trials[j] = {Head_Condition::Deflection_Slope, member(Y, j), 0.0, axial};
                st.Trials[n + j] = {Head_Condition::Deflection_Slope, 0.0, member(R, j), axial};
            }
            return true;
        }
    }
    return false;
}

[[nodiscard]] bool Stop_Stiffness_Not_A_Number(int it) {
    Channel& rep = report();
    rep.write().a("**** Runtime Error No. 28 ****").nl();
    rep.write().a("An error has occured in computing pile-head stiffness matrix.");
    rep.write().a("Either top deflection or the maximum change in deflection is not-a-number ");
    rep.write().a("after iteration ").i(it).a(" in the pile-head stiffness computations.");
    // No identifier of its own: the status is stored without the line that names one.
    return Stop_Without_End_Line(228);
}

// The lines that open both endings of the runs short of convergence.
void Write_Stiffness_Failure_Head(int c, int iteration_count) {
    Channel& rep = report();
    rep.write().nl(3).a("A computational error occurred when computing the pile-head stiffness matrix").nl();
    rep.write().a("Loading step = ").i(c);
    rep.write().a("Iteration Count = ").i(iteration_count).nl();
}

void Write_Converged_Case(int c) {
    const NodeModel& nm = nodes();
    Compute_Node_Response(1);
    StiffnessResults& st = optional_analyses().Stiffness;
    st.Head_Results[c] = CaseHeadResults{nm.Deflection[1], nm.Head_Rotation_Result, nm.Node_Moment[1], nm.Node_Shear[1]};
    st.Case_Converged[c] = true;
    Step_Results_Written(c);
    Channel& msg = messages();
    msg.write().a("   i_Type_BC             = ").i(Load_Type_Of(nm.i_Type_BC), 12);
    msg.write().a("   Pile-head deflection  = ").e(nm.Deflection[1], 12, 3);
    msg.write().a("   Pile-head moment      = ").e(nm.Node_Moment[1], 12, 3);
    msg.write().a("   Pile-head shear force = ").e(nm.Node_Shear[1], 12, 3);
    msg.write().a("   Pile-head rotation    = ").e(nm.Head_Rotation_Result, 12, 3);
}

// Cases 1..cases in turn. False when the run ended.
[[nodiscard]] bool Run_Stiffness_Cases(int cases) {
    const int limit = options().Iterations_Limit;
    for (int c = 1; c <= cases; ++c) {
        Set_Up_Full_Length_Trial(-1);
        if (Run_Failed()) return false;
        messages().write().a("Computing pile response for pile-head stiffness matrix case ").i(c);
        const Head_Loading& head = optional_analyses().Stiffness.Trials[c];
        const Case_Result r = Solve_Load_Case(c, head, Trial_Case_Options(kExcessDeflectionAfter, "pile-head stiffness matrix case"));
        switch (r.outcome) {
            case Case_Outcome::Converged:
                Write_Converged_Case(c);
                break;
            case Case_Outcome::Not_A_Number:
                return Stop_Stiffness_Not_A_Number(r.iterations);
            case Case_Outcome::Not_Converged:
                Write_Stiffness_Failure_Head(c, limit + 1);
                report().write().a(
                    "The analysis has reached the iterations limit. Please increase the maximum iterations allowed "
                    "and repeat the analysis.");
                return Stop_Runtime_Error(45);
            case Case_Outcome::Mechanism:   // the pile fails as under excess deflection
            case Case_Outcome::Excess_Deflection: {
                // The runs end here; the table shows the cases that converged.
                Write_Stiffness_Failure_Head(c, r.iterations);
                report().write().a("Shear Force = ").f(head.load1, 15, 2);
                report().write().a("Moment      = ").f(head.load2, 15, 2).nl();
                return true;
            }
            case Case_Outcome::Failed:
                return false;
        }
    }
    return true;
}

// K values of case `row` with divisor d (the head deflection or rotation).
void Set_K_Values(int row, double divisor) {
    StiffnessResults& st = optional_analyses().Stiffness;
    st.K_Computed[row] = false;
    st.K_Shear[row] = st.K_Moment[row] = 0.0;
    if (!st.Case_Converged[row] || divisor == 0.0) return;
    const CaseHeadResults& h = st.Head_Results[row];
    st.K_Shear[row] = std::fabs(h.Shear / divisor);
    st.K_Moment[row] = std::fabs(h.Moment / divisor);
    st.K_Computed[row] = true;
}

void Write_Cell_Not_Computed() { report().write().aw(kNotComputed, kCellWidth).stay(); }

// One table row: the head values and the two K values of case `row`. A case
// that did not converge has no values; a zero divisor no K values.
// Returns whether every cell holds a value.
bool Write_Stiffness_Row(int row) {
    const StiffnessResults& st = optional_analyses().Stiffness;
    bool complete = true;
    if (!st.Case_Converged[row]) {
        for (int k = 0; k < 6; ++k) Write_Cell_Not_Computed();
        complete = false;
    } else {
        const CaseHeadResults& h = st.Head_Results[row];
        for (double v : {h.Deflection, h.Slope, h.Shear, h.Moment}) Write_Real_Width(v, kCellWidth);
        if (st.K_Computed[row]) {
            Write_Real_Width(st.K_Shear[row], kCellWidth);
            Write_Real_Width(st.K_Moment[row], kCellWidth);
        } else {
            Write_Cell_Not_Computed();
            Write_Cell_Not_Computed();
            complete = false;
        }
    }
    Write_New_Line();
    return complete;
}

}  // namespace

bool Compute_Head_Stiffness_Matrix() {
    if (!options().b_ComputeKmatrix) return true;
    StiffnessResults& st = optional_analyses().Stiffness;
    st.Case_Converged.fill(false);
    st.K_Computed.fill(false);
    const int n = problem_data().Kmatrix_Data.Num_Points;
    // The reader holds the count to 0..101 and refuses codes without cases.
    if (n <= 0 || 2 * n > kMaxTrialCases || !Build_Stiffness_Cases()) return true;
    const Optional_Step_Scope own_curves;
    return Run_Stiffness_Cases(2 * n);
}

void Write_Head_Stiffness_Matrix() {
    const AnalysisOptions& o = options();
    if (!o.b_ComputeKmatrix) return;
    const KmatrixData& km = problem_data().Kmatrix_Data;
    const int n = km.Num_Points > 0 && 2 * km.Num_Points <= kMaxTrialCases ? km.Num_Points : 0;
    const StiffnessResults& st = optional_analyses().Stiffness;
    const auto& head = st.Head_Results;
    for (int j = 1; j <= n; ++j) {
        Set_K_Values(j, head[j].Deflection);
        Set_K_Values(n + j, head[n + j].Slope);
    }

    // Plot records: the pairs whose two cases both gave their K values.
    int pairs = 0;
    for (int j = 1; j <= n; ++j)
        if (st.K_Computed[j] && st.K_Computed[n + j]) ++pairs;
    plot_file().write().i(pairs, 5).t(105).a("Line 14: Number of stiffness matrix K-values computed");
    for (int j = 1; j <= n; ++j) {
        if (!st.K_Computed[j] || !st.K_Computed[n + j]) continue;
        Record r = plot_file().write();
        for (double v : {head[j].Shear, head[n + j].Moment, st.K_Shear[j], st.K_Shear[n + j], st.K_Moment[j],
                         st.K_Moment[n + j], head[j].Deflection, head[n + j].Slope})
            r.e(v, 15, 7);
        r.a("  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    }

    Channel& rep = report();
    const bool us = o.IUNITS == IUNITS_USCS;
    rep.write().nl(2).a(kRule80);
    rep.write().x(19).a("Computed Pile-head Stiffness Matrix Values");
    rep.write().x(18).a("K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
    rep.write().a(kRule80).nl();
    switch (km.Method) {
        case Kmatrix_Method::Case1_Loads:
            rep.write().a("Computations are based on the pile-head loads defined in Load Case 1").nl(2);
            rep.write().a("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
            rep.write().a("shear force and rotation (Type 2) pile-head condition. ");
            break;
        case Kmatrix_Method::Case1_Displacements:
        case Kmatrix_Method::User_Maxima:
            rep.write()
                .a(km.Method == Kmatrix_Method::Case1_Displacements
                       ? "Computations are based on the maximum displacements computed in Load Case 1"
                       : "Computations are based on input pile-head deflection and rotation values.")
                .nl(2);
            rep.write().a("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
            rep.write().a("and rotation (Type 5) pile-head condition. ");
            break;
    }
    rep.write().nl().a("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)").nl();
    rep.write().a("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    rep.write().a("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    rep.write().a(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                     : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    rep.write().a(kCellDashes);
    bool complete = true;
    for (int j = 1; j <= n; ++j) complete = Write_Stiffness_Row(j) && complete;

    rep.write().nl().a("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    rep.write().a(km.Method == Kmatrix_Method::Case1_Loads ? "and moment (Type 4) pile-head condition. "
                                                           : "and rotation (Type 5) pile-head condition. ");
    rep.write().nl().a("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)").nl();
    rep.write().a("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    if (us) {
        rep.write().a("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        rep.write().a("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        rep.write().a("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        rep.write().a("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    rep.write().a(kCellDashes);
    for (int j = n + 1; j <= 2 * n; ++j) complete = Write_Stiffness_Row(j) && complete;
    rep.end_line();
    if (n > 0) Write_Step_Curves_Note(&st.Reference_Loads[kAxialLoadColumn], 1);
    if (!complete) Count_Warning(-357);
}

bool Run_Head_Stiffness_Matrix() {
    const Loading& ld = loading();
    StiffnessResults& st = optional_analyses().Stiffness;
    // The loads the stiffness cases scale: loading case 1's, or in an LRFD
    // job combination 1's factored shear, moment and axial load (row 1 of
    // the table is then the LOADING block's, often absent).
    st.Reference_Loads = ld.LoadCase_Table[1];
    if (options().b_UseLRFD) {
        const OneBased<double, 3>& f = run_state().LRFD_Factored_Loads[1];
        st.Reference_Loads[kLoadColumn1] = f[kLRFDShear];
        st.Reference_Loads[kLoadColumn2] = f[kLRFDMoment];
        st.Reference_Loads[kAxialLoadColumn] = f[kLRFDAxial];
    }

    messages().write().nl().a("Computing pile-head stiffness matrix components").nl();
    // Past a section's axial capacity no case has a solution, as a loading
    // case at the thrust has none: the run ends before the first case.
    if (problem_data().Kmatrix_Data.Num_Points > 0 &&
        !Check_Step_Thrust("pile-head stiffness matrix", st.Reference_Loads[kAxialLoadColumn]))
        return false;
    const bool ok = Compute_Head_Stiffness_Matrix();
    Write_Head_Stiffness_Matrix();
    return ok && !Run_Failed();
}

}  // namespace kavro
