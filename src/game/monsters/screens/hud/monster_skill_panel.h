#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// The button of one skill. It is free once for each monster; after that it takes an ad.
class MonsterSkillPanel : public Component {
public:
    enum class State { Locked, Unlocked, Used, Banned };

    Ref<ui::Image> icon;
    Ref<ui::Text> nameTxt;
    Ref<Object> lockObj, unlockObj, usedObj, banObj;
    Ref<ui::Button> btn;
    bool isSkill1 = false;

    kit::Widget Layout(bool first);

    State GetState() const { return state_; }
    void SetIcon(int skillID, int monsterId);
    void SetUnlockState() { SetState(State::Unlocked); }
    void SetLockState() { SetState(State::Locked); }
    /// Only a skill that is ready can become used or banned.
    void SetUsedState();
    void SetBanState(bool banned);
    bool CanUse() const { return state_ == State::Unlocked; }
    void OnClick_Btn();

private:
    void SetState(State state);
    void Use(bool forced);

    State state_ = State::Locked;
};

}  // namespace wt
