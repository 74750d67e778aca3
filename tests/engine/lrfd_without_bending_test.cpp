// LRFD jobs without a ComputeEIOnly line: the sections keep their elastic EI
// and have no moment-curvature analysis, but the performance table still
// checks each one against the moment capacity its input gives (an
// elastic-plastic section's plastic moment) or its steel alone does (a steel
// pipe's, as that analysis would give it); where none can be computed it
// says so, with no verdict and no warning, and nothing prints as a number
// that is not one.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "report/case_tables.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Contains;
using test::JobDir;

// The value after "label = " on the first line holding the label.
double Value_After(const std::string& report, const std::string& label) {
    const auto at = report.find(label);
    if (at == std::string::npos) return NAN;
    return std::strtod(report.c_str() + at + label.size(), nullptr);
}

// The row of the performance table of combination c (wide layout, one
// section): its cells split on blanks.
std::vector<std::string> Table_Row(const std::string& report, int c) {
    const auto table = report.find("LRFD Performance by Load Case Combination");
    const auto rule = report.find("\n---- -------", table);
    std::vector<std::string> lines = test::Split_Lines(report.substr(rule + 1));
    std::vector<std::string> cells;
    std::string cell;
    for (char ch : lines.at(static_cast<std::size_t>(c))) {
        if (ch == ' ') {
            if (!cell.empty()) cells.push_back(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    if (!cell.empty()) cells.push_back(cell);
    return cells;
}

struct LRFD_Job {
    bool si = false;
    bool narrow = false;
    std::string options;    // further option lines
    std::string section;    // the section's type line and value lines
    std::string groups;     // the LRFD LOADS lines after the count line
    int num_groups = 1;
};

std::string Input(const LRFD_Job& j) {
    const std::string us_soil = "SOIL LAYERS\n1\n6 0.0 70.0\n62.0 34.0 60.0\n62.0 36.0 90.0\n";
    const std::string si_soil = "SOIL LAYERS\n1\n6 0.0 21.0\n9.8 34.0 16300.0\n9.8 36.0 24400.0\n";
    const std::string controls = j.si ? "NumberPileIncrements\n100\nIterationsLimit\n300\nMaxDeflectionLimit\n2.54\n"
                                        "ConvergenceTolerance\n2.54E-7\n"
                                      : "NumberPileIncrements\n100\nIterationsLimit\n300\nMaxDeflectionLimit\n100.0\n"
                                        "ConvergenceTolerance\n1.0E-5\n";
    return "KAVROX9\nTITLE\nLRFD without the bending analysis\n\n\n\n\nOPTIONS\nUnits " +
           std::string(j.si ? "SI" : "USCS") + "\nUseLRFD YES\nLoading STATIC\n" + controls +
           (j.narrow ? "PrintNarrowReport YES\n" : "") + j.options + "END OPTIONS\nSECTIONS\n1\n1\n" + j.section +
           (j.si ? si_soil : us_soil) + "LRFD LOADS\n" + std::to_string(j.num_groups) + "\n" + j.groups +
           "LRFD FACTORS AND CASES\n2\n"
           "1 1.25 1.75 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.9 0.75\nStrength I\n"
           "2 1.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 1.0 1.0\nService I\nEND\n";
}

// Dead and live load groups at the head: shear, moment, axial force.
std::string Groups(double H, double M, double P) {
    auto line = [](int g, double h, double m, double p) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%d %d %.1f %.1f %.1f 0\n", g, g, h, m, p);
        return std::string(buf);
    };
    return line(1, H, M, P) + line(2, 0.4 * H, 0.4 * M, 0.4 * P);
}

// The 24 in steel pipe of the case file, 50 ksi, shear capacity 150 kips.
constexpr const char* kPipeUS = "4\n60.0\n150000.0\n24.0\n0.5\n50000.0\n29000000.0\n";

// A pipe's capacity without the line is the one the moment-curvature
// analysis gives: the same factored capacity with `ComputeEIOnly NO`, and a
// verdict on it.
TEST(LRFDWithoutBendingAnalysis, SteelPipeHasTheCapacityOfItsMomentCurvatureAnalysis) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        LRFD_Job j;
        j.si = si;
        j.section = si ? "4\n18.0\n650.0\n610.0\n12.7\n345000.0\n200000000.0\n" : kPipeUS;
        j.groups = si ? Groups(90.0, 0.0, 220.0) : Groups(20000.0, 0.0, 50000.0);
        j.num_groups = 2;
        JobDir elastic, nonlinear;
        elastic.write_job(Input(j));
        EXPECT_EQ(elastic.run(), 0);
        j.options = "ComputeEIOnly NO\n";
        nonlinear.write_job(Input(j));
        EXPECT_EQ(nonlinear.run(), 0);
        const std::string a = elastic.report(), b = nonlinear.report();
        for (int c : {1, 2}) {
            const std::vector<std::string> ra = Table_Row(a, c), rb = Table_Row(b, c);
            ASSERT_GE(ra.size(), 7u);
            ASSERT_GE(rb.size(), 7u);
            EXPECT_EQ(ra[3], rb[3]) << "factored moment capacity of combination " << c;
            EXPECT_EQ(ra[6], "Pass");
            const double capacity = std::strtod(ra[3].c_str(), nullptr);
            const double developed = std::strtod(ra[4].c_str(), nullptr);
            EXPECT_GT(capacity, 0.0);
            // the printed capacity and moment carry 7 or 8 digits
            EXPECT_NEAR(std::strtod(ra[5].c_str(), nullptr), std::fabs(developed / capacity), 1e-3 * std::fabs(developed / capacity));
        }
        EXPECT_FALSE(Contains(a, "Not-a-Numb"));
        EXPECT_FALSE(Contains(a, "Not Comp."));
        EXPECT_TRUE(Contains(a, "All LRFD load combinations have passed for all pile sections."));
    }
}

// An elastic-plastic H-pile: its capacity is phi Mp in every combination.
TEST(LRFDWithoutBendingAnalysis, ElasticPlasticHPileHasItsPlasticMoment) {
    LRFD_Job j;
    j.section = "12\n60.0\n100000.0\n100000.0\n4\n29000000.0\n5.1e6\n14.7\n13.8\n0.6\n0.6\n26.1\n904.0\n";
    j.groups = Groups(20000.0, 0.0, 50000.0);
    j.num_groups = 2;
    JobDir job;
    job.write_job(Input(j));
    EXPECT_EQ(job.run(), 0);
    const std::string rep = job.report();
    const double phi[] = {0.9, 1.0};
    for (int c : {1, 2}) {
        const std::vector<std::string> row = Table_Row(rep, c);
        ASSERT_GE(row.size(), 7u);
        EXPECT_EQ(std::strtod(row[3].c_str(), nullptr), phi[c - 1] * 5.1e6) << c;
        EXPECT_EQ(row[6], "Pass");
    }
}

// An elastic-plastic section tapering from 24 to 30 in: at a node of depth z
// its capacity is the top's Mpt scaled by the section modulus pi D^3 / 32,
// Mpt (D(z) / Dt)^3, and its shear capacity Vt to Vb along the section; the
// governing lines name the node.
TEST(LRFDWithoutBendingAnalysis, TaperedElasticPlasticSectionAtTheGoverningNode) {
    const double Mpt = 6.0e6, Dt = 24.0, Db = 30.0, L = 720.0, Vt = 90000.0, Vb = 150000.0;
    LRFD_Job j;
    j.section = "12\n60.0\n90000.0\n150000.0\n2\n4000000.0\n6.0e6\n9.0e6\n24.0\n30.0\n452.4\n706.9\n16286.0\n39761.0\n";
    j.groups = Groups(30000.0, 0.0, 0.0);
    j.num_groups = 2;
    JobDir job;
    job.write_job(Input(j));
    EXPECT_LE(job.run(), 0);
    const std::string rep = job.report();
    EXPECT_FALSE(Contains(rep, "Not-a-Numb"));
    EXPECT_FALSE(Contains(rep, "Not Comp."));
    auto diameter = [&](double z) { return Dt + (Db - Dt) * z / L; };

    const auto moment_block = rep.find("The load case and pile section with the greatest level of developed moment");
    ASSERT_NE(moment_block, std::string::npos);
    const std::string mb = rep.substr(moment_block);
    const double z = 12.0 * Value_After(mb, "Depth of Maximum Developed Moment     = ");
    const double D = diameter(z);
    const double phi = 0.9;   // the governing combination is Strength I
    ASSERT_EQ(Value_After(mb, "LRFD Load Case No.                    = "), 1.0);
    EXPECT_NEAR(Value_After(mb, "Factored Moment Capacity at Node      = "),
                phi * Mpt * (D / Dt) * (D / Dt) * (D / Dt), 1.0);

    const auto shear_block = rep.find("The load case and pile section with the greatest level of developed shear");
    ASSERT_NE(shear_block, std::string::npos);
    const std::string sb = rep.substr(shear_block);
    const double zs = 12.0 * Value_After(sb, "Depth of Maximum Developed Shear      = ");
    ASSERT_EQ(Value_After(sb, "LRFD Load Case No.                    = "), 1.0);
    EXPECT_NEAR(Value_After(sb, "Factored Shear Capacity at Node       = "), 0.75 * (Vt + (Vb - Vt) * zs / L), 0.01);

    // The moment developed is that of the governing node, below the
    // largest along the pile (whose node has more capacity), and the note
    // under the table says so.
    const double developed = Value_After(mb, "Maximum Developed Bending Moment      = ");
    double largest = 0.0;
    for (int i = 1; i <= nodes().Num_Nodes; ++i)
        largest = std::fmax(largest, std::fabs(case_tables().Case_Node_Moment[1][i]));
    EXPECT_LT(developed, largest - 1.0);
    EXPECT_TRUE(Contains(rep, "\n\nIn a tapered elastic-plastic section the moment and shear developed are those\n"
                              "of the node whose fraction of its own factored capacity is the greatest.\n"));
}

// A pipe in tension beyond its squash load, 1845 kips: no moment capacity,
// "Not Comp.", no verdict, no warning -400, and a closing line that claims no
// more than was checked; the shear is still checked.
TEST(LRFDWithoutBendingAnalysis, PipeBeyondItsSquashLoadHasNoCapacity) {
    LRFD_Job j;
    j.section = kPipeUS;
    j.groups = Groups(20000.0, 0.0, -1200000.0);   // Strength I: -2.34e6 lbs, Service I: -1.68e6 lbs
    j.num_groups = 2;
    JobDir job;
    job.write_job(Input(j));
    EXPECT_EQ(job.run(), 0);
    const std::string rep = job.report();
    const std::vector<std::string> row1 = Table_Row(rep, 1), row2 = Table_Row(rep, 2);
    ASSERT_GE(row1.size(), 8u);
    EXPECT_EQ(row1[3], "Not");   // "Not Comp." splits on its blank
    EXPECT_EQ(row1[4], "Comp.");
    EXPECT_EQ(row1[6], "N/A");
    EXPECT_EQ(row1[7], "N/A");
    EXPECT_NE(row2[3], "Not");   // within the squash load: a capacity and a verdict
    EXPECT_TRUE(Contains(rep, "\nNot Comp. = no moment capacity computed: the section does not carry the\n"
                              "            factored axial load of the combination.\n"));
    EXPECT_TRUE(Contains(rep, "No LRFD load combination has failed where a moment capacity was computed."));
    EXPECT_FALSE(Contains(rep, "All LRFD load combinations have passed"));
    EXPECT_FALSE(Contains(rep, "Not-a-Numb"));
    EXPECT_FALSE(Contains(rep, "-400"));
    EXPECT_FALSE(Contains(rep, "In a tapered elastic-plastic section"));
}

// Generated jobs over the sections a run without the line takes (types 4,
// 11 and 12 with every shape, tapered or not, with a shear capacity or
// none), in both units and both layouts: none prints a value that is not a
// number, and none ends with an error.
TEST(LRFDWithoutBendingAnalysis, NoJobPrintsNotANumber) {
    struct Section_Case {
        const char* name;
        bool si;
        std::string lines;
    };
    const Section_Case sections[] = {
        {"steel pipe", false, kPipeUS},
        {"steel pipe without shear capacity", false, "4\n60.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n"},
        {"steel pipe, SI", true, "4\n18.0\n650.0\n610.0\n12.7\n345000.0\n200000000.0\n"},
        {"elastic pipe", false, "11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.0\n2549.0\n"},
        {"elastic-plastic rectangle", false,
         "12\n60.0\n80000.0\n80000.0\n1\n4000000.0\n5.0e6\n5.0e6\n18.0\n18.0\n24.0\n24.0\n432.0\n432.0\n20736.0\n"
         "20736.0\n"},
        {"elastic-plastic tapered rectangle", false,
         "12\n60.0\n80000.0\n120000.0\n1\n4000000.0\n5.0e6\n8.0e6\n18.0\n18.0\n24.0\n30.0\n432.0\n540.0\n20736.0\n"
         "40500.0\n"},
        {"elastic-plastic circle without shear capacity", false,
         "12\n60.0\n0.0\n0.0\n2\n4000000.0\n6.0e6\n6.0e6\n24.0\n24.0\n452.4\n452.4\n16286.0\n16286.0\n"},
        {"elastic-plastic pipe", false,
         "12\n60.0\n150000.0\n150000.0\n3\n29000000.0\n1.38e7\n1.38e7\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.0\n"
         "2549.0\n"},
        {"elastic-plastic tapered pipe", false,
         "12\n60.0\n150000.0\n200000.0\n3\n29000000.0\n1.38e7\n2.0e7\n24.0\n30.0\n0.5\n0.5\n36.91\n46.34\n2549.0\n"
         "5042.0\n"},
        {"elastic-plastic strong-axis H-pile", false,
         "12\n60.0\n100000.0\n100000.0\n4\n29000000.0\n5.1e6\n14.7\n13.8\n0.6\n0.6\n26.1\n904.0\n"},
        {"elastic-plastic weak-axis H-pile", false,
         "12\n60.0\n100000.0\n100000.0\n5\n29000000.0\n2.4e6\n14.7\n13.8\n0.6\n0.6\n26.1\n326.0\n"},
        {"elastic-plastic embedded pole", false,
         "12\n60.0\n0.0\n0.0\n6\n1600000.0\n1.5e6\n2.2e6\n12.0\n14.0\n113.1\n153.9\n1017.9\n1885.7\n24.0\n"},
        {"elastic-plastic H-pile, SI", true,
         "12\n18.0\n450.0\n450.0\n4\n200000000.0\n580.0\n373.0\n351.0\n15.6\n15.6\n16800.0\n376000000.0\n"},
    };
    for (const Section_Case& sc : sections) {
        for (const bool narrow : {false, true}) {
            SCOPED_TRACE(sc.name);
            SCOPED_TRACE(narrow ? "narrow" : "wide");
            LRFD_Job j;
            j.si = sc.si;
            j.narrow = narrow;
            j.section = sc.lines;
            j.groups = sc.si ? Groups(90.0, 20.0, 220.0) : Groups(20000.0, 100000.0, 50000.0);
            j.num_groups = 2;
            JobDir job;
            job.write_job(Input(j));
            const int result = job.run();
            const std::string rep = job.report();
            EXPECT_LE(result, 0) << rep;
            EXPECT_TRUE(Contains(rep, "LRFD Performance by Load Case Combination"));
            EXPECT_FALSE(Contains(rep, "Not-a-Num")) << rep;
            EXPECT_FALSE(Contains(rep, "Not Comp."));
        }
    }
}

}  // namespace
}  // namespace kavro
