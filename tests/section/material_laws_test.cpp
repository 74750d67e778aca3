#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "section/material_laws.h"
#include "section/section_working_set.h"

namespace kavro {
namespace {

constexpr double kKPa = 6894.757291;   // kPa per ksi

struct LawCase {
    double e, want;
};

// f'c = 4 ksi, e0 = 0.002: the parabola f'c (2x - x^2) up to e0, the line
// f'c [1 - 0.15 (e - e0) / (0.0038 - e0)] to 0.0038, then 0.001.
TEST(ConcreteLaw, CompressionEitherSideOfPeakAndCrushing) {
    const LawCase cases[] = {
        {0.0005, 1.75},                 // x = 0.25: 4 (0.5 - 0.0625)
        {0.001, 3.0},                   // x = 0.5: 4 (1 - 0.25)
        {0.002, 4.0},                   // the peak
        {0.003, 3.6666666666666667},    // 4 (1 - 0.15 x 0.001 / 0.0018)
        {0.0038, 3.4},                  // 0.85 f'c
        {0.0039, 0.001},                // crushed: not 0
        {0.02, 0.001},
    };
    for (const LawCase& c : cases) EXPECT_NEAR(Concrete_Compression_Stress(c.e, 4.0, 0.002), c.want, 1e-12) << c.e;
}

// With e0 at or above 0.0038 the parabola covers the whole range; at e = e0
// = 0.0038 the stress is f'c, not the 0/0 of the descending line.
TEST(ConcreteLaw, PeakStrainAtOrBeyondTheCrushingStrain) {
    EXPECT_DOUBLE_EQ(Concrete_Compression_Stress(0.0038, 10.0, 0.0038), 10.0);
    EXPECT_NEAR(Concrete_Compression_Stress(0.0019, 10.0, 0.0038), 7.5, 1e-12);   // x = 0.5
    EXPECT_NEAR(Concrete_Compression_Stress(0.0038, 10.0, 0.0076), 7.5, 1e-12);
}

// f'c = 3 ksi, e0 = 0.0015: past 2 e0 = 0.003 the parabola of the core
// concrete would turn to tension; it stays at 0 up to 0.0038.
TEST(ConcreteLaw, CoreConcreteParabolaNeverBelowZero) {
    struct Case {
        double e, core, outer;
    };
    const Case cases[] = {
        {0.001, 2.6666666666666667, 2.6666666666666667},   // x = 2/3 on both
        {0.0015, 3.0, 3.0},
        {0.0028, 0.74666666666666667, 2.7456521739130435},  // core: 3 (3.7333 - 3.4844); outer: the line
        {0.003, 0.0, 2.7065217391304348},                   // x = 2
        {0.0035, 0.0, 2.6086956521739130},                  // the parabola gives -2.33
        {0.0038, 0.0, 2.55},
        {0.0039, 0.001, 0.001},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Core_Concrete_Compression_Stress(c.e, 3.0, 0.0015), c.core, 1e-12) << c.e;
        EXPECT_NEAR(Concrete_Compression_Stress(c.e, 3.0, 0.0015), c.outer, 1e-12) << c.e;
    }
}

TEST(ConcreteLaw, TensionBranch) {
    EXPECT_NEAR(Concrete_Tension_Stress(-0.0001, 4.0, 0.002), -0.39, 1e-12);       // x = 0.05: -4 (0.1 - 0.0025)
    EXPECT_NEAR(Concrete_Tension_Stress(-0.00015, 4.0, 0.002), -0.5775, 1e-12);    // x = 0.075
    EXPECT_EQ(Concrete_Tension_Stress(0.0, 4.0, 0.002), 0.0);
}

// Strand and prestressing-bar laws in ksi.
TEST(SteelLaw, StrandModels) {
    struct Case {
        int model;
        double e, want;
    };
    const Case cases[] = {
        {4, 0.005, 142.5},                  // 28500 e
        {4, 0.0076, 216.6},                 // last elastic strain
        {4, 0.01, 238.88888888888889},      // 250 - 0.04 / 0.0036
        {4, -0.01, -238.88888888888889},    // alike in tension
        {5, 0.0086, 245.1},
        {5, -0.01, -256.66666666666667},    // 270 - 0.04 / 0.003
        {5, 1.0, 269.95971802618328},       // approaches 270 from below
        {6, 0.008, 228.0},
        {6, 0.012, 282.95918367346939},     // 300 - 0.0835 / 0.0049
        {7, 0.004, 116.0},                  // 29000 e
        {7, 0.006, 145.0},
        {7, -0.006, -145.0},
        {8, 0.0055, 159.5},
        {8, 0.006, 160.0},
        {9, 0.004, 116.0},
        {9, 0.006, 157.0},                  // fpu of the section
        {9, -0.01, -157.0},
        {3, 0.004, 0.0},                    // no law
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Strand_Stress_Ksi(c.model, c.e, 157.0), c.want, 1e-9) << c.model << " " << c.e;
}

// The slice arrays of a short section, with the constants of 4 ksi concrete.
struct Laws {
    Section_Materials m;
    SliceArray strain, area, stress;
    int n = 0;

    Laws() {
        m.concrete_model = m.core_concrete_model = kConcreteLaw;
        m.fc = 4.0;
        m.e0 = 0.002;
        m.fr = -0.474;
        m.et = -0.00012;
    }
    void Strains(std::initializer_list<double> e) {
        n = 0;
        for (double v : e) {
            strain[++n] = v;
            area[n] = 1.0;
        }
    }
    // The slices that hold steel, as the slice model lists them.
    std::vector<int> Steel_Slices() const {
        std::vector<int> slices;
        for (int i = 1; i <= n; ++i)
            if (area[i] > 0.0) slices.push_back(i);
        return slices;
    }
    std::vector<double> Stresses() const {
        std::vector<double> s;
        for (int i = 1; i <= n; ++i) s.push_back(stress[i]);
        return s;
    }
    void Expect_Stresses(const std::vector<double>& want, const char* what) const {
        ASSERT_EQ(static_cast<std::size_t>(n), want.size()) << what;
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(stress[i], want[i - 1], 1e-12) << what << ", slice " << i;
    }
};

// The outer concrete cracks at the first tension slice whose stress falls
// below fr; every deeper tension slice then carries nothing, the shallower
// ones keep their tension.
TEST(ConcreteLaw, CrackStateOfOneEvaluation) {
    struct Case {
        const char* name;
        std::vector<double> strains;
        double face;
        bool no_tension;
        std::vector<double> want;
        bool cracked;
    };
    const Case cases[] = {
        {"uncracked", {0.001, 0.0, -0.0001}, -0.0001, false, {3.0, 0.0, -0.39}, false},
        {"cracks at the fourth slice", {0.001, -0.0001, -0.0001, -0.00015, -0.0001}, -0.0001, false,
         {3.0, -0.39, -0.39, 0.0, 0.0}, true},
        {"tension face beyond et", {0.001, -0.0001}, -0.0002, false, {3.0, 0.0}, true},
        {"no concrete tension", {0.001, 0.0, -0.0001}, -0.0001, true, {3.0, 0.0, 0.0}, true},
        {"all in compression", {0.003, 0.001}, 0.0005, true, {3.6666666666666667, 3.0}, false},
    };
    for (const Case& c : cases) {
        Laws l;
        l.m.no_concrete_tension = c.no_tension;
        l.n = 0;
        for (double v : c.strains) l.strain[++l.n] = v;
        EXPECT_EQ(Compute_Concrete_Stress(l.m, l.n, l.strain, c.face, l.stress), c.cracked) << c.name;
        l.Expect_Stresses(c.want, c.name);
    }
}

TEST(ConcreteLaw, WithoutConcreteEveryStressIsZero) {
    Laws l;
    l.m.concrete_model = kNoConcrete;
    l.Strains({0.001, -0.001});
    l.stress[1] = l.stress[2] = 7.0;
    EXPECT_FALSE(Compute_Concrete_Stress(l.m, l.n, l.strain, -0.1, l.stress));
    EXPECT_EQ(l.Stresses(), (std::vector<double>{0.0, 0.0}));
}

// The core concrete starts from the outer concrete's crack state, adds its
// own, and ignores the no-tension switch; without a law it leaves the
// stresses alone.
TEST(ConcreteLaw, CoreConcreteCrackState) {
    Laws l;
    l.Strains({0.0028, -0.0001, -0.00015, -0.0001});
    l.m.fc = 4.0;
    l.m.no_concrete_tension = true;
    EXPECT_TRUE(Compute_Inner_Concrete_Stress(l.m, l.n, l.strain, -0.0001, false, l.stress));
    l.Expect_Stresses({3.36, -0.39, 0.0, 0.0}, "own crack");   // x = 1.4 at 0.0028: 4 (2.8 - 1.96)

    EXPECT_TRUE(Compute_Inner_Concrete_Stress(l.m, l.n, l.strain, -0.0001, true, l.stress));
    EXPECT_EQ(l.stress[2], 0.0);   // cracked by the outer concrete

    EXPECT_FALSE(Compute_Inner_Concrete_Stress(l.m, 1, l.strain, -0.0001, false, l.stress));   // slice 1 only

    l.m.core_concrete_model = kNoConcrete;
    l.stress.fill(5.0);
    EXPECT_TRUE(Compute_Inner_Concrete_Stress(l.m, l.n, l.strain, -0.1, true, l.stress));
    EXPECT_FALSE(Compute_Inner_Concrete_Stress(l.m, l.n, l.strain, -0.1, false, l.stress));
    EXPECT_EQ(l.stress[1], 5.0);
}

// Bars: Es = 32000, fy = 60, service limit 31.25 (products exact in binary).
// The law runs only in slices that hold bars: elsewhere no stress is set and
// no condition raised.
TEST(SteelLaw, ReinforcingBarsServiceAndYield) {
    struct Case {
        const char* name;
        double e, area;
        double want;
        bool service, yielded;
    };
    const double at_limit = 0.0009765625;   // 2^-10: 32000 e = 31.25
    const Case cases[] = {
        {"at the service limit", at_limit, 1.0, 31.25, false, false},
        {"past the service limit", 2 * at_limit, 1.0, 60.0, true, true},   // 62.5 clipped
        {"elastic in tension", -0.001, 1.0, -32.0, true, false},
        {"yield in compression", 0.0025, 1.0, 60.0, true, true},
        {"yield in tension", -0.0025, 1.0, -60.0, true, true},
        {"yield where no bar is", 0.0025, 0.0, 0.0, false, false},
    };
    for (const Case& c : cases) {
        Laws l;
        l.m.steel_model = kReinforcingBars;
        l.m.bar_modulus = 32000;
        l.m.bar_yield = 60;
        l.m.service_limit = 31.25;
        l.m.steel_initial_strain = 0.5;   // bars take none
        l.Strains({c.e});
        l.area[1] = c.area;
        const Steel_Conditions got = Compute_Rebar_Stress(l.m, l.Steel_Slices(), l.strain, l.stress);
        EXPECT_DOUBLE_EQ(l.stress[1], c.want) << c.name;
        EXPECT_EQ(got.service_exceeded, c.service) << c.name;
        EXPECT_EQ(got.yielded, c.yielded) << c.name;
    }
}

// Strands take the initial strain, convert ksi to kPa in SI jobs and raise
// no conditions; the deformed bars read fpu from the section's yield stress.
// A slice without strands keeps its stress.
TEST(SteelLaw, StrandsThroughTheWorkingSet) {
    struct Case {
        int units, model;
        double fpu;   // Rebar_Yield_Stress as the strand set-up leaves it
        double e, initial, want;
    };
    const Case cases[] = {
        {IUNITS_USCS, 5, 270.0, 0.002, -0.012, -256.66666666666667},
        {IUNITS_SI, 5, 270.0 * kKPa, 0.002, -0.012, -256.66666666666667 * kKPa},
        {IUNITS_USCS, 9, 160.0, 0.004, 0.003, 160.0},
        {IUNITS_SI, 9, 150.0 * kKPa, 0.004, 0.003, 150.0 * kKPa},
        {IUNITS_SI, 9, 157.0 * kKPa, -0.001, -0.0005, -43.5 * kKPa},   // 29000 x -0.0015
    };
    for (const Case& c : cases) {
        auto w = std::make_unique<SectionWorkingSet>();
        w->i_Section_Units = c.units;
        w->i_Steel_Model = c.model;
        w->Rebar_Yield_Stress = c.fpu;
        w->Steel_Initial_Strain = c.initial;
        const Section_Materials m = Section_Materials_Of(*w);
        Laws l;
        l.Strains({c.e, c.e});
        l.area[2] = 0.0;
        l.stress[2] = 9.0;
        const Steel_Conditions got = Compute_Rebar_Stress(m, l.Steel_Slices(), l.strain, l.stress);
        EXPECT_NEAR(l.stress[1], c.want, 1e-9 * std::fabs(c.want)) << c.model << " " << c.units;
        EXPECT_EQ(l.stress[2], 9.0);
        EXPECT_FALSE(got.service_exceeded || got.yielded);
    }
}

TEST(SteelLaw, CasingAndCoreSteel) {
    Laws l;
    l.m.casing_modulus = l.m.core_modulus = 29000;
    l.m.casing_yield = 36;
    l.m.core_yield = 50;
    l.Strains({0.0015, 0.001, -0.0015, -0.002});
    l.area[4] = 0.0;
    EXPECT_TRUE(Compute_Casing_Stress(l.m, l.n, l.strain, l.area, l.stress));
    l.Expect_Stresses({36.0, 29.0, -36.0, -36.0}, "casing");

    l.area[1] = 0.0;
    l.area[3] = 0.0;
    EXPECT_FALSE(Compute_Casing_Stress(l.m, l.n, l.strain, l.area, l.stress));   // yields only where no wall is

    // The core over slices 2..3 only, elastic below 50 ksi.
    l.Strains({0.0015, 0.0015, -0.0015, -0.002});
    l.stress.fill(9.0);
    EXPECT_FALSE(Compute_Core_Steel_Stress(l.m, 0.5, 2, 3, l.strain, l.area, l.stress));
    l.Expect_Stresses({9.0, 43.5, -43.5, 9.0}, "core");
    EXPECT_TRUE(Compute_Core_Steel_Stress(l.m, 0.5, 2, 4, l.strain, l.area, l.stress));
    EXPECT_EQ(l.stress[4], -50.0);

    // A void (no wall) and an empty range compute nothing.
    l.stress.fill(9.0);
    EXPECT_FALSE(Compute_Core_Steel_Stress(l.m, 0.0, 1, 4, l.strain, l.area, l.stress));
    EXPECT_FALSE(Compute_Core_Steel_Stress(l.m, 0.5, 3, 2, l.strain, l.area, l.stress));
    EXPECT_EQ(l.Stresses(), (std::vector<double>{9.0, 9.0, 9.0, 9.0}));
}

TEST(SteelLaw, NotANumberStaysNotANumber) {
    Laws l;
    l.m.steel_model = kReinforcingBars;
    l.m.bar_modulus = 29000;
    l.m.bar_yield = 60;
    l.Strains({std::numeric_limits<double>::quiet_NaN()});
    Compute_Rebar_Stress(l.m, l.Steel_Slices(), l.strain, l.stress);
    EXPECT_TRUE(std::isnan(l.stress[1]));
}

TEST(SliceStrains, PlaneSections) {
    SliceArray center, strain;
    for (int i = 1; i <= 4; ++i) center[i] = 0.5 * i;
    Compute_Slice_Strains(4, center, 0.001, 1.0, strain);
    EXPECT_EQ(strain[1], 0.0005);   // above the axis: compression
    EXPECT_EQ(strain[2], 0.0);
    EXPECT_EQ(strain[4], -0.001);
}

}  // namespace
}  // namespace kavro
