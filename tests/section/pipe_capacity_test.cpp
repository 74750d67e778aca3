// A steel pipe's nominal moment capacity computed apart from the section's
// moment-curvature analysis: the same number as that analysis, and against
// an independent integration of the elastic-perfectly plastic ring.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "section/pipe_capacity.h"
#include "section_fixture.h"

namespace kavro {
namespace {

using test::SectionFixture;

struct Pipe {
    int units;
    double D, t, fy, E;   // in and psi, or m and kPa, as the section record holds them
    double to_section() const { return units == IUNITS_USCS ? 0.001 : 1.0; }
    double to_job() const { return units == IUNITS_USCS ? 1000.0 : 1.0; }
    double squash() const { return fy * to_section() * 3.141592653589793 / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
    Pipe_Capacity Capacity(double T) const {
        return Steel_Pipe_Moment_Capacity(units, D, t, fy * to_section(), E * to_section(), T);
    }
};

const Pipe kUS = {IUNITS_USCS, 24.0, 0.5, 50000.0, 29e6};
const Pipe kSI = {IUNITS_SI, 0.762, 0.019, 345000.0, 2e8};

using PipeCapacityTest = SectionFixture;

// The capacity is the one the section's moment-curvature analysis stores,
// to the last bit, at thrusts in tension, none, and compression up to near
// the squash load.
TEST_F(PipeCapacityTest, SameAsTheMomentCurvatureAnalysis) {
    for (const Pipe& pipe : {kUS, kSI}) {
        SCOPED_TRACE(pipe.units);
        TearDown();
        SetUp();
        const double Py = pipe.squash();
        const double thrusts[] = {-0.6 * Py, 0.0, 0.034 * Py, 0.5 * Py, 0.9 * Py};
        Job(pipe.units, i_Analysis_Full, {});
        RunState& rs = run_state();
        for (double T : thrusts) rs.Axial_Thrust_List[++rs.Num_Axial_Thrusts] = T;
        PileSections& ps = edit_pile_sections();
        ps.Num_Sections = 1;
        SectionRecord& r = ps.Section_Record[1];
        r.Section_Type = 4;
        r.Section_Length = 400.0;
        r.Section_Diameter = pipe.D;
        r.Steel_Wall_Thickness = pipe.t;
        r.Steel_Yield_Stress = pipe.fy;
        r.Steel_Modulus = pipe.E;
        Compute(1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        for (int k = 1; k <= 5; ++k) {
            const Pipe_Capacity cap = pipe.Capacity(thrusts[k - 1]);
            ASSERT_TRUE(cap.computed) << k;
            EXPECT_EQ(cap.moment * pipe.to_job(), mei_tables().Nominal_Moment_Capacity(1, k)) << k;
        }
    }
}

// The ring integrated on its own (a fine polar grid, stresses E x strain held
// to fy): at the curvature where the larger edge strain reaches five yield
// strains less the thrust's, the axis found by bisection on the axial force.
// The curve's last point lies up to one step of its curvature ladder past
// that curvature, where the moment still rises a little.
double Ring_Moment_At_Strain_Limit(const Pipe& p, double T) {
    const double fy = p.fy * p.to_section(), E = p.E * p.to_section();
    const double R = p.D / 2.0, r_in = R - p.t;
    const double A = 3.141592653589793 * (R * R - r_in * r_in);
    const double limit = 5.0 * fy / E - T / (A * E);
    constexpr int kRings = 40, kAngles = 4000;
    auto sums = [&](double kappa, double y_axis, double& N, double& M) {
        N = M = 0.0;
        for (int i = 0; i < kRings; ++i) {
            const double r = r_in + (i + 0.5) * p.t / kRings;
            const double dA = r * (p.t / kRings) * (2.0 * 3.141592653589793 / kAngles);
            for (int j = 0; j < kAngles; ++j) {
                const double y = r * std::sin((j + 0.5) * 2.0 * 3.141592653589793 / kAngles);
                const double sigma = std::clamp(E * kappa * (y - y_axis), -fy, fy);
                N += sigma * dA;
                M += sigma * y * dA;
            }
        }
    };
    double kappa = limit / R, y_axis = 0.0, N = 0.0, M = 0.0;
    for (int pass = 0; pass < 6; ++pass) {
        double lo = -R, hi = R;   // N falls as the axis rises towards the compression edge
        for (int b = 0; b < 50; ++b) {
            y_axis = (lo + hi) / 2.0;
            sums(kappa, y_axis, N, M);
            (N > T ? lo : hi) = y_axis;
        }
        kappa = limit / (R + std::fabs(y_axis));
    }
    sums(kappa, y_axis, N, M);
    return M;
}

TEST(PipeCapacity, AgainstTheIntegratedRing) {
    for (const Pipe& pipe : {kUS, kSI}) {
        for (double share : {0.0, 0.3, -0.3}) {
            SCOPED_TRACE(pipe.units);
            SCOPED_TRACE(share);
            const double T = share * pipe.squash();
            const Pipe_Capacity cap = pipe.Capacity(T);
            ASSERT_TRUE(cap.computed);
            const double M = Ring_Moment_At_Strain_Limit(pipe, T);
            EXPECT_GE(cap.moment, 0.999 * M);
            EXPECT_LE(cap.moment, 1.003 * M);
            // and below the plastic moment fy Z of the unloaded ring
            const double Z = (std::pow(pipe.D, 3) - std::pow(pipe.D - 2 * pipe.t, 3)) / 6.0;
            EXPECT_LT(cap.moment, pipe.fy * pipe.to_section() * Z);
        }
    }
}

// Beyond the squash load either way the pipe carries no moment: not computed.
TEST(PipeCapacity, BeyondTheSquashLoadNotComputed) {
    for (const Pipe& pipe : {kUS, kSI}) {
        for (double share : {1.01, -1.01}) {
            const Pipe_Capacity cap = pipe.Capacity(share * pipe.squash());
            EXPECT_FALSE(cap.computed) << pipe.units << " " << share;
        }
    }
}

}  // namespace
}  // namespace kavro
