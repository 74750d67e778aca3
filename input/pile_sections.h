// The pile's sections as read from the SECTIONS block: one record per section,
// from the pile head down, and the range tables that the property-at-depth
// query and the node-to-section assignment interpolate.
//
// Units as read: US customary section dimensions and coordinates in inches,
// lengths in feet until the unit conversion turns them into inches; SI
// dimensions in metres (millimetres divided while reading), areas in m^2,
// inertias in m^4. Stresses, moduli, loads, moments and the input M-EI curves
// are stored as entered.
#pragma once

#include "base/indexed.h"
#include "input/job_model_key.h"

namespace kavro {

constexpr int kMaxSections = 20;
constexpr int kMaxSectionPoints = 2 * kMaxSections;   // top and bottom of each section
constexpr int kMaxBars = 300;                          // bars or strands per section
constexpr int kMaxConcreteCurvePoints = 100;
constexpr int kMaxInputMEICurves = 100;
constexpr int kMaxInputMEIPoints = 150;

// Section type codes as stored (input -3 is stored as 3, -13 as 13).
constexpr int kSectionRectangularConcrete = 0;
constexpr int kSectionSteelPipe = 4;
constexpr int kSectionElastic = 11;
constexpr int kSectionElasticPlastic = 12;
constexpr int kSectionInputMEI = 13;
constexpr int kSectionMicropile = 14;

// Elastic shapes of types 11 and 12.
constexpr int kShapeRectangular = 1;
constexpr int kShapeCircular = 2;
constexpr int kShapePipe = 3;
constexpr int kShapeStrongAxisH = 4;
constexpr int kShapeWeakAxisH = 5;
constexpr int kShapeEmbeddedPole = 6;

// Layouts of strands the engine places ("Autoposition strands"): a circle,
// or one of two arrangements on the perimeter of a square.
constexpr int kStrandLayoutCircle = 0;
constexpr int kStrandLayoutSquare1 = 1;
constexpr int kStrandLayoutSquare2 = 2;

struct SectionRecord {
    double Section_Length = 0.0;
    double Rect_Width = 0.0;        // type 0: the face width, used as the p-y width
    double Rect_Depth = 0.0;        // type 0: depth in the direction of bending
    // Outside diameter; casing diameter (2, 3); pile width (7, 8); drilled-hole
    // diameter of an embedded pole; for type 0 a copy of Rect_Depth.
    double Section_Diameter = 0.0;
    double Corner_Chamfer = 0.0;
    double Section_Top_Depth = 0.0, Section_Bottom_Depth = 0.0;
    double Steel_Yield_Stress = 0.0, Steel_Modulus = 0.0, Steel_Wall_Thickness = 0.0;   // casing or pipe
    double Core_Outside_Diameter = 0.0, Core_Wall_Thickness = 0.0;
    double Void_Diameter = 0.0;
    double Core_Yield_Stress = 0.0, Core_Modulus = 0.0;
    double Bar_Yield_Stress = 0.0;
    double Bar_Modulus = 0.0;       // bars, or the strand modulus from the catalogue
    double Circle_Bar_Diameter = 0.0, Circle_Bar_Area = 0.0, Circle_Bar_Cover = 0.0;
    double Strand_Ultimate_Strength = 0.0;   // fpu, psi in every unit system
    double Strand_Diameter = 0.0, Strand_Area = 0.0;   // strand 1 of automatic strands
    double Strand_Cover = 0.0;
    OneBased<double, kMaxBars> Bar_Diameter, Bar_Area, Bar_X, Bar_Y;
    double Cage_Offset = 0.0;       // of the cage centre from the pile centre, along y
    double Concrete_Strength = 0.0;
    double Concrete_Tensile_Strength = 0.0;
    double Max_Aggregate_Size = 0.0;
    OneBased<double, kMaxConcreteCurvePoints> Concrete_Curve_Strain, Concrete_Curve_Stress;
    double Initial_Prestress_Force = 0.0, Prestress_Loss_Fraction = 0.0;
    // Types 11 and 12: width, diameter, flange width or pole diameter; and
    // section depth, pipe wall thickness or H-pile depth, at top and bottom.
    double Shape_Width_Top = 0.0, Shape_Width_Bottom = 0.0;
    double Shape_Depth_Top = 0.0, Shape_Depth_Bottom = 0.0;
    double Flange_Thickness = 0.0, Web_Thickness = 0.0;
    double Elastic_Modulus = 0.0;
    double Area_Top = 0.0, Area_Bottom = 0.0, Inertia_Top = 0.0, Inertia_Bottom = 0.0;
    double Plastic_Moment_Top = 0.0, Plastic_Moment_Bottom = 0.0;
    double Shear_Capacity = 0.0;          // at the top for type 12
    double Shear_Capacity_Bottom = 0.0;   // type 12
    // Type 13: curve k (1..100) at thrust Input_MEI_Thrust[k], point p (1..150).
    OneBased<double, kMaxInputMEICurves> Input_MEI_Thrust;
    OneBased<OneBased<double, kMaxInputMEIPoints>, kMaxInputMEICurves> Input_MEI_Moment, Input_MEI_EI,
        Input_MEI_Curvature;
    int Section_Type = 0;
    int Elastic_Shape = 0;
    int NumBars = 0;
    int Bars_Per_Bundle = 0, Num_Bundles = 0;
    OneBased<int, kMaxBars> Bar_Size_Index;   // as read, noncircular pattern
    int Num_Strands = 0, Strand_Type = 0, Strand_Size_Index = 0, Strand_Layout = 0;
    OneBased<int, kMaxBars> Strand_Size;
    int Concrete_Curve_Num_Points = 0;
    int Input_MEI_Num_Curves = 0;
    OneBased<int, kMaxInputMEICurves> Input_MEI_Num_Points;
    bool b_Auto_Strands = false;
    bool b_FillCoreWithConcrete = false;
    bool b_Input_Concrete_Curve = false;
    bool b_Input_MEI = false, b_MEI_Given_As_EI = false, b_MEI_Given_As_Curvature = false;
    bool b_Rebar_In_Circle = false;
    bool b_Tapered = false;
    bool b_Default_Tensile_Strength = false;
};

struct PileSections {
    using Write_Key = Job_Model_Key;   // written by input/ alone (input/job_model_key.h)

    int Num_Sections = 0;         // the count read (at most 20)
    int Num_Section_Points = 0;   // two per section: its top and its bottom
    double Pile_Length = 0.0;     // the sum of the section lengths
    OneBased<SectionRecord, kMaxSections> Section_Record;
    // Point 2s-1 is the top and point 2s the bottom of section s. The width
    // range is the pile-diameter profile of the p-y curves; inertia, modulus
    // and area are filled for elastic, elastic-plastic and steel pipe sections
    // only (concrete sections take their EI from the moment-curvature tables).
    OneBased<double, kMaxSectionPoints> Section_Depth_Range, Section_Width_Range, Section_Pole_Diameter_Range,
        Section_Inertia_Range, Section_Modulus_Range, Section_Area_Range;
};
// The job model as the run reads it once it is set up (input/job_model_edit.h).
const PileSections& pile_sections();

// The strand catalogue: strand i of the section gets the diameter and area of
// the size index, the section the fpu and modulus of the strand type (0 PCI
// 250, 1 PCI 270, 2 PCI 300, 3 and 4 smooth 145 and 160 ksi bars, 5 deformed
// bars). An unknown type or size sets nothing; in SI the strand's diameter and
// area are then scaled from inches.
void Set_Strand_Properties(SectionRecord& sec, int i, int type, int size);

}  // namespace kavro
