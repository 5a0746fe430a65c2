#pragma once

// A trainer's prize goes into the records in the same step as the win and the rewards of the win panel, so that
// quitting on the panel or during the speech that hands it over neither loses it nor lets it be won again. The gift's
// popup and the last words, which send the player on, are owed from then on too: the next start shows what a quit cut
// short, once.

#include "game/world/characters/people/npc_people.h"

namespace wt {

/// A person who challenges the player until beaten, and after that only talks.
class NpcTrainer : public NpcPerson {
protected:
    void Init(const NPCDataConfig& record) override;
    void Update() override;
    void SpawnCharacterController() override;
    bool Challenges() const override;
    /// The name tag of one who has yet to be beaten.
    virtual void ShowChallengerName() = 0;
    /// The warning sign, the alarm and the music, with both standing still.
    void Notice();
    void Challenge(Action startBattle);
    /// Marks it beaten, and pays the prize.
    void WriteWin() override;
    /// Pays the prize, and returns what shows it; empty when there is nothing to hand over.
    virtual Action PayPrize() = 0;
    /// Notes a win, and holds the player still: walking into another encounter would cut the speech short.
    void BeginAfterBattle(bool isWin);
    /// What shows the prize that the last win paid, handed over once.
    Action TakePrize() { return std::exchange(prize_, nullptr); }
    /// Takes note of the player who came close. One already beaten only offers a talk, and returns true.
    bool MeetBeaten(PlayerController& visitor, Collider& other);
    /// `then`, once the last words have been read: they are no longer owed.
    Action Settling(Action then);
    /// The popup of a prize just paid, owed from now until it has been closed.
    static void OweRow(const CollectRewardPopup::Item& row);
    /// Its last words are owed from now, and said once nothing else holds the screen.
    void OweLastWords();

    /// Those of the lines after a win whose last one sends the player on.
    virtual const Lines& LastWords() const = 0;
    /// What follows the last words when a start says them again.
    virtual void AfterResumedWords() = 0;

private:
    /// Once nothing else holds the screen or the player: a popup left open by the quit comes first.
    bool MayResumeWords() const;
    void ResumeLastWords();

    Action prize_;
    bool resumesWords_ = false;  // Its last words were owed when the game started.
};

/// Waits on its path, and challenges a player who comes close. Its prize is its gift.
class NpcTrainerNormal : public NpcTrainer {
public:
    void AfterBattle(bool isWin) override;
    void OnTrigger(Collider& other) override;

private:
    void Init(const NPCDataConfig& record) override;
    /// A save that an older build wrote on the box that a win over it handed over owes no words, though the box comes
    /// back: this tells such a start, where the player stands within its reach with its box still to open.
    bool OwesWordsToAnOlderSave() const;
    void ShowChallengerName() override;
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    /// A player who starts within its reach, as after a quit on a loss, walks off to ready their team first.
    bool ChallengesAtFirstStep() const override { return false; }
    /// The gift.
    Action PayPrize() override;
    void ShowBadge(bool opensTower);
    void WriteWin() override;
    /// Whether the words after a win hand over the gift; a box or no gift leaves them to the words of the loser.
    bool SpeaksOfItsGift() const;
    const Lines& LastWords() const override { return SpeaksOfItsGift() ? doneTutContents : loseContents; }
    void AfterResumedWords() override;
    /// The first badge starts the towers' lesson, under which an offer could not be closed.
    void EndWinScene(bool showOffer);
};

/// Watches a stretch of the way, and walks up to a player who enters it. Its prize is its mission's.
class NpcTrainerFollow : public NpcTrainer {
public:
    void AfterBattle(bool isWin) override;
    void OnTrigger(Collider& other) override;
    /// Hands over the first egg and starts its lesson, without a fight.
    static void PlayEggTut();

private:
    void Init(const NPCDataConfig& record) override;
    void ShowChallengerName() override;
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    void OnPlayerExit() override;
    /// A start inside the box, as after a quit on the panel of a battle lost here, goes on as that loss does: the
    /// player is walked out to ready their team, and challenged again once they come back.
    void MeetAtFirstStep(Collider& other) override;
    void ToTargetDone() override;
    bool Is(std::string_view name, int storyId) const { return data.name == name && id == storyId; }
    bool IsStoryPoint(std::string_view point) const;
    /// The food lesson comes first, before any mission.
    static bool FoodLessonNext();
    /// The mission's, and the story's checkpoint.
    Action PayPrize() override;
    void NoteWin();
    /// Grants the mission's prize, and returns what shows it, says the last words and ends the encounter.
    Action GrantMissionReward();
    /// The last words, which name the way on, then `then`.
    Action SayLast(Action then);
    /// The prize's popup, then the last words, then `then`.
    Action HandOver(const CollectRewardPopup::Item& row, Action then);
    Action GrantBike();
    Action GrantRod();
    Action GrantMonster();
    Action GrantEgg();
    Routine IEShowBike();
    void ShowDailyTutorial();
    const Lines& LastWords() const override { return loseContents; }
    void AfterResumedWords() override;
    /// Back to patrolling, from now on with a talk button.
    void GoToPath();
    void Finish(bool showOffer = true);

    Vec2 monsterGiftId{0};  // Species and level.
    /// False from a lost fight until the player has left its volumes.
    bool canBattle = true;
};

}  // namespace wt
