// A pile whose one section gives its bending as an input moment-curvature
// curve: with a straight curve M = EI phi it is the elastic pile of that EI,
// so the whole lateral analysis must give the elastic pile's answer.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "report/case_tables.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Example_Input;
using test::JobDir;

// The example's SECTIONS block replaced by `sections`.
std::string With_Sections(const std::string& sections) {
    std::string input = Example_Input();
    const auto at = input.find("SECTIONS\n");
    const auto end = input.find("SOIL LAYERS\n");
    return input.replace(at, end - at, sections);
}

struct CaseAnswer {
    double head_deflection = 0.0, head_slope = 0.0, head_moment = 0.0;
    std::vector<double> node_moments;
};

std::vector<CaseAnswer> Run_Job(const std::string& input) {
    JobDir job;
    job.write_job(input);
    EXPECT_EQ(job.run(), 0) << job.report();
    std::vector<CaseAnswer> out;
    const CaseTables& t = case_tables();
    for (int c = 1; c <= 2; ++c) {
        CaseAnswer a;
        a.head_deflection = t.Case_Head_Results[c].Deflection;
        a.head_slope = t.Case_Head_Results[c].Slope;
        a.head_moment = t.Case_Head_Results[c].Moment;
        for (int i = 1; i <= nodes().Num_Nodes; ++i) a.node_moments.push_back(t.Case_Node_Moment[c][i]);
        out.push_back(a);
    }
    return out;
}

TEST(InputMomentCurvatureAnalysis, StraightCurveGivesTheElasticPile) {
    // The example's pipe: E = 29e6 psi, I = 2549.3 in^4, EI = 7.39297e10
    // lb-in^2. The curve reaches 0.01 rad/in, far beyond any curvature of the
    // two cases (about 2e-5 rad/in).
    const std::vector<CaseAnswer> elastic = Run_Job(Example_Input());
    const std::vector<CaseAnswer> curve = Run_Job(With_Sections(
        "SECTIONS\n1\n1\n13\n60\n0\n24\n1\n0\n2\n0\n73929700000\n739297000\n73929700000\n"));
    ASSERT_EQ(elastic.size(), curve.size());
    for (std::size_t c = 0; c < elastic.size(); ++c) {
        SCOPED_TRACE(c + 1);
        const CaseAnswer& e = elastic[c];
        const CaseAnswer& m = curve[c];
        ASSERT_NE(e.head_deflection, 0.0);
        EXPECT_NEAR(m.head_deflection, e.head_deflection, 1e-9 * std::fabs(e.head_deflection));
        // The fixed head of case 2 has a slope of rounding noise only.
        EXPECT_NEAR(m.head_slope, e.head_slope, 1e-9 * std::fabs(e.head_slope) + 1e-12);
        double largest = 0.0;
        for (double v : e.node_moments) largest = std::fmax(largest, std::fabs(v));
        ASSERT_GT(largest, 0.0);
        EXPECT_NEAR(m.head_moment, e.head_moment, 1e-9 * largest);
        ASSERT_EQ(m.node_moments.size(), e.node_moments.size());
        for (std::size_t i = 0; i < e.node_moments.size(); ++i)
            EXPECT_NEAR(m.node_moments[i], e.node_moments[i], 1e-9 * largest) << "node " << i + 1;
    }
}

}  // namespace
}  // namespace kavro
