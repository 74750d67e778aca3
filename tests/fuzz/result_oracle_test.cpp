// The whole-analysis fuzz oracle: non-numbers among the results of a loading
// case, or a pile that does not balance without its warning, in a run that
// claims to have ended normally or with warnings only.
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/result_oracle.h"

namespace kavro {
namespace {

const std::string kRule80(80, '-');

// A report with one case: title, a head condition, one node row, a balance
// box, the output summary; `row` is the node row, `extra` a line before the
// summary.
std::string Case_Report(const std::string& row, const std::string& extra = "") {
    return "\n\n" + kRule80 + "\n                 Computed Values of Pile Loading and Deflection\n" +
           "                   for Lateral Loading for Load Case Number 1\n" + kRule80 + "\n\n" +
           "Shear force at pile head                               =      10000.0 lbs\n\n" + row + "\n\n" +
           "* The above values of total stress are combined axial and bending stresses. \n\n" + extra +
           "\nOutput Summary for Load Case No. 1:\n\nPile-head deflection             =     0.01500000 inches\n" +
           "Number of zero deflection points =              2\n\n";
}
const std::string kRow = "    0.0000   0.01500    10000.   10000.0  -0.00012     2345.  0.47E+12  -180.000     6000.      0.00";

// A plot record: six values and a tag in column 105.
std::string Plot_Record(const std::string& values, const std::string& tag) {
    return values + std::string(104 - values.size(), ' ') + tag + "\n";
}
const std::string kValues = "  0.0000000E+00  0.1500000E-01  0.1000000E+05  0.1000000E+05 -0.1800000E+03  0.4700000E+12";

TEST(ResultOracle, Verdicts) {
    struct Case {
        const char* what;
        int result;
        std::string report, plot;
        bool finding;
    };
    const Case cases[] = {
        {"clean run", 0, Case_Report(kRow), Plot_Record(kValues, "Line 10(  1) : nodal depth(in)"), false},
        {"not a number in a node row", 0, Case_Report("    0.0000   0.01500  Not-a-Nu   10000.0"), "", true},
        {"not a number in a summary line", -362,
         Case_Report(kRow, "Pile-head deflection             =   Not-a-Number inches\n"), "", true},
        {"asterisks in a head condition", 0,
         "\n" + Case_Report(kRow).replace(Case_Report(kRow).find("     10000.0 lbs"), 16, "************ lbs"), "",
         true},
        {"an error ended the run", 228, Case_Report("    0.0000   0.01500  Not-a-Nu   10000.0"), "", false},
        {"the balance warning box is no value", -362,
         Case_Report(kRow, "\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
                           "Maximum internal moment imbalance for pile        =  0.1000E+51 in-lbs\n"),
         "", false},
        {"asterisks outside a case's results", 0,
         "p-y Curve\n   y, inches         p, lbs/in   \n***************\n" + Case_Report(kRow), "", false},
        {"asterisks in a node record", -300, Case_Report(kRow),
         Plot_Record("  0.0000000E+00***************", "Line 10(  1) : nodal depth(in)"), true},
        {"NaN in a summary record", 0, Case_Report(kRow), Plot_Record("  NaN", "Line 13: TopV(lbs)"), true},
        {"asterisks in a p-y curve record", 0, Case_Report(kRow),
         Plot_Record("***************", "Line 8 : p-y curve point"), false},
    };
    for (const Case& c : cases) {
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(c.result, c.report, c.plot);
        EXPECT_EQ(v.finding, c.finding) << c.what << ": " << v.where;
        if (c.finding) {
            EXPECT_FALSE(v.where.empty()) << c.what;
        }
    }
}

// Line 10 of node i: depth, y, M, V, p and EI.
std::string Node_Record(int i, double depth, double y, double M, double V, double p, double EI = 1e12) {
    char values[128];
    std::snprintf(values, sizeof values, "%15.7E%15.7E%15.7E%15.7E%15.7E%15.7E", depth, y, M, V, p, EI);
    char tag[64];
    std::snprintf(tag, sizeof tag, "Line 10(%3d) : nodal depth(in)", i);
    return Plot_Record(values, tag);
}

// Line 13 of a case: head shear, deflection, largest moment and shear, slope.
std::string Summary_Record(double V, double y, double slope) {
    char values[128];
    std::snprintf(values, sizeof values, "%15.7E%15.7E%15.7E%15.7E%15.7E", V, y, 0.0, V, slope);
    return Plot_Record(values, "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

// Three nodes 10 in apart under a uniform soil reaction of -100 lb/in: 2000
// lbs of soil carry a head shear of 2000 lbs to no tip shear; their moment
// about the head, -100 x 20^2 / 2 = -20000 in-lbs, with the couple
// Q (y3 - y1) = 40000 x (0.5 - 1) = -20000 in-lbs, balances a head moment of
// -40000 in-lbs.
std::string Pile_Plot(double head_shear) {
    return Node_Record(1, 0.0, 1.0, -40000.0, head_shear, -100.0) + Node_Record(2, 10.0, 0.75, -15000.0, 1000.0, -100.0) +
           Node_Record(3, 20.0, 0.5, 0.0, 0.0, -100.0);
}

const std::string kNoLoads = " - No distributed lateral loads are entered\n";
const std::string kNoMovements = " - Loading by lateral soil movements acting on pile not selected\n";

// The head conditions of a case block: the title of load type `type` and its
// three value lines (Load 1, Load 2, axial load).
std::string Head_Block(int type, const std::string& load1, const std::string& load2, const std::string& axial) {
    const char* labels[5][2] = {{"Shear force at pile head", "Applied moment at pile head"},
                                {"Shear force at pile head", "Rotation of pile head"},
                                {"Shear force at pile head", "Rotational stiffness"},
                                {"Displacement of pile head", "Moment at pile head"},
                                {"Displacement of pile head", "Rotation of pile head"}};
    const std::string pad = "                                                        ";
    auto line = [&](const std::string& label, const std::string& value) {
        return label + pad.substr(label.size(), 55 - label.size()) + "= " + value + " unit\n";
    };
    return "Pile-head conditions are ... (Loading Type " + std::to_string(type) + ")\n" +
           line(labels[type - 1][0], load1) + line(labels[type - 1][1], load2) + line("Axial load on pile head", axial) +
           "\n";
}

// A report of one case under `head` (its head conditions), with `before` in
// front of it (the options) and `after` behind.
std::string Pile_Report(const std::string& head, const std::string& before = kNoLoads + kNoMovements,
                        const std::string& after = "") {
    std::string rep = Case_Report(kRow);
    const std::string shear = "Shear force at pile head                               =      10000.0 lbs\n\n";
    rep.replace(rep.find(shear), shear.size(), head);
    return before + rep + after;
}
// Load type 1 on the pile of Pile_Plot: shear 2000 lbs, moment -40000 in-lbs.
std::string Type1(const std::string& axial = "     40000.0", const std::string& shear = "      2000.0") {
    return Head_Block(1, shear, "    -40000.0", axial);
}

const std::string kWarned =
    "The following warning was reported 1 times\n\n**** Warning ****\n\nThe computed pile response does not balance "
    "the applied loads; see the output verification of the loading case.\n";

struct Verdict_Case {
    const char* what;
    int result;
    std::string report, plot;
    bool finding;
    std::vector<fuzz::Case_State> cases = {};   // recorded, where not empty
};

void Expect_Verdicts(const std::vector<Verdict_Case>& cases) {
    for (const Verdict_Case& c : cases) {
        const fuzz::Oracle_Verdict v =
            fuzz::Judge_Run(c.result, c.report, c.plot, c.cases.empty() ? nullptr : &c.cases);
        EXPECT_EQ(v.finding, c.finding) << c.what << ": " << v.where;
    }
}

// A type 5 pile whose printed head shear is the one-sided difference of the
// moments: soil reactions -300, -100, -100 lb/in at nodes 10 in apart carry
// 10 (150 + 100 + 50) = 3000 lbs, the shear of the head's equation; the
// printed (4 M(2) - 3 M(1) - M(3)) / 2h is h/2 (p(1) - p(2)) = -1000 lbs off
// it, 2000 lbs. Their moment about the head, -10 (10 x 100 + 20 x 50) =
// -20000 in-lbs, is the head moment's.
std::string Type5_Plot(double head_shear) {
    return Node_Record(1, 0.0, 0.5, -20000.0, head_shear, -300.0) + Node_Record(2, 10.0, 0.3, -5000.0, 1000.0, -100.0) +
           Node_Record(3, 20.0, 0.1, 0.0, 0.0, -100.0);
}

TEST(ResultOracle, Balance) {
    const std::string moved = "     40000.0";
    const std::string type5 = Head_Block(5, "    0.500000", "   0.000E+00", "         0.0");
    const fuzz::Case_State recorded_type5{1, 5, 0.0, false, {{0.5, 600.0, 0.0, 1}, {0.3, 1000.0 / 3.0, 0.0, 1}, {0.1, 1000.0, 0.0, 1}}};
    const std::vector<Verdict_Case> cases = {
        {"balanced", 0, Pile_Report(Type1(moved)), Pile_Plot(2000.0), false},
        {"decimal comma", 0, Pile_Report(Type1("     40000,0", "      2000,0")), Pile_Plot(2000.0), false},
        {"head shear 20 percent of the largest force off", 0, Pile_Report(Type1(moved, "      2500.0")),
         Pile_Plot(2500.0), true},
        {"the same with warning -362", -362, Pile_Report(Type1(moved, "      2500.0"), kNoLoads + kNoMovements, kWarned),
         Pile_Plot(2500.0), false},
        {"the same with other warnings", -300, Pile_Report(Type1(moved, "      2500.0")), Pile_Plot(2500.0), true},
        {"head shear 7.4 percent off: the engine's to judge", 0, Pile_Report(Type1(moved, "      2160.0")),
         Pile_Plot(2160.0), false},
        {"the axial couple left out of the moments", 0, Pile_Report(Type1("         0.0")), Pile_Plot(2000.0), true},
        {"no head conditions: not judged", 0, kNoLoads, Pile_Plot(2500.0), false},
        {"distributed loads: not judged", 0,
         Pile_Report(Type1(moved, "      2500.0"),
                     " - Analysis includes loading by one distributed lateral load acting on pile\n"),
         Pile_Plot(2500.0), false},
        {"the second case off", 0, Pile_Report(Type1(moved)) + Pile_Report(Type1(moved, "      2500.0"), ""),
         Pile_Plot(2000.0) + Pile_Plot(2500.0), true},
        {"an error ended the run", 210, Pile_Report(Type1(moved, "      2500.0")), Pile_Plot(2500.0), false},
        {"load type 5 balances the shear of the head's equation", 0, Pile_Report(type5), Type5_Plot(2000.0), false},
        {"the same head shear under load type 1 is 33 percent off", 0,
         Pile_Report(Head_Block(1, "      2000.0", "    -20000.0", "         0.0")), Type5_Plot(2000.0), true},
        {"load type 5 with the head equation's own shear printed: 33 percent off", 0, Pile_Report(type5),
         Type5_Plot(3000.0), true},
        {"load type 5 from the recorded case without head conditions", 0, kNoLoads, Type5_Plot(2000.0), false,
         {recorded_type5}},
        // A pile held still by a stiff soil: the head shear of 1.2e-19 lbs is
        // carried by reactions the plot prints as 0 (below 1e-20 lb/in).
        {"loads below the plot's printed floor", 0,
         Pile_Report(Head_Block(1, "   0.117E-18", "  -0.643E-18", "         0.0")),
         Node_Record(1, 0.0, 0.0, -6.43e-19, 1.17e-19, 0.0) + Node_Record(2, 10.0, 0.0, 0.0, 0.0, 0.0) +
             Node_Record(3, 20.0, 0.0, 0.0, 0.0, 0.0),
         false},
        {"the same loads 1e10 times greater", 0,
         Pile_Report(Head_Block(1, "   0.117E-08", "  -0.643E-08", "         0.0")),
         Node_Record(1, 0.0, 0.0, -6.43e-9, 1.17e-9, 0.0) + Node_Record(2, 10.0, 0.0, 0.0, 0.0, 0.0) +
             Node_Record(3, 20.0, 0.0, 0.0, 0.0, 0.0),
         true},
    };
    Expect_Verdicts(cases);
    const fuzz::Oracle_Verdict second = fuzz::Judge_Run(
        0, Pile_Report(Type1(moved)) + Pile_Report(Type1(moved, "      2500.0"), ""), Pile_Plot(2000.0) + Pile_Plot(2500.0));
    EXPECT_EQ(second.where.rfind("balance of case 2: lateral forces", 0), 0u) << second.where;
}

// Node 1 against the applied loads of each load type, to the digits the
// report prints them with; the slope from the case's summary record. (With
// distributed loads, which the plot does not hold, the balance is not
// judged.)
TEST(ResultOracle, HeadLoads) {
    const std::string loads = " - Analysis includes loading by one distributed lateral load acting on pile\n";
    auto report = [&loads](const std::string& head, const std::string& options) {
        return Pile_Report(head, loads + options);
    };
    auto plot = [](double y, double M, double V, double slope, double EI = 1e12) {
        return Node_Record(1, 0.0, y, M, V, 0.0, EI) + Node_Record(2, 10.0, 0.9 * y, M, V, 0.0, EI) +
               Node_Record(3, 20.0, 0.8 * y, M, V, 0.0, EI) + Summary_Record(V, y, slope);
    };
    // The recorded head: a soil movement of 0.1 in at node 1.
    auto moving_head = [](int type) {
        return fuzz::Case_State{1, type, 0.0, true, {{0.6, 0.0, 0.1, 6}, {0.54, 0.0, 0.0, 6}, {0.48, 0.0, 0.0, 6}}};
    };
    const std::string zero = "         0.0";
    const std::vector<Verdict_Case> cases = {
        {"shear and moment", 0, report(Head_Block(1, "     20000.0", "   1500000.0", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.0, -0.01), false},
        {"shear within its printed digit", 0, report(Head_Block(1, "     20000.0", "   1500000.0", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.04, -0.01), false},
        {"shear off by 0.2 lbs", 0, report(Head_Block(1, "     20000.0", "   1500000.0", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.2, -0.01), true},
        {"moment off", 0, report(Head_Block(1, "     20000.0", "   1500000.0", zero), kNoMovements),
         plot(0.5, 1.6e6, 20000.0, -0.01), true},
        {"the same with warning -362", -362,
         Pile_Report(Head_Block(1, "     20000.0", "   1500000.0", zero), loads + kNoMovements, kWarned),
         plot(0.5, 1.6e6, 20000.0, -0.01), false},
        {"shear and slope", 0, report(Head_Block(2, "     20000.0", "  -0.100E-01", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.0, -0.01), false},
        {"slope off", 0, report(Head_Block(2, "     20000.0", "  -0.100E-01", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.0, -0.0101), true},
        {"fixed head", 0, report(Head_Block(2, "     20000.0", "   0.000E+00", zero), kNoMovements),
         plot(0.5, -1.5e6, 20000.0, 1e-19), false},
        {"rotational stiffness: M = Kr S", 0, report(Head_Block(3, "     20000.0", " 100000000.0", zero), kNoMovements),
         plot(0.5, -1.0e6, 20000.0, -0.01), false},
        {"M = -Kr S", 0, report(Head_Block(3, "     20000.0", " 100000000.0", zero), kNoMovements),
         plot(0.5, 1.0e6, 20000.0, -0.01), true},
        {"a stiffness that fixes the head: its slope of 2.8e-105 prints as 0", 0,
         report(Head_Block(3, "     10000.0", "  0.2000+111", zero), kNoMovements),
         plot(0.0075, -5.584e5, 10000.0, 0.0), false},
        {"a head deflection of 8.4e30 in: its slope of -5e-5 is lost in the round-off", 0,
         report(Head_Block(3, "     10000.0", "6500000000.0", zero), kNoMovements),
         plot(8.4e30, -3.27e5, 10000.0, 0.0, 2.9e-23), false},
        {"a moment of the printed 0 slope under a stiffness that does not fix the head", 0,
         report(Head_Block(3, "     10000.0", " 100000000.0", zero), kNoMovements),
         plot(0.0075, -5.584e5, 10000.0, 0.0), true},
        {"deflection and moment", 0, report(Head_Block(4, "    0.500000", "   1500000.0", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.0, -0.01), false},
        {"deflection off", 0, report(Head_Block(4, "    0.500000", "   1500000.0", zero), kNoMovements),
         plot(0.5001, 1.5e6, 20000.0, -0.01), true},
        {"deflection and slope", 0, report(Head_Block(5, "    0.500000", "  -0.100E-01", zero), kNoMovements),
         plot(0.5, 1.5e6, 20000.0, -0.01), false},
        {"deflection and slope with the soil movement at the head added", 0,
         report(Head_Block(5, "    0.500000", "  -0.100E-01", zero), ""), plot(0.6, 1.5e6, 20000.0, -0.01),
         false, {moving_head(5)}},
        {"the same without it", 0, report(Head_Block(5, "    0.500000", "  -0.100E-01", zero), ""),
         plot(0.5, 1.5e6, 20000.0, -0.01), true, {moving_head(5)}},
        {"deflection and moment: the movement not added", 0,
         report(Head_Block(4, "    0.600000", "   1500000.0", zero), ""), plot(0.6, 1.5e6, 20000.0, -0.01),
         false, {moving_head(4)}},
        {"soil movements not recorded: the deflection not judged", 0,
         report(Head_Block(5, "    0.500000", "  -0.100E-01", zero), ""), plot(0.6, 1.5e6, 20000.0, -0.01),
         false},
    };
    Expect_Verdicts(cases);

    // Two cases under a job whose title lines and a combination name hold
    // the words of a case's title and closing count: the cases' blocks stay
    // paired with their own plot records.
    const std::string title = kRule80 + "\n                                  Problem Title\n" + kRule80 + "\n\n" +
                              "Computed Values of Pile Loading and Deflection\n" +
                              "                 Computed Values of Pile Loading and Deflection\n" +
                              "Number of zero deflection points =              1\n\n" +
                              "                 Computed Values of Pile Loading and Deflection\n\n" +
                              "Load Combination Name = Computed Values of Pile Loading and Deflection\n";
    const std::string two_cases =
        report(Head_Block(1, "     20000.0", "   1500000.0", zero), kNoMovements) +
        Pile_Report(Head_Block(1, "     30000.0", "   1500000.0", zero), "");
    const std::string two_plots = plot(0.5, 1.5e6, 20000.0, -0.01) + plot(0.7, 1.5e6, 30000.0, -0.01);
    Expect_Verdicts({
        {"title lines that read as a case", 0, title + two_cases, two_plots, false},
        {"the same cases swapped on the plot", 0, title + two_cases,
         plot(0.7, 1.5e6, 30000.0, -0.01) + plot(0.5, 1.5e6, 20000.0, -0.01), true},
    });
}

// The printed soil reaction at every node against the recorded state: -Es
// (y - ys) where the node's soil moves with the job's movements, -Es y in
// vuggy limestone, a layer without a p-y criterion, no layer, or a job
// without movements.
TEST(ResultOracle, SoilReactionByCriterion) {
    // Three nodes of y = 0.2 in, ys = 0.05 in and Es = 300 lb/in^2 in layers
    // of the given models; the plot prints p.
    auto recorded = [](bool movements, int model) {
        return fuzz::Case_State{1, 1, 0.0, movements, {{0.2, 300.0, 0.05, 6}, {0.2, 300.0, 0.05, model}, {0.2, 300.0, 0.05, 6}}};
    };
    auto plot = [](double p1, double p2) {
        return Node_Record(1, 0.0, 0.2, 0.0, 0.0, p1) + Node_Record(2, 10.0, 0.2, 0.0, 0.0, p2) +
               Node_Record(3, 20.0, 0.2, 0.0, 0.0, p1);
    };
    constexpr int kSand = 6, kVuggy = 11, kFrozen = 18;
    const std::string rep = Case_Report(kRow);
    const std::vector<Verdict_Case> cases = {
        {"moving sand: -Es (y - ys)", 0, rep, plot(-45.0, -45.0), false, {recorded(true, kSand)}},
        {"moving sand printed -Es y", 0, rep, plot(-45.0, -60.0), true, {recorded(true, kSand)}},
        {"vuggy limestone: -Es y", 0, rep, plot(-45.0, -60.0), false, {recorded(true, kVuggy)}},
        {"vuggy limestone printed -Es (y - ys)", 0, rep, plot(-45.0, -45.0), true, {recorded(true, kVuggy)}},
        {"the same in a run with warnings", -362, rep, plot(-45.0, -45.0), true, {recorded(true, kVuggy)}},
        {"a layer without a criterion: -Es y", 0, rep, plot(-45.0, -60.0), false, {recorded(true, kFrozen)}},
        {"no layer: -Es y", 0, rep, plot(-45.0, -60.0), false, {recorded(true, 0)}},
        {"no movements: -Es y everywhere", 0, rep, plot(-60.0, -60.0), false, {recorded(false, kSand)}},
        {"within seven digits", 0, rep, plot(-45.0, -60.00004), false, {recorded(true, kVuggy)}},
        {"a case the plot does not hold", 0, rep, "", true, {recorded(true, kSand)}},
    };
    Expect_Verdicts(cases);
}

// Springs against their p-y curves, from the recorded state of three nodes
// 10 in apart at y = 0.2 in in sand, springs of 300 lb/in^2 (the plot's
// -60 lb/in): the soil carries 10 (30 + 60 + 30) = 1200 lbs. A curve whose
// secant at 0.2 in is c misses by |c - 300| 0.2 x 20 lbs, against the
// larger of the springs' load and the curves': a curve of 310 misses by 3
// percent, one of 3 (springs a hundred times stiffer, held still while they
// crept) by 99, one of 140 by 53 and one of 160 by 47.
TEST(ResultOracle, SpringsOnTheirCurves) {
    auto recorded = [](double curve_Es, bool known = true) {
        fuzz::Case_State cs{1, 1, 0.0, false, {}};
        cs.h = 10.0;
        for (int i = 0; i < 3; ++i) {
            fuzz::Node_State n{0.2, 300.0, 0.0, 6};
            n.curve_recorded = known;
            n.curve_Es = curve_Es;
            cs.nodes.push_back(n);
        }
        return cs;
    };
    const std::string plot = Node_Record(1, 0.0, 0.2, 0.0, 0.0, -60.0) + Node_Record(2, 10.0, 0.2, 0.0, 0.0, -60.0) +
                             Node_Record(3, 20.0, 0.2, 0.0, 0.0, -60.0);
    const std::string rep = Case_Report(kRow);
    const std::vector<Verdict_Case> cases = {
        {"on its curves within 3 percent", 0, rep, plot, false, {recorded(310.0)}},
        {"springs a hundred times their curves", 0, rep, plot, true, {recorded(3.0)}},
        {"the same in a run with warnings", -362, rep, plot, true, {recorded(3.0)}},
        {"the same where an error ended the run", 210, rep, plot, false, {recorded(3.0)}},
        {"off by 53 percent", 0, rep, plot, true, {recorded(140.0)}},
        {"off by 47 percent", 0, rep, plot, false, {recorded(160.0)}},
        {"curves not recorded", 0, rep, plot, false, {recorded(3.0, false)}},
    };
    Expect_Verdicts(cases);
    // A step of an optional analysis is judged alike.
    const std::vector<fuzz::Case_State> none;
    for (const double curve_Es : {3.0, 310.0}) {
        const std::vector<fuzz::Case_State> steps = {recorded(curve_Es)};
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(0, "", "", &none, &steps);
        EXPECT_EQ(v.finding, curve_Es == 3.0) << curve_Es << ": " << v.where;
    }
}

// A state whose iteration had not settled, from the last four passes of a
// three-node pile whose deflections approach 0.2 in, each change r times the
// one before: after n passes the state lies 0.2 r^n away, r^n / (1 - r^n) of
// the deflection reached (settled within 0.75 percent, or a tenth of the
// tolerance up to a millionth of an inch).
TEST(ResultOracle, StatesThatHadNotSettled) {
    auto recorded = [](double Y, double r, int n, double tolerance = 1e-5) {
        fuzz::Case_State cs{1, 1, 0.0, false, {}};
        cs.h = 10.0;
        cs.tolerance = tolerance;
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i) cs.passes[k].push_back(Y * (1.0 - std::pow(r, n - k)));
        // Springs that print the plot's -60 lb/in.
        for (int i = 0; i < 3; ++i) cs.nodes.push_back(fuzz::Node_State{cs.passes[0][i], 60.0 / cs.passes[0][i], 0.0, 6});
        return cs;
    };
    auto kept = [&](fuzz::Case_State cs) {
        for (fuzz::Node_State& n : cs.nodes) {
            n.y *= 0.9;
            n.Es = 60.0 / n.y;
        }
        return cs;
    };
    const std::string plot = Node_Record(1, 0.0, 0.2, 0.0, 0.0, -60.0) + Node_Record(2, 10.0, 0.2, 0.0, 0.0, -60.0) +
                             Node_Record(3, 20.0, 0.2, 0.0, 0.0, -60.0);
    const std::string rep = Case_Report(kRow);
    const std::string warned = Case_Report(
        kRow, "\n\n**** Warning - Converged State Not Settled ****\n\nThe state of load case 1 met the convergence "
              "tolerance in iteration 7, but its\n");
    const std::vector<Verdict_Case> cases = {
        {"settled: 0.1 percent to go", 0, rep, plot, false, {recorded(0.2, 0.5, 10)}},
        {"1.6 percent to go", 0, rep, plot, true, {recorded(0.2, 0.5, 6)}},
        {"the same, warned", -368, warned, plot, false, {recorded(0.2, 0.5, 6)}},
        {"the same where an error ended the run", 210, rep, plot, false, {recorded(0.2, 0.5, 6)}},
        {"growing by a tenth a pass", 0, rep, plot, true, {recorded(-0.2, 1.1, 6)}},
        {"a state kept while the passes went on", 0, rep, plot, false, {kept(recorded(0.2, 0.5, 6))}},
        {"a pile of millionths of an inch", 0, rep, plot, false, {recorded(2e-6, 0.5, 6)}},
        {"the same at a tolerance of 1e-7 in", 0, rep, plot, true, {recorded(2e-6, 0.5, 6, 1e-7)}},
    };
    Expect_Verdicts(cases);
}

// Nodes past the end of their section's curve, from the recorded state of a
// four-node pile 10 in apart (y 0.3, 0.2, 0.12, 0 in; soil 1 lb/in^2; EI
// 5e5 lb-in^2 unless given): a curve ending at 1e-4 rad/in and 100 in-lb at
// the node under test. Node 1's curvature comes from the imaginary node
// above the head. With distributed loads in the report the balance is not
// judged, so the hinge alone decides.
TEST(ResultOracle, HingesWhereNoSolutionExists) {
    const std::string report = " - Analysis includes loading by one distributed lateral load acting on pile\n";
    const double ys[4] = {0.3, 0.2, 0.12, 0.0};
    auto recorded = [&ys](int type, double axial, double y0, int hinge, double EI) {
        fuzz::Case_State cs{1, type, axial, false, {}};
        cs.h = 10.0;
        cs.y0 = y0;
        for (int i = 0; i < 4; ++i) {
            fuzz::Node_State n{ys[i], 1.0, 0.0, 1};
            n.EI = i + 1 == hinge ? EI : 5e5;
            if (i + 1 == hinge) {
                n.curve_end_curvature = 1e-4;
                n.curve_end_moment = 100.0;
            }
            cs.nodes.push_back(n);
        }
        return cs;
    };
    std::string plot;
    for (int i = 0; i < 4; ++i) plot += Node_Record(i + 1, 10.0 * i, ys[i], 0.0, 0.0, -ys[i]);
    // Head curvature |y0 - 0.4| / 100: 2e-4 rad/in at y0 = 0.42, past the end.
    const std::vector<Verdict_Case> cases = {
        {"head past its curve holding the curve's moment", 0, report, plot, false, {recorded(1, 0.0, 0.42, 1, 5e5)}},
        {"head past its curve at twice the moment", 0, report, plot, true, {recorded(1, 0.0, 0.42, 1, 1e6)}},
        {"head above the moment by less than one percent", 0, report, plot, false,
         {recorded(1, 0.0, 0.42, 1, 5e5 + 4000.0)}},
        {"head above the moment by two percent", 0, report, plot, true, {recorded(1, 0.0, 0.42, 1, 5.1e5)}},
        {"head within its curve", 0, report, plot, false, {recorded(1, 0.0, 0.405, 1, 1e6)}},
        {"an error ended the run", 258, report, plot, false, {recorded(1, 0.0, 0.42, 1, 1e6)}},
        // Node 2 at 2e-4 rad/in, short of its curve's end at 3e-4, on an EI
        // of 1e6 (the head's): 200 in-lb where its section carries 100.
        {"node 2 within its curve at twice its capacity", 0, report, plot, true,
         {[&] {
             fuzz::Case_State cs = recorded(4, 0.0, 0.4, 2, 1e6);
             cs.nodes[1].curve_end_curvature = 3e-4;
             return cs;
         }()}},
        // Node 2, 10 in below the head, past its curve at 2e-4 rad/in with
        // 100 in-lb: the soil above it resists a turn by 1 x 10 x 10^2 =
        // 1000 in-lb/rad, the axial load drives it by Q x 10.
        {"hinge under a free head, 50 lbs of thrust", 0, report, plot, false, {recorded(1, 50.0, 0.4, 2, 5e5)}},
        {"hinge under a free head, 1000 lbs of thrust", 0, report, plot, true, {recorded(1, 1000.0, 0.4, 2, 5e5)}},
        {"the same under a rotational spring of 20000 in-lb/rad", 0, report, plot, false,
         {[&] {
             fuzz::Case_State cs = recorded(3, 1000.0, 0.4, 2, 5e5);
             cs.rot_stiffness = 20000.0;
             return cs;
         }()}},
        {"the same under a head held in deflection and slope", 0, report, plot, false,
         {recorded(5, 1000.0, 0.4, 2, 5e5)}},
    };
    Expect_Verdicts(cases);

    // The same states as the steps of an optional analysis in a job without
    // a loading case: judged as a written case is, at the step's own curve.
    const std::vector<fuzz::Case_State> none;
    const std::vector<fuzz::Case_State> holding = {recorded(4, 0.0, 0.42, 1, 5e5)};
    const std::vector<fuzz::Case_State> twice = {recorded(4, 0.0, 0.42, 1, 5e5), recorded(5, 0.0, 0.42, 1, 1e6)};
    EXPECT_FALSE(fuzz::Judge_Run(0, report, "", &none, &holding).finding);
    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(0, report, "", &none, &twice);
    EXPECT_TRUE(v.finding);
    EXPECT_EQ(v.where.rfind("hinge of optional-analysis step: case 1 node 1: moment ", 0), 0u) << v.where;
    // Steps not recorded, or a run an error ended: nothing to judge.
    EXPECT_FALSE(fuzz::Judge_Run(0, report, "", &none).finding);
    EXPECT_FALSE(fuzz::Judge_Run(248, report, "", &none, &twice).finding);
}

// Nodes past the peak of a curve that falls after it, on the four-node pile
// above: node 2's curvature is |0.3 - 0.4 + 0.12| / 100 = 2e-4 rad/in, its
// curve peaks at 1e-4 rad/in with 200 in-lb and ends at 3e-4 rad/in with
// 150 (an EI of 8.75e5 puts it on the falling branch, at 175 in-lb). A
// converged case with such a node must have the report name it.
TEST(ResultOracle, NodesPastTheirCurvesPeak) {
    const double ys[4] = {0.3, 0.2, 0.12, 0.0};
    auto recorded = [&ys](int c, double peak_curvature, double end_moment, bool node2_with_head) {
        fuzz::Case_State cs{c, 1, 0.0, false, {}};
        cs.h = 10.0;
        cs.y0 = 0.4;
        cs.node2_with_head = node2_with_head;
        for (int i = 0; i < 4; ++i) {
            fuzz::Node_State n{ys[i], 1.0, 0.0, 1};
            n.EI = 5e5;
            if (i == 1) {
                n.EI = 8.75e5;
                n.curve_end_curvature = 3e-4;
                n.curve_end_moment = end_moment;
                n.curve_largest_moment = 200.0;
                n.curve_peak_curvature = peak_curvature;
            }
            cs.nodes.push_back(n);
        }
        return cs;
    };
    const std::string distributed = " - Analysis includes loading by one distributed lateral load acting on pile\n";
    auto warning = [](const std::string& what, int node) {
        return "\n\n**** Warning - Pile Section Past Its Peak ****\n\nThe converged state of " + what +
               " bends the pile past the peak of its section's\nmoment-curvature curve at 1 node (depth below the "
               "pile head):\n   node " +
               std::to_string(node) +
               ", 0.833 ft: moment =  0.1750E+03 in-lb, largest moment of its curve =  0.2000E+03 in-lb\n\nThe "
               "section there has passed its moment capacity\n";
    };
    std::string plot;
    for (int i = 0; i < 4; ++i) plot += Node_Record(i + 1, 10.0 * i, ys[i], 0.0, 0.0, -ys[i]);
    const std::vector<Verdict_Case> cases = {
        {"past the peak, not named", -364, distributed, plot, true, {recorded(1, 1e-4, 150.0, false)}},
        {"past the peak, named", -364, distributed + warning("load case 1", 2), plot, false,
         {recorded(1, 1e-4, 150.0, false)}},
        {"named for an LRFD combination", -364, distributed + warning("LRFD load case 1", 2), plot, false,
         {recorded(1, 1e-4, 150.0, false)}},
        {"another node named", -364, distributed + warning("load case 1", 3), plot, true,
         {recorded(1, 1e-4, 150.0, false)}},
        {"named for another case", -364, distributed + warning("load case 2", 2), plot, true,
         {recorded(1, 1e-4, 150.0, false)}},
        // The peak at 1.99e-4 rad/in: within one percent of the node's
        // curvature, which the last pass's EI may not have reached.
        {"within one percent of the peak", 0, distributed, plot, false, {recorded(1, 1.99e-4, 150.0, false)}},
        {"on the rising branch", 0, distributed, plot, false, {recorded(1, 2.5e-4, 150.0, false)}},
        {"a curve that falls by less than one percent", 0, distributed, plot, false,
         {recorded(1, 1e-4, 199.0, false)}},
        {"node 2 bending with the head's EI", 0, distributed, plot, false, {recorded(1, 1e-4, 150.0, true)}},
        {"an error ended the run", 258, distributed, plot, false, {recorded(1, 1e-4, 150.0, false)}},
    };
    Expect_Verdicts(cases);

    // The same state as the step of an optional analysis, named by its
    // analysis's words and its number.
    struct Step_Case {
        const char* what;
        std::string report;
        bool finding;
    };
    const std::vector<fuzz::Case_State> none;
    const std::vector<fuzz::Case_State> steps = {recorded(3, 1e-4, 150.0, false)};
    const Step_Case step_cases[] = {
        {"a step past the peak, not named", distributed, true},
        {"named as a push-over step", distributed + warning("pushover case 3", 2), false},
        {"named as a buckling trial", distributed + warning("pile buckling trial 3", 2), false},
        {"named for another step", distributed + warning("pushover case 4", 2), true},
    };
    for (const Step_Case& c : step_cases) {
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(-364, c.report, "", &none, &steps);
        EXPECT_EQ(v.finding, c.finding) << c.what << ": " << v.where;
    }
}

}  // namespace
}  // namespace kavro
