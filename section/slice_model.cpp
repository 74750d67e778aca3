#include "section/slice_model.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/channels.h"
#include "base/format.h"
#include "base/run_status.h"
#include "base/units.h"
#include "section/section_driver.h"
#include "section/section_outlines.h"
#include "section/section_types.h"

namespace kavro {

namespace {

constexpr int Y = kOutlinePoints;   // offset of the y values in an outline block

// Bars closer than this (clear distance) are one bundle for the spacing.
constexpr double kBundledBars = 1e-4;

// An extent this close to a face (as a fraction of the depth) ends at it.
constexpr double kFaceTolerance = 1e-9;

void Take_Out_Of_Concrete(SliceModel& m, const SliceArray& part) {
    for (int i = 1; i <= m.Num_Slices; ++i) m.Slice_Area_Concrete[i] -= part[i];
}

void Circular_Concrete(const SectionGeometry& g, SliceModel& m) {
    const int n = m.Num_Slices;
    const double D = g.Current_Depth, h = m.Slice_Thickness;
    for (int i = 1; i <= n; ++i) m.Slice_Area_Concrete[i] = fn_Circular_Segment_Area(D, i * h);
    for (int i = n; i >= 2; --i) m.Slice_Area_Concrete[i] -= m.Slice_Area_Concrete[i - 1];
}

void Rectangular_Concrete(const SectionGeometry& g, SliceModel& m) {
    const double a = g.Current_Depth * g.Current_Width / m.Num_Slices_Real;
    for (int i = 1; i <= m.Num_Slices; ++i) m.Slice_Area_Concrete[i] = a;
}

void Outline_Concrete(const SectionGeometry& g, SliceModel& m, ClipScratch& scratch) {
    const double top = g.Outline_Y_Top, h = m.Slice_Thickness;
    for (int i = 1; i <= m.Num_Slices; ++i)
        m.Slice_Area_Concrete[i] =
            fn_Polygon_Area_Between_Y(g.Working_Outline, g.Num_Outline_Points, top - i * h, top - (i - 1) * h, scratch);
}

}  // namespace

void Set_Slice_Boundaries(SliceModel& m, double y_top, double depth) {
    m.Slice_Thickness = std::fabs(depth) / 100.0;
    for (int i = 0; i <= m.Num_Slices; ++i) m.SliceY[i] = y_top - i * m.Slice_Thickness;
}

bool Split_Circle_Into_Slices(const SliceModel& m, SliceArray& into, double A, double d, double y_top,
                              double y_bottom, int& top, int& bottom, double& failed_y, double circle_above) {
    const int n = m.Num_Slices;
    const double tolerance = kFaceTolerance * std::fabs(m.SliceY[0] - m.SliceY[n]);
    // The search puts a y on the bottom boundary outside the slices, so an
    // extent ending there is given its slice here.
    if (y_top > m.SliceY[0] && y_top - m.SliceY[0] <= tolerance) y_top = m.SliceY[0];
    const double circle_top = y_top + circle_above;
    top = fn_FindSliceY(m, y_top);
    if (top == 0) {
        failed_y = y_top;
        return false;
    }
    const bool on_bottom_face = y_bottom <= m.SliceY[n] && m.SliceY[n] - y_bottom <= tolerance;
    bottom = on_bottom_face ? n : fn_FindSliceY(m, y_bottom);
    if (bottom == 0) {
        failed_y = y_bottom;
        return false;
    }
    if (top == bottom) {
        into[top] += A;
        return true;
    }
    // W(i): the part of the circle above boundary i; the whole circle above
    // the last one.
    double above = 0.0;
    for (int i = top; i <= bottom; ++i) {
        const double W = i < bottom ? fn_Circular_Segment_Area(d, circle_top - m.SliceY[i]) : A;
        into[i] += W - above;
        above = W;
    }
    return true;
}

bool Compute_Rebar_Slice_Areas(const SectionGeometry& g, SliceModel& m, double& failed_y) {
    m.Slice_Area_Rebar.fill(0.0);
    m.Segment_Work.fill(0.0);
    for (int k = 1; k <= g.Num_Bars; ++k) {
        const double A = g.Bar_Area[k];
        // The area is spread as a circle of its own (equal-area) diameter
        // centred on the bar, so that its centroid stays on the bar's centre:
        // measured from the top of the nominal extent, a strand of 0.153 sq.
        // in. and 0.5 in would sit 0.03 in high and bend a symmetric section
        // at zero curvature. The slices it reaches are still those of its
        // nominal extent; a circle wider than that extent leaves its two
        // overhangs, alike, in the end slices.
        const double d_equal_area = std::sqrt(4.0 * A / kPi);
        const double y_top = g.Working_Bar_Y[k] + g.Bar_Diameter[k] / 2.0;
        const double y_bottom = y_top - g.Bar_Diameter[k];
        const double circle_above = (d_equal_area - g.Bar_Diameter[k]) / 2.0;
        int top = 0, bottom = 0;
        if (!Split_Circle_Into_Slices(m, m.Slice_Area_Rebar, A, d_equal_area, y_top, y_bottom, top, bottom, failed_y,
                                      circle_above))
            return false;
    }
    Take_Out_Of_Concrete(m, m.Slice_Area_Rebar);
    Index_Bar_Slices(m);
    return true;
}

void Index_Bar_Slices(SliceModel& m) {
    m.Num_Bar_Slices = 0;
    for (int i = 1; i <= m.Num_Slices; ++i)
        if (m.Slice_Area_Rebar[i] > 0.0) m.Bar_Slice[++m.Num_Bar_Slices] = i;
}

bool Compute_Core_Slice_Areas(const SectionGeometry& g, int j, int core_concrete_model, SliceModel& m,
                              double& failed_y) {
    m.Slice_Area_Core.fill(0.0);
    m.Slice_Area_Core_Concrete.fill(0.0);
    m.Segment_Work.fill(0.0);
    const double d = g.Core_Diameter[j];
    const double yc = g.Core_Center[Y + j];
    const double y_top = yc + d / 2.0;
    if (!Split_Circle_Into_Slices(m, m.Slice_Area_Core, kPi / 4.0 * d * d, d, y_top, y_top - d, m.Core_Top_Slice,
                                  m.Core_Bottom_Slice, failed_y))
        return false;
    Take_Out_Of_Concrete(m, m.Slice_Area_Core);

    const double t = g.Core_Wall_Thickness[j];
    if (t <= 0.0 && !g.b_Core_Filled) return true;   // a void: the core holds its disc

    const double d_inner = d - 2.0 * t;
    int top = 0, bottom = 0;
    if (!Split_Circle_Into_Slices(m, m.Segment_Work, kPi / 4.0 * d_inner * d_inner, d_inner, yc + d / 2.0 - t,
                                  yc - d / 2.0 + t, top, bottom, failed_y))
        return false;
    for (int i = 1; i <= m.Num_Slices; ++i) m.Slice_Area_Core[i] -= m.Segment_Work[i];   // the ring remains
    if (core_concrete_model != 1)
        for (int i = 1; i <= m.Num_Slices; ++i) m.Slice_Area_Core_Concrete[i] = m.Segment_Work[i];
    if (!g.b_Core_Filled) m.Slice_Area_Core_Concrete.fill(0.0);
    return true;
}

bool Compute_Casing_Slice_Areas(const SectionGeometry& g, SliceModel& m, double& failed_y) {
    m.Slice_Area_Casing.fill(0.0);
    m.Segment_Work.fill(0.0);
    const double D = g.Current_Depth;
    int top = 0, bottom = 0;
    if (!Split_Circle_Into_Slices(m, m.Slice_Area_Casing, kPi / 4.0 * D * D, D, D / 2.0, D / 2.0 - D, top, bottom,
                                  failed_y))
        return false;
    const double t = g.Casing_Wall_Thickness;
    if (t <= 0.0) {
        m.Slice_Area_Casing.fill(0.0);
        return true;
    }
    const double d_inner = D - 2.0 * t;
    if (!Split_Circle_Into_Slices(m, m.Segment_Work, kPi / 4.0 * d_inner * d_inner, d_inner, D / 2.0 - t,
                                  -D / 2.0 + t, top, bottom, failed_y))
        return false;
    for (int i = 1; i <= m.Num_Slices; ++i) m.Slice_Area_Casing[i] -= m.Segment_Work[i];
    if (g.Section_Shape_Code != Slice_Shape::Steel_Pipe) Take_Out_Of_Concrete(m, m.Slice_Area_Casing);
    return true;
}

bool Compute_Slice_Areas(const SectionGeometry& g, int core_concrete_model, SliceModel& m, ClipScratch& scratch,
                         double& failed_y) {
    // Parts the shape does not have are cleared, so nothing reads another
    // section's areas.
    for (SliceArray* a : {&m.Slice_Area_Concrete, &m.Slice_Area_Rebar, &m.Slice_Area_Casing, &m.Slice_Area_Core,
                          &m.Slice_Area_Core_Concrete, &m.Segment_Work})
        a->fill(0.0);
    m.Num_Bar_Slices = 0;
    m.Core_Top_Slice = 1;
    m.Core_Bottom_Slice = 0;

    auto bars = [&] { return Compute_Rebar_Slice_Areas(g, m, failed_y); };
    auto core = [&](int j) { return Compute_Core_Slice_Areas(g, j, core_concrete_model, m, failed_y); };
    auto casing = [&] { return Compute_Casing_Slice_Areas(g, m, failed_y); };
    switch (g.Section_Shape_Code) {
        case Slice_Shape::Square:
            Rectangular_Concrete(g, m);
            return bars();
        case Slice_Shape::Square_Core:
            Rectangular_Concrete(g, m);
            return bars() && core(1);
        case Slice_Shape::Round:
            Circular_Concrete(g, m);
            return bars();
        case Slice_Shape::Round_Core:
            Circular_Concrete(g, m);
            return bars() && core(1);
        case Slice_Shape::Cased:
            Circular_Concrete(g, m);
            return casing() && bars();
        case Slice_Shape::Cased_Core:
            Circular_Concrete(g, m);
            return casing() && bars() && core(1);
        case Slice_Shape::Steel_Pipe:
            return casing();
        case Slice_Shape::Outline:
            Outline_Concrete(g, m, scratch);
            return bars();
        case Slice_Shape::Outline_Cores:
            Outline_Concrete(g, m, scratch);
            if (!bars()) return false;
            for (int j = 1; j <= g.Num_Cores; ++j)
                if (!core(j)) return false;
            return true;
        case Slice_Shape::None:
            return true;
    }
    return true;
}

void Compute_Slice_Centers(const SectionGeometry& g, SliceModel& m) {
    if (!Is_Sliced(g.Section_Shape_Code)) return;
    const int n = m.Num_Slices;
    const double D = g.Current_Depth;
    // A running sum of D / n, not i D / n: the centres carry its rounding into
    // every slice strain, and the curves follow them to the last digit.
    m.Slice_Center[1] = D / (2.0 * n);
    for (int i = 2; i <= n; ++i) m.Slice_Center[i] = m.Slice_Center[i - 1] + D / n;
}

bool Find_Min_Clear_Spacing(int n, const OneBased<double, kWorkingBars>& X, const OneBased<double, kWorkingBars>& Y,
                            const OneBased<double, kWorkingBars>& diameter, double& spacing, int& bar_a, int& bar_b) {
    spacing = std::numeric_limits<double>::infinity();
    bar_a = bar_b = 0;
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j) {
            if (j == k) continue;
            const double dx = X[k] - X[j], dy = Y[k] - Y[j];
            const double clear = std::sqrt(dx * dx + dy * dy) - (diameter[k] + diameter[j]) / 2.0;
            if (clear > kBundledBars && clear < spacing) {
                spacing = clear;
                bar_a = k;
                bar_b = j;
            }
        }
    }
    if (bar_a > 0) return true;
    spacing = 0.0;
    return false;
}

bool Find_Min_Rebar_Clear_Spacing(double& spacing, int& bar_a, int& bar_b) {
    const SectionGeometry& g = section_working_set().Geometry;
    return Find_Min_Clear_Spacing(g.Num_Bars, g.Bar_X, g.Bar_Y, g.Bar_Diameter, spacing, bar_a, bar_b);
}

bool Compute_Slice_Areas() {
    SectionWorkingSet& w = section_working_set();
    double y = 0.0;
    if (Compute_Slice_Areas(w.Geometry, w.i_Core_Concrete_Model, w.Slices, w.Clip, y)) return true;

    const SliceModel& m = w.Slices;
    report().write().a("Error in fn_FindSliceY - Yreal out of legal range");
    report().write().a("Yreal = ").f(y, 10, 4);
    for (int i = 0; i <= m.Num_Slices; ++i) report().write().a("i = ").i(i, 2).a("  SliceY = ").f(m.SliceY[i], 10, 4);
    const std::string text = "A bar, strand, core or casing lies outside the slices of section " +
                             fmt::I(section_driver().i_Current_Section) + ".";
    Write_Message_And_Report({"", "", "**** Runtime Error No. 54 ****", "", text, ""});
    return Stop_Runtime_Error(54);
}

void Compute_Slice_Centers() {
    SectionWorkingSet& w = section_working_set();
    Compute_Slice_Centers(w.Geometry, w.Slices);
}

}  // namespace kavro
