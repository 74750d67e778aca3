#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/job_files.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/capacity_summary.h"
#include "section/elastic_sections.h"
#include "section/material_laws.h"
#include "section/mei_tables.h"
#include "section/mphi_report.h"
#include "section/neutral_axis.h"
#include "section/section_driver.h"
#include "section/section_moment.h"
#include "section/section_setup.h"
#include "section/section_types.h"

namespace kavro {

namespace {


// The strain of the concrete's compression edge at which the nominal
// capacity is read, and the one at which a curve ends (the concrete law's
// crushing strain).
constexpr double kCapacityStrain = 0.003;
// Tension-controlled: the bars' tensile strain beyond this while the
// compression edge has reached the capacity strain.
constexpr double kTensionControlledStrain = -0.005;
// A prestressed curve ends when the neutral axis comes closer to the
// compression edge than this part of the depth.
constexpr double kShallowAxisRatio = 0.1;

struct RuntimeBox {
    int number;
    std::string_view problem_head, problem_tail, thrust_label, capacity_label;
};
constexpr RuntimeBox kCompressionBox = {
    24, "Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
    "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "};
constexpr RuntimeBox kTensionBox = {
    25, "Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in tension.",
    "          Axial thrust load              = ", "          Nominal axial tensile capacity = "};
constexpr RuntimeBox kLRFDCompressionBox = {
    26, "Problem:  The axial thrust loading for LRFD load case no. ", " exceeds the nominal axial compression capacity.",
    "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "};
constexpr RuntimeBox kLRFDTensionBox = {
    27, "Problem:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
    "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "};
constexpr std::string_view kCapacitySolution =
    "Solution: Change the properties of the section to increase the axial structural capacity.";

constexpr std::string_view kOnlyValidThrusts =
    "The following computations were performed only for the axial thrust values in the valid range.";
constexpr std::string_view kLine3d = "Line 3d : Number of axial thrusts for EI-only computations";
constexpr std::string_view kLine3c = "Line 3c : Number of axial thrusts for LRFD analyses";
constexpr std::string_view kLine3a = "Line 3a : Number of axial thrusts for conventional analysis";
constexpr std::string_view kLine4acdUS =
    "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ";
constexpr std::string_view kLine4acdSI =
    "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
constexpr std::string_view kLine5acdUS =
    "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
constexpr std::string_view kLine5acdSI = "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";

constexpr std::string_view kTooManyPoints[] = {
    "This usually indicates that the pile is too weak or is under-reinforced,",
    "where all reinforcing steel has yielded.",
    "The input data should be examined and the amount of steel reinforcement ",
};
constexpr std::string_view kTooManyPointsLast = "should be increased if necessary.";

[[nodiscard]] bool Stop_Thrust_Beyond_Capacity(const RuntimeBox& box, int k, double thrust, double capacity) {
    const std::string_view force = section_working_set().Label_Force.view();
    Channel& rep = report();
    rep.write().nl(2).a("**** Runtime Error No. ").i(box.number).a(" ****").nl();
    rep.write().a(box.problem_head).i(k).a(box.problem_tail);
    rep.write().a(box.thrust_label).f(thrust, 15, 3).x(1).a(force);
    rep.write().a(box.capacity_label).f(capacity, 15, 3).x(1).a(force).nl();
    rep.write().a(kCapacitySolution).nl();
    return Stop_Runtime_Error(box.number);
}

// The thrusts the section is computed for, by kind of run, with their report
// lines and the thrust count of the plot file (section 1). EI-only runs keep
// the thrusts inside the axial capacities; full analyses refuse a thrust
// beyond them.
[[nodiscard]] bool Check_Section_Thrusts(int s) {
    SectionWorkingSet& w = section_working_set();
    const AnalysisOptions& o = options();
    RunState& rs = run_state();
    Channel& rep = report();
    const double compression = w.Nominal_Axial_Capacity, tension = w.Axial_Tensile_Capacity;
    if (o.i_Analysis_Type == i_Analysis_EI_Only) {
        const int given = w.Num_Section_Thrusts;
        const int kept = Keep_Thrusts_In_Range(w.Section_Thrust_List, given, tension, compression);
        if (kept < given) rep.write().nl().a(kOnlyValidThrusts);
        w.Num_Section_Thrusts = kept;
        rs.Num_Axial_Thrusts = kept;
        rep.write().nl(2).a("Input Axial Thrust Forces:").nl().a("--------------------------").nl();
        rep.write().a("Number of Axial Thrust Force Values Determined from Input Data = ").i(kept).nl();
        if (s == 1) plot_file().write().i(kept, 5).t(105).a(kLine3d);
        return true;
    }
    if (o.i_Analysis_Type != i_Analysis_Full) return true;
    const bool lrfd = o.b_UseLRFD;
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k) {
        const double T = w.Section_Thrust_List[k];
        if (T > compression)
            return Stop_Thrust_Beyond_Capacity(lrfd ? kLRFDCompressionBox : kCompressionBox, k, T, compression);
        if (T < tension) return Stop_Thrust_Beyond_Capacity(lrfd ? kLRFDTensionBox : kTensionBox, k, T, tension);
    }
    if (lrfd) {
        rep.write().nl(2).a("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ")
            .i(w.Num_Section_Thrusts).nl();
        if (s == 1) plot_file().write().i(w.Num_Section_Thrusts, 5).t(105).a(kLine3c);
    } else {
        rep.write().nl(2).a("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
            .i(w.Num_Section_Thrusts).nl();
        if (s == 1) plot_file().write().i(rs.Num_Axial_Thrusts, 5).t(105).a(kLine3a);
    }
    return true;
}

void Write_Thrust_Table() {
    const SectionWorkingSet& w = section_working_set();
    Channel& rep = report();
    rep.write().a("   Number     Axial Thrust Force").nl().t(20).a(w.Label_Force.trimmed());
    rep.write().a("   ------     ------------------");
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k) rep.write().i(k, 7).x(9).f(w.Section_Thrust_List[k], 12, 3);
}

// What a point records of its slice stresses, by what the section is made of.
struct Recorded_Peaks {
    bool concrete = false, steel = false, casing = false, core = false, bar_strain = false;
};
Recorded_Peaks Peaks_Of(const SectionWorkingSet& w) {
    const bool bars = w.i_Steel_Model == kReinforcingBars;
    Recorded_Peaks r;
    switch (w.Geometry.Section_Shape_Code) {
        case Slice_Shape::Square:
            r.concrete = r.steel = bars;
            break;
        case Slice_Shape::Round:
            r.concrete = r.steel = bars;
            r.bar_strain = bars && w.Geometry.Num_Bars >= 2;
            break;
        case Slice_Shape::Cased:
            r.concrete = r.steel = r.casing = bars;
            break;
        case Slice_Shape::Cased_Core:   // whatever its steel
            r.concrete = r.steel = r.casing = r.core = true;
            break;
        case Slice_Shape::Steel_Pipe:   // the pipe's wall
            r.casing = true;
            break;
        default:
            break;
    }
    // Strands record the concrete and their own stress in any shape.
    if (Prestressing_Steel(w.i_Steel_Model)) r.concrete = r.steel = true;
    return r;
}

void Record_Point_Peaks(SectionWorkingSet& w, const Recorded_Peaks& r, int p, int k) {
    const SliceStresses& st = w.Stresses;
    const SliceModel& m = w.Slices;
    const int n = m.Num_Slices;
    if (r.concrete) {
        double top = st.Concrete_Stress[1];
        for (int i = 2; i <= n; ++i) top = std::max(top, st.Concrete_Stress[i]);
        w.MPhi_Max_Conc_Stress(p, k) = top;
    }
    if (r.steel) w.MPhi_Max_Steel_Stress(p, k) = Largest_Stress_Magnitude(st.Rebar_Stress, m.Bar_Slices());
    if (r.casing) w.MPhi_Max_Casing_Stress(p, k) = Largest_Stress_Magnitude(st.Casing_Stress, 1, n, nullptr);
    if (r.core)
        w.MPhi_Max_Core_Stress(p, k) =
            Largest_Stress_Magnitude(st.Core_Steel_Stress, m.Core_Top_Slice, m.Core_Bottom_Slice, nullptr);
    if (r.bar_strain)
        w.MPhi_Min_Bar_Value(p, k) =
            Smallest_Bar_Strain(w.Geometry, w.MPhi_Curvature(p, k), w.MPhi_NA_Depth(p, k), w.Geometry.Current_Depth);
}

void Write_Too_Many_Points(int n, int k) {
    Channel& rep = report();
    rep.write().nl().a("Warning: ").i(n).a(" values were calculated for moment-curvature for axial thrust ").i(k)
        .a(".").nl();
    for (std::string_view line : kTooManyPoints) rep.write().a(line);
    rep.write().a(kTooManyPointsLast).nl();
    Count_Warning(-305);
}

// Where the points of a curve start and what ends a steel pipe's.
struct Curve_Start {
    double first_step = 0.0;
    double strain_limit = 0.0;   // steel pipes: the largest fibre strain
};

// The state of the section for the curve of thrust k, whose EI variables
// the caller has set: a steel pipe's own first step and strain limit, and a
// section cracked from the start by a tension beyond its cracking load.
void Start_Thrust_Curve(int k, double s0, Curve_Start& start) {
    SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const bool pipe = g.Section_Shape_Code == Slice_Shape::Steel_Pipe;
    const double T = w.Section_Thrust_List[k];
    w.i_Axial_Thrust = k;
    start.first_step = s0;
    if (pipe) {
        const double to_working = w.i_Section_Units == IUNITS_USCS ? 0.001 : 1.0;
        const Pipe_Curve_Limits lim =
            Pipe_Limits(w.Pipe_Yield_Stress * to_working, w.Pipe_Modulus * to_working, T, w.Pipe_Area, w.Pipe_Radius);
        start.first_step = lim.first_step;
        start.strain_limit = lim.strain_limit;
    }

    w.b_Curve_Stop = w.b_Steel_Service_Exceeded = w.b_Steel_Yielded = false;
    // A tension beyond the cracking load cracks the section before it bends.
    const bool starts_cracked = !pipe && T < 0.0 && T < w.Cracking_Tension_Load;
    w.b_Concrete_Cracked = w.b_No_Concrete_Tension = starts_cracked;
    if (starts_cracked) {
        if (w.Total_Bar_Area > 0.0) w.Steel_Initial_Strain = T / w.Total_Bar_Area / w.Rebar_Modulus;
        if (w.Total_Strand_Area > 0.0) w.Steel_Initial_Strain = T / w.Total_Strand_Area / w.Rebar_Modulus;
    }
    w.NA_Depth_Start = g.Current_Depth / 2.0;
}

// The points of the curve of thrust k, from its first curvature up to the
// first point the section does not stand (the concrete crushed, a steel
// pipe past its strain limit, the neutral axis of a prestressed pile too
// shallow, no positive moment), or up to the last point before a curvature
// at which no depth balances the thrust, and its nominal capacity (also in
// `cap`). False when a neutral-axis search ended the run.
[[nodiscard]] bool Compute_Thrust_Curve(int k, const Curve_Start& start, const Recorded_Peaks& peaks,
                                        Nominal_Capacity& cap) {
    SectionWorkingSet& w = section_working_set();
    const SectionGeometry& g = w.Geometry;
    const bool pipe = g.Section_Shape_Code == Slice_Shape::Steel_Pipe;
    const bool strands = Prestressing_Steel(w.i_Steel_Model);
    const int last_possible = w.Num_Curvature_Points;
    int n = last_possible;
    double h = start.first_step;
    for (int p = 1; p <= last_possible; ++p) {
        w.i_curve = p;
        if (p == 1) {
            w.MPhi_Curvature(p, k) = start.first_step;
        } else {
            h *= Curvature_Step_Factor(p);
            w.MPhi_Curvature(p, k) = w.MPhi_Curvature(p - 1, k) + h;
        }
        if (!Find_Neutral_Axis(k)) return false;
        if (w.b_Curve_Stop) {   // the section cannot carry the thrust at this curvature
            n = p - 1;
            break;
        }
        Record_Point_Peaks(w, peaks, p, k);
        Compute_Total_Moment(k);

        MPhi_Letters& letters = w.MPhi_Run_Msg(p, k);
        const double edge = w.MPhi_Max_Comp_Strain(p, k);
        letters.cracked = w.b_Concrete_Cracked ? 'C' : ' ';
        letters.yield = w.b_Steel_Yielded ? 'Y' : ' ';
        letters.tension =
            peaks.bar_strain && w.MPhi_Min_Bar_Value(p, k) < kTensionControlledStrain && edge >= kCapacityStrain ? 'T'
                                                                                                                   : ' ';
        bool last = false;
        if (!pipe) {
            if (edge >= kCrushingStrain) {
                last = true;
            } else if (strands && w.MPhi_NA_Depth(p, k) < kShallowAxisRatio * g.Current_Depth) {
                last = true;
                letters.yield = 'Z';
            }
        } else if (std::max(std::fabs(edge), std::fabs(w.Tension_Face_Strain(p, k))) >= start.strain_limit) {
            last = true;
        }
        if (w.MPhi_Moment(p, k) <= 0.0) last = true;
        if (last) {
            n = p;
            break;
        }
    }
    w.MPhi_Num_Points[k] = n;

    cap = Find_Nominal_Capacity(w.MPhi_Max_Comp_Strain, w.MPhi_Moment, k, n, pipe);
    w.MPhi_Moment_Capacity[k] = cap.moment;
    w.MPhi_Capacity_Strain[k] = cap.strain;
    return true;
}

// The report rows of the curve of thrust k and the warnings it gives: a
// compressed section that never reaches the capacity strain, a curve that
// runs to the last possible point.
void Write_Thrust_Curve(int k, const Nominal_Capacity& cap) {
    const SectionWorkingSet& w = section_working_set();
    const bool pipe = w.Geometry.Section_Shape_Code == Slice_Shape::Steel_Pipe;
    const double T = w.Section_Thrust_List[k];
    const int n = w.MPhi_Num_Points[k];
    if (cap.short_of_strain && T > 0.0) Count_Warning(-355);
    if (!options().b_PrintSummaryOnly) Write_MPhi_Table_Rows(k);
    if (!pipe && n == w.Num_Curvature_Points && T >= 0.0) Write_Too_Many_Points(n, k);
}

constexpr int kWarningCurveWithoutFileName = -363;

// The data file of curve (s, k): one record per point, the moment (in-lb in
// US customary jobs) and the curvature, each E15.8, always with a decimal
// point; a value that is not a number is written as 0.0 with its partner.
[[nodiscard]] bool Open_MEI_Data_File(int s, int k, Channel& file, bool& opened) {
    const JobControl& jc = job_control();
    const int K = section_driver().Num_Names_Per_Section;
    const long index = static_cast<long>(s - 1) * K + k;
    opened = false;
    const std::string name =
        index < 1 || index > jc.Num_MEI_Report_Names ? "" : jc.MEI_Report_Names[static_cast<int>(index)].str();
    if (name.empty()) {
        // A list too short (or a blank line in it) loses the curve's file:
        // counted per curve, so the warning summary says how many.
        if (jc.b_MEI_Report_Names_Listed) Count_Warning(kWarningCurveWithoutFileName);
        return true;
    }
    if (!Open_Data_File(file, name, static_cast<int>(index))) return false;
    opened = true;
    return true;
}

// The curves stored: the M-EI tables, plot records and data files of every
// curve.
[[nodiscard]] bool Store_Section_Curves(int s) {
    SectionWorkingSet& w = section_working_set();
    MEITables& t = mei_tables();
    RunState& rs = run_state();
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const double to_job = us ? 1000.0 : 1.0;
    Channel& plot = plot_file();
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k) {
        const int n = w.MPhi_Num_Points[k];
        t.MEI_Num_Points(s, k) = n;
        rs.Axial_Thrust_List[k] = w.Section_Thrust_List[k];
        t.Nominal_Moment_Capacity(s, k) = w.MPhi_Moment_Capacity[k] * to_job;

        Channel data(nullptr);
        bool opened = false;
        if (!Open_MEI_Data_File(s, k, data, opened)) return false;
        plot.write()
            .i(n, 5)
            .x(10)
            .e(rs.Axial_Thrust_List[k], 15, 7)
            .e(w.MPhi_Moment_Capacity[k], 15, 7)
            .t(105)
            .a(us ? kLine4acdUS : kLine4acdSI)
            .i(s)
            .a(", Thrust ")
            .i(k);
        for (int p = 1; p <= n; ++p) {
            t.MEI_Moment(s, k, p) = w.MPhi_Moment(p, k);
            t.MEI_Stiffness(s, k, p) = w.MPhi_Stiffness(p, k);
            t.MEI_Curvature(s, k, p) = w.MPhi_Curvature(p, k);
        }
        Write_MEI_Point_Records(s, k, us ? kLine5acdUS : kLine5acdSI, ", CurvPnt#=");
        if (!opened) continue;
        for (int p = 1; p <= n; ++p) {
            double m = w.MPhi_Moment(p, k) * to_job, phi = w.MPhi_Curvature(p, k);
            if (std::isnan(m) || std::isnan(phi)) m = phi = 0.0;
            data.write().e(m, 15, 8).e(phi, 15, 8);
        }
        data.close();
    }
    return true;
}

}  // namespace

double First_Curvature_Step(int units, double D) {
    if (units == IUNITS_USCS) return 1.25e-6 / std::max(1.0, std::round(D / 24.0));
    if (units == IUNITS_SI) return 4.9212598425196856e-05 / std::max(1.0, std::round(D / kMetresPerInch / 24.0));
    return 0.0;
}

double Curvature_Step_Factor(int p) {
    switch (p) {
        case 40: return 2.0;
        case 80: return 4.0;
        case 120: return 6.0;
        default: return 1.0;
    }
}

Pipe_Curve_Limits Pipe_Limits(double fy, double E, double T, double A, double R) {
    const double uniform = T / (A * E);
    return {(1.7 * fy / E - uniform) / R / 80.0, 5.0 * fy / E - uniform};
}

Nominal_Capacity Find_Nominal_Capacity(const PointThrustTable& strain, const PointThrustTable& moment, int k, int n,
                                       bool steel_pipe) {
    Nominal_Capacity out;
    if (n < 1) return out;
    if (steel_pipe || n == 1) {
        out.moment = moment(n, k);
        out.strain = strain(n, k);
        return out;
    }
    for (int q = 2; q <= n; ++q) {
        const double e = strain(q, k);
        if (!(e >= kCapacityStrain)) continue;
        if (e == kCapacityStrain) {
            out.moment = moment(q, k);
            out.strain = e;
            return out;
        }
        if (moment(q, k) > 0.0) {
            const double e0 = strain(q - 1, k), m0 = moment(q - 1, k);
            out.moment = m0 + (moment(q, k) - m0) * (kCapacityStrain - e0) / (e - e0);
            out.strain = kCapacityStrain;
            return out;
        }
        out.moment = moment(q - 1, k);
        out.strain = strain(q - 1, k);
        out.short_of_strain = true;
        return out;
    }
    out.moment = moment(n, k);
    out.strain = strain(n, k);
    out.short_of_strain = true;
    return out;
}

double Largest_Stress_Magnitude(const SliceArray& stress, int first, int last, const SliceArray* area) {
    double best = 0.0;
    for (int i = first; i <= last; ++i) {
        if (area && !((*area)[i] > 0.0)) continue;
        if (std::fabs(stress[i]) > std::fabs(best)) best = stress[i];
    }
    return best;
}

double Largest_Stress_Magnitude(const SliceArray& stress, std::span<const int> slices) {
    double best = 0.0;
    for (int i : slices)
        if (std::fabs(stress[i]) > std::fabs(best)) best = stress[i];
    return best;
}

double Smallest_Bar_Strain(const SectionGeometry& g, double phi, double c, double D) {
    double least = 0.0;
    for (int j = 1; j <= g.Num_Bars; ++j) {
        const double e = phi * (g.Working_Bar_Y[j] + c - D / 2.0);
        if (j == 1 || e < least) least = e;
    }
    return least;
}

int Keep_Thrusts_In_Range(OneBased<double, kWorkingThrustSlots>& list, int n, double tension, double compression) {
    int kept = 0;
    for (int k = 1; k <= n; ++k) {
        const double T = list[k];
        if (tension < T && T < compression) list[++kept] = T;
    }
    for (int k = kept + 1; k <= kWorkingThrusts; ++k) list[k] = 0.0;
    return kept;
}

bool Compute_Moment_Curvature(int s) {
    SectionWorkingSet& w = section_working_set();
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const bool us = w.i_Section_Units == IUNITS_USCS;
    const bool pipe = w.Geometry.Section_Shape_Code == Slice_Shape::Steel_Pipe;

    const double s0 = First_Curvature_Step(w.i_Section_Units, sec.Section_Diameter);
    if (!Initialize_EI_Vars(0.0, w.i_Concrete_Model)) return false;
    if (Prestressing_Steel(w.i_Steel_Model)) {
        const double to_record = us ? 1000.0 : 1.0;
        mei_tables().Section_Axial_Cap_Compression[s] = w.Nominal_Axial_Capacity * to_record;
        mei_tables().Section_Axial_Cap_Tension[s] = w.Axial_Tensile_Capacity * to_record;
    }
    if (!pipe) Write_Concrete_Properties();

    if (!Check_Section_Thrusts(s)) return false;
    if (w.Num_Section_Thrusts == 0 && options().i_Analysis_Type == i_Analysis_EI_Only) {
        // Nothing to compute: every thrust lies outside the axial capacities.
        Count_Warning(-359);
        return true;
    }
    Write_Thrust_Table();
    Write_Run_Message_Definitions();

    Reset_Storage(w.MPhi_Max_Steel_Stress);
    Reset_Storage(w.MPhi_Max_Conc_Stress);
    Reset_Storage(w.MPhi_Max_Casing_Stress);
    Reset_Storage(w.MPhi_Max_Core_Stress);
    Reset_Storage(w.MPhi_Min_Bar_Value);
    const Recorded_Peaks peaks = Peaks_Of(w);
    for (int k = 1; k <= w.Num_Section_Thrusts; ++k) {
        // The EI variables again at a new thrust.
        const bool new_thrust = k > 1 && w.Section_Thrust_List[k] != w.Section_Thrust_List[k - 1];
        if (new_thrust && !Initialize_EI_Vars(0.0, w.i_Concrete_Model)) return false;
        Curve_Start start;
        Start_Thrust_Curve(k, s0, start);
        // The headings go first: a neutral-axis search that fails writes its
        // error under them.
        Write_MPhi_Table_Headings();
        Nominal_Capacity cap;
        if (!Compute_Thrust_Curve(k, start, peaks, cap)) return false;
        Write_Thrust_Curve(k, cap);
    }

    if (!Store_Section_Curves(s)) return false;
    Write_Moment_Capacity_Summary(s);
    return true;
}

bool Compute_Step_Thrust_Curves(int s, double steel_start) {
    SectionWorkingSet& w = section_working_set();
    const RunState& rs = run_state();
    MEITables& t = mei_tables();
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const double to_job = w.i_Section_Units == IUNITS_USCS ? 1000.0 : 1.0;
    const double s0 = First_Curvature_Step(w.i_Section_Units, sec.Section_Diameter);
    const double compression = w.Nominal_Axial_Capacity, tension = w.Axial_Tensile_Capacity;
    const Recorded_Peaks peaks = Peaks_Of(w);
    for (int j = 1; j <= rs.Num_Step_Thrusts; ++j) {
        const int k = kMaxAxialThrusts + j;
        t.MEI_Num_Points(s, k) = 0;
        t.Nominal_Moment_Capacity(s, k) = 0.0;
        t.MEI_Curve_Lost(s, k) = false;
        const double T = rs.Step_Thrust_List[j];
        // As a listed thrust there would end the run (Runtime Errors 24, 25).
        // A thrust within round-off of a capacity is at it: the buckling
        // trials run up to section 1's capacity, converted from pounds.
        const double round_off = 1e-12;
        if (T > compression * (1.0 + round_off) || T < tension * (1.0 + round_off)) continue;
        // From the state the set-up left, as the first curve of a section
        // starts: a curve before it (cracked by a tension) strains the steel.
        w.Section_Thrust_List[kStepCurveSlot] = T;
        w.Steel_Initial_Strain = steel_start;
        if (!Initialize_EI_Vars(0.0, w.i_Concrete_Model)) return false;
        Curve_Start start;
        Start_Thrust_Curve(kStepCurveSlot, s0, start);
        Nominal_Capacity cap;
        w.b_Quiet_Curve = true;
        w.b_Quiet_Curve_Lost = false;
        const bool computed = Compute_Thrust_Curve(kStepCurveSlot, start, peaks, cap);
        w.b_Quiet_Curve = false;
        if (!computed) return false;
        const int n = w.b_Quiet_Curve_Lost ? 0 : w.MPhi_Num_Points[kStepCurveSlot];
        t.MEI_Num_Points(s, k) = n;
        t.MEI_Curve_Lost(s, k) = w.b_Quiet_Curve_Lost;
        t.Nominal_Moment_Capacity(s, k) = n >= 1 ? cap.moment * to_job : 0.0;
        for (int p = 1; p <= n; ++p) {
            t.MEI_Moment(s, k, p) = w.MPhi_Moment(p, kStepCurveSlot);
            t.MEI_Stiffness(s, k, p) = w.MPhi_Stiffness(p, kStepCurveSlot);
            t.MEI_Curvature(s, k, p) = w.MPhi_Curvature(p, kStepCurveSlot);
        }
    }
    return true;
}

}  // namespace kavro
