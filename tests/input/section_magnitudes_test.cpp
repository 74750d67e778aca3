// Every value of every section type's lines set to -1 in an otherwise sound
// one-section job with a loading case and the bending analysis, so that every
// check of section values runs: a value that is a magnitude ends the run
// with the error of the check that owns it (Input Error 74 after "END", or
// Input Error 52 and the bar-placement errors where the section is set up or
// read), naming it; a signed value (a coordinate, a cage offset, a thrust)
// runs. Counts, codes and text lines have tests of their own and are not
// varied here, but for the strand layout, a code whose -1 the section's
// set-up refuses with Input Error 52. The types come from the reader's table of section types, and
// the lines of each from its row (size, dimension lines, body), so a type
// added there without lines here fails.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "section/section_types.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

// What -1 at a position does: the run ends with `result` and its block holds
// the line "Section 1: <text> = -1.000 is out of range." (text empty: the
// block is not looked for), or, with result 0, the input is accepted.
struct Expect {
    int result = 0;
    std::string text;
};
Expect E74(const std::string& name) { return {174, name}; }
Expect E52(const std::string& name) { return {152, name}; }
Expect Runs() { return {}; }

// One input line: its values, each with the outcome of -1 there; a line of
// text or a count or code holds no varied position (varied = false).
struct Value {
    std::string sound;
    Expect minus_one;
    bool varied = true;
};
using Line = std::vector<Value>;
using Lines = std::vector<Line>;

Line V(const std::string& sound, Expect e) { return {{sound, e}}; }
Line Fixed(const std::string& text) { return {{text, {}, false}}; }

void Append(Lines& to, const Lines& from) { to.insert(to.end(), from.begin(), from.end()); }

Lines Concrete(bool override_tension) {
    Lines l = {V("5000", E52("Compressive Strength of Concrete")), V("0.75", E74("maximum aggregate size"))};
    if (override_tension) {
        l.push_back(Fixed("Override concrete tensile strength"));
        l.push_back(V("450", E74("concrete tensile strength")));
    } else {
        l.push_back(Fixed("Use default concrete tensile strength"));
    }
    l.push_back(Fixed("Use internal stress-strain curve for concrete"));
    return l;
}

// Bars on a circle: the cover is the placement's own error (Runtime Error
// 41), the offset of the cage is signed.
Lines Bars_On_Circle() {
    return {Fixed("Rebar Arrangement Not Same As Section Above"), Fixed("Rebar in circle"),
            V("60000", E52("Yield Stress of Reinforcing Bars")),
            V("29000000", E52("Modulus of Elasticity of Reinforcing Bars")),
            Fixed("8"),
            Fixed("1"),
            V("1.0", E74("bar diameter")),
            V("0.79", E52("area of bar 1")),
            V("3.0", {241, ""}),
            V("0.0", Runs())};
}

// Four bars by coordinates: [number, size, diameter, area, x, y]; the number
// and the size are printed only.
Lines Bars_By_Coordinates() {
    Lines l = {Fixed("Rebar Arrangement Not Same As Section Above"), Fixed("Rebar in noncircular pattern"),
               V("60000", E52("Yield Stress of Reinforcing Bars")),
               V("29000000", E52("Modulus of Elasticity of Reinforcing Bars")), Fixed("4")};
    const char* xy[4][2] = {{"-6.4", "-11.4"}, {"6.4", "-11.4"}, {"-6.4", "11.4"}, {"6.4", "11.4"}};
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        l.push_back({{n, {}, false},
                     {"9", {}, false},
                     {"1.128", E74("diameter of bar " + n)},
                     {"1.0", E52("area of bar " + n)},
                     {xy[k - 1][0], Runs()},
                     {xy[k - 1][1], Runs()}});
    }
    return l;
}

// Strands placed by the engine on a circle (layout 0) or a square (1); the
// circle's cover is its placement's own error. The layout is a code, but -1
// names none of the three and would leave the strands unplaced.
Lines Auto_Strands(const char* layout) {
    const bool circle = std::string(layout) == "0";
    return {Fixed("Autoposition strands"), Fixed("1"), Fixed("3"), Fixed("8"),
            V("300000", E74("initial prestressing force")),
            V("0.2", E52("Fraction of Loss of Prestress")),
            V("3", circle ? Expect{241, ""} : E52("strand 1 lies outside the concrete")),
            V(layout, E52("Strand Layout"))};
}

Lines Manual_Strands() {
    return {Fixed("Manually-positioned strands"), Fixed("1"), Fixed("2"),
            V("400000", E74("initial prestressing force")), V("0.15", E52("Fraction of Loss of Prestress")),
            {{"1", {}, false}, {"3", {}, false}, {"-5", Runs()}, {"5", Runs()}},
            {{"2", {}, false}, {"3", {}, false}, {"5", Runs()}, {"-5", Runs()}}};
}

// The size and dimension lines of a type of types 0 to 10 and 13, by its row.
// Bars or strands placed on a circle as they are read meet a diameter of -1
// first: a bar wider than the pile (Runtime Error 39).
Lines Size_And_Dimensions(const Section_Type& row, bool placed_on_circle) {
    Lines l;
    if (row.size == Section_Size::Rectangle) {
        l.push_back(V("30", E74("depth")));
        l.push_back(V("20", E74("pile width")));
    } else if (row.size == Section_Size::Diameter) {
        const bool square = row.square_shape != Slice_Shape::None;
        l.push_back(V(square ? "14" : "30", placed_on_circle ? Expect{239, ""} : E74("pile width")));
    }
    for (Section_Line line : row.lines) {
        switch (line) {
            case Section_Line::Steel_Wall: {
                const bool pipe = row.body == Section_Body::Steel_Pipe;
                l.push_back(V("0.5", E74(pipe ? "wall thickness" : "casing wall thickness")));
                l.push_back(V("36000", E52(pipe ? "Yield Stress of Pipe" : "Yield Stress of Casing")));
                l.push_back(V("29000000", pipe ? E74("steel modulus") : E52("Elastic Modulus of Casing")));
                break;
            }
            case Section_Line::Core:
                l.push_back(V("10", E74("core outside diameter")));
                l.push_back(V("0.5", E74("core wall thickness")));
                l.push_back(V("36000", E52("Yield Stress of Core")));
                l.push_back(V("29000000", E52("Elastic Modulus of Core")));
                break;
            case Section_Line::Void: l.push_back(V("6", E74("void diameter"))); break;
            case Section_Line::Chamfer: l.push_back(V("1.5", E74("corner chamfer"))); break;
        }
    }
    return l;
}

// The lines of an elastic shape after E (and, for type 12, the plastic
// moments), each shape as the reader reads it.
Lines Shape(int shape, bool plastic) {
    Lines l = {Fixed(std::to_string(shape)), V("29000000", E74("elastic modulus"))};
    const bool h = shape == 4 || shape == 5;
    if (plastic) {
        l.push_back(V("9000000", E74("plastic moment at the top")));
        if (!h) l.push_back(V("9000000", E74("plastic moment at the bottom")));
    }
    switch (shape) {
        case 1:
            Append(l, {V("14", E74("width at the top")), V("14", E74("width at the bottom")),
                       V("14", E74("depth at the top")), V("14", E74("depth at the bottom"))});
            break;
        case 2: Append(l, {V("14", E74("diameter at the top")), V("14", E74("diameter at the bottom"))}); break;
        case 3:
            Append(l, {V("24", E74("diameter at the top")), V("24", E74("diameter at the bottom")),
                       V("0.5", E74("wall thickness at the top")), V("0.5", E74("wall thickness at the bottom"))});
            break;
        case 4:
        case 5:
            Append(l, {V("14.7", E74("flange width")), V("13.8", E74("section depth")),
                       V("0.615", E74("flange thickness")), V("0.615", E74("web thickness")),
                       V("26.1", E74("area")), V("904", E74("moment of inertia at the top"))});
            return l;
        case 6:
            Append(l, {V("12", E74("pole diameter at the top")), V("12", E74("pole diameter at the bottom"))});
            break;
    }
    // Inertias that a solid circle of 14 in, a square of 14 in, a 24 in pipe
    // or a 12 in pole would have, near enough.
    const char* area = shape == 1 ? "196" : shape == 3 ? "36.9" : "154";
    const char* inertia = shape == 1 ? "3201" : shape == 3 ? "2549" : "1886";
    Append(l, {V(area, E74("area at the top")), V(area, E74("area at the bottom")),
               V(inertia, E74("moment of inertia at the top")), V(inertia, E74("moment of inertia at the bottom"))});
    if (shape == 6) l.push_back(V("24", E74("diameter of the drilled hole")));
    return l;
}

struct Section_Job {
    std::string what;
    int type;
    Lines lines;
};

// The sound sections of a type: one per body variant (both bar patterns, both
// strand inputs, every elastic shape).
std::vector<Section_Job> Jobs_Of(const Section_Type& row) {
    std::vector<Section_Job> jobs;
    const std::string label(row.label);
    Lines head = {V("40", E74("length"))};
    switch (row.body) {
        case Section_Body::Elastic:
            for (int shape = 1; shape <= 6; ++shape) {
                Lines l = head;
                Append(l, Shape(shape, false));
                jobs.push_back({label + ", shape " + std::to_string(shape), row.code, l});
            }
            return jobs;
        case Section_Body::Elastic_Plastic:
            Append(head, {V("0", E74("shear capacity at the top")), V("0", E74("shear capacity at the bottom"))});
            for (int shape = 1; shape <= 6; ++shape) {
                Lines l = head;
                Append(l, Shape(shape, true));
                jobs.push_back({label + ", shape " + std::to_string(shape), row.code, l});
            }
            return jobs;
        default:
            head.push_back(V("0", E74("shear capacity")));
            break;
    }
    // A section's own lines followed by its body.
    auto with = [&](bool placed_on_circle, const Lines& body) {
        Lines l = head;
        Append(l, Size_And_Dimensions(row, placed_on_circle));
        Append(l, body);
        return l;
    };
    switch (row.body) {
        case Section_Body::Steel_Pipe:
            jobs.push_back({label, row.code, with(false, {})});
            break;
        case Section_Body::Concrete_Bars: {
            // A rectangle takes its bars by coordinates.
            if (row.size != Section_Size::Rectangle) {
                Lines circle = Concrete(true);
                Append(circle, Bars_On_Circle());
                jobs.push_back({label + ", bars on a circle", row.code, with(true, circle)});
            }
            Lines pattern = Concrete(false);
            Append(pattern, Bars_By_Coordinates());
            jobs.push_back({label + ", bars by coordinates", row.code, with(false, pattern)});
            break;
        }
        case Section_Body::Concrete_Strands: {
            const bool square = row.square_shape != Slice_Shape::None;
            Lines placed = Concrete(false);
            Append(placed, Auto_Strands(square ? "1" : "0"));
            jobs.push_back({label + ", strands placed", row.code, with(!square, placed)});
            Lines manual = Concrete(false);
            Append(manual, Manual_Strands());
            jobs.push_back({label + ", strands by coordinates", row.code, with(false, manual)});
            break;
        }
        case Section_Body::Input_Curves: {
            // One curve of two points [moment, EI]: its thrust is signed; a
            // moment or EI of -1 is the curve check's (Input Error 64).
            Lines l = with(false, {});
            Append(l, {Fixed("1"), V("0", Runs()), Fixed("2"), V("1000000", {164, ""}),
                       V("20000000000", {164, ""}), V("3000000", {164, ""}), V("15000000000", {164, ""})});
            jobs.push_back({label, row.code, l});
            break;
        }
        default:
            break;
    }
    return jobs;
}

std::string Job_Text(const Section_Job& job, std::size_t line_at, std::size_t value_at) {
    std::string sections;
    for (std::size_t i = 0; i < job.lines.size(); ++i) {
        for (std::size_t k = 0; k < job.lines[i].size(); ++k) {
            if (k) sections += " ";
            sections += i == line_at && k == value_at ? "-1" : job.lines[i][k].sound;
        }
        sections += "\n";
    }
    return "KAVROX9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n1e-5\nComputeEIOnly NO\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           std::to_string(job.type) + "\n" + sections +
           "SOIL LAYERS\n1\n1 0 1000\n60 500 0.02\n60 500 0.02\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

TEST(SectionValues, EveryMagnitudeOfEveryType) {
    for (const Section_Type& row : kSectionTypes) {
        if (!row.supported) continue;
        const std::vector<Section_Job> jobs = Jobs_Of(row);
        ASSERT_FALSE(jobs.empty()) << "no sound section of type " << row.code << " here";
        for (const Section_Job& sj : jobs) {
            {
                SCOPED_TRACE(sj.what + ", as given");
                JobDir job;
                job.write_job(Job_Text(sj, sj.lines.size(), 0));
                EXPECT_LE(job.run(), 0) << job.report();
            }
            for (std::size_t i = 0; i < sj.lines.size(); ++i) {
                for (std::size_t k = 0; k < sj.lines[i].size(); ++k) {
                    const Value& v = sj.lines[i][k];
                    if (!v.varied) continue;
                    SCOPED_TRACE(sj.what + ", line " + std::to_string(i + 1) + " value " + std::to_string(k + 1) +
                                 " (" + v.sound + ")");
                    JobDir job;
                    job.write_job(Job_Text(sj, i, k));
                    const int result = job.run();
                    if (v.minus_one.result == 0) {
                        // Accepted: no input error, no bar that cannot be
                        // placed; the analysis of a pile prestressed off its
                        // axis may fail as analyses do.
                        EXPECT_FALSE(result >= 100 && result < 200) << result << job.report();
                        EXPECT_FALSE(result >= 239 && result <= 244) << result << job.report();
                        continue;
                    }
                    EXPECT_EQ(result, v.minus_one.result);
                    if (v.minus_one.text.empty()) continue;
                    const bool phrase = v.minus_one.text.find(" lies ") != std::string::npos;
                    const std::string line =
                        "\nSection 1: " + v.minus_one.text + (phrase ? ".\n" : " = -1.000 is out of range.\n");
                    EXPECT_NE(job.report().find(line), std::string::npos) << line << job.report();
                }
            }
        }
    }
}

}  // namespace
}  // namespace kavro
