#pragma once

#include "engine/scene/component.h"
#include "game/ui/preview/view.h"

namespace wt {

/// A gym badge's model.
class Badges : public Component, public IView {
public:
    void SetView(Vec3 position) override;
    void EndView() override {}
    void StartViewAction() override {}
};

}  // namespace wt
