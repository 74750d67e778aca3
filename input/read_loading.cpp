// The loading blocks of the input data file: LOADING (pile-head load cases and
// their distributed lateral loads), SOIL MOVEMENTS, LRFD LOADS (unfactored load
// groups) and LRFD FACTORS AND CASES (load combinations), the checks of the
// loading made once the whole file is read, and the axial thrust list of the
// moment-curvature curves.
//
// Units: LOADING profile depths are entered in feet in US customary jobs and
// scaled here; soil-movement depths are scaled with the other depths by the
// one-time unit conversion; LRFD group depths are entered in inches or metres
// and never scaled. Soil movements of SI jobs are entered in millimetres.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/block_readers.h"
#include "input/input_file.h"
#include "base/node_model.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/profile_depths.h"

namespace kavro {

namespace {

constexpr double kDefaultResistanceFactor = 0.75;

// Input Error 91 unless lo <= n <= hi.
[[nodiscard]] bool Count_Fits(int n, int lo, int hi) {
    if (n >= lo && n <= hi) return true;
    return Stop_Count_Out_Of_Range(n, input_file().block(), lo, hi);
}

// The LRFD errors are written to the report only.
void Write_Report_Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) report().write().a(line);
}

// The name of profile p of a kind in the depth-order error: profile 0
// serves every loading case, profile k loading case k.
std::string Profile_Name(std::string_view kind, int p) {
    std::string name = "the " + std::string(kind) + " profile";
    if (p > 0) name += " of loading case " + fmt::I(p);
    return name;
}

// One distributed-load profile of LOADING: its count line and, for a positive
// count, its points. A count of 0 or less is no profile.
[[nodiscard]] bool Read_DistLoad_Profile(int p) {
    DistLoadProfile& prof = edit_loading().DistLoad_Profiles[p];
    int m = 0;
    if (!Read_Values(m)) return false;
    if (m > 0 && !Count_Fits(m, 0, kMaxDistLoadPoints)) return false;
    prof.Num_Points = m;
    for (int j = 1; j <= m; ++j) {
        int point = 0;   // numbers the line; not used
        if (!Read_Values(point, prof.Depth[j], prof.Load[j])) return false;
        if (j > 1 && !Check_Profile_Depth_Order(Profile_Name("distributed-load", p), j, prof.Depth[j],
                                                prof.Depth[j - 1]))
            return false;
    }
    if (edit_options().IUNITS == IUNITS_USCS)
        for (int j = 1; j <= m; ++j) prof.Depth[j] *= kInchesPerFoot;
    return true;
}

// One soil-movement profile: 2 to 100 points (Input Data Error 53 otherwise).
[[nodiscard]] bool Read_Soil_Movement_Profile(int p) {
    SoilMovementProfile& prof = edit_loading().Soil_Movement_Profiles[p];
    int m = 0;
    if (!Read_Values(m)) return false;
    if (m < 2 || m > kMaxSoilMovementPoints) {
        const std::string count = "Number of lines specified for soil movement data = " + fmt::I(m);
        Write_Message_And_Report({"**** Input Data Error No. 53 ****", "", count,
                                  "The number of lines of soil movement data cannot be less than 2 or exceed 100.",
                                  ""});
        return Stop_Input_Error(53);
    }
    prof.Num_Points = m;
    for (int j = 1; j <= m; ++j) {
        int point = 0;
        if (!Read_Values(point, prof.Depth[j], prof.Movement[j])) return false;
        if (j > 1 && !Check_Profile_Depth_Order(Profile_Name("soil-movement", p), j, prof.Depth[j],
                                                prof.Depth[j - 1]))
            return false;
    }
    if (edit_options().IUNITS == IUNITS_SI)
        for (int j = 1; j <= m; ++j) prof.Movement[j] /= kMillimetresPerMetre;
    return true;
}

// An LRFD run takes its cases from the load combinations, so a soil-movement
// profile per loading case would belong to no case. Checked at the block too,
// before it reads profiles for cases that do not run.
[[nodiscard]] bool Soil_Movements_Fit_LRFD() {
    const AnalysisOptions& o = edit_options();
    if (!(o.b_UseLRFD && o.b_UseSoilMovement_All)) return true;
    Write_Message_And_Report({"", "", "**** Input Data Error No. 78 ****", "",
                              "Soil movements for each loading case cannot be used with LRFD load combinations; "
                              "give one profile for all cases.",
                              ""});
    return Stop_Input_Error(78);
}

// The LOADING block's options that an LRFD run cannot honour: per-case soil
// movements, and distributed loads, which would be echoed but never applied
// (the load groups carry their own).
[[nodiscard]] bool LRFD_Loading_Fits() {
    const AnalysisOptions& o = edit_options();
    if (!Soil_Movements_Fit_LRFD()) return false;
    if (!o.b_UseLRFD || !(o.b_UseDistributedLoading_One || o.b_UseDistributedLoading_All)) return true;
    Write_Message_And_Report({"", "", "**** Input Data Error No. 78 ****", "",
                              "Distributed lateral loads of the LOADING block cannot be used with LRFD load "
                              "combinations; give them with the LRFD load groups.",
                              ""});
    return Stop_Input_Error(78);
}

// Entries 1..n of the list: kips from pounds in US customary jobs, ascending,
// each value once.
template <class AxialOf>
void Build_Thrust_List(int n, AxialOf axial_of) {
    Loading& ld = edit_loading();
    OneBased<double, kMaxAxialThrusts>& t = ld.Axial_Thrust_List;
    ld.Num_Axial_Thrusts = 0;
    t.fill(0.0);
    ld.Num_Axial_Thrusts = n;
    // Divided, not multiplied by 0.001: the case loop divides the case's axial
    // load the same way, so a thrust equal to a case load brackets it exactly.
    const double divisor = edit_options().IUNITS == IUNITS_USCS ? kPoundsPerKip : 1.0;
    for (int i = 1; i <= n; ++i) t[i] = axial_of(i) / divisor;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (t[i] > t[j]) std::swap(t[i], t[j]);
    if (n <= 1) return;
    int kept = 1;
    for (int i = 2; i <= n; ++i) {
        bool repeat = false;
        for (int k = 1; k <= kept; ++k) repeat = repeat || t[i] == t[k];
        if (!repeat) t[++kept] = t[i];
    }
    for (int i = kept + 1; i <= n; ++i) t[i] = 0.0;
    ld.Num_Axial_Thrusts = kept;
}

}  // namespace

bool Read_PileHead_Loading() {
    messages().write().a("Reading pile head loading data");
    Loading& ld = edit_loading();
    const AnalysisOptions& o = edit_options();
    int n = 0;
    if (!Read_Values(n)) return false;
    if (!Count_Fits(n, 0, kMaxLoadCases)) return false;
    ld.Num_Load_Cases = n;
    ld.b_Loading_Given = true;
    if (ld.Axial_Thrust_Block.b_Given) ld.Axial_Thrust_Block.b_Loading_After = true;
    for (int i = 1; i <= n; ++i) {
        int sequence = 0;   // numbers the line; not used
        int study = 0;
        OneBased<double, 3>& row = ld.LoadCase_Table[i];
        if (!Read_Values(sequence, ld.Load_Type_Code[i], row[kLoadColumn1], row[kLoadColumn2], row[kAxialLoadColumn],
                         study))
            return false;
        ld.Load_Case_Line[i].assign(input_file().line());
        ld.b_Ytop_vs_Length[i] = study != 1;   // 1 is the only code that declines the study
    }

    if (o.b_UseDistributedLoading_One) {
        if (!Read_DistLoad_Profile(0)) return false;
        if (ld.DistLoad_Profiles[0].Num_Points <= 0) {
            for (int p = 0; p <= kMaxLoadCases; ++p) {
                ld.DistLoad_Profiles[p].Depth.fill(0.0);
                ld.DistLoad_Profiles[p].Load.fill(0.0);
            }
        }
    }
    if (o.b_UseDistributedLoading_All) {
        for (int k = 1; k <= ld.Num_Load_Cases; ++k) {
            if (!Read_DistLoad_Profile(k)) return false;
            DistLoadProfile& prof = ld.DistLoad_Profiles[k];
            if (prof.Num_Points <= 0) {
                prof.Depth[1] = prof.Depth[2] = 0.0;
                prof.Load[1] = prof.Load[2] = 0.0;
            }
        }
    }
    return true;
}

bool Read_Soil_Movements() {
    const AnalysisOptions& o = edit_options();
    if (o.b_UseSoilMovement_One) {
        messages().write().a("Reading soil movement data");
        if (!Read_Soil_Movement_Profile(0)) return false;
    }
    if (o.b_UseSoilMovement_All) {
        if (!Soil_Movements_Fit_LRFD()) return false;
        messages().write().a("Reading multiple soil movement profile data");
        for (int k = 1; k <= edit_loading().Num_Load_Cases; ++k)
            if (!Read_Soil_Movement_Profile(k)) return false;
    }
    return true;
}

bool Read_LRFD_Loads() {
    messages().write().a("Reading LRFD unfactored load data");
    Loading& ld = edit_loading();
    int n = 0;
    if (!Read_Values(n)) return false;
    if (n < 1 || n > kMaxLRFDLoadGroups) {
        Write_Report_Lines({"", "", "***** Input Data Error No. 98 *****", "",
                            "Number of LRFD loads specified is " + fmt::I(n),
                            "This is outside of the valid range to 1 to 100", "", ""});
        return Stop_Input_Error(98);
    }
    ld.Num_LRFD_Load_Groups = n;
    for (int k = 1; k <= n; ++k) {
        int number = 0, m = 0;
        OneBased<double, 3>& loads = ld.LRFD_Unfactored_Loads[k];
        if (!Read_Values(number, ld.LRFD_Group_Load_Type[k], loads[kLRFDShear], loads[kLRFDMoment],
                         loads[kLRFDAxial], m))
            return false;
        if (number != k) {
            Write_Report_Lines({"", "", "***** Input Data Error No. 97 *****", "",
                                "Input appears to be out-of-order for LRFD loading", "",
                                "Input load number is " + fmt::I(number) + " and the expected load number is " +
                                    fmt::I(k),
                                "", ""});
            return Stop_Input_Error(97);
        }
        if (m != 0 && (m < 2 || m > kMaxLRFDGroupDistPoints)) {
            Write_Report_Lines({"", "", "***** Input Data Error No. 95 *****", "",
                                "Number of distributed load points for LRFD load number " + fmt::I(k) +
                                    " is outside of the valid range of 0 or 2 to 100.",
                                "", "The input number of distributed load points is " + fmt::I(m), "", ""});
            return Stop_Input_Error(95);
        }
        ld.LRFD_Group_Num_Dist_Points[k] = m;
        for (int j = 1; j <= m; ++j) {
            int point = 0;
            if (!Read_Values(point, ld.LRFD_Group_Dist_Depth[k][j], ld.LRFD_Group_Dist_Load[k][j])) return false;
            if (point != j) {
                Write_Report_Lines({"", "", "***** Input Data Error No. 96 *****", "",
                                    "Input appears to be out-of-order for LRFD distributed load " + fmt::I(k), "",
                                    "Input distributed load point is " + fmt::I(point),
                                    " and the expected point number is " + fmt::I(j), "", ""});
                return Stop_Input_Error(96);
            }
            const auto& depth = ld.LRFD_Group_Dist_Depth[k];
            if (j > 1 && !Check_Profile_Depth_Order("the distributed load of load group " + fmt::I(k), j, depth[j],
                                                    depth[j - 1]))
                return false;
        }
    }
    return true;
}

bool Read_LRFD_Factors_And_Cases() {
    messages().write().a("Reading LRFD load and resistance factor data ");
    Loading& ld = edit_loading();
    int n = 0;
    if (!Read_Values(n)) return false;
    if (n < 1 || n > kMaxLRFDCombinations) {
        Write_Report_Lines({"", "", "***** Input Data Error No. 94 *****", "",
                            "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                            "Number of LRFD load combinations input is " + fmt::I(n), "", ""});
        return Stop_Input_Error(94);
    }
    ld.Num_LRFD_Combinations = n;
    // A combination whose factors sum to zero or less is reported and the
    // block reads on, so that every such combination is named in one run.
    bool factors_sound = true;
    for (int i = 1; i <= n; ++i) {
        int sequence = 0;
        OneBased<double, kNumLRFDLoadTypes>& f = ld.LRFD_Load_Factors[i];
        OneBased<double, 2>& r = ld.LRFD_Resistance_Factors[i];
        if (!Read_Values(sequence, f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13],
                         r[kResistMoment], r[kResistShear]))
            return false;
        if (!Read_Text_Line(ld.LRFD_Combination_Names[i])) return false;
        if (r[kResistMoment] <= 0.0) r[kResistMoment] = kDefaultResistanceFactor;
        if (r[kResistShear] <= 0.0) r[kResistShear] = kDefaultResistanceFactor;
        double sum = 0.0;
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += f[t];
        if (sum <= 0.0) {
            Write_Report_Lines({"", "", "***** Input Data Error No. 72 *****", "",
                                "All input load factors for LRFD analysis are zero.", "",
                                "The number of the LRFD load combination in error is " + fmt::I(i), "", ""});
            factors_sound = Stop_Input_Error(72);
        }
    }
    return factors_sound;
}

bool Check_Loading_At_End() {
    const AnalysisOptions& o = options();
    Loading& ld = edit_loading();
    for (int i = 1; i <= ld.Num_Load_Cases; ++i) {
        const int code = ld.Load_Type_Code[i];
        if (Is_Head_Condition(code)) ld.i_Load_Type[i] = static_cast<Head_Condition>(code);
    }
    // An LRFD job runs its combinations as shear and moment loading and never
    // reads the LOADING load types.
    if (o.b_UseLRFD) {
        if (!LRFD_Loading_Fits()) return false;
        // Without combinations a full analysis would run no case and then
        // report that every combination passed.
        if (o.i_Analysis_Type != i_Analysis_EI_Only && edit_loading().Num_LRFD_Combinations <= 0) {
            Write_Report_Lines({"", "", "***** Input Data Error No. 94 *****", "",
                                "A full LRFD analysis needs the load combinations of LRFD FACTORS AND CASES.", "",
                                "Number of LRFD load combinations input is 0", "", ""});
            return Stop_Input_Error(94);
        }
        return true;
    }
    if (o.i_Analysis_Type == i_Analysis_EI_Only) return true;   // no loading case is run
    for (int i = 1; i <= ld.Num_Load_Cases; ++i) {
        if (Is_Head_Condition(ld.Load_Type_Code[i])) continue;
        return Stop_Unrecognized_Line(ld.Load_Case_Line[i].view());
    }
    return true;
}

void Build_Thrust_List_After_End() {
    const Loading& ld = edit_loading();
    if (edit_options().b_UseLRFD)
        Build_Thrust_List(ld.Num_LRFD_Load_Groups, [&](int g) { return ld.LRFD_Unfactored_Loads[g][kLRFDAxial]; });
    else
        Build_Thrust_List(ld.Num_Load_Cases, [&](int i) { return ld.LoadCase_Table[i][kAxialLoadColumn]; });
}

}  // namespace kavro
