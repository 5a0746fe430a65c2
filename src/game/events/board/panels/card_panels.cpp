/*
 * Deals a square's values face down, lets the player turn one card, and pays it.
 * MonopolySelectCardPanel::Init picks the panel, fills its cards and starts the entrance, which
 * unlocks the cards at its end. A tapped card records itself as picked, locks the others, turns in
 * a routine, then pays through its callback and hides the panel. PayNow takes the same last step
 * without waiting for the turn.
 */
#include "game/events/board/panels/card_panels.h"

#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/scene/game_handler.h"
#include "game/ui/audio/audio_manager.h"

namespace wt::board {
namespace {

constexpr float kTurnAwaySeconds = 0.3f;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kReadSeconds = 1;
constexpr float kStarSeconds = 0.7f;
constexpr float kStarIntervalSeconds = 0.05f;

// Cards and panels hold no link to the panel that deals them, so they reach it through the
// interface's singleton.
MonopolySelectCardPanel& Dealer() {
    return *MonopolyGUI::Instance()->selectCardPanel;
}

}  // namespace

void MonopolySelectCard::Init(int cardValue, RewardCallback callback) {
    value = cardValue;
    callBack = std::move(callback);
    cardImg->sprite = cardDownImg;
    const std::string text = ShortText(value, 10'000);
    // Only a gain gets a plus sign, and the sprite follows it only on cards that have a bonus
    // line. Zero or a loss is shown just as ShortText gives it.
    value_txt->SetText(value > 0 ? "+" + text + (bonus_txt ? " <sprite=0>" : "") : text);
    if (bonus_txt) {
        bonus_txt->SetText(
            fmt::format("Reward <color=yellow>x{}</color>", MonopolyGameHandler::Instance()->rollMultiplier));
    }
    faceContent->SetActive(false);
    // Cards are reused from deal to deal. A tween left over from the last one would go on pulling
    // the card towards its old angle or size, such as the 0.7 of a card passed over.
    Tweens::Kill(Owner());
    Owner().SetLocalEuler(kZero);
    Owner().SetLocalScale(1);
    InactiveCard();
}

void MonopolySelectCard::Reveal(float seconds) {
    Tweens::Kill(cardImg);
    cardImg->fill = ui::Fill::FromTop;
    cardImg->fillAmount = 0;
    cardImg->color.a = 0;
    Tweens::Value(cardImg, &ui::Image::fillAmount, 1.0f, seconds / 2);
    Tweens::Fade(cardImg, 1, seconds);
}

void MonopolySelectCard::ActiveCard() {
    Owner().Get<ui::Button>().interactable = true;
}

void MonopolySelectCard::InactiveCard() {
    Owner().Get<ui::Button>().interactable = false;
}

void MonopolySelectCard::OnClick_OpenCard() {
    // Set before the turn starts, so that a PayNow in the middle of it pays this card and not a
    // random one.
    Dealer().picked = this;
    Tweens::Scale(this, 1.0f, kTurnAwaySeconds).Ease(Ease::OutBack);
    Dealer().InActiveAllCard();
    Dealer().ActivePanel().OnSelectCard(*this);
    AudioManager::Instance()->PlayMonopolyCardFlipSound();
    StartRoutine(IETurn());
}

// The face is swapped at 90 degrees, when the card is edge-on and the change cannot be seen. From
// tap to payment it takes 0.3 + 0.5 + 1 = 1.8 seconds.
Routine MonopolySelectCard::IETurn() {
    Tweens::RotateLocal(this, {0, 90, 0}, kTurnAwaySeconds);
    co_await Seconds(kTurnAwaySeconds);
    faceContent->SetActive(true);
    cardImg->sprite = cardUpImg;
    Tweens::RotateLocal(this, kZero, kTurnBackSeconds);
    co_await Seconds(kTurnBackSeconds);
    Dealer().ActivePanel().OnFinishSelectCard();
    co_await Seconds(kReadSeconds);
    GetRwd();
}

void MonopolySelectCard::GetRwd() {
    // The callback is emptied before it is called, so a card pays at most once per deal, even if
    // PayNow and the end of the turn both get here.
    if (const RewardCallback pay = std::exchange(callBack, {})) pay(RwdType::coin, value);
    MonopolyGUI::Instance()->HideSelectCardPanel();
}

void SelectCardPanelBase::Enter(float revealSeconds, float starsAfterSeconds) {
    // An entrance still running from an earlier deal would unlock the new cards too soon.
    StopAllRoutines();
    background->SetActive(false);
    for (const auto& star : stars) star->SetActive(false);
    for (const auto& card : cards) card->Reveal(revealSeconds);
    StartRoutine(IEShowStars(starsAfterSeconds));
}

// Stars start 0.05 seconds apart but take 0.7 each, so they overlap, and the cards unlock before
// the last has settled. Without stars they unlock right after the wait.
Routine SelectCardPanelBase::IEShowStars(float afterSeconds) {
    co_await Seconds(afterSeconds);
    OnCardsShown();
    for (const auto& star : stars) {
        star->SetActive(true);
        SpringIn(star, kStarSeconds);
        co_await Seconds(kStarIntervalSeconds);
    }
    Dealer().ActiveAllCard();
}

void SelectCardPanelBase::OnSelectCard(MonopolySelectCard& card) {
    for (const auto& other : cards) {
        if (other.Get() != &card) Tweens::Scale(other, 0.7f, 0.5f).Ease(Ease::OutBack);
    }
}

// Both times are equal, so the background and stars come in just as the card is fully shown. The
// other two panels start their stars while the cards are still fading in.
void Special1Panel::OnShow() {
    AudioManager::Instance()->PlayMonopolySpecial1CardAppearSound();
    Enter(showCardTime, showCardTime);
}

void Special1Panel::OnCardsShown() {
    background->SetActive(true);
    SpringIn(background, 1).Ease(Ease::Linear);
}

void Special1Panel::OnFinishSelectCard() {
    Tweens::Scale(cards.front(), 1.2f, 0.3f).Ease(Ease::OutBack);
}

void Special2Panel::OnShow() {
    AudioManager::Instance()->PlayMonopolyCardCraftSound();
    Enter(1.3f, 0.7f);
}

void PunishPanel::OnShow() {
    AudioManager::Instance()->PlayMonopolyCardPunishSound();
    Enter(1.5f, 1);
}

// Shuffles its own copy, so the caller's order is kept. There should be one value for each card of
// the panel: one too many makes at() throw, and a card without a value keeps what it had from the
// last deal.
void MonopolySelectCardPanel::Init(const RewardCallback& callback, BlockType kind, std::vector<int> values) {
    ShuffleArray(values);
    // Has to be set before ActivePanel is used below. Any kind but the two special ones gets the
    // danger panel.
    panelID = kind == BlockType::Special_1 ? 0 : kind == BlockType::Special_2 ? 1 : 2;
    picked = nullptr;
    for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == panelID);
    for (std::size_t i = 0; i < values.size(); ++i) ActivePanel().cards.at(i)->Init(values[i], callback);
    ActivePanel().OnShow();
}

void MonopolySelectCardPanel::GetRandomCardRwd() {
    Random::Pick(ActivePanel().cards)->GetRwd();
}

// Does nothing while the panel is hidden, so it can be called without knowing whether cards are
// out.
void MonopolySelectCardPanel::PayNow() {
    if (!IsActive()) return;
    if (picked) return picked->GetRwd();
    GetRandomCardRwd();
}

void MonopolySelectCardPanel::ActiveAllCard() {
    for (const auto& card : ActivePanel().cards) card->ActiveCard();
}

void MonopolySelectCardPanel::InActiveAllCard() {
    for (const auto& card : ActivePanel().cards) card->InactiveCard();
}

}  // namespace wt::board
