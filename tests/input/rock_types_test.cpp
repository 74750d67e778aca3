// The rock types of the massive-rock criterion and the store of their
// Hoek-Brown constant into the layers.
#include <gtest/gtest.h>

#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"

namespace kavro {
namespace {

// Rows of the published table of mi by rock type (Hoek and Brown).
struct Named {
    int code;
    const char *rock_class, *name;
    int mi;
};
const Named kNamed[] = {
    {1, "sedimentary", "anhydrite", 12},  {4, "sedimentary", "claystones", 4},  {10, "sedimentary", "sandstones", 17},
    {15, "sedimentary", "sparitic limestones", 10}, {17, "metamorphic", "gneiss", 28},
    {25, "metamorphic", "slates", 7},     {34, "igneous", "gabbro", 27},       {35, "igneous", "granite", 32},
    {42, "igneous", "tuff", 13},
};

TEST(RockTypes, NamedRocks) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.code);
        const Rock_Type* r = Rock_Type_Of(n.code);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->rock_class, n.rock_class);
        EXPECT_EQ(r->name, n.name);
        EXPECT_EQ(r->mi, n.mi);
        EXPECT_FALSE(r->user_defined);
    }
}

TEST(RockTypes, UserDefinedCodesGiveMiOnly) {
    for (int k = kFirstUserRockType; k <= kNumRockTypes; ++k) {
        const Rock_Type* r = Rock_Type_Of(k);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->user_defined);
        EXPECT_EQ(r->mi, k - 39);
    }
    EXPECT_EQ(Rock_Type_Of(43)->mi, 4);
    EXPECT_EQ(Rock_Type_Of(71)->mi, 32);
    for (int k : {-1, 0, 72, 1000}) EXPECT_EQ(Rock_Type_Of(k), nullptr) << k;
}

TEST(RockTypes, MiOfTheLayer) {
    struct Case {
        int rock_type;
        double top_before, want;
    };
    const Case cases[] = {
        {35, 0.0, 32.0},
        {43, 9.0, 4.0},
        // Outside the table: whatever the top point holds.
        {0, 7.5, 7.5},
        {72, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rock_type);
        Reset_Storage(edit_soil_profile());
        SoilProfile& sp = edit_soil_profile();
        sp.Layer_Rock_Type[3] = c.rock_type;
        sp.Layer_Rock_Type[4] = 1;   // the bottom point's type is not read
        sp.Layer_HB_mi[3] = c.top_before;
        sp.Layer_HB_mi[4] = -1.0;
        EXPECT_EQ(Layer_Rock_mi(2), c.want);
        EXPECT_EQ(sp.Layer_HB_mi[4], -1.0);   // read, never written
    }
    Reset_Storage(edit_soil_profile());
}

}  // namespace
}  // namespace kavro
