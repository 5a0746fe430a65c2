#include "playtest/plays/story/new_game.h"

#include <map>

namespace wt::playtest {

void NewGame(Driver& game, std::string_view starter) {
    static const std::map<std::string_view, std::string> kCards = {
        {"fire", "Fire"}, {"water", "Water"}, {"grass", "Grass"}};
    const auto card = kCards.find(starter);
    if (card == kCards.end()) throw Failure("the starter is fire, water or grass");

    game.Boot();
    for (const char* button : {"Next", "Next", card->second.c_str(), "Next", "Play"})
        game.TapWhenReady(std::string("CustomizeScreen/") + button);
    game.Until("HomeScreen");
}

}  // namespace wt::playtest
