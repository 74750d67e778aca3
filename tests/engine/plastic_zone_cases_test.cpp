// A plastic zone: two or more adjacent nodes past the ends of their curves,
// bending the same way. A shape that turns one of them against its moment
// unloads it elastically, so a zone is no free kink: the piles here stand
// whether the zone spans one node (at a tight tolerance) or several (at a
// loose one). A link between two hinges that each turn with their moments,
// and a pile the axial load overturns above one hinge, stand at none.
#include <string>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

struct Zone_File {
    const char* folder;
    const char* file;
    bool stands;
};
const Zone_File kFiles[] = {
    // An elastic-plastic 12.75 in pipe in sand pushed 5 in at the head
    // under 145.8 kips: at 1.0E-3 in nodes 14 and 15 both pass Mp.
    {"plastic_zones", "overturn_refused_deflection_given_head_tol_1e-3", true},
    // A tapered pile whose zone spans nodes 27 to 31 at 1.0E-3 in.
    {"plastic_zones", "overturn_refused_tapered_deflection_given_tol_1e-3", true},
    // A head held in deflection and slope.
    {"plastic_zones", "overturn_refused_held_head_type5_tol_1e-3", true},
    // Three cases of a deflection given at the head.
    {"plastic_zones", "overturn_refused_default_tolerance", true},
    // Hinges under the head and at the ground, the 5 ft between them
    // leaning back on the axial load: a true link.
    {"mechanisms", "two_hinge_link_propped_by_thrust_1.8x", false},
    {"mechanisms", "two_hinge_link_propped_by_thrust_3.0x", false},
    // The drilled shaft the axial load overturns above a hinge at 6.8 ft.
    {"mechanisms", "drilled_shaft_overturned_above_hinge", false},
};

TEST(PlasticZones, AZoneStandsAtEveryToleranceAndALinkAtNone) {
    for (const Zone_File& f : kFiles) {
        for (const char* tolerance : {"1.0E-5", "1.0E-4", "1.0E-3", "1.0E-2"}) {
            SCOPED_TRACE(std::string(f.file) + " at a tolerance of " + tolerance + " in");
            test::JobDir job;
            job.write_job(test::With_Option_Value(test::Case_File_Input(f.folder, f.file), "ConvergenceTolerance", tolerance));
            const fuzz::Case_Recording recording;
            const int result = job.run();
            const std::string rep = job.report();
            if (!f.stands) {
                EXPECT_EQ(result, 258);
                EXPECT_FALSE(test::Contains(rep, "Output Summary for Load Case No. 1"));
                continue;
            }
            EXPECT_LE(result, 0);
            EXPECT_FALSE(test::Contains(rep, "Runtime Error"));
            const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
            EXPECT_FALSE(v.finding) << v.where;
        }
    }
}

}  // namespace
}  // namespace kavro
