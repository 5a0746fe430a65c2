#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace wt {

class ModelInstance;
class ParticleSystem;
class PlayerController;

namespace dig {
class Block;
/// Sends an analytics event unless `sent` says that it has gone already.
void ReportOnce(bool& sent, const std::string& event);
}  // namespace dig

/// The player in the pit: digs whenever they stand still before an open block, and takes them up and down the ladder.
class DiggingControllerForPlayer : public Component {
public:
    /// Adds it switched off, with both shovels.
    static DiggingControllerForPlayer& AddTo(PlayerController& player, ModelInstance& body);

    Ref<PlayerController> playerController;
    Ref<Object> shovelFake, shovelReal;  ///< On the back, and in the hand.
    Ref<ParticleSystem> hitGitVfx;
    float radius = 0.7f;  ///< The shovel's reach.
    bool isPauseDigging = false;
    bool isMoving = false;
    bool isGoingDownStair = false, isGoingUpStair = false;
    bool onTheDownSite = false;

    /// The shovel strikes.
    void Dig();
    void ContinueDigging() { isPauseDigging = false; }
    void TurnOffShovel();
    void PlayHitGift();
    void ClimbDown();
    void ClimbUp();
    bool IsClimbing() const { return isGoingDownStair || isGoingUpStair; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnAnimationEvent(std::string_view name, int value) override;

    void Walk();
    /// Turns the body, apart from the digger's heading, so that it never turns further from the camera than a
    /// profile, which the camera high behind shows as a face rather than a hat.
    void TurnBodyToTheCamera();
    void StopDigging();
    void HoldShovel(bool inHand);
    void CheckNearbyObjects();
    dig::Block* FindNearbyObject() const;
    void StartDigging(dig::Block* block);
    void SetOnLadder(bool on);
    Routine IEClimbDown();
    Routine IEClimbUp();
    Routine IEShowTheBones();

    std::vector<Ref<dig::Block>> nearbyObjects;
    Ref<dig::Block> lastObject;
    bool digging = false;   // A dig waits for its strike.
    bool notified = false;  // Of the lack of energy, during this stop.
    bool swinging_ = false;
    bool showingBones_ = false;
    Tween turn_;
    float bodyTurn_ = 0;  // Degrees about y, of the body against the digger's heading.
    float turnSide_ = 1;  // Which way the body turns when the digger faces straight away from the camera.
};

}  // namespace wt
