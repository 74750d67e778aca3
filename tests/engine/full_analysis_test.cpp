// Whole lateral analyses through KGO: the example job and variants of it that
// end in each way a loading case can end.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Example_Input;
using test::JobDir;
using test::Split_Lines;

// The example with one option's value line replaced.
std::string With_Option(std::string input, const std::string& option, const std::string& value) {
    const std::string key = option + "\n";
    const auto at = input.find(key);
    const auto end = input.find('\n', at + key.size());
    input.replace(at + key.size(), end - (at + key.size()), value);
    return input;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "Frz Soil" has no p-y criterion: its nodes keep the secant modulus every
// case starts from, 50000 (psi, or kPa in SI jobs), a linear spring. A long
// elastic pipe in it under a head shear V deflects as the beam on a Winkler
// foundation, y0 = 2 V beta / k with beta = (k / 4 EI)^(1/4), and every node's
// soil reaction is -k y. SI sections are given in mm (mm^2, mm^4).
TEST(FullAnalysis, FrozenSoilIsTheStartingSpring) {
    struct Case {
        const char* units;
        double length, E, D, t, V;   // working units: ft or m, psi or kPa, in or m, lbs or kN
        double to_input;             // of a section dimension: 1, or 1000 mm per m
    };
    const Case cases[] = {{"USCS", 60.0, 29.0e6, 24.0, 0.5, 20000.0, 1.0}, {"SI", 20.0, 2.0e8, 0.6, 0.0125, 100.0, 1000.0}};
    const double k = 50000.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const double pi = 3.141592653589793, d = c.D - 2.0 * c.t;
        const double I = pi / 64.0 * (c.D * c.D * c.D * c.D - d * d * d * d), A = pi / 4.0 * (c.D * c.D - d * d);
        const double mm = c.to_input;
        auto num = [](double v) {
            std::ostringstream o;
            o.precision(17);
            o << v;
            return o.str();
        };
        const std::string input =
            "KAVROX9\nTITLE\nfrozen soil\n\n\n\n\nOPTIONS\nUnits " + std::string(c.units) +
            "\nNumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n" +
            (std::string(c.units) == "SI" ? "2.54e-8" : "1e-6") + "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n" +
            "SECTIONS\n1\n1\n11\n" + num(c.length) + "\n3\n" + num(c.E) + "\n" + num(c.D * mm) + "\n" +
            num(c.D * mm) + "\n" + num(c.t * mm) + "\n" + num(c.t * mm) + "\n" + num(A * mm * mm) + "\n" +
            num(A * mm * mm) + "\n" + num(I * mm * mm * mm * mm) + "\n" + num(I * mm * mm * mm * mm) + "\n" +
            "SOIL LAYERS\n1\n18 0.0 " + num(1.5 * c.length) + "\nLOADING\n1\n1 1 " + num(c.V) +
            " 0.0 0.0 0\nPILE BATTER AND SLOPE\n0.0\n0.0\nEND\n";
        JobDir job;
        job.write_job(input);
        ASSERT_EQ(job.run(), 0) << job.report();
        // Line 10: depth, y, M, V, p, EI of every node.
        std::vector<std::vector<double>> nodes;
        for (const std::string& l : Split_Lines(job.plot())) {
            if (l.size() < 112 || l.compare(104, 8, "Line 10(") != 0) continue;
            std::vector<double> v;
            for (int f = 0; f < 6; ++f) v.push_back(std::stod(l.substr(15 * f, 15)));
            nodes.push_back(v);
        }
        ASSERT_EQ(nodes.size(), 201u);
        const double EI = c.E * I;
        const double beta = std::pow(k / (4.0 * EI), 0.25);
        ASSERT_GT(beta * (std::string(c.units) == "SI" ? c.length : 12.0 * c.length), 8.0);   // a long pile
        EXPECT_NEAR(nodes[0][1], 2.0 * c.V * beta / k, 0.005 * 2.0 * c.V * beta / k);
        for (std::size_t i = 0; i < nodes.size(); i += 20)
            EXPECT_NEAR(nodes[i][4], -k * nodes[i][1], 1e-6 * k * std::fabs(nodes[0][1])) << i;
    }
}

TEST(FullAnalysis, ExampleJobEndsNormally) {
    JobDir job;
    job.write_job(Example_Input());
    ASSERT_EQ(job.run(), 0);
    const std::string rep = job.report();
    EXPECT_TRUE(Contains(rep, "for Lateral Loading for Load Case Number 1"));
    EXPECT_TRUE(Contains(rep, "for Lateral Loading for Load Case Number 2"));
    EXPECT_TRUE(Contains(rep, "The analysis ended normally. "));
    const std::string msg = job.messages();
    EXPECT_TRUE(Contains(msg, "The convergence criteria have been met for load case 2"));
    EXPECT_TRUE(Contains(msg, "Completed Analysis of All Pile Loading Cases"));
}

// The job files end every line the platform's way, their last line too: CR LF
// on Windows, where a front end may split lines on it, LF elsewhere. The other
// tests read them through Read_File, which takes either; this one reads bytes.
TEST(FullAnalysis, JobFilesEndTheirLinesThePlatformWay) {
#if defined(_WIN32)
    const bool crlf = true;
#else
    const bool crlf = false;
#endif
    JobDir job;
    job.write_job(Example_Input());
    ASSERT_EQ(job.run(), 0);
    for (const char* name : {"report.out", "plot.out", "messages.out"}) {
        const std::string raw = test::Read_Raw_File(job.path() / name);
        ASSERT_FALSE(raw.empty()) << name;
        std::size_t lf = 0, cr_lf = 0;
        for (std::size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] != '\n') continue;
            ++lf;
            if (k > 0 && raw[k - 1] == '\r') ++cr_lf;
        }
        EXPECT_GT(lf, 10u) << name;
        EXPECT_EQ(raw.back(), '\n') << name;
        EXPECT_EQ(cr_lf, crlf ? lf : 0u) << name;
        // no CR stands anywhere but before a LF
        EXPECT_EQ(static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '\r')), cr_lf) << name;
    }
}

TEST(FullAnalysis, DecimalCommaInReportPointsInPlotFile) {
    JobDir job;
    job.write_job(Example_Input());
    ASSERT_EQ(job.run(9008, 2), 0);
    EXPECT_TRUE(Contains(job.report(), "=      20000,0 lbs"));
    // The values of a plot record stand before its tag in column 105.
    for (const std::string& line : Split_Lines(job.plot())) EXPECT_FALSE(Contains(line.substr(0, 104), ",")) << line;
    const auto msg = Split_Lines(job.messages());
    ASSERT_GE(msg.size(), 2u);
    EXPECT_FALSE(Contains(msg.back(), ","));   // the run times keep a point
}

// The example with one whole line replaced.
std::string With_Line(std::string input, const std::string& line, const std::string& by) {
    const auto at = input.find(line + "\n");
    input.replace(at, line.size(), by);
    return input;
}

// The last n lines of a text.
std::vector<std::string> Tail(const std::string& text, std::size_t n) {
    const auto lines = Split_Lines(text);
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end()};
}

TEST(FullAnalysis, OneWarningCodeIsTheResultAndTheSummaryPrecedesTheLastLine) {
    // Strength 600 psf at 15 ft rising to 3000 psf at 80 ft passes 1250 psf at
    // 32.6 ft, above the 60 ft tip: the soft clay criterion counts -3041.
    JobDir job;
    job.write_job(With_Line(Example_Input(), "60 1500 0.01", "60 3000 0.01"));
    ASSERT_EQ(job.run(), -3041);
    const auto msg = Tail(job.messages(), 11);
    const std::vector<std::string> want_msg = {
        "Completed Analysis of All Pile Loading Cases", "", "",
        "The analysis ended with one or more warning messages. See the output report file for more details.",
        "", "", "", "The analysis ended normally. ", ""};
    EXPECT_EQ(std::vector<std::string>(msg.begin(), msg.begin() + 9), want_msg);
    const std::string rep = job.report();
    const auto summary = rep.find("                           Summary of Warning Messages\n");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_NE(rep.find("The following warning was reported ", summary), std::string::npos);
    EXPECT_NE(rep.find("defined using the soft clay criteria. The input value is greater than 1250 psf. \n", summary),
              std::string::npos);
    EXPECT_EQ(rep.substr(rep.size() - 33), "\n\nThe analysis ended normally. \n\n");
}

TEST(FullAnalysis, WithoutTheBendingOptionNoSectionStepRuns) {
    JobDir job;
    job.write_job(With_Line(Example_Input(), "ComputeEIOnly NO", ""));
    ASSERT_EQ(job.run(), 0);
    EXPECT_FALSE(Contains(job.report(), "Computations of Nominal Moment Capacity"));
    EXPECT_FALSE(Contains(job.messages(), "nonlinear bending stiffness"));
    EXPECT_EQ(Tail(job.messages(), 2)[0], "Runtime in moment-curvature computations = 0.000 seconds");
}

TEST(FullAnalysis, EIOnlyJobWritesItsSectionStepsAndNoCases) {
    JobDir job;
    job.write_job(With_Line(Example_Input(), "ComputeEIOnly NO", "ComputeEIOnly YES"));
    ASSERT_EQ(job.run(), 0);
    const auto plot = Split_Lines(job.plot());
    ASSERT_GE(plot.size(), 2u);
    EXPECT_EQ(plot[0], "    2    1    0" + std::string(89, ' ') + "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    EXPECT_EQ(plot[1], "    1" + std::string(99, ' ') + "Line 2 : Total number of sections");
    for (const std::string& line : plot) {
        EXPECT_FALSE(Contains(line, "Line 9") || Contains(line, "Line 11") || Contains(line, "Line 16") ||
                     Contains(line, "Line 18"))
            << line;
    }
    const auto msg = Tail(job.messages(), 8);
    const std::vector<std::string> want_msg = {"Start computing nonlinear bending stiffness of EI only section 1",
                                               "Completed computing nonlinear bending stiffness of EI only section 1",
                                               "", "", "The analysis ended normally. ", ""};
    EXPECT_EQ(std::vector<std::string>(msg.begin(), msg.begin() + 6), want_msg);
    const std::string rule(80, '-');
    EXPECT_TRUE(Contains(job.report(),
                         "\n" + rule + "\n     Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness\n" +
                             rule + "\n\nAxial thrust force values were determined from pile-head loading conditions\n\n"
                             "Number of Pile Sections Analyzed = 1\n\nPile Section No. 1:\n-------------------\n"));
}

TEST(FullAnalysis, ExcessDeflectionIsRuntimeError9) {
    JobDir job;
    job.write_job(With_Option(Example_Input(), "MaxDeflectionLimit", "0.5"));
    ASSERT_EQ(job.run(), 209);
    const std::string rep = job.report();
    EXPECT_TRUE(Contains(rep, "**** Runtime Error No. 9 ****"));
    EXPECT_TRUE(Contains(rep, "          The specified excess deflection limit is      0.5000E+00 in "));
    EXPECT_TRUE(Contains(rep, "Kavro ended prematurely due to runtime error number RUN00009"));
    EXPECT_TRUE(Contains(rep, "The analysis ended due to runtime error No. 9."));
    // Not tested before the eleventh pass: the deflection exceeds 0.5 from pass 6 on.
    EXPECT_TRUE(Contains(job.messages(), "Iteration 11,"));
    EXPECT_FALSE(Contains(job.messages(), "Iteration 12,"));
}

// Counts the occurrences of a part in a text.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The stiffness runs need more iterations than the loading cases: at a limit
// of 30 they end the run with Runtime Error 45, and nothing of the analyses
// after them follows (not even the plot record that says push-over was not
// asked for); the run ends once.
TEST(FullAnalysis, OptionalAnalysisThatEndsTheRunEndsItOnce) {
    std::string input = With_Option(Example_Input(), "IterationsLimit", "30");
    input = With_Line(input, "END OPTIONS", "ComputeKmatrix YES\nEND OPTIONS");
    input = With_Line(input, "END", "FOUNDATION STIFFNESS\n2\n3\n1\n20.0\n0.5\nEND");
    JobDir job;
    job.write_job(input);
    ASSERT_EQ(job.run(), 245) << job.report();
    const std::string rep = job.report();
    EXPECT_EQ(Count(rep, "Kavro ended prematurely due to runtime error number RUN00045"), 1u);
    for (const std::string& text : {rep, job.messages()})
        EXPECT_EQ(Count(text, "The analysis ended due to runtime error No. 45."), 1u) << text;
    EXPECT_FALSE(Contains(job.plot(), "Line 16:"));
}

TEST(FullAnalysis, IterationLimitIsRuntimeError10) {
    JobDir job;
    job.write_job(With_Option(With_Option(Example_Input(), "IterationsLimit", "30"), "ConvergenceTolerance", "1.0E-10"));
    ASSERT_EQ(job.run(), 210);
    const std::string rep = job.report();
    EXPECT_TRUE(Contains(rep, "Analysis Case 1 has failed to converge within 30 iterations."));
    EXPECT_TRUE(Contains(rep, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_TRUE(Contains(rep, "The analysis failed to converge within the limit of 30 iterations."));
    EXPECT_TRUE(Contains(rep, "The analysis ended due to runtime error No. 10."));
    EXPECT_FALSE(Contains(rep, "Load Case Number 2"));
}

// The optional analyses of a whole job, in their order after the summary:
// the study of case 1, the stiffness matrix, push-over and buckling; loading
// case 1 is whole again after the stiffness runs.
TEST(FullAnalysis, OptionalAnalysesInTheirOrder) {
    std::string input = With_Line(Example_Input(), "END OPTIONS",
                                  "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nEND OPTIONS");
    input = With_Line(input, "1 1 20000.0 0.0 0.0 1", "1 1 20000.0 0.0 0.0 0");
    input = With_Line(input, "END",
                      "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n1.0\n0.1\n0.0\n"
                      "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n300000.0\nEND");
    JobDir job;
    job.write_job(input);
    ASSERT_EQ(job.run(), 0) << job.report();
    const std::string rep = job.report();
    const std::vector<std::string> order = {
        "Pile-head Deflection vs. Pile Length for Load Case 1",
        "for Lateral Loading for Load Case Number 2",
        "Computed Pile-head Stiffness Matrix Values",
        "Results of Push-over Analysis",
        "Results of Pile Buckling Analysis",
        "The analysis ended normally. ",
    };
    std::size_t at = 0;
    for (const std::string& heading : order) {
        const auto next = rep.find(heading, at);
        ASSERT_NE(next, std::string::npos) << heading;
        at = next;
    }
    const std::string plot = job.plot();
    at = 0;
    for (const char* tag : {"Line 11a", "Line 11:", "Line 14", "Line 16", "Line 17:", "Line 17a", "Line 18"}) {
        const auto next = plot.find(tag, at);
        ASSERT_NE(next, std::string::npos) << tag;
        at = next;
    }
    // Method 0 scales case 1's shear: the second stiffness case carries it whole.
    EXPECT_TRUE(Contains(job.messages(), "Computing pile response for pile-head stiffness matrix case 4"));
}

}  // namespace
}  // namespace kavro
