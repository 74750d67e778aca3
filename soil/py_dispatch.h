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

// Before the first solution of a case: the layers whose model asks for it
// ("Vuggy LS" and "MassRock") get their criterion once, in solution mode, from
// the initial moduli; the optional analyses run it for "Vuggy LS" only.
[[nodiscard]] bool Compute_py_Initial_Rock(bool with_massive_rock = true);

// The criteria. L is the layer; the caller has set the set-up data of
// py_data() and the run's PY_Report_Mode.
[[nodiscard]] bool Compute_py_Soft_Clay(int L);
[[nodiscard]] bool Compute_py_Soft_Clay_J(int L);
[[nodiscard]] bool Compute_py_Stiff_Clay_Free_Water(int L);
[[nodiscard]] bool Compute_py_Stiff_Clay_No_Water(int L);
[[nodiscard]] bool Compute_py_Stiff_Clay_No_Water_K(int L);
[[nodiscard]] bool Compute_py_Sand_Reese(int L);
[[nodiscard]] bool Compute_py_API_Sand(int L);
[[nodiscard]] bool Compute_py_Loess(int L);
[[nodiscard]] bool Compute_py_Piedmont_Residual(int L);
[[nodiscard]] bool Compute_py_Cemented_c_phi(int L);
// The initial p-y modulus of "Piedmont" layer L at depth D from the layer's
// field test (its top point's type), in unit system `units`; 0 for an unknown
// type or a unit system without the correlations. The test value is left in
// Qc_Work.
double fn_Piedmont_Test_Modulus(int L, int units, double D);
[[nodiscard]] bool Compute_py_Elastic_Subgrade(int L);
[[nodiscard]] bool Compute_py_User_Input(int L);
[[nodiscard]] bool Compute_py_Liquefied_Sand(int L);
[[nodiscard]] bool Compute_py_Hybrid_Liquefied_Sand(int L);
[[nodiscard]] bool Compute_py_Weak_Rock(int L);
[[nodiscard]] bool Compute_py_Vuggy_Limestone(int L);
[[nodiscard]] bool Compute_py_Massive_Rock(int L);

// The set-up data of layer L as every pass gives it: its node range and its
// soil model code.
void Set_Criterion_Setup(int L);

// The criterion of layer L's soil model, in the mode and with the set-up
// data the caller has set; nothing for a model without resistance.
[[nodiscard]] bool Compute_py_Criterion(int L);

// Whether node i, in the layer the current node-to-layer assignment gives it,
// moves with the soil: its layer's criterion takes the curve relative to the
// soil movement, which then loads the node, and the node reacts -Es (y - ys).
// Not so in a layer whose criterion resists the pile's own deflection ("Vuggy
// LS"), in a layer without a criterion ("Frz Soil") or outside every layer:
// such a node reacts -Es y.
bool Node_Moves_With_Soil(int i);

// A stiffness of node i's p-y spring at the node's present deflection no
// smaller than its secant modulus (Soil_Modulus, what the last solution
// used) nor than the slope of its curve just below or just above that
// deflection: the secant itself on a curve that softens as it deflects, more
// on one that stiffens (liquefied sand, p ~ y^C with C > 1; a user curve).
// From the curve the last p-y pass used at the node; the secant where there
// is none (no criterion, no kept curve). Reads the model, writes nothing.
double Node_Spring_Stiffness_Bound(int i);

// The secant modulus node i's p-y curve gives at the node's present
// deflection (relative to the soil where its curve moves with it): the one
// the next pass stores. From the curve the last pass used at the node; the
// node's Soil_Modulus where none is kept. Reads the model, writes nothing.
double Node_Curve_Modulus(int i);

// How far the springs of the last solution lie from their p-y curves, in
// force: the gap sums over the nodes, by the trapezoid rule along the pile,
// the difference between the reaction each node's curve gives at its present
// deflection (relative to the soil where the curve moves with it) and the
// reaction of the secant spring the solution used there. The scale is the
// largest of the same sums of the springs' reactions, of the curves'
// reactions and of the distributed loads: what the soil carries. A node
// that moved to a side whose curve the last pass did not build has it built
// for the measure (its warnings not counted, no trace in the model); nodes
// without a criterion count their springs alone. A gap that is not a
// number, with the run status set, where such a build ended the run.
struct Spring_Curve_Gap {
    double gap = 0.0;
    double scale = 0.0;
    // The gap as a share of the scale; 0 for a pile at rest, infinite where
    // the gap has nothing to scale by, not a number where a modulus is none.
    double Share() const { return gap == 0.0 ? 0.0 : gap / scale; }
};
Spring_Curve_Gap Measure_Spring_Curve_Gap();

}  // namespace kavro
