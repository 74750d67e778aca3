#include "base/report_primitives.h"

#include <cmath>

#include "base/channels.h"
#include "base/format.h"
#include "base/storage.h"

namespace kavro {

UnitLabels& unit_labels() { return Module_Storage<UnitLabels>::get(); }

namespace {

struct UnitRow {
    const char *depth, *dimension, *length, *force, *stress, *soil_stress, *line_load, *weight_input,
        *weight, *moment;
};
constexpr UnitRow kUnitRows[3] = {
    {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb"},
    {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m"},
    {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L"},
};

// Two-line titles of the soil types, by p-y criterion number 1..17.
constexpr std::string_view kSoilTypeLine1[17] = {
    "       Soft        ", "     Soft Clay     ", "    Stiff Clay     ", "    Stiff Clay     ",
    "  Stiff Clay w/o   ", "       Sand        ", "       API         ", "     Liquefied     ",
    "     Liq. Sand     ", "       Weak        ", "    Strong Rock    ", "     Piedmont      ",
    "      Massive      ", "       Loess       ", "     Cemented      ", "      Elastic      ",
    "     User Input    "};
constexpr std::string_view kSoilTypeLine2[17] = {
    "       Clay        ", "with User-defined J", "  with Free Water  ", "  w/o Free Water   ",
    "Free Water, using k", "  (Reese, et al.)  ", "       Sand        ", "       Sand        ",
    "    Hybrid Model   ", "       Rock        ", " (Vuggy Limestone) ", "   Residual Soil   ",
    "       Rock        ", "                   ", "       Silt        ", "      Subgrade     ",
    "     p-y Curves    "};

// Powers of ten as exact literals, so the magnitude bands do not depend on pow().
double Power_Of_Ten(int e) {
    static constexpr double kPow[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
                                      1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                                      1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                                      1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                                      1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
                                      1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,
                                      1e30};
    if (e < -30 || e > 30) return std::pow(10.0, e);
    return kPow[e + 30];
}

}  // namespace

void Set_Unit_Labels(int units) {
    UnitLabels& u = unit_labels();
    u.Unit_Slash = "/";
    u.Unit_Dash = "-";
    if (units < 1 || units > 3) return;
    const UnitRow& r = kUnitRows[units - 1];
    u.Unit_Depth = r.depth;
    u.Unit_Dimension = r.dimension;
    u.Unit_Length = r.length;
    u.Unit_Force = r.force;
    u.Unit_Stress = r.stress;
    u.Unit_Soil_Stress = r.soil_stress;
    u.Unit_Line_Load = r.line_load;
    u.Unit_Weight_Input = r.weight_input;
    u.Unit_Weight = r.weight;
    u.Unit_Moment = r.moment;
    u.Unit_Moment_Long = r.moment;
}

void Write_New_Line() { report().end_line(); }

// Between the cells of every table row: straight to the channel, without a
// record, with the same effect (n blanks, the line left open).
void Write_Blanks(int n) {
    Channel& rep = report();
    if (n > 0) rep.put(' ', n);
    rep.mark_open();
}

void Write_Text_Line(std::string_view text) { report().write().a(text); }

void Write_Text_Open(std::string_view text) { report().write().a(text).stay(); }

void Write_Text_Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    report().write().a(" ").a(text);
}

// A 10-character text: a shorter one is blank-padded on the right, as a text
// of that declared length holds it.
void Write_Text10(std::string_view text) { report().write().a(FixedText<10>(text).view()).stay(); }

void Write_Integer_Width(int n, int& w) {
    if (w - 1 < 0 || w - 1 > 15) w = 10;
    report().write().i(n, w).stay();
}

namespace {

// The field of Write_Real_Width: the form its magnitude rule picks; where
// `fit` and that is a fixed form the value outgrows (a negative value that
// rounds to -1000 with six decimals in 12 columns), the exponent form of
// the largest values instead.
void Real_Width(Record& r, double x, int w, bool fit) {
    double a = std::fabs(x);
    if (a < 1e-12) { x = 0.0; a = 0.0; }
    r.x(1);
    const int fw = w - 1;
    // A value that is not finite is no number: the blank and asterisks, as
    // for a value too large for the field (the formatter writes them).
    if (!std::isfinite(x)) { r.e(x, fw, w - 8); return; }
    int decimals = -1;   // the fixed form's; below 0 the exponent form
    if (a == 0.0) decimals = w - 8;
    else if (a > Power_Of_Ten(w - 3) - 1.0) decimals = -1;
    else if (a > 1000.0) decimals = 0;
    else if (a > Power_Of_Ten(9 - w)) decimals = w - 6;
    else if (a >= Power_Of_Ten(7 - w)) decimals = w - 5;
    if (fit && decimals >= 0 && fmt::F(x, fw, decimals).front() == '*') decimals = -1;
    if (decimals >= 0) r.f(x, fw, decimals);
    else r.e(x, fw, w - 8);
}

}  // namespace

void Write_Real_Width(double x, int w) {
    Record r = report().write();
    r.stay();
    Write_Real_Width(r, x, w);
}

void Write_Real_Width(Record& r, double x, int w) { Real_Width(r, x, w, false); }

void Write_Real_Width_Fitted(double x, int w) {
    Record r = report().write();
    r.stay();
    Real_Width(r, x, w, true);
}

void Write_Label_At_Column(std::string_view text10, int w) {
    if (w < 10 || w > 20) return;
    report().write().x((w - 9) / 2).a(FixedText<10>(text10).view()).x((w - 10) / 2).stay();
}

void Write_py_Table_Header(int units) {
    Channel& rep = report();
    if (units == 1) {
        rep.end_line();
        rep.write().a("   y, inches         p, lbs/in   ");
    } else if (units == 2) {
        rep.end_line();
        rep.write().a("   y, meters          p, kN/m    ");
    }
    rep.write().a("---------------   ---------------");
}

namespace {
void py_value(Record& r, double v) {
    // Not finite: 12 asterisks, as for a value too large (the formatter writes them).
    if (!std::isfinite(v)) { r.e(v, 12, 5); return; }
    double a = std::fabs(v);
    if (a < 1e-12) { v = 0.0; a = 0.0; }
    if (a == 0.0) r.x(1).f(0.0, 11, 5);
    else if (a > 99999999.99) r.e(v, 12, 5);
    else if (a > 99999.99999) r.x(1).f(v, 11, 0);
    else if (a > 0.001) r.x(1).f(v, 11, 5);
    else if (a >= 1e-05) r.x(1).f(v, 11, 8);
    else r.e(v, 12, 5);
}
}  // namespace

void Write_py_Point(double y, double p) {
    Record r = report().write();
    r.x(2);
    py_value(r, y);
    r.x(6);
    py_value(r, p);
}

void Write_Soil_Type_Line1(int k) {
    if (k >= 1 && k <= 17) report().write().a(kSoilTypeLine1[k - 1]).stay();
}

void Write_Soil_Type_Line2(int k) {
    if (k >= 1 && k <= 17) report().write().a(kSoilTypeLine2[k - 1]).stay();
}

void Write_Centered_Heading(std::string_view text) {
    const int len = static_cast<int>(text.size());
    Channel& rep = report();
    rep.end_line();
    rep.write().a(std::string_view("--------------------------------------------------------------------------------"))
        .nl()
        .t(41 - len / 2)
        .a(text)
        .nl()
        .a("--------------------------------------------------------------------------------")
        .nl();
}

}  // namespace kavro
