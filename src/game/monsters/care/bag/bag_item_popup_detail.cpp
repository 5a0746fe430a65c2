/*
 * Shows one kind of item from the bag and carries out what can be done with it. Init stores the
 * id, and the button handlers act on that id until the next Init. Opening a box or merging
 * fragments changes the stack and ends in Refresh, which shows the new count or closes the popup.
 * Hatching an egg closes the popup at once and passes the new monster to the display panel.
 */
#include "game/monsters/care/bag/bag_item_popup_detail.h"

#include "game/events/gift_box/gift_box_panel.h"
#include "game/monsters/care/bag/bag_player_panel.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

using namespace care;

namespace {

constexpr int kBoxBatch = 10;

int FragmentsPerEgg(int fragmentId) {
    return AssetManager::GetEggContents(fragmentId).fragmentRequired;
}

std::string Describe(const ItemAsset& item) {
    switch (item.type) {
        case ItemAsset::ItemType::Ball: return "You can use this ball after defeat a wild Zephlin to catch it!";
        case ItemAsset::ItemType::Box: return "Open the box to earn resources to power up your team!";
        case ItemAsset::ItemType::Egg: return "Open the egg to earn a powerful monster";
        case ItemAsset::ItemType::EggFragment:
            return fmt::format("Merge <color=red>{}</color> egg fragments to get a full monster egg",
                               FragmentsPerEgg(item.id));
        default: return item.des;
    }
}

}  // namespace

void BagItemPopupDetail::Init(int itemId) {
    id = itemId;
    const ItemAsset& item = AssetManager::GetItemAsset(id);
    const int count = User().bag.GetItemCount(id);
    itemIcon->sprite = item.icon;
    nameTxt->SetText(item.name);
    quantityTxt->SetText(std::to_string(count));
    descriptionTxt->SetText(Describe(item));

    const bool isFragment = DataManager::IsEggSharpItem(id);
    btnGroup->SetActive(DataManager::IsBoxItem(id));
    // Ten boxes at once need a full batch: the button is dead at 9 and live at 10.
    equipBtn_x10->interactable = count >= kBoxBatch;
    mergeBtn_x1->SetActive(isFragment);
    // The check for a fragment comes first, so that egg contents are not looked up here for other
    // items.
    mergeBtn_x1->interactable = isFragment && count >= FragmentsPerEgg(id);
    openEggBtn->SetActive(DataManager::IsEggItem(id));
}

void BagItemPopupDetail::Refresh() {
    if (User().bag.GetItem(id)) {
        Init(id);
    } else {
        SetActive(false);
    }
    // The list behind the popup shows counts too, so it is refilled whether or not the popup stays
    // open.
    Gui().bagScreen->SelectItemsPanel();
}

void BagItemPopupDetail::OnClick_Equipx1() {
    OpenBoxes(1);
}

void BagItemPopupDetail::OnClick_Equipx10() {
    OpenBoxes(kBoxBatch);
}

void BagItemPopupDetail::OpenBoxes(int count) {
    Audio().PlaySoundBtnClick();
    Stage().EndViewCharacter();
    User().bag.AddItem(id, -count);
    // Turns the item id into a box index: Normal_Chest gives 0, the id after it 1. The box ids
    // must therefore be consecutive.
    Gui().ShowOpenBoxScreen(id - ItemID::Normal_Chest, false, false, count);
    *GiftBoxPanel::callBack = [] {
        // The callback holds no pointer to this popup and finds the panels through Gui() when it
        // runs.
        Gui().bagScreen->bagPlayerPanel->Init();
        Gui().bagScreen->SelectItemsPanel();
    };
    Refresh();
}

void BagItemPopupDetail::OnClick_MergeEgg() {
    Audio().PlaySoundBtnClick();
    // Fragments and eggs are matched by their offset: the fragment two ids past the first makes
    // the egg two ids past the first. Both runs of ids must keep the same order.
    const int egg = id - ItemID::Egg_Fragment_Leaf_Normal + ItemID::Egg_Leaf_Normal;
    // Uses up one egg's worth: if 10 are needed, 25 fragments become 15 and Refresh leaves the
    // button live.
    User().bag.AddItem(id, -FragmentsPerEgg(id));
    User().bag.AddItem(egg, 1);
    Gui().collectionPopup->Show({{false, egg, 1, BagAssetType::Item}});
    Refresh();
}

void BagItemPopupDetail::OnClick_OpenEgg() {
    Audio().PlaySoundBtnClick();
    BagScreen& bag = *Gui().bagScreen;
    bag.FinishEggTut();
    Stage().EndViewCharacter();
    Stage().StartViewEgg(true, id);

    User().bag.AddItem(id, -1);
    // The monster is drawn once and the same result is both stored and displayed, so what the
    // player sees is what they own.
    const Hatchling born = DrawHatchling(AssetManager::GetEggContents(id));
    User().AddMonster(born.id, born.level);
    bag.displayPanel->SetActive(true);
    bag.displayPanel->OpenEggAction(born.id, born.level, DataManager::GetEvolutionLevel(born.id, born.level), id);
    // Closes even if more eggs of this kind are left, unlike Refresh.
    SetActive(false);
    bag.SelectItemsPanel();
}

void BagItemPopupDetail::OnClick_Close() {
    Audio().PlaySoundBtnClose();
    Gui().bagScreen->bagPlayerPanel->Init();
    SetActive(false);
}

}  // namespace wt
