// The OPTIONS block: one option per line up to "END OPTIONS". Seven options
// are followed by a value line, read at once and range-checked. A line that
// names no option is skipped and named in the run-message file, but for a
// Units line of no known system (Input Error 99); an option the block does
// not mention keeps the value it had.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "input/block_readers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/problem_data.h"

namespace kavro {

namespace {

using OptionLine = FixedText<kInputLineLength>;

// Number of pile increments: 40 to 500 (nodes = increments + 1, at most 501).
[[nodiscard]] bool Read_Pile_Increments(const OptionLine&) {
    // The value is read straight into the option, so a count that fails the range checks below is
    // still the stored value when the run stops. The given flag records that this block set the
    // count.
    AnalysisOptions& o = edit_options();
    if (!Read_Values(o.Num_Pile_Increments)) return false;
    o.b_Given_Pile_Increments = true;
    if (o.Num_Pile_Increments < 40) {
        Write_Message_And_Report({"**** Input Data Error No. 55 ****", "",
                                  "Problem:  The number of pile increments is less than 40.", "",
                                  "Solution: Increase the number of pile increments to more than 40, preferably "
                                  "more than 100 increments."});
        return Stop_Input_Error(55);
    }
    if (o.Num_Pile_Increments > 500) {
        Write_Message_And_Report({"**** Input Data Error No. 56 ****", "",
                                  "Problem:  The number of pile increments is more than 500.", "",
                                  "Solution: Limit the number of pile increments to 500 or less."});
        return Stop_Input_Error(56);
    }
    // A positive cap from job control lowers the count only after the range checks pass. With a
    // cap of 100, an input of 300 passes 40 to 500 and is stored as 100. A cap of 0 or less leaves
    // the input as read.
    const int cap = job_control().i_Cap_Pile_Increments;
    if (cap > 0 && o.Num_Pile_Increments > cap) o.Num_Pile_Increments = cap;
    return true;
}

// The limit is accepted from 30 to 1000 inclusive, then lowered to a positive job-control cap as
// for pile increments. Outside that range the run stops with Input Data Error 81, whose lines name
// the value and which bound it crossed.
[[nodiscard]] bool Read_Iterations_Limit(const OptionLine&) {
    AnalysisOptions& o = edit_options();
    if (!Read_Values(o.Iterations_Limit)) return false;
    o.b_Given_Iterations_Limit = true;
    const int n = o.Iterations_Limit;
    if (n >= 30 && n <= 1000) {
        const int cap = job_control().i_Cap_Iterations_Limit;
        if (cap > 0 && n > cap) o.Iterations_Limit = cap;
        return true;
    }
    // A value below 30 takes the first phrase. Any other value reaching here is above 1000, so
    // 1500 takes the second.
    const std::string_view bound = n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    // The error block goes to the report channel alone, line by line; the empty writes give the
    // blank spacing lines.
    Channel& rep = report();
    rep.write().a("***** Input Data Error No. 81 *****");
    rep.write();
    rep.write().a("Problem: Input value for iterations limit = ").i(n).a(bound);
    rep.write().a("Solution:  Correct input value to be between 30 and 1000 iterations.");
    rep.write();
    rep.write();
    return Stop_Input_Error(81);
}

// Any positive limit is accepted, with no upper bound. Zero or a negative value stops the run with
// Input Data Error 75.
[[nodiscard]] bool Read_Max_Deflection_Limit(const OptionLine&) {
    AnalysisOptions& o = edit_options();
    if (!Read_Values(o.Max_Deflection_Limit)) return false;
    o.b_Given_Max_Deflection_Limit = true;
    if (o.Max_Deflection_Limit > 0.0) return true;
    const std::string_view lines[] = {
        "", "**** Input Data Error No. 75 ****", "",
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
    // Each channel gets the whole block in turn, the report first and then the messages.
    for (Channel* ch : {&report(), &messages()})
        for (std::string_view l : lines) ch->write().a(l);
    return Stop_Input_Error(75);
}

// The limits are those of the unit system in force when the value is read.
[[nodiscard]] bool Read_Convergence_Tolerance(const OptionLine&) {
    AnalysisOptions& o = edit_options();
    if (!Read_Values(o.Convergence_Tolerance)) return false;
    o.b_Given_Convergence_Tolerance = true;
    const double tol = o.Convergence_Tolerance;
    constexpr std::string_view kRecommendedUS = "The recommended value for convergence tolerance is 0.00001 inches.";
    constexpr std::string_view kRecommendedSI = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    // The error stays 0 when the tolerance lies within the bounds of the current system. It also
    // stays 0 when IUNITS is neither USCS nor SI, and then no bound is checked. A Units line
    // placed after this option changes the system without checking the value again.
    int error = 0;
    std::string_view text, recommended;
    // USCS bounds are 1e-10 to 0.1 inches inclusive: 1e-5 passes, 1e-11 gives error 65, and 0.5
    // gives error 66.
    if (o.IUNITS == IUNITS_USCS) {
        recommended = kRecommendedUS;
        if (tol < 1e-10) {
            error = 65;
            text = "Input value for convergence tolerance is too small (less than 1E-10 inches).";
        } else if (tol > 0.1) {
            error = 66;
            text = "Input value for convergence tolerance is too large (more than 0.1 inches). ";
        }
    } else if (o.IUNITS == IUNITS_SI) {
        // SI bounds are 2.5e-12 to 0.00254 metres inclusive: 2.54e-7 passes, 1e-12 gives error 67,
        // and 0.01 gives error 68.
        recommended = kRecommendedSI;
        if (tol < 2.5e-12) {
            error = 67;
            text = "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ";
        } else if (tol > 0.00254) {
            error = 68;
            text = "Input value of convergence tolerance too large (more than 2.54E-3 meters). ";
        }
    }
    if (error == 0) return true;
    // The header carries the chosen number, so error 65 gives "**** Input Data Error No. 65 ****".
    const std::string header = "**** Input Data Error No. " + fmt::I(error) + " ****";
    Write_Message_And_Report({"", header, "", text, recommended, ""});
    return Stop_Input_Error(error);
}

[[nodiscard]] bool Read_Number_Of_Cycles(const OptionLine&) {
    // The cyclic flag is set before the count is read, so it stays set even when the read fails.
    // The count gets no range check here.
    edit_options().b_Loading_Cyclic = true;
    return Read_Values(edit_options().Num_Cycles);
}

// The node interval of the printed result tables: 0 prints the head alone;
// below 0 it counts no nodes (Input Error 91).
[[nodiscard]] bool Read_Print_Increment(const OptionLine&) {
    AnalysisOptions& o = edit_options();
    // Choosing a print increment clears summary-only printing and turns on all tables before the
    // value is read. This undoes an earlier "PrintSummaryOnly YES" in the same block.
    o.b_PrintSummaryOnly = false;
    o.b_PrintAllTables = true;
    if (!Read_Values(o.i_Print_Increment)) return false;
    if (o.i_Print_Increment >= 0) return true;
    // The negative value is reported against the range 0 to the largest int, under the name of the
    // block being read.
    return Stop_Count_Out_Of_Range(o.i_Print_Increment, input_file().block(), 0, std::numeric_limits<int>::max());
}

// The design code is the first value of its line, cut to 11 characters:
// "ACI 318" reads as "ACI", which is no code.
[[nodiscard]] bool Read_Interaction_Code(const OptionLine& option_line) {
    AnalysisOptions& o = edit_options();
    // Interaction is switched on before the code is read. The match is exact against three names,
    // which map to 1, 2 and 3.
    o.b_ComputeInteraction = true;
    FixedText<11> code;
    if (!Read_Values(code)) return false;
    if (code == "AASHTO") { o.i_Interaction_Code = 1; return true; }
    if (code == "ACI318") { o.i_Interaction_Code = 2; return true; }
    if (code == "Eurocode2") { o.i_Interaction_Code = 3; return true; }
    // An unknown code stops the run on the option line itself, not on the line that held the code.
    report().write().a("INPUT ERROR - Unrecognized command for interaction code option");
    return Stop_Unrecognized_Line(option_line.view());
}

void Set_PY_Modifiers(bool on) {
    // The modifier table's point count follows the flag: 1 when modifiers are on, 0 when off.
    edit_options().b_UsePYModifiers = on;
    edit_problem_data().PY_Modifier_Table.Num_Points = on ? 1 : 0;
}

void Set_Print_PY_Curves(bool on) { edit_options().b_PrintPYCurves = on; }

// Every table entry fills exactly one handler. Flag-only options use set; options followed by
// value lines leave set null and use read, which returns false when it has ended the run.
struct Option {
    std::string_view text;
    void (*set)(const OptionLine&);              // an option that only sets flags
    bool (*read)(const OptionLine&) = nullptr;   // one that reads values: false when it ended the run
};

// Option lines in the order they are tested.
const Option kOptions[] = {
    {"Units USCS", [](const OptionLine&) { edit_options().IUNITS = IUNITS_USCS; }},
    {"Units SI", [](const OptionLine&) { edit_options().IUNITS = IUNITS_SI; }},
    {"UseLRFD YES", [](const OptionLine&) { edit_options().b_UseLRFD = true; }},
    {"UseLRFD NO", [](const OptionLine&) { edit_options().b_UseLRFD = false; }},
    {"ComputeEIOnly YES", [](const OptionLine&) { edit_options().i_Analysis_Type = i_Analysis_EI_Only; }},
    {"ComputeEIOnly NO", [](const OptionLine&) { edit_options().i_Analysis_Type = i_Analysis_Full; }},
    {"Loading STATIC", [](const OptionLine&) { edit_options().b_Loading_Cyclic = false; }},
    {"Loading CYCLIC", nullptr, Read_Number_Of_Cycles},
    {"UsePYModifiers YES", [](const OptionLine&) { Set_PY_Modifiers(true); }},
    {"UsePYModifiers NO", [](const OptionLine&) { Set_PY_Modifiers(false); }},
    {"UseTipShear YES", [](const OptionLine&) { edit_options().b_UseTipShear = true; }},
    {"UseTipShear NO", [](const OptionLine&) { edit_options().b_UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [](const OptionLine&) {
         edit_options().b_UseDistributedLoading_One = true;
         edit_options().b_UseDistributedLoading_All = false;
     }},
    {"UseDistributedLoading ALL",
     [](const OptionLine&) {
         edit_options().b_UseDistributedLoading_One = false;
         edit_options().b_UseDistributedLoading_All = true;
     }},
    {"UseDistributedLoading NO",
     [](const OptionLine&) {
         edit_options().b_UseDistributedLoading_One = false;
         edit_options().b_UseDistributedLoading_All = false;
     }},
    {"UseSoilMovement ONE",
     [](const OptionLine&) {
         edit_options().b_UseSoilMovement_One = true;
         edit_options().b_UseSoilMovement_All = false;
     }},
    {"UseSoilMovement ALL",
     [](const OptionLine&) {
         edit_options().b_UseSoilMovement_One = false;
         edit_options().b_UseSoilMovement_All = true;
     }},
    {"UseSoilMovement NO",
     [](const OptionLine&) {
         edit_options().b_UseSoilMovement_One = false;
         edit_options().b_UseSoilMovement_All = false;
     }},
    {"ComputeKmatrix YES", [](const OptionLine&) { edit_options().b_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [](const OptionLine&) { edit_options().b_ComputeKmatrix = false; }},
    {"ComputePushover YES", [](const OptionLine&) { edit_options().b_ComputePushover = true; }},
    {"ComputePushover NO", [](const OptionLine&) { edit_options().b_ComputePushover = false; }},
    {"ComputePileBuckling YES", [](const OptionLine&) { edit_options().b_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [](const OptionLine&) { edit_options().b_ComputePileBuckling = false; }},
    {"NumberPileIncrements", nullptr, Read_Pile_Increments},
    {"IterationsLimit", nullptr, Read_Iterations_Limit},
    {"MaxDeflectionLimit", nullptr, Read_Max_Deflection_Limit},
    {"ConvergenceTolerance", nullptr, Read_Convergence_Tolerance},
    {"PrintPYCurves YES", [](const OptionLine&) { Set_Print_PY_Curves(true); }},
    {"PrintPYCurves NO", [](const OptionLine&) { Set_Print_PY_Curves(false); }},
    {"PrintSummaryOnly YES",
     [](const OptionLine&) {
         edit_options().b_PrintSummaryOnly = true;
         edit_options().b_PrintAllTables = false;
     }},
    {"PrintSummaryOnly NO", nullptr, Read_Print_Increment},
    {"PrintNarrowReport YES", [](const OptionLine&) { edit_options().b_PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [](const OptionLine&) { edit_options().b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [](const OptionLine&) { edit_options().b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [](const OptionLine&) { edit_options().b_ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", nullptr, Read_Interaction_Code},
    {"ComputeInteraction NO", [](const OptionLine&) { edit_options().b_ComputeInteraction = false; }},
};

// This prefix is followed by the trimmed text of the skipped line on the messages channel.
constexpr std::string_view kSkippedOption = "Option line not recognised and skipped: ";

// A Units line with a value other than USCS or SI: the job has no unit
// system, and the blocks that need one would be blamed for coming first.
bool Is_Units_Line(const OptionLine& line) {
    // Matches "Units" as the whole trimmed line or followed by a space, so "Units metric" and a
    // bare "Units" match and "UnitsSI" does not. Exact "Units USCS" and "Units SI" lines never
    // reach this test, because they match a table entry first.
    const std::string_view t = line.trimmed();
    constexpr std::string_view kUnits = "Units";
    return t.substr(0, kUnits.size()) == kUnits && (t.size() == kUnits.size() || t[kUnits.size()] == ' ');
}

}  // namespace

// The texts come out in table order, as views of the static table's string literals, so they stay
// valid after the call.
std::vector<std::string_view> Option_Line_Texts() {
    std::vector<std::string_view> texts;
    for (const Option& opt : kOptions) texts.push_back(opt.text);
    return texts;
}

// Reads lines until "END OPTIONS" and returns true there. It returns false when a line cannot be
// read or a value option ends the run. Matching is on the trimmed text, exact, and the first entry
// in table order wins.
bool Read_Analysis_Options() {
    messages().write().a("Reading analysis options");
    OptionLine line;
    for (;;) {
        if (!Read_Text_Line(line)) return false;
        // Trimmed once: the line is compared with every option text.
        const std::string_view text = line.trimmed();
        if (text == "END OPTIONS") return true;
        const Option* hit = nullptr;
        // The option texts are all distinct, so a line matches at most one entry.
        for (const Option& opt : kOptions)
            if (text == opt.text) { hit = &opt; break; }
        if (!hit) {
            // An unknown Units value is the one unmatched line that stops the run, shown with its
            // line.
            if (Is_Units_Line(line)) return Stop_Unrecognized_Line(line.view());
            // Front ends write options this engine does not use, so the line
            // is skipped; named, a mistyped option can still be found.
            if (!line.blank()) messages().write().a(kSkippedOption).a(line.trimmed());
            continue;
        }
        // The entry's set handler runs when present; otherwise its read handler does, and a false
        // return ends the block with false.
        if (hit->set) hit->set(line);
        else if (!hit->read(line)) return false;
    }
}

}  // namespace kavro
