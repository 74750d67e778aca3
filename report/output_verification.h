// Equilibrium check of the printed results of a converged loading case: each
// segment between two successive nodes must carry the change of shear and of
// moment that its lateral load causes.
#pragma once

namespace kavro {

// The segment state carried from one call to the next within a case.
struct BalanceState {
    double Ma = 0.0;   // moment two nodes back
    double Mb = 0.0;   // latest moment
    double T = 0.0;    // moment gradient at the upper node of the next segment
    double Sp = 0.0;   // slope at that node
};

struct OutputBalance {
    BalanceState Balance_State;
    // Signed imbalances of largest magnitude of the case, and the call index
    // at which each was found.
    double Max_Moment_Imbalance = 0.0;
    double Max_Force_Imbalance = 0.0;
    int i_Max_Moment_Node = 0;
    int i_Max_Force_Node = 0;
};
OutputBalance& output_balance();

// Sets both maxima (and their nodes) to 0: at the start of every case.
void Reset_Balance_Maxima();

// Called after the response of node i has been computed, for i = 3 .. N in
// node order (nodes 1 and 2 only set Mb), then once with i = N + 1, which
// closes the tip segment and writes the verification line or the warnings
// (and then counts warning -362, so the call's result shows them).
void Verify_Output_Balance(int& i);

// The balance of the pile as a whole in a converged case, from its node
// results: the lateral forces (head shear, distributed loads and soil
// reactions summed along the pile by the trapezoid rule, tip shear) and their
// moments about the pile head with the head moment and the axial load's
// couple. Each imbalance comes with the largest of its terms, the loads along
// the pile taken in magnitude. The head shear is the one of the head's
// finite-difference equation: the given or computed head shear of load types
// 1 to 4, not the one-sided difference load type 5 prints.
struct Pile_Balance {
    double Force_Imbalance = 0.0;
    double Force_Scale = 0.0;
    double Moment_Imbalance = 0.0;
    double Moment_Scale = 0.0;
};

// A kernel: reads the node model after every node's response of the case has
// been computed (node 1 sets the head shear and moment of the load types that
// compute them).
Pile_Balance Compute_Pile_Balance();

// After the verification of case c: when either imbalance exceeds its share
// of the largest term, the box on the report and the run-message file, and
// warning -362.
void Check_Pile_Balance(int c);

}  // namespace kavro
