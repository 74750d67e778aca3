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
#include "input/pile_queries.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

SoilQueryState& soil_queries() { return Module_Storage<SoilQueryState>::get(); }

namespace {

// Values below this count as "not given" at an interface.
constexpr double kUnset = 1e-20;

// The tip rules (the layer above an interface at the tip) meet the tip node
// at its vertical depth, the depth every query is asked at: on a battered
// pile the length along the axis lies below it.
bool At_Pile_Tip(double x) { return x == Current_Tip_Vertical_Depth(); }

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
    const bool at_tip = At_Pile_Tip(x);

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

// ---- the errors of the profiles the criteria read -----------------------------

// A friction angle below this at an interface counts as not given.
constexpr double kUnsetPhi = 1e-20;

[[nodiscard]] bool Write_Input_Data_Error_4(double x) {
    const int units = options().IUNITS;
    // The report keeps the trailing blanks of the second line; the
    // run-message file does not.
    const std::string_view line2 = "An error was detected that is related to an incompatibility";
    for (Channel* ch : {&report(), &messages()}) {
        const bool rep = ch == &report();
        ch->write().nl().a("**** Input Data Error No. 4 ****").nl();
        ch->write().a(line2).a(rep ? "                 " : "");
        ch->write().a("between the input data defining the embedment of the pile and");
        ch->write().a("the maximum depth of the soil shear strength data.").nl();
        {
            Record problem = ch->write();
            problem.a("Problem:  The value for a pile station depth is ");
            if (units == IUNITS_USCS) problem.f(x / 12.0, 0, 3).a(rep ? " feet." : " feet");
            else if (units == IUNITS_SI) problem.f(x, 0, 3).a(rep ? " meters." : " meters");
        }
        ch->write().a("This depth is below the deepest extent of the input data for");
        ch->write().a("soil friction angle versus depth.").nl();
        ch->write().a("Solution:  Please revise the input data by either extending ");
        ch->write().a("the maximum depth for soil friction angle or shorten the ");
        ch->write().a("pile to correct this problem.").nl();
    }
    return Stop_Input_Error(4);
}

[[nodiscard]] bool Write_Input_Data_Error_15(double x) {
    const int units = options().IUNITS;
    for (Channel* ch : {&messages(), &report()}) {
        const bool rep = ch == &report();
        ch->write().nl().a("**** Input Data Error No. 15 ****").nl();
        ch->write().a("An error was encountered due to an incompatibility between the data ");
        ch->write().a("defining pile penetration depth and effective unit weights versus depth. ").nl();
        if (units == IUNITS_USCS)
            ch->write().a("Problem:  The value for a pile nodal depth is ").f(x / 12.0, 0, 4).a(rep ? " ft" : " feet.");
        else if (units == IUNITS_SI)
            ch->write().a("Problem:  The value for a pile nodal depth is ").f(x, 0, 4).a(rep ? " m " : " meters. ");
        if (rep) {
            ch->write().a("          The pile penetration depth is below the deepest extent of the input ");
            ch->write().a("          data for effective unit weight versus depth.").nl();
        } else {
            ch->write().a("          This depth is below the deepest extent of the input data for");
            ch->write().a("          effective unit weight versus depth.").nl();
        }
        ch->write().a("Solution: Please revise the input data by either extending the maximum");
        ch->write().a("          depth for effective unit weight or shorten the length of pile");
        ch->write().a("          to be within the range of defined soil layers.").nl();
    }
    return Stop_Input_Error(15);
}

[[nodiscard]] bool Write_Input_Data_Error_31(double x) {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 31 ****").nl();
        ch->write().a("An error was detected that is related to an incompatibility");
        ch->write().a("between the input data defining the embedment of the pile and");
        ch->write().a("the maximum depth of the soil shear strength data.").nl();
        ch->write().a("Problem:  The value for a pile station depth is ").e(x, 12, 4);
        ch->write().a("This depth is below the deepest extent of the input data for");
        ch->write().a("RQD versus depth.").nl();
        ch->write().a("Solution:  Revise the input data by either extending the ");
        ch->write().a("maximum depth for RQD or shorten the pile to correct this ");
        ch->write().a("problem.").nl();
    }
    return Stop_Input_Error(31);
}

[[nodiscard]] bool Write_Input_Data_Error_49(double v) {
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 49 ****").nl();
        ch->write().a("Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
        ch->write().a("was found to be invalid because it was either less than zero or more than ");
        ch->write().a("100 percent.").nl();
        ch->write().a("Solution:  Check your input data and revise in the data for RQD.").nl();
        ch->write().a("The interpolated value of RQD = ").e(v, 12, 4).a(" %").nl();
    }
    return Stop_Input_Error(49);
}

[[nodiscard]] bool Write_Runtime_Error_20() {
    // The run's end is stored before the message is written.
    const bool go_on = Stop_Runtime_Error(20);
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Runtime Error No. 20 ****").nl();
        ch->write().a("Problem:  The top and bottom elevations for weak rock layer are equal.");
        ch->write().a("Solution: Correct the input data for elevations defining weak rock layer.").nl();
    }
    return go_on;
}

// ---- input errors of the rock values at a depth -------------------------------

// Depth lines of the range errors: the layer's top and bottom and the depth
// asked for.
struct Range_Depths {
    double top, bottom, depth;
};

void Write_Depth_Line(Channel& ch, std::string_view label, double value) {
    ch.write().a(label).f(value, 0, 3).a(" ").a(Length_Label());
}

// An input error of massive rock's values: the status is stored directly (no
// identifier); the block goes to the report, then to the run-message file.
// `detail` writes the lines after the text line.
template <class Detail>
[[nodiscard]] bool Write_Rock_Input_Error(int n, std::string_view text, int L, Detail detail) {
    const std::string header = "***** Input Error No. " + std::to_string(n) + " *****";
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a(header).nl();
        ch->write().a(text).i(L).a(".").nl();
        detail(*ch);
    }
    return Stop_Without_End_Line(100 + n);
}

// Input Errors 83 and 87: the depth lies outside the layer.
[[nodiscard]] bool Write_Out_Of_Range(int n, std::string_view what, int L, const Range_Depths& d) {
    const std::string text = "The nodal point depth is out-of-range for " + std::string(what) + " for layer ";
    return Write_Rock_Input_Error(n, text, L, [&](Channel& ch) {
        Write_Depth_Line(ch, "Top depth of layer         = ,", d.top);
        Write_Depth_Line(ch, "Bottom depth of layer      = ,", d.bottom);
        Write_Depth_Line(ch, "Nodal point depth of layer = ,", d.depth);
        ch.write().a("Please revise the input data for this layer.").nl();
    });
}

// Input Errors 84 and 88: the layer has no thickness to interpolate over.
[[nodiscard]] bool Write_No_Depth_Range(int n, std::string_view what, int L, const Range_Depths& d) {
    const std::string text = "The depth range for " + std::string(what) + " is less than or equal to zero for layer ";
    return Write_Rock_Input_Error(n, text, L, [&](Channel& ch) {
        Write_Depth_Line(ch, "Top depth of layer         = ,", d.top);
        Write_Depth_Line(ch, "Bottom depth of layer      = ,", d.bottom);
        ch.write().nl().a("Please revise the input data for this layer.").nl();
    });
}

// Input Errors 85, 86 and 89: the interpolated value is not admissible.
[[nodiscard]] bool Write_Bad_Value(int n, std::string_view text, int L, std::string_view value_label, double value) {
    return Write_Rock_Input_Error(n, text, L, [&](Channel& ch) {
        ch.write().a(value_label).e(value, 10, 3);
        ch.write().a("Please revise the input data for this layer.").nl();
    });
}

// The range errors of one of massive rock's values: the depth outside the
// layer, the layer without thickness.
struct Range_Errors {
    int out_of_range, no_range;
    std::string_view what;
};

// The value of `column` at depth D in layer L, linear between the layer's top
// and bottom points, after the range checks: a depth within kDepthTolerance
// outside the layer (the pile tip's rounding) is inside it. False when an
// error ended the run.
template <class Column>
bool Checked_Layer_Value(int L, double D, const Column& column, const Range_Errors& e, double& value) {
    const SoilProfile& sp = soil_profile();
    const Range_Depths d = {sp.Layer_Point_Depth[2 * L - 1], sp.Layer_Point_Depth[2 * L], D};
    if (D < d.top - kDepthTolerance || D > d.bottom + kDepthTolerance) {
        return Write_Out_Of_Range(e.out_of_range, e.what, L, d);
    }
    if (d.bottom - d.top <= 0.0) {
        return Write_No_Depth_Range(e.no_range, e.what, L, d);
    }
    value = Interpolate_Difference_First(D, d.top, d.bottom, column[2 * L - 1], column[2 * L]);
    return true;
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
        if (At_Pile_Tip(x)) return a;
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
        if (At_Pile_Tip(x)) return a;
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

double fn_PMult_at_Depth(double x) {
    const PYModifierTable& tab = problem_data().PY_Modifier_Table;
    const int n = tab.Num_Points;
    const auto& D = tab.Depth;
    const auto& P = tab.P_Multiplier;
    // A single row gives no depth range to apply it over ("UsePYModifiers YES"
    // with no modifier block leaves one unset row): no group action.
    if (!options().b_UsePYModifiers || n < 2) return 1.0;
    if (x < D[1] || x > D[n]) return 1.0;
    int i = First_Point_At_Or_Below(D, 2, n, x);
    if (i == 0) i = n;   // a depth that is not a number
    if (x == D[n]) return P[i];
    if (x == D[i]) return D[i + 1] == D[i] ? P[i + 1] : P[i];   // a step: the value below it
    return Interpolate_Difference_First(x, D[i - 1], D[i], P[i - 1], P[i]);
}

double fn_Phi_at_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& F = sp.Layer_Phi;
    const int i = First_Point_At_Or_Below(P, 2, n, x);
    if (i == 0) {
        if (n >= 1 && x - P[n] <= kDepthTolerance) return F[n];
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Input_Data_Error_4(x));
        return 0.0;
    }
    if (x == P[n]) return F[i];
    if (x == P[i]) {
        if (P[i + 1] != P[i]) return F[i];
        // An interface: the mean of the two layers, or the one that has a value.
        const double a = F[i], c = F[i + 1];
        if (At_Pile_Tip(x)) return a;
        double r = (a + c) * 0.5;
        if (a < kUnsetPhi) r = c;
        if (c < kUnsetPhi) r = a;
        return r;
    }
    return Interpolate_Difference_First(x, P[i - 1], P[i], F[i - 1], F[i]);
}

double fn_Avg_Gamma_to_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Unit_Weight_Points;
    const auto& Zw = sp.Unit_Weight_Point_Depth;
    const auto& W = sp.Layer_Unit_Weight;
    if (sp.Ground_Surface_Depth > x) return 0.0;
    const double z = x - sp.Ground_Surface_Depth;
    if (n >= 2 && z < 1e-6) {
        for (int k = 1; k <= n; ++k)
            if (W[k] > 0.0) return W[k];
        return W[n];
    }
    double sum = 0.0;
    for (int i = 2; i <= n; ++i) {
        if (Zw[i] > x) {
            if (Zw[i] - Zw[i - 1] < 1e-6) return sum;
            const double wx = Interpolate_Difference_First(x, Zw[i - 1], Zw[i], W[i - 1], W[i]);
            return sum + 0.5 * (W[i - 1] + wx) * (x - Zw[i - 1]) / z;
        }
        sum += 0.5 * (W[i - 1] + W[i]) * (Zw[i] - Zw[i - 1]) / z;
    }
    // A millionth of an increment below the last point is round-off in the
    // node depths, still the profile's end.
    if (n < 1 || x <= Zw[n] || x - Zw[n] < 1e-6 * nodes().Increment_Length) return sum;
    // A value query: the status carries the error, the caller tests Run_Failed().
    static_cast<void>(Write_Input_Data_Error_15(x));
    return sum;
}

double fn_Layer_k_at_Depth(int L, double xv) {
    const SoilProfile& sp = soil_profile();
    const double top = sp.Layer_k_Top[L];
    const double bottom = sp.Layer_k_Bottom[L] <= 0.0 ? top : sp.Layer_k_Bottom[L];
    if (top == bottom) return top;
    return Interpolate_Difference_First(xv, sp.XLayerTop[L], sp.XLayerBottom[L], top, bottom);
}

bool Sand_Layer_k_Given(int L, double xv, double& k) {
    k = 0.0;
    if (soil_profile().Layer_k_Top[L] <= 0.0) return false;
    k = fn_Layer_k_at_Depth(L, xv);
    return true;
}

// The initial modulus of layer L at its top and bottom; a bottom of 0 or
// less is not given, and the top value holds over the layer (interpolating
// towards 0 would take the support away).
void Layer_Eir(int L, double& top, double& bottom) {
    const SoilProfile& sp = soil_profile();
    top = sp.Layer_k_Top[L];
    bottom = sp.Layer_k_Bottom[L] > 0.0 ? sp.Layer_k_Bottom[L] : top;
}

double fn_RQD_at_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& R = sp.Layer_RQD;
    const int j = First_Point_At_Or_Below(P, 2, n, x);
    double v = 0.0;
    if (j == 0) {
        // A node depth a rounding step below the profile's end (the tip) is
        // still its end.
        if (n < 2 || !(x - P[n] <= kDepthTolerance)) {
            // A value query: the status carries the error, the caller tests Run_Failed().
            static_cast<void>(Write_Input_Data_Error_31(x));
            return 0.0;
        }
        v = R[n];
    } else if (x == P[n]) {
        v = R[j];
    } else if (x == P[j]) {
        if (P[j + 1] == P[j]) {
            // An interface: the mean of the two layers, or the one that has a value.
            if (R[j + 1] < kUnset) v = R[j];
            else if (R[j] < kUnset) v = R[j + 1];
            else v = (R[j] + R[j + 1]) / 2.0;
        } else {
            v = R[j];
        }
    } else {
        v = Interpolate_Slope_First(x, P[j - 1], P[j], R[j - 1], R[j]);
    }
    if (!(v >= 0.0 && v <= 100.0)) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Input_Data_Error_49(v));
        return 0.0;
    }
    return v;
}

double fn_krm_at_Depth(int L, double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& K = sp.Layer_krm;
    if (n < 1) return 0.0;
    int j = n < 2 ? 1 : n;
    for (int k = 2; k <= n; ++k)
        if (P[k - 1] < x && x <= P[k]) {
            j = k;
            break;
        }
    if (x == P[n]) return K[n];
    if (j < n && !At_Pile_Tip(x) && x == P[j]) {
        // On an interface the layer below, where it has a value.
        if (P[j + 1] == P[j] && K[j + 1] > 0.0) return K[j + 1];
        return K[j];
    }
    if (x == P[j]) return K[j];
    // Within the layer itself, whatever segment the search ended on.
    return Interpolate_Slope_First(x, P[2 * L - 1], P[2 * L], K[2 * L - 1], K[2 * L]);
}

double fn_Eir_at_Depth(int L, double x) {
    const SoilProfile& sp = soil_profile();
    if (sp.XLayerTop[L] == sp.XLayerBottom[L]) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Runtime_Error_20());
        return 0.0;
    }
    double Et = 0.0, Eb = 0.0;
    Layer_Eir(L, Et, Eb);
    return Interpolate_Difference_First(x, sp.XLayerTop[L], sp.XLayerBottom[L], Et, Eb);
}

double fn_RockProp_at_Depth_X(int L, double x) {
    const SoilProfile& sp = soil_profile();
    const int t = 2 * L - 1, u = 2 * L;
    return Interpolate_Difference_First(x, sp.Layer_Point_Depth[t], sp.Layer_Point_Depth[u],
                                        sp.Layer_Intact_Rock_Modulus[t], sp.Layer_Intact_Rock_Modulus[u]);
}

double fn_Poisson_at_Depth(int L, double x) {
    double nu = 0.0;
    if (!Checked_Layer_Value(L, x, soil_profile().Layer_Poisson_Ratio, {83, 84, "Poisson's ratio"}, nu)) return 0.0;
    if (nu <= 0.0) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Bad_Value(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer ", L,
                        "Interpolated value of Poisson's ratio = ", nu));
        return 0.0;
    }
    if (nu >= 0.5) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Bad_Value(86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ", L,
                        "Interpolated value of Poisson's ratio = ", nu));
        return 0.0;
    }
    return nu;
}

double fn_Rock_Mass_Modulus_at_Depth(int L, double x) {
    double Em = 0.0;
    if (!Checked_Layer_Value(L, x, soil_profile().Layer_Rock_Mass_Modulus, {87, 88, "rock mass modulus"}, Em)) return 0.0;
    if (Em < 0.0) {
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Bad_Value(89, "The interpolated value for rock mass modulus is less than zero for layer ", L,
                        "Interpolated value of rock mass modulus = ", Em));
        return 0.0;
    }
    return Em;
}

}  // namespace kavro
