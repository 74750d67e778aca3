// Moment-curvature tables of the pile sections, one curve per section and
// axial thrust, and the moment capacity of every node of an elastic-plastic
// section. The section computations fill them before the first loading case;
// the stiffness update of the lateral analysis reads them.
//
// Units of the tables: US customary jobs rad/in, kip-in^2 and in-kips (thrusts
// in kips); SI jobs rad/m, kN-m^2 and kN-m. Capacities are in job units
// (in-lb or kN-m).
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/run_state.h"

namespace kavro {

constexpr int kMEISections = 20;
// The listed thrusts, then the optional analyses' own (input/run_state.h).
constexpr int kMEIThrusts = kThrustCurveSlots;
constexpr int kMEIPoints = 150;

// One table indexed (section, thrust, point), all 1-based.
class MEITable {
public:
    double& operator()(int s, int k, int p) { return v_[Index(s, k, p)]; }
    double operator()(int s, int k, int p) const { return v_[Index(s, k, p)]; }

private:
    static int Index(int s, int k, int p) {
        KAVRO_INDEX_CHECK(s, 1, kMEISections);
        KAVRO_INDEX_CHECK(k, 1, kMEIThrusts);
        KAVRO_INDEX_CHECK(p, 1, kMEIPoints);
        return ((s - 1) * kMEIThrusts + (k - 1)) * kMEIPoints + p;
    }
    OneBased<double, kMEISections * kMEIThrusts * kMEIPoints> v_;
};

// A value per section and thrust, both 1-based.
template <class T>
class SectionThrustTable {
public:
    T& operator()(int s, int k) { return v_[Index(s, k)]; }
    T operator()(int s, int k) const { return v_[Index(s, k)]; }

private:
    static int Index(int s, int k) {
        KAVRO_INDEX_CHECK(s, 1, kMEISections);
        KAVRO_INDEX_CHECK(k, 1, kMEIThrusts);
        return (s - 1) * kMEIThrusts + k;
    }
    OneBased<T, kMEISections * kMEIThrusts> v_;
};

struct MEITables {
    MEITable MEI_Curvature;   // ascending along each curve
    MEITable MEI_Stiffness;   // secant EI = moment / curvature; point 1 is the elastic EI
    MEITable MEI_Moment;
    SectionThrustTable<int> MEI_Num_Points;              // valid points of curve (s, k)
    SectionThrustTable<double> Nominal_Moment_Capacity;  // job units (in-lb or kN-m)
    // A curve of an optional analysis's own thrust (a step slot) that the
    // neutral-axis search lost, its thrust within the section's axial
    // capacities: it has no points, as a curve past a capacity has none.
    SectionThrustTable<bool> MEI_Curve_Lost;
    OneBased<double, kNodeSlots> Node_Moment_Capacity;   // per node of a type 12 section, job units
    OneBased<double, kNodeSlots> Node_Shear_Capacity;    // per node of a type 12 section, job units
    // Nominal axial structural capacities of each section in compression and
    // in tension (negative), pounds in US customary jobs and kN in SI; 0 for
    // the types that compute none.
    OneBased<double, kMEISections> Section_Axial_Cap_Compression, Section_Axial_Cap_Tension;
};
MEITables& mei_tables();

}  // namespace kavro
