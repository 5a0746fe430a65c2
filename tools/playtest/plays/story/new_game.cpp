/*
 * Plays the opening of a new game by tapping its screens in a fixed order, then walks into the
 * first trainer's battle, which has to be won before the speech after it is heard out.
 */
#include "playtest/plays/story/new_game.h"

#include <map>

#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {

void NewGame(Driver& game, std::string_view starter) {
    static const std::map<std::string_view, std::string> kCards = {
        {"fire", "Fire"}, {"water", "Water"}, {"grass", "Grass"}};
    // Looked up before the boot, so that a wrong starter fails at once and not at the third tap.
    const auto card = kCards.find(starter);
    if (card == kCards.end()) throw Failure("the starter is fire, water or grass");

    game.Boot();
    for (const char* button : {"Next", "Next", card->second.c_str(), "Next", "Play"})
        game.TapWhenReady(std::string("CustomizeScreen/") + button);
    game.Until("HomeScreen");
}

void BeatTheFirstTrainer(Driver& game, std::string_view starter) {
    NewGame(game, starter);
    game.Stick({0, 1}, 2);  // The first trainer stands up the path and walks up to the player.
    game.Until("BattleScreen");
    if (Fight(game) != BattleResult::TrainerBeaten) throw Failure("the first trainer won");
    LeaveBattle(game);
    HearOut(game);
}

}  // namespace wt::playtest
