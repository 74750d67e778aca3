// The soil model rows: every code finds its own row, and every row can be
// read and shown as the input and the report hold it.
#include <gtest/gtest.h>

#include "input/soil_models.h"

namespace kavro {
namespace {

TEST(SoilModels, EveryCodeFindsItsOwnRowAndOthersNone) {
    for (int code = 1; code <= kLastSoilModelRow; ++code) {
        const Soil_Model& m = Soil_Model_Of(code);
        EXPECT_EQ(m.code, code);
        // The keyword is a ten-character text in the report and the messages.
        EXPECT_LE(m.label.size(), 10u) << m.label;
        for (std::string_view line : m.name) EXPECT_TRUE(line.empty() || line.size() == 16u) << m.label;
        // The layer reader reads at most eight values from a line.
        EXPECT_LE(m.parameters.size(), 8u) << m.label;
        if (m.lines == Layer_Lines::Values) {
            ASSERT_FALSE(m.parameters.empty()) << m.label;
            EXPECT_EQ(m.parameters[0].column, Layer_Column::Unit_Weight) << m.label;
        }
        // A model whose criterion prints curves gives resistance.
        EXPECT_EQ(m.curves_two_directions > 0, m.gives_resistance) << m.label;
    }
    for (int code : {-1, 0, 21, 1000}) {
        EXPECT_EQ(Soil_Model_Of(code).code, 0) << code;
        EXPECT_FALSE(Soil_Model_Of(code).gives_resistance) << code;
    }
    EXPECT_EQ(Soil_Model_Label(Soil_Soft_Clay), "SoftClay");
    EXPECT_EQ(Soil_Model_Label(Soil_Frozen), "Frz Soil");
    EXPECT_EQ(Soil_Model_Label(kLastSoilModelRow), "Undefined");
}

}  // namespace
}  // namespace kavro
