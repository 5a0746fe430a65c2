#pragma once

#include "engine/render/geometry/bounds.h"
#include "engine/scene/component.h"

namespace wt {

class RenderQueue;

/// A component that cameras see while it is enabled and its owner's layer is in their mask.
class Drawable : public Component {
public:
    /// Among see-through things a higher order is drawn later; within one order, nearer is later.
    int sortingOrder = 0;

    /// Adds what `queue`'s camera should see. Called only when a frame is really drawn, so it must not affect play.
    virtual void Submit(RenderQueue& queue) = 0;
    /// The solid space that it fills, for framing a picture; empty for shadows and effects.
    virtual Bounds WorldBounds() { return {}; }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    std::size_t slot_ = 0;
};

}  // namespace wt
