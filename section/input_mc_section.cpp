// Input moment-curvature sections (type 13): no slicing and no material law;
// the tables take the input curves, with more points along each segment so
// that the EI update interpolates on a fine curve.
#include "section/input_mc_section.h"

#include <string>

#include "base/channels.h"
#include "base/indexed.h"
#include "base/job_control.h"
#include "input/input_mei_curves.h"
#include "input/options.h"
#include "input/run_state.h"
#include "section/elastic_sections.h"
#include "section/mei_tables.h"

namespace kavro {

namespace {

static_assert(kInputMEITablePoints == kMEIPoints, "an input curve is refined to fill one table curve");

constexpr const char* kLine3b = "Line 3b : Number of axial thrusts for input M-EI section";
constexpr const char* kLine4bUS =
    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ";
constexpr const char* kLine4bSI =
    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
// The front end reads these tags as they stand: the US one names pounds over
// values in kips, the SI one its "EI A".
constexpr const char* kLine5bUS = "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=";
constexpr const char* kLine5bSI = "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";

constexpr const char* kReportLine2 =
    "M-EI properties. Bending stiffness values for computations will be determined by ";
constexpr const char* kReportLine3 =
    "interpolation along and in between curves using curvature and axial thrust values. ";

// Table point p of curve (s, k); its curvature is always moment / EI, also
// where the input gave curvatures.
void Store_Point(int s, int k, int p, double moment, double ei) {
    MEITables& t = mei_tables();
    t.MEI_Moment(s, k, p) = moment;
    t.MEI_Stiffness(s, k, p) = ei;
    t.MEI_Curvature(s, k, p) = moment / ei;
}

// Curve k of the section into table curve (s, k), in table units.
void Store_Curve(int s, int k, const SectionRecord& sec, int units) {
    const int v = sec.Input_MEI_Num_Points[k];
    const auto& M = sec.Input_MEI_Moment[k];
    const auto& EI = sec.Input_MEI_EI[k];
    const Input_MEI_Refinement r = Refine_Input_MEI_Curve(v, M[1]);
    if (r.stored_points == 0) return;
    MEITables& t = mei_tables();
    if (r.factor == 0) {
        for (int p = 1; p <= v; ++p)
            Store_Point(s, k, p, To_MEI_Table_Units(M[p], units), To_MEI_Table_Units(EI[p], units));
        t.MEI_Num_Points(s, k) = v;
        return;
    }
    // The scratch curve: the zero point (when there is one) and the input points.
    OneBased<double, kInputMEITablePoints + 1> m, e;
    int n = 0;
    if (r.zero_points == 1) {
        m[++n] = 0.0;
        e[n] = To_MEI_Table_Units(EI[1], units);
    }
    for (int p = 1; p <= v; ++p) {
        m[++n] = To_MEI_Table_Units(M[p], units);
        e[n] = To_MEI_Table_Units(EI[p], units);
    }
    // Each segment from its first point in r equal steps of moment and of EI
    // (curves given as moment and EI) or of curvature (curves given as moment
    // and curvature: the refined points lie on the straight moment-curvature
    // segments the user drew, EI = moment / curvature; steps of EI would make
    // the section stiffer than that between sparse points).
    const bool along_curvature = sec.b_MEI_Given_As_Curvature;
    int q = 0;
    for (int i = 1; i <= n - 1; ++i) {
        const double dm = (m[i + 1] - m[i]) / r.factor;
        const double de = (e[i + 1] - e[i]) / r.factor;
        const double dphi = (m[i + 1] / e[i + 1] - m[i] / e[i]) / r.factor;
        double mi = m[i], ei = e[i], phi = m[i] / e[i];
        Store_Point(s, k, ++q, mi, ei);
        for (int j = 1; j <= r.factor - 1; ++j) {
            mi += dm;
            ei += de;
            phi += dphi;
            Store_Point(s, k, ++q, mi, along_curvature ? mi / phi : ei);
        }
    }
    Store_Point(s, k, ++q, m[n], e[n]);
    t.MEI_Num_Points(s, k) = q;
}

// The largest stored moment, also where the curve falls after its peak; in
// job units (in-lb or kN-m).
double Largest_Moment(int s, int k, int units) {
    const MEITables& t = mei_tables();
    const int n = t.MEI_Num_Points(s, k);
    double largest = t.MEI_Moment(s, k, 1);
    for (int p = 2; p <= n && p <= kMEIPoints; ++p)
        if (t.MEI_Moment(s, k, p) > largest) largest = t.MEI_Moment(s, k, p);
    return units == IUNITS_USCS ? largest * 1000.0 : largest;
}

}  // namespace

const SectionRecord* First_Input_MEI_Section() {
    const PileSections& ps = pile_sections();
    for (int s = 1; s <= ps.Num_Sections && s <= kMaxSections; ++s)
        if (ps.Section_Record[s].Section_Type == kSectionInputMEI) return &ps.Section_Record[s];
    return nullptr;
}

void Set_Input_MEI_Thrust_List(const SectionRecord& sec) {
    RunState& rs = run_state();
    const int units = options().IUNITS;
    rs.Num_Axial_Thrusts = sec.Input_MEI_Num_Curves;
    for (int k = 1; k <= sec.Input_MEI_Num_Curves; ++k)
        rs.Axial_Thrust_List[k] = To_MEI_Table_Units(sec.Input_MEI_Thrust[k], units);
}

bool Compute_Input_MEI_Section(int s) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const int units = options().IUNITS;
    const bool us = units == IUNITS_USCS;
    const int n = sec.Input_MEI_Num_Curves;

    if (s == 1) plot_file().write().i(n, 5).t(105).a(kLine3b);
    Set_Input_MEI_Thrust_List(sec);
    MEITables& t = mei_tables();
    for (int k = 1; k <= n; ++k) {
        Store_Curve(s, k, sec, units);
        if (k == 1) {
            Channel& rep = report();
            rep.write().a("Moment-Curvature properties for Section ").i(s).a(" were determined from input nonlinear ");
            rep.write().a(kReportLine2);
            rep.write().a(kReportLine3).nl();
        }
        t.Nominal_Moment_Capacity(s, k) = Largest_Moment(s, k, units);
    }
    const std::string tag4 = std::string(us ? kLine4bUS : kLine4bSI) + std::to_string(s);
    Write_MEI_Curve_Records(s, n, us ? 1000.0 : 1.0, tag4, us ? kLine5bUS : kLine5bSI, ", CurvPnt#=");
    return true;
}

}  // namespace kavro
