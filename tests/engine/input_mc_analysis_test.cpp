// A pile whose one section gives its bending as an input moment-curvature
// curve: with a straight curve M = EI phi it is the elastic pile of that EI,
// so the whole lateral analysis must give the elastic pile's answer; a curve
// given as moment and curvature is followed as drawn, however few its points.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "engine/case_file_run.h"
#include "report/case_tables.h"
#include "section/mei_tables.h"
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

// A bilinear curve given as moment and curvature (type -13) by its two
// corners, (4,000 in-kip, 1e-4) and (4,400 in-kip, 1e-3) after the origin,
// and the same curve with nine more points on its second line: one curve, so
// both files must give one answer, and every point of either table lies on
// the polyline through the corners, computed here. With EI stepped linearly
// between the two corners the table held 1.98e-4 rad/in at 4,210.8 in-kip
// where the line has 5.74e-4, and the 2-point file ran out of iterations.
TEST(InputMomentCurvatureAnalysis, CurvatureFormGivesOneAnswerForOneCurve) {
    struct Corner { double M, phi; };   // in-kip, rad/in
    const Corner line[] = {{0.0, 0.0}, {4000.0, 1e-4}, {4400.0, 1e-3}};
    auto line_moment = [&](double phi) {
        const int i = phi <= line[1].phi ? 0 : 1;
        return line[i].M + (line[i + 1].M - line[i].M) * (phi - line[i].phi) / (line[i + 1].phi - line[i].phi);
    };
    const char* const files[] = {"mphi_bilinear_2_points", "mphi_bilinear_11_points"};
    double head[2] = {0.0, 0.0};
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(files[f]);
        test::Expect_Case_File_Run("input_moment_curvature", {files[f], 0, {}, {}, {"Runtime Error"}});
        head[f] = case_tables().Case_Head_Results[1].Deflection;
        const MEITables& t = mei_tables();
        const int n = t.MEI_Num_Points(1, 1);
        EXPECT_EQ(n, f == 0 ? 149 : 133);
        for (int p = 1; p <= n; ++p) {
            const double phi = t.MEI_Curvature(1, 1, p);
            EXPECT_GE(phi, 0.0) << p;
            EXPECT_LE(phi, line[2].phi * (1.0 + 1e-12)) << p;
            EXPECT_NEAR(t.MEI_Moment(1, 1, p), line_moment(phi), 1e-9 * line[2].M) << p;
        }
    }
    // A head deflection of several inches: the files agree within the
    // convergence tolerance of 1e-5 in, ten times over.
    EXPECT_GT(head[0], 1.0);
    EXPECT_NEAR(head[0], head[1], 1e-4);
}

}  // namespace
}  // namespace kavro
