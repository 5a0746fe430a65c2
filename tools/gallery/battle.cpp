// Strips of frames from running battles: the opening, each kind of attack, and a catch.

#include "playtest/plays/modes/battle.h"

#include "engine/render/renderer.h"
#include "gallery/contact_sheet.h"
#include "gallery/gallery.h"
#include "playtest/screens/tours.h"

namespace wt::gallery {
namespace {

using namespace playtest;

constexpr int kFrames = 8;

/// Plays up to `control`, taps it, and films what follows.
void AddFilm(Folder& folder, const std::string& name, const Sparring& bout, const std::string& control,
             float interval) {
    folder.Add(name, [&] {
        DriverOptions options{.profile = "all-unlocked"};
        options.game.size = {270, 480};
        Driver game(options);
        BootToHome(game);
        StartSparring(bout);
        FightUntil(game, control);
        game.TapWhenReady(control);
        std::vector<Bitmap> frames;
        for (int i = 0; i < kFrames; ++i) {
            game.Wait(interval);
            frames.push_back(Renderer::Screenshot());
        }
        return Strip(frames);
    });
}

void AddFilms(Folder& folder) {
    const Sparring trainer{.team = {{10, 3}, {2, 3}}, .enemies = {{15, 2}}};
    const Sparring wild{.team = {{16, 20}}, .enemies = {{8, 2}}, .wild = true, .arena = 4};
    AddFilm(folder, "opening-trainer", trainer, "Ready", 0.9f);
    AddFilm(folder, "opening-wild", wild, "Ready", 0.9f);
    AddFilm(folder, "send-out", trainer, "Cards/MonsterCardSelection", 0.4f);
    AddFilm(folder, "attack", {.team = {{10, 5}}, .enemies = {{1, 7}}}, "AttackPanel/Attack", 0.16f);
    AddFilm(folder, "catch", wild, "EpicBall", 0.98f);
    for (const int species : {2, 10, 16, 25, 28, 32}) {
        // Two of the one species fill both open slots, so that the line-up takes no stronger monster in beside it.
        const Sparring duel{
            .team = {{species, 50}, {species, 50}}, .enemies = {{species == 2 ? 28 : 6, 55}}, .arena = species % 7};
        AddFilm(folder, fmt::format("skill-{}", species), duel, "Skill1", 0.26f);
    }
}

const Section kBattle("battle", AddFilms, RunsIn::ItsOwnRuntime);

}  // namespace
}  // namespace wt::gallery
