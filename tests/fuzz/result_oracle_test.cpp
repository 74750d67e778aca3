// The whole-analysis fuzz oracle: non-numbers among the results of a loading
// case in a run that claims to have ended normally or with warnings only.
#include <string>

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

}  // namespace
}  // namespace kavro
