/*
 * Runs the opening of one or more gift boxes, from the closed box on the preview stage to the
 * items lying in their places. Show sets up the panel, holds the world and notes the boxes as owed
 * in the save. OnClick_Open starts the routine IEOpen, which draws, grants and saves the rewards
 * before it reveals them one after another. OnClick_Back ends the preview, releases the world, and
 * then runs the callback and the signal. The objects are reused from one showing to the next, so
 * Show has to reset what the last one left.
 */
#include "game/events/gift_box/gift_box_panel.h"

#include "engine/anim/animator.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/events/gift_box/gift_box_controller.h"
#include "game/events/reward.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/title_panel.h"
#include "game/ui/preview/character_view.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {
namespace {

constexpr float kLidSeconds = 0.65f;
// Counted from the start of the opening, not from the lid: IEOpen waits 0.65 seconds and then the
// remaining 0.85.
constexpr float kBurstSeconds = 1.5f;
constexpr float kItemGapSeconds = 0.15f;
// Together with the gap after the last item this makes 0.15 + 0.85 = 1 second, the length of the
// two half-second moves in Jump. A change to one needs the other.
constexpr float kLastFlightSeconds = 0.85f;
constexpr float kLoneItemScale = 1.45f;
constexpr float kTileSide = 180;
constexpr float kTileGap = 20;
constexpr float kNameHeight = 80;  // Two lines of a long name.

void Burst(Object& object) {
    auto& sparks = object.Add<ui::Particles>();
    sparks.sprite = "star";
    sparks.burst = 40;
    sparks.size = {40, 90};
    sparks.speed = {600, 1700};
}

}  // namespace

kit::Widget GiftBoxPanel::Layout() {
    using namespace kit;
    // Two rows of kSlots / 2 landings. kSlots has to stay even: with 11 there would be 10
    // landings, and Show would index past the end of endPos.
    const auto landings = [this](int) {
        return Row(Each(kSlots / 2, [this](int) { return Widget("Landing").Size(kTileSide).Into(endPos); }))
            .Gap(kTileGap);
    };
    // Each item is named under its tile, as the reward popups name theirs.
    const auto slot = [this](int) {
        return Slot({}, {}, kTileSide)
            .With(Caption("", theme::kTextSmall)
                      .Name("ItemName")
                      .Size(kTileSide + kTileGap, kNameHeight)
                      .Align(Anchor::Top)
                      .At(Anchor::Bottom, 0, -kNameHeight - 4)
                      .Into(itemNames))
            .At(Anchor::Center)
            .Hidden()
            .Into(giftBoxItems);
    };
    return Layer(Wallpaper(theme::kAd), Rays(1500).At(Anchor::Center, 0, -150),
                 Make<TitlePanel>("Gift Box", theme::kOrange, TitlePanel::kWindowScale)
                     .At(Anchor::Center, 0, 800)
                     .Into(title),
                 Preview(900).At(Anchor::Center, 0, -130), Widget("Start").At(Anchor::Center, 0, -120).Into(startPos),
                 Column(Each(2, landings)).Gap(kNameHeight + 24).At(Anchor::Center, 0, 470), Each(kSlots, slot),
                 Widget("Burst").At(Anchor::Center, 0, -120).Do(Burst).Hidden().Into(openFx),
                 Title("It's all yours!").At(Anchor::Center, 0, -610).PopIn().Into(rewardTxt),
                 Row(ButtonOf(theme::kGo, Caption("Open", theme::kTextTitle).Into(openText),
                              Amount("ad", "Open").Into(adsOpenText))
                         .Name("Open")
                         .Size(480, 160)
                         .Pulse()
                         .OnClick(this, &GiftBoxPanel::OnClick_Open)
                         .Into(openBtn),
                     Button("Continue").OnClick(this, &GiftBoxPanel::OnClick_Back).Into(backBtn))
                     .At(Anchor::Center, 0, -790))
        .Order(theme::order::kGiftBox)
        .Hidden();
}

// With an ad the player may decline, so the back button shows from the start; otherwise it stays
// hidden until the items are out. More than kSlots boxes are cut to kSlots, for the debt as well
// as for the draw.
void GiftBoxPanel::Show(int kind, bool withAd, bool fromBattle, int boxCount) {
    giftType = kind;
    inBattle = fromBattle;
    count = std::min(boxCount, kSlots);
    for (int i = 0; i < kSlots; ++i) {
        giftBoxItems[i]->SetActive(false);
        endPos[i]->SetActive(i < count);
    }
    // The ids of the chests must follow one another in the order of the box kinds, as the kind is
    // added to the first.
    const std::string& name = AssetManager::GetItemAsset(ItemID::Normal_Chest + kind).name;
    title->SetText(count == 1 ? name : fmt::format("{} x{}", name, count));
    openFx->SetActive(false);
    rewardTxt->SetActive(false);
    openBtn->SetActive(true);
    backBtn->SetActive(withAd);
    adsOpenText->SetActive(withAd);
    openText->SetActive(!withAd);
    box_ = GameplayManager::Instance()->characterView->StartViewBox(kind);
    GameplayManager::HoldWorld(this);
    *callBack = nullptr;
    // Whatever paid for the box is saved along with the debt; a box won in battle with the win that claimed it.
    Owe(kind, count);
    DataManager::Instance()->SaveDataRuntimeAsync();
}

// Changes the data in memory; Show and IEOpen save right after calling it.
void GiftBoxPanel::Owe(int kind, int boxes) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    user.unopenedBoxKind = kind;
    user.unopenedBoxCount = boxes;
}

std::optional<int> GiftBoxPanel::KindOf(GiftType gift) {
    switch (gift) {
        case GiftType::Box: return 0;
        case GiftType::Box_Rare: return 1;
        default: return std::nullopt;
    }
}

// Gives back the hold taken in Show when the panel is switched off by some way other than its back
// button.
void GiftBoxPanel::OnDisable() {
    GameplayManager::ReleaseWorld(this);
}

void GiftBoxPanel::OnClick_Open() {
    // Both buttons go before the routine starts, so a second tap cannot start another draw and the
    // player cannot leave halfway through the reveal.
    openBtn->SetActive(false);
    backBtn->SetActive(false);
    StartRoutine(IEOpen());
}

Routine GiftBoxPanel::IEOpen() {
    AudioManager::Instance()->PlaySoundCloseDoor();
    box_->FindInChildren<Animator>()->Play("Open");
    co_await Seconds(kLidSeconds);
    AudioManager::Instance()->PlaySoundOpenChest();
    co_await Seconds(kBurstSeconds - kLidSeconds);

    openFx->SetActive(true);
    // Nothing is drawn until the burst, so a quit before this point leaves the boxes owed.
    const std::vector<GiftBoxController::Item> items = GiftBoxController::OfKind(giftType).Draw(count);
    // All at once, and in the same save as the debt they pay off: a quit during the reveal neither loses nor
    // repeats any of them.
    std::vector<Reward> rewards;
    rewards.reserve(items.size());
    for (const GiftBoxController::Item& item : items) rewards.push_back(Reward::OfBoxRow(item.id, item.Amount));
    for (const Reward& reward : rewards) reward.Grant("Gift_box");
    Owe(-1, 0);
    DataManager::Instance()->SaveDataRuntimeAsync();

    for (int i = 0; i < count; ++i) {
        const Reward& reward = rewards[i];
        kit::ItemSlot& slot = *giftBoxItems[i];
        // Set for a full set as well, since the slot may still be enlarged from an earlier lone
        // item.
        slot.Owner().SetLocalScale(count == 1 ? kLoneItemScale : 1);
        slot.SetActive(true);
        slot.Show(reward.Icon(), fmt::format("x{}", reward.amount));
        itemNames[i]->SetText(reward.Name());
        // The landings lie inside rows, so their own local positions would not fit the slots,
        // which sit directly on the panel. The way through world space gives both the same frame.
        Jump(slot.Owner(), Owner().ToLocal(Vec3(endPos[i]->Get<ui::Rect>().WorldCenter(), 0)));
        co_await Seconds(kItemGapSeconds);
    }
    co_await Seconds(kLastFlightSeconds);
    rewardTxt->SetActive(true);
    backBtn->SetActive(true);
}

// Hops to a random spot up to 300 to either side of the start, so that the items spread out, and
// then glides to the landing.
void GiftBoxPanel::Jump(Object& slot, Vec3 end) {
    const Vec3 start = startPos->LocalPosition();
    slot.SetLocalPosition(start);
    Tweens::Sequence(slot)
        .Append(Tweens::JumpLocal(slot, start + kRight * Random::Range(-300.0f, 300.0f), 20, 2, 0.5f))
        .Append(Tweens::MoveLocal(slot, end, 0.5f).Ease(Ease::InQuad));
}

void GiftBoxPanel::OnClick_Back() {
    // The flag stays set after the exchange, so the event is not logged again while it holds.
    if (!std::exchange(DataManager::InstanceOtherDataRuntime().End_Jasmine_openbox, true)) {
        Analytics::LogEvent("End_Jasmine_openbox");
    }
    AudioManager::Instance()->PlaySoundBtnClose();
    Owe(-1, 0);  // Only a box offered for an ad can be left unopened.
    GameplayManager& game = *GameplayManager::Instance();
    game.characterView->EndViewBox(box_);
    SetActive(false);
    // Released by hand so that the hold is gone before the return from battle and the callback
    // below.
    GameplayManager::ReleaseWorld(this);
    if (inBattle) {
        game.ReturnFromBattle();
        game.characterView->EndViewBadges();
        // Reading the flag also clears it, so one fight is reported once.
        if (std::exchange(*GameplayManager::ErikFighted, false)) {
            Analytics::LogEvent("Erik_fighted");
            Analytics::SendAttribution("Erik_fighted");
        }
    }
    // Taken out before it runs, so that an action which shows the panel again and sets a new
    // callback does not have that one wiped. The signal comes last, when the action has made its
    // changes.
    if (const Action done = std::exchange(*callBack, nullptr)) done();
    closed->Emit();
}

}  // namespace wt
