// Elastic sections (type 11): the lateral analysis takes their EI from the
// pile properties at each node and never updates it; their M-EI curves are
// straight lines of constant EI, kept for the plots and for a uniform table.
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "input/check_positive_section_values.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/elastic_sections.h"
#include "section/mei_tables.h"
#include "section/section_working_set.h"
#include "section/step_curves.h"

namespace kavro {

namespace {

// A fixed ladder of curvatures, not curvatures the section reaches.
constexpr double kCurvatureStep = 10.0;
// Moments below this magnitude are stored as 0.
constexpr double kTinyMoment = 9.9999e-99;

constexpr const char* kLine4eUS =
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI "
    "pile at top of section";
constexpr const char* kLine4eSI =
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile "
    "at top of section";
constexpr const char* kLine5eUS = "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
constexpr const char* kLine5eSI = "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";

}  // namespace

void Write_MEI_Curve_Records(int s, int n, double capacity_divisor, std::string_view tag4, std::string_view tag5,
                             std::string_view point_text) {
    Channel& plot = plot_file();
    const MEITables& t = mei_tables();
    const RunState& rs = run_state();
    for (int k = 1; k <= n; ++k) {
        plot.write()
            .i(t.MEI_Num_Points(s, k), 5)
            .x(10)
            .e(rs.Axial_Thrust_List[k], 15, 7)
            .e(t.Nominal_Moment_Capacity(s, k) / capacity_divisor, 15, 7)
            .t(105)
            .a(tag4);
        Write_MEI_Point_Records(s, k, tag5, point_text);
    }
}

void Write_MEI_Point_Records(int s, int k, std::string_view tag5, std::string_view point_text) {
    Channel& plot = plot_file();
    const MEITables& t = mei_tables();
    const int points = t.MEI_Num_Points(s, k) < kMEIPoints ? t.MEI_Num_Points(s, k) : kMEIPoints;
    for (int p = 1; p <= points; ++p) {
        plot.write()
            .e(t.MEI_Moment(s, k, p), 15, 7)
            .e(t.MEI_Stiffness(s, k, p), 15, 7)
            .e(t.MEI_Curvature(s, k, p), 15, 7)
            .t(105)
            .a(tag5)
            .i(s)
            .a(", AxLd#=")
            .i(k)
            .a(point_text)
            .i(p);
    }
}

bool Write_Elastic_Section_MEI(int s) {
    if (!Check_Elastic_Section_Stiffness(s)) return false;
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const SectionWorkingSet& w = section_working_set();
    MEITables& t = mei_tables();
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const int n = w.Num_Section_Thrusts;

    // The curve is built from the top inertia, also for a tapered section.
    double ei0 = sec.Elastic_Modulus * sec.Inertia_Top;
    if (us) ei0 /= 1000.0;   // kip-in^2
    // Its moments, up to the one at the last curvature, must be numbers the
    // plot file can hold.
    const double largest = kCurvatureStep * kMEIPoints * ei0;
    if (!std::isfinite(largest))
        return Stop_Section_Value_Error(s, "largest moment of the elastic M-EI curve", largest);
    // The listed thrusts, then the optional analyses' own: one curve for
    // every thrust.
    for (int k : Thrust_Slots(n)) {
        for (int p = 1; p <= kMEIPoints; ++p) {
            const double phi = kCurvatureStep * p;
            const double m = phi * ei0;
            t.MEI_Curvature(s, k, p) = phi;
            t.MEI_Stiffness(s, k, p) = ei0;
            t.MEI_Moment(s, k, p) = std::fabs(m) < kTinyMoment ? 0.0 : m;
        }
        t.MEI_Num_Points(s, k) = kMEIPoints;
        // An elastic section has no moment capacity.
        t.Nominal_Moment_Capacity(s, k) = 0.0;
    }

    if (s == 1)
        plot_file().write().i(run_state().Num_Axial_Thrusts, 5).t(105).a("Line 3e : Number of axial thrusts for elastic section");
    Write_MEI_Curve_Records(s, n, 1.0, us ? kLine4eUS : kLine4eSI, us ? kLine5eUS : kLine5eSI, ", CurvPnt#=");
    report().write().a("Moment-curvature properties were derived from elastic section properties").nl(2);
    return true;
}

}  // namespace kavro
