#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/bark_ui.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

/// A character of the first city, as its cast writes it.
NPCDataConfig Cast(int id) {
    const auto city =
        ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(0, DataManager::InstanceUserData().firstMonsterFollow));
    return *std::ranges::find(city.npcDatas, id, &NPCDataConfig::id);
}

BarkUI& Bubble() {
    return *GuiManager::Instance()->homeScreen->barkUI;
}

std::size_t Letters(const std::string& line) {
    return ui::RichText::Parse(line, DialogBark::kWordsSize).letters.size();
}

/// What a young reader needs once the words are all there: two seconds, and one more for each 25 letters.
float ReadingNeed(const std::string& line) {
    return 2 + static_cast<float>(Letters(line)) / 25;
}

/// What the player saw of a line, frame by frame.
struct Heard {
    std::string words;  ///< As the bubble showed them last.
    float typedInSight = 0;
    float typingUnderCover = 0;
    double lastLook = -1;  ///< Real seconds.
};

/// Whether a finger on the bubble would reach it: nothing lies over it, and no change of scene is under way.
bool InSight() {
    const Ref<SingletonSceneManager> scenes = SingletonSceneManager::Instance();
    if (scenes && scenes->fadePanel->IsActive()) return false;
    const Object* top = ui::HitAt(Bubble().dialogPanel->body->WorldCenter());
    return top && top->IsInside(Bubble().Owner());
}

/// Notes one frame of the bubble into `heard`.
void Note(Heard& heard) {
    const double now = Time::RealNow();
    const auto since = static_cast<float>(heard.lastLook < 0 ? 0 : now - heard.lastLook);
    heard.lastLook = now;
    if (!Bubble().dialogPanel->Owner().IsActiveInHierarchy()) return;
    const ui::Text& text = *Bubble().barkText;
    if (text.GetText().empty()) return;
    heard.words = text.GetText();
    const bool typed = text.visibleCharacters < 0;
    if (typed && InSight()) heard.typedInSight += since;
    if (!typed && text.visibleCharacters > 0 && !InSight()) heard.typingUnderCover += since;
}

/// Runs until the speech in progress has ended, noting each frame.
void HearOutNoting(Driver& game, Heard& heard, const bool& ended) {
    game.Until(
        [&] {
            Note(heard);
            return ended;
        },
        "the speech to end", 60);
}

struct Cover {
    const char* what;
    std::function<void(Driver&)> put, take;
};

class ALine : public testing::TestWithParam<Cover> {};

TEST_P(ALine, WaitsForWhatLiesOverItAndStaysUpUntilRead) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    GetParam().put(game);
    const std::string key = Cast(0).loseContents.front();
    bool ended = false;
    Bubble().ShowSequenceTexts(
        {key}, [&ended] { ended = true; }, GameplayManager::Instance()->player->Owner());
    Heard heard;
    game.TryUntil(
        [&] {
            Note(heard);
            return false;
        },
        3);
    EXPECT_EQ(heard.typedInSight, 0) << "read under " << GetParam().what;
    EXPECT_FALSE(ended);
    GetParam().take(game);
    HearOutNoting(game, heard, ended);
    EXPECT_EQ(heard.words, ConfigTables::GetDialogText(key));
    EXPECT_EQ(heard.typingUnderCover, 0);
    EXPECT_GE(heard.typedInSight, ReadingNeed(heard.words));
}

INSTANTIATE_TEST_SUITE_P(
    Covers, ALine,
    testing::Values(
        Cover{"a reward popup",
              [](Driver&) {
                  GuiManager::Instance()->collectionPopup->Show({{false, ItemID::Map, 1, BagAssetType::Item}});
              },
              [](Driver& game) { game.TapWhenReady("CollectRewardPopup/Continue"); }},
        Cover{"a lesson's pointer",
              [](Driver&) { GuiManager::Instance()->tut->Show(GuiManager::Instance()->homeScreen->bagBtn); },
              [](Driver&) { GuiManager::Instance()->tut->Hide(); }},
        Cover{"a change of scene", [](Driver&) { SingletonSceneManager::Instance()->fadePanel->SetActive(true); },
              [](Driver&) { SingletonSceneManager::Instance()->fadePanel->SetActive(false); }}),
    [](const testing::TestParamInfo<Cover>& info) {
        std::string name;
        bool wordStart = true;
        for (const char c : std::string_view(info.param.what)) {
            const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
            if (letter) name += wordStart ? static_cast<char>(std::toupper(c)) : c;
            wordStart = c == ' ';
        }
        return name;
    });

// The first trainer's last words send the player on: they come once the victory panel has gone, and stay to be read.
TEST(Speech, TheFirstTrainersLastWordsStayUpUntilReadOrTappedAway) {
    Driver game;
    NewGame(game, "water");
    game.Stick({0, 1}, 2);
    game.Until("BattleScreen");
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    LeaveBattle(game);
    Heard heard;
    bool ended = false;
    game.Until(
        [&] {
            Note(heard);
            ended = heard.typedInSight > 0 && !Bubble().dialogPanel->Owner().IsActiveInHierarchy();
            return ended;
        },
        "the trainer to have spoken", 60);
    EXPECT_EQ(heard.words, ConfigTables::GetDialogText(Cast(0).loseContents.front()));
    EXPECT_EQ(heard.typingUnderCover, 0);
    EXPECT_GE(heard.typedInSight, ReadingNeed(heard.words));
}

TEST(Speech, ATapShowsTheWholeLineAndTheNextTapMovesOn) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    const NPCDataConfig doctor = Cast(1);
    ASSERT_GE(doctor.doneTutContents.size(), 2);
    bool ended = false;
    Bubble().ShowSequenceTexts(
        doctor.doneTutContents, [&ended] { ended = true; }, GameplayManager::Instance()->player->Owner());
    const ui::Text& text = *Bubble().barkText;
    game.Until([&] { return text.visibleCharacters > 0; }, "the first letters");
    game.Tap("BarkUI/Skip");
    game.Wait(0.1f);
    EXPECT_EQ(text.visibleCharacters, -1) << "the whole line at once";
    EXPECT_EQ(text.GetText(), ConfigTables::GetDialogText(doctor.doneTutContents[0]));
    game.Tap("BarkUI/Skip");
    game.Wait(0.2f);
    EXPECT_EQ(text.GetText(), ConfigTables::GetDialogText(doctor.doneTutContents[1]));
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace wt::playtest
