/*
 * Plays the game through its driver to check that a spoken line waits for whatever covers it,
 * stays up until read and falls in the right order around battles and gifts. The expected words
 * are looked up: `Cast` takes a character's dialogue keys from the map layout and `ConfigTables`
 * turns them into text. A `SpeechWatch`, made before the speech starts, is asked afterwards which
 * lines were heard and which went unread. Some tests start lines directly through `Say`, while
 * others reach them by beating a trainer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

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
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/speech_watch.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

/// A character of the first city, as its cast writes it.
NPCDataConfig Cast(int id) {
    // The layout depends on the first monster in the user data, so call this once the save in play
    // is loaded.
    const auto city =
        ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(0, DataManager::InstanceUserData().firstMonsterFollow));
    // The id must belong to this city's cast. The entry is returned by value because `city` ends
    // with the call.
    return *std::ranges::find(city.npcDatas, id, &NPCDataConfig::id);
}

BarkUI& Bubble() {
    return *GuiManager::Instance()->homeScreen->barkUI;
}

// The callback keeps a reference to `ended`, so the flag must outlive the sequence.
void Say(const std::vector<std::string>& keys, bool& ended) {
    Bubble().ShowSequenceTexts(
        keys, [&ended] { ended = true; }, GameplayManager::Instance()->player->Owner());
}

struct Cover {
    const char* what;
    // Functions rather than ready objects: the parameters are built before a game exists, so the
    // singletons are looked up only when a test calls these.
    std::function<void()> put, take;
};

class ALine : public testing::TestWithParam<Cover> {};

TEST_P(ALine, WaitsForWhatLiesOverItAndStaysUpUntilRead) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    const SpeechWatch speech(game);
    GetParam().put();
    const std::string key = Cast(0).loseContents.front();
    bool ended = false;
    Say({key}, ended);
    // While covered, the line must neither end nor show its bubble, though the speech already
    // counts as running.
    game.Wait(3);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Speaking()) << "the speech has begun";
    EXPECT_FALSE(game.Sees("DialogBark")) << "no empty bubble peeks out from under it";
    GetParam().take();
    game.Until([&] { return ended; }, "the line to end", 60);
    // Exactly one entry: the wait may neither drop the line nor say it twice.
    EXPECT_THAT(speech.Heard(), testing::ElementsAre(ConfigTables::GetDialogText(key)));
    EXPECT_THAT(speech.Unread(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Covers, ALine,
    testing::Values(
        Cover{"a reward popup",
              [] {
                  GuiManager::Instance()->collectionPopup->Show({{false, ItemID::Map, 1, BagAssetType::Item}});
              },
              [] { GuiManager::Instance()->collectionPopup->OnClick_Coutinue(); }},
        Cover{"a lesson's pointer",
              [] { GuiManager::Instance()->tut->Show(GuiManager::Instance()->homeScreen->bagBtn); },
              [] { GuiManager::Instance()->tut->Hide(); }},
        Cover{"a change of scene", [] { SingletonSceneManager::Instance()->fadePanel->SetActive(true); },
              [] { SingletonSceneManager::Instance()->fadePanel->SetActive(false); }}),
    [](const testing::TestParamInfo<Cover>& info) {
        // GoogleTest takes only letters, digits and underscores in these names. Letters are kept
        // and each word capitalised, so "a lesson's pointer" becomes "ALessonsPointer": only a
        // space starts a word, not the apostrophe.
        std::string name;
        bool wordStart = true;
        for (const char c : std::string_view(info.param.what)) {
            if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
                name += wordStart ? static_cast<char>(std::toupper(c)) : c;
            }
            wordStart = c == ' ';
        }
        return name;
    });

// The first trainer's last words send the player on: they come once the victory panel has gone, and stay to be read.
TEST(Speech, TheFirstTrainersLastWordsStayUpUntilRead) {
    Driver game;
    const SpeechWatch speech(game);
    BeatTheFirstTrainer(game, "water");
    EXPECT_EQ(speech.Heard().back(), ConfigTables::GetDialogText(Cast(0).loseContents.front()));
    EXPECT_THAT(speech.Unread(), testing::IsEmpty());
}

// The last line says where to go next: an item handed over comes before it, and it is said once its popup has closed.
TEST(Speech, AGiftsPopupComesBeforeTheLineThatSaysWhereToGoNext) {
    constexpr int kTicketKeeper = 11;
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    const SpeechWatch speech(game);
    StartAt(game, 0, {-14.8f, 25.2f});
    Challenge(game, kTicketKeeper);
    SettleBattle(game, true);
    game.Until("CollectRewardPopup");
    std::vector<std::string> lines;
    for (const std::string& key : Cast(kTicketKeeper).doneTutContents)
        lines.push_back(ConfigTables::GetDialogText(key));
    // Also keeps `size() - 2` below from wrapping round. With three lines, the second is the
    // latest heard while the popup is up, and the third follows once it closes.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(speech.Heard().back(), lines[lines.size() - 2]);
    game.TapWhenReady("CollectRewardPopup/Continue");
    HearOut(game);
    EXPECT_EQ(speech.Heard().back(), lines.back());
    EXPECT_THAT(speech.Unread(), testing::IsEmpty());
}

TEST(Speech, ATapShowsTheWholeLineAndTheNextTapMovesOnAsItsMarkSays) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    const NPCDataConfig doctor = Cast(1);
    // The second tap needs a further line to move on to.
    ASSERT_GE(doctor.doneTutContents.size(), 2);
    bool ended = false;
    Say(doctor.doneTutContents, ended);
    const ui::Text& text = *Bubble().barkText;
    // The first tap must land while the line is still being typed; a fully shown line reads -1 and
    // would not pass this wait.
    game.Until([&] { return text.visibleCharacters > 0; }, "the first letters");
    EXPECT_FALSE(game.Sees("BarkUI/More")) << "no mark to move on while the line is typed";
    game.Tap("BarkUI/Skip");
    game.Wait(0.1f);
    EXPECT_EQ(text.visibleCharacters, -1) << "the whole line at once";
    EXPECT_TRUE(game.Sees("BarkUI/More"));
    EXPECT_EQ(text.GetText(), ConfigTables::GetDialogText(doctor.doneTutContents[0]));
    game.Tap("BarkUI/Skip");
    game.Wait(0.2f);
    EXPECT_EQ(text.GetText(), ConfigTables::GetDialogText(doctor.doneTutContents[1]));
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace wt::playtest
