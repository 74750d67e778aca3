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
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/liquefied_sand.h"
#include "soil/py_coefficients.h"
#include "soil/py_loess.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

LayeringCorrections& layering_corrections() { return Module_Storage<LayeringCorrections>::get(); }

namespace {

constexpr double kCyclicClay = 0.7211247851537042;    // 0.5 x 3^(1/3): the cyclic plateau over pu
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

bool Is_Rock_Like(int code) {
    return code == Soil_Weak_Rock || code == Soil_Vuggy_Limestone || code == Soil_Piedmont ||
           code == Soil_Massive_Rock || code == Soil_Frozen;
}

bool Has_Equivalent_Depth(int code) {
    return (code >= Soil_Soft_Clay && code <= Soil_API_Sand) || code == Soil_Cemented_Silt;
}

bool Is_Clay(int code) { return code >= Soil_Soft_Clay && code <= Soil_Stiff_Clay_No_Water_K; }
bool Is_Sand_Type(int code) { return code == Soil_Sand || code == Soil_API_Sand || code == Soil_Cemented_Silt; }

// The wedge coefficients of a sand on level ground: Pus = gamma z (C1 z +
// C2 b) and Pud = C3 b gamma z.
struct Wedge_Coefficients {
    double C1 = 0, C2 = 0, C3 = 0;
};
Wedge_Coefficients Level_Wedge_Coefficients(const PY_Sand_Work& w) {
    const double tb = std::tan(w.beta), tan_phi = std::tan(w.phi), tan_alpha = std::tan(w.alpha);
    const double tb2 = tb * tb, tb4 = tb2 * tb2;
    Wedge_Coefficients k;
    k.C1 = tb * (tb2 * tan_alpha + w.K0 * (tan_phi * std::sin(w.beta) * (1.0 + 1.0 / std::cos(w.alpha)) - tan_alpha));
    k.C2 = tb2 - w.Ka;
    k.C3 = tb4 * tb2 + w.K0 * tan_phi * tb4 - w.Ka;
    return k;
}

// The soil of one layer at one depth, as its ultimate resistance reads it.
struct Soil_Values {
    int code = 0;
    bool cyclic = false;
    double b = 0, gamma = 0;
    double c = 0;         // cohesion of the clay wedge and of the deep cap
    double c_wedge = 0;   // cohesion of the wedge of stiff clay with free water
    double J = kDefaultJ;
    PY_Sand_Work w;
    Wedge_Coefficients k;
};

// The ultimate resistance per length of the layer's soil at depth z below the
// ground surface and equivalent depth ze (the search takes both as its own
// depth). `api_a_by_loading`: API sand's A is 0.9 under cyclic loading (the
// integral of a layer), else the static A at either loading (the search).
// Soils without a shallow and a deep expression give 0 here.
double Ultimate_Resistance(const Soil_Values& v, double z, double ze, bool api_a_by_loading) {
    const double b = v.b, gamma = v.gamma, c = v.c;
    switch (v.code) {
        case Soil_Soft_Clay:
        case Soil_Soft_Clay_J: {
            const double pu = std::min(Clay_Wedge(c, b, gamma, v.J, z, ze), 9.0 * c * b);
            if (!v.cyclic) return pu;
            // Cyclic loading degrades the plateau linearly up to the
            // transition depth xr, and no further below it.
            const double xr = 6.0 * c * b / (gamma * b + v.J * c);
            return kCyclicClay * pu * (xr > 0.0 ? std::min(ze / xr, 1.0) : 1.0);
        }
        case Soil_Stiff_Clay_Free_Water: {
            const double cw = v.c_wedge;
            const double pc = std::min(2.0 * cw * b + 2.83 * cw * ze + gamma * b * z, 11.0 * c * b);
            const double As = fn_As_Stiff_Clay(ze / b);
            if (!v.cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
            return pc * (0.936 * fn_Ac_Stiff_Clay(ze / b) - 0.4182 * As);
        }
        case Soil_Stiff_Clay_No_Water:
        case Soil_Stiff_Clay_No_Water_K:
            return std::min(Clay_Wedge(c, b, gamma, kDefaultJ, z, ze), 9.0 * c * b);
        case Soil_Sand: {
            double A = 0.0, B = 0.0;
            fn_Sand_AB_Coefficients(ze, b, v.cyclic, A, B);
            const double Pst = Sand_Wedge_Resistance(v.w, gamma, z, ze, b, v.w.Ka, 1.0, 0.0);
            const double Psd = Sand_Flow_Resistance(v.w, gamma, z, b);
            return A * std::min(Pst, Psd);
        }
        case Soil_API_Sand: {
            const double A = api_a_by_loading && v.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b);
            return A * std::min(gamma * z * (v.k.C1 * ze + v.k.C2 * b), v.k.C3 * b * gamma * z);
        }
        case Soil_Cemented_Silt: {
            // The frictional part alone: the cohesion takes no part.
            const double A = fn_Interp_Coeff_Table(ze, b, v.cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_XB_Points);
            return A * std::min(gamma * ze * (v.k.C1 * ze + v.k.C2 * b), gamma * b * z * v.k.C3);
        }
        default:
            return 0.0;
    }
}

// The deep expression already governs at the layer's true top depth zt: the
// layer's own curves are deep ones, and its true depth stands.
bool Deep_Governs(const Soil_Values& v, double zt) {
    const double b = v.b, gamma = v.gamma, c = v.c;
    switch (v.code) {
        case Soil_Soft_Clay:
        case Soil_Soft_Clay_J:
            return zt > 6.0 * c * b / (gamma * b + v.J * c);
        case Soil_Stiff_Clay_Free_Water:
            return (2.0 * v.c_wedge + gamma * zt) * b + 2.83 * v.c_wedge * zt > 11.0 * c * b;
        case Soil_Stiff_Clay_No_Water:
        case Soil_Stiff_Clay_No_Water_K:
            return Clay_Wedge(c, b, gamma, kDefaultJ, zt, zt) > 9.0 * c * b;
        case Soil_Sand:
            return Sand_Wedge_Resistance(v.w, gamma, zt, zt, b, v.w.Ka, 1.0, 0.0) >
                   Sand_Flow_Resistance(v.w, gamma, zt, b);
        case Soil_API_Sand:
        case Soil_Cemented_Silt:
            return gamma * zt * (v.k.C1 * zt + v.k.C2 * b) > v.k.C3 * b * gamma * zt;
        default:
            return false;
    }
}

// The layer depths are vertical: a battered pile meets depth x at x /
// cos(batter) along its length, where its width is, and its tip stands at
// the vertical depth L cos(batter).
double Along_Pile(double x) { return x / std::cos(problem_data().Pile_Batter); }
double Tip_Depth() { return pile_sections().Pile_Length * std::cos(problem_data().Pile_Batter); }

void Set_Friction(Soil_Values& v, double phi_deg) {
    v.w = Sand_Friction_Terms(phi_deg);
    v.k = Level_Wedge_Coefficients(v.w);
}

// The search reads the layer's soil once, at its top: the stored cohesion and
// friction angle of the top point, the mean unit weight and pile width there.
[[nodiscard]] bool Top_Values(int L, Soil_Values& v) {
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1;
    const double x = sp.XLayerTop[L];
    v.code = sp.i_SoilLayer_py_Type[L];
    v.cyclic = options().b_Loading_Cyclic;
    Get_Pile_Props_at_Depth(Along_Pile(x));
    v.b = pile_props().Pile_Width;
    v.gamma = fn_Avg_Gamma_to_Depth(x);
    if (Run_Failed()) return false;
    v.c = v.c_wedge = sp.Layer_Cohesion[top];
    Set_Friction(v, sp.Layer_Phi[top]);
    if (v.code == Soil_Soft_Clay_J) {
        v.J = fn_J_at_Depth(x);
        if (!(v.J > 0.0)) v.J = kDefaultJ;
    } else if (v.code == Soil_Stiff_Clay_Free_Water) {
        v.c_wedge = fn_c_average(x);
    }
    return !Run_Failed();
}

double Not_A_Number_As_Zero(double p) { return std::isnan(p) ? 0.0 : p; }

// X_Eq(L): march down from the ground surface, integrating the layer's own
// resistance by the trapezoid rule in one-centimetre steps, until it reaches
// F0(L); interpolate within the last step. A resistance that stays zero (no
// friction, no cohesion and no weight at the top) never gets there: at the
// pile tip the true depth stands, and a warning says so.
[[nodiscard]] bool Search_Equivalent_Depth(int L) {
    const SoilProfile& sp = soil_profile();
    SoilState& st = soil_state();
    const double zt = sp.XLayerTop[L] - sp.Ground_Surface_Depth;
    Soil_Values v;
    if (!Top_Values(L, v)) return false;
    const double F0 = layering_corrections().F0[L];
    if (std::fabs(F0) <= kNoResistance) return true;
    if (Deep_Governs(v, zt)) return true;

    const int units = options().IUNITS;
    const double h = units == IUNITS_USCS ? kStepUS : units == IUNITS_SI ? kStepSI : 0.0;
    const double bound = Tip_Depth() - sp.Ground_Surface_Depth;
    if (h > 0.0) {
        double s_prev = 0.0, S_prev = -F0;
        double p_prev = Not_A_Number_As_Zero(Ultimate_Resistance(v, 0.0, 0.0, false));
        for (int k = 1;; ++k) {
            const double s = k * h;
            const double p = Not_A_Number_As_Zero(Ultimate_Resistance(v, s, s, false));
            const double S = S_prev + (p_prev + p) * h / 2.0;
            if (S >= 0.0) {
                st.X_Eq[L] = s_prev - h * S_prev / (S - S_prev);
                return true;
            }
            if (!(s <= bound)) break;
            s_prev = s;
            S_prev = S;
            p_prev = p;
        }
    }
    Count_Warning(kNotFoundWarning);
    return true;
}

// The dilative resistance of liquefied sand in the job's units.
double Liquefied_Sand_Resistance(int L, bool us, double b, double gamma, double z) {
    const double p = Make_Dilative_Half(L, us, b, gamma, z).pu;
    return us ? hybrid_units::kLbPerInPerKNPerM * p : p;
}

// The hybrid model's resistance: the smaller of the residual plateau (the
// soft clay form with the residual strength Sr) and the dilative one.
double Hybrid_Liquefied_Sand_Resistance(int L, bool us, double x, double b, double gamma, double z) {
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1, bottom = 2 * L;
    const double xt = sp.XLayerTop[L], xb = sp.XLayerBottom[L];
    double sr = 0.0;
    if (sp.Layer_Residual_Strength[top] <= 0.0 && sp.Layer_Residual_Strength[bottom] <= 0.0) {
        const double N = Interpolate_Fraction_First(x, xt, xb, sp.Layer_SPT_N[top], sp.Layer_SPT_N[bottom]);
        const Residual_Strength s = Residual_Strength_From_N(N);
        sr = us ? s.psi : s.kPa;
    } else {
        sr = Interpolate_Fraction_First(x, xt, xb, sp.Layer_Residual_Strength[top], sp.Layer_Residual_Strength[bottom]);
    }
    // A sand without residual strength resists nothing, as its curve does.
    if (!(sr > 0.0)) return 0.0;
    const double residual = std::min(9.0 * sr * b, Clay_Wedge(sr, b, gamma, kDefaultJ, z, z));
    return std::min(residual, Liquefied_Sand_Resistance(L, us, b, gamma, z));
}

// The largest resistance of the layer's user curves, linear between the
// depths of its top and bottom curves.
double User_Curve_Resistance(int L, double x) {
    const SoilProfile& sp = soil_profile();
    const UserPYCurve& t = sp.User_py_Curves[2 * L - 1];
    const UserPYCurve& u = sp.User_py_Curves[2 * L];
    const double pt = t.Num_Points > 0 ? t.p[t.Num_Points] : 0.0;
    const double pb = u.Num_Points > 0 ? u.p[u.Num_Points] : 0.0;
    if (u.Depth == t.Depth) return pt;
    return Interpolate_Difference_First(x, t.Depth, u.Depth, pt, pb);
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

void fn_Sand_AB_Coefficients(double x, double b, bool cyclic, double& A, double& B) {
    const double r = x / b;
    if (r > 4.5) {
        A = 0.88;
        B = cyclic ? 0.55 : 0.5;
        return;
    }
    if (!cyclic) {
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
    } else {
        A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
        B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
    }
}

bool Compute_F1(int L) {
    const SoilProfile& sp = soil_profile();
    LayeringCorrections& lc = layering_corrections();
    const AnalysisOptions& o = options();
    const double tip = Tip_Depth();
    const double gs = sp.Ground_Surface_Depth;
    const int code = sp.i_SoilLayer_py_Type[L];
    const bool us = o.IUNITS == IUNITS_USCS;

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

    Soil_Values v;
    v.code = code;
    v.cyclic = o.b_Loading_Cyclic;
    double odd = 0.0, even = 0.0, ends = 0.0;
    for (int i = 0; i <= kPanels; ++i) {
        const double x = x0 + i * h1, z = x - gs, ze = ze0 + i * h1;
        Get_Pile_Props_at_Depth(Along_Pile(x));
        v.b = pile_props().Pile_Width;
        v.gamma = fn_Avg_Gamma_to_Depth(x);
        if (Run_Failed()) return false;
        if (Is_Clay(code)) {
            // The layer's own strength, also at its bounds, where the
            // strength query would blend in the neighbour's (or, next to a
            // soil without a strength rule, end the run).
            v.c = v.c_wedge = Interpolate_Difference_First(x, sp.XLayerTop[L], sp.XLayerBottom[L],
                                                           sp.Layer_Cohesion[2 * L - 1], sp.Layer_Cohesion[2 * L]);
            v.J = code == Soil_Soft_Clay_J ? fn_J_at_Depth(x) : kDefaultJ;
        } else if (Is_Sand_Type(code)) {
            if (code == Soil_Sand && x > tip)
                messages().write().a(kBelowTip).i(i).a(" at ").f(x, 0, 4).a(" ").a(unit_labels().Unit_Length.trimmed());
            Set_Friction(v, fn_Phi_at_Depth(x));
        }
        if (Run_Failed()) return false;

        double p = 0.0;
        switch (code) {
            case Soil_Liquefied_Sand: p = Liquefied_Sand_Resistance(L, us, v.b, v.gamma, z); break;
            case Soil_Hybrid_Liquefied_Sand: p = Hybrid_Liquefied_Sand_Resistance(L, us, x, v.b, v.gamma, z); break;
            case Soil_User_py: p = User_Curve_Resistance(L, x); break;
            case Soil_Loess:
                p = Loess_Resistance_At(fn_Qc_at_Depth(L, o.IUNITS, x), v.b, z, o.Num_Cycles).pu;
                break;
            default: p = Ultimate_Resistance(v, z, ze, true); break;
        }
        p = Not_A_Number_As_Zero(p);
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
        rock = rock || Is_Rock_Like(sp.i_SoilLayer_py_Type[L]);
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
        } else if (Has_Equivalent_Depth(code)) {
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
