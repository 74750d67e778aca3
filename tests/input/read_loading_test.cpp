// The loading blocks read on their own: what LOADING, SOIL MOVEMENTS, LRFD
// LOADS and LRFD FACTORS AND CASES store, every numbered error of the blocks,
// and the axial thrust list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "engine/entry.h"
#include "input/block_readers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/run_state.h"
#include "input/settle_job_model.h"
#include "input/unit_conversion.h"
#include "support/block_input.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::BlockInput;

// A fresh job model in the unit system given (the reset closes the input
// file, so it comes before the block's file is opened).
struct FreshJob {
    // Resetting first gives every case the default job model, so the unit system set just after it
    // is the only option carried in; options that a test sets later must come after the FreshJob
    // is built, or this reset would wipe them.
    explicit FreshJob(int units) {
        Reset_Job_Model();
        edit_options().IUNITS = units;
    }
    // Each loop pass in the tests below builds a new Block, and this reset at its end keeps one
    // case's stored loading from showing in the next.
    ~FreshJob() { Reset_All_Storage(); }
};

// Reads `lines` inside `keyword`.
struct Block {
    // The members are built in the order they are declared, not the order of this list, so job
    // (and its reset) runs before `in` opens the block's lines; set_block then tells the reader it
    // is already inside `keyword`, so the lines start with the block's first count.
    Block(const std::string& lines, const char* keyword, int units = IUNITS_USCS) : job(units), in(lines) {
        input_file().set_block(keyword);
    }
    // The line after the block: the reader took exactly the block's lines.
    std::string next_line() { return input_file().next_line() ? std::string(input_file().line()) : "(end)"; }
    // Must stay declared above `in`: swapping the two would open the lines first and let the reset
    // close them.
    FreshJob job;
    // Holds the block's lines; its report() and messages() give back what the reader wrote to the
    // report and to the run-message file.
    BlockInput in;
};

// A read-only view for the checks, so that a check cannot change the model it is checking; set-up
// writes go through edit_loading().
const Loading& ld() { return loading(); }

// ---------------------------------------------------------------- LOADING

struct CaseRow {
    // The load type code read as the second number of a case line.
    int type;
    // The two load values and the axial load, compared as stored.
    double load1, load2, axial;
    // Expected b_Ytop_vs_Length: in kLoading only a last column of 1 gives false; 0, 2 and -1 all
    // give true.
    bool study;
};
struct ProfileRow {
    // `profile` indexes DistLoad_Profiles: 0 for ONE, the case number for ALL. `count` is the
    // Num_Points expected.
    int profile, count;
    // Index 0 of each vector is compared with stored index 1.
    std::vector<double> depth, load;   // points 1.. as stored
};
struct LoadingCase {
    const char* name;
    int units;
    // Copied into b_UseDistributedLoading_One and _All before the read.
    bool one, all;
    std::string lines;
    std::vector<CaseRow> cases;
    std::vector<ProfileRow> profiles;
};

// US depths are stored times 12 (10 ft read becomes 120) and SI depths as read. A case with count
// 0 under ALL keeps profile 1 at zero points. With neither option set, a profile count line is not
// read at all, so profile 0 keeps 0 points.
const LoadingCase kLoading[] = {
    {"the five load types and study codes", IUNITS_USCS, false, false,
     "5\n"
     "1 1 1000.0 25000.0 50000 1\n"
     "2 2 1000.0 0.001 0 0\n"
     "3 3 2000.0 1.0e9 -10 2\n"
     "4 4 0.5 3000.0 10 1\n"
     "5 5 0.25 0.0 0 -1\n",
     {{1, 1000, 25000, 50000, false},
      {2, 1000, 0.001, 0, true},
      {3, 2000, 1e9, -10, true},
      {4, 0.5, 3000, 10, false},
      {5, 0.25, 0, 0, true}},
     {}},
    {"no cases", IUNITS_USCS, false, false, "0\n", {}, {}},
    {"distributed load ONE, US depths in feet", IUNITS_USCS, true, false,
     "1\n1 1 100 0 0 1\n3\n1 0 5\n2 10 6\n3 20 7\n",
     {{1, 100, 0, 0, false}},
     {{0, 3, {0, 120, 240}, {5, 6, 7}}}},
    {"distributed load ONE, SI depths as read", IUNITS_SI, true, false, "1\n1 1 10 0 0 1\n2\n1 0.5 2\n2 3.5 4\n",
     {{1, 10, 0, 0, false}},
     {{0, 2, {0.5, 3.5}, {2, 4}}}},
    {"distributed load ALL, one profile per case", IUNITS_USCS, false, true,
     "2\n1 1 100 0 0 1\n2 1 200 0 0 1\n2\n1 0 1\n2 5 1\n3\n1 1 2\n2 2 3\n3 4 5\n",
     {{1, 100, 0, 0, false}, {1, 200, 0, 0, false}},
     {{1, 2, {0, 60}, {1, 1}}, {2, 3, {12, 24, 48}, {2, 3, 5}}}},
    {"ALL with a case without profile", IUNITS_SI, false, true, "2\n1 1 100 0 0 1\n2 1 200 0 0 1\n0\n2\n1 0 1\n2 5 2\n",
     {{1, 100, 0, 0, false}, {1, 200, 0, 0, false}},
     {{1, 0, {0, 0}, {0, 0}}, {2, 2, {0, 5}, {1, 2}}}},
    {"profile lines without either option are not read", IUNITS_USCS, false, false, "1\n1 1 1 2 3 1\n",
     {{1, 1, 2, 3, false}},
     {{0, 0, {}, {}}}},
};

TEST(ReadLoading, StoresCasesAndProfiles) {
    for (const LoadingCase& c : kLoading) {
        SCOPED_TRACE(c.name);
        // END is appended so next_line() can show that the reader stopped just before it.
        Block b(c.lines + "END\n", "LOADING", c.units);
        // Set after the Block is built, because its FreshJob reset would clear them.
        edit_options().b_UseDistributedLoading_One = c.one;
        edit_options().b_UseDistributedLoading_All = c.all;
        test::Expect_Result_Matches_Status(Read_PileHead_Loading());
        ASSERT_FALSE(Run_Failed()) << b.in.report();
        EXPECT_EQ(b.next_line(), "END");
        // An ASSERT, so the loop below never indexes past c.cases.
        ASSERT_EQ(ld().Num_Load_Cases, static_cast<int>(c.cases.size()));
        // Cases are stored from index 1, so row i of the table is c.cases[i - 1].
        for (int i = 1; i <= ld().Num_Load_Cases; ++i) {
            const CaseRow& r = c.cases[i - 1];
            EXPECT_EQ(ld().Load_Type_Code[i], r.type) << i;
            EXPECT_EQ(ld().LoadCase_Table[i][kLoadColumn1], r.load1) << i;
            EXPECT_EQ(ld().LoadCase_Table[i][kLoadColumn2], r.load2) << i;
            EXPECT_EQ(ld().LoadCase_Table[i][kAxialLoadColumn], r.axial) << i;
            EXPECT_EQ(ld().b_Ytop_vs_Length[i], r.study) << i;
        }
        // Only the points listed are checked; stored entries past them are not looked at.
        for (const ProfileRow& p : c.profiles) {
            const DistLoadProfile& prof = ld().DistLoad_Profiles[p.profile];
            EXPECT_EQ(prof.Num_Points, p.count) << p.profile;
            for (std::size_t j = 0; j < p.depth.size(); ++j) {
                EXPECT_EQ(prof.Depth[int(j) + 1], p.depth[j]) << p.profile << " " << j;
                EXPECT_EQ(prof.Load[int(j) + 1], p.load[j]) << p.profile << " " << j;
            }
        }
        // find rather than equality, since the reader may write more than this line to the message
        // file.
        EXPECT_NE(b.in.messages().find("Reading pile head loading data\n"), std::string::npos);
    }
}

// A count of 0 or less clears: ONE every profile's points, ALL the first two
// points of its own profile.
TEST(ReadLoading, EmptyProfilesClearTheirPoints) {
    {
        // One case, then a count of 0 under ONE.
        Block b("1\n1 1 1 0 0 1\n0\nEND\n", "LOADING");
        edit_options().b_UseDistributedLoading_One = true;
        // The chained assignment puts 9 in both Depth[50] and Load[3] of profiles 0, 7 and 100, so
        // the checks below show that the read cleared them rather than that they were never set.
        for (int p : {0, 7, 100}) edit_loading().DistLoad_Profiles[p].Depth[50] = edit_loading().DistLoad_Profiles[p].Load[3] = 9;
        test::Expect_Result_Matches_Status(Read_PileHead_Loading());
        ASSERT_FALSE(Run_Failed());
        // Profiles 7 and 100 lie past any case read, so a count of 0 under ONE clears every
        // profile, not only profile 0.
        for (int p : {0, 7, 100}) {
            EXPECT_EQ(ld().DistLoad_Profiles[p].Depth[50], 0.0) << p;
            EXPECT_EQ(ld().DistLoad_Profiles[p].Load[3], 0.0) << p;
        }
    }
    {
        // A negative count under ALL for case 1.
        Block b("1\n1 1 1 0 0 1\n-1\nEND\n", "LOADING");
        edit_options().b_UseDistributedLoading_All = true;
        // A reference into the model, so it shows the values the reader left behind.
        DistLoadProfile& prof = edit_loading().DistLoad_Profiles[1];
        for (int j = 1; j <= 3; ++j) prof.Depth[j] = prof.Load[j] = 9;
        test::Expect_Result_Matches_Status(Read_PileHead_Loading());
        ASSERT_FALSE(Run_Failed());
        // The count is kept as read, -1, not raised to 0.
        EXPECT_EQ(prof.Num_Points, -1);
        // All four cleared entries are 0, so their sum is exactly 0.0.
        EXPECT_EQ(prof.Depth[1] + prof.Depth[2] + prof.Load[1] + prof.Load[2], 0.0);
        EXPECT_EQ(prof.Depth[3], 9.0);   // beyond the two points the block clears
    }
}

// ---------------------------------------------------------- SOIL MOVEMENTS

TEST(ReadSoilMovements, Profiles) {
    {
        // US: depths stay in feet until the unit conversion, movements in inches.
        Block b("3\n1 0 1.5\n2 10 0.5\n3 20 0\nEND\n", "SOIL MOVEMENTS");
        // ONE reads a single profile into index 0.
        edit_options().b_UseSoilMovement_One = true;
        test::Expect_Result_Matches_Status(Read_Soil_Movements());
        ASSERT_FALSE(Run_Failed()) << b.in.report();
        EXPECT_EQ(b.next_line(), "END");
        const SoilMovementProfile& p = ld().Soil_Movement_Profiles[0];
        EXPECT_EQ(p.Num_Points, 3);
        // The depth 10 read is still 10, unlike the LOADING depths, which are multiplied by 12 as
        // they are read.
        EXPECT_EQ(p.Depth[2], 10.0);
        EXPECT_EQ(p.Movement[1], 1.5);
        // Equality: the read writes exactly this one line to the message file.
        EXPECT_EQ(b.in.messages(), "Reading soil movement data\n");
    }
    {
        // SI: millimetres to metres.
        Block b("2\n1 0 25\n2 4 5\nEND\n", "SOIL MOVEMENTS", IUNITS_SI);
        // Movements are read in millimetres.
        edit_options().b_UseSoilMovement_One = true;
        test::Expect_Result_Matches_Status(Read_Soil_Movements());
        ASSERT_FALSE(Run_Failed());
        // 25 mm becomes 0.025 m; DOUBLE_EQ, since dividing by 1000 need not give the literal
        // exactly.
        EXPECT_DOUBLE_EQ(ld().Soil_Movement_Profiles[0].Movement[1], 0.025);
        EXPECT_DOUBLE_EQ(ld().Soil_Movement_Profiles[0].Movement[2], 0.005);
        // SI depths are not scaled.
        EXPECT_EQ(ld().Soil_Movement_Profiles[0].Depth[2], 4.0);
    }
    {
        // ALL: one profile per loading case, after LOADING.
        Block b("2\n1 0 1\n2 5 2\n3\n1 0 3\n2 5 4\n3 9 6\nEND\n", "SOIL MOVEMENTS", IUNITS_SI);
        // ALL reads one profile per loading case, so the case count decides how many profiles are
        // read: 2 here, after which END follows.
        edit_loading().Num_Load_Cases = 2;
        edit_options().b_UseSoilMovement_All = true;
        test::Expect_Result_Matches_Status(Read_Soil_Movements());
        ASSERT_FALSE(Run_Failed());
        EXPECT_EQ(b.next_line(), "END");
        // ALL fills profiles from index 1, so profile 0 keeps 0 points.
        EXPECT_EQ(ld().Soil_Movement_Profiles[0].Num_Points, 0);
        EXPECT_EQ(ld().Soil_Movement_Profiles[1].Num_Points, 2);
        EXPECT_EQ(ld().Soil_Movement_Profiles[2].Num_Points, 3);
        // The third point of case 2: 6 mm is stored as 0.006 m.
        EXPECT_DOUBLE_EQ(ld().Soil_Movement_Profiles[2].Movement[3], 0.006);
        EXPECT_EQ(b.in.messages(), "Reading multiple soil movement profile data\n");
    }
}

// ---------------------------------------------------------------- LRFD

TEST(ReadLRFDLoads, GroupsAndTheirDistributedLoads) {
    // Each group line is number, type, shear, moment, axial and point count. Group 1 has no
    // points, group 2 (type 5) has three, and group 3 (type 13) has 100.
    std::string lines = "3\n1 1 10 100 1000 0\n2 5 4 0 -50 3\n1 0 2\n2 1.5 3\n3 3 0\n3 13 0 0 0 100\n";
    // Point j has depth j x 0.25 and load j; to_string writes six decimals, so point 100 reads
    // "25.000000".
    for (int j = 1; j <= 100; ++j) lines += std::to_string(j) + " " + std::to_string(j * 0.25) + " " + std::to_string(j) + "\n";
    Block b(lines + "END\n", "LRFD LOADS");
    // The LRFD readers are called with no option set.
    test::Expect_Result_Matches_Status(Read_LRFD_Loads());
    ASSERT_FALSE(Run_Failed()) << b.in.report();
    EXPECT_EQ(b.next_line(), "END");
    EXPECT_EQ(ld().Num_LRFD_Load_Groups, 3);
    EXPECT_EQ(ld().LRFD_Group_Load_Type[1], 1);
    EXPECT_EQ(ld().LRFD_Group_Load_Type[2], 5);
    EXPECT_EQ(ld().LRFD_Group_Load_Type[3], 13);
    EXPECT_EQ(ld().LRFD_Unfactored_Loads[1][kLRFDShear], 10.0);
    EXPECT_EQ(ld().LRFD_Unfactored_Loads[1][kLRFDMoment], 100.0);
    EXPECT_EQ(ld().LRFD_Unfactored_Loads[2][kLRFDAxial], -50.0);
    // A count of 0 reads no point lines; the next line is taken as group 2.
    EXPECT_EQ(ld().LRFD_Group_Num_Dist_Points[1], 0);
    EXPECT_EQ(ld().LRFD_Group_Num_Dist_Points[2], 3);
    EXPECT_EQ(ld().LRFD_Group_Dist_Depth[2][2], 1.5);   // inches as entered, never scaled
    EXPECT_EQ(ld().LRFD_Group_Dist_Load[2][3], 0.0);
    // All 100 points that the count admits are stored.
    EXPECT_EQ(ld().LRFD_Group_Num_Dist_Points[3], 100);
    // 100 x 0.25 = 25, at the top of the range the count admits.
    EXPECT_EQ(ld().LRFD_Group_Dist_Depth[3][100], 25.0);
    EXPECT_EQ(ld().LRFD_Group_Dist_Load[3][100], 100.0);
    EXPECT_EQ(b.in.messages(), "Reading LRFD unfactored load data\n");
}

TEST(ReadLRFDFactorsAndCases, CombinationsNamesAndResistanceFactors) {
    Block b("2\n"
            "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 -1\n"
            "  Strength I: 1.25 DL + 1.75 LL  \n"
            "2 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0.5 0.9 0.85\n"
            "Strength III\n"
            "END\n",
            "LRFD FACTORS AND CASES");
    test::Expect_Result_Matches_Status(Read_LRFD_Factors_And_Cases());
    ASSERT_FALSE(Run_Failed()) << b.in.report();
    EXPECT_EQ(b.next_line(), "END");
    EXPECT_EQ(ld().Num_LRFD_Combinations, 2);
    // Load factors are indexed by their column, 1 to 13.
    EXPECT_EQ(ld().LRFD_Load_Factors[1][1], 1.25);
    EXPECT_EQ(ld().LRFD_Load_Factors[1][2], 1.75);
    EXPECT_EQ(ld().LRFD_Load_Factors[2][5], 1.4);
    EXPECT_EQ(ld().LRFD_Load_Factors[2][13], 0.5);
    EXPECT_EQ(ld().LRFD_Resistance_Factors[1][kResistMoment], 0.75);   // 0 and -1 take the default
    EXPECT_EQ(ld().LRFD_Resistance_Factors[1][kResistShear], 0.75);
    // Combination 2 keeps the 0.9 and 0.85 it gave.
    EXPECT_EQ(ld().LRFD_Resistance_Factors[2][kResistMoment], 0.9);
    EXPECT_EQ(ld().LRFD_Resistance_Factors[2][kResistShear], 0.85);
    // trimmed() drops only the trailing spaces: the leading two of the name line stay.
    EXPECT_EQ(ld().LRFD_Combination_Names[1].trimmed(), "  Strength I: 1.25 DL + 1.75 LL");
    EXPECT_EQ(ld().LRFD_Combination_Names[2].trimmed(), "Strength III");
    // Equality, trailing space included.
    EXPECT_EQ(b.in.messages(), "Reading LRFD load and resistance factor data \n");
}

// ---------------------------------------------------------------- errors

struct ErrorCase {
    const char* name;
    const char* keyword;
    int units;
    void (*set_options)();
    // No END: each case stops at its error, so the reader never needs it.
    std::string lines;
    // 100 plus the input error number; 153 is error 53.
    int status;
    std::string report;   // the message block as written to the report
    // false for the LRFD errors, whose blocks go to the report only.
    bool in_messages;     // the same block written to the run-message file
};

// For cases that need no option set.
void No_Options() {}
void Dist_One() { edit_options().b_UseDistributedLoading_One = true; }
void Dist_All() { edit_options().b_UseDistributedLoading_All = true; }
void Move_One() { edit_options().b_UseSoilMovement_One = true; }
// Per-case soil movements read one profile for each case, so the case count is set too.
void Move_All_Two_Cases() {
    edit_options().b_UseSoilMovement_All = true;
    edit_loading().Num_Load_Cases = 2;
}
// ALL together with LRFD is refused with error 78.
void Move_All_With_LRFD() {
    edit_options().b_UseSoilMovement_All = true;
    edit_options().b_UseLRFD = true;
}

// m is the count as read.
std::string Block53(int m) {
    return "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = " +
           std::to_string(m) + "\nThe number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
}
// `count` is text, so that "-1" can be given as read.
std::string Block91(const std::string& count, const char* block, const char* range) {
    return "\n\n**** Input Data Error No. 91 ****\n\nThe count " + count + " read in block " + block +
           " must lie between " + range + ".\n\n";
}
// The LRFD blocks below open with five asterisks and end with three newlines; the others have four
// asterisks and two newlines.
const std::string kBlock78 =
    "\n\n**** Input Data Error No. 78 ****\n\nSoil movements for each loading case cannot be used with LRFD load "
    "combinations; give one profile for all cases.\n\n";
std::string Block94(int n) {
    return "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of the valid range of "
           "1 to 100.\n\nNumber of LRFD load combinations input is " + std::to_string(n) + "\n\n\n";
}
const std::string kBlock78Distributed =
    "\n\n**** Input Data Error No. 78 ****\n\nDistributed lateral loads of the LOADING block cannot be used with LRFD "
    "load combinations; give them with the LRFD load groups.\n\n";
const std::string kBlock94None =
    "\n\n***** Input Data Error No. 94 *****\n\nA full LRFD analysis needs the load combinations of LRFD FACTORS AND "
    "CASES.\n\nNumber of LRFD load combinations input is 0\n\n\n";
std::string Block98(int n) {
    return "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is " + std::to_string(n) +
           "\nThis is outside of the valid range to 1 to 100\n\n\n";
}
// k is the load group and m its point count; the range admits 0 or 2 to 100, so a count of 1 is
// refused.
std::string Block95(int k, int m) {
    return "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD load number " +
           std::to_string(k) + " is outside of the valid range of 0 or 2 to 100.\n\nThe input number of distributed "
           "load points is " + std::to_string(m) + "\n\n\n";
}
// i is the number of the combination whose 13 load factors are all zero.
std::string Block72(int i) {
    return "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are zero.\n\nThe "
           "number of the LRFD load combination in error is " + std::to_string(i) + "\n\n\n";
}
// Each string follows the combination number at 555. The 13 factors come first, then resistance
// factors of 0.9, then the name line; kZeroFactors has all 13 factors at zero, kSomeFactors has a
// first factor of 1.
const char* kZeroFactors = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nname\n";
const char* kSomeFactors = " 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nname\n";

// Under ALL a count of 0 is accepted in LOADING but refused in SOIL MOVEMENTS: the case-2 row
// gives Block53(0).
const ErrorCase kErrors[] = {
    {"LOADING 101 cases", "LOADING", IUNITS_USCS, No_Options, "101\n", 191,
     Block91("101", "LOADING", "0 and 100"), true},
    {"LOADING negative count", "LOADING", IUNITS_USCS, No_Options, "-1\n", 191,
     Block91("-1", "LOADING", "0 and 100"), true},
    {"ONE profile of 51 points", "LOADING", IUNITS_USCS, Dist_One, "1\n1 1 1 0 0 1\n51\n", 191,
     Block91("51", "LOADING", "0 and 50"), true},
    {"ALL profile of 51 points", "LOADING", IUNITS_USCS, Dist_All, "2\n1 1 1 0 0 1\n2 1 1 0 0 1\n0\n51\n", 191,
     Block91("51", "LOADING", "0 and 50"), true},
    {"soil movement 1 point", "SOIL MOVEMENTS", IUNITS_USCS, Move_One, "1\n1 0 0\n", 153, Block53(1), true},
    {"soil movement 101 points", "SOIL MOVEMENTS", IUNITS_USCS, Move_One, "101\n", 153, Block53(101), true},
    {"soil movement of case 2", "SOIL MOVEMENTS", IUNITS_SI, Move_All_Two_Cases, "2\n1 0 0\n2 1 0\n0\n", 153,
     Block53(0), true},
    {"per-case soil movements with LRFD", "SOIL MOVEMENTS", IUNITS_USCS, Move_All_With_LRFD, "2\n1 0 0\n2 1 0\n", 178,
     kBlock78, true},
    {"no combination", "LRFD FACTORS AND CASES", IUNITS_USCS, No_Options, "0\n", 194, Block94(0), false},
    {"101 combinations", "LRFD FACTORS AND CASES", IUNITS_USCS, No_Options, "101\n", 194, Block94(101), false},
    {"no load group", "LRFD LOADS", IUNITS_USCS, No_Options, "0\n", 198, Block98(0), false},
    {"101 load groups", "LRFD LOADS", IUNITS_USCS, No_Options, "101\n", 198, Block98(101), false},
    {"load group out of order", "LRFD LOADS", IUNITS_USCS, No_Options, "2\n1 1 0 0 0 0\n3 1 0 0 0 0\n", 197,
     "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD loading\n\nInput load "
     "number is 3 and the expected load number is 2\n\n\n",
     false},
    {"one distributed-load point", "LRFD LOADS", IUNITS_USCS, No_Options, "1\n1 1 0 0 0 1\n", 195, Block95(1, 1),
     false},
    {"101 distributed-load points", "LRFD LOADS", IUNITS_USCS, No_Options, "2\n1 1 0 0 0 0\n2 1 0 0 0 101\n", 195,
     Block95(2, 101), false},
    {"distributed-load point out of order", "LRFD LOADS", IUNITS_USCS, No_Options, "1\n1 1 0 0 0 3\n1 0 1\n3 1 1\n",
     196,
     "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD distributed load 1\n\n"
     "Input distributed load point is 3\n and the expected point number is 2\n\n\n",
     false},
};

TEST(LoadingBlocks, NumberedErrors) {
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE(c.name);
        Block b(c.lines, c.keyword, c.units);
        // After the Block, whose reset would clear what it sets.
        c.set_options();
        const std::string kw = c.keyword;
        // The keyword chooses the reader; any other keyword goes to the LRFD factors reader.
        if (kw == "LOADING") test::Expect_Result_Matches_Status(Read_PileHead_Loading());
        else if (kw == "SOIL MOVEMENTS") test::Expect_Result_Matches_Status(Read_Soil_Movements());
        else if (kw == "LRFD LOADS") test::Expect_Result_Matches_Status(Read_LRFD_Loads());
        else test::Expect_Result_Matches_Status(Read_LRFD_Factors_And_Cases());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::string report = b.in.report();
        // The identifier is the error number with "INP000" before it: a status of 191 gives
        // "INP00091".
        const std::string id = "INP000" + std::to_string(c.status - 100);
        // The block, then the premature-end line of its identifier, each once.
        EXPECT_EQ(report, c.report + "\n\nKavro ended prematurely due to input error number " + id + "\n");
        // Compared both ways: a block found in the message file where in_messages is false fails
        // too.
        EXPECT_EQ(b.in.messages().find(c.report) != std::string::npos, c.in_messages) << b.in.messages();
    }
}

// Every combination is read and tested; the block ends with the status set.
TEST(LoadingBlocks, ZeroLoadFactorsNameEveryCombination) {
    // Combinations 2 and 4 have only zero factors.
    std::string lines = "5\n";
    // (i == 2 || i == 4) picks the zero factors.
    for (int i = 1; i <= 5; ++i) lines += std::to_string(i) + (i == 2 || i == 4 ? kZeroFactors : kSomeFactors);
    Block b(lines + "END\n", "LRFD FACTORS AND CASES");
    test::Expect_Result_Matches_Status(Read_LRFD_Factors_And_Cases());
    // The status is set to 100 + 72, yet the reading goes on to the end of the block.
    EXPECT_EQ(run_status().i_Error_Code, 172);
    EXPECT_EQ(b.next_line(), "END");
    EXPECT_EQ(ld().Num_LRFD_Combinations, 5);
    // Combination 5, read after both errors.
    EXPECT_EQ(ld().LRFD_Load_Factors[5][1], 1.0);
    const std::string premature = "\n\nKavro ended prematurely due to input error number INP00072\n";
    // One block and one premature-end line for each bad combination, in order.
    EXPECT_EQ(b.in.report(), Block72(2) + premature + Block72(4) + premature);
}

// ---------------------------------------------------------- thrust list

struct ThrustCase {
    const char* name;
    int units;
    bool lrfd;
    // Indexed from case or group 1; the source is chosen by `lrfd`.
    std::vector<double> axial;   // of the loading cases, or of the LRFD groups
    // The expected list: ascending, each value once.
    std::vector<double> list;
};
// US values are pounds, stored in the list as kips (100000 becomes 100); SI values are taken as
// given. Repeats are dropped and the list is sorted, so {3, -1, 2, -1, 3} gives {-1, 2, 3}.
const ThrustCase kThrusts[] = {
    {"US pounds to kips, repeats dropped", IUNITS_USCS, false, {100000, 50000, 100000, 0}, {0, 50, 100}},
    {"SI as read, negative first", IUNITS_SI, false, {3, -1, 2, -1, 3}, {-1, 2, 3}},
    {"all alike", IUNITS_SI, false, {5, 5, 5}, {5}},
    {"one case", IUNITS_USCS, false, {2500}, {2.5}},
    {"no case", IUNITS_USCS, false, {}, {}},
    {"LRFD groups, SI", IUNITS_SI, true, {10, 10, 20, 30}, {10, 20, 30}},
    {"LRFD groups, US unfactored pounds", IUNITS_USCS, true, {30000, -1000}, {-1, 30}},
    // pounds / 1000, not pounds * 0.001: 700 * 0.001 is one unit above 0.7
    {"US pounds whose kips are not exact", IUNITS_USCS, false, {1900, 700, 9}, {0.009, 0.7, 1.9}},
    {"LRFD groups, kips not exact", IUNITS_USCS, true, {2300, 700}, {0.7, 2.3}},
};

TEST(AxialThrustList, AscendingWithoutRepeats) {
    for (const ThrustCase& c : kThrusts) {
        SCOPED_TRACE(c.name);
        // No block file is opened here, so the bare reset is enough.
        Reset_Job_Model();
        Loading& l = edit_loading();
        edit_options().IUNITS = c.units;
        edit_options().b_UseLRFD = c.lrfd;
        l.Axial_Thrust_List.fill(-7.0);   // a list left over: every entry is rewritten
        const int n = static_cast<int>(c.axial.size());
        for (int i = 1; i <= n; ++i) {
            if (c.lrfd) l.LRFD_Unfactored_Loads[i][kLRFDAxial] = c.axial[i - 1];
            else l.LoadCase_Table[i][kAxialLoadColumn] = c.axial[i - 1];
            // The other source holds other values that must not be taken.
            if (c.lrfd) l.LoadCase_Table[i][kAxialLoadColumn] = 1e9;
            else l.LRFD_Unfactored_Loads[i][kLRFDAxial] = 1e9;
        }
        (c.lrfd ? l.Num_LRFD_Load_Groups : l.Num_Load_Cases) = n;
        (c.lrfd ? l.Num_Load_Cases : l.Num_LRFD_Load_Groups) = n;
        Build_Thrust_List_After_End();
        ASSERT_EQ(l.Num_Axial_Thrusts, static_cast<int>(c.list.size()));
        // Runs to kMaxAxialThrusts, so stale -7 entries past the count would fail.
        for (int i = 1; i <= kMaxAxialThrusts; ++i) {
            const double want = i <= l.Num_Axial_Thrusts ? c.list[i - 1] : 0.0;
            EXPECT_EQ(l.Axial_Thrust_List[i], want) << i;
        }
    }
}


// ------------------------------------------------------- whole input files

namespace whole {

using test::JobDir;

// Reads the input only; the analysis itself is not run.
int Run_Input(const JobDir& job, const std::string& body) { return test::Run_Input_Only(job, body); }

// Fixed solver settings, with `extra` inserted just before END OPTIONS; the units default to USCS.
std::string Opts(const std::string& extra = "", const char* units = "USCS") {
    return std::string("OPTIONS\nUnits ") + units +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\n" +
           extra + "END OPTIONS\n";
}

// One elastic section 50 long, so that the thrust list is built after END.
const std::string kSection = "SECTIONS\n1\n1\n11\n50\n2\n29000000\n24\n24\n113.1\n113.1\n1017.9\n1017.9\n";
// Three groups with axial loads of 20000, 20000 and -4000 lbs and no distributed points, plus one
// combination whose only nonzero factors are 1.25 and 1.75 in the first two columns.
const std::string kLRFD = "LRFD LOADS\n3\n1 1 10 0 20000 0\n2 2 5 0 20000 0\n3 5 1 0 -4000 0\n"
                          "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";

std::string Block99(const std::string& line) {
    // The line is echoed padded with spaces to 256 columns, as the report writes it.
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" + line +
           std::string(256 - line.size(), ' ') + "\n\n\n";
}

struct FileCase {
    const char* name;
    std::string body;
    // 0 on success, 100 plus the error number, or a negative warning code such as -367.
    int result;
    std::string text;   // in the report ("": not checked)
};

// A type-9 case is accepted in an EI-only job but not run; in an LRFD job it ends with warning
// -367. Per-case soil movements are refused even when LRFD is set in a later OPTIONS block.
const FileCase kFiles[] = {
    {"load type 6 in a full analysis", Opts() + "LOADING\n2\n1 1 10 0 0 1\n2 6 10 0 0 1\nEND\n", 199,
     Block99("2 6 10 0 0 1")},
    {"load type 0 in an analysis without the option line", Opts() + "LOADING\n1\n1 0 10 0 0 1\nEND\n", 199,
     Block99("1 0 10 0 0 1")},
    {"load type 9 in an EI-only job runs no case", Opts("ComputeEIOnly YES\n") + "LOADING\n1\n1 9 10 0 0 1\nEND\n", 0,
     ""},
    // The case is not run either, and the job says so (warning -367).
    {"load type 9 in an LRFD job is not read", Opts("UseLRFD YES\n") + "LOADING\n1\n1 9 10 0 0 1\n" + kLRFD + "END\n",
     -367,
     "loading cases of LOADING: the loading case of LOADING is not run.\n"
     "Loading case 1 (load type 9, Load 1 = 10.000, Load 2 = 0.000, axial load 0.000 lbs): not run\n"},
    {"per-case soil movements, LRFD given later", Opts("UseSoilMovement ALL\n") + "OPTIONS\nUseLRFD YES\nEND OPTIONS\nEND\n",
     178, kBlock78},
    {"one soil-movement profile with LRFD", Opts("UseLRFD YES\nUseSoilMovement ONE\n") +
                                                "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n" + kLRFD + "END\n",
     0, ""},
    // The LOADING block's distributed loads would be echoed and never applied.
    {"distributed loads ONE with LRFD",
     Opts("UseLRFD YES\nUseDistributedLoading ONE\n") + "LOADING\n1\n1 1 10 0 0 1\n2\n1 0 1\n2 10 1\n" + kLRFD + "END\n",
     178, kBlock78Distributed},
    {"distributed loads ALL with LRFD",
     Opts("UseLRFD YES\nUseDistributedLoading ALL\n") + "LOADING\n1\n1 1 10 0 0 1\n0\n" + kLRFD + "END\n", 178,
     kBlock78Distributed},
    // Without combinations no case would run and every combination "passed".
    {"LRFD analysis without combinations",
     Opts("UseLRFD YES\n") + "LRFD LOADS\n1\n1 1 10 0 0 0\nEND\n", 194, kBlock94None},
    {"LRFD EI-only run needs no combinations",
     Opts("ComputeEIOnly YES\nUseLRFD YES\n") + "LRFD LOADS\n1\n1 1 10 0 0 0\nEND\n", 0, ""},
    {"zero load factors end the reading after the block",
     Opts("UseLRFD YES\n") + "LRFD FACTORS AND CASES\n1\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nx\nTITLE\nEND\n", 172,
     Block72(1)},
};

TEST(LoadingFiles, EndAsExpected) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        // A fresh job directory for each case.
        JobDir job;
        EXPECT_EQ(Run_Input(job, c.body), c.result) << job.report();
        // Cases with no expected text check only the result.
        if (c.text.empty()) continue;
        EXPECT_NE(job.report().find(c.text), std::string::npos) << job.report();
    }
}

// Once the whole file is read, each case's load type names its head
// condition, in the order of the cases.
TEST(LoadingFiles, LoadTypesNameTheHeadConditions) {
    JobDir job;
    // The cases give load types 5, 3, 1, 4, 2 in that order.
    ASSERT_EQ(Run_Input(job, Opts() + "LOADING\n5\n1 5 0.1 0 0 1\n2 3 10 1e9 0 1\n3 1 10 0 0 1\n4 4 0.1 0 0 1\n"
                                      "5 2 10 0 0 1\nEND\n"),
              0)
        << job.report();
    // The load types map as 1 shear and moment, 2 shear and slope, 3 shear and rotational
    // stiffness, 4 deflection and moment, 5 deflection and slope.
    const Head_Condition want[] = {Head_Condition::Deflection_Slope, Head_Condition::Shear_Rotational_Stiffness,
                                   Head_Condition::Shear_Moment, Head_Condition::Deflection_Moment,
                                   Head_Condition::Shear_Slope};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(ld().i_Load_Type[c], want[c - 1]) << c;
}

TEST(LoadingFiles, ThrustListAfterEnd) {
    JobDir job;
    // US loading cases: kips from pounds.
    ASSERT_EQ(Run_Input(job, Opts() + kSection +
                                 "LOADING\n3\n1 1 10 0 40000 1\n2 1 10 0 -5000 1\n3 1 10 0 40000 1\nEND\n"),
              0) << job.report();
    // 40000, -5000 and 40000 lbs become 40 and -5 kips; the repeat is dropped and the list is
    // ascending.
    ASSERT_EQ(ld().Num_Axial_Thrusts, 2);
    EXPECT_EQ(ld().Axial_Thrust_List[1], -5.0);
    EXPECT_EQ(ld().Axial_Thrust_List[2], 40.0);

    // LRFD, EI only: the unfactored axial loads of the groups, not of the cases.
    ASSERT_EQ(Run_Input(job, Opts("ComputeEIOnly YES\nUseLRFD YES\n") + kSection + "LOADING\n1\n1 1 10 0 99000 1\n" +
                                 kLRFD + "END\n"),
              0)
        << job.report();
    // The groups give 20, 20 and -4 kips, which leaves two entries; the LOADING case's 99000 lbs
    // is not taken.
    ASSERT_EQ(ld().Num_Axial_Thrusts, 2);
    EXPECT_EQ(ld().Axial_Thrust_List[1], -4.0);
    EXPECT_EQ(ld().Axial_Thrust_List[2], 20.0);
    // In a full analysis the set-up puts the combinations' factored axial
    // loads in its place for the run, 1.25 x 20000 + 1.75 x 20000 lbs; the
    // list read stands.
    ASSERT_EQ(Run_Input(job, Opts("UseLRFD YES\n") + kSection + kLRFD + "END\n"), 0) << job.report();
    ASSERT_EQ(ld().Num_Axial_Thrusts, 2);
    // Run_Input reads the input only, so the conversion and set-up that give the run's list are
    // called here.
    Convert_Input_Units_US();
    Settle_Job_Model();
    ASSERT_EQ(run_state().Num_Axial_Thrusts, 1);
    // 25000 + 35000 = 60000 lbs, 60 kips; group 3 (type 5) meets a zero factor in its column.
    EXPECT_EQ(run_state().Axial_Thrust_List[1], 60.0);
    // The set-up writes run_state only and leaves the loading model's list alone.
    EXPECT_EQ(ld().Num_Axial_Thrusts, 2);

    // Interaction diagrams take their thrusts from the input: no list.
    ASSERT_EQ(Run_Input(job, Opts("ComputeInteraction YES\nAASHTO\n") + kSection +
                                 "LOADING\n1\n1 1 10 0 40000 1\nEND\n"),
              0);
    // Even with an axial load of 40000 lbs in the case, the count is 0.
    EXPECT_EQ(ld().Num_Axial_Thrusts, 0);
}

}  // namespace whole

}  // namespace
}  // namespace kavro
