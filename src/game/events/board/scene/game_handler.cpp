/*
 * Runs a turn of the board game from payment to reward. BeginRoll charges the dice and starts a
 * chain of routines: the throw, a wait, the reading of the dice, one hop for each point, and the
 * landing, which opens the reward popup and, on an auto run, may begin the next turn. The fields
 * turnOpen_, diceRead_ and hopsLeft_ record how far the turn has come, so that SettleTurn can
 * finish it at once when the game loses focus or quits. Saved progress moves one square at a time,
 * in StepOn, on both paths.
 */
#include "game/events/board/scene/game_handler.h"

#include <algorithm>

#include "game/core/flow/singleton_scene_manager.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/hud/main_screen.h"
#include "game/events/board/panels/card_panels.h"
#include "game/services/ads/ads_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/movement/player_animator.h"

namespace wt::board {
namespace {

constexpr int kDicePerRoll = XmasEventDataRuntime::kDicePerRoll;
constexpr float kThrowSeconds = 2;
// Must stay longer than the throw: the value is read from how the dice lie, so they get 1 second
// at rest first.
constexpr float kReadDiceSeconds = 3;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 3;
constexpr float kAutoButtonReturnSeconds = 1.5f;
constexpr float kSpinDegrees = 3600;

MonopolyMainScreen& MainScreen() {
    return *MonopolyGUI::Instance()->mainScreen;
}

Vec3 DrawDicePose() {
    Vec3 quarterTurns;
    // The ten full turns are only for show, and the quarter turns decide the face: three of them
    // give 3600 + 270 = 3870 degrees, which looks the same as 270.
    for (int axis = 0; axis < 3; ++axis) quarterTurns[axis] = static_cast<float>(Random::Range(0, 4));
    // Until the tutorial is done, both dice end in one fixed pose, so its rolls give the same
    // total.
    if (!Progress().monopolyFirstEvent.isCompleteMonopolyTut) quarterTurns = kOne;
    return kSpinDegrees + quarterTurns * 90.0f;
}

}  // namespace

void MonopolyGameHandler::Start() {
    // Comes first because it gives the squares their blocks.
    LoadRewardData();
    // A reference, so a saved square outside the path is corrected to 0 in the record itself.
    int& square = Progress().currentBlock;
    if (square < 0 || square >= std::ssize(rewardBlocks)) square = 0;
    player->SetActive(true);
    player->Owner().SetPosition(rewardBlocks[square]->JumpPoint());
    player->Owner().LookAt(GetNextRewardBlock().JumpPoint());
    player->Init(true);
}

void MonopolyGameHandler::Update() {
    const Vec3 avatar = player->Owner().Position();
    // Each border must run from least to greatest, as std::clamp requires; with both ends at zero
    // the point stays on x = 0, z = 0.
    trackingPoint->SetPosition({std::clamp(avatar.x, mapBorder.horizontal.x, mapBorder.horizontal.y),
                                trackingPoint->Position().y,
                                std::clamp(avatar.z, mapBorder.vertical.x, mapBorder.vertical.y)});
}

void MonopolyGameHandler::LoadRewardData() {
    LoadDataToBlock();
    MainScreen().UpdateCandyCollectionRewardUI();
}

void MonopolyGameHandler::LoadDataToBlock() {
    std::vector<Ref<MonopolyBlock>> candidates;
    for (std::size_t i = 0; i < rewardBlocks.size(); ++i) {
        RewardBlock& square = *rewardBlocks[i];
        // The at() call throws when the table has fewer rows than there are squares.
        square.Init(Tables().monopolyDataConfigs.at(i));
        if (square.type != BlockType::Normal) continue;
        square.Block->RemoveCandy();
        candidates.push_back(square.Block);
    }
    for (int i = 0; i < MaxBlockHasItem && !candidates.empty(); ++i) {
        // Draws without replacement: the erase below keeps a block from getting two candies, and
        // the loop ends early when there are fewer normal squares than candies.
        const auto picked = candidates.begin() + Random::Index(candidates);
        MonopolyBlock& block = **picked;
        const Vec3 place = block.Owner().Position();
        block.NoelCandyObj = hasItemIconPrefab.Instantiate({place.x, kCandyHeight, place.z}, kNoRotation, this);
        block.HasCandy = true;
        candidates.erase(picked);
    }
}

RewardBlock& MonopolyGameHandler::GetNextRewardBlock() const {
    return *rewardBlocks[(Progress().currentBlock + 1) % rewardBlocks.size()];
}

void MonopolyGameHandler::OnClick_Roll() {
    if (Progress().monopolyDice < kDicePerRoll) return MonopolyGUI::Instance()->OnClick_ShowDiceOfferPanel();
    if (!Progress().monopolyFirstEvent.isCompleteMonopolyTut) return BeginRoll(false, false);
    AdsController::Instance()->ShowInter(WhileAlive(this, [this] { BeginRoll(false, false); }), "Tung xúc xắc", false,
                                         true, false);
}

void MonopolyGameHandler::OnClick_AutoRoll() {
    MainScreen().ActiveAndInactiveAutoRollBtn(false);
    BeginRoll(false, true);
}

void MonopolyGameHandler::OnClick_StopAuto() {
    AudioManager::Instance()->PlaySoundBtnClose();
    MainScreen().ActiveAndInactiveAutoRollBtn(true);
    // Cuts nothing short: the current turn walks on to its landing, where DoMoveFollowPath reads
    // this flag.
    isAuto = false;
}

void MonopolyGameHandler::OnClick_CloseGame() {
    AudioManager::Instance()->PlaySoundBtnClose();
    MonopolyGUI::Instance()->AddPendingRewards();
    SingletonSceneManager::Instance()->UnloadAdditiveMonopolyScene();
}

void MonopolyGameHandler::BeginRoll(bool free, bool automatic) {
    XmasEventDataRuntime& record = Progress();
    rollMultiplier = MainScreen().SelectedMultiplier();
    if (!free) {
        const int cost = kDicePerRoll * rollMultiplier;
        record.AddDice(-cost, kCountSeconds);
        record.totalDiceUsed += cost;
        record.dailyMission.totalDiceUsedToday += cost;
        MainScreen().CheckMissionNotify();
    }
    AudioManager::Instance()->PlayMonopolyRollDiceSound();
    ++record.totalStep;
    // Set before the routine starts, so that a loss of focus at any point from here on settles the
    // turn.
    turnOpen_ = true;
    diceRead_ = false;
    MainScreen().StartRoll();
    StartRoutine(RollingDice_ie(automatic));
}

void MonopolyGameHandler::Roll(float duration) {
    dice1->Throw(DrawDicePose(), duration);
    // Both throws last equally long, so the second die's end can start the sparks of both.
    dice2->Throw(DrawDicePose(), duration).OnComplete([this] {
        dice1->TryShowFx();
        dice2->TryShowFx();
    });
}

Routine MonopolyGameHandler::RollingDice_ie(bool automatic) {
    // The exchange returns the old flag while setting it, so the day is reported once until the
    // flag is cleared again.
    if (!std::exchange(Progress().monopolyFirstEvent.firstRollOnDay, true)) {
        Report(fmt::format("Mono_Day_{}", Progress().totalDayPlayMonopoly));
    }
    isAuto = automatic;
    Roll(kThrowSeconds);
    co_await Seconds(kReadDiceSeconds);
    ReadDice();
    StartRoutine(DoMoveFollowPath());
}

void MonopolyGameHandler::ReadDice() {
    diceValue = hopsLeft_ = dice1->GetDiceValue() + dice2->GetDiceValue();
    diceRead_ = true;
    MainScreen().FinishRoll();
}

Routine MonopolyGameHandler::DoMoveFollowPath() {
    // Remembered because OnClick_StopAuto can clear isAuto during the walk, and a run that began
    // on auto still has to be wound up at the end.
    const bool beganOnAuto = isAuto;
    while (hopsLeft_ > 0) co_await IEHopToNextSquare();
    Land();
    if (!beganOnAuto) co_return;
    if (isAuto && Progress().monopolyDice >= kDicePerRoll) {
        BeginRoll(false, true);
        co_return;
    }
    isAuto = false;
    co_await Seconds(kAutoButtonReturnSeconds);
    // The player has had the buttons since the landing, and may have begun another run.
    if (!isAuto) MainScreen().ActiveAndInactiveAutoRollBtn(true);
}

Routine MonopolyGameHandler::IEHopToNextSquare() {
    RewardBlock& square = GetNextRewardBlock();
    AudioManager::Instance()->PlayMonopolyJumpSound();
    player->Owner().LookAt(square.JumpPoint());
    Tweens::Jump(player, square.JumpPoint(), kHopHeight, 1, kHopSeconds);
    co_await Seconds(kHopSeconds);

    square.Block->Jump();
    // The record moves only after the hop, so a hop that is cut short still counts in hopsLeft_
    // and SettleTurn makes it up.
    StepOn();
}

void MonopolyGameHandler::StepOn() {
    --hopsLeft_;
    XmasEventDataRuntime& record = Progress();
    // Wraps at the end of the path: with 24 squares, a roll of 5 from 22 visits 23, 0, 1, 2 and 3,
    // and reaching 0 counts a lap and lays out fresh candies.
    record.currentBlock = (record.currentBlock + 1) % static_cast<int>(rewardBlocks.size());
    if (record.currentBlock != 0) return;
    ++record.roundCount;
    LoadDataToBlock();
}

void MonopolyGameHandler::Land() {
    // Cleared first, so a later loss of focus does not settle the same turn again.
    turnOpen_ = false;
    MonopolyGUI::Instance()->ShowRewardPopup(*rewardBlocks[Progress().currentBlock],
                                             [] { MainScreen().FinishMovement(); });
}

// The game is saved at the end of this frame, and may never come back: the dice are paid for, so the walk lands.
void MonopolyGameHandler::OnFocusChanged(bool focused) {
    if (focused) return;
    if (turnOpen_) SettleTurn();
    MonopolyGUI::Instance()->AddPendingRewards();
}

// The pick of a card stays the player's while they may come back to it; a quit makes it for them.
void MonopolyGameHandler::OnQuit() {
    if (turnOpen_) SettleTurn();
    MonopolyGUI::Instance()->selectCardPanel->PayNow();
    MonopolyGUI::Instance()->AddPendingRewards();
}

void MonopolyGameHandler::SettleTurn() {
    // Comes first, or the waiting routines would wake later and go on with a turn that is already
    // over.
    StopAllRoutines();
    if (!diceRead_) {
        // ReadDice takes the value from how the dice lie, so the throws have to reach their end
        // pose before it runs.
        for (const auto& die : {dice1, dice2}) Tweens::Kill(die->Owner(), true);
        ReadDice();
    }
    // If the fifth hop of a roll of 9 is under way, hopsLeft_ is 5: the hop's tween is dropped,
    // the record takes those five steps, and the avatar is set down on the result.
    Tweens::Kill(player->Owner());
    while (hopsLeft_ > 0) StepOn();
    player->Owner().SetPosition(rewardBlocks[Progress().currentBlock]->JumpPoint());
    player->Owner().LookAt(GetNextRewardBlock().JumpPoint());
    isAuto = false;
    Land();
    // The routine that would have brought the auto button back was stopped above.
    MainScreen().ActiveAndInactiveAutoRollBtn(true);
}

void MonopolyGameHandler::CheckNotify() {
    const XmasEventDataRuntime& record = Progress();
    MainScreen().achievementNotify->SetActive(
        std::ranges::any_of(Tables().monopolyAchievementDatas, [&](const MonopolyAchievementData& row) {
            return row.Turn <= record.totalStep && std::ranges::count(record.achievementClaimed, row.Turn) == 0;
        }));
}

}  // namespace wt::board
