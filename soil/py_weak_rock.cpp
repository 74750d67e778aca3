// Weak rock: an initial line of slope Mir = Kir Eir up to yA, then the power
// curve (pur / 2) (y / yrm)^0.25 capped at the ultimate resistance pur, from
// the rock's compressive strength, RQD, initial modulus and strain factor.
#include "input/soil_queries.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/format.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_sections.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {"Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                                        "Weak rock p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock"};

// The strength reduction per percent of RQD, as the criterion states it (not 1/150).
constexpr double kAlphaPerRQD = 0.006666666667;
// The exponent of yA, as the criterion states it (not 4/3).
constexpr double kYAExponent = 1.333;

std::string_view Length_Label() { return unit_labels().Unit_Length.trimmed(); }




[[nodiscard]] bool Write_Input_Data_Error_62(int L) {
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 62 ****").nl();
        ch->write().a("Problem:   The input value for compressive strength is less than or equal to zero.").nl();
        ch->write().a("Solution:  Check the input values for layer ").i(L);
    }
    return Stop_Input_Error(62);
}

[[nodiscard]] bool Write_Input_Data_Error_16() {
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 16 ****").nl();
        ch->write().a("An error was detected when computing the p-y curve for weak rock.");
        ch->write().a("Problem:   The input value for the compressive strength of a weak rock was ");
        ch->write().a("           input as negative or zero (0).").nl();
        ch->write().a("Solution:  Check the depth values for soil layering and soil shear strength ");
        ch->write().a("           values and correct the input data.").nl();
    }
    return Stop_Input_Error(16);
}

// The run-message file gets the problem; the report also the profile of k_rm.
[[nodiscard]] bool Write_Input_Data_Error_63(int L, double D) {
    const SoilProfile& sp = soil_profile();
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 63 ****").nl();
        ch->write().a("Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
        ch->write().a("          or greater than 0.01 at depth = ").f(D, 0, 3).a(" ").a(Length_Label());
    }
    Channel& rep = report();
    rep.write().a("Solution: Check the input values for layer ").i(L).nl();
    rep.write().a("The input data are:").nl();
    rep.write().a("   Depth        k_rm   ");
    rep.write().x(3).a(unit_labels().Unit_Length.view());
    rep.write().a("----------   ----------");
    for (int j = 1; j <= sp.Num_Layer_Points; ++j) {
        Write_Real_Width(sp.Layer_Point_Depth[j], 10);
        Write_Blanks(3);
        Write_Real_Width(sp.Layer_krm[j], 10);
        Write_New_Line();
    }
    Write_New_Line();
    return Stop_Input_Error(63);
}

[[nodiscard]] bool Write_Runtime_Error_22(int L) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Runtime Error No. 22 ****").nl();
        ch->write().a("An error was detected when computing the p-y curve for weak rock. ");
        ch->write().a("Problem:  The input value for k_rm is less than or equal to zero. ");
        ch->write().a("Solution: Check the input values for weak rock properties in soil layer ").i(L).nl();
    }
    return Stop_Runtime_Error(22);
}


// Depth into rock at depth D of layer L: from the top of the contiguous rock
// layers above it.
double Depth_Into_Rock(int L, double D) {
    const SoilProfile& sp = soil_profile();
    double xr = (D + 1e-8) - sp.XLayerTop[L];
    for (int k = L - 1; k >= 1; --k) {
        if (Soil_Model_Of(sp.i_SoilLayer_py_Type[k]).soil_class != Soil_Class_Rock) break;
        xr += sp.XLayerBottom[k] - sp.XLayerTop[k];
    }
    return xr;
}

// Resistance fractions of the printed points between yA and 16 yrm.
constexpr double kPointFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

struct Weak_Rock_Curve {
    double b = 0, qu = 0, rqd = 0, eir_report = 0, eir = 0, krm = 0, gamma = 0, alpha = 0, xr = 0;
    double pur = 0, Mir = 0, yrm = 0, yA = 0;
    // No strength (the first node of a layer on an interface): no resistance.
    bool no_resistance = false;

    static bool Enter(int) {
        Set_Usable_Cycle_Count(At_Least_One_Cycle);
        return true;
    }
    static bool Build(const PY_Node& n, Weak_Rock_Curve& cv, PY_Warnings& w);

    double p(double y) const {
        if (no_resistance) return 0.0;
        if (y < yA) return Mir * y;
        return std::min(pur, pur / 2.0 * std::pow(y / yrm, 0.25));
    }
    // Below yA the initial line is the modulus.
    bool Uses_Limiting_Modulus(double y) const { return no_resistance || y < yA; }
    double Limiting_Modulus(double pm, double ym) const { return no_resistance ? 0.0 : pm * Mir / ym; }

    PY_Point Printed_Point(int i, double pm, double ym) const {
        double y = 0.0;
        if (i == 2) y = yA;
        else if (i >= 3 && i <= 15) y = yA + kPointFractions[i - 3] * (16.0 * yrm - yA);
        else if (i == 16) y = 16.0 * yrm;
        else if (i == 17) y = 20.0 * yrm;
        return {ym * y, pm * p(y)};
    }

    void Report(const PY_Node& n, PY_Report& r) const {
        const bool us = n.units == IUNITS_USCS;
        const int u = us ? 0 : 1;
        const std::string_view length = us ? "in" : "m", stress = us ? "psi" : "kPa", load = us ? "lb/in" : "kN/m";
        // Mir is the slope of p over y: a force per length squared.
        const std::string_view slope = us ? "lb/in^2" : "kN/m^2";
        r.title = "p-y Curve Computed Using Weak Rock Criteria";
        r.line8_tail = kLine8[u];
        r.integer("Soil Layer Number", n.L);
        r.layer_top();
        r.curve_depths();
        if (us) r.real("Pile diameter", b, 3, "in");
        else r.real("Pile diameter", 1000.0 * b, 3, "mm");
        if (us) r.real("Average effective unit weight", 1728.0 * gamma, 3, "pcf");
        else r.real("Average effective unit weight", gamma, 5, "kN/m3");
        r.real("Unconfined compressive strength", qu, 3, stress);
        r.real("Eir", eir_report, 0, stress);
        r.real("RQD", rqd, 3, "%");
        r.real("k_rm", krm, 5);
        r.real("Alpha_r", alpha, 3);
        r.real("Xr", xr, 3, length);
        r.real_e("K_ir", Mir, 5, slope);
        r.real("Yu", 3.0 * b / 80.0, 5, length);
        r.real("Yrm", yrm, 5, length);
        r.real_e("Y_A", yA, 5, length);
        r.real("Pu", pur, 3, load);
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.table_header();
        r.plot_line7(kLine7[u]);
        r.points();
        r.line();   // an empty line under the points
    }
};

bool Weak_Rock_Curve::Build(const PY_Node& n, Weak_Rock_Curve& cv, PY_Warnings& w) {
    const SoilProfile& sp = soil_profile();
    const int L = n.L;
    const double D = n.xv;
    cv.b = n.b;

    cv.qu = fn_c(D);
    if (Run_Failed()) return false;
    if (!soil_queries().b_AtNode) {
        if (n.units == IUNITS_USCS) {
            if (cv.qu < 100.0) w.add(-3071);
            if (cv.qu > 1000.0) w.add(-3072);
            if (cv.qu <= 0.0) {
                return Write_Input_Data_Error_62(L);
            }
        } else {
            if (cv.qu <= 0.0) {
                return Write_Input_Data_Error_62(L);
            }
            if (cv.qu < 689.5) w.add(-3073);
            if (cv.qu > 6895.0) w.add(-3074);
        }
    }

    cv.rqd = fn_RQD_at_Depth(D);
    if (Run_Failed()) return false;
    cv.eir_report = fn_Eir_at_Depth(L, D);
    if (Run_Failed()) return false;
    cv.alpha = 1.0 - kAlphaPerRQD * cv.rqd;
    // The first node may sit on an interface with weaker ground; below it the
    // rock needs a strength.
    if (!n.first_in_layer && cv.qu < 1e-10) {
        return Write_Input_Data_Error_16();
    }

    cv.gamma = fn_Avg_Gamma_to_Depth(D);
    if (Run_Failed()) return false;
    cv.krm = fn_krm_at_Depth(L, D);
    if (cv.krm <= 0.0 || cv.krm > 0.01) {
        return Write_Input_Data_Error_63(L, D);
    }
    if (cv.krm < 5e-5) w.add(-316);
    if (cv.krm > 0.0005) w.add(-317);

    cv.xr = Depth_Into_Rock(L, D);
    double Et = 0.0, Eb = 0.0;
    Layer_Eir(L, Et, Eb);
    cv.eir = Et == Eb ? Et : Interpolate_Difference_First(D, sp.XLayerTop[L], sp.XLayerBottom[L], Et, Eb);

    const double b = cv.b;
    double Kir = 0.0;
    if (cv.xr > 3.0 * b) {
        cv.pur = 5.2 * cv.alpha * cv.qu * b;
        Kir = 500.0;
    } else {
        cv.pur = cv.alpha * cv.qu * b * (1.0 + 1.4 * cv.xr / b);
        Kir = 100.0 + 400.0 * cv.xr / (3.0 * b);
    }
    cv.Mir = Kir * cv.eir;
    cv.yrm = b * cv.krm;
    if (cv.yrm <= 0.0) {
        return Write_Runtime_Error_22(L);
    }
    const double base = cv.pur / (2.0 * std::pow(cv.yrm, 0.25) * cv.Mir);
    if (!(base > 0.0)) {
        messages().write().a("ERROR 2 BEFORE EQN 11");
        w.wrote_message = true;
        // Without strength the rock gives no resistance at any deflection.
        cv.no_resistance = cv.pur <= 0.0;
    }
    cv.yA = cv.no_resistance ? 0.0 : std::pow(base, kYAExponent);
    return true;
}

}  // namespace




extern const PY_Curve_Kind kWeak_Rock_Curve = Make_PY_Curve_Kind<Weak_Rock_Curve>(false);

bool Compute_py_Weak_Rock(int L) { return Run_py_Criterion(kWeak_Rock_Curve, L); }

}  // namespace kavro
