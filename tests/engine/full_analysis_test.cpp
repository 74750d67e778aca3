// Whole lateral analyses through KGO: the example job and variants of it that
// end in each way a loading case can end.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;
using test::Split_Lines;

std::string Example_Input() {
    std::ifstream in(std::string(KAVRO_EXAMPLES) + "/soft_clay_pile/input.dat");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The example with one option's value line replaced.
std::string With_Option(std::string input, const std::string& option, const std::string& value) {
    const std::string key = option + "\n";
    const auto at = input.find(key);
    const auto end = input.find('\n', at + key.size());
    input.replace(at + key.size(), end - (at + key.size()), value);
    return input;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

}  // namespace
}  // namespace kavro
