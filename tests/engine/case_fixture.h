// A full-analysis job model set up in working units (inches, pounds) without
// the reader, with the report, plot and run-message channels open to files of
// their own (SoilJob), for running the loading-case loop and the case
// iteration.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "engine/entry.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "soil/soil_state.h"
#include "input/soil_fixture.h"
#include "support/status_check.h"

namespace kavro::test {

// A steel pipe, 24 in outside, 0.5 in wall: the elastic section of the jobs.
constexpr double kPipeDiameter = 24.0;
constexpr double kPipeWall = 0.5;
constexpr double kSteelModulus = 29.0e6;   // psi
inline double Pipe_Inertia() {
    const double d = kPipeDiameter, di = kPipeDiameter - 2.0 * kPipeWall;
    return std::numbers::pi / 64.0 * (d * d * d * d - di * di * di * di);
}
inline double Pipe_Area() {
    const double d = kPipeDiameter, di = kPipeDiameter - 2.0 * kPipeWall;
    return std::numbers::pi / 4.0 * (d * d - di * di);
}

class CaseJob : public SoilJob {
public:
    // A US customary full analysis of an elastic pipe of length L (inches)
    // with n increments and one "Elast SG" layer from the pile head down
    // whose modulus of subgrade reaction k gives Es = k b = es.
    CaseJob(double L = 720.0, int n = 100, double es = 50000.0) : SoilJob(IUNITS_USCS) {
        AnalysisOptions& o = edit_options();
        o.i_Analysis_Type = i_Analysis_Full;
        o.Num_Pile_Increments = n;
        o.Iterations_Limit = 100;
        o.Max_Deflection_Limit = 100.0;
        o.Convergence_Tolerance = 1.0e-5;

        PileSections& ps = edit_pile_sections();
        ps.Num_Sections = 1;
        ps.Num_Section_Points = 2;
        ps.Pile_Length = L;
        SectionRecord& s = ps.Section_Record[1];
        s.Section_Type = kSectionElastic;
        s.Elastic_Shape = kShapePipe;
        s.Section_Top_Depth = 0.0;
        s.Section_Bottom_Depth = L;
        s.Section_Length = L;
        s.Section_Diameter = kPipeDiameter;
        s.Steel_Wall_Thickness = kPipeWall;
        s.Elastic_Modulus = kSteelModulus;
        s.Shape_Width_Top = s.Shape_Width_Bottom = kPipeDiameter;
        s.Area_Top = s.Area_Bottom = Pipe_Area();
        s.Inertia_Top = s.Inertia_Bottom = Pipe_Inertia();
        for (int j = 1; j <= 2; ++j) {
            ps.Section_Depth_Range[j] = j == 1 ? 0.0 : L;
            ps.Section_Width_Range[j] = kPipeDiameter;
            ps.Section_Inertia_Range[j] = Pipe_Inertia();
            ps.Section_Modulus_Range[j] = kSteelModulus;
            ps.Section_Area_Range[j] = Pipe_Area();
        }

        SoilProfile& sp = edit_soil_profile();
        sp.i_Number_of_Layers = 1;
        sp.Ground_Surface_Depth = 0.0;
        sp.XLayerTop[1] = 0.0;
        sp.XLayerBottom[1] = L + 120.0;
        sp.i_SoilLayer_py_Type[1] = Soil_Elastic_Subgrade;
        sp.Num_Layer_Points = sp.Num_Unit_Weight_Points = 2;
        sp.Layer_Point_Depth[1] = sp.Unit_Weight_Point_Depth[1] = 0.0;
        sp.Layer_Point_Depth[2] = sp.Unit_Weight_Point_Depth[2] = L + 120.0;
        sp.Layer_Subgrade_Modulus[1] = sp.Layer_Subgrade_Modulus[2] = es / kPipeDiameter;
        sp.Layer_k_Top[1] = sp.Layer_k_Bottom[1] = es / kPipeDiameter;

        NodeModel& nm = nodes();
        nm.Num_Nodes = n + 1;
        run_state().Pile_Length = L;
    }

    // Loading case c with its load type and the two head values, axial load P.
    static void Set_Case(int c, int type, double load1, double load2, double P = 0.0) {
        Loading& ld = edit_loading();
        if (ld.Num_Load_Cases < c) ld.Num_Load_Cases = c;
        ld.i_Load_Type[c] = static_cast<Head_Condition>(type);
        ld.LoadCase_Table[c][kLoadColumn1] = load1;
        ld.LoadCase_Table[c][kLoadColumn2] = load2;
        ld.LoadCase_Table[c][kAxialLoadColumn] = P;
    }

    // Two soft clay layers instead of the elastic subgrade (working units:
    // psi, pci): 0 to 15 ft c 400 to 600 psf, 15 to 80 ft c 600 to 1500 psf.
    static void Set_Soft_Clay_Layers() {
        SoilProfile& sp = edit_soil_profile();
        sp.i_Number_of_Layers = 2;
        const double depth[5] = {0, 0.0, 180.0, 180.0, 960.0};
        const double pcf[5] = {0, 50.0, 50.0, 55.0, 60.0};
        const double psf[5] = {0, 400.0, 600.0, 600.0, 1500.0};
        const double e50[5] = {0, 0.02, 0.02, 0.01, 0.01};
        for (int L = 1; L <= 2; ++L) {
            sp.i_SoilLayer_py_Type[L] = Soil_Soft_Clay;
            sp.XLayerTop[L] = depth[2 * L - 1];
            sp.XLayerBottom[L] = depth[2 * L];
        }
        sp.Num_Layer_Points = sp.Num_Unit_Weight_Points = 4;
        for (int j = 1; j <= 4; ++j) {
            sp.Layer_Point_Depth[j] = sp.Unit_Weight_Point_Depth[j] = depth[j];
            sp.Layer_Unit_Weight[j] = pcf[j] / 1728.0;
            sp.Layer_Cohesion[j] = psf[j] / 144.0;
            sp.Layer_E50_or_K[j] = e50[j];
        }
        test::Expect_Result_Matches_Status(Compute_Layering_Corrections());
    }
};

}  // namespace kavro::test
