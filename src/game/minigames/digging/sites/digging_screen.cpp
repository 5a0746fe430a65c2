/*
 * Draws the interface of the dig grid: labels that follow the sites, and three popups that start,
 * speed up or pay out an excavation. The popups decide nothing about the game; their caller passes
 * in what to show along with a callback, which Offer stores and a button later consumes. Layout
 * fills the refs that the other methods use, so it has to run before them. Rewards reach the
 * player's data through Grant, when the claim button is pressed.
 */
#include "game/minigames/digging/sites/digging_screen.h"

#include "engine/render/view/atmosphere.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/game_utils.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kDialogSeconds = 0.5f;
constexpr float kDialogHeight = 0.9f;  // World units over its site.

// Empties the slot before calling, so that a second tap finds nothing to run, and an action that
// the callback stores in the same slot is not wiped afterwards.
void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

// The amount counts for items and currencies. Equipment is added once and an egg as one, whatever
// amount is passed, and a kind without a case grants nothing.
void Grant(BagAssetType kind, int id, int amount) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    switch (kind) {
        case BagAssetType::Item: return user.bag.AddItem(id, amount);
        case BagAssetType::Equipment: return user.bag.AddEquipment(id);
        case BagAssetType::Egg: return user.eggBag.AddEgg(id, 1);
        case BagAssetType::Coin: return user.AddCoin(amount, 0.5f, "Digging");
        case BagAssetType::Diamond: return user.AddDiamond(amount, 0.5f, "Digging");
        case BagAssetType::Food: return user.AddFood(amount, 0.5f, "Digging");
        default: return;
    }
}

}  // namespace

Widget DiggingSiteDialog::Layout() {
    return Pill(Icon({}, 72).Into(rewardImage), Caption("").Into(textDigging)).Pad(28, 16);
}

void DiggingSiteDialog::Show(Object& anchor) {
    anchor_ = anchor;
    SetActive(true);
    // A shrink left over from Hide would end by switching the label off, so it has to go before
    // the label grows again.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(0);
    Tweens::Scale(this, 1, kDialogSeconds).Ease(Ease::OutBounce);
}

void DiggingSiteDialog::Hide() {
    Tweens::Kill(Owner());
    Tweens::Scale(this, 0, kDialogSeconds).Ease(Ease::Linear).OnComplete([this] { SetActive(false); });
}

// Without a reward the image is hidden, so plain messages show text alone.
void DiggingSiteDialog::Say(std::string text, const Sprite& reward) {
    textDigging->SetText(std::move(text));
    rewardImage->sprite = reward;
    rewardImage->SetActive(static_cast<bool>(reward));
}

void DiggingSiteDialog::LateUpdate() {
    if (!anchor_) return;
    // Projected anew each frame, so that the label stays on its site when the camera moves. The
    // depth is replaced by 0.
    Owner().SetPosition(Vec3(Vec2(Camera::Main()->WorldToScreen(anchor_->Position() + kUp * kDialogHeight)), 0));
}

Widget DigCostPopup::Layout() {
    const Action dig = [this] {
        RunOnce(onDig_);
        Dismiss();
    };
    return Popup(*this, {.title = "Excavate"}, Icon("action_digging", 240), Paragraph("").Into(time_),
                 ButtonOf(theme::kGold, Caption("").Into(price_))
                     .Name("Pay")
                     .Size(theme::kButtonWidth, 170)
                     .Do([this](Object&) { price_->sprites = {Sprite("coin")}; })
                     .OnClick(dig)
                     .Into(payButton_),
                 AdButton("Excavate").OnClick(dig).Into(adButton_));
}

// Exactly one of the two buttons shows, and both run the same `onDig`; charging coins or playing
// an ad is left to the caller.
void DigCostPopup::Offer(int cost, TimeSpan duration, bool byAd, Action onDig) {
    onDig_ = std::move(onDig);
    time_->SetText(fmt::format("Excavating in: <color=red>{}</color>", GameUtils::ClockText(duration)));
    // `<sprite=0>` picks the first entry of `price_->sprites`, the coin that Layout puts there.
    price_->SetText(cost == 0 ? "Free!" : fmt::format("Excavating\n{}<sprite=0>", cost));
    payButton_->SetActive(!byAd);
    adButton_->SetActive(byAd);
    Show();
}

Widget DigReduceTimePopup::Layout() {
    return Popup(*this, {.title = "Dig faster"}, Icon("clock", 240), Paragraph("").Into(text_),
                 AdButton("Speed up").OnClick([this] {
                     Dismiss();
                     RunOnce(onAccept_);
                 }));
}

void DigReduceTimePopup::Offer(bool completes, Action onAccept) {
    onAccept_ = std::move(onAccept);
    text_->SetText(completes ? "Complete Excavation <color=red>Now</color>!"
                             : "Reduce <color=red>50%</color> Excavation Time!");
    Show();
}

Widget DigRewardPopup::Layout() {
    return Popup(*this, {.title = "A find!", .closable = false},
                 Stack(Rays(480), Icon({}, 260).Into(icon_), Sparkles()).Size(380),
                 Paragraph("", theme::kTextLarge).Into(text_), Button("Claim").OnClick([this] {
                     AudioManager::Instance()->PlaySoundBtnUpgrade();
                     RunOnce(grant_);
                     Close();
                 }));
}

void DigRewardPopup::Offer(BagAssetType kind, int id, int amount, Action settle) {
    // Captured by value, because the button is pressed after this call has returned and its
    // arguments are gone.
    grant_ = [=, settle = std::move(settle)] {
        Grant(kind, id, amount);
        settle();
    };
    icon_->sprite = AssetManager::GetRewardIcon(kind, id);
    text_->SetText(fmt::format("X{} {}", amount, AssetManager::GetRewardName(kind, id)));
    Show();
}

Widget DiggingScreen::Layout() {
    // Looks `onTap_` up at the moment of the tap, so Init can set it after the layout is built.
    return Layer(TapArea([this] { onTap_(); }),
                 Each(2, [this](int) { return Make<DiggingSiteDialog>().At(Anchor::Center).Hidden().Into(dialogs_); }),
                 CurrencyBar(false).At(Anchor::Top, 0, -theme::kMargin),
                 Button("Finish").OnClick(this, &DiggingScreen::OnClick_StopDigging).At(Anchor::Bottom, 0, 120),
                 Make<DigCostPopup>().Into(costPopup), Make<DigReduceTimePopup>().Into(reducePopup),
                 Make<DigRewardPopup>().Into(rewardPopup));
}

void DiggingScreen::Init(Action onTap) {
    onTap_ = std::move(onTap);
    for (const auto& dialog : dialogs_) dialog->SetActive(false);
    costPopup->SetActive(false);
    reducePopup->SetActive(false);
    rewardPopup->SetActive(false);
}

// With two labels the index runs 0, 1, 0, 1. Layout must have filled `dialogs_` first, as the
// remainder divides by its size.
DiggingSiteDialog& DiggingScreen::GetNextDialog() {
    return *dialogs_[nextDialog_++ % dialogs_.size()];
}

void DiggingScreen::OnClick_StopDigging() {
    GameplayManager::Instance()->ChangeVehicleState();
    AudioManager::Instance()->PlaySoundBtnClick();
    Atmosphere::World().fog.enabled = true;
}

}  // namespace wt
