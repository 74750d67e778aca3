// The curves of the optional analyses' own thrusts. A step of the stiffness
// matrix, the push-over or the buckling analysis bends the pile as a loading
// case at its thrust would: where the thrust is on the run's list, on the
// listed curves; otherwise on curves computed at that thrust once, with the
// sections, into the M-EI tables' step slots (input/run_state.h), which no
// loading case, report table, plot count or data file reads.
#pragma once

namespace kavro {

// Axial thrust of buckling trial t (1..n): (t - 1) Pmax / (n - 1), the last
// one Pmax exactly; 0 for a single trial.
double Buckling_Trial_Thrust(int t, int n, double pmax);

// The largest compression of the buckling trials: the block's, lowered to
// the nominal axial capacity of section 1 where that is computed (types 0 to
// 10) and lower. In lbs or kN.
struct Buckling_Compression {
    double pmax = 0.0;
    bool lowered = false;   // the structural check of section 1 lowered it
};
Buckling_Compression Buckling_Compression_Limit();

// The step thrusts of the run (Step_Thrust_List): the stiffness cases',
// the push-over's and every buckling trial's, in kips or kN, each once,
// leaving out those on the thrust list; none in a job with input
// moment-curvature curves, whose steps take the list as a loading case
// does. Called once section 1's axial capacity is known.
void Plan_Step_Thrusts();

// The thrust slots of the tables a section fills: 1..n listed, then the step
// slots kMaxAxialThrusts + 1 .. kMaxAxialThrusts + Num_Step_Thrusts.
class Thrust_Slots {
public:
    explicit Thrust_Slots(int n);
    class iterator {
    public:
        iterator(int k, int listed) : k_(k), listed_(listed) {}
        int operator*() const { return k_; }
        iterator& operator++();
        bool operator!=(const iterator& o) const { return k_ != o.k_; }

    private:
        int k_, listed_;
    };
    iterator begin() const;
    iterator end() const;

private:
    int listed_, steps_;
};

// The step curves of section s, the current one, once its bending
// computation is done; steel_start is the steel strain its set-up gave it.
// False when a routine ended the run.
[[nodiscard]] bool Compute_Section_Step_Curves(int s, double steel_start);

// A load of the job (lbs or kN) in the thrust list's units (kips or kN),
// divided (as the thrust list is built), so that equal loads give equal
// thrusts: a case's axial load and a step's alike.
double Step_Thrust(double load);

// The first section that bends on curves and has none at axial load P (kips
// or kN) for a step of an optional analysis: P is past its axial capacity,
// and a loading case at P would have no solution. 0 when every section has
// its curves.
int Section_Without_Step_Curve(double P);

// Whether section s has no curve at axial load P (kips or kN) for a step
// because its neutral-axis search lost it (no depth balanced the thrust, or
// a force that was not a number), P lying within the section's axial
// capacities; false where P lies past one of them, or the curve exists.
bool Step_Curve_Lost_By_Search(int s, double P);

// Section s's nominal moment capacity (job units) at axial load P for a
// step: the step curve's where P has one, else as the list serves P.
double Step_Nominal_Moment_Capacity(int s, double P);

}  // namespace kavro
