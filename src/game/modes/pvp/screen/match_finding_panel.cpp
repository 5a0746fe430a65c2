/*
 * Acts out a search of random length, then picks an opponent and starts the battle. Showing the
 * panel starts two routines: one waits, calls FindSuccess and changes the game state, while the
 * other animates the title until `isSeaching` turns false. The choice relies on the saved board
 * and on the player's rank, so both must be up to date before the panel is shown.
 */
#include "game/modes/pvp/screen/match_finding_panel.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/pvp/rules/leaderboard.h"
#include "game/modes/pvp/screen/leaderboard_panel.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {
namespace {

constexpr const char* kTitle = "Finding opponent";
constexpr int kMostDots = 3;
constexpr float kDotSeconds = 0.35f;
constexpr float kFoundSeconds = 0.5f;
constexpr int kArena = 7;

/// Stands in for a generated player during one battle. It has no place in the world, and nothing to remember.
class PvPOpponent : public BattleOpponent {
    std::string ID_NAME() const override { return "PvP"; }
    std::string EventFirebaseNameID() const override { return ID_NAME(); }
    int WinCount() const override { return 0; }
    GiftType UnclaimedGift() const override { return GiftType::None; }
    void AfterBattle(bool /*isWin*/) override {}
};

void PreloadOpponentData(const PlayerInfo& rival) {
    // The rival's name and team go over unchanged, but the asset is drawn anew for each battle and
    // does not depend on the rival.
    const EnemyDataConfig data{.asset_id = Random::Range(0, AssetManager::OpponentPVPCount()),
                               .name = rival.playerName,
                               .monsters = rival.MonsterList,
                               .arena_id = kArena,
                               .hard_mode = 1};
    BattleState& battle = BattleState::Current();
    battle.isPvP = true;
    battle.PreLoadData(Object::Create("PvPOpponent").Add<PvPOpponent>(), BattleMode::Trainer, data, true);
}

}  // namespace

void MatchFindingPanel::OnEnable() {
    player->Init(DataManager::InstanceUserData().characterInfo);
    StartSearching();
}

void MatchFindingPanel::StartSearching() {
    // Set before the routines start, because IEDots reads it as its loop condition. The rest
    // undoes what FindSuccess did last time.
    isSeaching = true;
    cancelBtn->interactable = true;
    cancelBtn->SetActive(true);
    opponentEmpty->SetActive(true);
    opponent->SetActive(false);
    text_title->SetText(kTitle);
    StartRoutine(IEFindMatch());
    StartRoutine(IEDots());
}

void MatchFindingPanel::StopSearching() {
    isSeaching = false;
    text_title->SetText(kTitle);
}

PlayerInfo MatchFindingPanel::FindSuccess() {
    StopSearching();
    cancelBtn->interactable = false;
    // Once found, the match cannot be called off: the button goes, rather than standing there greyed.
    cancelBtn->SetActive(false);
    opponentEmpty->SetActive(false);
    opponent->SetActive(true);
    PlayerInfo rival = pvp::ChooseOpponent(DataManager::InstanceOtherDataRuntime().leaderboardDatas,
                                           DataManager::InstanceUserData().characterInfo);
    opponent->Init(rival);
    AudioManager::Instance()->PlaySoundSFX("pop");
    return rival;
}

Routine MatchFindingPanel::IEFindMatch() {
    co_await Seconds(Random::Range(minTimeSearching, maxTimeSearching));
    // Kept through the wait, so that the opponent shown is the one fought; a second choice could
    // differ.
    const PlayerInfo rival = FindSuccess();
    co_await Seconds(kFoundSeconds);
    PreloadOpponentData(rival);
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Battle);
}

Routine MatchFindingPanel::IEDots() {
    for (int step = 1; isSeaching; ++step) {
        // Steps 1 to 4 give 1, 2, 3 and 0 dots. The flag is checked after each wait and before
        // writing, so no dots return once StopSearching has reset the title.
        text_title->SetText(kTitle + std::string(step % (kMostDots + 1), '.'));
        co_await Seconds(kDotSeconds);
    }
}

void MatchFindingPanel::OnClick_Cancel() {
    AudioManager::Instance()->PlaySoundBtnClose();
    // Starting the search took no ticket, so there is none to give back.
    SetActive(false);
}

}  // namespace wt
