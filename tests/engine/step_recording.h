// The head of every loading case the engine writes and of every step of an
// optional analysis that converges, recorded through the job control's test
// switches while a Step_Recording lives (one at a time), so that a step can
// be held to the loading case it stands for, to the last bit.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/node_model.h"
#include "solver/fd_solver.h"

namespace kavro::test {

// What a written loading case, or a converged step, leaves in the node model.
struct Step_State {
    int c = 0;
    double y1 = 0.0, V1 = 0.0, M1 = 0.0;
    double Mmax = 0.0, Mmax_depth = 0.0;
};

inline std::vector<Step_State>& Cases_Written() {
    static std::vector<Step_State> v;
    return v;
}
inline std::vector<Step_State>& Steps_Written() {
    static std::vector<Step_State> v;
    return v;
}

inline Step_State Node_Model_Step_State(int c) {
    const NodeModel& nm = nodes();
    Step_State s;
    s.c = c;
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        Compute_Node_Response(i);   // in node order: the shear of i reads the moment of i - 1
        if (std::fabs(nm.Node_Moment[i]) > s.Mmax) {
            s.Mmax = std::fabs(nm.Node_Moment[i]);
            s.Mmax_depth = nm.Node_Depth[i];
        }
    }
    s.y1 = nm.Deflection[1];
    s.V1 = nm.Node_Shear[1];
    s.M1 = nm.Node_Moment[1];
    return s;
}

class Step_Recording {
public:
    Step_Recording() {
        Cases_Written().clear();
        Steps_Written().clear();
        job_control().Case_Results_Written = [](int c) { Cases_Written().push_back(Node_Model_Step_State(c)); };
        job_control().Step_Results_Written = [](int c) { Steps_Written().push_back(Node_Model_Step_State(c)); };
    }
    ~Step_Recording() {
        job_control().Case_Results_Written = nullptr;
        job_control().Step_Results_Written = nullptr;
    }
    Step_Recording(const Step_Recording&) = delete;
    Step_Recording& operator=(const Step_Recording&) = delete;
};

// A step and the loading case it stands for agree in head deflection, head
// shear and moment, and the largest moment and its depth, to the last bit.
inline void Expect_Same_Step(const Step_State& step, const Step_State& lc, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(step.y1, lc.y1);
    EXPECT_EQ(step.V1, lc.V1);
    EXPECT_EQ(step.M1, lc.M1);
    EXPECT_EQ(step.Mmax, lc.Mmax);
    EXPECT_EQ(step.Mmax_depth, lc.Mmax_depth);
}

}  // namespace kavro::test
