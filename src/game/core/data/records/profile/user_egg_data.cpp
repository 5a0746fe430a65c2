/*
 * Changes egg and fragment stacks through ChangeStack and runs the hatch timers, which
 * StartProgress sets to maxTime and UpdateEggProgress counts down to 0.
 */
#include "game/core/data/records/profile/user_egg_data.h"

#include "engine/core/run/time.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records/record_rules.h"

namespace wt {
namespace {

constexpr int kInstantHatchTutorialStep = 1;

}  // namespace

void UserEggDataRuntime::StartProgress() {
    // A timer at 0 is a finished one, so it restarts as well; one above 0 keeps its remaining
    // time.
    if (progressTime == kNotStarted || progressTime == 0) progressTime = maxTime;
}

void UserEggDataRuntime::UpdateProgress(float seconds) {
    // The clamp lands on exactly 0, the value CanOpen tests for: 0.01 left and a frame of 0.02
    // give 0, not -0.01. kNotStarted fails the first test, so an idle stack stays idle.
    if (progressTime > 0 && progressTime <= maxTime) progressTime = std::max(0.0f, progressTime - seconds);
}

UserEggDataRuntime* UserEggNPieceDataRuntime::GetEggData(int id) {
    return eggs.FindBy(&UserEggDataRuntime::id, id);
}

UserPieceDataRuntime* UserEggNPieceDataRuntime::GetEggPiecesData(int id) {
    return eggPieces.FindBy(&UserPieceDataRuntime::id, id);
}

void UserEggNPieceDataRuntime::AddEgg(int id, int count) {
    // Has to be read before ChangeStack, which creates a stack that is missing.
    const bool isNew = !GetEggData(id);
    UserEggDataRuntime* stack = ChangeStack(eggs, id, count);
    if (!stack) return;
    // With maxTime at 0, StartProgress sets the timer to 0, so the egg can be opened at once.
    if (isNew && DataManager::InstanceOtherDataRuntime().tutEgg == kInstantHatchTutorialStep) stack->maxTime = 0;
    stack->StartProgress();
}

void UserEggNPieceDataRuntime::AddEggPieces(int id, int count) {
    ChangeStack(eggPieces, id, count);
}

void UserEggNPieceDataRuntime::UpdateEggProgress() {
    // By index, because a listener may open an egg.
    for (int i = 0; i < eggs.Count(); ++i) {
        eggs[i].UpdateProgress(Time::Delta());
        DataManager::eggProgressCallback->Emit(eggs[i].id);
    }
}

}  // namespace wt
