#include "result_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace kavro::fuzz {

namespace {

constexpr std::string_view kCaseTitle = "Computed Values of Pile Loading and Deflection";
constexpr std::string_view kCaseEnd = "Number of zero deflection points = ";
// The plot tag stands from column 105; the values before it.
constexpr std::size_t kPlotTagColumn = 104;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        out.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return out;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The report writes a case's title from column 18 and its closing count from
// column 1; the job's own texts (title lines, combination names) can hold the
// same words anywhere else.
bool Is_Case_Title(std::string_view line) {
    constexpr std::size_t kTitleColumn = 17;
    return line.size() >= kTitleColumn + kCaseTitle.size() &&
           line.find_first_not_of(' ') == kTitleColumn && line.substr(kTitleColumn, kCaseTitle.size()) == kCaseTitle;
}
bool Is_Case_End(std::string_view line) { return line.rfind(kCaseEnd, 0) == 0; }

// The job's five title lines, echoed as typed under the centred heading
// "Problem Title", its rule and a blank line, are no results: blanked.
void Blank_Title_Lines(std::vector<std::string_view>& report) {
    constexpr std::string_view kHeading = "Problem Title";
    constexpr std::size_t kFirst = 3, kTitleLines = 5;
    for (std::size_t k = 0; k < report.size(); ++k) {
        const std::size_t at = report[k].find_first_not_of(' ');
        if (at == std::string_view::npos || report[k].substr(at) != kHeading) continue;
        for (std::size_t j = k + kFirst; j < k + kFirst + kTitleLines && j < report.size(); ++j) report[j] = {};
        return;
    }
}

// A value that is no number, as the engine's writers print one: the
// report's "Not-a-Number" (cut to its field, at least "Not-a-Nu"), a
// width-0 field's "NaN", an infinity spelt out, or a field of asterisks (a
// full field touches the one before it: no blank need part them).
bool Holds_Non_Number(std::string_view values) {
    if (Contains(values, "Not-a-N") || Contains(values, "NaN") || Contains(values, "**")) return true;
    std::size_t at = 0;
    while (at < values.size()) {
        while (at < values.size() && values[at] == ' ') ++at;
        std::size_t end = at;
        while (end < values.size() && values[end] != ' ') ++end;
        const std::string_view token = values.substr(at, end - at);
        at = end;
        for (std::string_view word : {"nan", "Inf", "inf", "Infinity", "-Infinity", "-inf", "-Inf"})
            if (token == word) return true;
    }
    return false;
}

// Message boxes inside a case's block (the balance warnings) are framed by
// asterisks of their own.
bool Message_Line(std::string_view line) { return Contains(line, "Warning") || Contains(line, "Error"); }

// The balance: a share of the largest term twice the engine's.
constexpr double kBalanceShare = 0.10;
constexpr std::string_view kBalanceWarning = "The computed pile response does not balance the applied loads";
// Distributed lateral loads enter the balance but not the plot.
constexpr std::string_view kNoDistributedLoads = " - No distributed lateral loads are entered";
constexpr std::string_view kLRFDDistributedLoads = "Distributed Lateral Loads for LRFD:";
constexpr std::string_view kNoSoilMovements = " - Loading by lateral soil movements acting on pile not selected";
constexpr std::size_t kPlotField = 15;

// Where the exponent of a printed number starts: at its E, or at the sign
// that stands for it where the exponent has three digits ("0.2000+111");
// npos for none.
std::size_t Exponent_Start(std::string_view text) {
    const std::size_t e = text.find_first_of("Ee");
    if (e != std::string_view::npos) return e;
    const std::size_t sign = text.find_first_of("+-", 1);
    return sign != std::string_view::npos && text[sign - 1] >= '0' && text[sign - 1] <= '9' ? sign : std::string_view::npos;
}

// A number as the report or the plot prints it, with a point or a comma.
bool Read_Number(std::string_view text, double& v) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    s.erase(0, first);
    // strtod reads "0.2000+111" as 0.2: give the exponent its E.
    const std::size_t e = Exponent_Start(s);
    if (e != std::string::npos && s[e] != 'E' && s[e] != 'e') s.insert(e, 1, 'E');
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end != s.c_str() && std::isfinite(v);
}

// A value of a case's head conditions as the report prints it, with half a
// unit of its last printed digit.
struct Printed_Value {
    double value = std::nan("");
    double half_unit = 0.0;
};

Printed_Value Read_Printed(std::string_view text) {
    Printed_Value pv;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return pv;
    text.remove_prefix(first);
    text = text.substr(0, text.find(' '));
    double v = 0.0;
    if (!Read_Number(text, v)) return pv;
    const std::size_t e = Exponent_Start(text);
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find_first_of(".,");
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    double exponent = 0.0;
    if (e != std::string_view::npos && !Read_Number(text.substr(text[e] == 'E' || text[e] == 'e' ? e + 1 : e), exponent))
        return pv;
    pv.value = v;
    pv.half_unit = 0.5 * std::pow(10.0, exponent - decimals);
    return pv;
}

// What a case block of the report tells of its case: its number, and its
// pile-head conditions: the load type and the three values under it (Load 1,
// Load 2 and the axial load); type 0 where the block prints none.
struct Case_Block {
    int c = 0;
    int type = 0;
    Printed_Value load[3];
};

std::vector<Case_Block> Case_Blocks(const std::vector<std::string_view>& report) {
    constexpr std::string_view kNumber = "Load Case Number ";
    constexpr std::string_view kType = "(Loading Type ";
    std::vector<Case_Block> blocks;
    bool in_case = false;
    int values = 3;
    for (const std::string_view line : report) {
        if (Is_Case_Title(line)) {
            blocks.emplace_back();
            in_case = true;
            values = 3;
            continue;
        }
        if (Is_Case_End(line)) in_case = false;
        if (!in_case) continue;
        Case_Block& b = blocks.back();
        const std::size_t number_at = line.find(kNumber);
        if (b.c == 0 && number_at != std::string_view::npos) {
            double c = 0.0;
            if (Read_Number(line.substr(number_at + kNumber.size()), c)) b.c = static_cast<int>(c);
            continue;
        }
        const std::size_t type_at = line.find(kType);
        if (line.rfind("Pile-head conditions are ", 0) == 0 && type_at != std::string_view::npos) {
            b.type = line[type_at + kType.size()] - '0';
            values = 0;
            continue;
        }
        const std::size_t eq = line.find("= ");
        if (values >= 3 || eq == std::string_view::npos) continue;
        b.load[values++] = Read_Printed(line.substr(eq + 2, 12));
    }
    return blocks;
}

// The computed head slope of each case, by case number from 1: the last
// value of its summary record (Line 13).
std::vector<double> Case_Head_Slopes(const std::vector<std::string_view>& plot) {
    std::vector<double> slopes;
    for (const std::string_view line : plot) {
        if (line.size() <= kPlotTagColumn || line.substr(kPlotTagColumn).rfind("Line 13", 0) != 0) continue;
        double s = std::nan("");
        if (!Read_Number(line.substr(4 * kPlotField, kPlotField), s)) s = std::nan("");
        slopes.push_back(s);
    }
    return slopes;
}

// The load types of the input.
constexpr int kShearMoment = 1, kShearSlope = 2, kShearRotationalStiffness = 3, kDeflectionMoment = 4,
              kDeflectionSlope = 5;

// The written rule of each model: vuggy limestone resists the pile's own
// deflection, and a node of a layer without a p-y criterion ("Frz Soil") or
// of no layer has no moving soil behind its spring; every other criterion
// takes its curve relative to the moving soil.
bool Moves_With_Soil(int model) {
    constexpr int kVuggyLimestone = 11, kFrozenSoil = 18;
    return model != 0 && model != kVuggyLimestone && model != kFrozenSoil;
}

// The first node whose printed soil reaction is not -Es (y - ys), or -Es y
// where the node's soil does not move, as "case k node i: ...", or "".
std::string Misprinted_Soil_Reaction(const std::vector<std::vector<Plot_Node>>& plot,
                                     const std::vector<Case_State>& cases) {
    if (plot.size() != cases.size())
        return "the plot holds " + std::to_string(plot.size()) + " loading cases, the engine wrote " +
               std::to_string(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case_State& cs = cases[k];
        const std::vector<Plot_Node>& n = plot[k];
        if (n.size() != cs.nodes.size())
            return "case " + std::to_string(cs.c) + ": " + std::to_string(n.size()) + " node records of " +
                   std::to_string(cs.nodes.size()) + " nodes";
        for (std::size_t i = 0; i < n.size(); ++i) {
            const Node_State& s = cs.nodes[i];
            const bool moves = cs.movements && Moves_With_Soil(s.model);
            double want = moves ? -(s.y - s.ys) * s.Es : -s.Es * s.y;
            if (std::isnan(want) && s.y == 0.0) want = 0.0;
            if (!std::isfinite(want)) continue;
            // Seven printed digits; below 1e-20 the plot prints 0.
            const double tolerance = 1e-6 * (std::fabs(s.Es * s.y) + std::fabs(s.Es * s.ys)) + 1e-20;
            if (std::fabs(n[i].p - want) > tolerance)
                return "case " + std::to_string(cs.c) + " node " + std::to_string(i + 1) + ": soil reaction " +
                       std::to_string(n[i].p) + ", not " + (moves ? "-Es (y - ys) = " : "-Es y = ") +
                       std::to_string(want);
        }
    }
    return "";
}

// The share of the soil's load by which the springs of a recorded state may
// miss their curves: a converged state misses by a few thousandths at the
// usual tolerance and by less than half at the loosest; springs that held
// the pile still while they crept missed by nearly all of it.
constexpr double kSpringCurveShare = 0.5;

// The first recorded state whose springs miss their p-y curves by more than
// kSpringCurveShare of the soil's load, as "case k: ...", or "".
std::string Springs_Off_Curves(const std::vector<Case_State>& cases) {
    for (const Case_State& cs : cases) {
        const std::size_t N = cs.nodes.size();
        if (N < 2 || !(cs.h > 0.0)) continue;
        double gap = 0.0, springs = 0.0, curves = 0.0, loads = 0.0;
        bool recorded = false;
        for (std::size_t i = 0; i < N; ++i) {
            const Node_State& s = cs.nodes[i];
            const double w = (i == 0 || i + 1 == N) ? cs.h / 2.0 : cs.h;
            loads += std::fabs(s.distributed) * w;
            if (!s.curve_recorded) continue;
            recorded = true;
            const double d = Moves_With_Soil(s.model) ? s.y - s.ys : s.y;
            if (d == 0.0) continue;
            gap += std::fabs((s.curve_Es - s.Es) * d) * w;
            springs += std::fabs(s.Es * d) * w;
            curves += std::fabs(s.curve_Es * d) * w;
        }
        const double scale = std::max({springs, curves, loads});
        if (recorded && gap > kSpringCurveShare * scale)
            return "case " + std::to_string(cs.c) + ": the springs miss their p-y curves by " + std::to_string(gap) +
                   " of a soil load of " + std::to_string(scale);
    }
    return "";
}

// Whether a recorded case has the nodes and increment its curvatures need.
bool Has_Curvatures(const Case_State& cs) { return cs.nodes.size() >= 3 && cs.h > 0.0; }

// The curvature of node i (1-based, below the tip) of a recorded case,
// |y(i-1) - 2y(i) + y(i+1)| / h^2, y(0) the imaginary node above the head.
double Recorded_Curvature(const Case_State& cs, std::size_t i) {
    auto y = [&cs](std::size_t j) { return j == 0 ? cs.y0 : cs.nodes[j - 1].y; };
    return std::fabs(y(i - 1) - 2.0 * y(i) + y(i + 1)) / (cs.h * cs.h);
}

// The first node of a written case that carries more than its section's
// capacity (within its curve the largest moment of the curve, past its end
// the moment where it ends: only an EI its own curve did not give it takes
// it further), or that lies
// past the end of its curve where the axial load turns the pile above it
// over, as "case k node i: ...", or "".
std::string Hinge_Without_Solution(const std::vector<Case_State>& cases) {
    for (const Case_State& cs : cases) {
        if (!Has_Curvatures(cs)) continue;
        const std::vector<Node_State>& n = cs.nodes;
        const std::size_t N = n.size();
        for (std::size_t i = 1; i < N; ++i) {
            const Node_State& s = n[i - 1];
            if (!(s.curve_end_curvature > 0.0)) continue;
            const double phi = Recorded_Curvature(cs, i);
            const double M = std::fabs(s.EI) * phi;
            // A converged case holds every node to its capacity within one
            // percent, whatever its tolerance.
            const bool past_end = phi >= s.curve_end_curvature;
            const double capacity = past_end ? s.curve_end_moment : std::max(s.curve_largest_moment, s.curve_end_moment);
            if (M > 1.01 * capacity)
                return "case " + std::to_string(cs.c) + " node " + std::to_string(i) + ": moment " +
                       std::to_string(M) + " above the section's capacity " + std::to_string(capacity);
            if (!past_end) continue;
            const bool turns = cs.load_type == 1 || cs.load_type == 3;
            if (!turns || !(cs.axial > 0.0) || i < 2) continue;
            const double depth = (i - 1) * cs.h;
            double resisting = cs.rot_stiffness;
            for (std::size_t k = 1; k < i; ++k) {
                const double arm = depth - (k - 1) * cs.h;
                resisting += n[k - 1].Es * cs.h * arm * arm;
            }
            if (resisting <= cs.axial * depth)
                return "case " + std::to_string(cs.c) + " node " + std::to_string(i) +
                       ": past the end of its curve, the pile above it turned over by the axial load";
        }
    }
    return "";
}

constexpr std::string_view kPastPeakWarning = "**** Warning - Pile Section Past Its Peak ****";

// The nodes the report's warnings of a section past its peak list for case
// c: after each warning's heading, the line "The converged state of ... case
// c bends ...", then one line "   node i, ..." per node.
std::vector<int> Nodes_Named_Past_Peak(const std::vector<std::string_view>& rep, std::string_view kind, int c) {
    std::vector<int> named;
    const std::string of_case = std::string(kind) + std::to_string(c) + " bends ";
    for (std::size_t k = 0; k + 2 < rep.size(); ++k) {
        if (rep[k] != kPastPeakWarning || !Contains(rep[k + 2], of_case)) continue;
        for (std::size_t r = k + 3; r < rep.size(); ++r) {
            constexpr std::string_view kRow = "   node ";
            if (rep[r].rfind(kRow, 0) != 0) {
                if (rep[r].empty()) break;
                continue;
            }
            named.push_back(std::atoi(std::string(rep[r].substr(kRow.size())).c_str()));
        }
    }
    return named;
}

// The first node of a recorded case past the peak of its curve, by more
// than one percent of the peak's curvature on a curve that falls by more
// than one percent, that the report does not name, as "case k node i: ...",
// or "".
std::string Past_Peak_Not_Named(const std::vector<Case_State>& cases, const std::vector<std::string_view>& rep,
                                std::string_view kind) {
    for (const Case_State& cs : cases) {
        if (!Has_Curvatures(cs)) continue;
        const std::vector<Node_State>& n = cs.nodes;
        const std::size_t N = n.size();
        std::vector<int> named;
        bool named_read = false;
        for (std::size_t i = 1; i < N; ++i) {
            const Node_State& s = n[i - 1];
            if (!(s.curve_peak_curvature > 0.0) || !(s.curve_largest_moment > 1.01 * s.curve_end_moment)) continue;
            if (i == 2 && cs.node2_with_head) continue;
            const double phi = Recorded_Curvature(cs, i);
            if (!(phi > 1.01 * s.curve_peak_curvature)) continue;
            if (!named_read) {
                named = Nodes_Named_Past_Peak(rep, kind, cs.c);
                named_read = true;
            }
            if (std::find(named.begin(), named.end(), static_cast<int>(i)) == named.end())
                return "case " + std::to_string(cs.c) + " node " + std::to_string(i) + ": curvature " +
                       std::to_string(phi) + " past its curve's peak at " + std::to_string(s.curve_peak_curvature) +
                       ", not named in the report";
        }
    }
    return "";
}

// The heading of the warning of a state that met the tolerance before it
// settled.
constexpr std::string_view kUnsettledWarning = "**** Warning - Converged State Not Settled ****";

// Whether the report's warnings of a state not settled name case c, by the
// line after the heading, "The state of ... case c met ...".
bool Named_Unsettled(const std::vector<std::string_view>& rep, std::string_view kind, int c) {
    const std::string of_case = std::string(kind) + std::to_string(c) + " met the convergence tolerance";
    for (std::size_t k = 0; k + 2 < rep.size(); ++k)
        if (rep[k] == kUnsettledWarning && Contains(rep[k + 2], of_case)) return true;
    return false;
}

// The remainder a settled state may leave: its share of the largest
// deflection, and at the least a tenth of the tolerance up to a millionth
// of an inch.
constexpr double kSettledShare = 0.0075;
constexpr double kMillionthInch = 1e-6, kMetresPerInch = 0.0254;

// The first recorded state whose iteration had not settled, by its last
// four passes, that the report's warning does not name, as "case k: ...",
// or "".
std::string Unsettled_Not_Named(const std::vector<Case_State>& cases, const std::vector<std::string_view>& rep,
                                std::string_view kind) {
    for (const Case_State& cs : cases) {
        const std::size_t N = cs.nodes.size();
        bool recorded = N > 0;
        for (const std::vector<double>& pass : cs.passes) recorded = recorded && pass.size() == N;
        if (!recorded) continue;
        bool ends_there = true;
        for (std::size_t i = 0; i < N; ++i) ends_there = ends_there && cs.passes[0][i] == cs.nodes[i].y;
        if (!ends_there) continue;
        // The changes of the last three passes, newest first, and the rate
        // of each against the one before it.
        std::vector<double> change[3];
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < N; ++i) change[k].push_back(cs.passes[k][i] - cs.passes[k + 1][i]);
        auto rate = [&](int k) {
            double dot = 0.0, square = 0.0;
            for (std::size_t i = 0; i < N; ++i) {
                dot += change[k][i] * change[k + 1][i];
                square += change[k + 1][i] * change[k + 1][i];
            }
            return square > 0.0 ? dot / square : 0.0;
        };
        double D = 0.0, largest = 0.0;
        for (std::size_t i = 0; i < N; ++i) {
            D = std::max(D, std::fabs(change[0][i]));
            largest = std::max(largest, std::fabs(cs.nodes[i].y));
        }
        if (D <= 1e-9 * largest) continue;   // the round-off of the solution
        const double r = std::max(rate(0), rate(1));
        const double least = std::min(0.1 * cs.tolerance, cs.metres ? kMillionthInch * kMetresPerInch : kMillionthInch);
        // D |r| + D |r|^2 + ... for a rate below 1 (signed: a swing back
        // closes from both sides).
        const double remaining = r < 1.0 ? D * std::fabs(r) / (1.0 - r) : std::numeric_limits<double>::infinity();
        if (remaining <= std::max(kSettledShare * largest, least) * (1.0 + 1e-9)) continue;
        if (Named_Unsettled(rep, kind, cs.c)) continue;
        return "case " + std::to_string(cs.c) + ": " + std::to_string(remaining) +
               " still to go at a rate of " + std::to_string(r) + " against a largest deflection of " +
               std::to_string(largest) + ", with no warning of a state not settled";
    }
    return "";
}

// Whether a computed value meets the applied one: to the printed digits of
// the applied value, seven digits of the computed one (which prints as 0
// below 1e-20), and the round-off of the differences of the deflections it
// is computed from (`difference`).
bool Meets(double computed, const Printed_Value& applied, double factor, double difference) {
    const double want = applied.value * factor;
    const double tolerance = applied.half_unit * std::fabs(factor) +
                             1e-6 * std::max(std::fabs(computed), std::fabs(want)) + difference + 1e-20;
    return std::fabs(computed - want) <= tolerance;
}

// The first case whose node 1 does not carry the loads its head conditions
// apply, as "case k: ...", or "". The slope of a case is its summary
// record's. A deflection-and-slope head's deflection is the applied one plus
// the soil movement at the head (`head_movement` by case, NaN where not
// known); a deflection-and-moment head's is the applied one alone.
std::string Head_Loads_Not_Met(const std::vector<std::vector<Plot_Node>>& cases, const std::vector<Case_Block>& blocks,
                               const std::vector<double>& slopes, const std::vector<double>& head_movement) {
    for (std::size_t k = 0; k < cases.size() && k < blocks.size(); ++k) {
        const Case_Block& b = blocks[k];
        const std::vector<Plot_Node>& n = cases[k];
        if (b.type < kShearMoment || b.type > kDeflectionSlope || n.size() < 3 || std::isnan(b.load[0].value) ||
            std::isnan(b.load[1].value))
            continue;
        const Plot_Node& head = n[0];
        const double h = n[1].depth - n[0].depth;
        // The round-off of the differences of the head's deflections that
        // the slope, moment and shear are computed from, where the applied
        // value is small beside their terms.
        const double y_max = std::max({std::fabs(n[0].y), std::fabs(n[1].y), std::fabs(n[2].y)});
        const double slope_roundoff = 1e-10 * y_max / h;
        const double moment_roundoff = 1e-10 * std::fabs(head.EI) * y_max / (h * h);
        const double shear_roundoff = moment_roundoff / h;
        const bool slope_known = b.c >= 1 && static_cast<std::size_t>(b.c) <= slopes.size();
        const double S = slope_known ? slopes[b.c - 1] : std::nan("");
        std::string unmet;
        if (b.type <= kShearRotationalStiffness) {
            if (!Meets(head.V, b.load[0], 1.0, shear_roundoff)) unmet = "shear " + std::to_string(head.V);
        } else {
            const double ys = b.type == kDeflectionMoment ? 0.0 : k < head_movement.size() ? head_movement[k] : std::nan("");
            if (!std::isnan(ys) && !Meets(head.y - ys, b.load[0], 1.0, 1e-6 * std::fabs(ys)))
                unmet = "deflection " + std::to_string(head.y);
        }
        if (unmet.empty()) {
            if (b.type == kShearMoment || b.type == kDeflectionMoment) {
                if (!Meets(head.M, b.load[1], 1.0, moment_roundoff)) unmet = "moment " + std::to_string(head.M);
            } else if (b.type == kShearRotationalStiffness) {
                // The slope is known to the round-off of the deflections it
                // is a difference of, and prints as 0 below 1e-20: M = Kr S
                // is known to Kr times both (a stiffness that fixes the head,
                // deflections far beyond the pile's size).
                const double slope_unknown = std::fabs(b.load[1].value) * (slope_roundoff + 1e-20);
                if (!std::isnan(S) && !Meets(head.M, b.load[1], S, moment_roundoff + slope_unknown))
                    unmet = "moment " + std::to_string(head.M) + " at slope " + std::to_string(S);
            } else if ((b.type == kShearSlope || b.type == kDeflectionSlope) && !std::isnan(S) &&
                       !Meets(S, b.load[1], 1.0, slope_roundoff)) {
                unmet = "slope " + std::to_string(S);
            }
        }
        if (!unmet.empty()) return "case " + std::to_string(b.c) + ": node 1 " + unmet + " against the applied loads";
    }
    return "";
}

// The shear of the head's own finite-difference equation, (M(2) - M(0)) / 2h
// + Q S, from the printed results: the one the pile's loads balance under the
// trapezoid rule. A deflection-and-slope head (load type 5) prints its shear
// as one-sided differences of the moments and of the deflections below the
// head, (4 M(2) - 3 M(1) - M(3)) / 2h + Q (4 y(2) - 3 y(1) - y(3)) / 2h; by
// the equations of nodes 1 and 2 that is the head equation's shear plus h/2
// (r(1) - r(2)), r the load per length (here the soil reaction).
double Head_Equation_Shear(const std::vector<Plot_Node>& n, int type) {
    if (type != kDeflectionSlope) return n[0].V;
    const double h = n[1].depth - n[0].depth;
    return n[0].V - 0.5 * h * (n[0].p - n[1].p);
}

// The load type and axial load of each case: its report block's, else what
// the engine held (NaN axial load and type 0 where neither tells).
struct Case_Head {
    int type = 0;
    double axial = std::nan("");
};

// The first case that does not balance, as "case k: ...", or "". A case of
// unknown load type is not judged (load type 5 balances another head shear
// than it prints), nor its moments without its axial load.
std::string Unbalanced_Case(const std::vector<std::vector<Plot_Node>>& cases, const std::vector<Case_Head>& heads) {
    for (std::size_t c = 0; c < cases.size() && c < heads.size(); ++c) {
        const std::vector<Plot_Node>& n = cases[c];
        if (n.size() < 3 || heads[c].type == 0) continue;
        const Plot_Node& head = n.front();
        const Plot_Node& tip = n.back();
        const double Q = heads[c].axial;
        double soil = 0.0, soil_abs = 0.0, moment = 0.0, moment_abs = 0.0;
        for (std::size_t k = 0; k + 1 < n.size(); ++k) {
            const double dz = n[k + 1].depth - n[k].depth;
            const double z0 = n[k].depth - head.depth, z1 = n[k + 1].depth - head.depth;
            soil += 0.5 * (n[k].p + n[k + 1].p) * dz;
            soil_abs += 0.5 * (std::fabs(n[k].p) + std::fabs(n[k + 1].p)) * dz;
            moment += 0.5 * (z0 * n[k].p + z1 * n[k + 1].p) * dz;
            moment_abs += 0.5 * (std::fabs(z0 * n[k].p) + std::fabs(z1 * n[k + 1].p)) * dz;
        }
        const double V = Head_Equation_Shear(n, heads[c].type);
        const double L = tip.depth - head.depth;
        // The plot prints a value below 1e-20 as 0: a pile whose loads are
        // that small is judged to what the printed values can tell.
        constexpr double kPrintFloor = 1e-20;
        const double force = V + soil - tip.V;
        const double force_scale = std::max({std::fabs(V), std::fabs(tip.V), soil_abs});
        if (std::fabs(force) > kBalanceShare * force_scale + kPrintFloor * (L + 2.0))
            return "case " + std::to_string(c + 1) + ": lateral forces " + std::to_string(force) + " of " +
                   std::to_string(force_scale);
        if (std::isnan(Q)) continue;
        const double couple = Q * (tip.y - head.y);
        const double sum = head.M + L * tip.V - moment - couple;
        const double scale = std::max({std::fabs(head.M), std::fabs(L * tip.V), moment_abs, std::fabs(couple)});
        if (std::fabs(sum) > kBalanceShare * scale + kPrintFloor * (0.5 * L * L + L + 1.0 + 2.0 * std::fabs(Q)))
            return "case " + std::to_string(c + 1) + ": moments " + std::to_string(sum) + " of " + std::to_string(scale);
    }
    return "";
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Oracle_Verdict Judge_Run(int result, std::string_view report, std::string_view plot,
                         const std::vector<Case_State>* cases, const std::vector<Case_State>* steps) {
    Oracle_Verdict v;
    if (result > 0) return v;   // an error ended the run: its results are not claimed
    std::vector<std::string_view> rep = Lines(report);
    Blank_Title_Lines(rep);
    bool in_case = false;
    for (std::size_t k = 0; k < rep.size(); ++k) {
        const std::string_view line = rep[k];
        if (Is_Case_Title(line)) in_case = true;
        if (!in_case) continue;
        if (!Message_Line(line) && Holds_Non_Number(line)) {
            v.finding = true;
            v.where = "report line " + std::to_string(k + 1) + ": " + std::string(line);
            return v;
        }
        if (Is_Case_End(line)) in_case = false;
    }
    const std::vector<std::string_view> plt = Lines(plot);
    for (std::size_t k = 0; k < plt.size(); ++k) {
        const std::string_view line = plt[k];
        if (line.size() <= kPlotTagColumn) continue;
        const std::string_view tag = line.substr(kPlotTagColumn);
        if (tag.rfind("Line 10(", 0) != 0 && tag.rfind("Line 13", 0) != 0) continue;
        if (Holds_Non_Number(line.substr(0, kPlotTagColumn))) {
            v.finding = true;
            v.where = "plot line " + std::to_string(k + 1) + ": " + std::string(line);
            return v;
        }
    }
    const std::vector<std::vector<Plot_Node>> nodes = Plot_Case_Nodes(plot);
    auto found = [&v](const std::string& what, const std::string& where) {
        if (where.empty()) return false;
        v.finding = true;
        v.where = what + where;
        return true;
    };
    if (cases && found("soil reaction of ", Misprinted_Soil_Reaction(nodes, *cases))) return v;
    if (cases && found("hinge of ", Hinge_Without_Solution(*cases))) return v;
    if (cases && found("springs of ", Springs_Off_Curves(*cases))) return v;
    if (steps && found("springs of optional-analysis step: ", Springs_Off_Curves(*steps))) return v;
    if (cases && found("section past its peak in ", Past_Peak_Not_Named(*cases, Lines(report), " case "))) return v;
    if (cases && found("state not settled in ", Unsettled_Not_Named(*cases, Lines(report), " case "))) return v;
    if (steps && found("state not settled in optional-analysis step: ", Unsettled_Not_Named(*steps, Lines(report), " ")))
        return v;
    if (steps && found("hinge of optional-analysis step: ", Hinge_Without_Solution(*steps))) return v;
    // A step is named by its analysis's words ("pushover case 3", "pile
    // buckling trial 4") and its number.
    if (steps && found("section past its peak in optional-analysis step: ", Past_Peak_Not_Named(*steps, Lines(report), " ")))
        return v;
    if (Contains(report, kBalanceWarning)) return v;

    const std::vector<Case_Block> blocks = Case_Blocks(rep);
    std::vector<double> head_movement(nodes.size(), Contains(report, kNoSoilMovements) ? 0.0 : std::nan(""));
    std::vector<Case_Head> heads(nodes.size());
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (cases && k < cases->size()) {
            const Case_State& cs = (*cases)[k];
            if (!cs.nodes.empty()) head_movement[k] = cs.movements ? cs.nodes.front().ys : 0.0;
            heads[k] = {cs.load_type, cs.axial};
        }
        if (k < blocks.size() && blocks[k].type != 0) {
            heads[k].type = blocks[k].type;
            if (!std::isnan(blocks[k].load[2].value)) heads[k].axial = blocks[k].load[2].value;
        }
    }
    if (found("pile-head loads of ", Head_Loads_Not_Met(nodes, blocks, Case_Head_Slopes(plt), head_movement))) return v;
    if (!Contains(report, kNoDistributedLoads) || Contains(report, kLRFDDistributedLoads)) return v;
    found("balance of ", Unbalanced_Case(nodes, heads));
    return v;
}

std::vector<std::vector<Plot_Node>> Plot_Case_Nodes(std::string_view plot) {
    std::vector<std::vector<Plot_Node>> cases;
    for (const std::string_view line : Lines(plot)) {
        if (line.size() <= kPlotTagColumn || line.substr(kPlotTagColumn).rfind("Line 10(", 0) != 0) continue;
        double v[6];
        bool read = true;
        for (std::size_t k = 0; k < 6 && read; ++k) read = Read_Number(line.substr(kPlotField * k, kPlotField), v[k]);
        if (!read) continue;
        if (line.substr(kPlotTagColumn).rfind("Line 10(  1)", 0) == 0 || cases.empty()) cases.emplace_back();
        cases.back().push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    return cases;
}

Oracle_Verdict Judge_Job_Files(int result, const std::filesystem::path& report_file,
                               const std::filesystem::path& plot_file, const std::vector<Case_State>* cases,
                               const std::vector<Case_State>* steps) {
    return Judge_Run(result, Read(report_file), Read(plot_file), cases, steps);
}

}  // namespace kavro::fuzz
