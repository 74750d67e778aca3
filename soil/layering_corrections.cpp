// Layering corrections. In a layered profile the curves of a lower layer are
// those of its soil reaching up to the ground surface, taken from an
// equivalent depth: the depth at which a profile made wholly of the lower
// layer's soil would have built up the same integrated ultimate resistance
// (F0) as the layers actually above it (Georgiadis, 1983). Only soils whose
// ultimate resistance has a shallow (wedge) and a deep (flow) expression get
// one: the soft and stiff clays, the non-liquefied sands and the cemented
// c-phi soil. From the first rock-like layer down every layer keeps its true
// depth; the other soils keep theirs but still add their resistance to F0.
#include "soil/layering_corrections.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_shared.h"
#include "soil/soil_model_curves.h"
#include "soil/soil_state.h"

namespace kavro {

LayeringCorrections& layering_corrections() { return Module_Storage<LayeringCorrections>::get(); }

namespace {

constexpr double kStepUS = 0.39370078740157477;       // the search step, one centimetre in inches
constexpr double kStepSI = 0.01;                      // m
constexpr double kNoResistance = 1e-14;               // an F0 within this of 0 has nothing to match
constexpr int kPanels = 100;
constexpr int kNotFoundWarning = -361;


constexpr std::string_view kStartLine = "Starting computations of layering depth corrections";
constexpr std::string_view kBelowTip = "Xpnt falls below the pile tip for point ";
constexpr std::string_view kNegativeSpan =
    "An error has occurred in the computation of F1 DeltaX in the layering computations";

constexpr std::string_view kTableTitle = "Layering Correction Equivalent Depths of Soil & Rock Layers";
constexpr std::string_view kTableHead[] = {
    "         Top of    Equivalent                                                ",
    "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
    "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
    " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
};
constexpr std::string_view kTableUnitsUS = "           ft          ft         Above    Rock Layer      lbs         lbs   ";
constexpr std::string_view kTableUnitsSI = "         meters      meters       Above    Rock Layer      kN          kN    ";
constexpr std::string_view kTableRule = "-----  ----------  ----------  ----------  ----------  ----------  ----------";
constexpr std::string_view kTableNotes[] = {
    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
    "       for Layer n. Layering correction equivalent depths are computed only ",
    "       for soil types with both shallow-depth and deep-depth expressions for ",
    "       peak lateral load transfer. These soil types are soft and stiff clays, ",
    "       non-liquefied sands, and cemented c-phi soil. ",
};

// The layer's criterion; nullptr for a model without one ("Frz Soil"), which
// resists nothing here.
const PY_Curve_Kind* Layer_Curve(int L) { return Soil_Model_Curve(soil_profile().i_SoilLayer_py_Type[L]); }

// The ultimate resistance of layer L's soil on level ground at the depths
// and with the soil values of `s`; 0 for a criterion that gives none. A
// resistance that is not a number adds nothing.
double Level_Resistance(int L, const PY_Level_Soil& s) {
    const PY_Curve_Kind* kind = Layer_Curve(L);
    if (!kind || !kind->level_resistance) return 0.0;
    const double p = kind->level_resistance(s).pu;
    return std::isnan(p) ? 0.0 : p;
}

// The layer depths are vertical: a battered pile meets depth x at x /
// cos(batter) along its length, where its width is, and its tip stands at
// the vertical depth L cos(batter).
double Along_Pile(double x) { return x / std::cos(problem_data().Pile_Batter); }
double Tip_Depth() { return Pile_Tip_Vertical_Depth(); }

// The soil values the layer's own criterion may read. The search reads the
// layer's soil once, at its top: the cohesion and friction angle stored for
// the top point, J there (0.5 where it is not positive), the mean cohesion
// above the top, the mean unit weight and pile width there.
[[nodiscard]] bool Top_Values(int L, PY_Level_Soil& s) {
    const SoilProfile& sp = soil_profile();
    const Soil_Model& m = Soil_Model_Of(sp.i_SoilLayer_py_Type[L]);
    const int top = 2 * L - 1;
    const double x = sp.XLayerTop[L];
    s.L = L;
    s.units = options().IUNITS;
    s.cyclic = options().b_Loading_Cyclic;
    s.cycles = options().Num_Cycles;
    s.search = true;
    s.x = x;
    s.b = Get_Pile_Props_at_Depth(Along_Pile(x)).Pile_Width;
    s.gamma = fn_Avg_Gamma_to_Depth(x);
    if (Run_Failed()) return false;
    s.c = sp.Layer_Cohesion[top];
    s.phi_deg = sp.Layer_Phi[top];
    s.J = kDefaultJ;
    if (Parameter_In_Column(m, Layer_Column::J)) {
        s.J = fn_J_at_Depth(x);
        if (!(s.J > 0.0)) s.J = kDefaultJ;
    }
    s.c_avg = fn_c_average(x);
    return !Run_Failed();
}

// X_Eq(L): march down from the ground surface, integrating the layer's own
// resistance by the trapezoid rule in one-centimetre steps, until it reaches
// F0(L); interpolate within the last step. A resistance that stays zero (no
// friction, no cohesion and no weight at the top) never gets there: at the
// pile tip the true depth stands, and a warning says so.
[[nodiscard]] bool Search_Equivalent_Depth(int L) {
    const SoilProfile& sp = soil_profile();
    SoilState& st = soil_state();
    const double zt = sp.XLayerTop[L] - sp.Ground_Surface_Depth;
    PY_Level_Soil s;
    if (!Top_Values(L, s)) return false;
    const double F0 = layering_corrections().F0[L];
    if (std::fabs(F0) <= kNoResistance) return true;
    // The deep expression already governs at the layer's true top depth: the
    // layer's own curves are deep ones, and its true depth stands.
    s.z = s.ze = zt;
    const PY_Curve_Kind* kind = Layer_Curve(L);
    if (kind && kind->level_resistance && kind->level_resistance(s).deep_governs) return true;

    auto p_at = [&](double depth) {
        s.z = s.ze = depth;
        return Level_Resistance(L, s);
    };
    const int units = options().IUNITS;
    const double h = units == IUNITS_USCS ? kStepUS : units == IUNITS_SI ? kStepSI : 0.0;
    const double bound = Tip_Depth() - sp.Ground_Surface_Depth;
    if (h > 0.0) {
        double s_prev = 0.0, S_prev = -F0;
        double p_prev = p_at(0.0);
        for (int k = 1;; ++k) {
            const double depth = k * h;
            const double p = p_at(depth);
            const double S = S_prev + (p_prev + p) * h / 2.0;
            if (S >= 0.0) {
                st.X_Eq[L] = s_prev - h * S_prev / (S - S_prev);
                return true;
            }
            if (!(depth <= bound)) break;
            s_prev = depth;
            S_prev = S;
            p_prev = p;
        }
    }
    Count_Warning(kNotFoundWarning);
    return true;
}

void Write_Layering_Table() {
    const SoilProfile& sp = soil_profile();
    const SoilState& st = soil_state();
    const LayeringCorrections& lc = layering_corrections();
    const int n = sp.i_Number_of_Layers;
    const int units = options().IUNITS;
    const bool depths = units == IUNITS_USCS || units == IUNITS_SI;
    const double to_depth = units == IUNITS_USCS ? 1.0 / 12.0 : 1.0;

    Write_Centered_Heading(kTableTitle);
    for (std::string_view line : kTableHead) Write_Text_Line(line);
    if (units == IUNITS_USCS) Write_Text_Line(kTableUnitsUS);
    else if (units == IUNITS_SI) Write_Text_Line(kTableUnitsSI);
    Write_Text_Line(kTableRule);
    for (int L = 1; L <= n; ++L) {
        int width = 3;
        Write_Integer_Width(L, width);
        Write_Blanks(4);
        if (depths) {
            Write_Real_Width(sp.XLayerTop[L] * to_depth, 10);
            Write_Blanks(2);
            Write_Real_Width(st.X_Eq[L] * to_depth, 10);
        }
        Write_Blanks(2);
        Write_Text_Open(L == 1 ? "    N.A.  " : lc.b_Same_Type[L] ? "    Yes   " : "    No    ");
        Write_Blanks(2);
        if (lc.b_Rock[L]) {
            Write_Text_Open("    Yes   ");
            Write_Blanks(2);
            Write_Text_Open("    N.A.    ");
            Write_Blanks(2);
            Write_Text_Open("    N.A.    ");
        } else {
            Write_Text_Open("    No      ");
            Write_Real_Width(lc.F0[L], 10);
            Write_Blanks(2);
            if (L == n) Write_Text_Open("    N.A.  ");
            else Write_Real_Width(lc.F1[L], 10);
        }
        Write_New_Line();
    }
    Write_New_Line();
    for (std::string_view line : kTableNotes) Write_Text_Line(line);
    Write_New_Line();
    Write_New_Line();
}

}  // namespace

bool Compute_F1(int L) {
    const SoilProfile& sp = soil_profile();
    LayeringCorrections& lc = layering_corrections();
    const AnalysisOptions& o = options();
    const double tip = Tip_Depth();
    const double gs = sp.Ground_Surface_Depth;
    const int code = sp.i_SoilLayer_py_Type[L];

    // Grid: x below the pile head, z below the ground surface, ze the
    // equivalent depth, down to the pile tip. With the ground surface above
    // the pile head layer 1 starts at the head: the soil above it bears on no
    // pile.
    double x0 = sp.XLayerTop[L], ze0 = L == 1 ? 0.0 : soil_state().X_Eq[L];
    if (gs < 0.0 && L == 1) {
        x0 = 0.0;
        ze0 = -gs;
    }
    const double h1 = (std::min(sp.XLayerBottom[L], tip) - x0) / kPanels;
    lc.F1[L] = 0.0;
    if (gs < 0.0 && h1 < 0.0) {
        // A first layer wholly above the pile head: nothing of it to integrate.
        messages().write().a(kNegativeSpan);
        return true;
    }
    if (!(h1 > 0.0)) return true;

    // At every point its own soil values: the layer's own cohesion, also at
    // its bounds, where the strength query would blend in the neighbour's
    // (or, next to a soil without a strength rule, end the run); J and the
    // friction angle by their queries where the model has them; the mean
    // cohesion of a stiff clay's wedge is the point's own.
    const Soil_Model& m = Soil_Model_Of(code);
    const bool cohesion = Parameter_In_Column(m, Layer_Column::Cohesion) != nullptr;
    const bool has_J = Parameter_In_Column(m, Layer_Column::J) != nullptr;
    const bool friction = Parameter_In_Column(m, Layer_Column::Phi) != nullptr;
    PY_Level_Soil s;
    s.L = L;
    s.units = o.IUNITS;
    s.cyclic = o.b_Loading_Cyclic;
    s.cycles = o.Num_Cycles;
    double odd = 0.0, even = 0.0, ends = 0.0;
    for (int i = 0; i <= kPanels; ++i) {
        const double x = x0 + i * h1;
        s.x = x;
        s.z = x - gs;
        s.ze = ze0 + i * h1;
        s.b = Get_Pile_Props_at_Depth(Along_Pile(x)).Pile_Width;
        s.gamma = fn_Avg_Gamma_to_Depth(x);
        if (Run_Failed()) return false;
        if (cohesion)
            s.c = s.c_avg = Interpolate_Difference_First(x, sp.XLayerTop[L], sp.XLayerBottom[L],
                                                         sp.Layer_Cohesion[2 * L - 1], sp.Layer_Cohesion[2 * L]);
        s.J = has_J ? fn_J_at_Depth(x) : kDefaultJ;
        if (friction) {
            // The one criterion whose integral notes a point below the tip.
            if (code == Soil_Sand && x > tip)
                messages().write().a(kBelowTip).i(i).a(" at ").f(x, 0, 4).a(" ").a(unit_labels().Unit_Length.trimmed());
            s.phi_deg = fn_Phi_at_Depth(x);
        }
        if (Run_Failed()) return false;

        const double p = Level_Resistance(L, s);
        if (i == 0 || i == kPanels) ends += p;
        else if (i % 2 == 1) odd += p;
        else even += p;
    }
    lc.F1[L] = h1 / 3.0 * (ends + 4.0 * odd + 2.0 * even);
    return true;
}

bool Compute_Layering_Corrections() {
    const SoilProfile& sp = soil_profile();
    SoilState& st = soil_state();
    LayeringCorrections& lc = layering_corrections();
    const int n = sp.i_Number_of_Layers;
    const double tip = Tip_Depth();

    messages().write().a(kStartLine).nl();
    st.X_Eq[1] = 0.0;
    if (n <= 1) return true;

    for (int L = 2; L <= n; ++L) st.X_Eq[L] = sp.XLayerTop[L] - sp.Ground_Surface_Depth;
    lc = LayeringCorrections{};
    bool rock = false;
    for (int L = 1; L <= n; ++L) {
        rock = rock || Soil_Model_Of(sp.i_SoilLayer_py_Type[L]).layering_rock;
        lc.b_Rock[L] = rock;
    }

    if (!Compute_F1(1)) return false;
    lc.F0[2] = lc.F1[1];
    for (int L = 2; L <= n; ++L) {
        if (lc.b_Rock[L] || sp.XLayerTop[L] >= tip) continue;
        const int code = sp.i_SoilLayer_py_Type[L];
        if (code == sp.i_SoilLayer_py_Type[L - 1]) {
            // The layer continues the one above: its equivalent depth goes on
            // from there.
            lc.b_Same_Type[L] = true;
            st.X_Eq[L] = st.X_Eq[L - 1] + (sp.XLayerBottom[L - 1] - sp.XLayerTop[L - 1]);
        } else if (Soil_Model_Of(code).equivalent_depth) {
            if (!Search_Equivalent_Depth(L)) return false;
        }
        if (L < n) {
            if (!Compute_F1(L)) return false;
            lc.F0[L + 1] = lc.F0[L] + lc.F1[L];
        }
    }
    Write_Layering_Table();
    return true;
}

}  // namespace kavro
