/*
 * Plans the extra axial thrusts that the stiffness-matrix, push-over and buckling steps need, and
 * records them in the run state's Step_Thrust_List. A thrust is left out when it is already on the
 * axial thrust list or already has a step slot. Once a sliced section's bending is done, its
 * curves at these thrusts are computed. Section 1 plans again first, because its axial capacity
 * can lower the buckling thrusts. Thrust_Slots walks the listed slots and then the step slots
 * above kMaxAxialThrusts. The lookups find a thrust's step slot, kMaxAxialThrusts + j, in the M-EI
 * tables, or fall back to the listed curves.
 */
#include "section/step_curves.h"

#include <algorithm>

#include "base/units.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "section/input_mc_section.h"
#include "section/mei_tables.h"
#include "section/moment_curvature.h"
#include "section/section_types.h"

namespace kavro {

namespace {

// Types below this have computed axial capacities.
constexpr int kFirstNonlinearType = 11;

// Compares with exact equality; this matches because Step_Thrust converts loads the same way the
// list is built.
bool Listed(double P) {
    const RunState& rs = run_state();
    for (int k = 1; k <= rs.Num_Axial_Thrusts; ++k)
        if (rs.Axial_Thrust_List[k] == P) return true;
    return false;
}

void Add_Step_Thrust(double load) {
    RunState& rs = run_state();
    const double P = Step_Thrust(load);
    // Skips duplicates and thrusts already on the list; once kMaxStepThrusts are held, further
    // thrusts are dropped without notice.
    if (Listed(P) || Step_Thrust_Slot(P) != 0 || rs.Num_Step_Thrusts >= kMaxStepThrusts) return;
    rs.Step_Thrust_List[++rs.Num_Step_Thrusts] = P;
}

const Section_Type* Type_Of(int s) { return Find_Section_Type(pile_sections().Section_Record[s].Section_Type); }

bool Sliced(Section_Body b) {
    return b == Section_Body::Steel_Pipe || b == Section_Body::Concrete_Bars || b == Section_Body::Concrete_Strands;
}

}  // namespace

// In USCS, lbs become kips; kN pass through unchanged.
double Step_Thrust(double load) { return options().IUNITS == IUNITS_USCS ? load / kPoundsPerKip : load; }

double Buckling_Trial_Thrust(int t, int n, double pmax) {
    if (n <= 1) return 0.0;
    // The last trial carries Pmax itself: (n - 1) Pmax / (n - 1) can miss it
    // by a rounding, and the capacity limits compare with Pmax exactly.
    if (t == n) return pmax;
    // For example, n = 5 and pmax = 100 give 0, 25, 50 and 75; trial 5 returned pmax above.
    return (t - 1) * pmax / (n - 1);
}

Buckling_Compression Buckling_Compression_Limit() {
    Buckling_Compression c;
    c.pmax = problem_data().Buckling_Data.Max_Compression;
    const PileSections& ps = pile_sections();
    // With no sections, or with section 1 of type 11 or above, the block's value stands.
    if (ps.Num_Sections < 1 || ps.Section_Record[1].Section_Type >= kFirstNonlinearType) return c;
    // 0 until section 1's computation has set it, and in runs without one.
    const double cap = mei_tables().Section_Axial_Cap_Compression[1];
    // Lowers pmax only when a computed capacity lies below it.
    if (cap > 0.0 && c.pmax > cap) {
        c.pmax = cap;
        c.lowered = true;
    }
    return c;
}

void Plan_Step_Thrusts() {
    RunState& rs = run_state();
    const AnalysisOptions& o = options();
    const ProblemData& pd = problem_data();
    // Starts from zero so that planning again replaces the earlier plan rather than appending to
    // it.
    rs.Num_Step_Thrusts = 0;
    if (First_Input_MEI_Section()) return;
    if (o.b_ComputeKmatrix && pd.Kmatrix_Data.Num_Points > 0)
        Add_Step_Thrust(o.b_UseLRFD ? rs.LRFD_Factored_Loads[1][kLRFDAxial]
                                    : loading().LoadCase_Table[1][kAxialLoadColumn]);
    if (o.b_ComputePushover && pd.Pushover_Data.Num_Points > 0) Add_Step_Thrust(pd.Pushover_Data.Axial_Thrust);
    if (o.b_ComputePileBuckling) {
        const int n = std::min(pd.Buckling_Data.Num_Loads, kMaxAnalysisSteps);
        const double pmax = Buckling_Compression_Limit().pmax;
        for (int t = 1; t <= n; ++t) Add_Step_Thrust(Buckling_Trial_Thrust(t, n, pmax));
    }
}

Thrust_Slots::Thrust_Slots(int n) : listed_(n), steps_(run_state().Num_Step_Thrusts) {}

Thrust_Slots::iterator& Thrust_Slots::iterator::operator++() {
    ++k_;
    // After the last listed slot, jumps to the first step slot; with 3 listed the order is 1, 2,
    // 3, kMaxAxialThrusts + 1 and so on.
    if (k_ == listed_ + 1) k_ = kMaxAxialThrusts + 1;
    return *this;
}

Thrust_Slots::iterator Thrust_Slots::begin() const {
    // With no listed thrusts and no steps, begin equals end, so the loop is empty.
    return iterator(listed_ >= 1 ? 1 : kMaxAxialThrusts + 1, listed_);
}

Thrust_Slots::iterator Thrust_Slots::end() const { return iterator(kMaxAxialThrusts + 1 + steps_, listed_); }

bool Compute_Section_Step_Curves(int s, double steel_start) {
    if (options().i_Analysis_Type != i_Analysis_Full) return true;
    const Section_Type* row = Type_Of(s);
    if (!row || !Sliced(row->body)) return true;
    // A sliced section 1 has recorded its axial capacity, which may lower
    // the buckling trials' thrusts: the plan made before its bending is made
    // again.
    if (s == 1) Plan_Step_Thrusts();
    if (run_state().Num_Step_Thrusts == 0) return true;
    return Compute_Step_Thrust_Curves(s, steel_start);
}

int Section_Without_Step_Curve(double P) {
    const int j = Step_Thrust_Slot(P);
    // Returns 0 when P has no step slot or the tables are not yet computed.
    if (j == 0 || !run_state().b_MEI_Tables_Computed) return 0;
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= ps.Num_Sections && s <= kMEISections; ++s) {
        const Section_Type* row = Type_Of(s);
        if (row && Sliced(row->body) && mei_tables().MEI_Num_Points(s, kMaxAxialThrusts + j) < 1) return s;
    }
    return 0;
}

bool Step_Curve_Lost_By_Search(int s, double P) {
    const int j = Step_Thrust_Slot(P);
    if (j == 0 || s < 1 || s > kMEISections) return false;
    return mei_tables().MEI_Curve_Lost(s, kMaxAxialThrusts + j);
}

double Step_Nominal_Moment_Capacity(int s, double P) {
    const MEITables& t = mei_tables();
    const int j = Step_Thrust_Slot(P);
    if (j > 0) return t.Nominal_Moment_Capacity(s, kMaxAxialThrusts + j);
    const int k = Thrust_Bracket(P);
    if (k < 1) return 0.0;
    // Caps the upper bracket at the last listed thrust; with 4 listed and k = 4, both capacities
    // come from slot 4.
    const int next = std::min(k + 1, std::max(run_state().Num_Axial_Thrusts, 1));
    return Value_Between_Thrusts(P, k, t.Nominal_Moment_Capacity(s, k), t.Nominal_Moment_Capacity(s, next));
}

}  // namespace kavro
