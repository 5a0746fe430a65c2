#pragma once

#include <vector>

#include "game/minigames/rps/rps_rules.h"
#include "game/ui/kit/fwd.h"

namespace wt {

namespace ui {
class Particles;
}
struct RPSAreaDataRuntime;

/// A card of the betting game. It moves on real time.
class RPSElementCard : public Component {
public:
    Ref<Object> bgCard;
    Ref<Object> fgCard;
    Ref<ui::Button> btnSelectCard;
    Ref<ui::Image> imageFGCard;
    Ref<ui::Image> imageFGIcon;
    int Index = -1;  ///< Its slot in the hand.
    RPSElements CurrentRPSElement = RPSElements::Fire;

    kit::Widget Layout();

    void SetElement(RPSElements element);
    void SetCardClickable(bool clickable);
    void DoShowCardInstantly() { TurnInstantly(true); }
    void DoHideCardInstantly() { TurnInstantly(false); }
    Tween DoShowCard(float seconds) { return DoTurnCard(true, seconds); }
    Tween DoHideCard(float seconds) { return DoTurnCard(false, seconds); }
    Tween DoMoveCard(Vec2 place, float seconds);
    void DoStopAll() { Tweens::Kill(Owner()); }
    void OnClickButton_SelectCard();

private:
    void OnDisable() override { DoStopAll(); }
    void TurnInstantly(bool faceUp);
    Tween DoTurnCard(bool faceUp, float seconds);
};

/// Plays one match of element cards against the house.
class RPSBattlePanel : public Component {
public:
    enum class RPSBattleState { Draw, Select, StandBy, Conclude };
    static constexpr int kHandSize = 3;
    static constexpr int kMostDuels = 5;
    static constexpr float kPlayedScale = 0.85f;

    /// One player's cards, and where on the table they go.
    struct Hand {
        float side;  ///< -1 at the bottom of the screen, 1 at the top.
        std::vector<Ref<RPSElementCard>> cards{};
        Ref<RPSElementCard> played{};
        int winCount = 0;

        // Units from the middle of the table, which leaves the top of the screen to the title and the duel markers.
        Vec2 Slot(int index) const { return {(index - kHandSize / 2) * 280.0f, side * 490}; }
        Vec2 Center() const { return Slot(kHandSize / 2); }
        Vec2 Deck() const { return {side * -1100, side * 490}; }
        /// Where the played card lies, at `kPlayedScale`: clear of both hands' trays, with room between the two for the
        /// countdown's words.
        Vec2 FightPlace() const { return {0, side * 172}; }
    };

    Hand player{-1};
    Hand enemy{1};
    Ref<ui::Text> Result;
    Ref<ui::Group> groupCountdown;
    Ref<ui::Particles> hitParticle;
    Ref<ui::Box> flashImage;
    std::vector<Ref<ui::Image>> matches;
    RPSBattleState RpsBattleState = RPSBattleState::Draw;
    /// Raised with whether the player has won the match.
    Signal<bool> matchEnded;

    kit::Widget Layout();

    void InitMatch(int duels, RPSAreaDataRuntime& area);
    void StartMatch() { StartRoutine(IEPlayMatch()); }
    void OnClickSelectElemtalCard(RPSElementCard& card);
    /// Leaves the match without a result. The stake stays lost.
    void OnClick_Close();

private:
    void OnDisable() override { Tweens::Kill(this); }

    Routine IEPlayMatch();
    Routine IEPlay(Tween tween);
    Routine PlayCountdown();
    Tween DrawPhase();
    Tween Deal(Hand& hand, const std::vector<int>& slots);
    Tween StandByPhase();
    /// Draws a card for the opponent and gives it the answer the day calls for: one that loses the duel, or one that
    /// wins it.
    Ref<RPSElementCard> GetEnemySelectedCard(const RPSElementCard& answered);
    void ConcludeMatch();
    void PlayFightSequence(DuelResult result);
    Tween Aftermath(const Hand& hand, bool won);
    void Say(const char* text);

    int currentMatch = 0;
    int maxMatch = 1;
    RPSAreaDataRuntime* _rpsAreaDataRuntime = nullptr;
};

}  // namespace wt
