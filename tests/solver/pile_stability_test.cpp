// The energy of the whole pile under its head condition, eliminated from the
// head down: positive definite below the buckling load of the column the
// head condition makes, and not above it. The buckling loads are the
// column's own (Euler's, and the exact eigenvalue of the difference
// equation), or the dense energy of tests/engine/pile_energy.h.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/storage.h"
#include "engine/pile_energy.h"
#include "solver/pile_stability.h"

namespace kavro {
namespace {

using Nodal = OneBasedSwept<double, kNodeSlots>;

struct Column {
    Nodal R, k;
    Pile_Energy_Rows rows;
};

// N nodes over L, uniform EI, soil springs k per length.
void Make_Column(Column& c, int N, double L, double EI, double k, Head_Condition head) {
    for (int i = 1; i <= N; ++i) {
        c.R[i] = EI;
        c.k[i] = k;
    }
    c.rows = Pile_Energy_Rows{N, L / (N - 1), 0.0, head, 0.0, 0.0, &c.R, &c.k};
}

bool Stands(Column& c, double Q) {
    c.rows.Q = Q;
    return Eliminate_Pile_Energy(c.rows).positive_definite();
}

constexpr double kEI = 4e10, kL = 480.0;
constexpr int kN = 101;

TEST(PileEnergy, StandsBelowTheBucklingLoadOfItsColumnAndNotAbove) {
    const double h = kL / (kN - 1);
    const double pi = std::numbers::pi;
    struct Case {
        const char* what;
        Head_Condition head;
        double tip_spring;    // a stiff spring pins the tip
        double P;             // the buckling load
        double within;        // of the difference equation's
    };
    const Case cases[] = {
        // Pinned at both ends: the second difference's own eigenvalue,
        // 4 EI / h^2 sin^2(pi h / 2L), exact for the difference equation.
        {"pinned head (deflection and moment given), pinned tip", Head_Condition::Deflection_Moment, 1e16,
         4.0 * kEI / (h * h) * std::pow(std::sin(pi * h / (2.0 * kL)), 2), 1e-6},
        // Clamped at the head, free at the tip: Euler's pi^2 EI / 4L^2, to
        // the discretisation's h^2.
        {"clamped head (deflection and slope given), free tip", Head_Condition::Deflection_Slope, 0.0,
         pi * pi * kEI / (4.0 * kL * kL), 2e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Column col;
        Make_Column(col, kN, kL, kEI, 0.0, c.head);
        col.rows.tip_spring = c.tip_spring;
        EXPECT_TRUE(Stands(col, (1.0 - c.within - 1e-3) * c.P));
        EXPECT_FALSE(Stands(col, (1.0 + c.within + 1e-3) * c.P));
        EXPECT_TRUE(Stands(col, -c.P));   // tension
    }
}

// A free head (shear and moment given) on soil: the dense energy of the
// free pile, written from its definition, buckles where the elimination
// says; a rotational spring at the head stiffens it toward the head held
// at a given slope.
TEST(PileEnergy, FreeHeadAgreesWithTheDenseEnergyAndARotationalSpringStiffensIt) {
    Reset_All_Storage();   // the dense energy reads the node model
    Column col;
    Make_Column(col, 41, kL, kEI, 0.0, Head_Condition::Shear_Moment);
    NodeModel& nm = nodes();
    nm.Num_Nodes = 41;
    nm.Increment_Length = col.rows.h;
    for (int i = 1; i <= 41; ++i) {
        col.R[i] = kEI * (1.0 + 0.3 * std::sin(0.4 * std::min(i, 40)));
        col.k[i] = 20.0 * i;
        nm.Node_EI[i] = col.R[i];
        nm.Soil_Modulus[i] = col.k[i];
    }
    const double free = test::Buckling_Load(test::kFreePile, 1, 1e9);
    Reset_All_Storage();
    EXPECT_TRUE(Stands(col, 0.999 * free));
    EXPECT_FALSE(Stands(col, 1.001 * free));

    double slope_held = 0.0;
    {
        Column held = col;
        held.rows.R = &held.R;
        held.rows.k = &held.k;
        held.rows.head = Head_Condition::Shear_Slope;
        double lo = free, hi = 100.0 * free;
        ASSERT_FALSE(Stands(held, hi));
        while (hi - lo > 1e-9 * hi) ((Stands(held, 0.5 * (lo + hi))) ? lo : hi) = 0.5 * (lo + hi);
        slope_held = lo;
    }
    EXPECT_GT(slope_held, 1.5 * free);
    col.rows.head = Head_Condition::Shear_Rotational_Stiffness;
    col.rows.rot_stiffness = 0.0;
    EXPECT_FALSE(Stands(col, 1.001 * free));   // no spring: a free head
    col.rows.rot_stiffness = 1e20;
    EXPECT_TRUE(Stands(col, 0.999 * slope_held));   // a rigid spring: the slope held
    EXPECT_FALSE(Stands(col, 1.001 * slope_held));
}

// A hinge (no bending stiffness) lets the pile above it turn as one body:
// with a given slope at the head and two hinges, the link between them
// leans over under an axial load that no soil above the lower hinge holds;
// with one hinge the head's slope still holds it.
TEST(PileEnergy, TwoHingesUnderAGivenSlopeTurnUnderTheAxialLoad) {
    Column col;
    Make_Column(col, kN, kL, kEI, 0.0, Head_Condition::Shear_Slope);
    for (int i = 30; i <= kN; ++i) col.k[i] = 5000.0;   // soil from node 30 down
    const double Q = 1000.0;
    EXPECT_TRUE(Stands(col, Q));
    col.R[28] = 0.0;
    EXPECT_TRUE(Stands(col, Q));
    col.R[2] = 0.0;
    const Energy_Pivot e = Eliminate_Pile_Energy(col.rows);
    EXPECT_FALSE(e.positive_definite());
    EXPECT_LE(e.node, 28);
    // Soil above the lower hinge holds the link again.
    for (int i = 3; i < 28; ++i) col.k[i] = 5000.0;
    EXPECT_TRUE(Eliminate_Pile_Energy(col.rows).positive_definite());
}

// Past the buckling load the elimination gives the shape it stopped on: its
// energy, written out term by term, is the failing pivot, and it lies above
// the pivot's node (0 below it, 0 at a head held in deflection).
TEST(PileEnergy, TheShapeOfAFailingPivotHasThePivotsEnergy) {
    for (const Head_Condition head : {Head_Condition::Deflection_Moment, Head_Condition::Shear_Moment}) {
        SCOPED_TRACE(head == Head_Condition::Shear_Moment ? "free head" : "pinned head");
        Column col;
        Make_Column(col, 41, kL, kEI, 0.0, head);
        for (int i = 1; i <= 41; ++i) {
            col.R[i] = kEI * (1.0 + 0.3 * std::sin(0.7 * i));
            col.k[i] = 30.0 * i;
        }
        col.rows.tip_spring = 500.0;
        col.rows.Q = 1e7;   // past the buckling load of both columns
        Nodal y;
        const Energy_Pivot e = Eliminate_Pile_Energy(col.rows, &y);
        ASSERT_FALSE(e.positive_definite());
        EXPECT_EQ(y[e.node], 1.0);
        for (int i = e.node + 1; i <= 41; ++i) EXPECT_EQ(y[i], 0.0);
        if (head == Head_Condition::Deflection_Moment) {
            EXPECT_EQ(y[1], 0.0);
        }
        const double h = col.rows.h;
        double energy = 0.0;
        for (int j = 2; j <= 40; ++j) energy += col.R[j] * std::pow(y[j - 1] - 2.0 * y[j] + y[j + 1], 2);
        for (int j = 1; j <= 40; ++j) energy -= col.rows.Q * h * h * std::pow(y[j + 1] - y[j], 2);
        for (int j = 1; j <= 41; ++j) energy += (j == 1 || j == 41 ? 0.5 : 1.0) * col.k[j] * std::pow(h, 4) * y[j] * y[j];
        energy += col.rows.tip_spring * h * h * h * y[41] * y[41];
        EXPECT_NEAR(energy, e.pivot, 1e-8 * std::fabs(e.pivot));
    }
}

}  // namespace
}  // namespace kavro
