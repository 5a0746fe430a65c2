/*
 * Fills the popup's slots from a list of received rows, fades it in, and on closing fades it out
 * before the callback runs. A reward's rows stay in the user data from `Show` to `Close`, which is
 * where `ShowLeftOver` finds them. The buttons are off during both fades. While digging is in
 * progress, the player's input is off from `Show` until `Close`.
 */
#include "game/ui/rewards/collect_reward_popup.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/game_utils.h"
#include "game/core/util/util.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kIconSide = 150;
constexpr float kMonsterSide = 200;
const std::string kRelicName = "Relic Of The Pass";

struct Wording {
    std::string name;
    std::string count;  ///< In the picture's corner; none for one.
};

// Equipment carries minutes as its amount, so the time goes under the name and the corner stays
// empty; an amount of 0 gives the name alone. For other kinds 1 leaves the corner empty, while 0
// is still written out.
Wording RowWording(int id, int amount, BagAssetType kind) {
    const bool relic = kind == BagAssetType::Item && id == ItemID::Artifact;
    const std::string& name = relic ? kRelicName : AssetManager::GetRewardName(kind, id);
    if (kind == BagAssetType::Equipment)
        return {amount != 0 ? fmt::format("{}\n{}", name, GameUtils::FromMinToHrsMin(amount)) : name, ""};
    return {name, amount != 1 ? "x" + ConfigTables::FormatNumber(amount) : ""};
}

}  // namespace

// For a monster, `data0` is its id and `data1` its level counted from zero, so 0 reads "Lv.1". For
// the rest they are the id and the amount.
void CollectRewardItem::Show(bool isMonster, int data0, int data1, BagAssetType bagAssetType) {
    if (isMonster) {
        iconImage->sprite = AssetManager::GetMonsterIcon(data0, data1);
        amountText->SetText(fmt::format("{} - Lv.{}", DataManager::GetMonsterName(data0, data1), data1 + 1));
        countText->SetText({});
    } else if (bagAssetType >= BagAssetType::Item && bagAssetType <= BagAssetType::WinterCoin) {
        iconImage->sprite = AssetManager::GetRewardIcon(bagAssetType, data0);
        auto [name, count] = RowWording(data0, data1, bagAssetType);
        amountText->SetText(std::move(name));
        countText->SetText(std::move(count));
    }
    countBadge->SetActive(!countText->GetText().empty());
    Util::SetSize(*iconImage, isMonster ? kMonsterSide : kIconSide);
    SetActive(true);
}

void CollectRewardItem::Hide() {
    SetActive(false);
}

void CollectRewardPopup::Show(const std::vector<Item>& rows) {
    if (purpose_ == Purpose::Reward) {
        *callBack = nullptr;
        // Stored whole, including rows for which there is no slot.
        DataManager::InstanceUserData().receivedOnScreen = rows;
    }
    // A fade-out still under way would hide this showing.
    Tweens::Kill(groupReward);
    groupReward->interactable = false;
    groupReward->alpha = 0;
    continueX2Button->SetActive(haveX2);
    SetActive(true);

    // Clears the slots of an earlier, longer list, which would otherwise show beside the new rows.
    for (const auto& slot : items) slot->Hide();
    // With 24 slots, a list of 30 shows its first 24 rows.
    const int count = static_cast<int>(std::min(rows.size(), items.size()));
    for (int i = 0; i < count; ++i)
        items[i]->Show(rows[i].isMonster, rows[i].data0, rows[i].data1, rows[i].bagAssetType);
    // Comes after the slots have their words, because `Arrange` measures the names to place the
    // tiles and size the panel.
    Arrange(count);

    // Unscaled, so that the popup still opens when game time is slowed or stopped.
    Tweens::Fade(groupReward, 1, kFadeSeconds).Unscaled().OnComplete([this] { groupReward->interactable = true; });

    const auto game = GameplayManager::Instance();
    if (game && game->isOnDiggingProgress) game->player->getInput = false;
}

void CollectRewardPopup::OnClick_Coutinue() {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (other.tutMap && !other.tutUpgrade) {
        GuiManager::Instance()->homeScreen->upgradeBtn->interactable = false;
        // `std::exchange` sets the flag and returns its old value, so further clicks do not log
        // the event again while the flag stays set.
        if (!std::exchange(other.Tutorial_Map_collect, true)) Analytics::LogEvent("Tutorial_Map_collect");
    }
    AudioManager::Instance()->PlaySoundBtnClick();
    Close();
}

void CollectRewardPopup::Close() {
    // Seen: a quit during the fade-out does not bring it back.
    if (purpose_ == Purpose::Reward) DataManager::InstanceUserData().receivedOnScreen.clear();
    const auto game = GameplayManager::Instance();
    if (game && game->isOnDiggingProgress) {
        // Control comes back as the fade-out begins, while the callback and `continueDigging` wait
        // for its end in `OnClosed`.
        game->player->getInput = true;
        game->player->characterController->SetEnabled(true);
    }
    // A fade-in still running would pull the alpha up again and turn the buttons back on when it
    // completed.
    Tweens::Kill(groupReward);
    groupReward->interactable = false;
    groupReward->alpha = 1;
    Tweens::Fade(groupReward, 0, kFadeSeconds).Unscaled().OnComplete([this] { OnClosed(); });
}

bool CollectRewardPopup::ShowLeftOver(Action closed) {
    // A copy, since `Show` assigns to the saved list itself. `closed` is stored after `Show`,
    // which would clear it.
    const std::vector<Item> rows = DataManager::InstanceUserData().receivedOnScreen;
    if (rows.empty()) return false;
    Show(rows);
    *callBack = std::move(closed);
    return true;
}

void CollectRewardPopup::OnClosed() {
    // Hidden before the callback runs: if that shows the popup again, hiding it afterwards would
    // undo the new showing.
    SetActive(false);
    // Taken out first: the callback may well show the next reward.
    if (purpose_ == Purpose::Reward) {
        if (const Action closed = std::exchange(*callBack, nullptr)) closed();
    }
    // Looked up after the callback, which may have changed the state of the game.
    const auto game = GameplayManager::Instance();
    if (game && game->player && game->player->onDiggingMode) continueDigging->Emit();
}

void CollectRewardPopup::GetInfoToDoubleIt(int coin, int diamond, int apple) {
    a = coin;
    b = diamond;
    c = apple;
}

}  // namespace wt
