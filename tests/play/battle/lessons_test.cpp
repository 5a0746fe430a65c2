#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/hud/monster_skill_panel.h"
#include "game/monsters/screens/results/catch_panel.h"
#include "game/ui/gui_manager.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt::playtest {
namespace {

/// Nearer than this to another text, the hand seems to point at that instead.
constexpr float kHandClearance = 16;

TutUI& Lesson() {
    return *GuiManager::Instance()->tut;
}

/// Whatever besides the lesson's target lies under the hand, and with `texts` what lies near it: each other control,
/// and each text.
std::vector<std::string> NearTheHand(bool texts) {
    const TutUI& lesson = Lesson();
    const float margin = texts ? kHandClearance * ui::DesignScale() : 0;
    const Area target = lesson.targetButton->Owner().Get<ui::Rect>().WorldArea();
    const Vec2 middle = (target.min + target.max) / 2.0f;
    std::vector<std::string> near;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        // What holds the target, such as the panel that it stands on, is no other place to point at.
        const bool holdsTarget = item.area.min.x <= middle.x && item.area.min.y <= middle.y &&
                                 middle.x <= item.area.max.x && middle.y <= item.area.max.y;
        const bool counts = item.isControl ? !holdsTarget : texts && !item.text.empty();
        if (!counts || item.object->IsInside(lesson.Owner()) || item.object->IsInside(lesson.targetButton->Owner()))
            continue;
        const Area around{item.area.min - margin, item.area.max + margin};
        for (const Area& box : lesson.HandFootprint()) {
            if (!box.Overlaps(around)) continue;
            near.push_back(item.text.empty() ? item.object->Path() : fmt::format("\"{}\"", item.text));
            break;
        }
    }
    return near;
}

bool HandMeetsItsTarget() {
    const Area target = Lesson().targetButton->Owner().Get<ui::Rect>().WorldArea();
    return std::ranges::any_of(Lesson().HandFootprint(), [&](const Area& box) { return box.Overlaps(target); });
}

// Until its new skill is used the lesson lets no attack through, so it says which skill that is and points at it
// alone: the hand lies over neither the other skill nor Attack beside it.
TEST_F(BattleTest, TheSkillLessonNamesTheSkillItWaitsForAndPointsAtItAlone) {
    DataManager::InstanceOtherDataRuntime().tutSkill = true;
    StartSparring({.enemies = {{15, 12}}});
    FightUntil(game, "TutUI/Hole/TapArea");
    game.Wait(0.5f);
    const MonsterSkillPanel& skill = *BattleState::Screen().ingamePanel->skill1Panel;
    ASSERT_EQ(Lesson().targetButton.Get(), skill.btn.Get());
    const std::string name = skill.nameTxt->PlainText();
    ASSERT_FALSE(name.empty());
    EXPECT_THAT(game.TextOf("TutUI/Hint"), testing::HasSubstr(name));
    EXPECT_TRUE(HandMeetsItsTarget());
    EXPECT_THAT(NearTheHand(false), testing::IsEmpty());
}

// The hand lies on the ball that the lesson asks for, clear of the panel's heading and its other buttons.
TEST_F(BattleTest, TheBallLessonPointsAtTheBallCardNotAtTheHeading) {
    DataManager::InstanceOtherDataRuntime().tutCatch = true;
    StartSparring({.enemies = {{26, 1}}, .wild = true});
    FightUntil(game, "TutUI/Hole/TapArea");
    game.TapWhenReady("TutUI/Hole/TapArea");
    game.Until("\"Now choose the ball to catch\"");
    game.Wait(0.5f);
    ASSERT_EQ(Lesson().targetButton.Get(), BattleState::Screen().catchPanel->normalBall.button.Get());
    EXPECT_TRUE(HandMeetsItsTarget());
    EXPECT_THAT(NearTheHand(true), testing::IsEmpty());
}

}  // namespace
}  // namespace wt::playtest
