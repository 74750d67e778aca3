#include "report/control_echo.h"

#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "report/error_box.h"

namespace kavro {

namespace {

[[nodiscard]] bool Stop_Below_Tip(int k, double d) {
    const std::string_view label = unit_labels().Unit_Depth.trimmed();
    Write_Box_To_Messages_And_Report([&](Channel& ch) {
        ch.write().a("**** Input Data Error No. 30 ****").nl(2);
        ch.write().a("Problem:  Printing of a p-y curve was specified below the pile tip.").nl(2);
        ch.write().a("Solution:  Specify printing depths only for depths above the pile tip.").nl(2);
        ch.write()
            .a("Input Point ")
            .i(k)
            .a(" at ")
            .f(d, 0, 2)
            .x(1)
            .a(label)
            .a(" was not printed because it is below the pile tip.");
    });
    return Stop_Input_Error(30);
}

[[nodiscard]] bool Stop_Above_Ground(int) {
    Channel& msg = messages();
    msg.write().a("**** Input Data Error No. 29 ****").nl();
    msg.write().a("Problem:  A depth above the ground surface was specified for the printing");
    msg.write().a("of a p-y curve.").nl();
    msg.write().a("Solution:  Specify a depth between the ground surface and pile tip.").nl();
    Channel& rep = report();
    rep.write().a("**** Input Data Error No. 29 ****").nl();
    rep.write().a("Problem:  A depth above the ground surface was specified for the printing ");
    rep.write().a("          of a p-y curve.").nl();
    rep.write().a("Solution: Specify a depth between the ground surface and pile tip.").nl();
    return Stop_Input_Error(29);
}

}  // namespace

bool Echo_PY_Output_Depths() {
    AnalysisOptions& o = options();
    ProblemData& pd = problem_data();
    const double ground = soil_profile().Ground_Surface_Depth;
    const double length = pile_sections().Pile_Length;
    Write_Centered_Heading("Specified Depths for Output of p-y Curves");

    // The kept depths move up in place over the rejected ones.
    const int given = pd.Num_PY_Output_Depths < kMaxPYOutputDepths ? pd.Num_PY_Output_Depths : kMaxPYOutputDepths;
    o.PY_Report_Mode = 0;
    pd.Num_PY_Output_Depths = 0;
    for (int k = 1; k <= given; ++k) {
        const double d = pd.PY_Output_Depths[k].Depth;
        if (ground <= d && 0.0 <= d && d <= length) {
            pd.Num_PY_Output_Depths += 1;
            pd.PY_Output_Depths[pd.Num_PY_Output_Depths] = pd.PY_Output_Depths[k];
            o.PY_Report_Mode = 1;
            continue;
        }
        if (d > length) return Stop_Below_Tip(k, d);
        return Stop_Above_Ground(k);
    }

    const int n = pd.Num_PY_Output_Depths;
    const std::string_view depth_label = unit_labels().Unit_Depth.trimmed();
    Channel& rep = report();
    rep.write().a("Lateral load-transfer (p-y) curves are computed and output at ").i(n).a(" depths.");
    rep.write()
        .a("(Note that load-transfer values are computeded at the specified depths and ")
        .nl()
        .a("may differ from values computed at nodal points )")
        .nl(2);
    rep.write().a("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    rep.write().a(" No.").t(22).a(depth_label).t(49).a(depth_label);
    rep.write().a("-----      ---------------------      --------------------------");
    bool user_y = false;
    for (int i = 1; i <= n; ++i) {
        const PYOutputDepth& r = pd.PY_Output_Depths[i];
        rep.write().i(i, 3).f(r.Depth, 22, 3).f(r.Depth - ground, 27, 3);
        if (r.Num_User_Y > 0) user_y = true;
    }
    // Formatted first, so it carries a decimal point in every report.
    std::string ground_text = fmt::F(ground, 15, 4);
    ground_text.erase(0, ground_text.find_first_not_of(' '));
    rep.write().nl().a("Depth of ground surface below top of pile = ").a(ground_text).x(1).a(depth_label);
    if (user_y) {
        const std::string_view length_label = unit_labels().Unit_Length.trimmed();
        for (int i = 1; i <= n; ++i) {
            const PYOutputDepth& r = pd.PY_Output_Depths[i];
            const int m = r.Num_User_Y < kMaxPYUserDeflections ? r.Num_User_Y : kMaxPYUserDeflections;
            if (m <= 0) continue;
            rep.write().a("User-specified y-values for p-y curve ").i(i).a(" at ").f(r.Depth, 0, 3).a(" ").a(
                depth_label).nl();
            rep.write().a("Point          y-value    ");
            rep.write().a(" No.              ").a(length_label);
            rep.write().a("-----     ----------------");
            for (int j = 1; j <= m; ++j) {
                rep.write().i(j, 3).stay();
                Write_Blanks(7);
                Write_Real_Width(r.User_Y[j], 12);
                Write_New_Line();
            }
            Write_New_Line();
        }
    }
    rep.write().nl(2);
    return true;
}

}  // namespace kavro
