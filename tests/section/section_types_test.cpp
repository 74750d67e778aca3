#include <gtest/gtest.h>

#include "section/section_types.h"
#include "section_fixture.h"

namespace kavro {
namespace {

class SectionTypesTest : public test::SectionFixture {};

// The computation and slice-shape codes each type leaves for its bending
// computation, as the section driver's table gives them; the corner chamfer
// of a square prestressed pile decides between outline and plain square.
TEST_F(SectionTypesTest, CodesWhenTheBendingComputationStarts) {
    struct Case { int type; double chamfer; int calc, shape; };
    const Case cases[] = {
        {0, 0, 1, 1},   {1, 0, 2, 3},  {2, 0, 3, 6},  {3, 0, 4, 7},  {4, 0, 5, 9},
        {5, 0, 6, 3},   {6, 0, 7, 5},  {7, 1.5, 8, 10}, {7, 0, 8, 1}, {8, 1.5, 9, 11},
        {8, 0, 9, 2},   {9, 0, 8, 10}, {10, 0, 9, 11},
    };
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    pile_sections().Num_Sections = 1;
    SectionRecord& sec = pile_sections().Section_Record[1];
    for (const Case& c : cases) {
        Reset_Storage(run_status());
        sec.Section_Type = c.type;
        sec.Corner_Chamfer = c.chamfer;
        Compute(1);   // ends at the type's set-up, after the codes are set
        const SectionWorkingSet& w = section_working_set();
        EXPECT_EQ(w.Section_Calc_Code, c.calc) << c.type << " chamfer " << c.chamfer;
        EXPECT_EQ(w.Geometry.Section_Shape_Code, c.shape) << c.type << " chamfer " << c.chamfer;
    }
}

// Types 11 to 13 have their own computation code and keep the slice shape of
// the section before them; a micropile keeps both.
TEST_F(SectionTypesTest, TypesWithoutSlicesKeepTheShape) {
    struct Case { int type, calc, shape; };
    const Case cases[] = {{11, 12, 11}, {12, 13, 11}, {13, 14, 11}, {14, 9, 11}};
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    for (const Case& c : cases) {
        SectionWorkingSet& w = section_working_set();
        w.Section_Calc_Code = 9;
        w.Geometry.Section_Shape_Code = 11;
        pile_sections().Section_Record[1].Section_Type = c.type;
        Reset_Storage(run_status());
        Compute(1);
        EXPECT_EQ(w.Section_Calc_Code, c.calc) << c.type;
        EXPECT_EQ(w.Geometry.Section_Shape_Code, c.shape) << c.type;
    }
}

// Another section's chamfer never reaches a section that has none.
TEST_F(SectionTypesTest, ChamferIsClearedForEverySection) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    section_working_set().Geometry.Corner_Chamfer = 2.0;
    pile_sections().Section_Record[1].Section_Type = 9;
    Compute(1);
    EXPECT_EQ(section_working_set().Geometry.Corner_Chamfer, 0.0);
}

// A reinforced section after a prestressed one does not inherit its prestrains.
TEST_F(SectionTypesTest, PrestrainsAreClearedForEverySection) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    section_working_set().Concrete_Prestrain = 0.0004;
    section_working_set().Steel_Initial_Strain = -0.006;
    pile_sections().Section_Record[1].Section_Type = 1;
    Compute(1);
    EXPECT_EQ(section_working_set().Concrete_Prestrain, 0.0);
    EXPECT_EQ(section_working_set().Steel_Initial_Strain, 0.0);
}

TEST(SectionTypeTable, RowsAreFoundByTheirCode) {
    for (int t = 0; t <= kMaxSectionType; ++t) {
        const Section_Type* row = Find_Section_Type(t);
        ASSERT_NE(row, nullptr) << t;
        EXPECT_EQ(row->code, t);
        EXPECT_TRUE(row->bending || row->set_up) << t;   // every type computes something
    }
    EXPECT_EQ(Find_Section_Type(-1), nullptr);
    EXPECT_EQ(Find_Section_Type(15), nullptr);
}

}  // namespace
}  // namespace kavro
