#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/ui/controls/button.h"
#include "engine/ui/system/inspect.h"
#include "game/ui/gui_manager.h"
#include "game/ui/popups/base_panel.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/tutorial/tut_ui.h"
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

// A window of the canvas's own size draws every unit as one pixel; a placement that leans on window pixels rather
// than canvas units comes apart there and not in the smaller windows above.
TEST(LayoutAtCanvasSize, TowersHoldTogether) {
    const auto& tours = AllTours();
    const auto towers = std::ranges::find(tours, std::string("towers"), &Tour::name);
    ASSERT_NE(towers, tours.end());
    Walk(*towers, {1080, 1920}, [](Driver&, const std::string& screen) {
        for (const std::string& fault : ui::AuditLayout()) ADD_FAILURE() << screen << ": " << fault;
    });
}

/// A name without the number that tells copies apart, as "Card3" and "Card4" are one kind.
std::string KindName(const Object& object) {
    std::string name = object.name;
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

/// Every screen and popup that the gameplay scene's manager can show, by kind: the screens it switches between, and
/// each popup, panel and window built under it.
std::map<std::string, std::vector<Ref<Object>>> ShowableKinds() {
    std::map<std::string, std::vector<Ref<Object>>> kinds;
    const GuiManager& gui = *GuiManager::Instance();
    for (const auto& [type, screen] : gui.ManagedScreens()) kinds[KindName(*screen)].emplace_back(*screen);
    for (const Object* frame : {&*gui.frame, &*gui.overlayFrame}) {
        for (BasePopup* popup : frame->FindAllInChildren<BasePopup>(Search::All))
            kinds[KindName(popup->Owner())].emplace_back(popup->Owner());
        for (BasePanel* panel : frame->FindAllInChildren<BasePanel>(Search::All))
            kinds[KindName(panel->Owner())].emplace_back(panel->Owner());
        for (ui::Rect* rect : frame->FindAllInChildren<ui::Rect>(Search::All)) {
            Object* window = rect->Owner().Parent();
            if (rect->Owner().name == "Window" && window) kinds[KindName(*window)].emplace_back(*window);
        }
    }
    return kinds;
}

/// What comes up over a screen, after a result or a change of state: a popup, or anything over a dim layer. A
/// lesson is not: its hole hands a tap on to the control that stood there before it.
bool ComesUpOverAScreen(const Object& object) {
    if (object.FindInParents<TutUI>()) return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at->TryGet<BasePopup>() || at->Find("Dim")) return true;
    }
    return false;
}

// A result that comes up while the player taps on at something else, as the end of a battle, a dig or a roll of the
// dice, must not take one of those taps on its own buttons.
TEST(Tours, EveryButtonThatComesUpOverAScreenWaitsForTheFingerToRest) {
    std::set<std::string> eager;
    for (const Tour& tour : AllTours()) {
        Walk(tour, kShapes[0].window, [&](Driver&, const std::string& screen) {
            for (const ui::VisibleItem& item : ui::VisibleItems()) {
                const auto* button = item.isControl ? item.object->TryGet<ui::Button>() : nullptr;
                if (button && !button->WaitsUnderTaps() && ComesUpOverAScreen(*item.object))
                    eager.insert(screen + ": " + item.object->Path());
            }
        });
    }
    for (const std::string& button : eager) ADD_FAILURE() << button << " takes taps meant for what stood there";
}

TEST(Tours, LookAtEveryScreenAndPopupThatTheGameCanShow) {
    std::set<std::string> showable, seen;
    for (const Tour& tour : AllTours()) {
        // A tour may start the scene afresh, so the kinds are found again at each look.
        Walk(tour, kShapes[0].window, [&](Driver&, const std::string&) {
            for (const auto& [kind, objects] : ShowableKinds()) {
                showable.insert(kind);
                if (std::ranges::any_of(objects, [](const Ref<Object>& o) { return o && ui::IsVisible(*o); }))
                    seen.insert(kind);
            }
        });
    }
    for (const std::string& kind : showable) {
        if (!seen.contains(kind)) ADD_FAILURE() << "no tour looks at " << kind;
    }
}

}  // namespace
}  // namespace wt::playtest
