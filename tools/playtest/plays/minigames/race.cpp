/*
 * Plays a monster race by keeping the racer suited to the ground on the track. EnterRace or
 * OpenRace leads to the intro, StartRace begins, and Race calls PickRacer over and over until the
 * controller says that play has ended. SuitedRacer makes the choice, from the present surface
 * first and then from what lies close ahead.
 */
#include "playtest/plays/minigames/race.h"

#include "game/core/data/data_manager.h"
#include "game/minigames/race/race_catalogue.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/track/track_modules.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

using namespace race;
using Surface = MoveableEnviromentType;

constexpr float kLookAhead = 2.5f;
constexpr float kLongestRaceSeconds = 150;

RacerKind SuitedRacer(const BaseMonsterRaceController& racer) {
    // The cast needs the surface and racer enums to agree in their numbers. Off the ground, the
    // present surface decides and nothing ahead is looked at.
    if (racer.CurrentMoveableSurface != Surface::Ground) return static_cast<RacerKind>(racer.CurrentMoveableSurface);
    const Vec3 here = racer.Owner().Position();
    // Next means in front by less than 2.5 along z and within 2 in height, so things already
    // passed do not count.
    const auto isNext = [&](const Component& thing) {
        const Vec3 ahead = thing.Owner().Position() - here;
        return ahead.z > 0 && ahead.z < kLookAhead && std::abs(ahead.y) < 2;
    };
    const Object& course = *MonstersRacingController::Instance().Owner().Parent();
    for (const ModuleMonster* guard : course.FindAllInChildren<ModuleMonster>()) {
        // Guards come before surface triggers. Those with an inactive animator or an x below 1 are
        // skipped, and the first match in the list decides, not the nearest.
        if (!isNext(*guard) || !guard->monsterAnimator->IsActive() || guard->Owner().Position().x < 1) continue;
        if (guard->elementSO == &kGrass) return RacerKind::Climb;
        return guard->elementSO == &kFire ? RacerKind::Swim : RacerKind::Walk;
    }
    for (const MoveableEnviromentTrigger* trigger : course.FindAllInChildren<MoveableEnviromentTrigger>()) {
        if (isNext(*trigger) && trigger->moveableSurface != Surface::Finish) {
            return static_cast<RacerKind>(trigger->moveableSurface);
        }
    }
    return RacerKind::Walk;
}

}  // namespace

void EnterRace(Driver& game, int world, int level) {
    // Indexed by world, so only 0, 1 and 2 are valid.
    const Vec2 areas[] = {{10.4f, 10.1f}, {2.4f, -17}, {3, -10}};
    // Set before the start, so that the level is in place when the area opens.
    DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(world).level = level;
    StartAt(game, world, areas[world]);
    OpenRace(game);
}

void OpenRace(Driver& game) {
    game.TapWhenReady("HomeScreen/Race");
    game.Until([&] { return game.CanTap("MonsterRaceIntroPanel/Start"); }, "the race's intro");
}

void StartRace(Driver& game) {
    game.TapWhenReady("MonsterRaceIntroPanel/Start");
    game.Until("MonsterRaceGameplayPanel");
}

void PickRacer(Driver& game) {
    // In the order of the RacerKind numbers, which index it; at() throws for a number outside the
    // four.
    constexpr std::array kButtons = {"Racers/Climb", "Racers/Run", "Racers/Swim", "Racers/Fly"};
    const auto& racing = MonstersRacingController::Instance();
    if (!racing.IsPlaying) return;
    const BaseMonsterRaceController& racer = racing.CurrentMonster(MonstersRacingController::kPlayer);
    const RacerKind suited = SuitedRacer(racer);
    // Taps only for a change of racer. A button that is not ready is left for the next call.
    if (suited != racer.Kind()) game.TapIfReady(std::string(kButtons.at(static_cast<int>(suited))) + "/Button");
}

void Race(Driver& game) {
    // Both acts and tests, so the racer is reconsidered whenever the wait checks its condition.
    const auto over = [&] {
        PickRacer(game);
        return !MonstersRacingController::Instance().IsPlaying;
    };
    game.Until(over, "the end of the race", kLongestRaceSeconds);
}

void LeaveRace(Driver& game) {
    game.TapWhenReady("MonsterRaceOutroPanel/Continue");
    // An ad card may cover the way back, so it is dismissed while waiting; the comma leaves the
    // Quit button as the result.
    const auto atIntro = [&] { return game.TapIfReady("AdCard/Continue"), game.CanTap("MonsterRaceIntroPanel/Quit"); };
    game.Until(atIntro, "the intro");
    game.Tap("MonsterRaceIntroPanel/Quit");
    game.Until([&] { return game.CanTap("HomeScreen/Race"); }, "the town");
}

}  // namespace wt::playtest
