#include "playtest/plays/modes/battle.h"

#include "bench/bench.h"
#include "playtest/plays/story/start_at.h"

namespace wt::bench {
namespace {

/// Two champions, and a skill with all its particles.
const Scene kBattle("battle", [](Run& run) {
    playtest::CloseOffers(run.game);
    run.Load([&] {
        playtest::StartSparring({.enemies = {{23, 70}}, .hardMode = 3});
        run.game.Until("Ready");
    });
    playtest::FightUntil(run.game, "Skill1");
    run.game.TapWhenReady("Skill1");
    run.Measure("battle");
});

}  // namespace
}  // namespace wt::bench
