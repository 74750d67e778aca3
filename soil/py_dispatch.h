// The p-y dispatch: every soil layer that holds nodes gets the soil moduli of
// its nodes from the criterion its soil model code selects; rock layers are
// counted as the pass goes down, and the layers below rock are marked.
#pragma once

namespace kavro {

// One dispatch pass in solution mode over all layers; with Iteration 1 a
// not-a-number soil modulus left afterwards is set to 0. Returns at the
// first criterion that fails.
[[nodiscard]] bool Compute_py_Curves(int Iteration);

// The same pass without the clean-up: the one the solution loops run after
// every linear solution.
[[nodiscard]] bool Compute_py_Dispatch_Pass();

// Before the first solution of a case: the layers coded "Vuggy LS" and
// "MassRock" get their criterion once, in solution mode, from the initial
// moduli; the optional analyses run it for "Vuggy LS" only.
[[nodiscard]] bool Compute_py_Initial_Rock(bool with_massive_rock = true);

// The criteria. L is the layer; the caller has set the set-up data of
// py_data() and options().PY_Report_Mode.
[[nodiscard]] bool Compute_py_Soft_Clay(int L);
[[nodiscard]] bool Compute_py_Soft_Clay_J(int L);
[[nodiscard]] bool Compute_py_Elastic_Subgrade(int L);
[[nodiscard]] bool Compute_py_User_Input(int L);

// The set-up data of layer L as every pass gives it: its node range and its
// soil model code.
void Set_Criterion_Setup(int L);

// The criterion of soil model index m (1..20), or nullptr for the codes that
// have none ("Frz Soil", "Undefined").
using PY_Criterion = bool (*)(int L);   // false when it ended the run
PY_Criterion Criterion_Of_Soil_Model(int m);
// Printed curves per output depth when curves are printed in two directions:
// 2 for the criteria with a sloping-ground rule, 1 for the others, 0 without
// a criterion.
int Curves_Per_Depth_Two_Directions(int m);

}  // namespace kavro
