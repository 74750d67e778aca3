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

}  // namespace kavro
