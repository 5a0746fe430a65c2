/*
 * Fills one pooled grid with equipment, items or badges and runs the tutorials that point into it.
 * Each page change clears the old cards, then spawns enough new ones for the list, with id -1
 * marking an empty place. Equipment and item cards share one list, and isPlayerPanel tells which
 * of the two it holds. The tutorial flags only move forward, one step per action, and each step
 * checks the flag first, so callers may call it at any time.
 */
#include "game/monsters/care/bag/bag_screen.h"

#include "game/core/time/timer.h"
#include "game/monsters/care/bag/bag_cards.h"
#include "game/monsters/care/bag/bag_item_popup_detail.h"
#include "game/monsters/care/bag/bag_map_panel.h"
#include "game/monsters/care/bag/bag_player_panel.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_base.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

using namespace care;

namespace {

/// The values of `tutBike` and `tutEgg`, by what the player is to do next.
enum BikeStep { kEquipBike = 1, kLeaveWithBike, kBikeDone };
// The steps start at 1, so a flag of 0 matches none of them.
enum EggStep { kOpenItems = 1, kTapEgg, kHatchEgg, kEggDone };
constexpr int kTutorialEgg = ItemID::Egg_Fire_Epic;

bool IsMapTutDue() {
    return Flags().tutMap && !Flags().tutUpgrade;
}

// Worn pieces sit in the slots of the player panel, so the equipment page leaves them out of the
// grid.
bool IsWorn(int id) {
    const UserDataRuntime& user = User();
    return id == user.currentSkinID || id == user.currentHatID || id == user.currentRodID ||
           id == user.currentVehicleID;
}

}  // namespace

void BagBadgesPanel::Init(int badgeId) {
    Stage().StartViewBadges(badgeId);
    nameTxt->SetText(AssetManager::GetBadgesAsset(badgeId).name);
}

// The order matters. Scrolling is freed first because ShowBikeTut may lock it again, and the
// equipment page is built before the tutorials because they look for their card in it.
void BagScreen::OnEnable() {
    dontClick->SetActive(false);
    scrollRect->vertical = true;
    SelectBagPlayerPanel();
    ShowMapTut();
    ShowBikeTut();
    ShowEggTut();
    btnBadge->interactable = User().bag.BadgesCount() > 0;
    imgLockBadge->SetActive(!btnBadge->interactable);
    dexNotify->SetActive(Flags().notifyMonsterDex);
}

void BagScreen::OnDisable() {
    if (HasStage()) Stage().EndViewCharacter();
}

// Lists

void BagScreen::ShowBadgePage(bool show) {
    // Whatever the stage showed ends here. The page that follows starts its own view, through the
    // Init of the player panel or of the badges panel.
    Stage().EndViewCharacter();
    bagPlayerPanel->SetActive(!show);
    groupButton->SetActive(!show);
    badgesPanel->SetActive(show);
}

void BagScreen::ClearAllCard() {
    DespawnAll(equipmentCards);
    DespawnAll(badgesCards);
    // The cards go back to the pool, so a selection kept here would point at a card that may be
    // reused elsewhere.
    badgesCardSelected = nullptr;
}

int BagScreen::SlotCount(int entries) const {
    const auto& grid = content->Get<ui::Layout>();
    const Vec2 view = scrollRect->Owner().Get<ui::Rect>().Size();
    return GridSlotCount(entries, grid.ColumnsIn(view.x - grid.padding.Total().x), grid.LinesIn(view.y));
}

// With 3 ids and 12 slots, places 0 to 2 get the ids and 3 to 11 get -1. The member pointer
// decides whether an id is read as equipment or as an item.
void BagScreen::LoadCards(const std::vector<int>& ids, int entries, void (BagCardItemPanel::*init)(int)) {
    ClearAllCard();
    const int slots = SlotCount(entries);
    for (int i = 0; i < slots; ++i) {
        auto& card = Pool::Spawn(kit::TemplateOf<BagCardItemPanel>(), content);
        equipmentCards.emplace_back(card);
        (card.*init)(i < std::ssize(ids) ? ids[i] : -1);
    }
}

void BagScreen::BuildAhead() {
    // Both pages use the same card template, so stock for the longer list serves either one.
    const int entries = std::max(User().bag.EquipmentDatasCount(), static_cast<int>(User().bag.itemDatas.size()));
    Pool::Stock(kit::TemplateOf<BagCardItemPanel>(), GridSlotCount(entries));
}

void BagScreen::SelectBagPlayerPanel() {
    isPlayerPanel = true;
    tabs->Select(kEquipmentTab);
    std::vector<int> spare;
    for (const UserEquipmentDataRuntime& entry : User().bag.equipmentDatas) {
        if (!IsWorn(entry.id)) spare.push_back(entry.id);
    }
    // The shelf takes the shape of the page first, so that its empty places fill the rows that it shows.
    ShowBadgePage(false);
    // The count includes worn pieces though they get no card. With 10 owned and 4 worn, 6 cards
    // are filled and at least 4 places stay empty, which is the room SendBack needs when a piece
    // comes off.
    LoadCards(spare, User().bag.EquipmentDatasCount(), &BagCardItemPanel::InitEquipment);
    bagPlayerPanel->Init();
    scrollRect->SetOffset({0, 0});
}

void BagScreen::SelectItemsPanel() {
    // After using an item the list stays where the player had scrolled it.
    const Vec2 offset = std::exchange(isPlayerPanel, false) ? Vec2(0) : scrollRect->Offset();
    tabs->Select(kItemsTab);
    std::vector<int> ids;
    for (const UserItemDataRuntime& stack : User().bag.itemDatas) ids.push_back(stack.id);
    LoadCards(ids, std::ssize(ids), &BagCardItemPanel::InitItems);
    scrollRect->SetOffset(offset);
    // This comes after the offset is restored, since it may scroll to the egg instead.
    FocusTutorialEgg();
}

void BagScreen::SelectBadgesPanel() {
    ClearAllCard();
    // The page is switched before SlotCount measures the shelf, as the two layouts can differ in
    // size. isPlayerPanel is left as it was.
    ShowBadgePage(true);
    const int count = std::ssize(AssetManager::Badges());
    const int slots = SlotCount(count);
    for (int i = 0; i < slots; ++i) {
        badgesCards.emplace_back(Pool::Spawn(kit::TemplateOf<BagBadgesCardPanel>(), content))->Init(i < count ? i : -1);
    }
    badgesPanel->nameTxt->SetText("");
    SelectBadges(*badgesCards.front());
    scrollRect->SetOffset({0, 0});
}

void BagScreen::SelectBadges(BagBadgesCardPanel& card) {
    if (MoveSelection(badgesCardSelected, card)) badgesPanel->Init(card.id);
}

// Gives the first match in list order, or null. Searching for -1 finds the first empty place.
Ref<BagCardItemPanel> BagScreen::FindCard(int id) const {
    const auto found = std::ranges::find_if(equipmentCards, [id](const auto& card) { return card->Id == id; });
    return found == equipmentCards.end() ? nullptr : *found;
}

Ref<BagCardItemPanel> BagScreen::GetEmptyEquipmentCard() const {
    return FindCard(-1);
}

// Moves the card in the scene and in the list, so both keep the same order. Cards are compared by
// address because many empty ones share the id -1.
void BagScreen::SetFirstEquipmentCard(BagCardItemPanel& card) {
    card.Owner().MoveToFirst();
    std::ranges::stable_partition(equipmentCards, [&](const auto& other) { return other.Get() == &card; });
}

// Only the list changes here; Select has already moved the card's object to the end at take-off.
void BagScreen::SetLastEquipmentCard(BagCardItemPanel& card) {
    std::ranges::stable_partition(equipmentCards, [&](const auto& other) { return other.Get() != &card; });
}

// Tutorials

void BagScreen::HoldInView(BagCardItemPanel& card) {
    scrollRect->ScrollTo(card.Owner().Get<ui::Rect>());
    // Locked so that the player cannot drag the card out from under the pointer. The step that
    // ends the hint must free it again.
    scrollRect->vertical = false;
}

void BagScreen::ShowMapTut() {
    if (IsMapTutDue())
        Timer::Schedule(
            this, kPointerDelay, [this] { Gui().tut->Show(btnMap, {}, "Tap the map to open it"); }, true);
}

void BagScreen::ShowBikeTut() {
    const Ref<BagCardItemPanel> bike = FindCard(EquipmentID::Bicycle);
    if (Flags().tutBike != kEquipBike || !bike) return;
    HoldInView(*bike);
    const auto point = [this] {
        // The card is looked up again when the timer fires, because by then the page may have
        // changed and the first card been returned to the pool. The page is checked too, as item
        // cards are kept in the same list.
        const Ref<BagCardItemPanel> card = isPlayerPanel ? FindCard(EquipmentID::Bicycle) : nullptr;
        if (card && Flags().tutBike == kEquipBike) Gui().tut->Show(card->button, {}, "Tap the bike to ride it");
    };
    Timer::Schedule(this, kPointerDelay, point, true);
}

void BagScreen::HideBikeTut() {
    if (Flags().tutBike != kEquipBike) return;
    scrollRect->vertical = true;
    Flags().tutBike = kLeaveWithBike;
}

void BagScreen::ShowEggTut() {
    if (Flags().tutEgg == kOpenItems) eggTut->Show(tabs->tabs[kItemsTab]);
}

void BagScreen::ShowEggTut2() {
    if (Flags().tutEgg != kOpenItems) return;
    eggTut->Hide(tabs->tabs[kItemsTab]);
    Flags().tutEgg = kTapEgg;
}

void BagScreen::FocusTutorialEgg() {
    const Ref<BagCardItemPanel> egg = FindCard(kTutorialEgg);
    // Without the egg in the list the step stays at kTapEgg, and the next build of the items page
    // tries again.
    if (Flags().tutEgg != kTapEgg || !egg) return;
    HoldInView(*egg);
    eggTut->Show(egg);
}

void BagScreen::HideEggTut(BagCardItemPanel& tapped) {
    // A tap on another item leaves the hint and the scroll lock in place.
    if (Flags().tutEgg != kTapEgg || tapped.Id != kTutorialEgg) return;
    scrollRect->vertical = true;
    Flags().tutEgg = kHatchEgg;
    eggTut->Hide(tapped);
    eggTut2->Show(bagItemPopupDetail->openEggBtn);
}

void BagScreen::FinishEggTut() {
    if (Flags().tutEgg != kHatchEgg) return;
    Flags().tutEgg = kEggDone;
    eggTut2->Hide(bagItemPopupDetail->openEggBtn);
}

// Buttons

void BagScreen::OnClick_BagPlayer() {
    if (!isPlayerPanel) SelectBagPlayerPanel();
    Audio().PlaySoundBtnClick();
}

void BagScreen::OnClick_Items() {
    // Must precede SelectItemsPanel: it moves the flag to kTapEgg, which FocusTutorialEgg needs at
    // the end of that call.
    ShowEggTut2();
    if (isPlayerPanel) SelectItemsPanel();
    Audio().PlaySoundBtnClick();
}

void BagScreen::OnClick_Badges() {
    SelectBadgesPanel();
    Audio().PlaySoundBtnClick();
}

void BagScreen::OnClick_BackToBagPanel() {
    Log::Debug("Back to bag");
    // Called directly, not through OnClick_BagPlayer: isPlayerPanel can still be true from before
    // the badge page, and that handler would then do nothing.
    SelectBagPlayerPanel();
    Audio().PlaySoundBtnClose();
}

void BagScreen::OnClick_Back() {
    Gui().BaseOnClickBack();
    OtherDataRuntime& flags = Flags();
    // Completes the bike tutorial only if the bike step was passed; leaving earlier keeps the flag
    // at kEquipBike, so the hint returns next time.
    if (flags.tutBike == kLeaveWithBike) flags.tutBike = kBikeDone;
    ReportOnce(flags.Tutorial_Map_back_2, "Tutorial_Map_back_2");
    if (flags.Bike_equip) ReportOnce(flags.Bike_back, "Bike_back");
}

void BagScreen::OnClick_OpenMap() {
    ReportOnce(Flags().Tutorial_Map_view_2, "Tutorial_Map_view_2");
    if (IsMapTutDue()) {
        Gui().homeScreen->upgradeBtn->interactable = true;
        // Clearing the flag makes IsMapTutDue false, so this block runs once and the pointer is
        // not scheduled again.
        Flags().tutMap = false;
    }
    mapPanel->SetActive(true);
    mapPanel->SetupMap();
    Audio().PlaySoundBtnClick();
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::clickedMap, "QRV_CP12");
}

void BagScreen::OnClick_CloseMap() {
    ReportOnce(Flags().Tutorial_Map_back_1, "Tutorial_Map_back_1");
    mapPanel->SetActive(false);
    Audio().PlaySoundBtnClose();
}

void BagScreen::OnClick_OpenZephDex() {
    Audio().PlaySoundBtnClick();
    Gui().ShowMonsterDexScreen();
}

}  // namespace wt
