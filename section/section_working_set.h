// The working set of the section computations: one pile section at a time is
// copied from its record into these variables, in working units, and the
// slicing, material laws, force and moment sums and the moment-curvature
// analysis read only them.
//
// Working units: lengths in inches (US customary) or metres (SI); stresses in
// ksi or kPa; forces in kips or kN; moments in in-kip or kN-m; bending
// stiffness in kip-in^2 or kN-m^2; curvature in rad/in or rad/m. Strains,
// stresses and forces are positive in compression; the neutral-axis depth is
// measured from the compression edge; moments of the parts are taken about
// mid-depth.
//
// Nothing here is cleared between the sections of a job: a variable that a
// section's type does not set keeps what the section before it left. The
// slice model and the slice stresses are the exception: the set-up rebuilds
// them whole for every section.
#pragma once

#include <span>

#include "base/indexed.h"
#include "base/units.h"
#include "section/section_types.h"

namespace kavro {

constexpr int kWorkingBars = 300;
constexpr int kWorkingThrusts = 100;
// One slot past the listed thrusts, where the curve of an optional
// analysis's own thrust is computed before it moves to the M-EI tables.
constexpr int kWorkingThrustSlots = kWorkingThrusts + 1;
constexpr int kStepCurveSlot = kWorkingThrustSlots;
constexpr int kWorkingCurvePoints = 150;
constexpr int kOutlinePoints = 300;
constexpr int kMaxCores = 1;
constexpr int kMaxLoadingAngles = 100;

// An outline or a list of points: x of point k at index k, y at index
// kOutlinePoints + k.
using OutlineBlock = OneBased<double, 2 * kOutlinePoints>;

// A value per curve point p (1..150) and thrust k (1..101) of the current section.
template <class T>
class PointThrustArray {
public:
    T& operator()(int p, int k) { return v_[Index(p, k)]; }
    const T& operator()(int p, int k) const { return v_[Index(p, k)]; }

private:
    static int Index(int p, int k) {
        KAVRO_INDEX_CHECK(p, 1, kWorkingCurvePoints);
        KAVRO_INDEX_CHECK(k, 1, kWorkingThrustSlots);
        return (k - 1) * kWorkingCurvePoints + p;
    }
    OneBased<T, kWorkingCurvePoints * kWorkingThrustSlots> v_;
};
using PointThrustTable = PointThrustArray<double>;

// The three run-message letters of a moment-curvature point ("C", "Y" or
// "Z", "T"; blanks where not set).
struct MPhi_Letters {
    char cracked = ' ', yield = ' ', tension = ' ';
};

// Columns of the moment-curvature table of the report: the kinds in print
// order (0 = none), the width of a numeric column and the blanks after it.
constexpr int kMPhiColumns = 12;
struct MPhi_Table_Layout {
    OneBased<int, kMPhiColumns> MPhi_Column_Kind;
    int MPhi_Column_Width = 0, MPhi_Column_Gap = 0;
};

// Slices of the section model: horizontal strips of equal thickness across
// the bending direction, numbered 1..Num_Slices from the compression face.
constexpr int kMaxSlices = 100;
// Swept whole by every trial of the neutral-axis search: no high-water mark.
using SliceArray = OneBasedSwept<double, kMaxSlices>;

// The 2 x 2 rotation that turns the section into the bending direction.
using RotationMatrix = double[2][2];

// Where everything of the current section lies: sizes, outline, bars or
// strands, casing and cores, first as set up in section coordinates and then
// (Working_*, Core_Center, Current_*) turned into the bending direction by the
// set-up of the nonlinear analysis. y points to the compression face, x along
// the bending axis; lengths in the section's length unit.
struct SectionGeometry {
    Slice_Shape Section_Shape_Code = Slice_Shape::None;   // slicing of the section (see the section type table)
    double Section_Nominal_Depth = 0.0; // diameter, or side in the bending direction
    double Section_Nominal_Width = 0.0; // width of the rectangular shapes
    double Corner_Chamfer = 0.0;        // chamfered square piles; the driver clears it for every section
    OutlineBlock Section_Outline;       // polygonal sections, counter-clockwise
    int Num_Outline_Points = 0;
    OutlineBlock Working_Outline;
    RotationMatrix Rotation_Matrix = {{0.0, 0.0}, {0.0, 0.0}};
    double Current_Depth = 0.0, Current_Width = 0.0;     // D and W of the slice model
    double Outline_Y_Top = 0.0, Outline_Y_Bottom = 0.0;  // extent of the working outline

    // Bars or strands: centres as placed (Bar_X, Bar_Y) and turned.
    int Num_Bars = 0;
    OneBased<double, kWorkingBars> Bar_X, Bar_Y, Bar_Diameter, Bar_Area;
    OneBased<double, kWorkingBars> Working_Bar_X, Working_Bar_Y;

    // Permanent casing, or the wall of a steel pipe pile (0 when none).
    double Casing_Wall_Thickness = 0.0;

    // Steel cores or circular voids (wall 0), concentric in every section the
    // engine builds.
    int Num_Cores = 0;
    OutlineBlock Core_Position, Core_Center;
    OneBased<double, kMaxCores> Core_Diameter, Core_Wall_Thickness;
    bool b_Core_Filled = false;   // concrete inside the core
};

// The slice model of the current section (rebuilt for every section by the
// set-up): boundaries, centres, the area of every material part per slice,
// and the strain of every slice at the current trial. A shape builds only its
// own parts; the others are cleared.
struct SliceModel {
    int Num_Slices = 0;                 // n, 100 for every section
    double Num_Slices_Real = 0.0;       // 100.0, where D is divided into slices
    double Slice_Thickness = 0.0;       // h = |D| / 100
    ZeroBased<double, kMaxSlices> SliceY;   // boundaries from the top: slice i lies in (SliceY(i), SliceY(i-1)]
    SliceArray Slice_Center;            // depth of the centre below the compression face
    SliceArray Slice_Area_Concrete;     // outer (or only) concrete, net of everything inside it
    SliceArray Slice_Area_Rebar;        // bars or strands
    // The slices whose bar or strand area is above 0, from the top: the steel
    // law and the bar forces are taken in these alone.
    OneBasedSwept<int, kMaxSlices> Bar_Slice;
    int Num_Bar_Slices = 0;
    std::span<const int> Bar_Slices() const { return {Bar_Slice.data(), static_cast<std::size_t>(Num_Bar_Slices)}; }
    SliceArray Slice_Area_Casing;       // permanent casing, or the wall of a steel pipe
    SliceArray Slice_Area_Core;         // steel core ring (the whole disc of a void)
    SliceArray Slice_Area_Core_Concrete;   // concrete filling inside the core
    SliceArray Slice_Strain;            // compression positive, at the current trial
    SliceArray Segment_Work;            // scratch: an inner disc while it is split
    // Slices of the core's outside disc; an empty range (Core_Bottom_Slice <
    // Core_Top_Slice) when the section has no core.
    int Core_Top_Slice = 1, Core_Bottom_Slice = 0;
};

// Stresses and forces of every slice at the last trial of the neutral-axis
// search (the last evaluation of the section's axial force), and the state of
// the materials at that trial. The set-up clears the record for every
// section; a part the section does not have keeps zeros.
struct SliceStresses {
    SliceArray Concrete_Stress, Core_Concrete_Stress, Rebar_Stress, Casing_Stress, Core_Steel_Stress;
    SliceArray Rebar_Slice_Force, Casing_Slice_Force, Core_Steel_Slice_Force;
    double Concrete_Force = 0.0, Rebar_Force = 0.0, Casing_Force = 0.0, Core_Force = 0.0, Core_Concrete_Force = 0.0;
    double Face_Strain = 0.0;           // tension face at the trial's neutral axis, prestrain included
    // Conditions of this trial alone; the moment-curvature letters keep them
    // for the point (b_Concrete_Cracked, b_Steel_Yielded, ...).
    bool Concrete_Cracked = false, Steel_Yielded = false, Steel_Service_Exceeded = false;
};

// Scratch of the outline clipping: the part of an outline below a line. A
// ring of k points clipped by one line has at most 2k + 1 points.
constexpr int kClipRingPoints = 2 * kOutlinePoints + 1;
struct ClipScratch {
    OneBased<double, kClipRingPoints> Ring_X, Ring_Y;
    OneBased<bool, kOutlinePoints> Clip_Inside;
};

struct SectionWorkingSet {
    // Resolution, codes and switches.
    int Num_Curvature_Points = 0;
    int i_Section_Units = 0;            // IUNITS_USCS or IUNITS_SI
    int i_Concrete_Model = 0, i_Core_Concrete_Model = 0;   // 1 = no concrete
    int i_Steel_Model = 0;              // 1 = no bars
    bool b_Section_Debug = false;       // trace lines of the section routines (always off)
    bool b_Prestress_Loss_Reported = false;
    int MPhi_Mode = 0;                  // 1: one direction of loading
    double Loading_Angle = 0.0;         // bending direction, radians (always 0)
    OneBased<double, kMaxLoadingAngles> Loading_Angle_List;
    int Num_Stations = 0;

    // Unit texts of the section reports. The force, stress, moment and bending
    // stiffness texts are shared with the other reports (unit_labels()).
    FixedText<8> Label_Length, Label_Stress, Label_Force, Label_Curvature, Label_Area, Label_Inertia;

    // Geometry and the slice model of the current section.
    SectionGeometry Geometry;
    SliceModel Slices;
    SliceStresses Stresses;
    ClipScratch Clip;

    // Bars and strands.
    double Single_Bar_Area = 0.0;
    double Total_Bar_Area = 0.0, Total_Strand_Area = 0.0;
    double Rebar_Cover = 0.0;
    bool b_Bars_On_Circle = false;
    double Rebar_Yield_Stress = 0.0, Rebar_Modulus = 0.0;   // strands: ultimate strength
    double Steel_Service_Limit = 0.0;

    // Casing, core and pipe.
    double Casing_Modulus = 0.0, Casing_Yield_Stress = 0.0;
    double Casing_Area = 0.0;
    double Core_Steel_Modulus = 0.0, Core_Steel_Yield_Stress = 0.0, Core_Steel_Area = 0.0;
    double Core_Concrete_Strength = 0.0;
    // Steel pipe section; stresses as read (psi or kPa).
    double Pipe_Area = 0.0, Pipe_Radius = 0.0, Pipe_Yield_Stress = 0.0, Pipe_Modulus = 0.0;

    // Concrete and prestress.
    double Concrete_Strength = 0.0;
    double Concrete_Modulus = 0.0;
    double Modulus_Of_Rupture = 0.0;          // negative
    double Strain_At_Peak_Stress = 0.0;
    double Tensile_Fracture_Strain = 0.0;     // negative
    double Max_Aggregate_Size = 0.0;
    double Concrete_Prestrain = 0.0, Steel_Initial_Strain = 0.0;
    // Strands of a prestressed section: the force they are stressed to (lbs
    // in US customary jobs, kN in SI) and the part of it lost in service.
    double Initial_Prestress_Force = 0.0, Prestress_Loss_Fraction = 0.0;

    // Axial capacities of the current section, kips or kN (the section record
    // keeps them per section in pounds or kN).
    double Nominal_Axial_Capacity = 0.0;
    double Axial_Tensile_Capacity = 0.0;      // negative
    double Cracking_Tension_Load = 0.0;       // negative; 0 when not computed

    // Thrusts, curve position and the state of the current point.
    OneBased<double, kWorkingThrustSlots> Section_Thrust_List;
    int Num_Section_Thrusts = 0;
    int i_Axial_Thrust = 0;   // current thrust k
    int i_curve = 0;          // current curvature point
    PointThrustTable MPhi_Curvature, MPhi_Moment, MPhi_Stiffness, MPhi_NA_Depth, MPhi_Max_Comp_Strain,
        Tension_Face_Strain;
    // Peak slice stresses of each point (compression positive; the steel
    // parts keep the sign of the stress of largest magnitude), and the
    // smallest bar strain of a round section with bars.
    PointThrustTable MPhi_Max_Conc_Stress, MPhi_Max_Steel_Stress, MPhi_Max_Casing_Stress, MPhi_Max_Core_Stress,
        MPhi_Min_Bar_Value;
    // The run-message letters of each point: cracked, yield, tension-controlled.
    PointThrustArray<MPhi_Letters> MPhi_Run_Msg;
    // Per thrust: points computed, nominal moment capacity (in-kip or kN-m)
    // and the compression-edge strain it was taken at.
    OneBased<int, kWorkingThrustSlots> MPhi_Num_Points;
    OneBased<double, kWorkingThrustSlots> MPhi_Moment_Capacity, MPhi_Capacity_Strain;
    MPhi_Table_Layout MPhi_Layout;
    double Neutral_Axis_Depth = 0.0, NA_Depth_Start = 0.0;
    double Total_Axial_Force = 0.0;
    // Moments of the parts about mid-depth at the current point.
    double Moment_Concrete = 0.0, Moment_Core_Concrete = 0.0, Moment_Rebar = 0.0, Moment_Core = 0.0,
           Moment_Casing = 0.0;
    bool b_Concrete_Cracked = false, b_Steel_Yielded = false, b_Steel_Service_Exceeded = false;
    bool b_No_Concrete_Tension = false;
    bool b_Curve_Stop = false;
    // The curve being computed is an optional analysis's own: a neutral axis
    // that is not found loses the curve (b_Quiet_Curve_Lost), without a
    // report line.
    bool b_Quiet_Curve = false, b_Quiet_Curve_Lost = false;
};
SectionWorkingSet& section_working_set();

}  // namespace kavro
