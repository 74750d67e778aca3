// A p-y criterion is a curve plus the one driver every criterion shares.
//
// The curve knows only physics. From a node's properties (PY_Node: depths,
// pile width, multipliers, the side of the slope it moves to, the layer) it
// builds its parameters once per node (pu, y50, ..., taking the soil values
// it needs from the property queries; a later loading case builds them again
// only where the node reads otherwise), gives p(y), says below
// which deflection its limiting modulus applies, and names the values its
// report block prints.
//
// The driver does what every criterion would otherwise repeat: the node and
// direction loops, the depths, pile width and multipliers, the cache of built
// curves, the secant modulus Es = pm p(y) / (ym y) and the limiting modulus,
// the not-a-number test, the soil-movement load term, the warnings counted per
// curve and pass, and the report and plot blocks.
//
// A curve type C supplies (see PY_Curve below):
//   static bool Build(const PY_Node&, C&, PY_Warnings&);   false: it ended the run
//   double p(double y) const;                               y >= 0, no multipliers
//   bool Uses_Limiting_Modulus(double y) const;             Es is then the next one
//   double Limiting_Modulus(double pm, double ym) const;
//   PY_Point Printed_Point(int i, double pm, double ym) const;   i = 1..17, multiplied
//   void Report(const PY_Node&, PY_Report&) const;          title, data lines, plot tags
// and may supply
//   bool Not_A_Number(const PY_Node&, bool limiting) const;  a modulus that is not a number:
//                                                           its message; false ends the run
// (without it such a modulus is stored as it is),
//   bool Check_Modulus(const PY_Node&, double Es) const;   a stored modulus the curve cannot
//                                                           stand (a negative one, say): its
//                                                           message; false ends the run
//   static PY_Level_Resistance Level_Resistance(const PY_Level_Soil&);
//                                                           its ultimate resistance on level ground,
//                                                           for the layering corrections (without it
//                                                           the criterion adds none to the layers
//                                                           below)
// and
//   static bool Enter(int L);                               what the criterion does once per
//                                                           call, before its node loop (also
//                                                           for a layer without nodes); false
//                                                           ends the run.
// It must be trivially copyable and fit kPYCurveBytes: built curves are kept
// per node in fixed storage, so a solution pass allocates nothing.
#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/soil_models.h"

namespace kavro {

// Which way the node moves, for the criteria whose resistance depends on the
// side of a sloping ground surface: the sign of the deflection in solution
// mode, + for the first and - for the second printed direction.
enum class Deflection_Side : unsigned char {
    Zero,             // within 1e-20 of zero
    Positive,
    Negative,
    Not_A_Number,     // neither: never the side of the slope
};

// What a curve is built from.
// The whole and the flags come first, so that the record packs into as few
// bytes as the curve cache can hold by the node.
struct PY_Node {
    int L = 0;                 // layer
    int j = 0;                 // node; in report mode the output depth
    int k = 0;                 // printed direction 1 (+) or 2 (-); 0 when the curve has no direction
    int units = 0;             // IUNITS, the job's setting
    bool report = false;       // report mode: the curve is printed, not used
    bool two_directions = false;   // report mode printing both directions
    bool first_in_layer = false;   // the layer's first node
    bool rock_above = false;   // a rock layer with nodes lies above the layer
    bool cyclic = false;       // cyclic loading, the job's setting
    Deflection_Side side = Deflection_Side::Zero;
    double x = 0.0;            // depth along the pile below the head
    double xv = 0.0;           // vertical depth below the pile head
    double z = 0.0;            // depth below the ground surface
    double b = 0.0;            // pile width at x
    double pm = 1.0, ym = 1.0; // p- and y-multipliers at xv
    // The job's settings the curves read.
    double cycles = 0.0;       // number of cycles as the run reads it (below 2: static)
    double slope = 0.0;        // effective slope of the ground, radians
    // The pile's elastic bending stiffness at the curve: the node's (in
    // solution mode the nearest node above with a number, else below); for
    // a printed curve the first node of the section that reaches its depth,
    // else the node nearest it. NaN for a curve that does not read it.
    double EI = 0.0;
};

// The soil at one depth as an ultimate resistance on level ground reads it.
// The layering corrections integrate that resistance down a layer and search
// for the depth at which a layer's own soil would have built up what the
// layers above hold; the soil values are theirs to choose (the layer top's,
// or the point's own).
struct PY_Level_Soil {
    int L = 0;                 // layer
    int units = 0;             // IUNITS
    bool cyclic = false;       // cyclic loading
    bool search = false;       // the equivalent-depth search, not the layer's integral
    double cycles = 0.0;       // number of cycles of loading
    double x = 0.0;            // depth below the pile head
    double z = 0.0;            // depth below the ground surface: the overburden
    double ze = 0.0;           // equivalent depth: the wedge
    double b = 0.0;            // pile width
    double gamma = 0.0;        // mean effective unit weight above the depth
    double c = 0.0;            // cohesion
    double c_avg = 0.0;        // mean cohesion above the depth (a stiff clay's wedge)
    double J = 0.5;            // J of a soft clay wedge (0.5 where the layer gives none)
    double phi_deg = 0.0;      // friction angle, degrees
};
struct PY_Level_Resistance {
    double pu = 0.0;             // force per length of pile
    bool deep_governs = false;   // the deep (flow) expression gives pu
};

// The resistance factor on sloping ground of effective slope `slope`
// (radians): `same` when the node moves the way the slope falls, `opposite`
// when against it, 1 at zero deflection.
double Sloping_Ground_Factor(Deflection_Side side, double slope, double same, double opposite);

// Warnings a curve counts each time it is used: the driver counts them once
// per node, direction and pass, as often as the curve is evaluated.
struct PY_Warnings {
    static constexpr int kMax = 4;
    int code[kMax] = {};
    int count = 0;
    // The build wrote a line to the run-message file: the curve is built
    // again in every loading case rather than kept, so that the file holds
    // the line once per case.
    bool wrote_message = false;
    void add(int c) {
        if (count < kMax) code[count++] = c;
    }
};

struct PY_Point {
    double y, p;   // as printed: multiplied by ym and pm
};

// The report block of one printed curve, as its curve names it; the driver
// writes it. Data lines are: label, column 56, "= ", the value in 12 columns,
// a blank and the unit where there is one.
struct PY_Report_Item {
    enum class Kind : unsigned char {
        Real,           // value with `field` decimals
        Real_Or_E,      // the same, in exponent form where ordinary input outgrows the fixed field
        Integer,        // value in `field` columns
        Text,           // label, column 56, then `unit` as it stands
        Layer_Top,      // "Depth of top of Layer L below pile head"
        Curve_Depths,   // the depths of the curve below the pile head and the ground surface
        Slope_Lines,    // ground slope, pile batter and effective slope angles; the direction
                        // of movement when both directions are printed
        Plot_Line7,     // plot record Line 7 with the name text `label`
        Table_Header,   // the heading of the printed points
        Line,           // `label` as a whole line (empty: an empty line)
        Points,         // the printed points; items after it follow them
        Real_E,         // value in exponent form with `field` decimals
        Real_Width,     // value in 12 columns in the form its magnitude needs
        Layer_Depth,    // `label` L `unit`, column 56, "= ", a depth below the pile head or the
                        // ground surface in feet (US customary) or the job's depth unit
    };
    Kind kind = Kind::Real;
    std::string_view label;
    double value = 0.0;
    int field = 3;
    std::string_view unit;
};

// How the printed points are laid out on the report.
enum class PY_Point_Layout : unsigned char {
    Table,        // the p-y table's own columns
    Real_Width,   // three blanks, y in 12 columns, five blanks, p in 12 columns
};

struct PY_Report {
    static constexpr int kMaxItems = 72;
    std::string_view title;
    std::string_view title_rule;   // a line under the title, before its empty line
    std::string_view line8_tail;   // "): y(in), p(lb/in), for ..." after "Line 8(" i
    PY_Point_Layout layout = PY_Point_Layout::Table;
    // Lines written once after the last curve of the criterion's call (a note
    // on the last curve printed).
    std::span<const std::string_view> note_after_call;
    PY_Report_Item item[kMaxItems];
    int count = 0;

    void real(std::string_view label, double value, int decimals, std::string_view unit = {}) {
        add({PY_Report_Item::Kind::Real, label, value, decimals, unit});
    }
    void real_or_e(std::string_view label, double value, int decimals, std::string_view unit = {}) {
        add({PY_Report_Item::Kind::Real_Or_E, label, value, decimals, unit});
    }
    // The integer part of value (a layer number, or a real read as a count).
    void integer(std::string_view label, double value, int width = 12) {
        add({PY_Report_Item::Kind::Integer, label, value, width, {}});
    }
    void text(std::string_view label, std::string_view after_column_56) {
        add({PY_Report_Item::Kind::Text, label, 0.0, 0, after_column_56});
    }
    // "Depth of top of <word> L below pile head"
    void layer_top(std::string_view word = "Layer") { add({PY_Report_Item::Kind::Layer_Top, word, 0.0, 0, {}}); }
    void curve_depths() { add({PY_Report_Item::Kind::Curve_Depths, {}, 0.0, 0, {}}); }
    void slope_lines() { add({PY_Report_Item::Kind::Slope_Lines, {}, 0.0, 0, {}}); }
    void plot_line7(std::string_view name_text) { add({PY_Report_Item::Kind::Plot_Line7, name_text, 0.0, 0, {}}); }
    void table_header() { add({PY_Report_Item::Kind::Table_Header, {}, 0.0, 0, {}}); }
    void line(std::string_view text = {}) { add({PY_Report_Item::Kind::Line, text, 0.0, 0, {}}); }
    void points() { add({PY_Report_Item::Kind::Points, {}, 0.0, 0, {}}); }
    void real_e(std::string_view label, double value, int decimals, std::string_view unit = {}) {
        add({PY_Report_Item::Kind::Real_E, label, value, decimals, unit});
    }
    void real_width(std::string_view label, double value, std::string_view unit = {}) {
        add({PY_Report_Item::Kind::Real_Width, label, value, 12, unit});
    }
    // "<before> L <after>" with a depth in working units.
    void layer_depth(std::string_view before, std::string_view after, double depth) {
        add({PY_Report_Item::Kind::Layer_Depth, before, depth, 3, after});
    }

private:
    void add(const PY_Report_Item& it) {
        if (count < kMaxItems) item[count++] = it;
    }
};

constexpr std::size_t kPYCurveBytes = 256;

template <class C>
concept PY_Curve =
    std::is_trivially_copyable_v<C> && std::is_default_constructible_v<C> && sizeof(C) <= kPYCurveBytes &&
    alignof(C) <= alignof(std::max_align_t) &&
    requires(const C& c, C& out, const PY_Node& n, PY_Warnings& w, PY_Report& r, double y, int i) {
        { C::Build(n, out, w) } -> std::same_as<bool>;
        { c.p(y) } -> std::same_as<double>;
        { c.Uses_Limiting_Modulus(y) } -> std::same_as<bool>;
        { c.Limiting_Modulus(y, y) } -> std::same_as<double>;
        { c.Printed_Point(i, y, y) } -> std::same_as<PY_Point>;
        { c.Report(n, r) } -> std::same_as<void>;
    };

// Values closer than this to 0 give no direction on sloping ground.
inline constexpr double kNoDirection = 1e-20;

// Below this deflection a curve's initial line is its modulus: the secant
// has no meaning at rest.
inline constexpr double kAtRest = 1e-14;

// The side of a deflection d by the framework's bands: within 1e-20 of zero
// it has none.
inline Deflection_Side Deflection_Side_Of(double d) {
    if (std::fabs(d) <= kNoDirection) return Deflection_Side::Zero;
    if (d > kNoDirection) return Deflection_Side::Positive;
    if (d < -kNoDirection) return Deflection_Side::Negative;
    return Deflection_Side::Not_A_Number;
}

// A criterion as each soil model names it (soil/soil_model_curves.h): its
// curve type, seen through plain function pointers, and what the driver does
// on its behalf.
struct PY_Curve_Kind {
    // The curve depends on the side of the slope the node moves to, and the
    // criterion prints a curve per direction on sloping ground.
    bool directional = false;
    // The side of a deflection d on a ground of effective slope `slope` for
    // this criterion, where its own bands differ from Deflection_Side_Of
    // (nullptr: those). Curves are kept by side, so a curve must depend on the
    // deflection only through this side.
    Deflection_Side (*side_of)(double d, double slope) = nullptr;
    // What a soil modulus that is not a number does (nullptr: it is stored as
    // it is): write the criterion's message and return false when that ends
    // the run. `limiting`: the limiting modulus, not the secant.
    bool (*not_a_number)(const void* curve, const PY_Node&, bool limiting) = nullptr;
    // The curve is taken at the deflection relative to the moving soil, and
    // the soil movement loads the node. False: at the pile's own deflection,
    // and the node keeps its distributed load alone.
    bool relative_to_soil = true;

    bool (*build)(const PY_Node&, void* curve, PY_Warnings&) = nullptr;
    double (*modulus)(const void* curve, double y, double pm, double ym, bool& limiting) = nullptr;
    PY_Point (*point)(const void* curve, int i, double pm, double ym) = nullptr;
    void (*report)(const void* curve, const PY_Node&, PY_Report&) = nullptr;
    // Once per call, before the node loop (nullptr: nothing); false ends the run.
    bool (*enter)(int L) = nullptr;
    // What a stored soil modulus that is a number must satisfy (nullptr:
    // anything): write the criterion's message and return false when it ends
    // the run.
    bool (*check_modulus)(const void* curve, const PY_Node&, double Es) = nullptr;
    // The ultimate resistance on level ground (nullptr: none the layering
    // corrections count).
    PY_Level_Resistance (*level_resistance)(const PY_Level_Soil&) = nullptr;
    // The curve reads the pile's EI (PY_Node::EI); the others are given a
    // NaN there.
    bool reads_ei = false;
    // The solution pass over nodes first..last of layer L, with this curve's
    // modulus compiled into the driver's node loop; false when it ended the run.
    bool (*solve)(const PY_Curve_Kind& kind, int L, int first, int last) = nullptr;
    // The bytes of a built curve: two builds from the same node are the same
    // curve when these are.
    std::size_t curve_bytes = 0;
};

namespace py_detail {
template <PY_Curve C>
const C& As(const void* p) {
    return *std::launder(static_cast<const C*>(p));
}
// A curve is made on zeroed bytes, so that two builds of one curve are the
// same bytes, the padding between its members included.
template <PY_Curve C>
bool Build(const PY_Node& n, void* p, PY_Warnings& w) {
    std::memset(p, 0, sizeof(C));
    return C::Build(n, *std::construct_at(static_cast<C*>(p)), w);
}
template <PY_Curve C>
double Modulus(const void* p, double y, double pm, double ym, bool& limiting) {
    const C& c = As<C>(p);
    limiting = c.Uses_Limiting_Modulus(y);
    return limiting ? c.Limiting_Modulus(pm, ym) : pm * c.p(y) / (ym * y);
}
// Below kAtRest a curve's initial line is its modulus only while the curve
// follows it there: where the curve at y lies below kLineLeftShare of the
// line (a modulus so stiff that the curve has reached its ultimate
// resistance within kAtRest, which the line would have a node carry many
// times over; a curve that rises from rest below its line), the node takes
// the curve's own secant. Line and curve are compared without the
// multipliers. Out of the passes' node loop: such nodes are few.
inline constexpr double kLineLeftShare = 0.5;
template <PY_Curve C>
[[gnu::noinline, gnu::cold]] double At_Rest_Modulus(const C& c, double y, double pm, double ym, double line, bool& limiting) {
    const double py = c.p(y);
    if (!(py < kLineLeftShare * c.Limiting_Modulus(1.0, 1.0) * y)) return line;
    limiting = false;
    return pm * py / (ym * y);
}
// The modulus a solution pass stores: Modulus, the curve's secant where it
// has left its line at rest.
template <PY_Curve C>
double Solution_Modulus(const void* p, double y, double pm, double ym, bool& limiting) {
    const double Es = Modulus<C>(p, y, pm, ym, limiting);
    if (limiting && y > 0.0 && y < kAtRest) [[unlikely]] return At_Rest_Modulus(As<C>(p), y, pm, ym, Es, limiting);
    return Es;
}
template <PY_Curve C>
PY_Point Point(const void* p, int i, double pm, double ym) {
    return As<C>(p).Printed_Point(i, pm, ym);
}
template <PY_Curve C>
void Report(const void* p, const PY_Node& n, PY_Report& r) {
    As<C>(p).Report(n, r);
}
template <PY_Curve C>
bool Not_A_Number(const void* p, const PY_Node& n, bool limiting) {
    return As<C>(p).Not_A_Number(n, limiting);
}
template <PY_Curve C>
bool Check_Modulus(const void* p, const PY_Node& n, double Es) {
    return As<C>(p).Check_Modulus(n, Es);
}
template <class C>
concept Checks_Modulus = requires(const C& c, const PY_Node& n, double Es) {
    { c.Check_Modulus(n, Es) } -> std::same_as<bool>;
};
template <class C>
concept Has_Entry = requires(int L) {
    { C::Enter(L) } -> std::same_as<bool>;
};
template <class C>
concept Has_Level_Resistance = requires(const PY_Level_Soil& s) {
    { C::Level_Resistance(s) } -> std::same_as<PY_Level_Resistance>;
};
template <class C>
concept Reads_EI = C::kReadsEI;
template <class C>
concept Checks_Not_A_Number = requires(const C& c, const PY_Node& n, bool limiting) {
    { c.Not_A_Number(n, limiting) } -> std::same_as<bool>;
};
using Side_Function = Deflection_Side (*)(double d, double slope);
template <PY_Curve C, Side_Function Side>
bool Solve_Layer(const PY_Curve_Kind& kind, int L, int first, int last);
}  // namespace py_detail

// Side: the criterion's own side of a deflection (PY_Curve_Kind::side_of),
// given here so that the node loop calls it directly.
template <PY_Curve C, py_detail::Side_Function Side = nullptr>
constexpr PY_Curve_Kind Make_PY_Curve_Kind(bool directional, bool relative_to_soil = true) {
    constexpr Deflection_Side (*side_of)(double, double) = Side;
    bool (*not_a_number)(const void*, const PY_Node&, bool) = nullptr;
    bool (*enter)(int) = nullptr;
    bool (*check_modulus)(const void*, const PY_Node&, double) = nullptr;
    PY_Level_Resistance (*level_resistance)(const PY_Level_Soil&) = nullptr;
    if constexpr (py_detail::Checks_Not_A_Number<C>) not_a_number = py_detail::Not_A_Number<C>;
    if constexpr (py_detail::Has_Entry<C>) enter = C::Enter;
    if constexpr (py_detail::Checks_Modulus<C>) check_modulus = py_detail::Check_Modulus<C>;
    if constexpr (py_detail::Has_Level_Resistance<C>) level_resistance = C::Level_Resistance;
    return {directional,          side_of,
            not_a_number,         relative_to_soil,
            py_detail::Build<C>,  py_detail::Solution_Modulus<C>,
            py_detail::Point<C>,  py_detail::Report<C>,
            enter,                check_modulus,
            level_resistance,     py_detail::Reads_EI<C>,
            py_detail::Solve_Layer<C, Side>, sizeof(C)};
}

// Writes one item of a curve's report block for the curve of node n (also
// for a criterion's own message that repeats its data lines).
void Write_py_Report_Item(const PY_Report_Item& it, const PY_Node& n);

// The driver: criterion `kind` over the nodes of layer L, in the mode and
// with the set-up data the caller has set (py_data(), the run's
// PY_Report_Mode). False when it ended the run.
[[nodiscard]] bool Run_py_Criterion(const PY_Curve_Kind& kind, int L);

// Built curves of the solution passes, by node and side. A slot is valid for
// the generation it was built in, its layer, its rock mark and its criterion;
// in a later generation while its node reads as it did.
struct PY_Curve_Slot {
    unsigned generation = 0;   // 0: empty
    int layer = 0;
    bool rock_above = false;
    const PY_Curve_Kind* kind = nullptr;
    PY_Node node;
    PY_Warnings warnings;
    alignas(std::max_align_t) unsigned char curve[kPYCurveBytes];
};
constexpr int kPYSides = 3;   // Zero, Positive, Negative
struct PY_Curve_Cache {
    unsigned generation = 1;
    OneBased<PY_Curve_Slot, kNodeSlots * kPYSides> slot;
};

// A loading case (or a trial of an optional analysis) starts: its nodes may
// differ from the last case's (another pile length, another elastic EI). The
// next pass keeps a built curve only where its node reads as it did.
void Invalidate_py_Curves();

// Solution mode at node j, after the soil modulus is stored: with soil
// movements, the lateral load term of node j (soil/py_shared.cpp).
void Set_Soil_Movement_Load(int j);

namespace py_detail {

// What the solution pass of a criterion over layer L reads at every node:
// found once per pass.
struct Pass {
    PY_Curve_Cache* cache = nullptr;
    NodeModel* nm = nullptr;
    int L = 0;
    bool rock_above = false;         // a rock layer with nodes lies above the layer
    bool relative_to_soil = false;   // the curve is taken relative to the moving soil
    bool movement_load = false;      // and the soil movement loads the node
    double slope = 0.0;              // the effective slope, for the side a node moves to
};
Pass Start_Pass(const PY_Curve_Kind& kind, int L);

// The side of the slope a node of deflection d moves to, for this criterion.
inline Deflection_Side Side_Of(const PY_Curve_Kind& kind, double d, double slope) {
    return kind.side_of ? kind.side_of(d, slope) : Deflection_Side_Of(d);
}

void Count_Warnings(const PY_Warnings& w);

// The curve of node j for this pass where slot s, of the side the node moves
// to, holds none: the one an earlier case built while the node reads as it
// did, else built now into s. nullptr when the build ended the run.
const PY_Curve_Slot* Build_For_Pass(const PY_Curve_Kind& kind, const Pass& ps, int j, PY_Curve_Slot& s);

// The curve of node j built into s, a slot of the caller's that is not
// cached; false when the build ended the run.
[[nodiscard]] bool Build_Uncached(const PY_Curve_Kind& kind, const Pass& ps, int j, PY_Curve_Slot& s);

// The curve node j of layer L takes for the side it moves to now, built
// into s beside the cache: its warnings recorded in s but not counted, the
// property queries as they were. False when the build ended the run.
[[nodiscard]] bool Build_Quietly(const PY_Curve_Kind& kind, int L, int j, PY_Curve_Slot& s);

// The premise of the cache: a curve is kept while its node reads as it did,
// which holds only while a build reads nothing but its node and what the run
// never changes after its set-up (the job model, the layering corrections).
// Builds node j's curve again, beside the kept one, and compares the two:
// curve bytes and warnings. A difference is Runtime Error 12; false then, or
// when the new build ended the run. A curve whose build wrote to the
// run-message file is not built again (nor kept beyond its loading case). The side values of the property
// queries are as before the build, so the run goes on as without the check.
// Debug and sanitizer builds make it at every use of a kept curve.
[[nodiscard]] bool Check_Kept_Curve(const PY_Curve_Kind& kind, const Pass& ps, int j, const PY_Curve_Slot& kept);

// Solution mode at node n.j: the soil modulus from the curve of type C at
// the node's deflection relative to the soil, then the soil-movement load
// term; the criterion's checks called directly (the kind holds the same
// ones: Make_PY_Curve_Kind sets them from C).
template <PY_Curve C>
[[nodiscard]] inline bool Store_Modulus_Of(const Pass& ps, const PY_Node& n, const void* curve) {
    NodeModel& nm = *ps.nm;
    const int j = n.j;
    const double movement = ps.relative_to_soil ? nm.Node_Soil_Movement[j] : 0.0;
    // Without a y-multiplier the quotient is the deflection itself, and the
    // division is left out.
    const double d = std::fabs(nm.Deflection[j] - movement);
    const double y = n.ym == 1.0 ? d : d / n.ym;
    bool limiting = false;
    const double Es = Solution_Modulus<C>(curve, y, n.pm, n.ym, limiting);
    nm.Soil_Modulus[j] = Es;
    if constexpr (Checks_Not_A_Number<C>) {
        if (std::isnan(Es) && !Not_A_Number<C>(curve, n, limiting)) return false;
    }
    if constexpr (Checks_Modulus<C>) {
        if (!Check_Modulus<C>(curve, n, Es)) return false;
    }
    if (ps.movement_load) Set_Soil_Movement_Load(j);
    return true;
}

// The driver's node loop of a solution pass, for curves of type C whose side
// of a deflection is Side (nullptr: Deflection_Side_Of): each node takes the
// curve of the side it moves to, cached per node and side for the pass (and
// for later cases while its node reads as it did).
template <PY_Curve C, Side_Function Side>
bool Solve_Layer(const PY_Curve_Kind& kind, int L, int first, int last) {
    const Pass ps = Start_Pass(kind, L);
    PY_Curve_Cache& cache = *ps.cache;
    const NodeModel& nm = *ps.nm;
    const bool directional = kind.directional;
    for (int j = first; j <= last; ++j) {
        Deflection_Side side = Deflection_Side::Zero;
        if (directional) {
            if constexpr (Side != nullptr) side = Side(nm.Deflection[j], ps.slope);
            else side = Deflection_Side_Of(nm.Deflection[j]);
        }
        if (side == Deflection_Side::Not_A_Number) {
            // No side to cache a curve by: the curve is built for the pass
            // and dropped.
            PY_Curve_Slot one;
            if (!Build_Uncached(kind, ps, j, one) || !Store_Modulus_Of<C>(ps, one.node, one.curve)) return false;
            continue;
        }
        // Read through the array's const side: a slot is written (and the
        // array's high-water mark kept) only where it is built.
        const int at = (j - 1) * kPYSides + static_cast<int>(side) + 1;
        const PY_Curve_Slot* s = &std::as_const(cache.slot)[at];
        if (s->generation == cache.generation && s->layer == L && s->rock_above == ps.rock_above && s->kind == &kind) {
#if defined(KAVRO_CHECK_CURVE_CACHE)
            if (!Check_Kept_Curve(kind, ps, j, *s)) return false;
#endif
            if (s->warnings.count != 0) Count_Warnings(s->warnings);
        } else if (!(s = Build_For_Pass(kind, ps, j, cache.slot[at]))) {
            return false;
        }
        if (!Store_Modulus_Of<C>(ps, s->node, s->curve)) return false;
    }
    return true;
}

}  // namespace py_detail

}  // namespace kavro
