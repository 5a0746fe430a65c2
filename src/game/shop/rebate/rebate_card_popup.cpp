/*
 * Builds the rebate card's popup and runs its two transactions, buying the card and claiming the
 * daily allowance. What the buttons show comes from two facts held elsewhere, the store's
 * ownership of the card and the claimed flag in the user data, and is read afresh each time the
 * popup is enabled. Both transactions end by raising `OnUpdateStatus`, after the flag has changed,
 * so listeners see the new state.
 */
#include "game/shop/rebate/rebate_card_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/services/store/store.h"
#include "game/shop/packs/pack_widgets.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {
namespace {

/// Of the card's monster, in units.
constexpr float kPortraitSide = 450;

// Both the slots and the grant use this list, so the popup pays out exactly what it shows.
std::vector<PackRow> Allowance() {
    return {pack_row::Food(500), pack_row::Diamonds(75)};
}

// A reference into the user data: assigning to the result changes the flag itself.
bool& ClaimedToday() {
    return DataManager::InstanceUserData().subpackClaimed;
}

}  // namespace

kit::Widget RebateCardPopup::Layout() {
    using namespace kit;
    using namespace pack_look;
    const Pack& card = OfferPack(ShopProductNames::RebateCard);
    // The card's first row must be its monster, as the pitch reads a species and a level from it.
    const PackRow& monster = card.rows.front();
    const auto done = [](const char* text) { return Row(Icon("check", 80), Label(text, theme::kTextLarge)).Gap(12); };
    const std::string pitch = fmt::format("Get the card, and {} joins you at level {}!",
                                          DataManager::GetMonsterName(monster.data0, monster.data1), monster.data1 + 1);
    return Dialog({.title = card.title, .color = card.color, .onClose = [this] { OnClick_Close(); }},
                  Showcase(card.color, 720, Hero(card, kPortraitSide)).Wide().Height(480), Paragraph(pitch),
                  BuyButton(card.product).Width(480).OnClick(this, &RebateCardPopup::OnClick_Sub).Into(subBtn),
                  done("The card is yours").Into(ownedMark_),
                  Well(Row(Icon("menu_rebate", 80), Label("Daily allowance", theme::kTextLarge)),
                       Row(Contents(Allowance(), 2, 170),
                           Button("Claim", theme::kGold)
                               .Width(340)
                               .OnClick(this, &RebateCardPopup::OnClick_Claim)
                               .Into(claimBtn),
                           done("Claimed").Width(340).Into(claimedBtn)))
                      .Wide())
        .Hidden();
}

void RebateCardPopup::PaintPortraitAhead() const {
    // The side must equal the one `Layout` gives to `Hero`, or the portrait is painted at a size
    // that is not shown.
    pack_look::PaintHeroAhead(OfferPack(ShopProductNames::RebateCard), kPortraitSide, Owner());
}

void RebateCardPopup::OnEnable() {
    ShowButtons(Store::IsOwned(ShopProductNames::RebateCard));
}

void RebateCardPopup::ShowButtons(bool isOwned) {
    subBtn->SetActive(!isOwned);
    ownedMark_->SetActive(isOwned);
    claimBtn->SetActive(!ClaimedToday());
    claimBtn->Get<ui::Button>().interactable = isOwned;  // The allowance is the card's.
    claimedBtn->SetActive(ClaimedToday());
}

void RebateCardPopup::OnClick_Claim() {
    // Ownership is tested first, so a tap without the card does not use up the day's claim. The
    // exchange then sets the flag before anything is granted, so a second tap finds it true and
    // returns.
    if (!Store::IsOwned(ShopProductNames::RebateCard) || std::exchange(ClaimedToday(), true)) return;
    AudioManager::Instance()->PlaySoundBtnClick();
    GrantRows(Allowance());
    SubpackExtension::OnUpdateStatus->Emit();
}

void RebateCardPopup::OnClick_Sub() {
    AudioManager::Instance()->PlaySoundBtnClick();
    BuyPack(OfferPack(ShopProductNames::RebateCard), [self = Ref<RebateCardPopup>(this)] { self->OnBought(); });
}

void RebateCardPopup::OnBought() {
    // Cleared before `ShowButtons` reads it, so the allowance can be claimed right after the
    // purchase even if the flag was already set.
    ClaimedToday() = false;
    ShowButtons(true);
    SubpackExtension::OnUpdateStatus->Emit();
}

void RebateCardPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SetActive(false);
}

}  // namespace wt
