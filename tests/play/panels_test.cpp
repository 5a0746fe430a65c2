#include <gtest/gtest.h>

#include "engine/ui/system/inspect.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

bool IsPanel(const Object& object) {
    return object.name == "Panel" || object.name == "Window";
}

/// The layer that darkens the world under what holds `object`, or null: a parent with an active "Dim" child before
/// the branch that leads to `object`.
const Object* DimmedLayerOf(const Object& object) {
    for (const Object* branch = &object; branch->Parent(); branch = branch->Parent()) {
        const Object& layer = *branch->Parent();
        for (const Object* sibling : layer.Children()) {
            if (sibling == branch) break;
            if (sibling->name == "Dim" && sibling->IsActiveInHierarchy()) return &layer;
        }
    }
    return nullptr;
}

bool HoldsAPanel(const Object& layer) {
    for (const Object* child : layer.Children())
        if (child->IsActiveInHierarchy() && (IsPanel(*child) || HoldsAPanel(*child))) return true;
    return false;
}

/// A tap anywhere, or the corner cross that closes a whole screen of panels, belongs to no one panel.
bool BelongsToNoPanel(const Object& control) {
    return control.name == "Close" || control.name == "TapArea" || control.name == "TapToContinue";
}

bool LiesOnAPanel(const Object& control, const Object& layer) {
    for (const Object* up = &control; up && up != &layer; up = up->Parent())
        if (IsPanel(*up)) return true;
    return false;
}

class PanelTest : public testing::TestWithParam<Tour> {};

// Over a dim layer a panel asks the player something: every control that answers it lies on that panel, not loose
// beside it.
TEST_P(PanelTest, OverADimEveryControlLiesOnItsPanel) {
    Walk(GetParam(), {540, 960}, [](Driver&, const std::string& screen) {
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (!item.isControl || !item.tappable || BelongsToNoPanel(*item.object)) continue;
            const Object* layer = DimmedLayerOf(*item.object);
            if (layer && HoldsAPanel(*layer) && !LiesOnAPanel(*item.object, *layer))
                ADD_FAILURE() << screen << ": " << item.object->name << " floats outside its panel";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelTest, testing::ValuesIn(AllTours()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wt::playtest
