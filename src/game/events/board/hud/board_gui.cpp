/*
 * Switches the board's panels and brings rewards from a square to the player's record.
 * `ShowRewardPopup` works out the values, a label shows each one, and `CollectRwd` holds the
 * reward in `pending_` under a flight number while its icons travel. The first icon to land has
 * `AddRwd` write the whole reward to the record. Losing focus writes everything still in flight at
 * once.
 */
#include "game/events/board/hud/board_gui.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/time/timer.h"
#include "game/events/board/hud/main_screen.h"
#include "game/events/board/panels/card_panels.h"
#include "game/events/board/panels/dice_offers.h"
#include "game/events/board/panels/mission_panel.h"
#include "game/events/board/panels/shop_panel.h"
#include "game/events/board/scene/game_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"
#include "game/world/movement/player_animator.h"

namespace wt::board {
namespace {

constexpr float kLabelSeconds = 1.3f;
constexpr int kMostIcons = 8;
constexpr float kIconIntervalSeconds = 0.1f;
constexpr float kScatterWidth = 200;
constexpr float kScatterHopHeight = 50;
constexpr int kScatterHops = 3;
constexpr float kScatterSeconds = 1.25f;
constexpr float kFlySeconds = 0.6f;
constexpr float kBumpScale = 1.15f;
constexpr float kBumpSeconds = 0.05f;

Vec3 AvatarOnScreen() {
    const auto board = MonopolyGameHandler::Instance();
    return {Vec2(board->_cam->WorldToScreen(board->player->Owner().Position())), 0};
}

void PlayRwdAppearSound(RwdType type) {
    const auto audio = AudioManager::Instance();
    switch (type) {
        case RwdType::coin: return audio->PlayMonopolyCoinSound();
        case RwdType::item: return audio->PlayMonopolyCandySound();
        case RwdType::dice: return audio->PlayMonopolyDiceSound();
    }
}

void PlayRwdDisappearSound(RwdType type) {
    const auto audio = AudioManager::Instance();
    switch (type) {
        case RwdType::coin: return audio->PlayMonopolyCoinCollectSound();
        case RwdType::item: return audio->PlayMonopolyCandyCollectSound();
        case RwdType::dice: return audio->PlayMonopolyDiceCollectSound();
    }
}

}  // namespace

Sprite IconOf(RwdType type) {
    return type == RwdType::coin ? "winter_coin" : type == RwdType::item ? "candy" : "winter_dice";
}

// The owner is tested when the action runs, not when it is wrapped, so a callback that outlives
// its owner does nothing.
Action WhileAlive(const Ref<Component>& owner, Action action) {
    return [owner, action = std::move(action)] {
        if (owner) action();
    };
}

// Earlier tweens are stopped so that they don't pull at the same scale. Setting it to 0 right away
// keeps the object out of sight during the delay; the ease overshoots full size and settles back.
Tween SpringIn(ObjectArg object, float seconds, float delaySeconds) {
    Tweens::Kill(*object);
    object->SetLocalScale(0);
    return Tweens::Scale(object, 1.0f, seconds).Delay(delaySeconds).Ease(Ease::OutBack);
}

void MonopolyRwd::OnEnable() {
    // Moves the parent and not the label itself, so labels under the same parent stay together.
    Object& stack = *Owner().Parent();
    Vec3 place = AvatarOnScreen() + offset * stack.WorldScale();
    // In layout units, scaled to the screen: at a scale of 0.5 on a screen 1080 wide, x stays
    // between 100 and 980.
    const float margin = 200 * stack.WorldScale().x;
    place.x = std::clamp(place.x, margin, static_cast<float>(Screen::Width()) - margin);
    stack.SetPosition(place);
    Timer::Schedule(this, kLabelSeconds, [this] { SetActive(false); });
}

void MonopolyRwd::Init(int value) {
    // A loss brings its own minus, so only the plus is added. Amounts are shortened from 10,000
    // on, earlier than the default of `ShortText`.
    valueTxt->SetText((value >= 0 ? "+" : "") + ShortText(value, 10'000));
    valueTxt->color = value >= 0 ? kWhite : theme::Pale(theme::kDanger);
}

void MonopolyGUI::OnCreatedSingleton() {
    const Vec2 screen = Screen::Size();
    // Grows with how tall the screen is: 1080 by 1920 gives 0.44, and from a height of twice the
    // width it stays at 0.5.
    Owner().Get<ui::Canvas>().match = std::min(0.25f * screen.y / screen.x, 0.5f);
    ShowMainScreen();
}

/// The game is saved at the end of this frame, and may never come back.
void MonopolyGUI::OnFocusChanged(bool focused) {
    // Rewards in flight are only in `pending_`, not yet in the record that is saved, so they are
    // added without waiting for their icons.
    if (!focused) AddPendingRewards();
}

void MonopolyGUI::ShowMainScreen() {
    mainScreen->SetActive(true);
}

void MonopolyGUI::HideMainScreen() {
    mainScreen->SetActive(false);
}

void MonopolyGUI::ShowSelectCardPanel() {
    selectCardPanel->SetActive(true);
}

void MonopolyGUI::HideSelectCardPanel() {
    selectCardPanel->SetActive(false);
}

void MonopolyGUI::ShowShopPanel() {
    shopPanel->SetActive(true);
}

void MonopolyGUI::HideShopPanel() {
    shopPanel->SetActive(false);
}

void MonopolyGUI::ShowMission() {
    missionPanel->SetActive(true);
}

void MonopolyGUI::HideMission() {
    missionPanel->SetActive(false);
}

void MonopolyGUI::OnClick_ShowShop() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowShopPanel();
    HideMainScreen();
}

void MonopolyGUI::OnClick_HideShop() {
    AudioManager::Instance()->PlaySoundBtnClick();
    HideShopPanel();
    ShowMainScreen();
}

void MonopolyGUI::OnClick_ShowMission() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowMission();
    HideMainScreen();
}

void MonopolyGUI::OnClick_HideMission() {
    AudioManager::Instance()->PlaySoundBtnClick();
    HideMission();
    ShowMainScreen();
}

// Opens over the main screen, which stays up, unlike for the shop and the missions.
void MonopolyGUI::OnClick_ShowDiceOfferPanel() {
    AudioManager::Instance()->PlaySoundBtnClick();
    diceOfferPanel->SetActive(true);
}

void MonopolyGUI::OnClick_CloseDiceOfferPanel() {
    AudioManager::Instance()->PlaySoundBtnClick();
    diceOfferPanel->SetActive(false);
}

void MonopolyGUI::ShowNotifyText(const std::string& message) {
    // Switched off and on again, so that a message arriving while another is up starts the notice
    // afresh.
    notice_->SetActive(false);
    textNotify->SetText(message);
    notice_->SetActive(true);
}

void MonopolyGUI::ShowRewardPopup(RewardBlock& block, const Action& callback) {
    const auto board = MonopolyGameHandler::Instance();
    const auto values = SquareValues(block.config, Progress().roundCount, board->rollMultiplier);
    // Labels left from the last square are switched off first, so that showing them enables them
    // anew and `MonopolyRwd::OnEnable` places them at the avatar's present position.
    HideRwdPopup();
    if (block.type == BlockType::Normal) {
        ShowRwdPopup(RwdType::coin, values.front());
        if (block.Block->HasCandy) {
            block.Block->RemoveCandy();
            ShowRwdPopup(RwdType::item, board->rollMultiplier);
        }
    } else if (!values.empty()) {
        ShowSelectCardPanel();
        selectCardPanel->Init([this](RwdType type, int value) { ShowRwdPopup(type, value); }, block.type, values);
        // In automatic play nobody picks a card, so one is drawn, after `Init` has dealt them.
        if (board->isAuto) selectCardPanel->GetRandomCardRwd();
    }
    // Runs at once, without waiting for a card to be picked or for icons to land.
    callback();
}

void MonopolyGUI::ShowRwdPopup(RwdType type, int value) {
    MonopolyRwd& label = *(type == RwdType::coin ? coinRwd : type == RwdType::item ? itemRwd : diceRwd);
    label.SetActive(true);
    label.Init(value);
    mainScreen->UpdateCurrencyUI();
    CollectRwd({type, value});
}

void MonopolyGUI::HideRwdPopup() {
    for (const auto& label : {coinRwd, itemRwd, diceRwd}) label->SetActive(false);
}

void MonopolyGUI::CollectRwd(Reward reward, Ref<Object> spawnPos) {
    // Losses and zero have no icons, and without a landing they would stay pending, so they are
    // added directly.
    if (reward.value < 1) return AddRwd(reward);
    const int flight = nextFlight_++;
    // Entered before the routine starts, so that the first icon to land finds it.
    pending_[flight] = reward;
    StartRoutine(CollectRwd_ie(flight, reward, std::move(spawnPos)));
}

Routine MonopolyGUI::CollectRwd_ie(int flight, Reward reward, Ref<Object> spawnPos) {
    // One icon for each unit up to eight: 3 coins send three, 500 send eight. The icons are only
    // for show and carry no share of the amount.
    for (int i = 0; i < std::min(reward.value, kMostIcons); ++i) {
        PlayRwdAppearSound(reward.type);
        // Won on the board, they scatter there first; from a spot of the interface, whose neighbours are counters and
        // buttons, they fly straight in.
        FlyIcon(flight, reward.type, spawnPos ? spawnPos->Position() : AvatarOnScreen(), !spawnPos);
        co_await Seconds(kIconIntervalSeconds);
    }
}

void MonopolyGUI::FlyIcon(int flight, RwdType type, Vec3 start, bool scatter) {
    Object& icon = kit::Icon(IconOf(type), 84).At(kit::Anchor::Center).BuildIn(flights_);
    Object& target = *(type == RwdType::coin ? coinPivot : type == RwdType::item ? itemPivot : dicePivot);
    // Turns layout units into screen distances, so the scatter looks alike at every resolution.
    const float unit = flights_->WorldScale().x;
    const Vec3 rest = start + kRight * Random::Range(-kScatterWidth, kScatterWidth) * unit;
    icon.SetPosition(start);
    Tween path = Tweens::Sequence(icon);
    if (scatter) path.Append(Tweens::Jump(icon, rest, kScatterHopHeight * unit, kScatterHops, kScatterSeconds));
    path.Append(Tweens::Move(icon, target.Position(), kFlySeconds)).OnComplete([this, flight, type, &icon, &target] {
        // Icons land close together, so a bump still running on the counter is ended before the
        // next begins; otherwise the scales could build on each other.
        Tweens::Kill(target, true);
        Tweens::Scale(target, kBumpScale, kBumpSeconds).Loops(2, LoopType::Yoyo);
        // The first landing adds the full reward; the later icons of the flight find nothing left.
        AddPending(flight);
        PlayRwdDisappearSound(type);
        icon.Destroy();
    });
}

void MonopolyGUI::AddPending(int flight) {
    // `extract` takes the entry out as it reads it, so a flight is added at most once, whether by
    // an icon or by `AddPendingRewards`. An unknown flight gives an empty handle and is ignored.
    if (const auto entry = pending_.extract(flight)) AddRwd(entry.mapped());
}

void MonopolyGUI::AddPendingRewards() {
    while (!pending_.empty()) AddPending(pending_.begin()->first);
}

void MonopolyGUI::AddRwd(Reward reward) {
    XmasEventDataRuntime& record = Progress();
    switch (reward.type) {
        case RwdType::coin: return record.AddCoin(reward.value, kCountSeconds);
        case RwdType::item:
            // A loss can't push the candies below zero: 3 candies and -5 leave 0.
            record.monopolyItem = std::max(0, record.monopolyItem + reward.value);
            return mainScreen->UpdateCandyCollectionRewardUI();
        case RwdType::dice: record.AddDice(reward.value, kCountSeconds); return mainScreen->UpdateDiceUI();
    }
}

}  // namespace wt::board
