#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "playtest/plays/story/speech_watch.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {
namespace {

constexpr int kJasmine = 3;
constexpr int kErik = 6;
constexpr int kPosy = 7;
constexpr int kBram = 8;
constexpr int kTilly = 9;

/// One who went their own way hears what is next for them: whoever names someone beaten already names the first one
/// along the way still to meet, in the last words of a win and in talk after it. A newcomer who has done nothing out of
/// order hears the usual words.
TEST(WayOn, WhoeverNamesSomeoneBeatenAlreadyNamesTheNextOneStillToMeet) {
    struct Case {
        const char* what;
        std::vector<int> beaten;  ///< Before the case, besides those of the opening.
        Vec2 start;
        int speaker;
        bool talk;  ///< To one beaten already; else the speaker is beaten now.
        const char* names;
        const char* namesNot;
    };
    const Case cases[] = {
        {"Bram, beaten after Erik", {kJasmine, kErik}, {-12.4f, -17.4f}, kBram, false, "Tilly", "Erik"},
        {"Bram, beaten before Erik", {kJasmine}, {-12.4f, -17.4f}, kBram, false, "Erik", "Tilly"},
        {"Posy, beaten after Bram and Erik", {kJasmine, kErik, kBram}, {-13.6f, -14}, kPosy, false, "Tilly", "Bram"},
        {"Jasmine, talked to after Erik and Tilly",
         {kJasmine, kErik, kTilly},
         {0, -3.5f},
         kJasmine,
         true,
         "Wally",
         "Erik"},
    };
    Driver game{{.profile = "after-tutorial"}};
    game.Boot();
    const SpeechWatch speech{game};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        MapDataRuntime& city = DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0);
        for (const int id : {kJasmine, kErik, kPosy, kBram, kTilly}) city.GetNPCDataRuntime(id).fighted = false;
        for (const int id : one.beaten) city.GetNPCDataRuntime(id).fighted = true;
        StartAt(game, 0, one.start);
        const std::size_t before = speech.Heard().size();
        if (one.talk) {
            game.TapWhenReady("Talk");
        } else {
            Challenge(game, one.speaker);
            SettleBattle(game, true);
        }
        HearOut(game);
        const std::vector<std::string> heard(speech.Heard().begin() + static_cast<std::ptrdiff_t>(before),
                                             speech.Heard().end());
        EXPECT_THAT(heard, testing::Contains(testing::HasSubstr(one.names)));
        EXPECT_THAT(heard, testing::Each(testing::Not(testing::HasSubstr(one.namesNot))));
    }
}

// Sage sends a badge holder to Wally, who keeps the road out: he has words for them when they walk up, which say the
// way on, and talk once they have passed.
TEST(WayOn, TheKeeperOfTheRoadOutSpeaksToTheBadgeHolderSentToHim) {
    Driver game{{.profile = "first-badge"}};
    game.Boot();
    const SpeechWatch speech{game};
    StartAt(game, 0, {2, 22.5f});
    game.GoTo({2, 25.6f});
    HearOut(game);
    EXPECT_THAT(speech.Heard(), testing::Contains(testing::HasSubstr("Coral Quay")));
    const std::size_t before = speech.Heard().size();
    game.GoTo({3.6f, 27.4f});
    game.TapWhenReady("Talk");
    HearOut(game);
    EXPECT_GT(speech.Heard().size(), before);
}

}  // namespace
}  // namespace wt::playtest
