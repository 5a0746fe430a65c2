#pragma once

namespace wt {

/// One mode of play.
class IState {
public:
    virtual ~IState() = default;

    /// The state becomes current. Runs again, without an `OnEnd`, when the avatar or the follower is replaced.
    virtual void OnBegin() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace wt
