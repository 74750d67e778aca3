// The short blocks of the input data file, read by the keyword loop itself:
// TITLE, AXIAL THRUST LOADS, TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF /
// GROUP EFFECT FACTORS, DEPTHS OF PRINTED P-Y CURVES, FOUNDATION STIFFNESS,
// PILE PUSHOVER ANALYSIS DATA and PILE BUCKLING ANALYSIS DATA.
//
// A count that would run past its table stops the run (Input Error 91) before
// anything of the block's list is stored. A block whose option is off reads
// nothing, so its first value line comes back to the keyword loop as an
// unrecognised line.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/channels.h"
#include "base/format.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/block_readers.h"
#include "input/check_soil_layers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/profile_depths.h"

namespace kavro {

namespace {

constexpr double kRightAngle = 90.0;   // degrees

constexpr std::string_view kPushoverBlock = "PILE PUSHOVER ANALYSIS DATA";

// Two depths closer than this are one output depth.
constexpr double kSameDepth = 1e-6;

// Input Error 91 unless 0 <= n <= hi.
[[nodiscard]] bool Count_In_Range(int n, int hi) {
    if (n >= 0 && n <= hi) return true;
    return Stop_Count_Out_Of_Range(n, input_file().block(), 0, hi);
}

// For the blocks that give a count of 0 or less a meaning of its own: only
// the top of the table is a limit.
[[nodiscard]] bool Count_Not_Above(int n, int hi) { return n <= 0 || Count_In_Range(n, hi); }

// The advisory lines of a step count above what the optional analyses store.
void Write_Too_Many_Steps(std::string_view problem, int n, std::string_view tail) {
    Channel& rep = report();
    rep.write().a("**** INPUT ERROR ****");
    rep.write();
    rep.write().a(problem).i(n).a(tail);
}

// Ascending by the exchange rule: entries i and j (i < j) swap when entry i
// is the greater, so equal values keep their order. `part` picks what is
// exchanged: the whole entry, or only the column sorted on.
template <class Table, class Key, class Part>
void Exchange_Sort(Table& t, int n, Key key, Part part) {
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key(t[i]) > key(t[j])) std::swap(part(t[i]), part(t[j]));
}

// A ground slope or a pile batter of 90 degrees or more in size leaves no
// slope to stand on or no pile going down: Input Error 58.
[[nodiscard]] bool Check_Angle(std::string_view name, double degrees) {
    if (std::fabs(degrees) < kRightAngle) return true;
    const std::string text = "The " + std::string(name) + " angle of " + fmt::F(degrees, 0, 3) +
                             " degrees is not between -90 and 90 degrees.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 58 ****", "", text, ""});
    return Stop_Input_Error(58);
}

// The LOADING cases the block is about to replace, as LOADING gave them; a
// block that follows another with no LOADING between keeps the first record.
void Record_Cases_Met(Loading& ld) {
    AxialThrustBlockRecord& r = ld.Axial_Thrust_Block;
    if (!r.b_Given || r.b_Loading_After) {
        r.Num_Cases_Met = ld.Num_Load_Cases;
        for (int i = 1; i <= ld.Num_Load_Cases && i <= kMaxLoadCases; ++i) {
            r.Types_Met[i] = ld.Load_Type_Code[i];
            r.Cases_Met[i] = ld.LoadCase_Table[i];
        }
    }
    r.b_Given = true;
    r.b_Loading_After = false;
}

}  // namespace

bool Read_Title() {
    messages().write().a("Reading title data");
    ProblemData& pd = edit_problem_data();
    for (int k = 1; k <= kTitleLines; ++k)
        if (!Read_Text_Line(pd.Title_Lines[k])) return false;
    return true;
}

// Axial thrusts of a run that computes only the bending properties.
bool Read_Axial_Thrust_Loads() {
    Loading& ld = edit_loading();
    Record_Cases_Met(ld);
    ld.Axial_Thrust_List.fill(0.0);
    int n = 0;
    if (!Read_Values(n)) return false;
    if (!Count_Not_Above(n, kMaxLoadCases)) return false;
    if (n <= 0) {
        ld.Num_Load_Cases = 1;   // one case; its axial load keeps the value it has
    } else {
        ld.Num_Load_Cases = n;
        messages().write().a("Reading axial thrust force data for EI-only computations");
        for (int i = 1; i <= n; ++i) {
            int sequence = 0;   // numbers the line; not used
            if (!Read_Values(sequence, ld.LoadCase_Table[i][kAxialLoadColumn])) return false;
        }
    }
    // Only the axial-load column is sorted: the loads and load types of a
    // LOADING block stay with their cases.
    auto axial = [](OneBased<double, 3>& row) -> double& { return row[kAxialLoadColumn]; };
    Exchange_Sort(ld.LoadCase_Table, ld.Num_Load_Cases, axial, axial);
    return true;
}

bool Read_Tip_Shear() {
    TipShearCurve& ts = edit_problem_data().Tip_Shear_Curve;
    int n = 0;
    if (!Read_Values(n)) return false;
    // Zero or fewer points: no curve, nothing more to read.
    if (!Count_Not_Above(n, kMaxTipShearPoints)) return false;
    ts.Num_Points = n;
    if (n <= 0) return true;
    messages().write().a("Reading tip shear data");
    for (int i = 1; i <= n; ++i)
        if (!Read_Values(ts.Point_Number[i], ts.Displacement[i], ts.Shear[i])) return false;
    return true;
}

bool Read_Batter_And_Slope() {
    messages().write().a("Reading pile batter and ground slope angles");
    ProblemData& pd = edit_problem_data();
    if (!Read_Values(pd.Ground_Slope)) return false;
    if (!Read_Values(pd.Pile_Batter)) return false;
    if (!Check_Angle("ground slope", pd.Ground_Slope) || !Check_Angle("pile batter", pd.Pile_Batter)) return false;
    pd.Ground_Slope = pd.Ground_Slope * kPi / 180.0;
    pd.Pile_Batter = pd.Pile_Batter * kPi / 180.0;
    pd.Effective_Slope = pd.Ground_Slope - pd.Pile_Batter;
    return true;
}

// GROUPEFF and GROUP EFFECT FACTORS. The count line is read whatever the
// option; the points only when p-y modifiers are in use.
bool Read_Group_Effect_Factors() {
    PYModifierTable& mt = edit_problem_data().PY_Modifier_Table;
    int n = 0;
    if (!Read_Values(n)) return false;
    if (!Count_In_Range(n, kMaxPYModifierPoints)) return false;
    mt.Num_Points = n;
    if (!edit_options().b_UsePYModifiers) return true;
    messages().write().a("Reading p-y multiplier data");
    for (int i = 1; i <= n; ++i) {
        int point = 0;
        if (!Read_Values(point, mt.Depth[i], mt.P_Multiplier[i], mt.Y_Multiplier[i])) return false;
        if (!Check_PY_Modifier_Point(i)) return false;
        if (i > 1 && !Check_Profile_Depth_Order("the p-y modifiers", i, mt.Depth[i], mt.Depth[i - 1])) return false;
    }
    return true;
}

bool Read_PY_Output_Depths() {
    ProblemData& pd = edit_problem_data();
    for (int k = 1; k <= kMaxPYOutputDepths; ++k) {
        pd.PY_Output_Depths[k].User_Y.fill(0.0);
        pd.PY_Output_Depths[k].Num_User_Y = 0;
    }
    if (options().b_PrintPYCurves) {
        messages().write().a("Reading p-y output depths and optional y-values data");
        int n = 0;
        if (!Read_Values(n)) return false;
        if (!Count_In_Range(n, kMaxPYOutputDepths)) return false;
        pd.Num_PY_Output_Depths = n;
        for (int i = 1; i <= n; ++i) {
            int number = 0;
            if (!Read_Values(number, pd.PY_Output_Depths[i].Depth)) return false;
        }
    }
    int n = pd.Num_PY_Output_Depths;
    Exchange_Sort(pd.PY_Output_Depths, n, [](const PYOutputDepth& r) { return r.Depth; },
                  [](PYOutputDepth& r) -> PYOutputDepth& { return r; });
    // Repeated depths print one curve: close the gap and test the same place again.
    int i = 1;
    while (i < n) {
        if (std::fabs(pd.PY_Output_Depths[i].Depth - pd.PY_Output_Depths[i + 1].Depth) < kSameDepth) {
            for (int k = i + 2; k <= n; ++k) pd.PY_Output_Depths[k - 1].Depth = pd.PY_Output_Depths[k].Depth;
            --n;
        } else {
            ++i;
        }
    }
    pd.Num_PY_Output_Depths = n;
    return true;
}

// Read whatever the option: a file may carry the block unused. Whether the
// point count fits is decided after "END", once the option is known.
bool Read_Foundation_Stiffness() {
    KmatrixData& km = edit_problem_data().Kmatrix_Data;
    if (!Read_Values(km.Method_Code)) return false;
    if (!Read_Values(km.Num_Points)) return false;
    if (km.Num_Points > kMaxAnalysisSteps)
        Write_Too_Many_Steps("Problem:  The number of point for K matrix  = ", km.Num_Points,
                             " and exceeds the maximum of 101");
    if (!Read_Values(km.Distribution)) return false;
    if (km.Method_Code != static_cast<int>(Kmatrix_Method::User_Maxima)) return true;
    if (!Read_Values(km.Max_Displacement)) return false;
    return Read_Values(km.Max_Rotation);
}

bool Read_Pushover_Data() {
    if (!options().b_ComputePushover) return true;
    PushoverData& po = edit_problem_data().Pushover_Data;
    int fixity = 0;
    if (!Read_Values(fixity)) return false;
    if (!Code_Is_One_Of(kPushoverBlock, "pile-head fixity", fixity, {0, 1, 2})) return false;
    po.Head_Fixity = static_cast<Pushover_Fixity>(fixity);
    if (!Read_Values(po.Distribution)) return false;
    // Before the lines that the distribution decides.
    if (!Code_Is_One_Of(kPushoverBlock, "distribution", po.Distribution, {0, 1, 2})) return false;
    int n = 0;
    if (!Read_Values(n)) return false;
    if (n > kMaxAnalysisSteps)
        Write_Too_Many_Steps("Problem:  The number of pushover steps = ", n, " and exceeds the maximum of 101");
    if (!Count_In_Range(n, kMaxAnalysisSteps)) return false;
    po.Num_Points = n;
    if (po.Distribution == 0 || po.Distribution == 1) {
        if (!Read_Values(po.Max_Deflection)) return false;
        if (!Read_Values(po.Min_Deflection)) return false;
    } else {
        for (int i = 1; i <= n; ++i)
            if (!Read_Values(po.User_Deflections[i])) return false;
    }
    return Read_Values(po.Axial_Thrust);
}

// All seven lines are read whatever the pile-head condition.
bool Read_Buckling_Data() {
    if (!options().b_ComputePileBuckling) return true;
    BucklingData& bk = edit_problem_data().Buckling_Data;
    int condition = 0;
    if (!Read_Values(condition)) return false;
    if (!Code_Is_One_Of("PILE BUCKLING ANALYSIS DATA", "pile-head condition", condition, {0, 1, 2})) return false;
    bk.Condition = kBucklingHeadConditions[condition];
    int n = 0;
    if (!Read_Values(n)) return false;
    if (n > kMaxAnalysisSteps)
        Write_Too_Many_Steps("Problem:  The number of pile buckling steps = ", n, " and exceeds the maximum of 101");
    if (!Count_In_Range(n, kMaxAnalysisSteps)) return false;
    bk.Num_Loads = n;
    for (double* v : {&bk.Head_Shear, &bk.Head_Moment, &bk.Head_Slope, &bk.Head_Rot_Stiffness, &bk.Max_Compression})
        if (!Read_Values(*v)) return false;
    return true;
}

}  // namespace kavro
