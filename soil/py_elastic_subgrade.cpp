// Elastic subgrade: the straight line p = k b y, with the modulus of subgrade
// reaction k linear between the layer's top and bottom values.
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_queries.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {
    "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "elastic subgrade p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y(in), p(lb/in), for elastic subgrade",
                                        "): y(m),  p(kN/m),  for elastic subgrade"};

}  // namespace

void Compute_py_Elastic_Subgrade(int L) {
    PYCriterionData& d = py_data();
    if (d.Layer_Last_Node < d.Layer_First_Node) return;
    const SoilProfile& sp = soil_profile();
    NodeModel& nm = nodes();
    const bool us = options().IUNITS == IUNITS_USCS;
    const auto& P = sp.Layer_Point_Depth;
    const auto& K = sp.Layer_Subgrade_Modulus;
    const int top = 2 * L - 1, bottom = 2 * L;

    for (int j = d.Layer_First_Node; j <= d.Layer_Last_Node; ++j) {
        const CurveDepths cd = Curve_Depths(j);
        const double k = Interpolate_Fraction_First(cd.xv, P[top], P[bottom], K[top], K[bottom]);
        const double pm = fn_PMult_at_Depth(cd.xv);
        if (Run_Failed()) return;
        const double ym = fn_YMult_at_Depth(cd.xv);
        if (Run_Failed()) return;
        Get_Pile_Props_at_Depth(cd.x);
        if (Run_Failed()) return;
        const double b = pile_props().Pile_Width;
        d.PY_Work[1] = b;

        if (!In_Report_Mode()) {
            // The secant of a straight line is its slope, whatever the deflection.
            nm.Soil_Modulus[j] = pm * k * b / ym;
            Set_Soil_Movement_Load(j);
            continue;
        }

        const UnitLabels& ul = unit_labels();
        Write_py_Title("p-y Curve for Elastic Subgrade");
        Write_py_Data_Int("Soil Layer Number", L, 10);
        Write_py_Layer_Top_Line(L);
        Write_py_Curve_Depth_Lines(cd.xv, cd.z);
        Write_py_Data_Real("Pile diameter", b, 3, ul.Unit_Length.trimmed());
        Write_py_Data_Real("Elastic subgrade modulus", k, 3, ul.Unit_Weight.trimmed());
        Write_py_Data_Real("p-multiplier", pm, 5);
        Write_py_Data_Real("y-multiplier", ym, 5);
        Write_py_Table_Header(options().IUNITS);
        Write_py_Plot_Line7(j, 0, kLine7[us ? 0 : 1]);
        for (int i = 1; i <= kPYCurvePoints; ++i) {
            const double y = (i - 1) * 0.0125 * b;
            Write_py_Curve_Point(i, ym * y, pm * k * b * y, kLine8[us ? 0 : 1]);
        }
    }
}

extern const PY_Curve_Kind kElastic_Subgrade_Curve = {.whole_layer = Compute_py_Elastic_Subgrade};

}  // namespace kavro
