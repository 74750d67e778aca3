// KGO: one call runs one job from the job-control file to the closing lines.
#include "engine/entry.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_files.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "engine/case_loop.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "engine/optional_analyses.h"
#include "kavro/kgo.h"
#include "input/check_soil_layers.h"
#include "input/input_file.h"
#include "input/job_model_digest.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/read_input_data.h"
#include "input/run_state.h"
#include "input/settle_job_model.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "input/unit_conversion.h"
#include "report/case_tables.h"
#include "report/output_verification.h"
#include "report/report_writer.h"
#include "report/response_summary.h"
#include "section/mei_tables.h"
#include "section/section_driver.h"
#include "section/section_working_set.h"
#include "soil/py_coefficients.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kVersionText = "2016-09.008";

struct RunClock {
    Clock::time_point start;
    Clock::time_point mc_end;
    bool mc_ran = false;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reads one line of a small text file, cut at 256 characters, without its line
// end. False at the end of the file.
bool Read_Text_Line(std::FILE* f, std::string& out) {
    out.clear();
    int c = std::fgetc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (out.size() < 256) out.push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return true;
}

// A block written before the job's files are all open: to the run-message
// file (the error stream while it is not open) and to the report if it is open.
void Write_Early_Block(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) messages().write().a(l);
    if (report().is_open())
        for (std::string_view l : lines) report().write().a(l);
}

void Write_Plot_Line1() {
    const AnalysisOptions& o = options();
    plot_file()
        .write()
        .i(o.i_Analysis_Type, 5)
        .i(o.IUNITS, 5)
        .i(o.b_ComputeKmatrix ? 1 : 0, 5)
        .t(105)
        .a("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

void Write_Plot_Line2() {
    plot_file().write().i(pile_sections().Num_Sections, 5).t(105).a("Line 2 : Total number of sections");
}

// The job-control file: NAMES.DAT names the input, report, plot and
// run-message files.
[[nodiscard]] bool Read_Job_Control_File() {
    std::FILE* f = std::fopen(std::string(kNamesFile).c_str(), "rb");
    if (!f) {
        messages().write().nl(2).a("**** Runtime Error No. 2 ****").nl(2).a("Contents of file NAMES.DAT is corrupted.");
        return Stop_Runtime_Error(2);
    }
    struct NameLine {
        FixedText<256>* name;
        int error;
        std::string_view text;
    };
    JobControl& jc = job_control();
    const NameLine lines[4] = {
        {&jc.Input_File_Name, 3, "The name of the input data file is corrupted."},
        {&jc.Output_File_Name, 4, "The name of the output report file is corrupted."},
        {&jc.Plot_File_Name, 5, "The name of the plot output file is corrupted."},
        {&jc.Message_File_Name, 6, "Name of runtime message file is corrupted"},
    };
    std::string text;
    for (const NameLine& l : lines) {
        if (!Read_Text_Line(f, text)) {
            std::fclose(f);
            messages().write().nl(2).a("**** Runtime Error No. ").i(l.error).a(" ****").nl(2).a(l.text);
            return Stop_Runtime_Error(l.error);
        }
        l.name->assign(text);
    }
    std::fclose(f);
    constexpr std::string_view kBlankName[4] = {
        "Input data filename information corrupted. No analysis was performed.",
        "Output filename information is corrupted. No analysis was performed.",
        "Plot output filename information is corrupted. No analysis was performed.",
        "Run message filename information is corrupted. No analysis performed.",
    };
    for (int i = 0; i < 4; ++i) {
        if (!lines[i].name->blank()) continue;
        error_stream().write().a("**** Runtime Error No. 17 ****").nl(2).a(kBlankName[i]);
        return Stop_Runtime_Error(17);
    }
    return true;
}

// The job's files opened: the input data file, the report, the plot file,
// the run-message file.
[[nodiscard]] bool Open_Job_Files(int decimal_mode) {
    JobControl& jc = job_control();
    const std::string input = jc.Input_File_Name.str();
    if (!input_file().open(input)) {
        Write_Early_Block({"", "", "**** Runtime Error No. 7 ****", "",
                           "The input data file " + input + " cannot be opened.", ""});
        return Stop_Runtime_Error(7);
    }
    const char dec = decimal_mode == 2 ? ',' : '.';
    report().set_decimal(dec);
    messages().set_decimal(dec);
    plot_file().set_decimal('.');
    struct Out {
        Channel* ch;
        const FixedText<256>* name;
    };
    for (const Out& o : {Out{&report(), &jc.Output_File_Name}, Out{&plot_file(), &jc.Plot_File_Name},
                         Out{&messages(), &jc.Message_File_Name}})
        if (!Open_Output_File(*o.ch, o.name->str())) return false;
    return true;
}

// The names of the moment-curvature data files, one per line; a missing
// list is an empty one.
void Read_MEI_Report_Names() {
    JobControl& jc = job_control();
    jc.Num_MEI_Report_Names = 0;
    std::FILE* f = std::fopen(std::string(kMEINamesFile).c_str(), "rb");
    if (!f) return;
    jc.b_MEI_Report_Names_Listed = true;
    std::string text;
    while (jc.Num_MEI_Report_Names < kMaxMEIReportNames && Read_Text_Line(f, text)) {
        jc.Num_MEI_Report_Names += 1;
        jc.MEI_Report_Names[jc.Num_MEI_Report_Names].assign(text);
    }
    std::fclose(f);
}

void Write_Section_Heading(int s) {
    const AnalysisOptions& o = options();
    Channel& rep = report();
    if (s == 1) {
        Write_Centered_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
        std::string_view source = o.b_ComputeInteraction
                                      ? "Axial thrust force values were determined from input values"
                                  : o.b_UseLRFD ? "Axial thrust force values were determined from LRFD load combinations"
                                                : "Axial thrust force values were determined from pile-head loading conditions";
        rep.write().a(source).nl();
        rep.write().a("Number of Pile Sections Analyzed = ").i(pile_sections().Num_Sections).nl();
    }
    rep.write().a("Pile Section No. ").i(s).a(":");
    rep.write().a("-------------------");
}

// An EI-only job: the nonlinear bending properties of every section,
// nothing more.
[[nodiscard]] bool Run_EI_Only_Job(RunClock& clock) {
    Write_Plot_Line2();
    const int n = pile_sections().Num_Sections;
    for (int s = 1; s <= n; ++s) {
        section_driver().i_Current_Section = s;
        messages().write().a("Start computing nonlinear bending stiffness of EI only section ").i(s);
        Write_Section_Heading(s);
        if (!Compute_Section_EI()) return false;
        messages().write().a("Completed computing nonlinear bending stiffness of EI only section ").i(s).nl();
    }
    clock.mc_end = Clock::now();
    clock.mc_ran = true;
    return true;
}

// A full job: the lateral analysis of every loading case and the optional
// analyses.
[[nodiscard]] bool Run_Full_Analysis(RunClock& clock) {
    const AnalysisOptions& o = options();
    Write_Plot_Line2();

    NodeModel& nm = nodes();
    const int n = o.Num_Pile_Increments;
    const double length = pile_sections().Pile_Length;
    nm.Num_Nodes = n + 1;
    nm.Increment_Length = length / n;
    for (int i = 1; i <= n + 1; ++i) nm.Node_Depth[i] = (i - 1) * nm.Increment_Length;
    nm.Node_Depth[n + 1] = length;

    if (o.i_Analysis_Type == i_Analysis_Full) {
        Assign_Nodes_To_Sections(nm.Num_Nodes);
        if (Run_Failed()) return false;
        const int ns = pile_sections().Num_Sections;
        for (int s = 1; s <= ns; ++s) {
            section_driver().i_Current_Section = s;
            Write_Section_Heading(s);
            messages().write().a("Starting computation of nonlinear bending stiffness for section ").i(s).nl();
            if (!Compute_Section_EI()) return false;
            messages().write().a("Completed computation of nonlinear bending stiffness for section ").i(s).nl();
        }
        clock.mc_end = Clock::now();
        clock.mc_ran = true;
        run_state().b_MEI_Tables_Computed = true;
    }

    if (!Compute_Layering_Corrections()) return false;
    if (!Run_Loading_Cases(run_state().Num_Cases_To_Run)) return false;

    if (!Write_Response_Summary()) return false;
    messages().write().a("Completed Analysis of All Pile Loading Cases");

    if (o.b_ComputeKmatrix && !Run_Head_Stiffness_Matrix()) return false;
    if (o.b_ComputePushover) {
        if (!Compute_Pushover_Analysis()) return false;
    } else {
        plot_file().write().i(0, 5).i(0, 5).t(105).a("Line 16: Number pushover steps computed, pushover BC type");
    }
    if (o.b_ComputePileBuckling) {
        if (!Analyze_Pile_Buckling()) return false;
    } else {
        plot_file().write().i(0, 5).e(0.0, 15, 7).e(0.0, 15, 7).t(105).a(
            "Line 18: Number of buckling points computed, Vtop, Mtop");
    }
    return true;
}

// The run from the job-control file to the end of the analysis; returns at
// the first error.
[[nodiscard]] bool Run_Sequence(int decimal_mode, RunClock& clock) {
    if (!Read_Job_Control_File()) return false;
    if (!Check_Job_File_Names(kNamesFile)) return false;
    if (!Open_Job_Files(decimal_mode)) return false;
    Read_MEI_Report_Names();

    if (input_file().size() <= 0) {
        messages().write().nl(2).a("**** Input Data Error No. 25 ****").nl(2).a(
            "Size of the input data file is 0 bytes. No analysis could be performed.").nl();
        return Stop_Input_Error(25);
    }

    // A file that does not begin with the program identifier is not a job.
    if (input_file().read_first_value() == "KAVROX9") {
        if (!Read_Input_Data()) return false;
    } else {
        Write_Message_And_Report({"", "", "**** Input Data Error No. 92 ****", "",
                                  "The input data file does not begin with the program identifier KAVROX9.", ""});
        return Stop_Input_Error(92);
    }
    messages().write().a("Reading of input data completed").nl();

    const AnalysisOptions& o = options();
    Mark_Unit_System();
    Set_Unit_Labels(o.IUNITS);
    report().rewind();
    Write_Plot_Line1();

    Make_Layer_Tops_Contiguous();
    if (o.i_Analysis_Type != i_Analysis_EI_Only && !Check_Layer_Bottoms()) return false;
    if (!Echo_Input_Data()) return false;
    // The stop point of the test switch: the input is read and echoed.
    if (job_control().b_Stop_After_Echo) return true;
    if (o.IUNITS == IUNITS_USCS) Convert_Input_Units_US();
    else Convert_Input_Units_SI();
    if (Run_Failed()) return false;
    Settle_Job_Model();
#if defined(KAVRO_CHECK_JOB_MODEL)
    Take_Job_Model_Digest();
#endif

    if (o.i_Analysis_Type == i_Analysis_EI_Only) return Run_EI_Only_Job(clock);
    return Run_Full_Analysis(clock);
}

// The closing sequence: the closing lines, the run times, the files closed.
void Closing_Sequence(const RunClock& clock) {
    // What was written reaches the files first: a file that took it short is
    // Runtime Error 8, and the closing lines say so.
    for (Channel* ch : {&report(), &plot_file(), &messages()}) ch->flush();
    static_cast<void>(Check_Job_Files_Written());
    const int st = run_status().i_Error_Code;
    auto both = [](const std::string& line) {
        for (Channel* ch : {&messages(), &report()}) ch->write().nl().a(line).nl();
    };
    if (st >= 100 && st <= 199) both("The analysis ended due to input error No. " + fmt::I(st - 100) + ".");
    if (st >= 200 && st <= 299) both("The analysis ended due to runtime error No. " + fmt::I(st - 200) + ".");
    if (run_status().Num_Warnings > 0) {
        messages().write().nl(2).a(
            "The analysis ended with one or more warning messages. See the output report file for more details.").nl(2);
        Write_Warning_Summary();
    }
    if (st == 0) both("The analysis ended normally. ");

    const auto now = Clock::now();
    const double t1 = clock.mc_ran ? Seconds(clock.mc_end - clock.start) : 0.0;
    const double t2 = Seconds(now - clock.start);
    auto time_text = [](double t) {
        std::string s = fmt::F(t, 15, 3);   // always a decimal point
        return s.substr(s.find_first_not_of(' '));
    };
    messages().write().a("Runtime in moment-curvature computations = ").a(time_text(t1)).a(" seconds");
    messages().write().a("Total runtime for analysis               = ").a(time_text(t2)).a(" seconds");

    job_control().b_Report_Written = report().is_open();
    job_control().b_Messages_Written = messages().is_open();
    input_file().close();
    Close_Job_Channels();
    // The closing lines themselves may not reach a file: the error stream
    // alone can still say so.
    static_cast<void>(Check_Job_Files_Written());
}

}  // namespace

void Reset_Job_Model() {
    // The test switches outlive the reset: they are set before the call.
    const bool stop_after_echo = job_control().b_Stop_After_Echo;
    const int cap_increments = job_control().i_Cap_Pile_Increments;
    const int cap_iterations = job_control().i_Cap_Iterations_Limit;
    void (*const case_results_written)(int) = job_control().Case_Results_Written;
    void (*const step_results_written)(int) = job_control().Step_Results_Written;
    Reset_All_Storage();
    job_control().b_Stop_After_Echo = stop_after_echo;
    job_control().i_Cap_Pile_Increments = cap_increments;
    job_control().i_Cap_Iterations_Limit = cap_iterations;
    job_control().Case_Results_Written = case_results_written;
    job_control().Step_Results_Written = step_results_written;

    // Settings every call starts from.
    soil_state().J_Default = kDefaultJ;
    soil_state().X_Eq[1] = 0.0;
    soil_state().X_Eq.fill(2, kMaxLayers, -10000.0);
    std::error_code ec;
    job_control().Working_Directory.assign(std::filesystem::current_path(ec).string());
}

int Run_KGO(int interface_version, int decimal_mode) {
    RunClock clock;
    clock.start = Clock::now();
    const bool comma = decimal_mode == 2;
    if (interface_version != kInterfaceVersion) {
        job_control().Decimal_Mode = comma ? "COMMA" : "POINT";
        job_control().Version_Text = kVersionText;
        return 99;
    }
    Reset_Job_Model();
    job_control().Decimal_Mode = comma ? "COMMA" : "POINT";
    job_control().Version_Text = kVersionText;

    // However the sequence ends, the closing sequence follows: it reads the
    // run status, so the sequence's own result is not needed here.
    try {
        static_cast<void>(Run_Sequence(decimal_mode, clock));
    } catch (const std::exception& e) {
        static_cast<void>(Stop_Internal_Failure(e.what()));
    } catch (...) {
        static_cast<void>(Stop_Internal_Failure("unknown exception"));
    }
#if defined(KAVRO_CHECK_JOB_MODEL)
    // However the run ended, the job model reads as its set-up left it.
    static_cast<void>(Check_Job_Model_Digest());
#endif
    Closing_Sequence(clock);

    const int st = run_status().i_Error_Code;
    return st > 0 ? st : Warning_Result();
}

std::string Message_Files_Text() {
    const JobControl& jc = job_control();
    std::string text;
    if (jc.b_Report_Written) text = "the report " + jc.Output_File_Name.str();
    if (jc.b_Messages_Written)
        text += (text.empty() ? "" : " and ") + std::string("the run-message file ") + jc.Message_File_Name.str();
    return text.empty() ? text : "See " + text + ".";
}

std::string Closing_Text(int result) {
    if (result >= 100 && result <= 199) return "The analysis ended due to input error No. " + fmt::I(result - 100) + ".";
    if (result >= 200 && result <= 299) return "The analysis ended due to runtime error No. " + fmt::I(result - 200) + ".";
    if (result == 99) return "The engine does not accept this interface version.";
    if (result > 0) return "The analysis ended with error status " + fmt::I(result) + ".";
    if (result < 0)
        return "The analysis ended with one or more warning messages. See the output report file for more details.";
    return "The analysis ended normally.";
}

}  // namespace kavro

// A 32-bit Windows caller keeps the stack aligned to 4 bytes only; the engine's
// SSE2 code expects 16, so KGO realigns it on entry.
#if defined(_WIN32) && !defined(_WIN64) && defined(__GNUC__)
#define KAVRO_REALIGN_STACK __attribute__((force_align_arg_pointer))
#else
#define KAVRO_REALIGN_STACK
#endif

namespace {
// The job model is one in the process: a call that comes while another runs
// (from another thread) waits for it, instead of both writing one model.
std::mutex one_call_at_a_time;
}  // namespace

extern "C" KAVRO_EXPORT KAVRO_REALIGN_STACK int32_t KAVRO_CALL KGO(int32_t interface_version, int32_t decimal_mode) {
    const std::lock_guard<std::mutex> one_call(one_call_at_a_time);
    try {
        return kavro::Run_KGO(interface_version, decimal_mode);
    } catch (...) {
        // Nothing may escape into the caller's process.
        kavro::input_file().close();
        kavro::Close_Job_Channels();
        return 212;
    }
}
