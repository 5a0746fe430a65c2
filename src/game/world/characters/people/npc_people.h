#pragma once

// The people of the world: what they share, and the two kinds that never fight.

#include <vector>

#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/speech/npc_name_panel.h"

namespace wt {

class BoxCollider;
class EnemyController;
class HomeScreen;

/// A character with a human body, a name tag and things to say.
class NpcPerson : public NpcController {
public:
    Ref<BoxCollider> triggerBox;  ///< The stretch of way that it watches, for the kinds that watch one.

protected:
    using Lines = std::vector<std::string>;

    static inline const Vec3 kCompanionOffset{0.4f, 0, 0.2f};

    void Init(const NPCDataConfig& record) override;
    void Update() override;
    void OnViewChanged(bool inView) override;
    void OnPlayerExit() override;
    bool IsPushingPlayer() const override { return pushing_; }

    EnemyController& Body() const;
    void SpawnBody();
    void SpawnCompanion(int stage, Vec3 offsetFromPath);
    void ShowName(Color color, const Sprite& icon = {});
    void ShowPlainName();

    /// Takes the talking pose; the player and the body turn to each other, and both stand still. The player steps
    /// back as `StepPlayerBack` says.
    void Facing(bool offTheLine = false);
    /// After a fight: the player steps back, and off the camera's line through the body where one would hide the
    /// other, and turns to it; the follower and the companion step out of the way between them.
    void StandClear();
    /// One who has walked right up to the body steps back to arm's length, as far as the way is free and the player
    /// stays in the trigger that holds them. With `offTheLine`, one who then stands in line with the body along the
    /// camera's view, near enough that one body hides the other, steps aside to arm's length off that line, on the
    /// same terms. Returns where the player will stand.
    Vec3 StepPlayerBack(bool offTheLine = false);
    /// The follower and the companion make room for a player at `playerSpot`.
    void MakeRoom(Vec3 playerSpot);
    /// A follower that stands in the body steps to the player's heel.
    void StepFollowerAside(Vec3 playerSpot);
    /// Its own monster steps to its far side from the player across the screen, out of the way between them and clear
    /// of its own body.
    void StepCompanionAside(Vec3 playerSpot);
    /// Turns the body back to the camera.
    void CharacterToOrigin();
    /// Says one of the lines, or all of them in order. `done` is dropped if the character has gone by then.
    void SayOne(const Lines& lines, Action done);
    void SayAll(const Lines& lines, Action done);
    /// Says all the lines, with the gift's popup before the last of them: the words that hand it over come first, and
    /// the last words, which send the player on, wait for the popup to close. So the way on is the last thing read.
    void SayAroundGift(const Lines& lines, Action showGift, Action done);
    /// Lines that name the way on; or, when the target that they name is done already, the one line that names the
    /// first thing along the way that the player still has to do.
    Lines WayOn(const Lines& lines) const;
    /// The same for a speech whose last line names the way on: the lines before it stay.
    Lines EndingWithTheWayOn(const Lines& lines) const;
    /// The talk button over the head; one met along the camera's line of sight steps out of it first, unless
    /// `stepsAside` is false.
    void OfferTalk(Collider& other, bool stepsAside = true);
    /// A line of small talk, after which both may move again.
    void Chat(Action done);
    /// Takes the joystick from the player, and walks them away until they have been out of this character's volumes
    /// for a moment. Only then are they free, and no one else meets them on the way.
    void PushPlayer();

    static HomeScreen& Home();
    static void ShowReward(const CollectRewardPopup::Item& row, Action onClosed = {});

    Lines randomContents, tutContents, doneTutContents, fightContents, winContents, loseContents;

private:
    void UpdatePlayerInput();
    Action WhileHere(Action action);

    Vec3 fallbackVector{0};
    float outFor_ = 0;  // Seconds of pushing since the player was last inside.
    bool pushing_ = false;
};

/// Stands and talks, and may then open a shop or the duel screen.
class NpcStatic : public NpcPerson {
public:
    NPCMiniGame miniGame = NPCMiniGame::None;
    int miniGameKey = 0;  ///< The shop's item set.

    void OnTrigger(Collider& other) override;

private:
    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    void ResetCharacterAndPlayer();
    void OpenShop() const;
    static void OpenPvP();
};

/// A gatekeeper: turns the player back until its mission is done.
class NpcDynamic : public NpcPerson {
public:
    enum class Verdict { Block = -1, ExplainAndPass = 1 };

    static Verdict CheckNpc(MissionType mission);
    bool& CanPassNPC() const { return npcDataRuntime->canPass; }
    /// Once passed it stands aside and makes small talk, which says the way on again to one who missed its last words.
    void OnTrigger(Collider& other) override;

private:
    enum class Phase { Blocking, Returning, Passing };

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    void ToTargetDone() override;
    void ToPointDone() override;
    bool IsFirstRoadKeeper() const;
    void OpenGate();
    void LetPass();
    /// The doctor's map, before his last words.
    void HandOverMap();
    void TurnBack();
    Routine IEBlock();

    Phase phase = Phase::Blocking;
};

}  // namespace wt
