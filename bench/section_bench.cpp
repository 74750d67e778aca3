// Timings of the innermost loop of the section computations on a cased shaft
// with a filled steel core (48 in., casing 0.5 in., core 20 in. with a 0.75
// in. wall, 16 bars): one evaluation of the section's axial force over its
// 100 slices, and one neutral-axis search from mid-depth, at a curvature where
// the concrete has cracked and the outer bars yield. And the three forces of
// a Newton step on the drilled shaft of the EI-only job (36 in., 12 bars of
// 1.128 in.), cracked and not.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/job_control.h"
#include "base/run_status.h"
#include "section/neutral_axis.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/section_setup.h"
#include "section/section_working_set.h"

namespace {

using namespace kavro;

constexpr double kD = 48.0;
constexpr double kCurvature = 2e-4;   // rad/in
constexpr double kThrust = 1000.0;    // kips

// Section 1 of the job, of slice shape `shape` and depth D in inches, in
// 100 slices.
SectionGeometry& New_Section(Slice_Shape shape, double D) {
    SectionWorkingSet& w = section_working_set();
    section_driver().i_Current_Section = 1;
    w.i_Section_Units = IUNITS_USCS;
    w.Slices.Num_Slices = 100;
    w.Slices.Num_Slices_Real = 100.0;
    w.Geometry.Section_Shape_Code = shape;
    w.Geometry.Section_Nominal_Depth = D;
    return w.Geometry;
}

// The section as its set-up leaves it, sliced; false when the set-up refused it.
bool Set_Up_Cased_Shaft() {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = New_Section(Slice_Shape::Cased_Core, kD);
    g.Casing_Wall_Thickness = 0.5;
    w.Casing_Yield_Stress = 36;
    w.Casing_Modulus = 29000;
    g.Num_Cores = 1;
    g.Core_Diameter[1] = 20;
    g.Core_Wall_Thickness[1] = 0.75;
    g.b_Core_Filled = true;
    w.Core_Steel_Yield_Stress = 50;
    w.Core_Steel_Modulus = 29000;
    w.i_Concrete_Model = w.i_Core_Concrete_Model = 2;
    w.Concrete_Strength = 4;
    w.i_Steel_Model = 2;
    w.Rebar_Yield_Stress = 60;
    w.Rebar_Modulus = 29000;
    g.Num_Bars = 16;
    for (int k = 1; k <= 16; ++k) {
        const double t = 2 * kPi * (k - 1) / 16;
        g.Bar_X[k] = 20 * std::cos(t);
        g.Bar_Y[k] = 20 * std::sin(t);
        g.Bar_Diameter[k] = 1.0;
        g.Bar_Area[k] = 0.79;
    }
    if (!Initialize_EI_Vars(0.0, 2)) return false;
    w.i_curve = 1;
    w.i_Axial_Thrust = 1;
    w.MPhi_Curvature(1, 1) = kCurvature;
    w.Section_Thrust_List[1] = kThrust;
    return true;
}

// The shaft of the EI-only job (moment_curvature_bench.cpp), sliced.
bool Set_Up_Drilled_Shaft() {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = New_Section(Slice_Shape::Round, 36);
    w.i_Concrete_Model = 2;
    w.i_Core_Concrete_Model = 1;
    w.Concrete_Strength = 4;
    w.i_Steel_Model = 2;
    w.Rebar_Yield_Stress = 60;
    w.Rebar_Modulus = 29000;
    g.Num_Bars = 12;
    const double R = 18 - 3 - 1.128 / 2;
    for (int k = 1; k <= 12; ++k) {
        const double t = 2 * kPi * (k - 1) / 12;
        g.Bar_X[k] = R * std::cos(t);
        g.Bar_Y[k] = R * std::sin(t);
        g.Bar_Diameter[k] = 1.128;
        g.Bar_Area[k] = 1.0;
    }
    if (!Initialize_EI_Vars(0.0, 2)) return false;
    w.i_curve = 1;
    w.i_Axial_Thrust = 1;
    return true;
}

// Arguments: the curvature in 1e-7 rad/in and the axis in hundredths of the depth.
void BM_NewtonStepForces(benchmark::State& state) {
    if (!Set_Up_Drilled_Shaft()) {
        state.SkipWithError("the section could not be set up");
        return;
    }
    SectionWorkingSet& w = section_working_set();
    w.MPhi_Curvature(1, 1) = 1e-7 * static_cast<double>(state.range(0));
    const double c = 0.36 * static_cast<double>(state.range(1));
    const double trials[3] = {c, c - 1e-7, c + 1e-7};
    w.Neutral_Axis_Depth = c;
    double forces[3];
    for (auto _ : state) {
        Compute_Axial_Thrust_Forces(trials, forces);
        benchmark::DoNotOptimize(forces);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NewtonStepForces)
    ->Args({20, 50})
    ->Args({2000, 35})
    ->Args({20000, 25})
    ->Args({1000, 110})
    ->Unit(benchmark::kNanosecond);

void BM_AxialForce(benchmark::State& state) {
    if (!Set_Up_Cased_Shaft()) {
        state.SkipWithError("the section could not be set up");
        return;
    }
    SectionWorkingSet& w = section_working_set();
    double c = 0.3 * kD;
    w.Neutral_Axis_Depth = c;
    for (auto _ : state) {
        Compute_Axial_Thrust_Force(c);
        benchmark::DoNotOptimize(w.Total_Axial_Force);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AxialForce)->Unit(benchmark::kNanosecond);

void BM_NeutralAxisSearch(benchmark::State& state) {
    if (!Set_Up_Cased_Shaft()) {
        state.SkipWithError("the section could not be set up");
        return;
    }
    SectionWorkingSet& w = section_working_set();
    // Force evaluations of one search, counted once.
    int evaluations = 0;
    auto counted = [&](double trial, double axis) {
        ++evaluations;
        w.Neutral_Axis_Depth = axis;
        Compute_Axial_Thrust_Force(trial);
        return w.Total_Axial_Force;
    };
    const Neutral_Axis_Result r =
        Search_Neutral_Axis(counted, kThrust, kD, kD / 2, Neutral_Axis_Settings_For(IUNITS_USCS));
    if (!r.found) {
        state.SkipWithError("the neutral axis was not found");
        return;
    }
    for (auto _ : state) {
        w.NA_Depth_Start = kD / 2;
        if (!Find_Neutral_Axis(1)) {
            state.SkipWithError("the neutral axis was not found");
            return;
        }
        benchmark::DoNotOptimize(w.MPhi_NA_Depth(1, 1));
    }
    state.counters["evaluations"] = evaluations;
    state.counters["depth"] = r.depth;
}
BENCHMARK(BM_NeutralAxisSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
