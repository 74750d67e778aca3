// The whole-analysis fuzz oracle: non-numbers among the results of a loading
// case, or a pile that does not balance without its warning, in a run that
// claims to have ended normally or with warnings only.
#include <cstdio>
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
std::string Node_Record(int i, double depth, double y, double M, double V, double p) {
    char values[128];
    std::snprintf(values, sizeof values, "%15.7E%15.7E%15.7E%15.7E%15.7E%15.7E", depth, y, M, V, p, 1e12);
    char tag[64];
    std::snprintf(tag, sizeof tag, "Line 10(%3d) : nodal depth(in)", i);
    return Plot_Record(values, tag);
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
std::string Pile_Report(const std::string& axial, const std::string& before = kNoLoads, const std::string& after = "") {
    std::string rep = Case_Report(kRow);
    const std::string shear = "Shear force at pile head                               =      10000.0 lbs\n";
    rep.replace(rep.find(shear), shear.size(),
                shear + "Axial thrust load on pile head                         = " + axial + " lbs\n");
    return before + rep + after;
}

const std::string kWarned =
    "The following warning was reported 1 times\n\n**** Warning ****\n\nThe computed pile response does not balance "
    "the applied loads; see the output verification of the loading case.\n";

TEST(ResultOracle, Balance) {
    struct Case {
        const char* what;
        int result;
        std::string report, plot;
        bool finding;
    };
    const std::string moved = "    40000.0";
    const Case cases[] = {
        {"balanced", 0, Pile_Report(moved), Pile_Plot(2000.0), false},
        {"decimal comma", 0, Pile_Report("    40000,0"), Pile_Plot(2000.0), false},
        {"head shear 20 percent of the largest force off", 0, Pile_Report(moved), Pile_Plot(2500.0), true},
        {"the same with warning -362", -362, Pile_Report(moved, kNoLoads, kWarned), Pile_Plot(2500.0), false},
        {"the same with other warnings", -300, Pile_Report(moved), Pile_Plot(2500.0), true},
        {"head shear 7.4 percent off: the engine's to judge", 0, Pile_Report(moved), Pile_Plot(2160.0), false},
        {"the axial couple left out of the moments", 0, Pile_Report("        0.0"), Pile_Plot(2000.0), true},
        {"no head conditions: moments not judged", 0, kNoLoads, Pile_Plot(2000.0), false},
        {"distributed loads: not judged", 0,
         Pile_Report(moved, " - Analysis includes loading by one distributed lateral load acting on pile\n"),
         Pile_Plot(2500.0), false},
        {"the second case off", 0, Pile_Report(moved) + Pile_Report(moved, ""), Pile_Plot(2000.0) + Pile_Plot(2500.0),
         true},
        {"an error ended the run", 210, Pile_Report(moved), Pile_Plot(2500.0), false},
    };
    for (const Case& c : cases) {
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(c.result, c.report, c.plot);
        EXPECT_EQ(v.finding, c.finding) << c.what << ": " << v.where;
    }
    const fuzz::Oracle_Verdict second =
        fuzz::Judge_Run(0, Pile_Report(moved) + Pile_Report(moved, ""), Pile_Plot(2000.0) + Pile_Plot(2500.0));
    EXPECT_EQ(second.where.rfind("balance of case 2: lateral forces", 0), 0u) << second.where;
}

}  // namespace
}  // namespace kavro
