// The curve of each soil model agrees with the model's row: a model resists
// exactly when it has a criterion, prints two curves per depth on sloping
// ground exactly when its criterion has a direction, and no two models share
// a criterion.
#include <set>

#include <gtest/gtest.h>

#include "input/soil_models.h"
#include "soil/soil_model_curves.h"

namespace kavro {
namespace {

TEST(SoilModelCurves, EachModelThatResistsHasItsOwnCriterion) {
    std::set<const PY_Curve_Kind*> seen;
    for (int code = -1; code <= kLastSoilModelRow + 1; ++code) {
        const Soil_Model& m = Soil_Model_Of(code);
        const PY_Curve_Kind* curve = Soil_Model_Curve(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(curve != nullptr, m.gives_resistance) << m.label;
        if (!curve) continue;
        EXPECT_EQ(curve->directional, m.curves_two_directions == 2) << m.label;
        EXPECT_TRUE(seen.insert(curve).second) << m.label << " shares its criterion";
    }
    EXPECT_EQ(seen.size(), 17u);
}

}  // namespace
}  // namespace kavro
