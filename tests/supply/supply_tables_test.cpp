// Checks on the supply design tables: row counts, key rows and the relations the windows rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "supply/fixture_table_rows.h"
#include "supply/indoor_pipe_materials.h"
#include "supply/residential_categories.h"
#include "supply/supply_building_types.h"
#include "supply/supply_fixture_table.h"

namespace {

// Pins the design tables the windows read: named fixture rows, usage coefficients per building
// type, building types with their method and α, pipe materials with sizes and temperature factors,
// and residential categories. Values are held as text, so comparisons use EXPECT_STREQ, and a type
// without coefficients yields nullptr. Loops over whole tables also assert relations the windows
// rely on, such as each initial flow matching its equivalent times the drainage factor and no size
// label repeating within a material.
TEST(SupplyTables, FixtureRowsAndUsageCoefficients) {
    EXPECT_STREQ(supply::kSupplyFixtures[supply::kFlushValveRow].name, "自闭式冲洗阀大便器");
    EXPECT_STREQ(supply::kSupplyFixtures[supply::kFlushValveRow].equivalent, "6.00");
    EXPECT_STREQ(supply::kSupplyFixtures[22].name, "家用洗衣机水嘴");
    // Public bath (type 8), as the window writes it row by row.
    const char* bath[23] = {"0.15", "0.15", "0.80", "0.80", "0.50", "0.50", "1.00", "1.00",
                            "1.00", "1.00", "0.20", "0.02", "0.10", "1.00", "1.00", "1.00",
                            "1.00", "1.00", "1.00", "1.00", "0.30", "1.00", "1.00"};
    // All 23 rows are compared, so a row inserted or dropped fails at the first coefficient it
    // shifts.
    for (std::size_t row = 0; row < 23; ++row)
        EXPECT_STREQ(supply::supplyUsageCoefficient(8, row), bath[row]) << row;
    // Canteen (type 11): only rows 0 to 2 differ.
    for (std::size_t row = 0; row < 23; ++row) {
        const char* expected = row == 0 ? "0.50" : row <= 2 ? "0.70" : "1.00";
        EXPECT_STREQ(supply::supplyUsageCoefficient(11, row), expected) << row;
    }
    EXPECT_STREQ(supply::supplyUsageCoefficient(7, 15), "0.33");
    EXPECT_STREQ(supply::supplyUsageCoefficient(10, 20), "0.60");
    // Types 6 and 12 have no coefficients and return nullptr, so a caller must test the pointer
    // before printing or parsing it.
    EXPECT_EQ(supply::supplyUsageCoefficient(6, 0), nullptr);
    EXPECT_EQ(supply::supplyUsageCoefficient(12, 0), nullptr);
}

TEST(SupplyTables, InitialFixtureRowsFlowsFollowDrainageFactor) {
    for (const auto& row : supply::kInitialFixtureRows) {
        // The tolerance is half a unit in the second decimal; the extra 1e-9 keeps an exact half
        // from failing on binary error.
        const double flow = std::strtod(row.equivalent, nullptr) * supply::kDrainageFlowPerEquivalent;
        EXPECT_NEAR(flow, std::strtod(row.flow, nullptr), 0.005 + 1e-9) << row.name;
    }
}

TEST(SupplyTables, BuildingTypes) {
    EXPECT_STREQ(supply::kSupplyBuildingTypes[2].name, "办公楼、商场");
    EXPECT_STREQ(supply::kSupplyBuildingTypes[2].alpha, "1.5");
    EXPECT_STREQ(supply::kSupplyBuildingTypes[6].alpha, "3.0");
    EXPECT_STREQ(supply::kSupplyBuildingTypes[supply::kResidentialBuildingType].name, "住宅建筑");
    // Types 0 to 6 use the square-root method and carry α, types 7 to 11 use the percentage
    // method, and type 12 is residential; both of the latter kinds have an empty α.
    for (int p = 0; p < 13; ++p) {
        const auto method = p < 7    ? supply::FlowMethod::SquareRoot
                            : p < 12 ? supply::FlowMethod::Percentage
                                     : supply::FlowMethod::Residential;
        EXPECT_EQ(supply::kSupplyBuildingTypes[p].method, method) << p;
        EXPECT_EQ(std::string(supply::kSupplyBuildingTypes[p].alpha).empty(), p >= 7) << p;
    }
}

TEST(SupplyTables, IndoorPipeMaterials) {
    struct Expect {
        const char* name;
        const char* c;
        std::size_t sizes;
        const char* firstSize;
        const char* firstDiameter;
        std::size_t temperatures;
        std::size_t defaultTemperature;
        bool selectable;
    };
    const Expect expected[] = {
        {"钢衬塑复合管", "140", 13, "DN15", "12.8", 10, 0, true},
        {"PP-R冷水管PN1.0MPa", "140", 9, "De20", "15.4", 4, 1, true},
        {"PP-R冷水管PN1.25MPa", "140", 9, "De20", "15.4", 4, 1, true},
        {"PP-R冷水管PN1.6MPa", "140", 9, "De20", "15.4", 4, 1, true},
        {"PP-R热水管PN2.5MPa", "140", 6, "De20", "13.2", 1, 0, false},
        {"不锈钢管", "130", 9, "DN15", "12.80", 10, 0, true},
        {"普通钢管", "100", 29, "DN15", "14.75", 1, 0, false},
        {"建筑给水铜管", "130", 9, "DN15", "13.60", 1, 0, false},
        {"氯化聚氯乙烯给水管", "140", 12, "De20", "16", 1, 0, false},
        {"ABS给水管PN1.6MPa", "140", 15, "De16", "12.1", 1, 0, false},
    };
    // expected is indexed by m and has ten rows, so a longer material table would read past it.
    // The ASSERT on the size count stops the whole test before sizes[0] or later indexes are read
    // from a table of the wrong length.
    for (std::size_t m = 0; m < supply::kIndoorPipeMaterials.size(); ++m) {
        const auto& row = supply::kIndoorPipeMaterials[m];
        const auto& e = expected[m];
        EXPECT_STREQ(row.name, e.name);
        EXPECT_STREQ(row.c, e.c);
        ASSERT_EQ(row.sizes.size(), e.sizes) << e.name;
        EXPECT_STREQ(row.sizes[0].label, e.firstSize);
        EXPECT_STREQ(row.sizes[0].innerDiameter, e.firstDiameter);
        // temperatures is dereferenced unchecked, so every material must point to a table. The
        // single-row tables are exactly the non-selectable ones.
        EXPECT_EQ(row.temperatures->rows.size(), e.temperatures) << e.name;
        EXPECT_EQ(row.temperatures->defaultPosition, e.defaultTemperature);
        EXPECT_EQ(row.temperatures->selectable, e.selectable);
        std::set<std::string> labels;
        for (const auto& s : row.sizes) {
            EXPECT_GT(std::strtod(s.innerDiameter, nullptr), 0.0) << s.label;
            // insert reports false in .second when the label is already present, which is how a
            // repeated size is caught.
            EXPECT_TRUE(labels.insert(s.label).second) << "duplicate " << s.label;
        }
        // No material lists DN125; the steel sizes below jump from DN100 at index 8 to DN150 at
        // index 9.
        EXPECT_EQ(labels.count("DN125"), 0u) << e.name;
    }
    const auto& defaultMaterial = supply::kIndoorPipeMaterials[supply::kIndoorDefaultMaterial];
    // The default material and size indexes must land on De25, whose inner diameter is the text
    // 19.4.
    EXPECT_STREQ(defaultMaterial.sizes[supply::kIndoorDefaultSize].label, "De25");
    EXPECT_STREQ(defaultMaterial.sizes[supply::kIndoorDefaultSize].innerDiameter, "19.4");
    const auto& steel = supply::kIndoorPipeMaterials[6].sizes;
    EXPECT_STREQ(steel[8].label, "DN100");
    EXPECT_STREQ(steel[9].label, "DN150");
    EXPECT_STREQ(steel[21].label, "DN1000");
    EXPECT_STREQ(steel[22].label, "DN1200");
    EXPECT_STREQ(steel[28].label, "DN2000");
    // Factors are spot-checked at both ends: the first row of material 1 and the tenth, last row
    // of material 0.
    EXPECT_STREQ(supply::kIndoorPipeMaterials[1].temperatures->rows[0].factor, "1.061");
    EXPECT_STREQ(supply::kIndoorPipeMaterials[0].temperatures->rows[9].factor, "0.72");
}

TEST(SupplyTables, ResidentialCategories) {
    EXPECT_STREQ(supply::kResidentialCategories[0].quota, "130");
    // The values are text, so 3.0 must keep its trailing zero to match.
    EXPECT_STREQ(supply::kResidentialCategories[0].hourlyCoefficient, "3.0");
    EXPECT_STREQ(supply::kResidentialCategories[1].persons, "3.5");
    EXPECT_STREQ(supply::kResidentialCategories[3].quota, "320");
    EXPECT_STREQ(supply::kResidentialCategories[3].hourlyCoefficient, "2.3");
}

}  // namespace
