#include "game/monsters/care/upgrade/fragmentation_panel.h"

#include "game/monsters/care/care_context.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

using namespace care;

void FragmentationPanel::OnEnable() {
    if (!monsterCard) return;
    const int id = monsterCard->id;
    const int level = monsterCard->level;
    offer_ = CalculateReleaseReward(DataManager::GetEvolutionLevel(id, level), level);
    portrait->sprite = AssetManager::GetMonsterIcon(id, level);
    question->SetText(
        fmt::format("Send <color=orange>{}</color> (Lv.{}) back to the wild? It will leave you these gifts.",
                    DataManager::GetMonsterName(id, level), level + 1));
    diamondCanGet->SetText(std::to_string(offer_.diamonds));
    appleCanGet->SetText(std::to_string(offer_.food));
    goldCanGet->SetText(std::to_string(offer_.coins));
}

void FragmentationPanel::OnClick_Craft(int times) {
    constexpr float kShrinkSeconds = 0.5f;
    const Ref<UpgradeMonsterCard> card = std::exchange(monsterCard, nullptr);
    if (!card) return;

    const ReleaseReward paid{offer_.diamonds * times, offer_.food * times, offer_.coins * times};
    UserDataRuntime& user = User();
    user.AddCoin(paid.coins, kCountSeconds, "");
    user.AddFood(paid.food, kCountSeconds, "");
    user.AddDiamond(paid.diamonds, kCountSeconds, "");
    user.RemoveMonster(card->uniqueId);

    Audio().PlaySoundSFX("whoosh");
    Gui().upgradeScreen->dontClick->SetActive(true);
    Tweens::Scale(card, 0.0f, kShrinkSeconds).OnComplete([card, paid] {
        UpgradeScreen& screen = *Gui().upgradeScreen;
        screen.dontClick->SetActive(false);
        if (screen.IsActive()) screen.VacateCard(*card);
        Gui().collectionPopup->Show({{false, 0, paid.food, BagAssetType::Food},
                                     {false, 0, paid.diamonds, BagAssetType::Diamond},
                                     {false, 0, paid.coins, BagAssetType::Coin}});
    });

    if (user.currentMonsterFollow == card->uniqueId) {
        user.currentMonsterFollow = user.GetFirstUnlockedMonster().uniqueID;
        Gui().upgradeScreen->monsterPanel->CheckFollowButton();
    }
    if (const auto event = ReleaseEventName(card->level); !event.empty()) Analytics::LogEvent(event);
    SetActive(false);
}

void FragmentationPanel::OnCLick_Craftx2() {
    Gui().ticketController->ShowRewardNewVersion([this] { OnClick_Craft(2); }, "", "Gifts x2");
}

void FragmentationPanel::OnClick_Cancel() {
    Audio().PlaySoundBtnClose();
    SetActive(false);
}

}  // namespace wt
