/*
 * Maps an axial thrust P to the index of the thrust curves the run keeps. A step thrust matched
 * exactly takes a slot after the kMaxAxialThrusts axial slots. Any other thrust takes the lower
 * bracket in the axial thrust list, and Value_Between_Thrusts interpolates between that bracket's
 * two neighbours.
 */
#include "input/run_state.h"

namespace kavro {

int Thrust_Bracket(double P) {
    const RunState& rs = run_state();
    const int n = rs.Num_Axial_Thrusts;
    if (n <= 0) return 0;
    const auto& T = rs.Axial_Thrust_List;
    if (P <= T[1]) return 1;
    for (int j = 1; j <= n - 1; ++j)
        if (T[j] <= P && P < T[j + 1]) return j;
    return n;
}

int Step_Thrust_Slot(double P) {
    const RunState& rs = run_state();
    for (int j = 1; j <= rs.Num_Step_Thrusts; ++j)
        if (rs.Step_Thrust_List[j] == P) return j;
    return 0;
}

int Thrust_Curve_Index(double P) {
    if (run_state().b_Optional_Step) {
        const int j = Step_Thrust_Slot(P);
        if (j > 0) return kMaxAxialThrusts + j;
    }
    return Thrust_Bracket(P);
}

double Value_Between_Thrusts(double P, int k, double v_k, double v_k1) {
    const RunState& rs = run_state();
    if (k < 1 || !(k < rs.Num_Axial_Thrusts && P > rs.Axial_Thrust_List[1])) return v_k;
    const double tk = rs.Axial_Thrust_List[k];
    const double tk1 = rs.Axial_Thrust_List[k + 1];
    // Linear in P from v_k at thrust k to v_k1 at thrust k+1: thrusts 100 and 200 with values 10
    // and 20 give 15 for P = 150.
    return v_k1 - (v_k1 - v_k) * (tk1 - P) / (tk1 - tk);
}

}  // namespace kavro
