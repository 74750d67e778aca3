// Massive rock (Liang et al., 2009): the Hoek-Brown step against the Mohr
// circle it must touch, the wedge and deep resistances against the worked
// example, the guard for a wedge without resistance, and the criterion's
// curve, moduli, edge cases and errors.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_massive_rock.h"
#include "tests/engine/case_file_run.h"
#include "tests/soil/py_fixture.h"
#include "tests/soil/py_rock_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double kPi = 3.141592653589793;

// Hoek-Brown constants of a rock mass.
struct HB_Constants {
    double m_b, s, a;
};
HB_Constants Constants(double mi, double GSI) {
    return {mi * std::exp((GSI - 100) / 28), std::exp((GSI - 100) / 9), std::max(0.5, 0.65 - GSI / 200)};
}

// With a = 0.5 (GSI 30 and above) the step is the closed form written for
// that case, bit for bit; for any a the point (sigma_n, tau) lies on the
// Mohr circle of (sigma3, sigma1) where the line of the envelope's slope
// k = d sigma1 / d sigma3 touches it (sin phi = (k - 1) / (k + 1)), and the
// cohesion is positive.
TEST(MassiveRockHoekBrown, TangentOfTheEnvelope) {
    for (double GSI : {10.0, 15.0, 20.0, 25.0, 29.0, 30.0, 40.0, 50.0, 75.0, 100.0})
        for (double mi : {4.0, 10.0, 32.0})
            for (double qu : {100.0, 5000.0, 20000.0})
                for (double sigma3 : {0.0, 1.6, 48.0, 400.0}) {
                    SCOPED_TRACE(std::to_string(GSI) + " " + std::to_string(mi) + " " + std::to_string(qu) + " " +
                                 std::to_string(sigma3));
                    const HB_Constants k = Constants(mi, GSI);
                    const Hoek_Brown_State h = Hoek_Brown_Mohr_Coulomb(sigma3, qu, k.m_b, k.s, k.a);
                    const double s1 = sigma3 + qu * std::pow(k.m_b * sigma3 / qu + k.s, k.a);
                    const double d = s1 - sigma3;
                    EXPECT_EQ(h.sigma1, s1);
                    if (GSI >= 30) {
                        const double sn = sigma3 + d * d / (2 * d + 0.5 * qu * k.m_b);
                        const double tau = (sn - sigma3) * std::sqrt(1 + qu * k.m_b / (2 * d));
                        EXPECT_EQ(h.sigma_n, sn);
                        EXPECT_EQ(h.tau, tau);
                        EXPECT_EQ(h.phi, kPi / 2 - std::asin(2 * tau / d));
                        EXPECT_EQ(h.c, tau - sn * std::tan(h.phi));
                    }
                    const double centre = (s1 + sigma3) / 2, radius = d / 2;
                    EXPECT_NEAR(std::hypot(h.sigma_n - centre, h.tau), radius, 1e-9 * radius);
                    const double e = 1e-6 * std::max(1.0, sigma3);
                    const double slope = (qu * std::pow(k.m_b * (sigma3 + e) / qu + k.s, k.a) -
                                          qu * std::pow(k.m_b * sigma3 / qu + k.s, k.a)) / e + 1;
                    EXPECT_NEAR(std::sin(h.phi), (slope - 1) / (slope + 1), 1e-5);
                    EXPECT_GT(h.c, 0.0);
                }
}

// The worked example, rock at the ground surface: qu 5000 psi, GSI 50, mi 10,
// b 36 in, gamma' 0.08 pci, H = 60 in: p_us = 685715 lb/in and the deep
// resistance governs, p_ud = 19794 lb/in. Dividing C2 by cos(beta) - tan(phi)
// tan(beta), as the wedge is often written, would give p_us = -52372.
// The example's rock at the ground surface, a curve H below it.
Massive_Rock_Input Example_Rock(double H) {
    Massive_Rock_Input in;
    in.us = true;
    in.b = 36;
    in.EI = 1e11;
    in.qu = 5000;
    in.gamma = 0.08;
    in.nu = 0.25;
    in.mi = 10;
    in.GSI = 50;
    in.Ei = 1e6;
    in.H = H;
    in.sigma_v0 = 0;
    in.sigma3s = H / 3 * 0.08;
    in.sigma3d = H * 0.08;
    return in;
}

TEST(MassiveRockResistance, WorkedExample) {
    const Massive_Rock_Values v = Massive_Rock_Resistance(Example_Rock(60));
    EXPECT_NEAR(v.p_us, 685715, 1);
    EXPECT_NEAR(v.p_ud, 19794, 1);
    EXPECT_EQ(v.p_u, v.p_ud);
    EXPECT_FALSE(v.shallow_not_positive);
    const double tb = std::tan(v.beta), tp = std::tan(v.shallow.phi);
    const double C2 = v.C[2] * (std::sin(v.beta) - tp * std::cos(v.beta)) / (std::cos(v.beta) - tp * tb);
    const double C3 = v.C[3] - tp * v.C[2] + tp * C2;
    const double written = std::cos(v.beta) * (2 * v.C[1] * tb + C3) + C2 * tb - 2 * v.C[4] * std::cos(v.theta) - v.C[5];
    EXPECT_NEAR(written, -52372, 1);
    // K_i = (b / 12 in) Em exp(-2 nu) (EI / (Em b^4))^0.284, Em = Ei / 100 exp(GSI / 21.7).
    const double Em = 1e6 / 100 * std::exp(50 / 21.7);
    EXPECT_NEAR(v.K_i, 3 * Em * std::exp(-0.5) * std::pow(1e11 / (Em * std::pow(36.0, 4)), 0.284), 1e-9 * v.K_i);
}

// Over the range of rock and piles the resistance is positive and finite.
TEST(MassiveRockResistance, PositiveOverTheRange) {
    const double g = 0.08;
    for (double qu : {100.0, 1000.0, 5000.0, 20000.0})
        for (double GSI : {10.0, 20.0, 30.0, 50.0, 75.0, 100.0})
            for (double mi : {4.0, 10.0, 20.0, 32.0})
                for (double b : {12.0, 36.0, 96.0})
                    for (double H : {0.0, 60.0, 240.0, 600.0})
                        for (double top : {0.0, 120.0, 600.0})
                            for (double gamma : {g, 0.0}) {
                                Massive_Rock_Input in;
                                in.us = true;
                                in.b = b;
                                in.EI = 1e10 * std::pow(b / 36, 4);
                                in.qu = qu;
                                in.gamma = gamma;
                                in.nu = 0.3;
                                in.mi = mi;
                                in.GSI = GSI;
                                in.Ei = 200 * qu;
                                in.H = H;
                                in.sigma_v0 = top * gamma;
                                in.sigma3s = (top + H / 3) * gamma;
                                in.sigma3d = (top + H) * gamma;
                                const Massive_Rock_Values v = Massive_Rock_Resistance(in);
                                ASSERT_TRUE(v.p_u > 0 && std::isfinite(v.p_u))
                                    << qu << " " << GSI << " " << mi << " " << b << " " << H << " " << top << " " << gamma;
                                ASSERT_TRUE(v.K_i > 0 && std::isfinite(v.K_i));
                                ASSERT_TRUE(v.shallow.c > 0 && v.deep.c > 0);
                            }
}

struct Rock {
    double qu = 5000, GSI = 50, mi = 10, nu = 0.25, Ei = 1e6, Em = 0;
    double nu_bottom = -1, Em_bottom = -1;   // -1: as at the top
};

// Layer L is massive rock with these values at both points.
void Set_Rock(int L, const Rock& r) {
    SoilProfile& sp = edit_soil_profile();
    Set_Both(sp.Layer_Rock_Qu, L, r.qu, r.qu);
    Set_Both(sp.Layer_GSI, L, r.GSI, r.GSI);
    Set_Both(sp.Layer_HB_mi, L, r.mi, r.mi);
    Set_Both(sp.Layer_Poisson_Ratio, L, r.nu, r.nu_bottom < 0 ? r.nu : r.nu_bottom);
    Set_Both(sp.Layer_Intact_Rock_Modulus, L, r.Ei, r.Ei);
    Set_Both(sp.Layer_Rock_Mass_Modulus, L, r.Em, r.Em_bottom < 0 ? r.Em : r.Em_bottom);
}

// The pile's elastic EI at every node, and its one section's node range.
void Set_EI(double EI) {
    NodeModel& nm = nodes();
    for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Node_EI_Elastic[i] = EI;
    nm.i_Section_First_Node[1] = 1;
    nm.i_Section_Last_Node[1] = nm.Num_Nodes;
}

// Massive rock from `top` (below a soft clay, when not at the ground
// surface) to 1200 in, gamma' 0.08 pci throughout, 40 increments.
void Rock_Profile(double top, const Rock& r, double b = 36, double EI = 1e11, double length = 1200) {
    if (top > 0) {
        PYJob::Set_Profile({{kSoftClay, 0, top, 5, 5, 0.08, 0.08, 0.01, 0.01}, {kMassRock, top, length, 0, 0, 0.08, 0.08}},
                           b, length);
        Set_Rock(2, r);
    } else {
        PYJob::Set_Profile({{kMassRock, 0, length, 0, 0, 0.08, 0.08}}, b, length);
        Set_Rock(1, r);
    }
    PYJob::Set_Nodes(40);
    Set_EI(EI);
}

// The printed curve: p = y / (1 / K_i + y / p_u) at y = (p_u / K_i) f / (1 - f),
// so point k carries f p_u; it rises over a grid of rock, piles and depths.
TEST(MassiveRockCurves, PrintedCurveRises) {
    for (double qu : {100.0, 20000.0})
        for (double GSI : {10.0, 100.0})
            for (double mi : {4.0, 32.0})
                for (double b : {12.0, 96.0})
                    for (double H : {0.0, 600.0})
                        for (double top : {0.0, 600.0}) {
                            SCOPED_TRACE(std::to_string(qu) + " " + std::to_string(GSI) + " " + std::to_string(mi) + " " +
                                         std::to_string(b) + " " + std::to_string(H) + " " + std::to_string(top));
                            PYJob job;
                            Rock r;
                            r.qu = qu;
                            r.GSI = GSI;
                            r.mi = mi;
                            r.Ei = 200 * qu;
                            Rock_Profile(top, r, b, 1e10 * std::pow(b / 36, 4));
                            PYJob::Report_At({top + H});
                            ASSERT_EQ(run_status().i_Error_Code, 0);
                            const std::string rep = job.report_text();
                            const auto curves = Printed_Curves(rep);
                            ASSERT_EQ(curves.size(), 1u);
                            std::vector<double> p_u_line = Data_Values(rep, "p_u (deep conditions control)");
                            if (p_u_line.empty()) p_u_line = Data_Values(rep, "p_u (shallow conditions control)");
                            ASSERT_EQ(p_u_line.size(), 1u);
                            const double p_u = p_u_line[0];
                            ASSERT_GT(p_u, 0);
                            static const double f[] = {0,   0.1, 0.2,   0.3,  0.4,  0.5,  0.6,  0.7, 0.8,
                                                       0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96, 0.96 * 1.2 / (1 + 0.96 * 0.2)};
                            for (int i = 1; i <= 17; ++i) {
                                // p_u as printed carries 3 decimals, the points their own.
                                EXPECT_NEAR(curves[0][i - 1].second, f[i - 1] * p_u, 5e-4 + Printed_Tolerance(f[i - 1] * p_u))
                                    << i;
                                if (i > 1) {
                                    EXPECT_GT(curves[0][i - 1].first, curves[0][i - 2].first) << i;
                                }
                            }
                        }
}

// The criterion through the worked example: the data lines and the point
// at 0.5 p_u, y = p_u / K_i.
TEST(MassiveRockCurves, WorkedExampleReport) {
    PYJob job;
    Rock_Profile(0, Rock{});
    PYJob::Set_Multipliers(0.8, 2.0, 1200);
    PYJob::Report_At({60});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_NEAR(Data_Values(rep, "p_us")[0], 685715, 1);
    EXPECT_NEAR(Data_Values(rep, "p_ud")[0], 19794, 1);
    EXPECT_NEAR(Data_Values(rep, "p_u (deep conditions control)")[0], 19794, 1);
    const double K_i = Data_Values(rep, "K_i")[0];
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_NEAR(curves[0][5].first, 2.0 * Data_Values(rep, "p_ud")[0] / K_i, 1e-5);
    EXPECT_NEAR(curves[0][5].second, 0.8 * 0.5 * Data_Values(rep, "p_ud")[0], 1e-2);
    EXPECT_NEAR(curves[0][16].first, 2.0 * 28.8 * Data_Values(rep, "p_ud")[0] / K_i, 1e-4);
    EXPECT_THAT(rep, HasSubstr("\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"
                               "Soil Layer Number                                      =          1\n"));
    EXPECT_THAT(rep, HasSubstr("Bending Stiffness of pile                              =   0.1000E+12 lb-in^2\n"
                               "Uniaxial compressive strength                          =     5000.000 psi\n"
                               "Average Effective Unit Weight                          =      138.240 pcf\n"
                               "Poisson's Ratio                                        =       0.2500\n"
                               "Hoek-Brown Material Index, mi                          =         10\n"
                               "Geological Strength Index, GSI                         =       50.000\n"));
    EXPECT_THAT(rep, HasSubstr("Blast damage factor                                    =        0.000\n"));
    EXPECT_THAT(rep, HasSubstr("H_socket                                               =       60.000 in\n"));
    EXPECT_THAT(rep, HasSubstr("y-multiplier                                           =      2.00000\n\n"
                               "Computation Option 1: Rock mass modulus value computed internally.\n"));
    EXPECT_THAT(job.plot_text(), HasSubstr("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"));
    EXPECT_THAT(job.plot_text(), HasSubstr("Line 8(17): y (in), p (lb/in), for Massive Rock"));
}

// Strong granite (20,000 psi, GSI 90) around a 12 in pile: 18 ft into the
// rock the wedge would resist more than 1e8 lb/in, too wide for its F12.3
// field; it is written in exponent form in the same columns, and the deep
// resistance governs.
TEST(MassiveRockCurves, WedgeOfStrongRockIsReadable) {
    PYJob job;
    const Rock granite{20000, 90, 32, 0.2, 6e6};   // qu, GSI, mi, nu, Ei
    Rock_Profile(0, granite, 12, 1e9);
    PYJob::Report_At({216});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    std::vector<std::string> line;
    for (const std::string& l : Split_Lines(rep))
        if (l.rfind("p_us ", 0) == 0) line.push_back(l);
    ASSERT_EQ(line.size(), 1u);
    const std::size_t eq = line[0].find("=   "), unit = line[0].rfind(" lb/in");
    ASSERT_NE(eq, std::string::npos);
    ASSERT_EQ(unit + 6, line[0].size());
    EXPECT_TRUE(Is_Exponent_Form(line[0].substr(eq + 4, unit - eq - 4), 4)) << line[0];
    const double p_us = Data_Values(rep, "p_us")[0];
    EXPECT_GE(p_us, 1e8);
    EXPECT_EQ(Data_Values(rep, "p_u (deep conditions control)"), Data_Values(rep, "p_ud"));
    EXPECT_LT(Data_Values(rep, "p_ud")[0], p_us);
}

// A weak rock mass deep below the ground: the wedge gives no resistance
// (p_us < 0), the deep resistance is used and warning -360 counted.
TEST(MassiveRockCurves, WedgeWithoutResistance) {
    PYJob job;
    Rock r;
    r.qu = 100;
    r.GSI = 10;
    r.Ei = 20000;
    Rock_Profile(600, r, 24, 1e10);
    edit_soil_profile().Layer_Rock_Type[3] = 43;
    ASSERT_EQ(Layer_Rock_mi(2), 4);
    Set_Both(edit_soil_profile().Layer_HB_mi, 2, 4, 4);   // as the set-up stores it
    PYJob::Report_At({900});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    Write_Warning_Summary();
    const std::string rep = job.report_text();
    ASSERT_LT(Data_Values(rep, "p_us")[0], 0);
    EXPECT_EQ(Data_Values(rep, "p_u (deep conditions control)"), Data_Values(rep, "p_ud"));
    EXPECT_EQ(run_status().Warning_Count[360], 1);
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    for (int i = 2; i <= 17; ++i) EXPECT_GT(curves[0][i - 1].second, curves[0][i - 2].second) << i;
    EXPECT_THAT(rep, HasSubstr("The following warning was reported 1 times\n\n"
                                             "**** Warning ****\n\n"
                                             "The shallow wedge resistance of a massive rock layer was not positive; "
                                             "the deep resistance was used.\n\n"));
}

// A 12 in pile battered 10 degrees into weak rock below 50 ft of soft clay:
// node 22, 630 in along the pile, stands 620.4 in deep, where the shallow
// wedge governs. The curve printed at that depth and the curve the solution
// uses at that node are one curve, its wedge in a socket 20.4 in high (the
// solution measured 30 in along the pile, against the layer top's vertical
// depth).
TEST(MassiveRockCurves, BatteredPilePrintsTheCurveItSolves) {
    PYJob job;
    Rock_Profile(600, Rock{.qu = 100, .GSI = 10, .mi = 4, .Ei = 20000}, 12, 1e10);
    const double batter = 10.0 * 3.141592653589793 / 180.0;
    edit_problem_data().Pile_Batter = batter;
    PYJob::Set_Nodes(40, batter);
    Set_EI(1e10);
    const int j = 22;
    const double D = nodes().Node_Vertical_Depth[j];
    ASSERT_NEAR(D, 630.0 * std::cos(batter), 1e-9);
    ASSERT_TRUE(nodes().i_TopNodeInLayer[2] <= j && j <= nodes().i_BottomNodeInLayer[2]);
    PYJob::Report_At({D});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    EXPECT_THAT(Data_Values(rep, "H_socket"), ElementsAre(::testing::DoubleNear(D - 600.0, 6e-4)));
    ASSERT_EQ(Data_Values(rep, "p_u (shallow conditions control)").size(), 1u);
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double> K_i = Data_Values(rep, "K_i");
    ASSERT_EQ(K_i.size(), 1u);
    for (int i = 2; i <= 17; ++i) {
        const auto [y, p] = curves[0][static_cast<std::size_t>(i - 1)];
        nodes().Deflection[j] = y;
        PYJob::Run_Solution(Compute_py_Massive_Rock, 2);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        // The printed y carries its last digit: p moves by at most K_i times it.
        EXPECT_NEAR(nodes().Soil_Modulus[j] * y, p, Printed_Tolerance(p) + K_i[0] * Printed_Tolerance(y)) << i;
    }
}

// Solution mode: the initial slope below 1e-14 without the p-multiplier,
// the secant above; a node whose EI is not a number takes the one above.
TEST(MassiveRockModulus, InitialSlopeAndSecant) {
    const Massive_Rock_Values v = Massive_Rock_Resistance(Example_Rock(300));
    for (double y : {0.0, 1e-15, 0.001, 0.1, 2.0}) {
        SCOPED_TRACE(y);
        PYJob job;
        Rock_Profile(0, Rock{});
        nodes().Node_EI_Elastic[11] = std::nan("");   // node 11 at 300 in: node 10's EI
        PYJob::Set_Multipliers(0.8, 2.0, 1200);
        nodes().Deflection[11] = 2.0 * y;
        PYJob::Run_Solution(Compute_py_Massive_Rock, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double want = y < 1e-14 ? v.K_i / 2.0 : 0.8 * (y / (1 / v.K_i + y / v.p_u)) / (2.0 * y);
        EXPECT_NEAR(nodes().Soil_Modulus[11], want, 1e-9 * want);
    }
}

// The initial modulus grows as EI^0.284: a later loading case at another
// thrust, where a nonlinear section's elastic EI differs, builds its curves
// again rather than keep the last case's.
TEST(MassiveRockModulus, ALaterCaseAtAnotherEIBuildsItsCurvesAgain) {
    PYJob job;
    Rock_Profile(0, Rock{});
    nodes().Deflection[11] = 0.0;   // the initial slope
    double K[3] = {};
    const double EI[3] = {1e11, 4e11, 1e11};
    for (int c = 0; c < 3; ++c) {
        Set_EI(EI[c]);
        test::Expect_Result_Matches_Status(Compute_py_Curves(1));
        ASSERT_EQ(run_status().i_Error_Code, 0);
        K[c] = nodes().Soil_Modulus[11];
    }
    EXPECT_NEAR(K[1] / K[0], std::pow(4.0, 0.284), 1e-12);
    EXPECT_EQ(K[2], K[0]);
}

// A layer whose first node has no EI: it takes the nearest node above with
// one, in the soil layer above, or, with rock from the pile head and no node
// above with one, the nearest below; its initial modulus is that of a node
// given that EI (with 0 the rock's first node resisted nothing).
TEST(MassiveRockModulus, FirstNodeWithoutEI) {
    struct Case { const char* name; double top; int without_from, without_to; double want; };
    const Case cases[] = {
        {"below soft clay: the clay's last node", 600, 21, 22, 3e10},
        {"from the pile head: the nearest node below", 0, 1, 2, 4e10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto modulus_at_first = [&](bool without) {
            PYJob job;
            Rock_Profile(c.top, Rock{});
            NodeModel& nm = nodes();
            for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Node_EI_Elastic[i] = i == 20 ? 3e10 : i == 3 ? 4e10 : 1e11;
            const int L = c.top > 0 ? 2 : 1, first = nodes().i_TopNodeInLayer[L];
            EXPECT_EQ(first, c.without_from);
            for (int i = c.without_from; i <= c.without_to; ++i) nm.Node_EI_Elastic[i] = without ? std::nan("") : c.want;
            PYJob::Run_Solution(Compute_py_Massive_Rock, L);
            EXPECT_EQ(run_status().i_Error_Code, 0);
            return nm.Soil_Modulus[first];
        };
        const double got = modulus_at_first(true);
        EXPECT_GT(got, 0.0);
        EXPECT_EQ(got, modulus_at_first(false));
    }
}

// Printed curves take the EI of their section's first node; when the depth
// finds no section (past the last by rounding) or a section without nodes,
// the EI of the node nearest the depth.
TEST(MassiveRockCurves, BendingStiffnessOfPrintedCurves) {
    struct Case {
        const char* name;
        std::function<void()> change;
        double want;
    };
    const Case cases[] = {
        {"the section's first node", [] {}, 1e10},
        {"past the last section", [] { edit_pile_sections().Section_Depth_Range[2] = 1200 - 1e-9; }, 4e10},
        {"a section without nodes", [] { nodes().i_Section_First_Node[1] = 0; }, 4e10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        Rock_Profile(0, Rock{});
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Node_EI_Elastic[i] = i == 1 ? 1e10 : i == 41 ? 4e10 : 2e10;
        c.change();
        PYJob::Report_At({1200});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_THAT(Data_Values(job.report_text(), "Bending Stiffness of pile"), ElementsAre(c.want));
    }
}

// The criterion's edge cases, each from a curve printed at one depth.
TEST(MassiveRockCurves, EdgeCases) {
    struct Case {
        const char* name;
        Rock rock;
        double top, depth;
        int status;
        std::vector<std::pair<const char*, double>> values;
        const char* line = nullptr;   // a line the block holds
    };
    auto rock = [](auto change) {
        Rock r;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"nu 0.4999 accepted", rock([](Rock& r) { r.nu = 0.4999; }), 0, 120, 0, {{"Poisson's Ratio", 0.4999}}},
        {"nu 0.5", rock([](Rock& r) { r.nu = 0.5; }), 0, 120, 186, {}},
        {"nu 0", rock([](Rock& r) { r.nu = 0; }), 0, 120, 185, {}},
        {"Em 0: computed", rock([](Rock& r) { r.Em = 0; }), 0, 120, 0, {},
         "Computation Option 1: Rock mass modulus value computed internally."},
        {"Em slightly negative", rock([](Rock& r) { r.Em = -1e-6; }), 0, 120, 189, {}},
        {"Ei 0 with Em given", rock([](Rock& r) { r.Ei = 0, r.Em = 5e5; }), 0, 120, 0,
         {{"Rock Mass Modulus (from input)", 5e5}},
         "Computation Option 2: Input value for rock mass modulus used in computations."},
        {"Ei 0 and Em 0", rock([](Rock& r) { r.Ei = 0; }), 0, 120, 182, {}},
        {"GSI 100", rock([](Rock& r) { r.GSI = 100; }), 0, 120, 0, {{"m_b", 10}, {"s", 1}, {"a", 0.5}}},
        {"GSI 30", rock([](Rock& r) { r.GSI = 30; }), 0, 120, 0, {{"a", 0.5}}},
        {"GSI 10", rock([](Rock& r) { r.GSI = 10; }), 0, 120, 0, {{"a", 0.6}}},
        // At the rock's top H = 0: no wedge depth, sigma3 of the wedge is the overburden there.
        {"H = 0", Rock{}, 240, 240, 0,
         {{"H_socket", 0}, {"C1", 0}, {"C4", 0}, {"Sigma at H_socket/3 for p_us", 240 * 0.08},
          {"Effective overburden stress at rock surface", 240 * 0.08}}},
        // Below a soft clay the strength at the interface is (2 c + qu) / 2.
        {"interface with clay", Rock{}, 240, 240, 0, {{"Uniaxial compressive strength", (2 * 5.0 + 5000) / 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        Rock_Profile(c.top, c.rock);
        PYJob::Report_At({c.depth});
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::string rep = job.report_text();
        for (const auto& [label, want] : c.values) {
            const std::vector<double> got = Data_Values(rep, label);
            ASSERT_EQ(got.size(), 1u) << label;
            EXPECT_NEAR(got[0], want, 1e-3 * std::max(1.0, std::fabs(want))) << label;
        }
        if (c.line) {
            EXPECT_THAT(rep, HasSubstr(std::string("\n") + c.line + "\n"));
        }
    }
}

// The depth checks of Poisson's ratio and the rock mass modulus, each error
// with its block.
TEST(MassiveRockErrors, InputErrors83To89) {
    struct Case {
        const char* name;
        std::function<double()> call;
        int status;
        const char* block;
    };
    const Case cases[] = {
        {"83", [] { return fn_Poisson_at_Depth(1, 1201); }, 183,
         "\n\n***** Input Error No. 83 *****\n\n"
         "The nodal point depth is out-of-range for Poisson's ratio for layer 1.\n\n"
         "Top depth of layer         = ,0.000 in\n"
         "Bottom depth of layer      = ,1200.000 in\n"
         "Nodal point depth of layer = ,1201.000 in\n"
         "Please revise the input data for this layer.\n\n"},
        {"84", [] { return fn_Poisson_at_Depth(2, 600); }, 184,
         "\n\n***** Input Error No. 84 *****\n\n"
         "The depth range for Poisson's ratio is less than or equal to zero for layer 2.\n\n"
         "Top depth of layer         = ,600.000 in\n"
         "Bottom depth of layer      = ,600.000 in\n\n"
         "Please revise the input data for this layer.\n\n"},
        {"85", [] { Set_Both(edit_soil_profile().Layer_Poisson_Ratio, 1, 0.1, -0.1); return fn_Poisson_at_Depth(1, 900); },
         185,
         "\n\n***** Input Error No. 85 *****\n\n"
         "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1.\n\n"
         "Interpolated value of Poisson's ratio = -0.500E-01\n"
         "Please revise the input data for this layer.\n\n"},
        {"86", [] { Set_Both(edit_soil_profile().Layer_Poisson_Ratio, 1, 0.5, 0.5); return fn_Poisson_at_Depth(1, 900); },
         186,
         "\n\n***** Input Error No. 86 *****\n\n"
         "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1.\n\n"
         "Interpolated value of Poisson's ratio =  0.500E+00\n"
         "Please revise the input data for this layer.\n\n"},
        {"87", [] { return fn_Rock_Mass_Modulus_at_Depth(1, -1); }, 187,
         "\n\n***** Input Error No. 87 *****\n\n"
         "The nodal point depth is out-of-range for rock mass modulus for layer 1.\n\n"
         "Top depth of layer         = ,0.000 in\n"
         "Bottom depth of layer      = ,1200.000 in\n"
         "Nodal point depth of layer = ,-1.000 in\n"
         "Please revise the input data for this layer.\n\n"},
        {"88", [] { return fn_Rock_Mass_Modulus_at_Depth(2, 600); }, 188,
         "\n\n***** Input Error No. 88 *****\n\n"
         "The depth range for rock mass modulus is less than or equal to zero for layer 2.\n\n"
         "Top depth of layer         = ,600.000 in\n"
         "Bottom depth of layer      = ,600.000 in\n\n"
         "Please revise the input data for this layer.\n\n"},
        {"89", [] { Set_Both(edit_soil_profile().Layer_Rock_Mass_Modulus, 1, 100, -300); return fn_Rock_Mass_Modulus_at_Depth(1, 900); },
         189,
         "\n\n***** Input Error No. 89 *****\n\n"
         "The interpolated value for rock mass modulus is less than zero for layer 1.\n\n"
         "Interpolated value of rock mass modulus = -0.200E+03\n"
         "Please revise the input data for this layer.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        // Layer 2 has no thickness (a zero-thickness layer below the rock's profile).
        PYJob::Set_Profile({{kMassRock, 0, 1200, 0, 0, 0.08, 0.08}, {kMassRock, 600, 600, 0, 0, 0.08, 0.08}}, 36, 1200);
        Set_Rock(1, Rock{});
        EXPECT_EQ(c.call(), 0.0);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_EQ(job.report_text(), c.block);
        EXPECT_EQ(job.messages_text(), c.block);
    }
}

TEST(MassiveRockErrors, InputDataError82) {
    PYJob job;
    Rock r;
    r.Ei = 0;
    Rock_Profile(0, r);
    PYJob::Run_Solution(Compute_py_Massive_Rock, 1);
    EXPECT_EQ(run_status().i_Error_Code, 182);
    const std::string tail =
        "          for massive rock properties are both equal to zero.\n\n"
        "Solution: Correct the input data so that the input data for either Option \n"
        "          1 or 2 input is valid.\n";
    EXPECT_EQ(job.report_text(), "**** Input Data Error No. 82 ****\n\n"
                                 "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n" + tail);
    EXPECT_EQ(job.messages_text(), "**** Input Data Error No. 82 ****\n\n"
                                   "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus \n" + tail);
}

// A profile that ends at the tip: the tip node's vertical depth lies a
// rounding step below the layer's bottom, still inside it for Poisson's
// ratio and the rock mass modulus.
TEST(MassiveRockErrors, ProfileEndingAtTheTip) {
    PYJob job;
    PYJob::Set_Profile({{kMassRock, 0, 168, 0, 0, 0.08, 0.08}}, 12, 168);
    Set_Rock(1, Rock{0.0 + 5000, 50, 10, 0.25, 1e6, 2e5});
    PYJob::Set_Nodes(300);
    Set_EI(1e9);
    ASSERT_GT(nodes().Node_Vertical_Depth[301], 168.0);
    PYJob::Run_Solution(Compute_py_Massive_Rock, 1);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_GT(nodes().Soil_Modulus[301], 0.0);
}

// Warning -331 judges Ei / qu on the layer's own strength, linear between
// its top and bottom values, not on the mean of two rocks' strengths that the
// curve takes at their interface: massive rock of Ei / qu = 300 under vuggy
// limestone or a weaker massive rock counts none (the mean made it 436 and
// 480 at the interface); a layer whose ratio leaves 75 to 350 at one end
// counts it, also at its top, where the mean hid a ratio of 74.
TEST(MassiveRockWarnings, IntactModulusOverTheLayersOwnStrength) {
    struct Case {
        const char* name;
        int above;
        double above_qu, Ei_top, Ei_bottom;
        bool warns;
    };
    const Case cases[] = {
        {"300 under vuggy limestone", kVuggyLS, 1500, 1.2e6, 1.2e6, false},
        {"300 under a weaker massive rock", kMassRock, 1000, 1.2e6, 1.2e6, false},
        {"350 at both ends: in range", kVuggyLS, 1500, 1.4e6, 1.4e6, false},
        {"360 at the bottom", kVuggyLS, 1500, 1.2e6, 1.44e6, true},
        {"74 at the top", kVuggyLS, 1500, 296000, 1.2e6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYJob job;
        PYJob::Set_Profile({{c.above, 0, 120, c.above_qu, c.above_qu, 0.08, 0.08},
                            {kMassRock, 120, 1200, 0, 0, 0.08, 0.08}},
                           36, 1200);
        Rock r;
        r.qu = 4000;
        r.Ei = c.Ei_top;
        if (c.above == kMassRock) {
            Rock weaker = r;
            weaker.qu = c.above_qu;
            Set_Rock(1, weaker);
        }
        Set_Rock(2, r);
        edit_soil_profile().Layer_Intact_Rock_Modulus[4] = c.Ei_bottom;
        PYJob::Set_Nodes(40);
        Set_EI(1e11);
        nodes().Deflection.fill(0.01);
        PYJob::Run_Solution(Compute_py_Massive_Rock, 2);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_EQ(run_status().Warning_Count[331] > 0, c.warns);
    }
}

// The same through a whole run: a 24 in pipe through 10 ft of vuggy
// limestone (1500 psi) into massive rock of 4000 psi and Ei 1,200,000 psi.
TEST(MassiveRockWarnings, RockInRangeUnderVuggyLimestoneRunsClean) {
    test::Expect_Case_File_Run("soil_criteria_jobs",
                               {"massive_rock_under_vuggy_limestone", 0, {"The analysis ended normally."}, {},
                                {"ratio of intact rock modulus"}});
}

}  // namespace
}  // namespace kavro
