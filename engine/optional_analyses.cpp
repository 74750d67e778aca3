#include "engine/optional_analyses.h"

#include <cmath>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "engine/case_loop.h"
#include "solver/fd_solver.h"
#include "engine/optional_trials.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "section/mei_tables.h"

namespace kavro {

OptionalAnalyses& optional_analyses() { return Module_Storage<OptionalAnalyses>::get(); }

double Stiffness_List_Value(double X, int j, int n, int distribution) {
    if (n <= 1) return X;
    if (distribution == 0) {
        if (j == 1) return X / n;
        return X / n + (X - X / n) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(n));
    }
    return j * X / n;
}

double Pushover_Step_Deflection(const PushoverData& po, int j) {
    const double ymin = po.Min_Deflection, ymax = po.Max_Deflection;
    const int n = po.Num_Points;
    switch (po.Distribution) {
        case 0:
            if (j == 1 || n <= 1) return ymin;
            return ymin + (ymax - ymin) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(n));
        case 1:
            // One step has no spacing: it is the smallest deflection.
            if (n <= 1) return ymin;
            return ymin + (j - 1) * (ymax - ymin) / (n - 1);
        default:
            return po.User_Deflections[j];
    }
}

double Trial_Pile_Length(int b, double L0) { return (1.0 - 0.05 * (b - 1)) * L0; }

Hyperbolic_Fit Fit_Buckling_Hyperbola(const TrialPoint* points, int p) {
    Hyperbolic_Fit f;
    auto y = [points](int i) { return points[i - 1].Head_Deflection; };
    auto P = [points](int i) { return points[i - 1].Value; };
    const double y1 = p >= 1 ? y(1) : 0.0;
    // Past a change of sign of the head deflection the pile no longer bends
    // the way the first trial did: nothing after it is used, however few
    // points there are.
    for (int i = 2; i <= p; ++i) {
        if (y(i) * y1 <= 0.0) {
            p = i - 1;
            break;
        }
    }
    f.points_used = p;
    const int m = p - 1;
    if (m < 2) return f;   // one pair or none: no line to fit

    double Xm = 0.0, Zm = 0.0;
    for (int j = 1; j <= m; ++j) {
        const double X = y(j + 1) - y1;
        Xm += X;
        Zm += X / P(j + 1);
    }
    Xm /= m;
    Zm /= m;
    double Sxx = 0.0, Sxz = 0.0, Szz = 0.0;
    for (int j = 1; j <= m; ++j) {
        const double dx = (y(j + 1) - y1) - Xm;
        const double dz = (y(j + 1) - y1) / P(j + 1) - Zm;
        Sxx += dx * dx;
        Sxz += dx * dz;
        Szz += dz * dz;
    }
    double a = Sxz / Sxx;
    double b = Zm - a * Xm;
    if (std::isnan(a)) a = 0.0;
    if (std::isnan(b)) b = 1.0;
    const double R = Sxz / (m * std::sqrt(Sxx / m) * std::sqrt(Szz / m));
    f.fitted = true;
    f.a = a;
    f.b = b;
    f.R_squared = std::isnan(R * R) ? 0.0 : R * R;
    if (a > 0.0) {
        f.C = 1.0 / a;   // the thrust the hyperbola approaches as the deflection grows
    } else {
        // A falling or flat line has no asymptote (1/a would be a negative
        // capacity, or none): the pile was stable up to the last thrust used.
        f.C = P(p);
        f.no_asymptote = true;
    }
    return f;
}

Trial_Extremes Find_Trial_Extremes(bool ties_to_deeper) {
    const NodeModel& nm = nodes();
    Trial_Extremes e;
    auto wins = [ties_to_deeper](double v, double kept) {
        return std::fabs(v) > std::fabs(kept) || (ties_to_deeper && std::fabs(v) == std::fabs(kept));
    };
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        Compute_Node_Response(i);
        if (wins(nm.Node_Moment[i], e.Max_Moment)) {
            e.Max_Moment = nm.Node_Moment[i];
            e.Max_Moment_Depth = nm.Node_Depth[i];
        }
        if (wins(nm.Node_Shear[i], e.Max_Shear)) {
            e.Max_Shear = nm.Node_Shear[i];
            e.Max_Shear_Depth = nm.Node_Depth[i];
        }
    }
    return e;
}

bool Make_Trial_Point(double value, TrialPoint& point) {
    const NodeModel& nm = nodes();
    const AnalysisOptions& o = options();
    const double y1 = nm.Deflection[1];
    if (!(std::fabs(y1) <= o.Max_Deflection_Limit) || !(std::fabs(nm.Max_Deflection_Change) < o.Convergence_Tolerance))
        return false;
    const Trial_Extremes e = Find_Trial_Extremes(false);
    point = TrialPoint{value, y1, e.Max_Moment, e.Max_Shear};
    return true;
}

void Write_Point_Record(const TrialPoint& q, std::string_view tag) {
    plot_file()
        .write()
        .e(q.Value, 15, 7)
        .e(q.Head_Deflection, 15, 7)
        .e(q.Max_Moment, 15, 7)
        .e(q.Max_Shear, 15, 7)
        .t(105)
        .a(tag);
}

void Set_Up_Full_Length_Trial(int dist_load_profile) {
    Set_Up_Case_Nodes(pile_sections().Pile_Length, dist_load_profile);
    if (Run_Failed()) return;
    Set_Node_Soil_Movements(options().b_UseSoilMovement_One ? 0 : -1);
    // Each step starts from rest, as the first case of a job does: the
    // imaginary nodes the step before left above the head would start this
    // one from that step's state, on a path that near the buckling load can
    // run away where the step's own state exists.
    Start_Case_From_Rest();
}

Optional_Step_Scope::Optional_Step_Scope() { run_state().b_Optional_Step = true; }
Optional_Step_Scope::~Optional_Step_Scope() { run_state().b_Optional_Step = false; }

bool Check_Step_Thrust(std::string_view analysis, double load) {
    const int s = Section_Without_Step_Curve(Step_Thrust(load));
    if (s == 0) return true;
    const MEITables& t = mei_tables();
    const bool compression = load > 0.0;
    const double capacity = compression ? t.Section_Axial_Cap_Compression[s] : t.Section_Axial_Cap_Tension[s];
    // A thrust not past the capacity beyond round-off whose curve the
    // neutral-axis search lost: no depth balanced it (a section whose slices
    // fall short of the capacity by round-off), or a force was not a number.
    const bool lost = Step_Curve_Lost_By_Search(s, Step_Thrust(load));
    const std::string_view side = compression ? "compression" : "tension";
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a("**** Runtime Error No. 59 ****").nl();
        if (lost) {
            ch->write().a("Problem:  The neutral-axis search of pile section ").i(s).a(
                " found no depth that balances the axial thrust");
            ch->write().a("          of the ").a(analysis).a(", which does not exceed its axial structural capacity");
            ch->write().a("          in ").a(side).a(
                " by more than round-off: its moment-curvature curve at this thrust was not");
            ch->write().a("          computed, and no step at this thrust has a solution.");
        } else {
            ch->write().a("Problem:  The axial thrust of the ").a(analysis).a(" exceeds the axial structural capacity");
            ch->write().a("          in ").a(side).a(" of pile section ").i(s).a(
                ": no step at this thrust has a solution.");
        }
        ch->write().a("          Axial thrust                  = ").e(load, 12, 4).a(" ").a(Force_Unit());
        ch->write().a("          Nominal axial capacity        = ").e(capacity, 12, 4).a(" ").a(Force_Unit()).nl();
        ch->write().a("Solution: Lower the axial thrust of the analysis, or use a stronger pile section.").nl();
    }
    return Stop_Runtime_Error(59);
}

void Write_Step_Curves_Note(const double* loads, int n) {
    bool seen[kMaxStepThrusts + 1] = {};
    int count = 0;
    double first = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = Step_Thrust_Slot(Step_Thrust(loads[i]));
        if (j == 0 || seen[j]) continue;
        seen[j] = true;
        if (count++ == 0) first = loads[i];
    }
    if (count == 0) return;
    Channel& rep = report();
    rep.end_line();
    rep.write().a("Each step bends on the moment-curvature curves of the pile sections at its own");
    rep.write().a("axial thrust, as a loading case at that thrust does. This analysis computed the");
    rep.write().a("curves at the thrusts that are not among the loading cases' (tables not printed):");
    if (count == 1) {
        Write_Value_Line("Axial thrust of the computed curves", first, Force_Unit());
        return;
    }
    rep.write().a("Number of axial thrusts of the computed curves").t(56).a("= ").i(count, 12);
    rep.write().a("Axial thrusts of the computed curves, ").a(Force_Unit()).a(":");
    int in_line = 0;
    for (int i = 0; i < n; ++i) {
        const int j = Step_Thrust_Slot(Step_Thrust(loads[i]));
        if (j == 0 || !seen[j]) continue;
        seen[j] = false;
        Write_Real_Width(loads[i], 12);
        if (++in_line == 6) {
            Write_New_Line();
            in_line = 0;
        }
    }
    if (in_line > 0) Write_New_Line();
}

void Step_Results_Written(int c) {
    if (job_control().Step_Results_Written) job_control().Step_Results_Written(c);
}

void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    report().write().a(label).t(56).a("= ").stay();
    Write_Real_Width(value, 12);
    Record r = report().write();
    if (!unit.empty()) r.a(" ").a(unit);
}

std::string_view Force_Unit() { return unit_labels().Unit_Force.trimmed(); }
std::string_view Length_Unit() { return unit_labels().Unit_Length.trimmed(); }

}  // namespace kavro
