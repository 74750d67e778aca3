// A converged case is one whose state has settled. The secant iteration
// climbs to its state from the stiff side, each pass changing the
// deflections by a share of the change before: a pass may meet the
// tolerance while the pile still moves by a large part of itself a pass
// (springs far stiffer than their curves hold it still; a tolerance loose
// against the deflection stops it early). Such a pass is no state: the
// iteration goes on until what it still has to go is small against the
// pile's deflection, and where the limit comes first, the pass that met the
// tolerance with the least to go stands with warning -368.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using namespace test;

constexpr const char* kFolder = "settled_states";

// The head deflection and the largest moment of each loading case, as the
// output summaries print them.
struct Case_Answer {
    double head = 0.0, moment = 0.0;
};
std::vector<Case_Answer> Answers(const std::string& report) {
    std::vector<Case_Answer> out;
    for (const std::string& l : Split_Lines(report)) {
        const std::size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        if (l.rfind("Pile-head deflection ", 0) == 0) out.push_back({std::stod(l.substr(eq + 1)), 0.0});
        if (l.rfind("Maximum bending moment ", 0) == 0 && !out.empty()) out.back().moment = std::stod(l.substr(eq + 1));
    }
    return out;
}

void Expect_Within(double got, double want, double share) { EXPECT_NEAR(got, want, share * std::fabs(want)); }

// The same loading cases, each head deflection and largest moment within
// `share` of the other's.
void Expect_Same_Answers(const std::vector<Case_Answer>& got, const std::vector<Case_Answer>& want, double share) {
    ASSERT_EQ(got.size(), want.size());
    ASSERT_FALSE(got.empty());
    for (std::size_t k = 0; k < got.size(); ++k) {
        Expect_Within(got[k].head, want[k].head, share);
        Expect_Within(got[k].moment, want[k].moment, share);
    }
}

// `text` with both lines `from` of a layer's top and bottom replaced by `to`.
std::string Layer_Replaced(const std::string& text, const std::string& from, const std::string& to) {
    return Replaced(Replaced(text, from, to), from, to);
}

// The run of `input`, judged by the fuzz oracle, which must end normally.
std::vector<Case_Answer> Converged(const std::string& input) {
    const Job_Run r = Run_Input_Judged(input);
    EXPECT_EQ(r.result, 0);
    return Answers(r.report);
}

// Springs so stiff that the deflections change by less than the tolerance a
// pass while the pile still grows by a large factor a pass: the iteration
// goes on to the state the curves give. The short pile's settled state (the
// same job at 1.0E-8 in, or at any Epsilon-50 from 1e-9 to 1e-6) is 0.0498 in
// with 297,046 in-lb; the 50 ft pipe's at 30 kips 1.7237 in with 2,107,991
// in-lb; the API sand's at k 1e19 pci that of k 1e15, whose curves still
// leave their initial line above 1e-14 in.
TEST(SettledStates, AStateFarOffItsCurvesGoesOnToThem) {
    const std::vector<Case_Answer> shorter =
        Converged(Case_File_Input(kFolder, "short_pile_epsilon50_1e-12_10kips_stops_below_its_tolerance"));
    ASSERT_EQ(shorter.size(), 1u);
    Expect_Within(shorter[0].head, 0.0498, 0.02);
    Expect_Within(shorter[0].moment, 297046.0, 0.02);

    const std::vector<Case_Answer> pipe =
        Converged(Case_File_Input(kFolder, "soft_clay_epsilon50_1e-12_30kips_tolerance_1e-2_off_its_curves"));
    ASSERT_EQ(pipe.size(), 1u);
    Expect_Within(pipe[0].head, 1.7237, 0.02);
    Expect_Within(pipe[0].moment, 2107991.0, 0.02);

    const std::string sand = Case_File_Input(kFolder, "api_sand_k_1e19_held_below_its_curves");
    Expect_Same_Answers(Converged(sand), Converged(Layer_Replaced(sand, "60.0 35.0 1e+19\n", "60.0 35.0 1e+15\n")),
                        0.02);
}

// A tolerance loose against the deflection: the pipe on a rotational spring
// at 1.0E-2 in, and the weak rock of a vanishing strain at its own 1.0E-5 in
// (a fifth of its deflection), each within 2 percent of its state at a tight
// tolerance, where the iteration stopped 22 and 24 percent short.
TEST(SettledStates, ALooseToleranceStopsNearTheSettledState) {
    struct Loose {
        const char* file;
        const char* tight;
    };
    for (const Loose& c : {Loose{"spring_head_pipe_tolerance_0.01in_stops_short", "1.0E-5"},
                           Loose{"weak_rock_Eir_1e11_unsettled_at_1e-5", "1.0E-8"}}) {
        SCOPED_TRACE(c.file);
        const std::string input = Case_File_Input(kFolder, c.file);
        Expect_Same_Answers(Converged(input), Converged(With_Option_Value(input, "ConvergenceTolerance", c.tight)), 0.02);
    }
}

// The 50 ft pipe of the soft clay at every vanishing Epsilon-50, under 10, 20
// and 30 kips, at 1.0E-5, 1.0E-3 and 1.0E-2 in: each within 2 percent of its
// state at 1.0E-5 in, or Runtime Error 10 where no state is reached.
TEST(SettledStates, VanishingEpsilon50AtEveryTolerance) {
    const std::string base = Case_File_Input(kFolder, "soft_clay_epsilon50_1e-12_30kips_tolerance_1e-2_off_its_curves");
    for (int exponent = 8; exponent <= 19; ++exponent) {
        const std::string e50 = "1.0E-" + std::to_string(exponent);
        const std::string clay = Layer_Replaced(base, "50.0 400.0 1.0E-12\n", "50.0 400.0 " + e50 + "\n");
        for (const char* shear : {"10000.0", "20000.0", "30000.0"}) {
            const std::string loaded = Replaced(clay, "\n1 1 30000.0 0.0 0.0 1\n", std::string("\n1 1 ") + shear + " 0.0 0.0 1\n");
            const std::vector<Case_Answer> want = Converged(With_Option_Value(loaded, "ConvergenceTolerance", "1.0E-5"));
            for (const char* tolerance : {"1.0E-3", "1.0E-2"}) {
                SCOPED_TRACE(e50 + " " + shear + " " + tolerance);
                const Job_Run r = Run_Input_Judged(With_Option_Value(loaded, "ConvergenceTolerance", tolerance));
                if (r.result == 210) continue;
                ASSERT_EQ(r.result, 0);
                Expect_Same_Answers(Answers(r.report), want, 0.02);
            }
        }
    }
}

// At a loose tolerance a pass that meets it early is no state to judge: the
// case ends with the verdict it has at its own tolerance, both ways. A
// falling curve past its peak under a rotational spring, which an early pass
// left clean at 0.1 in, and a section whose moment passes its capacity
// before the head reaches the deflection limit, clean at 1.0E-2 in, end in
// their errors; a falling curve whose state stands past its peak, refused at
// 1.0E-2 in, converges with its warning; a fixed head past its collapse load
// stays Runtime Error 10, whose block names the passes that met the
// tolerance unsettled.
TEST(SettledStates, ALooseToleranceKeepsTheCasesVerdict) {
    struct Verdict {
        const char* folder;
        const char* file;
        const char* tolerance;
        int result;
    };
    const Verdict verdicts[] = {
        {"falling_curves", "falling_curve_rotational_spring_60k_falling_branch", "0.1", 258},
        {"plastic_hinges", "sound_interior_hinge_at_deflection_limit_called_mechanism", "1.0E-2", 209},
        {"falling_curves", "falling_curve_free_head_50k_past_peak", "1.0E-2", -364},
        {"held_head_hinges", "fixed_head_soft_clay_1.02_collapse_no_solution", "0.1", 210},
    };
    for (const Verdict& c : verdicts) {
        SCOPED_TRACE(std::string(c.file) + " at " + c.tolerance);
        const std::string input = Case_File_Input(c.folder, c.file);
        EXPECT_EQ(Run_Input_Judged(input).result, c.result);
        const Job_Run loose = Run_Input_Judged(With_Option_Value(input, "ConvergenceTolerance", c.tolerance));
        EXPECT_EQ(loose.result, c.result);
        if (c.result == 210) {
            EXPECT_TRUE(Contains(loose.report, " iterations the nodal deflections changed by less than the tolerance, "
                                               "but the\niteration had not settled: "));
        }
    }
}

// Small loads on a pipe in soft clay, free head, at 1.0E-5 in: states that
// meet the tolerance settled, as they always converged. Under 100 lbs the
// deflections swing between two states 7.9e-7 in apart, which no tolerance
// passes, a thirtieth of the pile's deflection: a swing below a millionth of
// an inch is settled.
TEST(SettledStates, SmallLoadsConvergeAsTheyDo) {
    const std::string pipe =
        Replaced(Case_File_Input("solve_paths", "rotational_spring_1e8_at_0.85_between_two_that_converge"),
                 "1 3 57644 1e8 0.0 1", "1 1 V 0.0 0.0 1");
    struct Small {
        const char* shear;
        double head;
    };
    for (const Small& c : {Small{"10.0", 3.2675e-6}, Small{"100.0", 2.4588e-5}, Small{"1000.0", 0.0017299}}) {
        SCOPED_TRACE(c.shear);
        const Job_Run r = Run_Input_Judged(Replaced(pipe, "1 1 V ", std::string("1 1 ") + c.shear + " "));
        EXPECT_EQ(r.result, 0);
        const std::vector<std::vector<double>> n = Node_Records(r.plot);
        ASSERT_FALSE(n.empty());
        Expect_Within(n[0][1], c.head, 1e-4);
    }
}

// A case near its collapse on a rotational spring at 1.0E-2 in creeps on
// from the pass that met the tolerance without settling within 500
// iterations: that pass stands, with warning -368 saying how far it may be
// from its settled state, and lies within 2.5 percent of the state at
// 1.0E-5 in.
TEST(SettledStates, AStateThatDoesNotSettleIsWarned) {
    const std::string input = Case_File_Input("solve_paths", "rotational_spring_2e8_at_0.90_collapse");
    const Job_Run r = Run_Input_Judged(With_Option_Value(input, "ConvergenceTolerance", "1.0E-2"));
    EXPECT_EQ(r.result, -368);
    EXPECT_TRUE(Contains(r.report, "**** Warning - Converged State Not Settled ****\n\nThe state of load case 1 met the "
                                   "convergence tolerance in iteration "));
    EXPECT_TRUE(Contains(r.messages, "**** Warning - Converged State Not Settled ****"));
    const std::vector<Case_Answer> got = Answers(r.report);
    const std::vector<Case_Answer> want = Converged(input);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(want.size(), 1u);
    Expect_Within(got[0].head, want[0].head, 0.025);
}

}  // namespace
}  // namespace kavro
