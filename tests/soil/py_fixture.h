// A hand-built pile in a hand-built soil profile, for running the p-y
// criteria without a loading case: a fresh job model, the report, plot and
// run-message channels open to files of their own, layers given by their
// point values, one section of constant width, equally spaced nodes.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "engine/entry.h"
#include "input/job_model_edit.h"
#include "input/node_layers.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_output_depths.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "support/job_dir.h"
#include "support/status_check.h"
#include "tests/input/soil_fixture.h"

namespace kavro::test {

constexpr int kSoftClay = Soil_Soft_Clay, kSoftClyJ = Soil_Soft_Clay_J, kSand = Soil_Sand, kAPISand = Soil_API_Sand,
              kStfClyBW = Soil_Stiff_Clay_Free_Water, kStfClyAW = Soil_Stiff_Clay_No_Water,
              kStfClyAK = Soil_Stiff_Clay_No_Water_K,
              kWeakRock = Soil_Weak_Rock, kVuggyLS = Soil_Vuggy_Limestone, kMassRock = Soil_Massive_Rock,
              kElastSG = Soil_Elastic_Subgrade, kUserPY = Soil_User_py, kFrzSoil = Soil_Frozen;

// One layer: soil model, depths below the pile head (working units) and the
// values at its top and bottom point (k: the elastic subgrade modulus of
// "Elast SG", the subgrade modulus k of the other models).
struct PYLayer {
    int model;
    double top, bottom;
    double c_top = 0, c_bottom = 0;
    double gamma_top = 0, gamma_bottom = 0;
    double e50_top = 0, e50_bottom = 0;
    double j_top = 0, j_bottom = 0;
    double k_top = 0, k_bottom = 0;
    double phi_top = 0, phi_bottom = 0;
};

class PYJob : public SoilJob {
public:
    explicit PYJob(int units = IUNITS_USCS) : SoilJob(units) {}

    // The profile, a pile of width b and the given length, and the layer tops'
    // true depths as their equivalent depths.
    static void Set_Profile(std::initializer_list<PYLayer> layers, double b, double pile_length) {
        Set_Profile(std::span<const PYLayer>(layers.begin(), layers.size()), b, pile_length);
    }
    static void Set_Profile(std::span<const PYLayer> layers, double b, double pile_length) {
        SoilProfile& sp = edit_soil_profile();
        int L = 0;
        for (const PYLayer& l : layers) {
            ++L;
            const int t = 2 * L - 1, u = 2 * L;
            sp.i_SoilLayer_py_Type[L] = l.model;
            sp.XLayerTop[L] = l.top;
            sp.XLayerBottom[L] = l.bottom;
            sp.Layer_Point_Depth[t] = sp.Unit_Weight_Point_Depth[t] = l.top;
            sp.Layer_Point_Depth[u] = sp.Unit_Weight_Point_Depth[u] = l.bottom;
            sp.Layer_Cohesion[t] = l.c_top;
            sp.Layer_Cohesion[u] = l.c_bottom;
            sp.Layer_Unit_Weight[t] = l.gamma_top;
            sp.Layer_Unit_Weight[u] = l.gamma_bottom;
            sp.Layer_E50_or_K[t] = l.e50_top;
            sp.Layer_E50_or_K[u] = l.e50_bottom;
            sp.Layer_J[t] = l.j_top;
            sp.Layer_J[u] = l.j_bottom;
            sp.Layer_Subgrade_Modulus[t] = l.k_top;
            sp.Layer_Subgrade_Modulus[u] = l.k_bottom;
            sp.Layer_k_Top[L] = l.k_top;
            sp.Layer_k_Bottom[L] = l.k_bottom;
            sp.Layer_Phi[t] = l.phi_top;
            sp.Layer_Phi[u] = l.phi_bottom;
            sp.User_py_Curves[t].Depth = l.top;
            sp.User_py_Curves[u].Depth = l.bottom;
        }
        sp.i_Number_of_Layers = L;
        sp.Num_Layer_Points = sp.Num_Unit_Weight_Points = 2 * L;
        sp.Ground_Surface_Depth = sp.XLayerTop[1];

        PileSections& ps = edit_pile_sections();
        ps.Num_Sections = 1;
        ps.Num_Section_Points = 2;
        ps.Section_Depth_Range[1] = 0.0;
        ps.Section_Depth_Range[2] = pile_length;
        ps.Section_Width_Range[1] = ps.Section_Width_Range[2] = b;
        ps.Pile_Length = pile_length;
        run_state().Pile_Length = pile_length;
        // The criteria's tests measure from the true depths; the layering
        // corrections' own tests run them on the profile.
        soil_state().X_Eq[1] = 0.0;
        for (int l = 2; l <= L; ++l) soil_state().X_Eq[l] = sp.XLayerTop[l] - sp.Ground_Surface_Depth;
    }

    // n increments over the pile; the vertical depths follow the batter; the
    // soil moduli start as a loading case starts them.
    static void Set_Nodes(int n, double batter = 0.0) {
        NodeModel& nm = nodes();
        const double length = pile_sections().Pile_Length;
        edit_options().Num_Pile_Increments = n;
        nm.Num_Nodes = n + 1;
        nm.Increment_Length = length / n;
        for (int i = 1; i <= n + 1; ++i) {
            nm.Node_Depth[i] = (i - 1) * nm.Increment_Length;
            nm.Node_Vertical_Depth[i] = nm.Node_Depth[i] * std::cos(batter);
            nm.Soil_Modulus[i] = soil_profile().Ground_Surface_Depth > nm.Node_Vertical_Depth[i] ? 0.0 : 50000.0;
        }
        nm.Node_Depth[n + 1] = length;
        Assign_Nodes_To_Layers(n + 1);
    }

    static void Set_Output_Depths(std::initializer_list<double> depths) {
        ProblemData& pd = edit_problem_data();
        int j = 0;
        for (double d : depths) pd.PY_Output_Depths[++j].Depth = d;
        pd.Num_PY_Output_Depths = j;
    }

    // The report pass over these output depths.
    static void Report_At(std::initializer_list<double> depths) {
        Set_Output_Depths(depths);
        run_state().PY_Report_Mode = kPYReportMode;
        test::Expect_Result_Matches_Status(Report_py_Curves_At_Depths());
    }

    // p- and y-multipliers pm and ym from the pile head to depth `to`.
    static void Set_Multipliers(double pm, double ym, double to) {
        edit_options().b_UsePYModifiers = true;
        PYModifierTable& tab = edit_problem_data().PY_Modifier_Table;
        tab.Num_Points = 2;
        tab.Depth[1] = 0;
        tab.Depth[2] = to;
        tab.P_Multiplier[1] = tab.P_Multiplier[2] = pm;
        tab.Y_Multiplier[1] = tab.Y_Multiplier[2] = ym;
    }

    // User p-y curve of depth point c, points (y, p).
    static void Set_User_Curve(int c, std::initializer_list<std::pair<double, double>> pts) {
        UserPYCurve& cv = edit_soil_profile().User_py_Curves[c];
        int i = 0;
        for (auto [y, p] : pts) {
            ++i;
            cv.y[i] = y;
            cv.p[i] = p;
        }
        cv.Num_Points = i;
    }

    // Prints the curves at depth xv under the loading and effective (and
    // ground) slope given, with p- and y-multipliers pm and ym down to `to`.
    static void Print_Curves_At(double xv, bool cyclic, double slope, double pm, double ym, double to) {
        edit_options().b_Loading_Cyclic = cyclic;
        edit_problem_data().Ground_Slope = edit_problem_data().Effective_Slope = slope;
        Set_Multipliers(pm, ym, to);
        Report_At({xv});
    }

    // Runs one criterion in solution mode over the nodes of layer L.
    static void Run_Solution(bool (*criterion)(int), int L) {
        const NodeModel& nm = nodes();
        PYCriterionData& d = py_data();
        d.Layer_First_Node = nm.i_TopNodeInLayer[L];
        d.Layer_Last_Node = nm.i_BottomNodeInLayer[L];
        d.i_Move_Direction = 0;
        d.Move_Direction_Count = 1;
        run_state().PY_Report_Mode = kPYSolutionMode;
        test::Expect_Result_Matches_Status(criterion(L));
    }
};

// The points of every printed p-y curve of a report, in order: the 17 lines
// after each table's dashed line.
inline std::vector<std::vector<std::pair<double, double>>> Printed_Curves(const std::string& report) {
    const std::vector<std::string> lines = Split_Lines(report);
    std::vector<std::vector<std::pair<double, double>>> curves;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "---------------   ---------------") continue;
        std::vector<std::pair<double, double>> pts;
        for (std::size_t k = i + 1; k < lines.size() && k <= i + 17; ++k) {
            char* end = nullptr;
            const double y = std::strtod(lines[k].c_str(), &end);
            const double p = std::strtod(end, nullptr);
            pts.emplace_back(y, p);
        }
        curves.push_back(pts);
    }
    return curves;
}

// Half a unit of the last digit of a printed p-y point value: in the table's
// columns, or in the real-width columns (three blanks, 12, five blanks, 12).
inline double Printed_Tolerance(double v, bool real_width = false) {
    const double a = std::fabs(v);
    // The smallest values print with an exponent: 4 or 5 digits after "0.".
    const double half = real_width ? (a > 1000 ? 0.5 : a > 1e-3 ? 5e-7 : a >= 1e-5 ? 5e-8 : 5e-4 * a)
                                   : (a > 99999.99999 ? 0.5 : a > 1e-3 ? 5e-6 : a >= 1e-5 ? 5e-9 : 5e-5 * a);
    return 1.2 * half;
}

// The 17 printed points of a curve against want(i) = (y, p) as printed
// (multiplied); point `loose` (0: none) to a relative 1e-3 in p.
inline void Expect_Points(const std::vector<std::pair<double, double>>& got,
                          const std::function<std::pair<double, double>(int)>& want, bool real_width = false,
                          int loose = 0) {
    ASSERT_EQ(got.size(), 17u);
    for (int i = 1; i <= 17; ++i) {
        const auto [y, p] = want(i);
        EXPECT_NEAR(got[i - 1].first, y, Printed_Tolerance(y, real_width)) << "point " << i;
        const double tol = i == loose ? 1e-3 * std::fabs(p) : Printed_Tolerance(p, real_width);
        EXPECT_NEAR(got[i - 1].second, p, tol) << "point " << i;
    }
}

// The values of every report data line with this label ("label ... = value").
inline std::vector<double> Data_Values(const std::string& report, const std::string& label) {
    std::vector<double> out;
    for (const std::string& line : Split_Lines(report)) {
        if (line.size() < 57 || line.compare(0, label.size(), label) != 0) continue;
        if (line.find_first_not_of(' ', label.size()) != 55 || line.compare(55, 2, "= ") != 0) continue;
        out.push_back(std::strtod(line.c_str() + 57, nullptr));
    }
    return out;
}

// The lines of a text that begin with `prefix`, or that contain `tag`.
inline std::vector<std::string> Lines_With(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    for (const std::string& line : Split_Lines(text))
        if (line.find(tag) != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace kavro::test
