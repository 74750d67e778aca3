// Every profile the input gives along the pile, or along the tip's
// displacement, is read in the order given: a point above the one before it
// is refused with the error that names its line (Input Error 59 for the
// distributed loads, soil movements and p-y modifiers; the tip-shear curve
// and the user p-y curves' layers keep their own errors), a profile in order
// is accepted, and a repeated depth is kept where it makes a step.
#include <string>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

const std::string kOneCase = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n";
const std::string kTwoCases = "LOADING\n2\n1 1 1000.0 0.0 0.0 1\n2 1 2000.0 0.0 0.0 1\n";
const std::string kCombination =
    "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n";

// The text of Input Error 59 between its heading and the line that closes it.
std::string Order_Error(const std::string& where, int j, const std::string& line) {
    return where + "\nThe depths of a profile must not decrease down the pile; a depth given twice makes a step.\n"
                   "The line of point " +
           std::to_string(j) + " reads:\n\n" + line;
}

struct Case {
    const char* what;
    std::string body;   // after the OPTIONS lines, up to END
    int error;          // the input error that refuses it, 0 when it is accepted
    std::string text;   // what the error's block says after its heading
};

const Case kCases[] = {
    // LOADING, one profile for every case (depths in feet)
    {"LOADING ONE, a point above the one before",
     "UseDistributedLoading ONE\nEND OPTIONS\n" + kOneCase + "3\n1 0.0 5.0\n2 20.0 5.0\n3 10.0 5.0\n", 59,
     Order_Error("LOADING: point 3 of the distributed-load profile lies above point 2 (depth 10.000 after 20.000).",
                 3, "3 10.0 5.0")},
    {"LOADING ONE, in order",
     "UseDistributedLoading ONE\nEND OPTIONS\n" + kOneCase + "3\n1 0.0 5.0\n2 10.0 5.0\n3 20.0 5.0\n", 0, ""},
    {"LOADING ONE, a repeated depth: a step",
     "UseDistributedLoading ONE\nEND OPTIONS\n" + kOneCase + "4\n1 0.0 5.0\n2 10.0 5.0\n3 10.0 8.0\n4 20.0 8.0\n",
     0, ""},
    // LOADING, a profile per case
    {"LOADING ALL, case 2 above the point before",
     "UseDistributedLoading ALL\nEND OPTIONS\n" + kTwoCases +
         "2\n1 0.0 5.0\n2 10.0 5.0\n3\n1 0.0 5.0\n2 10.0 5.0\n3 9.999 5.0\n",
     59,
     Order_Error("LOADING: point 3 of the distributed-load profile of loading case 2 lies above point 2 (depth 9.999 "
                 "after 10.000).",
                 3, "3 9.999 5.0")},
    {"LOADING ALL, in order and with a step",
     "UseDistributedLoading ALL\nEND OPTIONS\n" + kTwoCases +
         "2\n1 0.0 5.0\n2 10.0 5.0\n3\n1 0.0 5.0\n2 10.0 5.0\n3 10.0 1.0\n",
     0, ""},
    // LRFD LOADS (depths in inches)
    {"LRFD LOADS, group 2 above the point before",
     "UseLRFD YES\nEND OPTIONS\nLRFD LOADS\n2\n1 1 1000 0 0 2\n1 0 5\n2 480 5\n2 2 1000 0 0 3\n1 0 5\n2 240 5\n"
     "3 100 5\n" +
         kCombination,
     59,
     Order_Error("LRFD LOADS: point 3 of the distributed load of load group 2 lies above point 2 (depth 100.000 "
                 "after 240.000).",
                 3, "3 100 5")},
    {"LRFD LOADS, in order",
     "UseLRFD YES\nEND OPTIONS\nLRFD LOADS\n1\n1 1 1000 0 0 3\n1 0 5\n2 240 5\n3 480 5\n" + kCombination, 0, ""},
    {"LRFD LOADS, a repeated depth: a step",
     "UseLRFD YES\nEND OPTIONS\nLRFD LOADS\n1\n1 1 1000 0 0 4\n1 0 5\n2 240 5\n3 240 1\n4 480 1\n" + kCombination, 0,
     ""},
    // SOIL MOVEMENTS
    {"SOIL MOVEMENTS ONE, a point above the one before",
     "UseSoilMovement ONE\nEND OPTIONS\n" + kOneCase + "SOIL MOVEMENTS\n3\n1 0 2.0\n2 15 1.0\n3 5 0.0\n", 59,
     Order_Error("SOIL MOVEMENTS: point 3 of the soil-movement profile lies above point 2 (depth 5.000 after "
                 "15.000).",
                 3, "3 5 0.0")},
    {"SOIL MOVEMENTS ALL, case 1 above the point before",
     "UseSoilMovement ALL\nEND OPTIONS\n" + kTwoCases + "SOIL MOVEMENTS\n2\n1 15 2.0\n2 0 0.0\n2\n1 0 2.0\n2 15 0.0\n",
     59,
     Order_Error("SOIL MOVEMENTS: point 2 of the soil-movement profile of loading case 1 lies above point 1 (depth "
                 "0.000 after 15.000).",
                 2, "2 0 0.0")},
    {"SOIL MOVEMENTS ONE, in order",
     "UseSoilMovement ONE\nEND OPTIONS\n" + kOneCase + "SOIL MOVEMENTS\n3\n1 0 2.0\n2 5 1.0\n3 15 0.0\n", 0, ""},
    {"SOIL MOVEMENTS ONE, a repeated depth: a step",
     "UseSoilMovement ONE\nEND OPTIONS\n" + kOneCase + "SOIL MOVEMENTS\n4\n1 0 2.0\n2 5 2.0\n3 5 0.0\n4 15 0.0\n",
     0, ""},
    // p-y modifiers, under either keyword
    {"GROUPEFF, a point above the one before",
     "UsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n3\n1 0 0.5 1\n2 20 0.8 1\n3 10 1 1\n", 59,
     Order_Error("GROUPEFF: point 3 of the p-y modifiers lies above point 2 (depth 10.000 after 20.000).", 3,
                 "3 10 1 1")},
    {"GROUP EFFECT FACTORS, a point above the one before",
     "UsePYModifiers YES\nEND OPTIONS\nGROUP EFFECT FACTORS\n2\n1 30 0.5 1\n2 0 0.8 1\n", 59,
     Order_Error("GROUP EFFECT FACTORS: point 2 of the p-y modifiers lies above point 1 (depth 0.000 after 30.000).",
                 2, "2 0 0.8 1")},
    {"GROUPEFF, in order", "UsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n3\n1 0 0.5 1\n2 10 0.8 1\n3 20 1 1\n", 0, ""},
    {"GROUPEFF, a repeated depth: a step",
     "UsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n3\n1 0 0.5 1\n2 10 0.5 1\n3 10 1 2\n", 0, ""},
    // The tip-shear curve, ordered by the tip's displacement: a repeated
    // displacement would give the tip two forces at once.
    {"TIP SHEAR, a displacement below the one before",
     "UseTipShear YES\nEND OPTIONS\n" + kOneCase + "TIP SHEAR\n3\n1 0 0\n2 0.2 100\n3 0.1 200\n", 50,
     "           error at point 3."},
    {"TIP SHEAR, a repeated displacement",
     "UseTipShear YES\nEND OPTIONS\n" + kOneCase + "TIP SHEAR\n3\n1 0 0\n2 0.2 100\n3 0.2 200\n", 50,
     "           error at point 3."},
    {"TIP SHEAR, in order", "UseTipShear YES\nEND OPTIONS\n" + kOneCase + "TIP SHEAR\n3\n1 0 0\n2 0.1 100\n3 0.2 200\n",
     0, ""},
    // The user p-y curves stand at their layer's top and bottom: each top
    // follows the bottom above, so a layer given above the one before ends
    // above its own top.
    {"user p-y curves, a layer above the one before",
     "END OPTIONS\nSOIL LAYERS\n2\n17 0 1000\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n"
     "17 500 800\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n",
     51,
     "Layer 2: bottom depth = 800.000 is out of range.\n"
     "It lies above the layer's top depth = 1000.000, the bottom of layer 1."},
    {"user p-y curves, in order",
     "END OPTIONS\nSOIL LAYERS\n2\n17 0 30\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n"
     "17 30 1000\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n",
     0, ""},
    {"user p-y curves, a layer of zero thickness",
     "END OPTIONS\nSOIL LAYERS\n3\n17 0 30\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n"
     "17 30 30\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n"
     "17 30 1000\n60 2\n0 0\n0.1 100\n60 2\n0 0\n0.1 100\n",
     0, ""},
};

TEST(ProfileDepths, OrderDownTheProfile) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        JobDir job;
        const int result = test::Run_Input_Only(job, test::Full_Analysis_Options() + c.body + "END\n");
        if (c.error == 0) {
            EXPECT_EQ(result, 0) << job.report();
            continue;
        }
        EXPECT_EQ(result, 100 + c.error) << job.report();
        const std::string heading = "**** Input Data Error No. " + std::to_string(c.error) + " ****\n";
        for (const std::string& file : {job.report(), job.messages()}) {
            EXPECT_TRUE(test::Contains(file, heading)) << file;
            EXPECT_TRUE(test::Contains(file, c.text)) << file;
        }
        if (c.error == 59) {
            const std::string block = "\n\n" + heading + "\n" + c.text + "\n\n";
            EXPECT_TRUE(test::Contains(job.report(), block)) << job.report();
            EXPECT_TRUE(test::Contains(job.messages(), block)) << job.messages();
        }
    }
}

// The distributed-load points 33.2, 0, 37.5 and 42.3 ft: the segment from
// 33.2 up to 0 ft was skipped and the run ended normally, with a third less
// load on the pile than the profile drawn through the points.
TEST(ProfileDepths, DistributedLoadFoldedBackIsRefused) {
    JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) +
                                  "/profile_depths/distributed_load_depths_not_increasing_accepted.dat"));
    EXPECT_EQ(job.run(), 159);
    const std::string block =
        "\n\n**** Input Data Error No. 59 ****\n\n" +
        Order_Error("LOADING: point 2 of the distributed-load profile lies above point 1 (depth 0.000 after 33.245).",
                    2, "2 0 -53.321733839703356") +
        "\n\n";
    EXPECT_TRUE(test::Contains(job.report(), block)) << job.report();
    EXPECT_TRUE(test::Contains(job.messages(), block)) << job.messages();
    EXPECT_TRUE(test::Contains(job.report(), "The analysis ended due to input error No. 59."));
    EXPECT_FALSE(test::Contains(job.report(), "Computed Values of Pile Loading and Deflection"));
}

}  // namespace
}  // namespace kavro
