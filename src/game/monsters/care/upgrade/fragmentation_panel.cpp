/*
 * Handles the release of a monster, from the offer to the payment. Showing the panel works out the
 * offer for the slot in `monsterCard` and keeps it, so that a confirmation pays what was on
 * display, once or doubled after an ad. The purse and the collection change at once, while the
 * card's shrinking, the vacated slot and the gift popup follow on the upgrade screen after this
 * panel has closed.
 */
#include "game/monsters/care/upgrade/fragmentation_panel.h"

#include "game/monsters/care/care_context.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

using namespace care;

void FragmentationPanel::OnEnable() {
    const UserMonsterDataRuntime* monster = Gui().upgradeScreen->MonsterAt(monsterCard);
    if (!monster) return;
    const int id = monster->id;
    const int level = monster->level;
    // The offer goes by the monster's stage as well as its level. The level is passed as stored,
    // from 0, while the question below shows it one higher.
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
    // Taking the slot out leaves -1 behind, so a second confirmation does not release whatever
    // stands in that slot by then.
    const int slot = std::exchange(monsterCard, -1);
    const Ref<UpgradeScreen> screen = Gui().upgradeScreen;
    const UserMonsterDataRuntime* monster = screen->MonsterAt(slot);
    if (!monster) return;
    // Copied now, because both are still needed after `RemoveMonster`, when the record may no
    // longer be read.
    const int uniqueId = monster->uniqueID;
    const int level = monster->level;

    // An offer of 5 diamonds, 20 food and 300 coins taken twice pays 10, 40 and 600. The same
    // figures go to the popup, so what it shows is what was added.
    const ReleaseReward paid{offer_.diamonds * times, offer_.food * times, offer_.coins * times};
    UserDataRuntime& user = User();
    user.AddCoin(paid.coins, kCountSeconds, "");
    user.AddFood(paid.food, kCountSeconds, "");
    user.AddDiamond(paid.diamonds, kCountSeconds, "");
    user.RemoveMonster(uniqueId);

    Audio().PlaySoundSFX("whoosh");
    // Taps are blocked until the shrinking ends, because the slot still shows a monster that the
    // player no longer has.
    screen->dontClick->SetActive(true);
    // A card out of view has nothing to shrink; its slot is vacated all the same.
    if (UpgradeMonsterCard* card = screen->CardAt(slot)) Tweens::Scale(card->Owner(), 0.0f, kShrinkSeconds);
    // The delay belongs to the screen, since this panel is switched off at the end of the method.
    // Slot and payment are captured by value for the same reason: the call is over when they are
    // used.
    Tweens::After(screen, kShrinkSeconds, [screen, slot, paid] {
        screen->dontClick->SetActive(false);
        // If the player has left the screen by now there is no card to vacate, but the gifts are
        // still shown.
        if (screen->IsActive()) screen->VacateCard(slot);
        Gui().collectionPopup->Show({{false, 0, paid.food, BagAssetType::Food},
                                     {false, 0, paid.diamonds, BagAssetType::Diamond},
                                     {false, 0, paid.coins, BagAssetType::Coin}});
    });

    // The released monster was the one following the player, so another takes its place. This has
    // to come after the removal, or the search could return the same monster.
    if (user.currentMonsterFollow == uniqueId) {
        user.currentMonsterFollow = user.GetFirstUnlockedMonster().uniqueID;
        screen->monsterPanel->CheckFollowButton();
    }
    if (const auto event = ReleaseEventName(level); !event.empty()) Analytics::LogEvent(event);
    SetActive(false);
}

void FragmentationPanel::OnCLick_Craftx2() {
    // The doubled release hangs on the ad's callback; until that comes, nothing is paid and the
    // slot stays set.
    Gui().ticketController->ShowRewardNewVersion([this] { OnClick_Craft(2); }, "", "Gifts x2");
}

void FragmentationPanel::OnClick_Cancel() {
    Audio().PlaySoundBtnClose();
    SetActive(false);
}

}  // namespace wt
