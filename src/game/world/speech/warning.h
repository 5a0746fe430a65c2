#pragma once

#include "engine/engine.h"

namespace wt {

class SpriteRenderer;

enum class CharacterSign { Dangerous, SpecialGift, GymOwner };

/// The sign that pops up over someone who is about to fight.
class Warning : public Component {
public:
    /// A new hidden child of `body`, with its foot `height` above the body's.
    static Warning& Build(Object& body, float height);

    Ref<SpriteRenderer> picture;
    /// Off for a step of a wild one's mark, which keeps clear of the player as one.
    bool keepsClearOfPlayer = true;
    float fullScale = 1;  ///< That it pops up to.

    void SetCharacterSign(CharacterSign sign);

private:
    void OnEnable() override;
    void LateUpdate() override;

    Vec3 rest_{0};  ///< Over the body, before it steps clear of the player.
};

/// A wild monster's mark, which grows in steps while it loses its patience: its signs appear one by one, each in the
/// last one's place.
class DelayWarning : public Component {
public:
    static DelayWarning& Build(Object& body, float height);

    std::vector<Ref<Warning>> warnings;

    /// `done` runs half a second after the last sign, unless it is stopped first.
    void StartWarning(Action done);
    void StopWarning();

private:
    void LateUpdate() override;
    void OnDisable() override { StopWarning(); }
    Routine IEReveal(Action done);

    Vec3 rest_{0};
};

}  // namespace wt
