#pragma once

#include "game/core/flow/state.h"

namespace wt {

/// A new player makes their character. There is no world yet.
class CustomizeState : public IState {
public:
    void OnBegin() override;
    void OnUpdate() override {}
    void OnEnd() override {}
};

}  // namespace wt
