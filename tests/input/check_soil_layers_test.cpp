// Input Error 51: soil values that no p-y criterion can use. A value of a
// layer below 0 at either end (a user p-y curve's points included), a
// friction angle of 90 degrees or more and the rock values of their own
// ranges are checked as the layer is read (every position:
// SoilLayerValues.EveryMagnitudeAtBothEnds), Epsilon-50 at "END"
// against the widths of the pile it will meet, a bottom above its top once
// the layers' tops follow their bottoms (before the echo).
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/soil_models.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

const std::string kOptions =
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
    "ConvergenceTolerance\n1e-5\n";

// An elastic circle 40 ft long of the given diameter (inches).
std::string Circle(const std::string& diameter) {
    return "SECTIONS\n1\n1\n11\n40\n2\n29000000\n" + diameter + "\n" + diameter + "\n452\n452\n16286\n16286\n";
}

struct Case {
    const char* what;
    std::string body;   // after the OPTIONS lines, up to END
    const char* text;   // the text line of the error, or nullptr when the file passes
};

const Case kCases[] = {
    {"elastic subgrade, negative at the top", "END OPTIONS\nSOIL LAYERS\n1\n16 0 60\n60 -500\n60 500\n",
     "Layer 1: subgrade modulus = -500.000 is out of range."},
    {"elastic subgrade, negative at the bottom of layer 2",
     "END OPTIONS\nSOIL LAYERS\n2\n16 0 10\n60 500\n60 500\n16 10 60\n60 500\n60 -0.0004\n",
     "Layer 2: subgrade modulus = -0.000 is out of range."},
    {"elastic subgrade of 0: no resistance", "END OPTIONS\nSOIL LAYERS\n1\n16 0 60\n60 0\n60 0\n", nullptr},
    {"sand", "END OPTIONS\nSOIL LAYERS\n1\n6 0 60\n60 35 90\n60 35 -90\n",
     "Layer 1: subgrade modulus k = -90.000 is out of range."},
    {"stiff clay with free water", "END OPTIONS\nSOIL LAYERS\n1\n3 0 60\n60 2000 0.005 -1\n60 2000 0.005 1000\n",
     "Layer 1: subgrade modulus k = -1.000 is out of range."},
    {"cemented silt", "END OPTIONS\nSOIL LAYERS\n1\n15 0 60\n60 200 30 0.005 -2.5\n60 200 30 0.005 100\n",
     "Layer 1: subgrade modulus k = -2.500 is out of range."},
    {"sand with k 0: the default", "END OPTIONS\nSOIL LAYERS\n1\n7 0 60\n60 35 0\n60 35 0\n", nullptr},
    {"soft clay, Epsilon-50 of 0: the default", "END OPTIONS\nSOIL LAYERS\n1\n1 0 60\n60 500 0\n60 500 0\n", nullptr},
    {"soft clay, y50 beyond the largest number on a wide pile",
     "END OPTIONS\n" + Circle("1e300") + "SOIL LAYERS\n1\n1 0 60\n60 500 0.02\n60 500 1e10\n",
     "Layer 1: Epsilon-50 = 10000000000.000 is out of range."},
    {"soft clay, the same Epsilon-50 on a common pile",
     "END OPTIONS\n" + Circle("24") + "SOIL LAYERS\n1\n1 0 60\n60 500 0.02\n60 500 1e10\n", nullptr},
    {"stiff clay, y50 of 0 on a thin pile",
     "END OPTIONS\n" + Circle("1e-100") + "SOIL LAYERS\n1\n4 0 60\n60 2000 1e-300\n60 2000 0.005\n",
     "Layer 1: Epsilon-50 = 0.000 is out of range."},
    {"hybrid liquefied sand, y50 in metres", "END OPTIONS\n" + Circle("1e-20") +
                                                "SOIL LAYERS\n1\n9 0 60\n60 10 0 1e-304\n60 10 0 1e-304\n",
     "Layer 1: Epsilon-50 = 0.000 is out of range."},
    {"stiff clay, unit weight below 0 at the bottom",
     "END OPTIONS\nSOIL LAYERS\n1\n3 0 60\n60 2000 0.005 100\n-1e6 2000 0.005 100\n",
     "Layer 1: effective unit weight = -1000000.000 is out of range."},
    {"user p-y curve, unit weight below 0 at the top of layer 2",
     "END OPTIONS\nSOIL LAYERS\n2\n7 0 10\n60 35 0\n60 35 0\n17 10 60\n-0.5 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n",
     "Layer 2: effective unit weight = -0.500 is out of range."},
    {"weightless sand and vuggy limestone: a unit weight of 0 stays",
     "END OPTIONS\nSOIL LAYERS\n2\n6 0 10\n0 35 0\n0 35 0\n11 10 60\n0 1000\n0 1000\n", nullptr},
    {"API sand, friction angle of 90 at the bottom", "END OPTIONS\nSOIL LAYERS\n1\n7 0 60\n60 35 0\n60 90 0\n",
     "Layer 1: friction angle = 90.000 is out of range."},
    {"API sand, friction angle below 0 at the top", "END OPTIONS\nSOIL LAYERS\n1\n7 0 60\n60 -1 0\n60 35 0\n",
     "Layer 1: friction angle = -1.000 is out of range."},
    {"cemented silt, friction angle of 120 at the top",
     "END OPTIONS\nSOIL LAYERS\n1\n15 0 60\n60 200 120 0.005 0\n60 200 30 0.005 0\n",
     "Layer 1: friction angle = 120.000 is out of range."},
    {"sand, friction angle below 0 at the top", "END OPTIONS\nSOIL LAYERS\n1\n6 0 60\n60 -1 0\n60 35 0\n",
     "Layer 1: friction angle = -1.000 is out of range."},
    {"sand, friction angle of 0: Input Error 8 at its nodes", "END OPTIONS\nSOIL LAYERS\n1\n6 0 60\n60 0 0\n60 35 0\n",
     nullptr},
    {"soft clay, cohesion below 0 at the top", "END OPTIONS\nSOIL LAYERS\n1\n1 0 60\n60 -5 0.02\n60 500 0.02\n",
     "Layer 1: undrained shear strength c = -5.000 is out of range."},
    {"cemented silt, cohesion below 0 at the top of layer 2",
     "END OPTIONS\nSOIL LAYERS\n2\n1 0 10\n60 500 0.02\n60 500 0.02\n15 10 60\n60 -0.25 30 0.005 0\n60 200 30 0.005 0\n",
     "Layer 2: undrained shear strength c = -0.250 is out of range."},
    {"soft clay, cohesion below 0 at the bottom, beyond the nodes that would meet it",
     "END OPTIONS\nSOIL LAYERS\n1\n1 0 1000\n60 500 0.02\n60 -5 0.02\n",
     "Layer 1: undrained shear strength c = -5.000 is out of range."},
    {"soft clay, cohesion of 0 at the bottom: Input Error 12 at its nodes",
     "END OPTIONS\nSOIL LAYERS\n1\n1 0 60\n60 500 0.02\n60 0 0.02\n", nullptr},
    {"weak rock, compressive strength below 0 at the top",
     "END OPTIONS\nSOIL LAYERS\n1\n10 0 60\n60 -5 1000 50 0.0005\n60 500 1000 50 0.0005\n",
     "Layer 1: uniaxial strength qu = -5.000 is out of range."},
    {"Piedmont, test type 5 at the top", "END OPTIONS\nSOIL LAYERS\n1\n12 0 60\n60 5 10 0 0 0\n60 1 10 0 0 0\n",
     "Layer 1: field test type = 5 is out of range."},
    {"Piedmont, test type 0 at the top", "END OPTIONS\nSOIL LAYERS\n1\n12 0 60\n60 0 10 0 0 0\n60 1 10 0 0 0\n",
     "Layer 1: field test type = 0 is out of range."},
    {"Piedmont, SPT at the top: the bottom's type is not read",
     "END OPTIONS\nSOIL LAYERS\n1\n12 0 60\n60 1 10 0 0 0\n60 7 10 0 0 0\n", nullptr},
    {"massive rock, rock type 0 and GSI 200 at the bottom: not read",
     "END OPTIONS\nSOIL LAYERS\n1\n13 0 60\n140 6000 10 0.25 55 1150000 0\n140 6000 0 0.25 200 1150000 0\n",
     nullptr},
    {"a layer whose bottom lies above its top (the tops made contiguous)",
     "END OPTIONS\nSOIL LAYERS\n2\n1 0 10\n60 500 0.02\n60 500 0.02\n1 10 5\n60 500 0.02\n60 500 0.02\n",
     "Layer 2: bottom depth = 5.000 is out of range.\n"
     "It lies above the layer's top depth = 10.000, the bottom of layer 1."},
    {"layer 1 above the ground surface: its own top, as given",
     "END OPTIONS\nSOIL LAYERS\n1\n1 5 3\n60 500 0.02\n60 500 0.02\n",
     "Layer 1: bottom depth = 3.000 is out of range.\nIt lies above the layer's top depth = 5.000."},
    {"layer 1 from 0 to -1", "END OPTIONS\nSOIL LAYERS\n1\n1 0 -1\n60 500 0.02\n60 500 0.02\n",
     "Layer 1: bottom depth = -1.000 is out of range.\nIt lies above the layer's top depth = 0.000."},
    {"a layer given above the one before: its top follows that bottom",
     "END OPTIONS\nSOIL LAYERS\n2\n1 0 10\n60 500 0.02\n60 500 0.02\n1 2 8\n60 500 0.02\n60 500 0.02\n",
     "Layer 2: bottom depth = 8.000 is out of range.\n"
     "It lies above the layer's top depth = 10.000, the bottom of layer 1."},
    {"a layer of zero thickness stays",
     "END OPTIONS\nSOIL LAYERS\n2\n1 0 60\n60 500 0.02\n60 500 0.02\n1 60 60\n60 500 0.02\n60 500 0.02\n",
     nullptr},
    {"EI-only run: layers are not checked", "ComputeEIOnly YES\nEND OPTIONS\nSOIL LAYERS\n1\n1 0 -1\n60 500 0.02\n60 500 0.02\n",
     nullptr},
    {"EI-only run: no p-y curve", "ComputeEIOnly YES\nEND OPTIONS\n" + Circle("1e300") +
                                      "SOIL LAYERS\n1\n1 0 60\n60 500 0.02\n60 500 1e10\n",
     nullptr},
};

TEST(CheckSoilLayers, ValuesOutOfRange) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        JobDir job;
        const int result = test::Run_Input_Only(job, kOptions + c.body + "END\n");
        EXPECT_EQ(test::Input_Error_Mismatch(job, result, 51, c.text), "");
        if (c.text) {
            EXPECT_NE(job.report().find("Kavro ended prematurely due to input error number INP00051"), std::string::npos);
        }
    }
}

// The floor of the stiffest curve: a layer value that would start its p-y
// curves stiffer than the finite-difference solution holds, 2^52 times the
// pile's EI / h^4, is Input Error 51 naming it in exponent form and the bound
// it passed; just within the bound the file passes. The bounds are worked
// here from the published curves: soft clay's modulus is the tangent of
// 0.5 pu (y / y50)^(1/3) at 1e-5 y50 (Matlock; the engine's limiting
// modulus), the stiff clay without free water's the secant of 0.5 pu (y /
// y50)^(1/4) at 2e-5 b (Welch and Reese), both with pu at its flow limit
// 9 c b; the sands and stiff clays with k start on k z (z the depth of the
// pile's tip, 40 ft, the layer reaching below it), the elastic subgrade on
// k b.
TEST(CheckSoilLayers, CurvesStifferThanTheSolutionHolds) {
    const double EI = 29.0e6 * 16286.0;   // the circle of Circle(), lb-in^2
    const double h = 480.0 / 100.0;       // 40 ft in 100 increments, inches
    const double most = std::ldexp(1.0, 52) * EI / (h * h * h * h);   // lb/in^2
    const double c500 = 500.0 / 144.0, c2000 = 2000.0 / 144.0;       // psi
    const double matlock = std::pow(1e-5, -2.0 / 3.0) / 6.0;          // tangent, in pu / y50
    const double soft_floor = matlock * 9.0 * c500 / (2.5 * most);    // Epsilon-50
    const double welch = 4.5 * c2000 * std::pow(2e-5, -0.75) / most;
    const double stiff_floor = welch * welch * welch * welch / 2.5;   // Epsilon-50
    const double k_ceiling = most / 480.0;                            // pci, at the tip
    const double subgrade_ceiling = most / 24.0;                      // pci, times b
    struct Row {
        const char* what;
        int model;
        std::string top, bottom;   // the values after the unit weight, {} for the bound
        const char* name;
        double bound;
        bool floor;
    };
    const Row rows[] = {
        {"soft clay", 1, "500 {}", "500 0.02", "Epsilon-50", soft_floor, true},
        {"soft clay with J", 2, "500 0.02 0.5", "500 {} 0.5", "Epsilon-50", soft_floor, true},
        {"stiff clay without free water", 4, "2000 {}", "2000 0.005", "Epsilon-50", stiff_floor, true},
        {"stiff clay with free water", 3, "2000 0.005 {}", "2000 0.005 0", "subgrade modulus k", k_ceiling, false},
        {"stiff clay with k", 5, "2000 0.005 500", "2000 0.005 {}", "subgrade modulus k", k_ceiling, false},
        {"sand", 6, "35 {}", "35 60", "subgrade modulus k", k_ceiling, false},
        {"API sand", 7, "35 60", "35 {}", "subgrade modulus k", k_ceiling, false},
        {"elastic subgrade", 16, "{}", "500", "subgrade modulus", subgrade_ceiling, false},
    };
    auto filled = [](std::string line, double v) {
        const auto at = line.find("{}");
        std::ostringstream text;
        text.precision(17);
        text << v;
        if (at != std::string::npos) line.replace(at, 2, text.str());
        return line;
    };
    for (const Row& r : rows) {
        for (const double share : {0.98, 1.02}) {
            SCOPED_TRACE(std::string(r.what) + ", " + std::to_string(share) + " of the bound");
            const bool refused = r.floor ? share < 1.0 : share > 1.0;
            const double v = share * r.bound;
            JobDir job;
            const std::string body = "END OPTIONS\n" + Circle("24") + "SOIL LAYERS\n1\n" + std::to_string(r.model) +
                                     " 0 60\n60 " + filled(r.top, v) + "\n60 " + filled(r.bottom, v) + "\nEND\n";
            const int result = test::Run_Input_Only(job, kOptions + body);
            if (!refused) {
                EXPECT_EQ(result, 0) << job.report();
                continue;
            }
            ASSERT_EQ(result, 151);
            const std::string rep = job.report();
            const std::string first = "Layer 1: " + std::string(r.name) + " = ";
            const auto at = rep.find(first);
            ASSERT_NE(at, std::string::npos) << rep;
            EXPECT_NEAR(std::stod(rep.substr(at + first.size(), 10)), v, 1e-3 * v);
            EXPECT_NE(rep.find("is out of range.\nIt would start the layer's p-y curves stiffer than 0.4504E+16 "
                               "times the pile's largest EI/h^4,\nmore than the finite-difference solution can "
                               "hold: " + std::string(r.name) + (r.floor ? " must be at least " : " must be at most ")),
                      std::string::npos)
                << rep;
            const std::string must = r.floor ? " must be at least " : " must be at most ";
            const auto bound_at = rep.find(must);
            ASSERT_NE(bound_at, std::string::npos);
            EXPECT_NEAR(std::stod(rep.substr(bound_at + must.size(), 10)), r.bound, 1e-3 * r.bound);
        }
    }
}

// A sound value of each column, and whether it is a whole number (printed
// as read).
struct Column_Value {
    Layer_Column column;
    const char* sound;
    bool whole;
};
constexpr Column_Value kColumns[] = {
    {Layer_Column::Unit_Weight, "60", false},
    {Layer_Column::Cohesion, "1500", false},   // c in psf, or qu of rock in psi
    {Layer_Column::Phi, "30", false},
    {Layer_Column::E50, "0.01", false},
    {Layer_Column::J, "0.5", false},
    {Layer_Column::k, "100", false},           // k in pci, or Eir of weak rock in psi
    {Layer_Column::SPT_N, "10", false},
    {Layer_Column::Residual_Strength, "0", false},
    {Layer_Column::RQD, "50", false},
    {Layer_Column::krm, "0.0005", false},
    {Layer_Column::Field_Test_Type, "1", true},
    {Layer_Column::Cone_Qc, "100", false},
    {Layer_Column::Dilatometer_Modulus, "100", false},
    {Layer_Column::Pressuremeter_Modulus, "100", false},
    {Layer_Column::Rock_Qu, "5000", false},
    {Layer_Column::Rock_Type, "10", true},
    {Layer_Column::Poisson_Ratio, "0.25", false},
    {Layer_Column::GSI, "50", false},
    {Layer_Column::Intact_Rock_Modulus, "1000000", false},
    {Layer_Column::Rock_Mass_Modulus, "0", false},
    {Layer_Column::Subgrade_Modulus, "100", false},
};

const Column_Value* Column_Of(Layer_Column c) {
    for (const Column_Value& v : kColumns)
        if (v.column == c) return &v;
    return nullptr;
}

// The sound points [y, p] of each user p-y curve.
constexpr const char* kCurvePoints[2][2] = {{"0", "0"}, {"0.1", "100"}};

// Every value of every soil model's lines, at the layer's top and at its
// bottom, set to -1 in an otherwise sound layer (a 15 ft layer 1 over soft
// clay): no layer value has a meaning below 0, so each is Input Error 51
// naming it, the values only the top gives (rock type, field test type,
// GSI) at the bottom too, where nothing reads them. A user p-y curve's
// points are the layer's values as well: a deflection or a resistance below
// 0 is Input Error 51, but for the second point's deflection, whose curve
// no longer rises from a positive one (Input Error 79, checked as the curve
// is read). The positions come from the soil model rows the reader reads
// by, so a new parameter is covered as soon as it has a row.
TEST(SoilLayerValues, EveryMagnitudeAtBothEnds) {
    enum End { None, Top, Bottom };
    struct Position {
        End end = None;
        std::size_t value = 0;   // in the value line, or in a curve point
        int point = 0;           // 1 or 2: the curve point; 0: the value line
    };
    for (int code = 1; code <= kNumSoilModels; ++code) {
        const Soil_Model& m = Soil_Model_Of(code);
        if (m.lines == Layer_Lines::None) continue;
        const bool curve = m.lines == Layer_Lines::User_Curve;
        std::vector<const Column_Value*> values;
        for (const Layer_Parameter& p : m.parameters) {
            values.push_back(Column_Of(p.column));
            ASSERT_NE(values.back(), nullptr) << "no sound value for " << p.name << " of " << m.label;
        }
        auto job_with = [&](Position at) {
            std::string layer = "SOIL LAYERS\n2\n" + std::to_string(code) + " 0 15\n";
            for (End end : {Top, Bottom}) {
                auto value = [&](const char* sound, int point, std::size_t i) {
                    return at.end == end && at.point == point && at.value == i ? "-1" : sound;
                };
                for (std::size_t i = 0; i < values.size(); ++i)
                    layer += std::string(i ? " " : "") + value(values[i]->sound, 0, i);
                if (curve) {
                    layer += " 2";
                    for (int r = 1; r <= 2; ++r)
                        layer += std::string("\n") + value(kCurvePoints[r - 1][0], r, 0) + " " +
                                 value(kCurvePoints[r - 1][1], r, 1);
                }
                layer += "\n";
            }
            return kOptions + "END OPTIONS\n" + layer + "1 15 1000\n60 500 0.02\n60 500 0.02\nEND\n";
        };
        {
            SCOPED_TRACE(m.label);
            JobDir job;
            EXPECT_EQ(test::Run_Input_Only(job, job_with({})), 0) << job.report();
        }
        for (End end : {Top, Bottom}) {
            const std::string at_end = end == Top ? "top" : "bottom";
            for (std::size_t k = 0; k < values.size(); ++k) {
                const std::string name(m.parameters[k].name);
                SCOPED_TRACE(std::string(m.label) + ", " + name + ", " + at_end);
                const std::string text =
                    "Layer 1: " + name + " = " + (values[k]->whole ? "-1" : "-1.000") + " is out of range.";
                JobDir job;
                const int result = test::Run_Input_Only(job, job_with({end, k, 0}));
                EXPECT_EQ(test::Input_Error_Mismatch(job, result, 51, text.c_str()), "");
            }
            if (!curve) continue;
            for (int r = 1; r <= 2; ++r) {
                for (std::size_t k = 0; k < 2; ++k) {
                    const std::string name = std::string(k == 0 ? "deflection y" : "soil resistance p") +
                                             " of point " + std::to_string(r) + " of the " + at_end + " curve";
                    SCOPED_TRACE(std::string(m.label) + ", " + name);
                    JobDir job;
                    const int result = test::Run_Input_Only(job, job_with({end, k, r}));
                    if (r == 2 && k == 0) {
                        EXPECT_EQ(test::Input_Error_Mismatch(job, result, 79,
                                                             "The p-y curve given for layer 1 needs at least two "
                                                             "points with increasing deflections."),
                                  "");
                        continue;
                    }
                    const std::string text = "Layer 1: " + name + " = -1.000 is out of range.";
                    EXPECT_EQ(test::Input_Error_Mismatch(job, result, 51, text.c_str()), "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace kavro
