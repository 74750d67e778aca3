#include "section/prestressed_sections.h"

#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/pile_sections.h"
#include "section/concrete_pipe_sections.h"
#include "section/material_laws.h"
#include "section/prestressing.h"
#include "section/section_types.h"
#include "section/section_working_set.h"

namespace kavro {

namespace {

constexpr int Y = kOutlinePoints;   // offset of the y values in an outline block
constexpr int kRound = 5, kHollowRound = 6, kSquare = 7, kHollowSquare = 8, kOctagon = 9, kHollowOctagon = 10;

// Half the length of a flat of the octagon, as a part of its width across
// the flats (the engine's rounding of tan(22.5 deg) / 2).
constexpr double kOctagonHalfFlat = 0.2071;

// The dimension lines of each type: which value, its label, and whether an
// empty line follows it.
enum class Dimension { Width, Void, Chamfer };
struct Dimension_Line {
    Dimension value;
    std::string_view label;
    bool empty_line_after;
};
struct Type_Lines {
    int type;
    Dimension_Line lines[3];
    int count;
};
constexpr Type_Lines kDimensionLines[] = {
    {kHollowRound, {{Dimension::Width, "Outside Diameter", false}, {Dimension::Void, "Inside Diameter ", true}}, 2},
    {kSquare, {{Dimension::Width, "Pile Width    ", false}, {Dimension::Chamfer, "Corner Chamfer", true}}, 2},
    {kHollowSquare,
     {{Dimension::Width, "Pile Width", false},
      {Dimension::Chamfer, "Corner Chamfer", true},
      {Dimension::Void, "Inside Void Diameter", false}},
     3},
    {kOctagon, {{Dimension::Width, "Pile Width", false}}, 1},
    {kHollowOctagon, {{Dimension::Width, "Pile Width", false}, {Dimension::Void, "Inside Void Diameter", false}}, 2},
};

// A counter-clockwise outline of eight points.
void Set_Outline(SectionGeometry& g, const double (&x)[8], const double (&y)[8]) {
    g.Num_Outline_Points = 8;
    for (int k = 1; k <= 8; ++k) {
        g.Section_Outline[k] = x[k - 1];
        g.Section_Outline[Y + k] = y[k - 1];
    }
}

void Load_Working_Variables(const SectionRecord& sec, int type) {
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    const double D = sec.Section_Diameter, h = D / 2.0;
    const bool square = type == kSquare || type == kHollowSquare;
    const bool octagon = type == kOctagon || type == kHollowOctagon;
    const bool hollow = type == kHollowRound || type == kHollowSquare || type == kHollowOctagon;

    // The outline shapes take their depth from the outline; the width is set
    // for every square and octagon, so the plain square (no chamfer) has it.
    g.Section_Nominal_Depth = D;
    if (square || octagon) g.Section_Nominal_Width = D;
    if (square) {
        const double c = sec.Corner_Chamfer;
        g.Corner_Chamfer = c;
        if (c != 0.0)
            Set_Outline(g, {h - c, h, h, h - c, -h + c, -h, -h, -h + c}, {-h, -h + c, h - c, h, h, h - c, -h + c, -h});
    } else if (octagon) {
        const double a = kOctagonHalfFlat * D;
        Set_Outline(g, {a, h, h, a, -a, -h, -h, -a}, {-h, -a, a, h, h, a, -a, -h});
    }
    // A core without a wall is a void; nothing of an earlier section's
    // casing, core steel or core filling stays.
    g.Casing_Wall_Thickness = 0.0;
    g.Num_Cores = hollow ? 1 : 0;
    g.Core_Diameter[1] = hollow ? sec.Void_Diameter : 0.0;
    g.Core_Wall_Thickness[1] = 0.0;
    g.Core_Position[1] = 0.0;
    g.Core_Position[Y + 1] = 0.0;
    g.b_Core_Filled = false;

    w.i_Concrete_Model = kConcreteLaw;
    w.i_Core_Concrete_Model = kNoConcrete;
    w.Max_Aggregate_Size = sec.Max_Aggregate_Size;
    w.Concrete_Strength = w.i_Section_Units == IUNITS_USCS ? sec.Concrete_Strength / 1000.0 : sec.Concrete_Strength;
}

void Write_Dimension_Lines(const SectionRecord& sec, int type) {
    const std::string_view length = unit_labels().Unit_Length.trimmed();
    Channel& rep = report();
    if (type == kRound) {
        rep.write().a("Diameter").t(56).a("= ").stay();
        Write_Real_Width(sec.Section_Diameter, 12);
        rep.write().a(" ").a(length);
        return;
    }
    for (const Type_Lines& t : kDimensionLines) {
        if (t.type != type) continue;
        for (int j = 0; j < t.count; ++j) {
            const Dimension_Line& d = t.lines[j];
            const double v = d.value == Dimension::Width  ? sec.Section_Diameter
                             : d.value == Dimension::Void ? sec.Void_Diameter
                                                          : sec.Corner_Chamfer;
            Record r = rep.write();
            r.a(d.label).t(56).a("= ").f(v, 10, 3).x(1).a(length);
            if (d.empty_line_after) r.nl();
        }
    }
}

}  // namespace

bool Set_Up_Prestressed_Section(int s) {
    const SectionRecord& sec = pile_sections().Section_Record[s];
    const Section_Type& row = *Find_Section_Type(sec.Section_Type);
    Load_Working_Variables(sec, row.code);
    Write_Section_Head(row, sec);
    Write_Dimension_Lines(sec, row.code);
    Write_Strand_Details();
    return true;
}

}  // namespace kavro
