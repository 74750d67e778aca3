// The job model is written while the run sets up and only read after: the
// echo of the input, the loading cases with their p-y reports and pile-length
// study, and the optional analyses in either order leave it byte for byte as
// the set-up left it.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "engine/optional_analyses.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/settle_job_model.h"
#include "input/soil_profile.h"
#include "input/unit_conversion.h"
#include "report/report_writer.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

// The five tables of the job model as the bytes of their static storage,
// the arrays' high-water marks included. Arrays of records make an element
// when it is first reached, read or written, and count them: which elements a
// stage has reached is no part of the value, so two snapshots compare after
// the same stages have run at least once in the process.
struct Model_Bytes {
    std::vector<unsigned char> table[5];
};
constexpr const char* kTableNames[5] = {"options", "soil profile", "pile sections", "loading", "short blocks"};

template <class T>
std::vector<unsigned char> Bytes_Of(const T& t) {
    std::vector<unsigned char> b(sizeof(T));
    std::memcpy(b.data(), &t, sizeof(T));
    return b;
}

Model_Bytes Model_Now() {
    return {{Bytes_Of(options()), Bytes_Of(soil_profile()), Bytes_Of(pile_sections()), Bytes_Of(loading()),
             Bytes_Of(problem_data())}};
}

// The first table that differs and the byte offset in it, or empty.
std::string Difference(const Model_Bytes& want, const Model_Bytes& got) {
    for (int t = 0; t < 5; ++t) {
        const std::vector<unsigned char>& a = want.table[t];
        const std::vector<unsigned char>& b = got.table[t];
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return std::string(kTableNames[t]) + ", byte " + std::to_string(i);
    }
    return {};
}

// The input with one passage replaced, which must stand in it.
std::string Replaced(std::string input, const std::string& what, const std::string& by) {
    const auto at = input.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) input.replace(at, what.size(), by);
    return input;
}

std::string Example(const std::string& name) {
    return test::Read_File(std::string(KAVRO_EXAMPLES) + "/" + name + "/input.dat");
}

// The example pile with the later stages that could write into the model: a
// battered pile, p-y curves printed after loading case 1, the pile-length
// study, the stiffness matrix, push-over and buckling.
std::string Conventional_Job() {
    std::string input = Example("soft_clay_pile");
    input = Replaced(input, "1 1 20000.0 0.0 0.0 1", "1 1 20000.0 0.0 0.0 0");   // the study of case 1
    input = Replaced(input, "END OPTIONS",
                     "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nPrintPYCurves YES\nEND OPTIONS");
    input = Replaced(input, "PILE BATTER AND SLOPE\n0.0\n0.0\nEND",
                     "PILE BATTER AND SLOPE\n0.0\n3.0\n"
                     "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n1.0\n0.1\n0.0\n"
                     "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n300000.0\n"
                     "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0\nEND");
    return input;
}

// LRFD combinations on a battered drilled shaft in stiff clay without free
// water (whose criterion wants one cycle at least where the job gives none).
std::string LRFD_Job() {
    return Replaced(Example("lrfd_combinations"), "PILE BATTER AND SLOPE\n0.0\n0.0\n",
                    "PILE BATTER AND SLOPE\n0.0\n5.0\n");
}

void Open_Channels(const JobDir& job, const std::string& prefix) {
    report().open((job.path() / (prefix + "_report.out")).string());
    plot_file().open((job.path() / (prefix + "_plot.out")).string());
    messages().open((job.path() / (prefix + "_messages.out")).string());
}

TEST(JobModel, LaterStagesLeaveItAsTheSetUpLeftIt) {
    struct Job {
        const char* name;
        std::string input;
        std::vector<std::string> shown;   // the report blocks of the stages in question
    };
    const Job jobs[] = {
        {"conventional",
         Conventional_Job(),
         {"p-y Curves Reported for Specified Depths", "Pile-head Deflection vs. Pile Length for Load Case 1",
          "Computed Pile-head Stiffness Matrix Values", "Results of Pile Buckling Analysis"}},
        {"LRFD", LRFD_Job(), {"Factored Loads Transformed for Pile Batter", "LRFD Performance by Load Case Combination"}},
    };
    for (const Job& j : jobs) {
        SCOPED_TRACE(j.name);
        JobDir job;
        job.write_job(j.input);

        // The whole run once: every element a stage reaches is made.
        const int result = job.run();
        ASSERT_GE(result, -300) << job.report();
        ASSERT_LE(result, 0) << job.report();
        for (const std::string& block : j.shown) EXPECT_NE(job.report().find(block), std::string::npos) << block;

        // Read and echoed.
        job_control().b_Stop_After_Echo = true;
        const int read = job.run();
        job_control().b_Stop_After_Echo = false;
        ASSERT_EQ(read, 0) << job.report();
        const Model_Bytes echoed = Model_Now();

        // The echo a second time.
        Open_Channels(job, "echo");
        EXPECT_TRUE(Echo_Input_Data());
        Close_Job_Channels();
        ASSERT_FALSE(Run_Failed());
        EXPECT_EQ(Difference(echoed, Model_Now()), "") << "the echo run again";

        // The set-up as the run makes it.
        if (options().IUNITS == IUNITS_USCS) Convert_Input_Units_US();
        else Convert_Input_Units_SI();
        Settle_Job_Model();
        const Model_Bytes set_up = Model_Now();
        EXPECT_NE(Difference(echoed, set_up), "");   // the conversion and the set-up wrote

        // The whole run again: the loading cases, with the p-y curves
        // printed after case 1 and the pile-length study, and the optional
        // analyses in their order.
        EXPECT_EQ(job.run(), result);
        EXPECT_EQ(Difference(set_up, Model_Now()), "") << "the whole run";

        // The optional analyses again, in the other order.
        Open_Channels(job, "again");
        EXPECT_TRUE(Analyze_Pile_Buckling());
        EXPECT_TRUE(Compute_Pushover_Analysis());
        EXPECT_TRUE(Run_Head_Stiffness_Matrix());
        Close_Job_Channels();
        EXPECT_FALSE(Run_Failed());
        EXPECT_EQ(Difference(set_up, Model_Now()), "") << "the optional analyses in the other order";
    }
}

#if defined(KAVRO_CHECK_JOB_MODEL)
// Debug and sanitizer builds check every whole run as the test above checks
// two: a write into the model after the set-up, planted where loading case 1
// has its results written, ends the run in Runtime Error 12 naming the
// table. Reads leave the run alone, also those that reach elements no stage
// has reached before (an array's records are made as they are first read).
void Plant_In_Options(int c) {
    if (c == 1) edit_options().i_Interaction_Code += 1;
}
void Plant_In_Soil_Profile(int c) {
    // A layer value the soft clay criterion does not read, written through a
    // cast of the const accessor.
    if (c == 1) const_cast<SoilProfile&>(soil_profile()).Layer_GSI[1] += 1.0;
}
void Plant_In_Pile_Sections(int c) {
    if (c == 1) edit_pile_sections().Section_Record[1].Max_Aggregate_Size += 0.5;
}
void Plant_In_Loading(int c) {
    if (c == 1) edit_loading().Load_Case_Line[1].assign("planted");
}
void Plant_In_Problem_Data(int c) {
    if (c == 1) edit_problem_data().Title_Lines[kTitleLines].assign("planted");
}
void Write_Back_And_Read_Far(int c) {
    if (c != 1) return;
    SoilProfile& sp = edit_soil_profile();
    sp.Layer_Unit_Weight[1] = sp.Layer_Unit_Weight[1];   // the same value, within the written elements
    const double far = pile_sections().Section_Record[kMaxSections].Max_Aggregate_Size +
                       loading().Load_Case_Line[kMaxLoadCases].trimmed().size() +
                       soil_profile().User_py_Curves[kMaxLayerPoints].Depth;
    EXPECT_EQ(far, 0.0);
}

// Sets the hook for one run and takes it off however the test ends.
struct Results_Hook {
    explicit Results_Hook(void (*hook)(int)) { job_control().Case_Results_Written = hook; }
    ~Results_Hook() { job_control().Case_Results_Written = nullptr; }
    Results_Hook(const Results_Hook&) = delete;
    Results_Hook& operator=(const Results_Hook&) = delete;
};

TEST(JobModel, AWriteAfterTheSetUpEndsTheRun) {
    struct Plant {
        void (*hook)(int);
        const char* table;   // nullptr: the run ends as it does without the hook
    };
    const Plant plants[] = {
        {Plant_In_Options, "options()"},
        {Plant_In_Soil_Profile, "soil_profile()"},
        {Plant_In_Pile_Sections, "pile_sections()"},
        {Plant_In_Loading, "loading()"},
        {Plant_In_Problem_Data, "problem_data()"},
        {Write_Back_And_Read_Far, nullptr},
    };
    JobDir job;
    job.write_job(Example("soft_clay_pile"));
    const int clean = job.run();
    ASSERT_EQ(clean, 0) << job.report();
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.table ? p.table : "no write");
        int result = 0;
        {
            const Results_Hook hook(p.hook);
            result = job.run();
        }
        if (!p.table) {
            EXPECT_EQ(result, clean);
            EXPECT_FALSE(test::Contains(job.report(), "Runtime Error No. 12")) << job.report();
            continue;
        }
        EXPECT_EQ(result, 212);
        const std::string text = std::string("An unexpected internal failure ended the analysis: the job model's ") +
                                 p.table + " changed after the run was set up.";
        for (const std::string& file : {job.report(), job.messages()}) {
            EXPECT_TRUE(test::Contains(file, "**** Runtime Error No. 12 ****"));
            EXPECT_TRUE(test::Contains(file, text)) << file;
        }
    }
}
#endif

}  // namespace
}  // namespace kavro
