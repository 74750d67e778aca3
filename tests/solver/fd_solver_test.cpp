// The finite-difference solver against a dense direct solve of the same
// difference equations, against the closed-form long beam on an elastic
// foundation, and its pivot failures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/format.h"
#include "input/job_model_edit.h"
#include "solver/fd_solver.h"
#include "engine/pile_energy.h"
#include "engine/pile_model_fixture.h"
#include "solver/tapered_beam.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CapturedMessages;
using test::CapturedReport;
using test::Set_Nodes;
using test::Set_Sections;

// Solves the difference equations of the pile directly: unknowns y(-1) ..
// y(N+2), the equation of every node 1..N, zero moment and the tip shear at
// the tip, two pile-head conditions. The stiffness above the head and below
// the tip repeats the end node's (each shear takes the moments about its node,
// so neither enters); node 2 bends with the head's stiffness unless its
// section is elastic (type 11 or 12).
std::vector<long double> Dense_Solution(double tip_shear) {
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const long double h = nm.Increment_Length;
    const long double Q = nm.Axial_Load;
    std::vector<long double> R(N + 2);
    for (int k = 1; k <= N; ++k) R[k] = nm.Node_EI[k];
    const int type2 = pile_sections().Section_Record[nm.i_Node_Section[2]].Section_Type;
    if (type2 != 11 && type2 != 12) R[2] = R[1];
    R[0] = R[1];
    R[N + 1] = R[N];

    const int n = N + 4;
    std::vector<long double> A(n * n, 0.0L), b(n, 0.0L);
    auto at = [&](int row, int k) -> long double& { return A[row * n + (k + 1)]; };
    int row = 0;
    const long double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    for (int m = 1; m <= N; ++m, ++row) {
        at(row, m - 2) += R[m - 1];
        at(row, m - 1) += Q * h2 - 2 * R[m - 1] - 2 * R[m];
        at(row, m) += R[m - 1] + 4 * R[m] + R[m + 1] - 2 * Q * h2 + nm.Soil_Modulus[m] * h4;
        at(row, m + 1) += Q * h2 - 2 * R[m] - 2 * R[m + 1];
        at(row, m + 2) += R[m + 1];
        b[row] = nm.Node_Lateral_Load[m] * h4;
    }
    // The shear at node k: V = (M(k+1) - M(k-1)) / 2h + Q (y(k+1) - y(k-1)) / 2h,
    // with M(j) = R(j) (y(j-1) - 2y(j) + y(j+1)) / h^2, each moment with its
    // own node's stiffness.
    auto shear_at = [&](int k, long double V) {
        for (int j : {k + 1, k - 1}) {
            const long double sign = j > k ? 1 : -1;
            at(row, j - 1) += sign * R[j] / (2 * h3);
            at(row, j) += -2 * sign * R[j] / (2 * h3);
            at(row, j + 1) += sign * R[j] / (2 * h3);
        }
        at(row, k + 1) += Q / (2 * h);
        at(row, k - 1) -= Q / (2 * h);
        b[row] = V;
        ++row;
    };
    // Tip: zero moment, shear = tip shear.
    at(row, N - 1) = 1; at(row, N) = -2; at(row, N + 1) = 1;
    ++row;
    shear_at(N, tip_shear);
    // Head: the shear, moment M = R y'', slope (y(2) - y(0)) / 2h.
    auto shear_row = [&](long double V) { shear_at(1, V); };
    auto moment_row = [&](long double M, long double per_slope) {   // M + per_slope * slope
        at(row, 0) = R[1] / h2 - per_slope / (2 * h);
        at(row, 1) = -2 * R[1] / h2;
        at(row, 2) = R[1] / h2 + per_slope / (2 * h);
        b[row] = M;
        ++row;
    };
    auto slope_row = [&](long double S) {
        at(row, 2) = 1 / (2 * h);
        at(row, 0) = -1 / (2 * h);
        b[row] = S;
        ++row;
    };
    auto deflection_row = [&](long double y1) {
        at(row, 1) = 1;
        b[row] = y1;
        ++row;
    };
    switch (Load_Type_Of(nm.i_Type_BC)) {
        case 1: shear_row(nm.Head_Shear); moment_row(nm.Head_Moment, 0); break;
        case 2: shear_row(nm.Head_Shear); slope_row(nm.Head_Slope); break;
        case 3: shear_row(nm.Head_Shear); moment_row(0, -nm.Head_Rot_Stiffness); break;   // M - Kr S = 0
        case 4: deflection_row(nm.Head_Deflection); moment_row(nm.Head_Moment, 0); break;
        case 5: deflection_row(nm.Head_Deflection + nm.Node_Soil_Movement[1]); slope_row(nm.Head_Slope); break;
    }
    EXPECT_EQ(row, n);

    // Gaussian elimination with partial pivoting.
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(A[r * n + c]) > std::fabs(A[p * n + c])) p = r;
        if (p != c) {
            for (int j = 0; j < n; ++j) std::swap(A[c * n + j], A[p * n + j]);
            std::swap(b[c], b[p]);
        }
        for (int r = c + 1; r < n; ++r) {
            const long double f = A[r * n + c] / A[c * n + c];
            if (f == 0) continue;
            for (int j = c; j < n; ++j) A[r * n + j] -= f * A[c * n + j];
            b[r] -= f * b[c];
        }
    }
    std::vector<long double> y(n);
    for (int r = n - 1; r >= 0; --r) {
        long double s = b[r];
        for (int j = r + 1; j < n; ++j) s -= A[r * n + j] * y[j];
        y[r] = s / A[r * n + r];
    }
    return y;   // y[k + 1] is the deflection of node k
}

class SolverTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }
    void TearDown() override { Reset_All_Storage(); }

    // 40 increments of 12 in, EI and soil modulus varying along the pile, a
    // distributed load, an axial load and a tip-shear curve; the tip
    // deflected by -0.2 in in the previous pass (tip shear -400 lb).
    void Set_Varied_Pile(int node2_section_type) {
        Set_Sections({{24.0, 11}, {480.0, node2_section_type}});
        Set_Nodes(40, 480.0);
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) {
            nm.Node_EI[i] = 4e10 * (1.0 + 0.5 * std::sin(0.7 * i));
            nm.Soil_Modulus[i] = 50.0 + 40.0 * i;
            nm.Node_Lateral_Load[i] = 3.0 + 0.2 * i;
        }
        nm.i_Node_Section[1] = 1;
        for (int i = 2; i <= nm.Num_Nodes; ++i) nm.i_Node_Section[i] = 2;
        nm.Axial_Load = 2.0e5;
        nm.Node_Soil_Movement[1] = 0.07;
        nm.Head_Shear = 2.0e4;
        nm.Head_Moment = 3.0e6;
        nm.Head_Slope = -0.004;
        nm.Head_Rot_Stiffness = 5.0e9;
        nm.Head_Deflection = 0.6;
        edit_options().b_UseTipShear = true;
        TipShearCurve& ts = edit_problem_data().Tip_Shear_Curve;
        ts.Num_Points = 3;
        ts.Displacement[1] = 0.0; ts.Shear[1] = 0.0;
        ts.Displacement[2] = 0.5; ts.Shear[2] = 1000.0;
        ts.Displacement[3] = 2.0; ts.Shear[3] = 1600.0;
        for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Deflection[i] = 0.01 * i;
        nm.Deflection[nm.Num_Nodes] = -0.2;
    }
};

TEST_F(SolverTest, AgreesWithDenseSolveForEveryLoadType) {
    for (int node2_type : {0, 11}) {
        for (int type = 1; type <= 5; ++type) {
            Reset_All_Storage();
            Set_Varied_Pile(node2_type);
            NodeModel& nm = nodes();
            nm.i_Type_BC = static_cast<Head_Condition>(type);
            const std::vector<long double> want = Dense_Solution(-400.0);
            test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
            ASSERT_FALSE(Run_Failed());
            EXPECT_DOUBLE_EQ(nm.Tip_Shear_Force, -400.0);
            const int N = nm.Num_Nodes;
            long double scale = 0;
            for (long double v : want) scale = std::max(scale, std::fabs(v));
            const double tol = 1e-9 * static_cast<double>(scale);
            const std::string where = "type " + std::to_string(type) + ", node 2 section type " + std::to_string(node2_type);
            EXPECT_NEAR(nm.Head_Imaginary_Nodes[2], static_cast<double>(want[0]), tol) << where;
            EXPECT_NEAR(nm.Head_Imaginary_Nodes[1], static_cast<double>(want[1]), tol) << where;
            for (int k = 1; k <= N + 1; ++k)
                EXPECT_NEAR(nm.Deflection[k], static_cast<double>(want[k + 1]), tol) << where << ", node " << k;
        }
    }
}

TEST_F(SolverTest, HeadConditionsHoldExactly) {
    Set_Varied_Pile(0);
    NodeModel& nm = nodes();
    nm.i_Type_BC = static_cast<Head_Condition>(4);
    test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
    EXPECT_EQ(nm.Deflection[1], nm.Head_Deflection);   // the given deflection alone
    nm.i_Type_BC = static_cast<Head_Condition>(5);
    test::Expect_Result_Matches_Status(Solve_Pile_Iteration(2));
    EXPECT_EQ(nm.Deflection[1], nm.Head_Deflection + nm.Node_Soil_Movement[1]);
    const double h = nm.Increment_Length;
    EXPECT_NEAR((nm.Deflection[2] - nm.Head_Imaginary_Nodes[1]) / (2 * h), nm.Head_Slope, 1e-15);
}

TEST_F(SolverTest, TipShearFromTheCurve) {
    struct Case { bool on; int points; double y_tip, previous, want; const char* what; };
    const Case cases[] = {
        {true, 3, 3.0, 0.0, 1600.0, "beyond the last point: the last force"},
        {true, 3, 1.25, 0.0, 1300.0, "between two points: interpolated"},
        {true, 3, -1.25, 0.0, -1300.0, "negative deflection: negative force"},
        {true, 3, 0.5, 0.0, 1000.0, "on a point"},
        {false, 3, 1.25, 77.0, 0.0, "option off"},
        {true, 0, 1.25, 77.0, 0.0, "option on without points"},
        {true, 1, 0.5, 77.0, 700.0, "one point, beyond it"},
        {true, 1, 0.1, 77.0, 77.0, "one point, short of it: the previous shear"},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Varied_Pile(11);
        NodeModel& nm = nodes();
        nm.i_Type_BC = Head_Condition::Shear_Moment;
        edit_options().b_UseTipShear = c.on;
        TipShearCurve& ts = edit_problem_data().Tip_Shear_Curve;
        ts.Num_Points = c.points;
        if (c.points == 1) {
            ts.Displacement[1] = 0.3;
            ts.Shear[1] = 700.0;
        }
        nm.Deflection[nm.Num_Nodes] = c.y_tip;
        nm.Tip_Shear_Force = c.previous;
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        EXPECT_DOUBLE_EQ(nm.Tip_Shear_Force, c.want) << c.what;
    }
}

TEST_F(SolverTest, LargestChangeAndItsNode) {
    Set_Varied_Pile(11);
    edit_options().b_UseTipShear = false;
    NodeModel& nm = nodes();
    nm.i_Type_BC = Head_Condition::Shear_Moment;
    test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
    const int N = nm.Num_Nodes;
    std::vector<double> solution(N + 1);
    for (int k = 1; k <= N; ++k) solution[k] = nm.Deflection[k];

    struct Case { std::vector<std::pair<int, double>> offsets; int iteration; double previous; double dymax; int node; double delta; const char* what; };
    const Case cases[] = {
        {{{1, 0.01}}, 2, 0.004, 0.01, 2, 0.006, "largest change at node 1 only: node 2"},
        // Offsets of 2^60, in which deflections below 1 are lost: each node
        // changes by exactly 2^60, whatever its deflection.
        {{{7, 0x1p60}, {9, -0x1p60}, {1, 0.01}}, 2, 0.05, 0x1p60, 7, 0x1p60, "equal largest changes: the lower node"},
        {{{N, 0.03}, {2, 0.01}}, 1, 0.05, 0.03, N, 0.03, "iteration 1: delta equals the largest change"},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= N; ++k) nm.Deflection[k] = solution[k];
        for (auto [k, d] : c.offsets) nm.Deflection[k] += d;
        nm.Previous_Deflection_Change = c.previous;
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(c.iteration));
        EXPECT_NEAR(nm.Max_Deflection_Change, c.dymax, 1e-12) << c.what;
        EXPECT_EQ(nm.i_Max_Change_Node, c.node) << c.what;
        EXPECT_NEAR(nm.Delta_Max_Deflection_Change, c.delta, 1e-12) << c.what;
        EXPECT_EQ(nm.Previous_Deflection_Change, nm.Max_Deflection_Change) << c.what;
    }
}

// A fresh elastic pile of n increments over length L, each node with the EI
// and soil modulus of its depth.
template <class EI_At, class Es_At>
void Set_Beam_Pile(int n, double L, EI_At ei, Es_At es) {
    Reset_All_Storage();
    Set_Sections({{L, 11}});
    Set_Nodes(n, L);
    NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        nm.Node_EI[i] = ei(nm.Node_Depth[i]);
        nm.Soil_Modulus[i] = es(nm.Node_Depth[i]);
    }
}

// A long elastic beam on an elastic foundation (EI y'''' + k y = 0), loaded at
// its head: deflection, moment and shear by Hetenyi's closed form. With
// beta = (k / 4EI)^(1/4) and x below the head:
//   shear V at a free head:  y = (2 V beta / k) e^(-bx) cos bx,          M = (V / beta) e^(-bx) sin bx
//   moment M0 at a free head: y = (2 M0 beta^2 / k) e^(-bx) (cos bx - sin bx), M = M0 e^(-bx) (cos bx + sin bx)
//   shear V at a fixed head:  y = (V beta / k) e^(-bx) (cos bx + sin bx), M = (V / (2 beta)) e^(-bx) (sin bx - cos bx)
struct HetenyiCase {
    const char* what;
    int type;
    double V, M;
    double y(double b, double k, double x) const {
        const double e = std::exp(-b * x), c = std::cos(b * x), s = std::sin(b * x);
        if (type == 2) return V * b / k * e * (c + s);
        return 2 * V * b / k * e * c + 2 * M * b * b / k * e * (c - s);
    }
    double moment(double b, double x) const {
        const double e = std::exp(-b * x), c = std::cos(b * x), s = std::sin(b * x);
        if (type == 2) return V / (2 * b) * e * (s - c);
        return V / b * e * s + M * e * (c + s);
    }
};

TEST_F(SolverTest, LongBeamOnElasticFoundationConvergesAsHSquared) {
    const double EI = 1e10, k = 1000.0, L = 1000.0;   // beta L = 12.6: a long beam
    const double beta = std::pow(k / (4 * EI), 0.25);
    const HetenyiCase cases[] = {
        {"free head, shear", 1, 1.0e4, 0.0},
        {"free head, moment only", 1, 0.0, 2.0e6},
        {"fixed head, shear", 2, 1.0e4, 0.0},
    };
    for (const HetenyiCase& c : cases) {
        double y_err[3], m_err[3];
        const int increments[3] = {100, 200, 400};
        for (int r = 0; r < 3; ++r) {
            Set_Beam_Pile(increments[r], L, [EI](double) { return EI; }, [k](double) { return k; });
            NodeModel& nm = nodes();
            nm.i_Type_BC = static_cast<Head_Condition>(c.type);
            nm.Head_Shear = c.V;
            nm.Head_Moment = c.M;
            nm.Head_Slope = 0.0;
            test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
            ASSERT_FALSE(Run_Failed());
            double ye = 0, me = 0;
            const double y_scale = std::fabs(c.y(beta, k, 0.0));
            const double m_scale = c.M != 0 ? std::fabs(c.M) : c.V / beta;
            for (int i = 1; i <= nm.Num_Nodes; ++i) {
                Compute_Node_Response(i);
                const double x = nm.Node_Depth[i];
                ye = std::max(ye, std::fabs(nm.Deflection[i] - c.y(beta, k, x)) / y_scale);
                if (i < nm.Num_Nodes) me = std::max(me, std::fabs(nm.Node_Moment[i] - c.moment(beta, x)) / m_scale);
            }
            y_err[r] = ye;
            m_err[r] = me;
        }
        EXPECT_LT(y_err[0], 0.01) << c.what;
        EXPECT_LT(m_err[0], 0.01) << c.what;
        for (int r = 1; r < 3; ++r) {
            EXPECT_NEAR(y_err[r - 1] / y_err[r], 4.0, 0.4) << c.what << ", deflection, refinement " << r;
            EXPECT_NEAR(m_err[r - 1] / m_err[r], 4.0, 0.4) << c.what << ", moment, refinement " << r;
        }
    }
}

// A short tapered pile, 20 ft from 36 in down to 18 in (EI with the fourth
// power of the width, Es = k b), whose tip moves too: deflection, moment and
// shear against the Runge-Kutta solution of (EI y'')'' + k b y = 0, for a
// free head (shear and moment) and a fixed one (shear, zero slope). The
// shear of a pile whose EI changes with depth is the change of its moment,
// (EI y'')', at the head and at the tip as between them: the errors fall by
// four at each halving of the increment (with the head's and the tip's EI
// alone in the shear they stayed 15 and 37 percent at every increment).
TEST_F(SolverTest, TaperedPileConvergesAsHSquared) {
    const double L = 240.0, E = 3.6e6, k = 100.0, V = 2.0e4;
    auto width = [L](long double x) { return 36.0L - 18.0L * x / L; };
    test::Tapered_Beam beam;
    beam.EI = [&](long double x) { const long double w = width(x); return E * 3.14159265358979323846L / 64 * w * w * w * w; };
    beam.Es = [&](long double x) { return k * width(x); };
    beam.L = L;
    beam.steps = 8000;
    struct Case { const char* what; int type; double second; };
    const Case cases[] = {{"free head, shear and moment", 1, 1.0e6}, {"fixed head, shear", 2, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beam.Solve(V, c.second, c.type == 2);
        const double y_scale = std::fabs(static_cast<double>(beam.At(0)[0]));
        double m_scale = 0.0;
        for (int j = 0; j <= beam.steps; ++j) m_scale = std::max(m_scale, std::fabs(static_cast<double>(beam.At(j)[2])));
        double y_err[3], m_err[3], v_err[3];
        const int increments[3] = {100, 200, 400};
        for (int r = 0; r < 3; ++r) {
            Set_Beam_Pile(
                increments[r], L, [&](double x) { return static_cast<double>(beam.EI(x)); },
                [&](double x) { return static_cast<double>(beam.Es(x)); });
            NodeModel& nm = nodes();
            nm.i_Type_BC = static_cast<Head_Condition>(c.type);
            nm.Head_Shear = V;
            nm.Head_Moment = c.second;
            nm.Head_Slope = c.second;
            ASSERT_TRUE(Solve_Pile_Iteration(1));
            const int per_node = beam.steps / increments[r];
            double ye = 0, me = 0, ve = 0;
            for (int i = 1; i <= nm.Num_Nodes; ++i) {
                Compute_Node_Response(i);
                const auto want = beam.At((i - 1) * per_node);
                ye = std::max(ye, std::fabs(nm.Deflection[i] - static_cast<double>(want[0])) / y_scale);
                me = std::max(me, std::fabs(nm.Node_Moment[i] - static_cast<double>(want[2])) / m_scale);
                ve = std::max(ve, std::fabs(nm.Node_Shear[i] - static_cast<double>(want[3])) / V);
            }
            y_err[r] = ye;
            m_err[r] = me;
            v_err[r] = ve;
        }
        EXPECT_LT(y_err[0], 2e-3);
        EXPECT_LT(m_err[0], 2e-3);
        EXPECT_LT(v_err[0], 2e-2);
        for (int r = 1; r < 3; ++r) {
            EXPECT_NEAR(y_err[r - 1] / y_err[r], 4.0, 0.4) << "deflection, refinement " << r;
            EXPECT_NEAR(m_err[r - 1] / m_err[r], 4.0, 0.4) << "moment, refinement " << r;
            EXPECT_NEAR(v_err[r - 1] / v_err[r], 4.0, 0.4) << "shear, refinement " << r;
        }
    }
}

// The job of tests/data/tapered_elastic_pile: a round elastic pile of 50 ft
// tapering from 30 to 15 in, in an elastic subgrade of 150 pci, 15 kips of
// shear at a free head, run whole at 100, 200 and 400 increments. Its head
// deflection and moments converge on the Runge-Kutta solution as h^2, its
// soil reactions (trapezoids over the nodes) carry the head shear, and the
// output verification finds it balanced (it ended with warning -362, the
// head deflection 0.5 percent and the largest moment 0.6 percent low).
TEST(TaperedPileJob, ConvergesOnTheTaperedBeamAndBalancesItsLoad) {
    const double L = 600.0, V = 15000.0;
    auto width = [L](long double x) { return 30.0L - 15.0L * x / L; };
    test::Tapered_Beam beam;
    beam.EI = [&](long double x) { const long double w = width(x); return 3.6e6L * 3.14159265358979323846L / 64 * w * w * w * w; };
    beam.Es = [&](long double x) { return 150.0L * width(x); };
    beam.L = L;
    beam.steps = 12000;
    beam.Solve(V, 0.0, false);
    const double y0 = static_cast<double>(beam.At(0)[0]);
    double m_scale = 0.0;
    for (int j = 0; j <= beam.steps; ++j) m_scale = std::max(m_scale, std::fabs(static_cast<double>(beam.At(j)[2])));

    const std::string input = test::Read_File(std::string(KAVRO_TEST_DATA) + "/tapered_elastic_pile/input.dat");
    const std::string increments_line = "NumberPileIncrements\n200\n";
    ASSERT_NE(input.find(increments_line), std::string::npos);
    double y_err[3], m_err[3];
    const int increments[3] = {100, 200, 400};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(increments[r]);
        std::string job_input = input;
        job_input.replace(job_input.find(increments_line), increments_line.size(),
                          "NumberPileIncrements\n" + std::to_string(increments[r]) + "\n");
        test::JobDir job;
        job.write_job(job_input);
        ASSERT_EQ(job.run(), 0) << job.report();
        const NodeModel& nm = nodes();
        ASSERT_EQ(nm.Num_Nodes, increments[r] + 1);
        const int per_node = beam.steps / increments[r];
        double me = 0.0, reaction = 0.0;
        for (int i = 1; i <= nm.Num_Nodes; ++i) {
            me = std::max(me, std::fabs(nm.Node_Moment[i] - static_cast<double>(beam.At((i - 1) * per_node)[2])));
            const double p = nm.Soil_Modulus[i] * nm.Deflection[i];
            reaction += (i == 1 || i == nm.Num_Nodes ? 0.5 : 1.0) * p * nm.Increment_Length;
        }
        y_err[r] = std::fabs(nm.Deflection[1] - y0) / y0;
        m_err[r] = me / m_scale;
        EXPECT_NEAR(reaction / V, 1.0, 1e-9) << reaction;
    }
    EXPECT_LT(y_err[0], 3e-3);
    EXPECT_LT(m_err[0], 3e-3);
    for (int r = 1; r < 3; ++r) {
        EXPECT_NEAR(y_err[r - 1] / y_err[r], 4.0, 0.4) << "head deflection, refinement " << r;
        EXPECT_NEAR(m_err[r - 1] / m_err[r], 4.0, 0.4) << "moment, refinement " << r;
    }
}

TEST_F(SolverTest, NodeResponseMeetsTheHeadConditions) {
    for (int type = 1; type <= 5; ++type) {
        Reset_All_Storage();
        Set_Varied_Pile(11);
        NodeModel& nm = nodes();
        nm.i_Type_BC = static_cast<Head_Condition>(type);
        const double V = nm.Head_Shear, M = nm.Head_Moment;
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        for (int i = 1; i <= nm.Num_Nodes; ++i) Compute_Node_Response(i);
        const std::string where = "type " + std::to_string(type);
        const double h = nm.Increment_Length;
        const double S1 = (nm.Deflection[2] - nm.Head_Imaginary_Nodes[1]) / (2 * h);
        if (type <= 3) { EXPECT_NEAR(nm.Node_Shear[1], V, 1e-6 * V) << where; }
        if (type == 1 || type == 4) { EXPECT_NEAR(nm.Node_Moment[1], M, 1e-6 * M) << where; }
        if (type == 2) { EXPECT_NEAR(nm.Node_Slope[1], -0.004, 1e-12) << where; }
        if (type == 3) { EXPECT_NEAR(nm.Node_Moment[1], 5.0e9 * S1, 1e-6 * std::fabs(nm.Node_Moment[1])) << where; }
        if (type == 5) { EXPECT_EQ(nm.Node_Slope[1], -0.004) << where; }   // the given slope itself
        // Write-back of the computed head values.
        EXPECT_EQ(nm.Head_Shear, type >= 4 ? nm.Node_Shear[1] : V) << where;
        EXPECT_EQ(nm.Head_Moment, type == 2 || type == 3 || type == 5 ? nm.Node_Moment[1] : M) << where;
        EXPECT_EQ(nm.Head_Rotation_Result, nm.Node_Slope[1]) << where;
        // The tip: zero moment, the tip shear, the backward slope.
        const int N = nm.Num_Nodes;
        EXPECT_EQ(nm.Node_Moment[N], 0.0) << where;
        EXPECT_EQ(nm.Node_Shear[N], -400.0) << where;
        EXPECT_DOUBLE_EQ(nm.Node_Slope[N], (nm.Deflection[N] - nm.Deflection[N - 1]) / h) << where;
    }
}

// Node 2 takes the head's EI only where node 2's own section bends
// nonlinearly: with a nonlinear head section above an elastic one the solver
// keeps node 2's EI, and so do the responses of the head nodes, so the head
// shear they give back is the one applied, and node 2 keeps its EI for the
// next pass.
TEST_F(SolverTest, HeadNodesOfANonlinearSectionAboveAnElasticOne) {
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        Reset_All_Storage();
        Set_Varied_Pile(11);
        edit_pile_sections().Section_Record[1].Section_Type = 1;   // node 1 alone, nonlinear
        NodeModel& nm = nodes();
        nm.i_Type_BC = static_cast<Head_Condition>(type);
        const double V = nm.Head_Shear, EI2 = nm.Node_EI[2];
        ASSERT_NE(EI2, nm.Node_EI[1]);
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        EXPECT_EQ(nm.Node_EI[2], EI2);
        for (int i = 1; i <= nm.Num_Nodes; ++i) Compute_Node_Response(i);
        EXPECT_EQ(nm.Node_EI[2], EI2);
        EXPECT_NEAR(nm.Node_Shear[1], V, 1e-6 * V);
        EXPECT_EQ(Node_Bending_Moment(1), nm.Node_Moment[1]);
        EXPECT_EQ(nm.Node_EI[2], EI2);
    }
}

TEST_F(SolverTest, CombinedStress) {
    Set_Varied_Pile(11);
    NodeModel& nm = nodes();
    nm.i_Type_BC = Head_Condition::Shear_Moment;
    PileSections& ps = edit_pile_sections();
    // Section 1: width 24, I 20000, area 400; section 2: I = 0 (no stress).
    ps.Section_Width_Range[1] = ps.Section_Width_Range[2] = 24.0;
    ps.Section_Inertia_Range[1] = ps.Section_Inertia_Range[2] = 20000.0;
    ps.Section_Area_Range[1] = ps.Section_Area_Range[2] = 400.0;
    ps.Section_Pole_Diameter_Range[1] = ps.Section_Pole_Diameter_Range[2] = 10.0;
    test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
    nm.Max_Combined_Stress = 0.0;
    Compute_Node_Response(1);
    const double M1 = nm.Node_Moment[1];
    EXPECT_NEAR(M1, 3.0e6, 1e-6 * 3.0e6);
    EXPECT_DOUBLE_EQ(nm.Node_Response_Current.Combined_Stress, 2.0e5 / 400.0 + std::fabs(M1) * 12.0 / 20000.0);
    EXPECT_EQ(nm.Max_Combined_Stress, nm.Node_Response_Current.Combined_Stress);
    const double first = nm.Max_Combined_Stress;
    for (int i = 2; i <= nm.Num_Nodes; ++i) {
        Compute_Node_Response(i);
        if (nm.Node_Depth[i] > 24.0) { EXPECT_EQ(nm.Node_Response_Current.Combined_Stress, 0.0) << i; }
    }
    EXPECT_GE(nm.Max_Combined_Stress, first);

    // An embedded pole bends on the pole diameter, not the drilled hole.
    ps.Section_Record[1].Elastic_Shape = 6;
    ps.Section_Record[1].Section_Diameter = 24.0;   // the drilled hole
    ps.Section_Record[1].Shape_Width_Top = ps.Section_Record[1].Shape_Width_Bottom = 10.0;   // the pole
    Compute_Node_Response(1);
    EXPECT_DOUBLE_EQ(nm.Node_Response_Current.Combined_Stress, 2.0e5 / 400.0 + std::fabs(M1) * 5.0 / 20000.0);
}

// No soil, uniform EI, no axial load: nothing holds the pile against rigid
// movement under a head shear or a head moment with deflection. The recursion
// is then the straight line a = 2, b = 1 exactly, and the head system is
// singular. Where the order of its rows first puts an exact zero (pivot 2 of
// load types 1 to 3, the shear row less the recursion at node 3: -a(3) + g =
// 0; pivot 3 of type 4, the recursion at node 2 equal to the moment row) the
// row with the largest entry is exchanged in, and the zero comes where the
// system has lost its rank: pivot 4 of type 1 (neither translation nor
// rotation held), the last pivot of types 2 to 4 (one of them held).
// A pile of 40 increments, EI 1e10 and no soil under load type `type`,
// the previous pass's deflections all 0.25.
void Set_Up_Pile_Without_Soil(int type) {
    Reset_All_Storage();
    Set_Sections({{480.0, 11}});
    Set_Nodes(40, 480.0);
    NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Node_EI[i] = 1e10;
    nm.i_Type_BC = static_cast<Head_Condition>(type);
    nm.Head_Shear = 1000.0;
    nm.Head_Moment = 1000.0;
    nm.Head_Deflection = 0.5;
    nm.Head_Slope = 0.01;
    nm.Head_Rot_Stiffness = 1e8;
    for (int i = 1; i <= nm.Num_Nodes + 1; ++i) nm.Deflection[i] = 0.25;
}

TEST_F(SolverTest, PileWithoutSoilIsRuntimeError11) {
    for (int type = 1; type <= 5; ++type) {
        Set_Up_Pile_Without_Soil(type);
        NodeModel& nm = nodes();
        CapturedReport rep;
        CapturedMessages msg;
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        const std::string report = rep.text();
        const std::string messages = msg.text();
        if (type == 5) {
            // Deflection and slope at the head fix the rigid pile: a straight line.
            EXPECT_FALSE(Run_Failed());
            for (int i = 1; i <= nm.Num_Nodes; ++i)
                EXPECT_NEAR(nm.Deflection[i], 0.5 + 0.01 * nm.Node_Depth[i], 1e-9) << i;
            continue;
        }
        EXPECT_EQ(run_status().i_Error_Code, 211) << type;
        const std::string node = type == 1 || type == 4 ? "4" : "5";
        EXPECT_NE(report.find("\n\n**** Runtime Error No. 11 ****\n\n"
                              "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
                              "          Node number = " + node + "\n"
                              "          Pivot value = " + fmt::E(0.0, 12, 5) + "\n\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
                              "          Reduce the load on the pile and repeat the analysis.\n"
                              "          You may also consider increasing pile diameter or pile length.\n\n\n"
                              "[A] matrix \n\n"),
                  std::string::npos);
        EXPECT_NE(messages.find("Problem:  Solution failed due to small pivot value.\n          Node number = " + node + "\n"),
                  std::string::npos)
            << messages;
        // The pass left the deflections of the previous pass.
        for (int i = 1; i <= nm.Num_Nodes + 1; ++i) EXPECT_EQ(nm.Deflection[i], 0.25);
    }
}

// The pivots outside the head elimination, each made exactly zero.
struct Zero_Pivot {
    const char* what;
    int type;
    int node;
};
const Zero_Pivot kZeroPivots[] = {
    {"e(N): no stiffness or soil at the tip", 1, 41},
    {"R1: no stiffness at the head", 1, 1},
    {"R1, load type 4", 4, 1},
    {"b(1): no stiffness at the head, load type 5", 5, 1},
    {"1 + b(2), load type 5", 5, 2},
};

void Set_Up_Zero_Pivot(const Zero_Pivot& c) {
    Reset_All_Storage();
    Set_Sections({{480.0, 11}});
    Set_Nodes(40, 480.0);
    NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    nm.Increment_Length = 1.0;
    for (int i = 1; i <= N; ++i) {
        nm.Node_EI[i] = 1e4;
        nm.Soil_Modulus[i] = 10.0;
    }
    nm.i_Type_BC = static_cast<Head_Condition>(c.type);
    if (c.node == 41) {
        nm.Node_EI[N] = nm.Node_EI[N - 1] = 0.0;
        nm.Soil_Modulus[N] = 0.0;
    } else if (c.node == 1) {
        nm.Node_EI[1] = 0.0;
    } else {
        // e(2) = Es(2) h^4 + R(1) = -1 exactly when nodes 2 onwards have no
        // stiffness, so b(2) = R(1) / e(2) = -1.
        for (int i = 2; i <= N; ++i) nm.Node_EI[i] = 0.0;
        nm.Node_EI[1] = 1.0;
        for (int i = 3; i <= N; ++i) nm.Soil_Modulus[i] = 1.0;
        nm.Soil_Modulus[2] = -2.0;
    }
}

TEST_F(SolverTest, RecursionAndClosedFormPivotsAreTested) {
    for (const Zero_Pivot& c : kZeroPivots) {
        Set_Up_Zero_Pivot(c);
        CapturedReport rep;
        CapturedMessages msg;
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        EXPECT_EQ(run_status().i_Error_Code, 211) << c.what;
        const std::string report = rep.text();
        EXPECT_NE(report.find("          Node number = " + std::to_string(c.node) + "\n"
                              "          Pivot value = " + fmt::E(0.0, 12, 5) + "\n"),
                  std::string::npos)
            << c.what << "\n" << report;
        // Cleared before the fill: this solve's head storage, zeros here.
        EXPECT_NE(report.find("A[5,5] = " + fmt::E(0.0, 12, 4) + "     \n"), std::string::npos) << c.what;
        Reset_Storage(run_status());
    }
}

// A quiet pass returns every such pivot, and those of the head's system
// (a pile without soil, load types 1 to 4), with nothing written, no
// status and the previous pass's deflections; the next pass that is not
// quiet ends the run at the same pivot.
TEST_F(SolverTest, AQuietPassReturnsASmallPivotWithoutAWord) {
    auto expect_quiet = [](const std::string& what) {
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes + 1; ++i) nm.Deflection[i] = 0.25;
        {
            CapturedReport rep;
            CapturedMessages msg;
            EXPECT_EQ(Solve_Pile_Pass_Quietly(1), Pass_Status::Small_Pivot) << what;
            EXPECT_FALSE(Run_Failed()) << what;
            EXPECT_EQ(rep.text(), "") << what;
            EXPECT_EQ(msg.text(), "") << what;
            for (int i = 1; i <= nm.Num_Nodes + 1; ++i) EXPECT_EQ(nm.Deflection[i], 0.25) << what;
        }
        CapturedReport rep;
        EXPECT_FALSE(Solve_Pile_Iteration(1)) << what;
        EXPECT_EQ(run_status().i_Error_Code, 211) << what;
        EXPECT_NE(rep.text().find("**** Runtime Error No. 11 ****"), std::string::npos) << what;
    };
    for (const Zero_Pivot& c : kZeroPivots) {
        Set_Up_Zero_Pivot(c);
        expect_quiet(c.what);
    }
    for (int type = 1; type <= 4; ++type) {
        Set_Up_Pile_Without_Soil(type);
        expect_quiet("a pile without soil, load type " + std::to_string(type));
    }
    // A pass that solves is the same, quiet or not.
    Set_Up_Pile_Without_Soil(1);
    NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Soil_Modulus[i] = 1000.0;
    ASSERT_EQ(Solve_Pile_Pass_Quietly(1), Pass_Status::Solved);
    std::vector<double> quiet;
    for (int i = 1; i <= nm.Num_Nodes; ++i) quiet.push_back(nm.Deflection[i]);
    ASSERT_TRUE(Solve_Pile_Iteration(1));
    for (int i = 1; i <= nm.Num_Nodes; ++i) EXPECT_EQ(nm.Deflection[i], quiet[i - 1]) << i;
}

// The pile-head rows of load types 1 to 4 as the solver writes them (the
// shear row with the change of EI to node 2), from the recursion
// coefficients of the last pass, before any elimination.
std::vector<std::vector<long double>> Head_Rows() {
    const NodeModel& nm = nodes();
    const SolverCoefficients& co = solver_storage().Solver_Coefficients;
    const long double h = nm.Increment_Length, Q = nm.Axial_Load, R1 = nm.Node_EI[1];
    const long double g = 2 - Q * h * h / R1, dr = (nm.Node_EI[2] - R1) / R1, k = h * nm.Head_Rot_Stiffness / (2 * R1);
    auto a = [&](int m) -> long double { return co.a[m]; };
    auto b = [&](int m) -> long double { return co.b[m]; };
    if (nm.i_Type_BC == Head_Condition::Deflection_Moment) return {{1, -2, 1, 0}, {0, 1, 0, 0}, {1, -a(2), b(2), 0}, {0, 1, -a(1), b(1)}};
    const std::vector<long double> fourth[3] = {{0, 1, -2, 1, 0}, {0, 1, 0, -1, 0}, {0, 1 - k, -2, 1 + k, 0}};
    return {{1 + dr, -g - 2 * dr, dr, g, -1}, {1, -a(3), b(3), 0, 0}, {0, 1, -a(2), b(2), 0},
            fourth[Load_Type_Of(nm.i_Type_BC) - 1], {0, 0, 1, -a(1), b(1)}};
}

// The pivots of Gaussian elimination of the rows, in their order or with
// partial pivoting (the largest entry of each column).
std::vector<long double> Pivots(std::vector<std::vector<long double>> A, bool exchange) {
    const std::size_t n = A.size();
    std::vector<long double> p;
    for (std::size_t d = 0; d < n; ++d) {
        std::size_t best = d;
        for (std::size_t i = d + 1; exchange && i < n; ++i)
            if (std::fabs(A[i][d]) > std::fabs(A[best][d])) best = i;
        std::swap(A[d], A[best]);
        p.push_back(A[d][d]);
        for (std::size_t i = d + 1; i < n; ++i) {
            const long double f = A[i][d] / A[d][d];
            for (std::size_t j = d; j < n; ++j) A[i][j] -= f * A[d][j];
        }
    }
    return p;
}

long double Smallest(const std::vector<long double>& p) {
    long double m = INFINITY;
    for (long double v : p) m = std::min(m, std::fabs(v));
    return m;
}

// Sound piles whose head rows, taken in their order, meet a pivot of 0 at
// some soil modulus within the bracket (pivot k changes sign there), though
// their system is far from singular: with partial pivoting no pivot comes
// near 0. 40 increments of 30 in, EI 1e11, soil from `free` below the head,
// axial load Q.
struct Vanishing_Pivot_Case {
    const char* what;
    int type, pivot;
    double free, Q, es_low, es_high, floor;
};
const Vanishing_Pivot_Case kVanishingPivots[] = {
    {"free head in rock, half its buckling load", 1, 2, 0.0, 2.05e8, 1.33e6, 1.38e6, 0.1},
    {"fixed head in rock", 2, 4, 0.0, 0.0, 9.0e5, 1.1e6, 0.1},
    {"head restrained by 1e13 in-lb/rad in rock", 3, 4, 0.0, 0.0, 1.0e6, 1.07e6, 0.1},
};

void Set_Vanishing_Pivot_Pile(const Vanishing_Pivot_Case& c, double es) {
    Set_Beam_Pile(40, 1200.0, [](double) { return 1e11; }, [&](double x) { return x >= c.free ? es : 0.0; });
    NodeModel& nm = nodes();
    nm.i_Type_BC = static_cast<Head_Condition>(c.type);
    nm.Axial_Load = c.Q;
    nm.Head_Shear = 1000.0;
    nm.Head_Moment = 1e5;
    nm.Head_Slope = 0.0;
    nm.Head_Rot_Stiffness = 1e13;
    nm.Head_Deflection = 0.1;
}

// In their order the solver stopped there with Runtime Error 11, or just
// beside it divided by what was left of the 0 and lost the solution (the
// fixed head's deflection came 52 times too large); it exchanges the rows
// there and solves the pile as the dense solve of the whole pile does.
TEST_F(SolverTest, HeadPivotThatVanishesByRowOrderAlone) {
    for (const Vanishing_Pivot_Case& c : kVanishingPivots) {
        SCOPED_TRACE(c.what);
        auto pivot_in_order = [&c](double es) {
            Reset_All_Storage();
            Set_Vanishing_Pivot_Pile(c, es);
            static_cast<void>(Solve_Pile_Iteration(1));   // the rows do not depend on how the head is solved
            Reset_Storage(run_status());
            return Pivots(Head_Rows(), false)[static_cast<std::size_t>(c.pivot - 1)];
        };
        double lo = c.es_low, hi = c.es_high;
        const bool rising = pivot_in_order(lo) < 0.0L;
        ASSERT_NE(pivot_in_order(hi) < 0.0L, rising);
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi) break;
            ((pivot_in_order(mid) < 0.0L) == rising ? lo : hi) = mid;
        }
        for (double es : {lo, hi}) {
            SCOPED_TRACE(es);
            Reset_All_Storage();
            Set_Vanishing_Pivot_Pile(c, es);
            CapturedReport rep;
            CapturedMessages msg;
            // Sound: below the buckling load of the free pile, which buckles
            // first whatever holds its head.
            EXPECT_LT(c.Q, test::Buckling_Load(test::kFreePile, 1, 1e14));
            if (!Solve_Pile_Iteration(1)) {
                ADD_FAILURE() << rep.text();
                continue;
            }
            const NodeModel& nm = nodes();
            for (int m = 1; m <= nm.Num_Nodes; ++m) ASSERT_GT(solver_storage().Solver_Coefficients.e[m], 0.0) << m;
            const std::vector<std::vector<long double>> rows = Head_Rows();
            EXPECT_LT(std::fabs(Pivots(rows, false)[static_cast<std::size_t>(c.pivot - 1)]), 1e-12L);
            EXPECT_GT(Smallest(Pivots(rows, true)), c.floor);
            const std::vector<long double> want = Dense_Solution(0.0);
            long double scale = 0;
            for (long double v : want) scale = std::max(scale, std::fabs(v));
            for (int k = 1; k <= nm.Num_Nodes; ++k)
                EXPECT_NEAR(nm.Deflection[k], static_cast<double>(want[k + 1]), 1e-9 * static_cast<double>(scale))
                    << "node " << k;
            EXPECT_NEAR(nm.Head_Imaginary_Nodes[1], static_cast<double>(want[1]), 1e-9 * static_cast<double>(scale));
        }
    }
}

// Load type 4's rows, in their order, have the pivots 1, 1, b(2) - 1 and
// b(1), and load type 5 divides by 1 + b(2) and b(1), where b(m) = R(m-1) /
// e(m). With e(m) the pivots of the pile's energy, b(1) > 0, and b(2) < 1
// below the buckling load of the pile whose head's deflection is held (e(2)
// then exceeds the head's own bending R(1)): no order makes them vanish.
// Soils from very soft to rock, the head in the ground or 20 ft above it,
// axial loads from a tension to 0.9 of that buckling load.
TEST_F(SolverTest, HeadPivotsOfDeflectionConditionsNeedNoOrder) {
    for (double es : {1.0, 1e3, 1e6})
        for (double free : {0.0, 240.0})
            for (double share : {-1.0, 0.0, 0.5, 0.9}) {
                SCOPED_TRACE(std::to_string(es) + ", free " + std::to_string(free) + ", share " + std::to_string(share));
                auto set = [&] {
                    Set_Beam_Pile(40, 1200.0, [](double) { return 1e11; }, [&](double x) { return x >= free ? es : 0.0; });
                };
                set();
                const double Q = share * test::Buckling_Load(test::kFreePile, 2, 1e14);
                for (int type : {4, 5}) {
                    set();
                    NodeModel& nm = nodes();
                    nm.Axial_Load = Q;
                    nm.i_Type_BC = static_cast<Head_Condition>(type);
                    nm.Head_Deflection = 0.1;
                    nm.Head_Moment = 1e5;
                    ASSERT_TRUE(Solve_Pile_Iteration(1));
                    const SolverCoefficients& co = solver_storage().Solver_Coefficients;
                    for (int m = 1; m <= nm.Num_Nodes; ++m) ASSERT_GT(co.e[m], 0.0) << m;
                    EXPECT_GT(co.b[1], 0.0);
                    EXPECT_LT(co.b[2], 1.0);
                    EXPECT_GT(co.b[2], 0.0);
                    if (type == 5) continue;
                    const std::vector<long double> p = Pivots(Head_Rows(), false);
                    const long double want[4] = {1, 1, co.b[2] - 1.0L, co.b[1]};
                    for (int d = 0; d < 4; ++d) EXPECT_NEAR(static_cast<double>(p[static_cast<std::size_t>(d)]),
                                                            static_cast<double>(want[d]), 1e-12) << d + 1;
                }
            }
}

TEST_F(SolverTest, GaussPivotThreshold) {
    struct Case { double a11, a22; bool ok; int node; };
    const Case cases[] = {
        {1e-50, 1e-50, true, 0},       // exactly the threshold is accepted
        {9.9e-51, 1.0, false, 1},
        {1.0, 9.9e-51, false, 2},      // the last pivot too
        {1.0, -9.9e-51, false, 2},
    };
    for (const Case& c : cases) {
        Reset_Storage(run_status());
        HeadSystem& hs = solver_storage().Head_System;
        hs.A.fill(0.0);
        hs.A(1, 1) = c.a11;
        hs.A(2, 2) = c.a22;
        hs.A(1, 2) = 0.5;
        hs.b[1] = 1e-50;
        hs.b[2] = 2e-50;
        hs.x[1] = 7.0;
        hs.x[2] = 8.0;
        CapturedReport rep;
        CapturedMessages msg;
        const bool ok = Solve_Head_System(2);
        const std::string report = rep.text();
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Run_Failed(), !c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(hs.x[2], 2e-50 / c.a22);
            continue;
        }
        EXPECT_NE(report.find("Node number = " + std::to_string(c.node) + "\n"), std::string::npos) << report;
        // x as it was before the call.
        EXPECT_NE(report.find("x{1} = " + fmt::E(7.0, 12, 4) + "\nx{2} = " + fmt::E(8.0, 12, 4) + "\n"),
                  std::string::npos)
            << report;
        EXPECT_EQ(hs.x[1], 7.0);
    }
    Reset_Storage(run_status());
}

// The elimination itself writes nothing and leaves the status alone: it
// gives the row and value of the pivot it stopped at, and the caller writes
// the block.
TEST_F(SolverTest, GaussKernelGivesThePivotAndWritesNothing) {
    struct Case { double a11, a22; int row; double pivot; };
    const Case cases[] = {
        {2.0, 4.0, 0, 0.0},
        {9.9e-51, 1.0, 1, 9.9e-51},
        {1.0, -9.9e-51, 2, -9.9e-51},
    };
    for (const Case& c : cases) {
        HeadMatrix A;
        OneBased<double, 5> b, x;
        A.fill(0.0);
        A(1, 1) = c.a11;
        A(2, 2) = c.a22;
        b[1] = 2.0;
        b[2] = 8.0;
        x.fill(7.0);
        CapturedReport rep;
        CapturedMessages msg;
        const GaussStatus g = Solve_Gauss_Elimination(A, b, x, 2);
        EXPECT_EQ(rep.text(), "") << c.row;
        EXPECT_EQ(msg.text(), "") << c.row;
        EXPECT_FALSE(Run_Failed());
        EXPECT_EQ(g.solved(), c.row == 0);
        EXPECT_EQ(g.small_pivot_row, c.row);
        EXPECT_EQ(g.pivot, c.pivot);
        if (c.row == 0) {
            EXPECT_EQ(x[1], 1.0);
            EXPECT_EQ(x[2], 2.0);
        } else {
            EXPECT_EQ(x[1], 7.0);   // untouched
        }
    }
}

// The dump after the advice lines, in both files: each of A, b and x ends
// with an empty line before the two that open the next block (the report
// then has the closing lines of the error).
TEST_F(SolverTest, SmallPivotDumpLayout) {
    Reset_Storage(run_status());
    HeadSystem& hs = solver_storage().Head_System;
    hs.A.fill(0.0);
    hs.b.fill(0.0);
    hs.A(1, 1) = 1e-60;
    hs.A(1, 2) = 0.5;
    hs.A(2, 2) = 1.0;
    hs.b[1] = 3.0;
    hs.b[2] = 4.0;
    for (int i = 1; i <= 5; ++i) hs.x[i] = i;
    std::string want = "\n\n[A] matrix \n\n";
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j)
            want += "A[" + std::to_string(i) + "," + std::to_string(j) + "] = " + fmt::E(hs.A(i, j), 12, 4) + "     ";
        want += "\n";
    }
    want += "\n\n\n{b} vector \n\n";
    for (int i = 1; i <= 5; ++i) want += "b{" + std::to_string(i) + "} = " + fmt::E(hs.b[i], 12, 4) + "\n";
    want += "\n\n\n{x} vector \n\n";
    for (int i = 1; i <= 5; ++i) want += "x{" + std::to_string(i) + "} = " + fmt::E(i, 12, 4) + "\n";
    want += "\n";
    CapturedReport rep;
    CapturedMessages msg;
    EXPECT_FALSE(Solve_Head_System(2));
    const std::string advice = "          You may also consider increasing pile diameter or pile length.\n";
    for (const std::string& text : {rep.text(), msg.text()}) {
        const size_t at = text.find(advice);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.substr(at + advice.size(), want.size()), want);
    }
    Reset_Storage(run_status());
}

// A pile for the buckling proofs: 40 increments of 12 in, EI varying along
// the pile but equal at the last two nodes, soil growing with depth.
void Set_Buckling_Pile() {
    Set_Sections({{480.0, 11}});
    Set_Nodes(40, 480.0);
    NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    for (int i = 1; i <= N; ++i) {
        nm.Node_EI[i] = 4e10 * (1.0 + 0.3 * std::sin(0.4 * std::min(i, N - 1)));
        nm.Soil_Modulus[i] = 20.0 * i;
    }
    nm.i_Type_BC = Head_Condition::Shear_Moment;
    nm.Head_Shear = 1000.0;
}

// The elimination from the tip is a kernel: it gives its status and writes
// only the coefficients. Far above the buckling load its first pivot of 0 or
// less proves the buckling and it goes on; with the soil taken away and no
// axial load the tip row's pivot is the bending alone, and a tip whose EI
// above it is 0 stops the elimination at the tip.
TEST_F(SolverTest, TipEliminationKernelGivesItsStatusAndWritesNothingElse) {
    struct Case {
        const char* what;
        double Q, EI_above_tip;
        int small_pivot_row;
        bool nonpositive, proven;
    };
    const Case cases[] = {
        {"a sound pile", 0.0, 1.0, 0, false, false},
        {"far above the buckling load", 2.0e9, 1.0, 0, true, true},
        {"no stiffness above the tip", 0.0, 0.0, 41, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_Storage();
        Set_Buckling_Pile();
        NodeModel& nm = nodes();
        const int N = nm.Num_Nodes;
        nm.Node_EI[N - 1] *= c.EI_above_tip;
        if (c.EI_above_tip == 0.0) nm.Soil_Modulus[N] = 0.0;
        const NodeModel before = nm;
        CapturedReport rep;
        CapturedMessages msg;
        SolverCoefficients co;
        const Tip_Elimination_Status st = Eliminate_From_Tip(
            {N, nm.Increment_Length, c.Q, 0.0, &nm.Node_EI, &nm.Soil_Modulus, &nm.Node_Lateral_Load}, co);
        EXPECT_EQ(st.small_pivot_row, c.small_pivot_row);
        EXPECT_EQ(st.solved(), c.small_pivot_row == 0);
        EXPECT_EQ(st.first_nonpositive_row != 0, c.nonpositive);
        EXPECT_EQ(st.proves_buckling, c.proven);
        if (c.nonpositive) {
            EXPECT_LE(st.first_nonpositive, 0.0);
            EXPECT_EQ(st.first_nonpositive, co.e[st.first_nonpositive_row]);
            for (int m = N; m > st.first_nonpositive_row; --m) EXPECT_GT(co.e[m], 0.0) << m;
        }
        EXPECT_FALSE(st.stopped_by_buckling());
        EXPECT_FALSE(Run_Failed());
        EXPECT_EQ(rep.text(), "");
        EXPECT_EQ(msg.text(), "");
        for (int i = 1; i <= N; ++i) {
            EXPECT_EQ(nm.Deflection[i], before.Deflection[i]) << i;
            EXPECT_EQ(nm.Node_EI[i], before.Node_EI[i]) << i;
        }
    }
}

// The solver's pivots e(m), eliminated from the tip up, are those of the
// energy of the pile below node m with the nodes above held (the tip pivot
// twice that, the tip row being the energy's doubled): below the buckling
// load all positive, beyond it not, always the same numbers.
// The tip's own EI is in no bending term of the energy (its moment is zero),
// and the tip row does not hold it either: a stiffer tip changes nothing.
TEST_F(SolverTest, PivotsAreThoseOfThePileEnergy) {
    struct Case { double tip_EI, Q; };
    const Case cases[] = {{1.0, 0.0}, {1.0, 2.0e6}, {1.0, 2.0e7}, {1.5, 0.0}, {1.5, 2.0e7}};
    for (const Case& c : cases) {
        const double Q = c.Q;
        SCOPED_TRACE(Q);
        SCOPED_TRACE(c.tip_EI);
        Reset_All_Storage();
        Set_Buckling_Pile();
        nodes().Node_EI[nodes().Num_Nodes] *= c.tip_EI;
        nodes().Axial_Load = Q;
        const int N = nodes().Num_Nodes;
        const std::vector<long double> want = test::Reverse_Pivots(test::Energy_Matrix(test::kHeldAboveHead, Q), N);
        ASSERT_TRUE(Solve_Pile_Iteration(1));
        const auto& e = solver_storage().Solver_Coefficients.e;
        for (int m = N; m >= 1; --m) {
            const double w = static_cast<double>(want[static_cast<std::size_t>(m)]) * (m == N ? 2.0 : 1.0);
            EXPECT_NEAR(e[m], w, 1e-9 * std::fabs(w) + 1e-9 * 4e10) << "node " << m;
        }
    }
}

// The proof holds from the axial load at which the energy of the nodes 4..N
// stops being positive definite. The free pile buckles before that (it may
// move in more shapes), so no job below its buckling load can meet it; just
// below the threshold no pass proves anything, just above it the first
// pivot of 0 or less does, and a converged case then ends in Runtime Error
// 11 with the buckling line.
TEST_F(SolverTest, PivotOfZeroOrLessProvesBuckling) {
    Set_Buckling_Pile();
    const double held = test::Buckling_Load(test::kHeldAboveHead, 4, 1e9);
    const double free = test::Buckling_Load(test::kFreePile, 1, 1e9);
    EXPECT_LT(free, held);
    ASSERT_LT(held, 1e9);

    struct Case {
        const char* what;
        double Q;
        void (*change)();
        bool proven;
    };
    const Case cases[] = {
        {"just below the threshold", 0.999 * held, [] {}, false},
        {"just above it", 1.001 * held, [] {}, true},
        {"far above it", 20.0 * held, [] {}, true},
        {"tension", -20.0 * held, [] {}, false},
        {"EI differing at the tip, which the tip row does not hold", 20.0 * held,
         [] { nodes().Node_EI[nodes().Num_Nodes] *= 1.01; }, true},
        {"a negative soil modulus below the pivot, which softens without axial load", 20.0 * held,
         [] { nodes().Soil_Modulus[nodes().Num_Nodes - 1] = -1.0; }, false},
        {"a negative soil modulus above the pivot: not in the shape", 20.0 * held,
         [] { nodes().Soil_Modulus[10] = -1.0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_Storage();
        Set_Buckling_Pile();
        nodes().Axial_Load = c.Q;
        c.change();
        CapturedReport rep;
        CapturedMessages msg;
        ASSERT_TRUE(Solve_Pile_Iteration(1));   // a pass on the way to convergence goes on
        ASSERT_FALSE(Run_Failed());
        const int node = solver_storage().Buckling_Pivot_Node;
        EXPECT_EQ(node >= 4, c.proven) << node;
        const bool stable = Check_Pass_Stability();
        EXPECT_EQ(stable, !c.proven);
        const std::string report = rep.text();
        const std::string messages = msg.text();
        if (stable) {
            EXPECT_FALSE(Run_Failed());
            EXPECT_EQ(report.find("buckling"), std::string::npos);
            continue;
        }
        EXPECT_EQ(run_status().i_Error_Code, 211);
        const std::string lines = "          Node number = " + std::to_string(node) + "\n          Pivot value = " +
                                  fmt::E(solver_storage().Solver_Coefficients.e[node], 12, 5) +
                                  "\nThe axial load exceeds the buckling load of the pile.\n\nSolution: ";
        EXPECT_NE(report.find("Problem:  Solution failed due to small pivot value in Gauss solver.\n" + lines),
                  std::string::npos)
            << report;
        EXPECT_NE(messages.find("Problem:  Solution failed due to small pivot value.\n" + lines), std::string::npos)
            << messages;
    }
}

}  // namespace
}  // namespace kavro
