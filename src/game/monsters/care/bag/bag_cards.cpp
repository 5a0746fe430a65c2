/*
 * Fills the bag's cards and answers taps on them. Badge cards share a face that hides what the
 * player lacks, while one item card serves both equipment and item stacks and is cleared by Reset
 * before each filling. A tap goes on to the bag screen, its item popup or its player panel. For a
 * flight the visible part leaves its place for the frame and comes back on landing, while a
 * blocker holds off taps.
 */
#include "game/monsters/care/bag/bag_cards.h"

#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/monsters/care/bag/bag_item_popup_detail.h"
#include "game/monsters/care/bag/bag_player_panel.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/care_context.h"
#include "game/ui/kit/controls.h"
#include "game/ui/theme.h"

namespace wt {

using namespace care;

namespace {

/// By `ItemAsset::ItemType`.
constexpr Color kItemColors[] = {theme::kInfo, theme::kTeal, theme::kOrange, theme::kGold, theme::kOrange,
                                 theme::kGo,   theme::kGo,   theme::kPink,   theme::kAd};
/// By `EquipmentAsset::EquipmentType`.
constexpr Color kEquipmentColors[] = {theme::kPink, theme::kGold, theme::kInfo, theme::kGo};
constexpr float kCardPaleness = 0.62f;

}  // namespace

// Reads `blur`, so the caller sets it first. A refilled card also loses its selection mark.
void BagCardCommonPanel::Load(const Sprite& sprite, const std::string& name, Color color) {
    icon->sprite = sprite;
    icon->color = blur ? kBlack : kWhite;
    nameText->SetText(blur ? "???" : name);
    card->SetColor(theme::Pale(blur ? theme::kMuted : color, 0.45f));
    Unselect();
}

void BagCardCommonPanel::Select() {
    selected->SetActive(true);
}

void BagCardCommonPanel::Unselect() {
    selected->SetActive(false);
}

void BagBadgesCardPanel::Init(int badgeId) {
    id = badgeId;
    Owner().name = id < 0 ? "EmptySlot" : fmt::format("Badge{}", id);
    // An empty slot keeps its place in the layout and hides only its card; CanSelect then refuses
    // the tap by the negative id.
    card->SetActive(id >= 0);
    if (id < 0) return;
    blur = !User().bag.HasBadges(id);
    const BadgesAsset& badge = AssetManager::GetBadgesAsset(id);
    Load(badge.icon, badge.name, theme::kGold);
}

void BagBadgesCardPanel::OnClick_Select() {
    if (!CanSelect()) return;
    Audio().PlaySoundBtnSelect();
    Gui().bagScreen->SelectBadges(*this);
}

void BagCardItemPanel::Reset(int id, bool isEquipment) {
    Id = id;
    IsEquipmentAsset = isEquipment;
    Owner().name = IsEmpty() ? "EmptySlot" : fmt::format("{}{}", isEquipment ? "Equipment" : "Item", id);
    // A flight may have left the card elsewhere, so each filling puts it back in its place.
    card->Owner().Get<ui::Rect>().SetAnchoredPosition({0, 0});
    card->SetActive(!IsEmpty());
    // The parent is the tag's pill, which has to go along with its text.
    countText->Owner().Parent()->SetActive(!isEquipment);
    expiredTxt->Owner().Parent()->SetActive(false);
}

void BagCardItemPanel::InitEquipment(int id) {
    // An id that is negative or no equipment becomes -1, an empty slot, so no asset is looked up
    // for it.
    Reset(id >= 0 && DataManager::IsEquipmentAsset(id) ? id : -1, true);
    if (IsEmpty()) return;

    // Cards filled one after another under the same parent end up in reverse: filling A, then B,
    // leaves B before A.
    Owner().MoveToFirst();
    const EquipmentAsset& asset = AssetManager::GetEquipmentAsset(id);
    icon->sprite = asset.Icon();
    nameTxt->SetText(asset.name);
    card->SetColor(theme::Pale(kEquipmentColors[static_cast<int>(asset.type)], kCardPaleness));

    const UserEquipmentDataRuntime* entry = User().bag.GetEquipment(id);
    // The expiry tag stays hidden, as Reset left it, for equipment that is not in the bag or does
    // not expire.
    if (!entry || !entry->haveExpired) return;
    expiredTxt->Owner().Parent()->SetActive(true);
    expiredTxt->SetText(GameUtils::GetTimeLeft(entry->GetExpiredDate() - RealTimeCounter::Now()));
}

void BagCardItemPanel::InitItems(int id) {
    Reset(id >= 0 && DataManager::IsItemsAsset(id) ? id : -1, false);
    if (IsEmpty()) return;

    const ItemAsset& asset = AssetManager::GetItemAsset(id);
    icon->sprite = asset.icon;
    nameTxt->SetText(asset.name);
    card->SetColor(theme::Pale(kItemColors[static_cast<int>(asset.type)], kCardPaleness));
    countText->SetText(fmt::format("x{}", User().bag.GetItemCount(id)));
}

void BagCardItemPanel::Lift() {
    Object& face = card->Owner();
    // Already lifted: MoveTo can follow an earlier Lift without moving the face again.
    if (face.Parent() != &Owner()) return;
    const Vec3 place = CenterOf(face);
    face.SetParent(Gui().frame.Get());
    // The layout settles under the new parent before the old place is restored, so that this pass
    // cannot undo it.
    ui::FlushLayout();
    face.SetPosition(place);
}

void BagCardItemPanel::MoveTo(Vec3 target, Action onLanded) {
    constexpr float kHopSeconds = 0.4f;
    constexpr float kDiveSeconds = 0.35f;
    Gui().bagScreen->dontClick->SetActive(true);
    Lift();
    // The blocker goes down and the card goes home before the callback, which may therefore refill
    // the card or start another flight.
    const auto land = [this, onLanded = std::move(onLanded)] {
        Gui().bagScreen->dontClick->SetActive(false);
        card->Owner().SetParent(&Owner());
        if (onLanded) onLanded();
    };
    // The hop and the dive follow one another, so taps are blocked for 0.4 + 0.35 = 0.75 seconds.
    HopAside(card->Owner(), kHopSeconds).Unscaled().OnComplete([this, target, land] {
        Tweens::Move(card, target, kDiveSeconds).Ease(Ease::InQuad).Unscaled().OnComplete(land);
    });
}

void BagCardItemPanel::OnClick() {
    if (IsEmpty()) return;
    BagScreen& bag = *Gui().bagScreen;
    if (!IsEquipmentAsset) {
        Audio().PlaySoundBtnClick();
        bag.bagItemPopupDetail->SetActive(true);
        bag.bagItemPopupDetail->Init(Id);
        return bag.HideEggTut(*this);
    }
    // Equipment reacts only while the player's panel is shown; items open their popup in either
    // case.
    if (!bag.isPlayerPanel) return;
    if (action == PickUpAction::Unselect) return bag.bagPlayerPanel->Unselect(*this);

    bag.HideBikeTut();
    ReportOnce(Flags().Bike_equip, "Bike_equip");
    bag.bagPlayerPanel->Select(*this);
}

}  // namespace wt
