#include <gtest/gtest.h>

#include "engine/ui/system/inspect.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

struct Shape {
    const char* name;
    IVec2 window;
};

const Shape kShapes[] = {{"9x16", {540, 960}}, {"9x21", {540, 1260}}, {"3x4", {720, 960}}};

class LayoutTest : public testing::TestWithParam<std::tuple<Tour, Shape>> {};

TEST_P(LayoutTest, NothingIsCutOverlappingOffScreenOrTooSmall) {
    const auto& [tour, shape] = GetParam();
    Walk(tour, shape.window, [](Driver&, const std::string& screen) {
        EXPECT_FALSE(ui::VisibleItems().empty()) << screen;
        for (const std::string& fault : ui::AuditLayout()) ADD_FAILURE() << screen << ": " << fault;
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         testing::Combine(testing::ValuesIn(AllTours()), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace wt::playtest
