/*
 * Keeps the outcome of the run in RunStatus: the error code that ended it and a count for each
 * warning code. The Stop functions write the ending lines to the report, store the code and return
 * false, so a failing step can hand their result straight back to its callers. Count_Warning
 * tallies each warning as it arises. Write_Warning_Summary later prints every code that occurred,
 * with its count and, once, its stored text. Warning_Result folds the counts into a single result
 * code, and Write_Message_And_Report puts the same lines on both the message channel and the
 * report.
 */
#include "base/run_status.h"

#include "base/channels.h"
#include "base/format.h"
#include "base/report_primitives.h"
#include "base/storage.h"

namespace kavro {

// The RunStatus that Module_Storage holds; every function here reads and writes it through this
// call.
RunStatus& run_status() { return Module_Storage<RunStatus>::get(); }

namespace {

// The text of warning code -k, one line per '\n'-separated piece (an empty
// piece is an empty line). The wording is the engine's published text.
struct WarningText {
    // The warning code, positive: Count_Warning counts a negative code under its absolute value,
    // and the summary looks texts up by that positive value.
    int k;
    // A text that starts or ends with '\n' therefore opens or closes with an empty line when the
    // summary prints it.
    std::string_view text;
};

// Warning_Text searches this table in order. Each code appears once here, so the first match is
// the only one. The summary prints a text only for codes up to 4000, and every code here lies
// below that.
constexpr WarningText kWarningTexts[] = {
    {302,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified\n"
     "for a soil layer defined uisng the sand criteria. The input value is\n"
     "either smaller than 20 degrees or higher than 48 degrees. The input\n"
     "data should be checked for correctness.\n"
     ""},
    {303,
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified for a\n"
     "soil layer defined uisng the API sand criteria. The input value is either\n"
     "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
     "be checked for correctness.\n"
     ""},
    {305,
     "***** Warning *****\n"
     "\n"
     "Too many values were calculated for moment-curvature.\n"
     "This may indicate that the pile is too weak or is under-reinforced, \n"
     "where all reinforcing steel has yielded. Please examine your input \n"
     "data and increase the amount of steel reinforcement if necessary."},
    {308,
     "\n"
     "**** Warning ****\n"
     "\n"
     "This warning is for an input value for uniaxial compressive strength that \n"
     "has been specified for a soil defined using the vuggy limestone criteria.\n"
     "The input value is outside of the range of 1,000 to 2,500 psi \n"
     "(6,895 to 17,237 kPa) which were used in actual field tests\n"
     "on which this theory is based. Higher or lower values may be applicable\n"
     "but the user is warned about the theoretical and testing limitations.\n"
     ""},
    {316,
     "***** Warning *****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is smaller than \n"
     "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     ""},
    {317,
     "**** Warning - Possible Input Data Error ****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is greater than \n"
     "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     ""},
    {330,
     "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     ""},
    {331,
     "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     ""},
    {354,
     "**** Warning - Possible Modelling Error ****\n"
     "\n"
     "The depth of this liquefied sand layer is deeper than the recommended depth \n"
     "limit of 6 meters for using the p-y criteria for liquefied sand.\n"
     "Please consult the Kavro Technical Manual for additional background \n"
     "information regarding limitations on the use of the liquefied sand criteria.\n"
     ""},
    {355,
     "\n"
     "**** Warning - Possible Design Error ****\n"
     "\n"
     "Maximum moment capacity was reached at maximum compressive strains that are\n"
     "smaller than 0.003. This usually indicates that the pile section is under-\n"
     "reinforced. The user should carefully examine the moment-curve results to\n"
     "determine if additional reinforcement or higher prestressing force is needed\n"
     "to achieve the necessary moment capacity.\n"
     ""},
    {356,
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile.\n"
     ""},
    {357,
     "**** Warning ****\n"
     "\n"
     "A pile-head stiffness could not be computed for every load level; see the stiffness table.\n"
     ""},
    {358,
     "**** Warning ****\n"
     "\n"
     "The buckling fit has no asymptote; the capacity is the last thrust at which the pile was stable.\n"
     ""},
    {359,
     "**** Warning ****\n"
     "\n"
     "No axial thrust value lies between the tensile and the compressive capacity of a section; its "
     "moment-curvature relation was not computed.\n"
     ""},
    {360,
     "**** Warning ****\n"
     "\n"
     "The shallow wedge resistance of a massive rock layer was not positive; the deep resistance was used.\n"
     ""},
    {361,
     "**** Warning ****\n"
     "\n"
     "The equivalent depth of a layer could not be found; its true depth was used.\n"
     ""},
    {362,
     "**** Warning ****\n"
     "\n"
     "The computed pile response does not balance the applied loads; see the output verification of the loading case.\n"
     ""},
    {363,
     "**** Warning ****\n"
     "\n"
     "A moment-curvature curve has no file name in M_vs_EI_report_names.txt (the list\n"
     "is shorter than the curves, or its line is blank): its data file was not written.\n"
     "The number of times above is the number of such curves.\n"
     ""},
    {364,
     "**** Warning ****\n"
     "\n"
     "A converged state bends a pile section past the peak of its moment-curvature curve: it lies\n"
     "past the section's capacity and depends on the mesh; see the warning after the case.\n"
     ""},
    {365,
     "**** Warning ****\n"
     "\n"
     "A loading case bends an elastic-plastic section past the plastic moment it states, or a steel\n"
     "pipe past the nominal moment capacity of its wall at the case's axial load (or loads it past\n"
     "the axial load it carries), in a run without the nonlinear bending analysis (no ComputeEIOnly\n"
     "line): the section kept its elastic EI.\n"
     "The number of times above counts each such section once per loading case; see their results.\n"
     ""},
    {366,
     "**** Warning ****\n"
     "\n"
     "The block AXIAL THRUST LOADS, which gives the axial thrusts of a job that computes only the\n"
     "bending properties, replaced the loading cases of LOADING or went unused; see the pile-head loading.\n"
     ""},
    {367,
     "**** Warning ****\n"
     "\n"
     "An LRFD job runs its load combinations in place of the loading cases of LOADING, which it does\n"
     "not run; see the warning after the LRFD loading groups.\n"
     ""},
    {400,
     "\n"
     "**** Warning - Failure for One or More LRFD Load Cases ****\n"
     "\n"
     "This warning message is provided to alert the user that one or more of \n"
     "LRFD load cases has overloaded the moment capacity of the pile."},
    {3041,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
     "Please check your input data for correctness.\n"
     ""},
    {3042,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
     "Please check your input data for correctness.\n"
     ""},
    {3051,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     ""},
    {3052,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for\n"
     "correctness.\n"
     ""},
    {3053,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 23.94kPa. Please check your input data for correctness.\n"
     ""},
    {3054,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     ""},
    {3061,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     ""},
    {3062,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for correctness.\n"
     ""},
    {3063,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 23.94 kPa. Please check your input data for correctness.\n"
     ""},
    {3064,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     ""},
    {3071,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for compressive strength has been specified\n"
     "for a soil defined using the weak rock criteria. The input value is less \n"
     "than 100 psi. Please check your input data for correctness.\n"
     ""},
    {3072,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 1000 psi. Please check your input data for correctness.\n"
     ""},
    {3073,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is less than 689.5 kPa. Please check your input data for correctness.\n"
     ""},
    {3074,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been\n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 6895 kPa. Please check your input data for correctness.\n"
     ""},
    {3261,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 500 psf.\n"
     "Please check your input data for correctness.\n"
     ""},
    {3262,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 8,000 psf.\n"
     "Please check your input data for correctness.\n"
     ""},
    {3263,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 23.94 kPa.\n"
     "Please check your input data for correctness.\n"
     ""},
    {3264,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 383.04 kPa.\n"
     "Please check your input data for correctness.\n"
     ""},
};

// Linear search of the table. A code without an entry gives an empty view, and the summary then
// writes its count line alone.
std::string_view Warning_Text(int k) {
    for (const auto& w : kWarningTexts)
        if (w.k == k) return w.text;
    return {};
}

// Writes each '\n'-separated piece of the text as its own line of the channel. Example: a, then
// '\n', then b, then '\n' gives three lines: a, b and an empty one, because the piece after the
// last '\n' is written too.
void Write_Lines(Channel& ch, std::string_view text) {
    for (;;) {
        // find gives npos when no '\n' remains, and substr with npos takes the rest, so the last
        // piece is written before the loop returns.
        auto cut = text.find('\n');
        ch.write().a(text.substr(0, cut));
        if (cut == std::string_view::npos) return;
        // Drops the piece and its '\n'. An empty remainder still gets one more pass, which writes
        // an empty line.
        text.remove_prefix(cut + 1);
    }
}

}  // namespace

std::string Input_Error_Id(int n) { return "INP" + fmt::I(n, 5, 5); }
std::string Runtime_Error_Id(int n) { return "RUN" + fmt::I(n, 5, 5); }

// Writes the ending line for codes 1..199 (input) or 200..299 (runtime), then records the code in
// RunStatus. A code outside both ranges writes no ending line but is still recorded. Always
// returns false.
bool Stop_On_Error(std::string_view id, int code) {
    Channel& rep = report();
    if (code >= 1 && code <= 199) {
        rep.write().nl(2).a("Kavro ended prematurely due to input error number ").a(id);
    } else if (code >= 200 && code <= 299) {
        rep.write().nl(2).a("Kavro ended prematurely due to runtime error number ").a(id);
    }
    // Code 125 is input error 25, since Stop_Input_Error(25) passes 100 + 25. An empty input file
    // gets this explanation after the ending line.
    if (code == 125) {
        rep.write().nl().a("**** Input Data Error No. 25 ****").nl(2).a(
            "Length of input file is 0 bytes. No analysis can be performed.");
    }
    // Stored after the report lines, replacing any code stored before.
    run_status().i_Error_Code = code;
    return false;
}

// Input error n becomes code 100 + n, so n from 1 to 99 lands in the input range. Runtime error n
// becomes 200 + n, so n from 0 to 99 lands in the runtime range; for example, 49 gives 249.
bool Stop_Input_Error(int n) { return Stop_On_Error(Input_Error_Id(n), 100 + n); }
bool Stop_Runtime_Error(int n) { return Stop_On_Error(Runtime_Error_Id(n), 200 + n); }

// Records the code and, unlike Stop_On_Error, writes nothing to the report; returns false like the
// others.
bool Stop_Without_End_Line(int code) {
    run_status().i_Error_Code = code;
    return false;
}

// Counts one more occurrence of a warning code. A negative code counts under its absolute value,
// so -302 and 302 share one counter.
void Count_Warning(int code) {
    // Codes outside the counters' range are ignored rather than written past them.
    int k = code < 0 ? -code : code;
    if (k < 1 || k > 10000) return;
    RunStatus& s = run_status();
    // Each counter stops at 10000. Further occurrences leave it there and only set Num_Warnings to
    // 10000.
    if (s.Warning_Count[k] < 10000) {
        s.Warning_Count[k] += 1;
        // Num_Warnings holds the count of the code just added until Write_Warning_Summary replaces
        // it with the number of distinct codes.
        s.Num_Warnings = s.Warning_Count[k];
    } else {
        s.Num_Warnings = 10000;
    }
}

// Replaces Num_Warnings with the number of distinct codes counted. It then writes either the
// no-messages line, or a heading followed by one entry per code in ascending order.
void Write_Warning_Summary() {
    RunStatus& s = run_status();
    int distinct = 0;
    // The first pass only counts distinct codes, so the heading is written only when at least one
    // code occurred.
    for (int k = 1; k <= 10000; ++k)
        if (s.Warning_Count[k] != 0) ++distinct;
    s.Num_Warnings = distinct;
    Channel& rep = report();
    if (distinct == 0) {
        rep.write().nl(2).a("No error or warning messages were generated by this analysis.").nl();
        return;
    }
    Write_Centered_Heading("Summary of Warning Messages");
    for (int k = 1; k <= 10000; ++k) {
        int n = s.Warning_Count[k];
        if (n == 0) continue;
        // Example: code 3041 counted 3 times gives "The following warning was reported 3 times",
        // followed by its text.
        rep.write().a("The following warning was reported ").i(n).a(" times").nl();
        std::string_view text = Warning_Text(k);
        // A code's text follows its count line once only: Warning_Text_Printed marks it, so a
        // later summary writes that code's count line alone. Codes above 4000 and codes without a
        // text get only the count line.
        if (text.empty() || k > 4000 || s.Warning_Text_Printed[k]) continue;
        Write_Lines(rep, text);
        s.Warning_Text_Printed[k] = true;
    }
}

// Each line goes as one write to the message channel, then the same list goes to the report. An
// empty string gives an empty line on both.
void Write_Message_And_Report(std::initializer_list<std::string_view> lines) {
    for (Channel* ch : {&messages(), &report()})
        for (std::string_view l : lines) ch->write().a(l);
}

// The same, for lines built at run time and held as std::string.
void Write_Message_And_Report(std::span<const std::string> lines) {
    for (Channel* ch : {&messages(), &report()})
        for (std::string_view l : lines) ch->write().a(l);
}

// Writes runtime error 49, naming the unsupported feature, to both channels. It then stops with
// code 249, which also adds the ending line with the RUN id to the report.
bool Stop_Not_Supported(std::string_view what) {
    std::string text = "This version of the engine does not support ";
    text.append(what).append(" yet.");
    Write_Message_And_Report({"", "", "**** Runtime Error No. 49 ****", "", text, ""});
    return Stop_Runtime_Error(49);
}

// The same for an internal failure: runtime error 12, stopping with code 212.
bool Stop_Internal_Failure(std::string_view what) {
    std::string text = "An unexpected internal failure ended the analysis: ";
    text.append(what).append(".");
    Write_Message_And_Report({"", "", "**** Runtime Error No. 12 ****", "", text, ""});
    return Stop_Runtime_Error(12);
}

// Folds the warning counts into one result: 0 when nothing was counted, minus the code when
// exactly one code was counted, and -300 when several were. Example: counts only at 302 give -302;
// counts at 302 and 3041 give -300.
int Warning_Result() {
    const RunStatus& s = run_status();
    int distinct = 0, code = 0;
    for (int k = 1; k <= 10000; ++k) {
        if (s.Warning_Count[k] == 0) continue;
        ++distinct;
        // Holds the last code seen; it is returned only when it is the only one.
        code = -k;
    }
    if (distinct == 0) return 0;
    return distinct == 1 ? code : -300;
}

}  // namespace kavro
