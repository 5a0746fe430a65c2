#include <gtest/gtest.h>

#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/pieces.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/speech/hud_fade.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

/// Where the words of a label show on the screen, in pixels; nothing while they are not drawn.
std::optional<Area> ShownWords(const Object& label) {
    for (const ui::audit::Piece& piece : ui::audit::CollectWorldLabels().pieces) {
        if (piece.kind == ui::audit::Kind::Text && piece.Owner().IsInside(label)) return piece.whole;
    }
    return std::nullopt;
}

/// The words over the signpost that stands nearest that point of the map.
const HudFade& SignNear(Vec2 point) {
    const HudFade* nearest = nullptr;
    const auto away = [&](const HudFade& sign) {
        return glm::distance(Vec2(sign.Owner().Position().x, sign.Owner().Position().z), point);
    };
    for (const HudFade* sign : Scenes::FindAll<HudFade>()) {
        if (!sign->slidesIn && (!nearest || away(*sign) < away(*nearest))) nearest = sign;
    }
    if (!nearest) throw std::runtime_error("no sign on the map");
    return *nearest;
}

// Seen from beyond it, past the catch, the sign that points on to the bridge lies at the screen's foot or behind the
// camera: its words stay over their post, whole, or fade; they never come in from the edge, huge.
TEST(SignWords, StayOverTheirPostOrFade) {
    Driver game{{.profile = "first-badge"}};
    game.Boot();
    const Vec2 sign(-1.2f, -8.6f);
    for (const float z : {-4.6f, -3.4f}) {
        SCOPED_TRACE(z);
        StartAt(game, 0, {0, -6.5f});
        game.GoTo({0, z});
        game.Wait(1);
        const HudFade& words = SignNear(sign);
        for (const std::string& fault : ui::AuditLayout())
            EXPECT_FALSE(fault.starts_with(words.Owner().Path())) << fault;
        const std::optional<Area> shown = ShownWords(words.Owner());
        if (!shown || words.Owner().Get<ui::Group>().alpha == 0) continue;
        const float post = Camera::Main()->WorldToScreen(words.Owner().Position()).x;
        EXPECT_NEAR(ui::MiddleOf(*shown).x, post, 1) << "the words have moved off their post";
        EXPECT_TRUE(ui::Holds(ui::ScreenArea(), *shown)) << "the screen's edge cuts the words";
    }
}

// In the tallest window the stall's name by the shop sits just right of the menu's column, where the daily button's
// red dot hangs out past the column's edge: the name keeps as clear of the dot as of the buttons.
TEST(SignWords, KeepClearOfTheMenusDots) {
    DriverOptions options{.profile = "all-unlocked"};
    options.game.size = {540, 1260};
    Driver game(options);
    game.Boot();
    game.Wait(1);
    std::vector<Area> dots;
    for (ui::Rect* rect : GuiManager::Instance()->homeScreen->Owner().FindAllInChildren<ui::Rect>()) {
        if (rect->Owner().name == "Dot" && ui::IsVisible(rect->Owner())) dots.push_back(rect->WorldArea());
    }
    ASSERT_FALSE(dots.empty());
    for (const ui::audit::Piece& piece : ui::audit::CollectWorldLabels().pieces) {
        if (piece.kind != ui::audit::Kind::Text) continue;
        for (const Area& dot : dots) {
            constexpr float kGap = 4;  // Screen pixels, so that the two do not read as one.
            EXPECT_FALSE(ui::Meets(piece.Reach(), {dot.min - kGap, dot.max + kGap}, 0)) << piece.Name();
        }
    }
}

/// The label of the map that reads `words`.
const HudFade& LabelReading(std::string_view words) {
    for (const HudFade* label : Scenes::FindAll<HudFade>()) {
        if (label->shape->Owner().Get<ui::Text>().PlainText() == words) return *label;
    }
    throw std::runtime_error(fmt::format("no label reads \"{}\"", words));
}

// Walking up the path to it, the road out of the first town is named as the signpost beside the path names the way:
// in its colour, whole, fully shown and over its place.
TEST(SignWords, TheRoadOutOfTownReadsAsASign) {
    Driver game{{.profile = "first-badge"}};
    game.Boot();
    StartAt(game, 0, {2, 23});
    game.Wait(1);
    const HudFade& road = LabelReading("Move to Coral Quay");
    const auto wordsOf = [](const HudFade& label) { return label.shape->Owner().Get<ui::Text>().color; };
    EXPECT_EQ(wordsOf(road), wordsOf(LabelReading("East to the gym")));
    EXPECT_EQ(road.Owner().Get<ui::Group>().alpha, 1);
    for (const std::string& fault : ui::AuditLayout()) EXPECT_FALSE(fault.starts_with(road.Owner().Path())) << fault;
    const std::optional<Area> shown = ShownWords(road.Owner());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ui::Holds(ui::ScreenArea(), *shown));
}

}  // namespace
}  // namespace wt::playtest
