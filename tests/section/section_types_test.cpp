#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "section/section_types.h"
#include "section_fixture.h"

namespace kavro {
namespace {

class SectionTypesTest : public test::SectionFixture {};

// The slice shape each type leaves for its bending computation, as the
// section driver's table gives it; the corner chamfer of a square
// prestressed pile decides between outline and plain square.
TEST_F(SectionTypesTest, ShapeWhenTheBendingComputationStarts) {
    using P = Slice_Shape;
    struct Case { int type; double chamfer; Slice_Shape shape; };
    const Case cases[] = {
        {0, 0, P::Square},     {1, 0, P::Round},          {2, 0, P::Cased},        {3, 0, P::Cased_Core},
        {4, 0, P::Steel_Pipe}, {5, 0, P::Round},          {6, 0, P::Round_Core},   {7, 1.5, P::Outline},
        {7, 0, P::Square},     {8, 1.5, P::Outline_Cores}, {8, 0, P::Square_Core}, {9, 0, P::Outline},
        {10, 0, P::Outline_Cores},
    };
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    edit_pile_sections().Num_Sections = 1;
    SectionRecord& sec = edit_pile_sections().Section_Record[1];
    for (const Case& c : cases) {
        Reset_Storage(run_status());
        sec.Section_Type = c.type;
        sec.Corner_Chamfer = c.chamfer;
        Compute(1);   // ends at the type's set-up, after the shape is set
        const SectionWorkingSet& w = section_working_set();
        EXPECT_EQ(w.Geometry.Section_Shape_Code, c.shape) << c.type << " chamfer " << c.chamfer;
    }
}

// Types 11 to 14 keep the slice shape of the section before them.
TEST_F(SectionTypesTest, TypesWithoutSlicesKeepTheShape) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    for (int type : {11, 12, 13, 14}) {
        SectionWorkingSet& w = section_working_set();
        w.Geometry.Section_Shape_Code = Slice_Shape::Outline_Cores;
        edit_pile_sections().Section_Record[1].Section_Type = type;
        Reset_Storage(run_status());
        Compute(1);
        EXPECT_EQ(w.Geometry.Section_Shape_Code, Slice_Shape::Outline_Cores) << type;
    }
}

// Another section's chamfer never reaches a section that has none.
TEST_F(SectionTypesTest, ChamferIsClearedForEverySection) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    section_working_set().Geometry.Corner_Chamfer = 2.0;
    edit_pile_sections().Section_Record[1].Section_Type = 9;
    Compute(1);
    EXPECT_EQ(section_working_set().Geometry.Corner_Chamfer, 0.0);
}

// A reinforced section after a prestressed one does not inherit its prestrains.
TEST_F(SectionTypesTest, PrestrainsAreClearedForEverySection) {
    Job(IUNITS_USCS, i_Analysis_EI_Only, {100.0});
    section_working_set().Concrete_Prestrain = 0.0004;
    section_working_set().Steel_Initial_Strain = -0.006;
    edit_pile_sections().Section_Record[1].Section_Type = 1;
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
