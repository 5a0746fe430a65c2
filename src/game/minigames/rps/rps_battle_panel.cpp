/*
 * Runs a card match of several duels against a computer opponent, with IEPlayMatch as the loop.
 * For each duel it deals and shuffles both hands, waits for the player's click, moves the two
 * played cards out, counts down and lets them fight. RpsBattleState links the loop with the
 * clicks: a click counts during Select and sets StandBy, which lets the loop go on. InitMatch must
 * run first, as it clears hands and scores and stores the area data that the result is written to.
 */
#include "game/minigames/rps/rps_battle_panel.h"

#include <numeric>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {
namespace {

using Tweens::Axis;

constexpr float kDealSeconds = 0.4f;
constexpr float kCountSeconds = 1.1f;
// The loop does not wait for the fight itself, so this pause has to outlast it: 1 + 0.5 + 0.3 +
// 0.15 + 0.15 = 2.1 seconds up to the hit, and 1.5 for a card that is knocked away, 3.6 in all.
constexpr float kDuelEndSeconds = 4;
constexpr float kWindUpUnits = 200;
constexpr float kKnockUnits = 1200;

// By element.
constexpr const char* kCardFaces[] = {"frame_fire", "frame_water", "frame_grass"};
constexpr const char* kCardIcons[] = {"element_fire", "element_water", "element_grass"};
// By result.
constexpr const char* kResultTexts[] = {"Draw!", "You win!", "You lose!"};

RPSElements RandomElement() {
    return static_cast<RPSElements>(Random::Range(0, 3));
}

}  // namespace

void RPSElementCard::SetElement(RPSElements element) {
    CurrentRPSElement = element;
    imageFGCard->sprite = kCardFaces[static_cast<int>(element)];
    imageFGIcon->sprite = kCardIcons[static_cast<int>(element)];
}

void RPSElementCard::SetCardClickable(bool clickable) {
    btnSelectCard->interactable = clickable;
}

void RPSElementCard::TurnInstantly(bool faceUp) {
    fgCard->SetActive(faceUp);
    bgCard->SetActive(!faceUp);
}

// The card turns to 90 degrees and back again, and swaps its faces there, edge-on, so the new face
// is not mirrored. When turning face up, 45 still shows the back, while 120 shows the front, at an
// angle of 60.
Tween RPSElementCard::DoTurnCard(bool faceUp, float seconds) {
    const auto turn = [this, faceUp](float degrees) {
        TurnInstantly((degrees >= 90) == faceUp);
        Owner().SetLocalEuler({0, 90 - std::abs(degrees - 90), 0});
    };
    return Tweens::Value(Owner(), 0.0f, 180, seconds, turn).Ease(Ease::InOutQuad).Unscaled();
}

void RPSElementCard::OnClickButton_SelectCard() {
    Owner().FindInParents<RPSBattlePanel>()->OnClickSelectElemtalCard(*this);
}

Tween RPSElementCard::DoMoveCard(Vec2 place, float seconds) {
    return Tweens::MoveLocal(this, Vec3(place, 0), seconds).Unscaled();
}

void RPSBattlePanel::InitMatch(int duels, RPSAreaDataRuntime& area) {
    _rpsAreaDataRuntime = &area;
    currentMatch = 0;
    maxMatch = duels;
    RpsBattleState = RPSBattleState::Draw;
    groupCountdown->alpha = 0;
    flashImage->color.a = 0;
    for (int i = 0; const auto& marker : matches) {
        marker->SetActive(false);
        // The marker's parent is its empty place: as many show as there are duels, while the
        // marker inside stays hidden until a duel is decided.
        marker->Owner().Parent()->SetActive(i++ < maxMatch);
    }
    for (Hand* hand : {&player, &enemy}) {
        hand->winCount = 0;
        // Having nothing played is what makes Deal give out the whole hand.
        hand->played = nullptr;
        for (const auto& card : hand->cards) {
            card->Owner().SetLocalPose(Vec3(hand->Deck(), 0), kNoRotation, kOne);
            card->SetCardClickable(false);
            card->Index = -1;
        }
    }
}

Routine RPSBattlePanel::IEPlay(Tween tween) {
    co_await Until([&] { return !tween.IsActive(); });
}

Routine RPSBattlePanel::IEPlayMatch() {
    // Goes on until one side has won more than half: in a match of 3, one win gives 2 <= 3 and two
    // give 4 > 3. Draws count for neither side, so they add rounds.
    while (2 * std::max(player.winCount, enemy.winCount) <= maxMatch) {
        RpsBattleState = RPSBattleState::Draw;
        co_await IEPlay(DrawPhase());

        RpsBattleState = RPSBattleState::Select;
        Say("Select a card!");
        for (const auto& card : player.cards) card->SetCardClickable(true);
        co_await Until([this] { return RpsBattleState == RPSBattleState::StandBy; });
        co_await IEPlay(StandByPhase());

        RpsBattleState = RPSBattleState::Conclude;
        co_await PlayCountdown();
        ConcludeMatch();
        co_await Seconds(kDuelEndSeconds);
    }
    const bool won = player.winCount > enemy.winCount;
    // A run of wins, which a lost match sets back to 0. It is updated before the event, so that
    // listeners find the new count, and it later helps to decide whether the enemy loses a duel.
    _rpsAreaDataRuntime->winCount = won ? _rpsAreaDataRuntime->winCount + 1 : 0;
    matchEnded.Emit(won);
}

Tween RPSBattlePanel::DrawPhase() {
    Say("Draw Phase");
    std::vector<int> slots(kHandSize);
    std::iota(slots.begin(), slots.end(), 0);
    Random::Shuffle(slots);
    return Tweens::Sequence(this).Append(Deal(player, slots)).Join(Deal(enemy, slots));
}

// Deals the whole hand at first, and later only a card for the one that was played; then shuffles it in plain sight.
Tween RPSBattlePanel::Deal(Hand& hand, const std::vector<int>& slots) {
    Tween deal = Tweens::Sequence(this);
    for (int i = kHandSize - 1; i >= 0; --i) {
        RPSElementCard& card = *hand.cards[i];
        if (hand.played && hand.played != &card) continue;
        // In later rounds the played card keeps its Index, so the new card fills the gap that it
        // left.
        if (!hand.played) card.Index = i;
        // Element, place and scale are set at once, while the sequence is still being put
        // together; the moves alone take time.
        card.SetElement(RandomElement());
        &hand == &player ? card.DoShowCardInstantly() : card.DoHideCardInstantly();
        card.Owner().SetLocalPosition(Vec3(hand.Deck(), 0));
        card.Owner().SetLocalScale(1);
        deal.AppendCallback([] { AudioManager::Instance()->PlaySoundSFX("whoosh", 0.3f); });
        deal.Append(card.DoMoveCard(hand.Slot(card.Index), kDealSeconds));
    }
    // Join runs beside the last step appended, so this empty step makes the cards gather after the
    // last one is dealt and not along with it. The one below does the same for spreading out.
    deal.AppendInterval(0);
    for (const auto& card : hand.cards) deal.Join(card->DoMoveCard(hand.Center(), kDealSeconds));
    deal.AppendInterval(0);
    for (int i = 0; const auto& card : hand.cards) {
        card->Index = slots[i++];
        deal.Join(card->DoMoveCard(hand.Slot(card->Index), kDealSeconds));
    }
    return deal;
}

void RPSBattlePanel::OnClickSelectElemtalCard(RPSElementCard& card) {
    // Clicks at other times are dropped, so a second click cannot change the choice.
    if (RpsBattleState != RPSBattleState::Select) return;
    AudioManager::Instance()->PlaySoundBtnSelect();
    player.played = card;
    enemy.played = GetEnemySelectedCard(card);
    RpsBattleState = RPSBattleState::StandBy;
}

Ref<RPSElementCard> RPSBattlePanel::GetEnemySelectedCard(const RPSElementCard& answered) {
    const bool firstOfTheDay =
        DataManager::InstanceSpecialAreaDataRuntime().rpsAreaGlobalAreaDataRuntime.firstTimeInDay;
    const bool enemyLoses = CheckAILoseCondition(firstOfTheDay, _rpsAreaDataRuntime->winCount, currentMatch);
    const Ref<RPSElementCard> picked = Random::Pick(enemy.cards);
    // The picked card gets its element now, in answer to the player's, whatever it was dealt. It
    // lies face down, so the change is not seen.
    picked->SetElement(OpponentsAnswer(answered.CurrentRPSElement, enemyLoses));
    return picked;
}

void RPSBattlePanel::OnClick_Close() {
    Owner().FindInParents<RPSScreen>()->OpenBettingPanel();
}

Tween RPSBattlePanel::StandByPhase() {
    Say("Stand by");
    for (const auto& card : player.cards) card->SetCardClickable(false);
    Tween standBy = Tweens::Sequence(this).Append(player.played->DoHideCard(0.3f));
    for (const Hand* hand : {&player, &enemy}) {
        hand->played->Owner().MoveToLast();
        standBy.Join(hand->played->DoMoveCard(hand->FightPlace(), 0.75f));
        standBy.Join(Tweens::Scale(hand->played, kPlayedScale, 0.75f));
    }
    return standBy;
}

Routine RPSBattlePanel::PlayCountdown() {
    static constexpr const char* kCounts[] = {"3", "2", "1"};
    for (const char* count : kCounts) {
        AudioManager::Instance()->PlaySoundSFX("duel_count");
        Say(count);
        co_await Seconds(kCountSeconds);
    }
    // Say's last fade takes 0.3 of the 1.1 seconds, so it is over by now and cannot raise the
    // alpha again.
    groupCountdown->alpha = 0;
}

void RPSBattlePanel::ConcludeMatch() {
    const DuelResult result = ResultOf(player.played->CurrentRPSElement, enemy.played->CurrentRPSElement);
    PlayFightSequence(result);
    // A draw leaves the scores and currentMatch as they are, so the next duel is played for the
    // same marker.
    if (result == DuelResult::Draw) return;
    const bool won = result == DuelResult::PlayerWins;
    ++(won ? player : enemy).winCount;
    matches.at(currentMatch)->sprite = won ? "check" : "duel_lost";
    matches.at(currentMatch++)->SetActive(true);
}

void RPSBattlePanel::PlayFightSequence(DuelResult result) {
    const Tween fight = Tweens::Sequence(this);
    for (const Hand* hand : {&player, &enemy}) {
        const auto& card = hand->played;
        const float height = hand->FightPlace().y;
        // Both cards move in step: they turn over, draw back 200 units to their own side and
        // strike at the height mirrored across zero.
        fight.Join(
            Tweens::Sequence(this)
                .Append(card->DoShowCard(1))
                .AppendInterval(0.5f)
                .Append(Tweens::MoveLocal(card, Axis::Y, height + hand->side * kWindUpUnits, 0.3f).Ease(Ease::OutCubic))
                .Join(Tweens::Scale(card, 1.4f, 0.3f).Ease(Ease::Linear))
                .AppendInterval(0.15f)
                .Append(Tweens::MoveLocal(card, Axis::Y, -height, 0.15f).Ease(Ease::InCubic)));
    }
    fight.AppendCallback([this, result] {
        hitParticle->Play();
        flashImage->color.a = 1;
        Tweens::Fade(flashImage, 0, 0.25f);
        AudioManager::Instance()->PlaySoundSFX("hit_heavy");
        AudioManager::Instance()->PlaySoundSFX(result == DuelResult::PlayerWins ? "positive" : "faint");
        Say(kResultTexts[static_cast<int>(result)]);
    });
    // In a draw both calls get false, so both cards are knocked away.
    fight.Append(Aftermath(player, result == DuelResult::PlayerWins));
    fight.Join(Aftermath(enemy, result == DuelResult::PlayerLoses));
}

Tween RPSBattlePanel::Aftermath(const Hand& hand, bool won) {
    const Vec3 home(hand.FightPlace(), 0);
    // Points to the hand's own side, tilted by up to 45 degrees either way. The card can be left
    // out there, since Deal puts it back on the deck at full scale.
    const Vec3 away = Euler(0, 0, Random::Range(-45.0f, 45.0f)) * kUp * (hand.side * kKnockUnits);
    const Tween move = won ? Tweens::MoveLocal(hand.played, home, 0.3f)
                           : Tweens::MoveLocal(hand.played, home + away, 1.5f).Ease(Ease::OutCubic);
    return Tweens::Sequence(this).Append(move).Join(Tweens::Scale(hand.played, kPlayedScale, 0.15f));
}

void RPSBattlePanel::Say(const char* text) {
    Result->SetText(text);
    // Starts clear and a little too large, so that each new text pops in even if the one before is
    // still showing.
    groupCountdown->alpha = 0;
    groupCountdown->Owner().SetLocalScale(1.2f);
    Tweens::Fade(groupCountdown, 1, 0.3f);
    Tweens::Scale(groupCountdown, 1, 0.3f);
}

}  // namespace wt
