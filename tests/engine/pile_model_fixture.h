// A pile set up by hand in the node model, for the solver and stiffness tests.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "section/mei_tables.h"
#include "support/job_dir.h"

namespace kavro::test {

// Sections by bottom depth and type; tops follow from the bottoms.
inline void Set_Sections(std::initializer_list<std::pair<double, int>> sections) {
    PileSections& ps = edit_pile_sections();
    int s = 0;
    double top = 0.0;
    for (auto [bottom, type] : sections) {
        ++s;
        ps.Section_Record[s].Section_Top_Depth = top;
        ps.Section_Record[s].Section_Bottom_Depth = bottom;
        ps.Section_Record[s].Section_Type = type;
        ps.Section_Depth_Range[2 * s - 1] = top;
        ps.Section_Depth_Range[2 * s] = bottom;
        top = bottom;
    }
    ps.Num_Sections = s;
    ps.Num_Section_Points = 2 * s;
    ps.Pile_Length = top;
    run_state().Pile_Length = top;
}

// n increments over length L, every node in section 1.
inline void Set_Nodes(int n, double L) {
    NodeModel& nm = nodes();
    nm.Num_Nodes = n + 1;
    nm.Increment_Length = L / n;
    for (int i = 1; i <= n + 1; ++i) {
        nm.Node_Depth[i] = (i - 1) * nm.Increment_Length;
        nm.Node_Vertical_Depth[i] = nm.Node_Depth[i];
        nm.i_Node_Section[i] = 1;
    }
    nm.Node_Depth[n + 1] = L;
}

// The run-message channel written to a file of its own.
class CapturedMessages {
public:
    CapturedMessages() : dir_(std::filesystem::temp_directory_path() / ("kavro_msg_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        messages().open((dir_ / "messages.out").string());
    }
    ~CapturedMessages() {
        if (!closed_) messages().close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string text() {
        messages().close();
        closed_ = true;
        return Read_File(dir_ / "messages.out");
    }

private:
    std::filesystem::path dir_;
    bool closed_ = false;
};

}  // namespace kavro::test
