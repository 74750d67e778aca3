#include "input/soil_queries.h"

#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

SoilQueryState& soil_queries() { return Module_Storage<SoilQueryState>::get(); }

namespace {

// Values below this count as "not given" at an interface.
constexpr double kUnset = 1e-20;

std::string_view Length_Label() { return unit_labels().Unit_Length.trimmed(); }


// ---- messages ---------------------------------------------------------------

[[nodiscard]] bool Write_Input_Data_Error_5(double x, double deepest) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 5 ****").nl();
        ch->write().a("An error was detected that is related to an incompatibility between ");
        ch->write().a("the input data defining pile embedment depth and values of shear ");
        ch->write().a("strength of soil versus depth.").nl();
        ch->write().a("Problem:  The value for a pile station depth is ").f(x, 0, 4).a(" ").a(Length_Label());
        ch->write().a("          This depth is below the deepest extent of the input curve for ");
        ch->write().a("          shear strength of soil versus depth at ").f(deepest, 0, 4).a(" ").a(Length_Label()).nl();
        ch->write().a("Solution: Please revise the input data by either extending the ");
        ch->write().a("          maximum depth for shear strength of soil or shorten the ");
        ch->write().a("          pile to be entirely within the defined soil layers.").nl();
    }
    return Stop_On_Error("INP00005", 105);
}

[[nodiscard]] bool Write_Input_Data_Error_60(double x) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 60 ****").nl();
        ch->write().a("An error was found in the strength of soil input data when interpolating ");
        ch->write().a("to obtain values of cohesion or uniaxial compressive strength.").nl();
        ch->write().a("Problem:  The depth increment between the upper and lower soil depths in a ");
        ch->write().a("          layer is zero. The depth of computation is ").f(x, 0, 3).a(" ").a(Length_Label()).nl();
        ch->write().a("Solution: Examine the program output file to find the depth in question");
        ch->write().a("          and correct the soil layer depth values. ").nl();
    }
    return Stop_On_Error("INP00060", 160);
}

[[nodiscard]] bool Write_Input_Data_Error_3(double x, double deepest) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 3 ****").nl();
        ch->write().a("An error was detected that is related to an incompatibility");
        ch->write().a("between the input data defining the embedment of the pile and");
        ch->write().a("the maximum depth of the soil shear strength data.").nl();
        ch->write().a("Problem:  The value for a pile station depth is ").e(x, 12, 4);
        ch->write().a("          This depth is ").e(x - deepest, 12, 4).a(" below the deepest extent of the ");
        ch->write().a("          input data for soil shear strength versus depth.").nl();
        ch->write().a("Solution: Please revise the input data by either extending the maximum");
        ch->write().a("          depth for soil shear strength or shorten the pile to correct");
        ch->write().a("          this problem.").nl();
    }
    return Stop_On_Error("INP00003", 103);
}

std::string_view Logical(bool b) { return b ? "T" : "F"; }

// The labels of the three position flags in the interface-not-found dump.
struct Flag_Labels {
    std::string_view interface, middle, tip;
};
constexpr Flag_Labels kCohesionFlags = {"b_AtInterface         = ", "b_InMiddle            = ",
                                        "b_AtTip               = "};
constexpr Flag_Labels kRockQuFlags = {"b_XElevAtLayerInterface         = ", "b_XElevInPileMiddle            = ",
                                      "b_XElevAtPileTip               = "};

// The interface that b_AtNode promised is not among the layer bounds: the
// profile's points and its layer table disagree. A diagnostic dump, report only.
[[nodiscard]] bool Write_Interface_Not_Found(const Flag_Labels& flags, double x, bool at_tip, int k_top, int k_bot) {
    const SoilProfile& sp = soil_profile();
    Channel& rep = report();
    rep.write().nl(2).a("Internal error in function C (undrained shear strength)");
    rep.write().a("The layer interface cannot be located").nl();
    rep.write().a("Elevation             = ").f(x, 0, 6);
    rep.write().a(flags.interface).a(Logical(false));
    rep.write().a(flags.middle).a(Logical(false));
    rep.write().a(flags.tip).a(Logical(at_tip));
    rep.write().a("b_AtNode              = ").a(Logical(true));
    rep.write().a("Layer index above     = ").i(k_top);
    rep.write().a("Layer index below     = ").i(k_bot);
    const double d_top = k_top >= 1 ? std::fabs(x - sp.XLayerBottom[k_top]) : 0.0;
    const double d_bot = k_bot >= 1 ? std::fabs(x - sp.XLayerTop[k_bot]) : 0.0;
    rep.write().a("DABS(X-XLayerBottom(KTOP))    = ").f(d_top, 0, 6);
    rep.write().a("DABS(X-XLayerTop(KBOT))    = ").f(d_bot, 0, 6);
    return Stop_On_Error("RUN00999", 999);
}

// The interface of two layers whose classes have no strength rule, as the
// dump of Runtime Error 30 shows it.
struct Unruled_Interface {
    double x;
    int class_above, class_below;
    int type_above, type_below;   // soil model codes
    int jbot;
    bool at_tip;
};

[[nodiscard]] bool Write_Runtime_Error_30_Cohesion(const Unruled_Interface& u) {
    Channel& rep = report();
    rep.write().nl(2).a(" ***** Runtime Error No. 30 *****").nl(2);
    // The depth is shown in the job's working unit; US jobs also in feet.
    if (options().IUNITS == IUNITS_SI)
        rep.write().a("X depth value for f(c) = ").f(u.x, 6, 2).a(" m");
    else
        rep.write().a("X depth value for f(c) = ").f(u.x, 6, 2).a(" inches = ").f(u.x / 12.0, 6, 2).a(" ft");
    rep.write().a("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
    rep.write().a("Soil type above        = ").i(u.class_above).a(" = ").a(FixedText<10>(Soil_Model_Label(u.type_above)).view());
    rep.write().a("Soil type below        = ").i(u.class_below).a(" = ").a(FixedText<10>(Soil_Model_Label(u.type_below)).view());
    rep.write().a("cohesionless           = ").i(Soil_Class_Cohesionless);
    rep.write().a("cohesive               = ").i(Soil_Class_Cohesive);
    rep.write().a("JBOT index             = ").i(u.jbot).a(" = index number of strength value below depth in question");
    rep.write().a("At tip condition       = ").a(Logical(u.at_tip)).a(", T = true, F = false");
    rep.write().a("i_SoilLayer_py_Type(JBOT/2)   = ").i(u.type_above);
    rep.write().a("i_SoilLayer_py_Type(JBOT/2+1) = ").i(u.type_below);
    return Stop_Runtime_Error(30);
}

[[nodiscard]] bool Write_Runtime_Error_30_Rock_Qu(const Unruled_Interface& u) {
    Channel& rep = report();
    rep.write().nl(2).a(" ***** Runtime Error No. 30 *****").nl(2);
    rep.write().a(" X value for f(qu) = ").f(u.x, 0, 6);
    rep.write().a(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
    rep.write().a(" Soil type above        = ").i(u.class_above);
    rep.write().a(" Soil type below        = ").i(u.class_below);
    rep.write().a(" cohesionless           = ").i(Soil_Class_Cohesionless);
    rep.write().a(" cohesive               = ").i(Soil_Class_Cohesive);
    rep.write().a(" JBOT index             = ").i(u.jbot).a(" = index number of strength value below depth in question");
    rep.write().a(" At tip condition       = ").a(Logical(u.at_tip)).a(", T = true, F = false");
    rep.write().a(" i_SoilLayer_py_Type(JBOT/2)          = ").i(u.type_above);
    rep.write().a(" i_SoilLayer_py_Type(JBOT/2+1)        = ").i(u.type_below);
    return Stop_Runtime_Error(30);
}

// The rock strength of massive rock at a depth below its profile.
[[nodiscard]] bool Write_Input_Data_Error_5_Rock_Qu(double x, double deepest) {
    for (Channel* ch : {&report(), &messages()}) {
        const bool rep = ch == &report();
        ch->write().a("**** Input Data Error No. 5 ****").nl();
        if (rep) {
            ch->write().a("An error was detected that is related to an incompatibility between ");
            ch->write().a("the input data defining pile embedment depth and values of uniaxial ");
            ch->write().a("compressive strength of rock versus depth.").nl();
        } else {
            ch->write().a("An error was detected that is related to an incompatibility ");
            ch->write().a("between the input data defining pile embedment depth and rock ");
            ch->write().a("uniaxial compressive strength values versus depth.").nl();
        }
        ch->write().a("Problem:  The value for a pile station depth is ").f(x, 0, 4).a(" ").a(Length_Label());
        ch->write().a("This depth is below the deepest extent of the input curve for ");
        ch->write().a("uniaxial compressive strength versus depth at ").f(deepest, 0, 4).a(" ").a(Length_Label()).nl();
        if (rep) {
            ch->write().a("Solution:  Please revise the input data by either extending the ");
            ch->write().a("maximum depth for uniaxial compressive strength or shorten the ");
        } else {
            ch->write().a("Solution:  Please revise the input data by either extending ");
            ch->write().a("the maximum depth for uniaxial compressive strength or shorten the ");
        }
        ch->write().a("pile to be entirely within the defined soil layers.").nl();
    }
    return Stop_Input_Error(5);
}

[[nodiscard]] bool Write_Input_Data_Error_60_Rock_Qu(double x) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 60 ****").nl();
        ch->write().a("An error was found in the strength of soil input data when interpolating ");
        ch->write().a("to obtain values of cohesion or uniaxial compressive strength.").nl();
        ch->write().a("Problem:  The depth increment between the upper and lower soil depths in a ");
        ch->write().a("layer is zero. The depth of computation is ").f(x, 0, 3).nl();
        ch->write().a("Solution:  Examine the program output file to find the depth in question");
        ch->write().a("and correct the soil layer depth values. ").nl();
    }
    return Stop_Input_Error(60);
}

// A strength profile over the layer points: the values it interpolates, the
// value each side of an interface gives, and its messages.
struct Strength_Profile {
    // The value of depth point j between the points of one layer.
    double (*point_value)(int j);
    // The value depth point j of layer L gives at an interface.
    double (*interface_value)(int j, int L);
    bool (*error_5)(double x, double deepest);
    bool (*error_60)(double x);
    const Flag_Labels* flags;
    bool (*runtime_error_30)(const Unruled_Interface&);
};

double Cohesion_At_Point(int j) { return soil_profile().Layer_Cohesion[j]; }
double Cohesion_At_Interface(int j, int) { return soil_profile().Layer_Cohesion[j]; }

// Massive rock keeps its strength in Layer_Rock_Qu; a neighbour with a
// strength of its own (clays, "Cem Silt", weak rock, vuggy limestone) keeps
// it in Layer_Cohesion.
double Rock_Qu_At_Point(int j) { return soil_profile().Layer_Rock_Qu[j]; }
double Rock_Qu_At_Interface(int j, int L) {
    const SoilProfile& sp = soil_profile();
    const Soil_Model& m = Soil_Model_Of(sp.i_SoilLayer_py_Type[L]);
    return Parameter_In_Column(m, Layer_Column::Cohesion) ? sp.Layer_Cohesion[j] : sp.Layer_Rock_Qu[j];
}

bool Write_Error_5_Cohesion(double x, double deepest) { return Write_Input_Data_Error_5(x, deepest); }
bool Write_Error_60_Cohesion(double x) { return Write_Input_Data_Error_60(x); }

constexpr Strength_Profile kCohesionProfile = {Cohesion_At_Point, Cohesion_At_Interface, Write_Error_5_Cohesion,
                                               Write_Error_60_Cohesion, &kCohesionFlags,
                                               Write_Runtime_Error_30_Cohesion};
constexpr Strength_Profile kRockQuProfile = {Rock_Qu_At_Point, Rock_Qu_At_Interface, Write_Input_Data_Error_5_Rock_Qu,
                                             Write_Input_Data_Error_60_Rock_Qu, &kRockQuFlags,
                                             Write_Runtime_Error_30_Rock_Qu};

// The strength at depth x: interpolated between the profile's points, the
// last point's value within kDepthTolerance of it, and at an interface the
// rule of the two layers' classes. Leaves b_AtNode.
double Strength_At_Depth(const Strength_Profile& t, double x) {
    const SoilProfile& sp = soil_profile();
    SoilQueryState& q = soil_queries();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;

    q.b_AtNode = false;
    for (int j = 2; j <= n - 1; ++j)
        if (std::fabs(x - P[j]) <= kDepthTolerance) q.b_AtNode = true;
    const bool at_tip = x == pile_sections().Pile_Length;

    const int jbot = First_Point_Within(P, 2, n, x, kDepthTolerance);
    if (jbot == 0) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(t.error_5(x, n >= 1 ? P[n] : 0.0));
        return 0.0;
    }
    if (std::fabs(x - P[n]) <= kDepthTolerance) return t.point_value(n);

    if (!q.b_AtNode) {
        if (P[jbot] - P[jbot - 1] <= 0.0) {
            // A value query: the status carries the error, the caller tests Run_Failed().
            static_cast<void>(t.error_60(x));
            return 0.0;
        }
        return Interpolate_Difference_First(x, P[jbot - 1], P[jbot], t.point_value(jbot - 1), t.point_value(jbot));
    }

    // A layer interface: the strength depends on what lies on either side.
    int above = 0, k_top = 0, k_bot = 0;
    for (int L = 1; L <= sp.i_Number_of_Layers - 1; ++L) {
        k_top = L;
        k_bot = L + 1;
        if (std::fabs(x - sp.XLayerBottom[L]) < kDepthTolerance && std::fabs(x - sp.XLayerTop[L + 1]) < kDepthTolerance) {
            above = L;
            break;
        }
    }
    if (above == 0) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Interface_Not_Found(*t.flags, x, at_tip, k_top, k_bot));
        return 0.0;
    }
    const int type_above = sp.i_SoilLayer_py_Type[above], type_below = sp.i_SoilLayer_py_Type[above + 1];
    // The classes go by the layers' own strength values ("Cem Silt").
    const int class_above = fn_Soil_Class(type_above, sp.Layer_Cohesion[jbot]);
    const int class_below = fn_Soil_Class(type_below, sp.Layer_Cohesion[jbot + 1]);
    const double a = t.interface_value(jbot, above);           // bottom of the upper layer
    const double b = t.interface_value(jbot + 1, above + 1);   // top of the lower layer
    if (at_tip) return a;
    double c = 0.0;
    if (!Interface_Strength(class_above, class_below, a, b, c)) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(t.runtime_error_30({x, class_above, class_below, type_above, type_below, jbot, at_tip}));
        return 0.0;
    }
    return c;
}

}  // namespace

int fn_Soil_Class(int soil_model_index, double c_at_interface) {
    if (soil_model_index < 1 || soil_model_index > kNumSoilModels) return Soil_Class_None;
    const Soil_Model& m = Soil_Model_Of(soil_model_index);
    if (m.class_by_strength && !(c_at_interface > 0.0)) return Soil_Class_Cohesionless;
    return m.soil_class;
}

bool Interface_Strength(int above, int below, double a, double b, double& c) {
    c = 0.0;
    const bool above_strong = above == Soil_Class_Cohesive || above == Soil_Class_Rock;
    const bool below_strong = below == Soil_Class_Cohesive || below == Soil_Class_Rock;
    const bool below_known = below_strong || below == Soil_Class_Cohesionless || below == Soil_Class_User_py ||
                             below == Soil_Class_Elastic_Subgrade;
    if (above_strong && below_strong) {
        if (above == below) c = (a + b) / 2.0;
        // Clay against rock: the mean of the two unconfined strengths, 2 c_clay
        // and q_rock.
        else if (above == Soil_Class_Cohesive) c = (2.0 * a + b) / 2.0;
        else c = (2.0 * b + a) / 2.0;
        return true;
    }
    if (above_strong && below_known) { c = a; return true; }   // the strength of the layer above
    if (below_strong && (above == Soil_Class_Cohesionless || above == Soil_Class_User_py ||
                         above == Soil_Class_Elastic_Subgrade)) {
        c = b;
        return true;
    }
    if (above == Soil_Class_Cohesionless && below == Soil_Class_Cohesionless) return true;   // c = 0
    return false;
}

double fn_c(double x) { return Strength_At_Depth(kCohesionProfile, x); }

double fn_HB_qu_at_Depth_X(double x) { return Strength_At_Depth(kRockQuProfile, x); }

double fn_c_average(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& C = sp.Layer_Cohesion;
    const double z0 = sp.Ground_Surface_Depth;
    if (z0 > x || n < 1) return 0.0;
    const double d = x - z0;
    if (d < kDepthTolerance) return fn_c(x);

    double sum = 0.0;
    for (int j = 2; j <= n; ++j) {
        if (P[j] > x) {
            if (P[j] - P[j - 1] < kDepthTolerance) return sum;
            const double cx = Interpolate_Slope_First(x, P[j - 1], P[j], C[j - 1], C[j]);
            return sum + (C[j - 1] + cx) / 2.0 * (x - P[j - 1]) / d;
        }
        sum += (C[j - 1] + C[j]) / 2.0 * (P[j] - P[j - 1]) / d;
    }
    // x lies at or below the last point; a millionth of an increment below it
    // is round-off in the node depths, still the profile's end.
    if (P[n] >= x || x - P[n] <= kDepthTolerance * nodes().Increment_Length) return sum;
    // A value query: the status carries the error, the caller tests Run_Failed().
    static_cast<void>(Write_Input_Data_Error_3(x, P[n]));
    return sum;
}

double fn_e50k(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& V = sp.Layer_E50_or_K;
    if (n < 1) return 0.0;
    if (n == 1 || x == P[n]) return V[n];

    const int j = First_Point_At_Or_Below(P, 2, n, x);
    if (j == 0) return V[n];   // below the profile: its last value

    if (x == P[j]) {
        if (P[j] != P[j + 1]) return V[j];
        const double a = V[j], b = V[j + 1];
        if (x == pile_sections().Pile_Length) return a;
        if (a >= kUnset) return (a + b) / 2.0;
        return b >= kUnset ? b : a;
    }
    return Interpolate_Slope_First(x, P[j - 1], P[j], V[j - 1], V[j]);
}

double fn_J_at_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& J = sp.Layer_J;
    if (n < 1) return 0.0;
    if (n == 1) return x <= P[1] ? J[1] : 0.0;

    const int j = First_Point_At_Or_Below(P, 2, n, x);
    if (j == 0) return 0.0;   // below the profile
    if (x == P[n]) return J[j];

    if (x == P[j]) {
        if (P[j] != P[j + 1]) return J[j];
        const double a = J[j], b = J[j + 1];
        double r = a < kUnset ? b : (a + b) / 2.0;
        if (b < kUnset) r = a;
        if (x == pile_sections().Pile_Length) return a;
        return r;
    }
    return Interpolate_Slope_First(x, P[j - 1], P[j], J[j - 1], J[j]);
}

double fn_Qc_at_Depth(int L, int /*units*/, double x) {
    const SoilProfile& sp = soil_profile();
    const int t = 2 * L - 1, u = 2 * L;
    const auto& P = sp.Layer_Point_Depth;
    const auto& Q = sp.Layer_Cone_Qc;
    QcWork& w = soil_queries().Qc_Work;
    w.Qc = Interpolate_Fraction_First(x, P[t], P[u], Q[t], Q[u]);
    w.i_Top_Point = t;
    w.i_Bottom_Point = u;
    return w.Qc;
}

double fn_YMult_at_Depth(double x) {
    const PYModifierTable& tab = problem_data().PY_Modifier_Table;
    const int m = tab.Num_Points;
    const auto& D = tab.Depth;
    const auto& Y = tab.Y_Multiplier;
    if (!options().b_UsePYModifiers || m < 2 || x < D[1]) return 1.0;
    const int k = First_Point_At_Or_Below(D, 2, m, x);
    if (k == 0) return 1.0;   // below the table
    if (x == D[m]) return Y[k];
    if (x == D[k]) return D[k] == D[k + 1] ? Y[k + 1] : Y[k];   // a repeated depth takes the lower row
    return Interpolate_Slope_First(x, D[k - 1], D[k], Y[k - 1], Y[k]);
}

}  // namespace kavro
