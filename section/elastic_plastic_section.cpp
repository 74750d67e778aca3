// Elastic-plastic sections (type 12): E x I up to the plastic moment, no
// further moment beyond it. The lateral analysis compares each node's moment
// with the node's capacity; the LRFD table reads the node capacities.
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/elastic_sections.h"
#include "section/mei_tables.h"
#include "section/section_working_set.h"
#include "section/step_curves.h"

namespace kavro {

namespace {

constexpr double kTinyMoment = 9.9999e-99;
constexpr int kElasticPoints = 100;   // the elastic branch ends at the plastic moment
constexpr int kPlasticStride = 20;    // plastic branch: steps of 20 elastic steps

constexpr const char* kLine4fUS =
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section";
constexpr const char* kLine4fSI =
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section";
constexpr const char* kLine5fUS = "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=";
constexpr const char* kLine5fSI = "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";

// The dimensions that a tapered section's node capacities are computed from
// differ between top and bottom (an H-pile's never taper).
bool Capacity_Dimensions_Vary(const SectionRecord& sec) {
    const bool width = sec.Shape_Width_Top != sec.Shape_Width_Bottom;
    const bool depth = sec.Shape_Depth_Top != sec.Shape_Depth_Bottom;
    switch (sec.Elastic_Shape) {
        case kShapeRectangular: case kShapePipe: return width || depth;
        case kShapeCircular: case kShapeEmbeddedPole: return width;
        default: return false;
    }
}

// Linear between the top value qt and the bottom value qb along the section.
double Along_Section(const SectionRecord& sec, double z, double qt, double qb) {
    const double L = sec.Section_Length;
    if (L <= 0.0) return qt;
    return qb + (z - sec.Section_Bottom_Depth) * (qb - qt) / L;
}

// Section modulus of the gross outline of width (diameter) w and depth (wall
// thickness) h, of the shapes whose capacity follows their taper.
double Gross_Section_Modulus(int shape, double w, double h) {
    switch (shape) {
        case kShapeRectangular:
            return w * h * h / 6.0;
        case kShapeCircular: case kShapeEmbeddedPole:
            return kPi / 32.0 * w * w * w;
        case kShapePipe: {
            const double d = w - 2.0 * h;
            return kPi / 32.0 * (w * w * w * w - d * d * d * d) / w;
        }
        default:
            return 0.0;
    }
}

// The capacity of the outline of width (diameter) w and depth (wall
// thickness) h: the top's plastic moment scaled by the gross section modulus
// there over the top's. The ratio is of the outline alone: the inertias given
// (which need not be the gross ones) never enter, so the capacity starts at
// the top's plastic moment and runs on without a step below the head. A top
// outline of no section modulus (a pipe wall as thick as the pipe is wide)
// gives nothing to scale by, and the top value holds.
double Capacity_Of_Outline(const SectionRecord& sec, double w, double h) {
    const double Mpt = sec.Plastic_Moment_Top;
    if (!Capacity_Dimensions_Vary(sec)) return Mpt;
    const int shape = sec.Elastic_Shape;
    const double top = Gross_Section_Modulus(shape, sec.Shape_Width_Top, sec.Shape_Depth_Top);
    if (!(top > 0.0)) return Mpt;
    return Mpt * (Gross_Section_Modulus(shape, w, h) / top);
}

// Moment capacity at depth z, from the outline there.
double Moment_Capacity_At(const SectionRecord& sec, double z) {
    return Capacity_Of_Outline(sec, Along_Section(sec, z, sec.Shape_Width_Top, sec.Shape_Width_Bottom),
                               Along_Section(sec, z, sec.Shape_Depth_Top, sec.Shape_Depth_Bottom));
}

void Write_Node_Line(int j, double capacity, double ei) {
    messages().write().a("Node ").i(j, 3).a("   Mom. Cap. = ").f(capacity, 15, 1).a("   EI = ").e(ei, 15, 6);
}

// Depth z held within the section.
double Depth_In_Section(const SectionRecord& sec, double z) {
    if (z > sec.Section_Bottom_Depth) z = sec.Section_Bottom_Depth;
    if (z < sec.Section_Top_Depth) z = sec.Section_Top_Depth;
    return z;
}

// Capacities of the section's nodes. The node range comes from the node-to-
// section assignment, which gives every node exactly one section (a node on
// a boundary to the upper one, a tip a rounding error below the last bottom
// to the last); depths are held within the section. Each node's line shows
// the elastic EI the analysis gives it, which along a tapered outline is the
// gross section's, not the inertias given interpolated.
void Set_Node_Capacities(int s) {
    const NodeModel& nm = nodes();
    const int first = nm.i_Section_First_Node[s];
    const int last = nm.i_Section_Last_Node[s];
    if (first < 1 || last < first) return;   // no node in this section (or no nodes at all)
    MEITables& t = mei_tables();
    for (int j = first; j <= last; ++j) {
        t.Node_Moment_Capacity[j] = Plastic_Moment_At_Node(s, j);
        t.Node_Shear_Capacity[j] = Shear_Capacity_At_Node(s, j);
        Write_Node_Line(j, t.Node_Moment_Capacity[j], Node_Pile_Props(j).Pile_EI);
    }
}

}  // namespace

double Plastic_Moment_At_Node(int s, int j) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    if (j == 1) return sec.Plastic_Moment_Top;
    return Moment_Capacity_At(sec, Depth_In_Section(sec, nodes().Node_Depth[j]));
}

bool Plastic_Moment_Follows_Taper(const SectionRecord& sec) { return Capacity_Dimensions_Vary(sec); }

double Plastic_Moment_At_Bottom(const SectionRecord& sec) {
    return Capacity_Of_Outline(sec, sec.Shape_Width_Bottom, sec.Shape_Depth_Bottom);
}

double Shear_Capacity_At_Node(int s, int j) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const double Vt = sec.Shear_Capacity;
    if (j == 1 || !sec.b_Tapered) return Vt;
    return Along_Section(sec, Depth_In_Section(sec, nodes().Node_Depth[j]), Vt, sec.Shear_Capacity_Bottom);
}

bool Check_Elastic_Section_Stiffness(int s) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const bool plastic = sec.Section_Type == kSectionElasticPlastic;
    if (!plastic && options().i_Analysis_Type != i_Analysis_Full) return true;
    bool ok = sec.Elastic_Modulus > 0.0 && sec.Inertia_Top > 0.0 && sec.Inertia_Bottom > 0.0;
    if (plastic) {
        ok = ok && sec.Plastic_Moment_Top > 0.0;
        if (Capacity_Dimensions_Vary(sec)) {
            ok = ok && sec.Shape_Width_Top > 0.0 && sec.Shape_Width_Bottom > 0.0;
            if (sec.Elastic_Shape == kShapeRectangular || sec.Elastic_Shape == kShapePipe)
                ok = ok && sec.Shape_Depth_Top > 0.0 && sec.Shape_Depth_Bottom > 0.0;
        }
    }
    if (ok) return true;
    const std::string text = "Section " + std::to_string(s) + " needs a positive bending stiffness and plastic moment.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 74 ****", "", text, ""});
    return Stop_Input_Error(74);
}

bool Compute_ElasPlas_Section(int s) {
    if (!Check_Elastic_Section_Stiffness(s)) return false;
    messages().write().a("Start of computing elastic-plastic stiffness and moment capacity of Section ").i(s);
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const SectionWorkingSet& w = section_working_set();
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const int n = w.Num_Section_Thrusts;

    Set_Node_Capacities(s);

    // The same bilinear curve for every thrust: the axial load does not
    // change an elastic-plastic section. Point 100 reaches the plastic moment.
    MEITables& t = mei_tables();
    const double Mpt = sec.Plastic_Moment_Top;
    const double ei_top = sec.Elastic_Modulus * sec.Inertia_Top;
    const double phi1 = Mpt / ei_top / kElasticPoints;
    const double table_divisor = us ? 1000.0 : 1.0;   // divisor to in-kips and kip-in^2
    // The listed thrusts, then the optional analyses' own.
    for (int k : Thrust_Slots(n)) {
        for (int p = 1; p <= kMEIPoints; ++p) {
            double phi, m, ei;
            if (p <= kElasticPoints) {
                phi = p * phi1;
                m = phi * ei_top;
                if (std::fabs(m) < kTinyMoment) m = 0.0;
                ei = ei_top;
            } else {
                const int q = p - kElasticPoints;
                phi = phi1 * (kElasticPoints + kPlasticStride * q);
                m = Mpt * (1.0 + 2e-8 * q);   // rises just enough to keep the curve increasing
                ei = m / phi;
            }
            t.MEI_Curvature(s, k, p) = phi;
            t.MEI_Moment(s, k, p) = m / table_divisor;
            t.MEI_Stiffness(s, k, p) = ei / table_divisor;
        }
        t.MEI_Num_Points(s, k) = kMEIPoints;
        t.Nominal_Moment_Capacity(s, k) = Mpt;   // job units
    }

    if (s == 1)
        plot_file().write().i(run_state().Num_Axial_Thrusts, 5).t(105).a(
            "Line 3f : Number of axial thrusts for elastic-plastic section");
    Write_MEI_Curve_Records(s, n, table_divisor, us ? kLine4fUS : kLine4fSI, us ? kLine5fUS : kLine5fSI, ", Pnt#=");
    report().write().a("Moment-curvature properties were derived from elastic-plastic section properties").nl(2);
    messages().write().a("Completed computing elastic-plastic stiffness of Section ").i(s);
    return true;
}

}  // namespace kavro
