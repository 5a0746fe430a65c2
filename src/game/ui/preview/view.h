#pragma once

#include "engine/math/math.h"

namespace wt {

/// A component whose model can stand on the preview stage.
class IView {
public:
    /// Takes the preview pose: collider off, at `position`, with no local rotation.
    virtual void SetView(Vec3 position) = 0;
    /// Undoes `SetView`, before the model goes back to its pool.
    virtual void EndView() = 0;
    /// Plays the evolution animation.
    virtual void StartViewAction() = 0;

protected:
    ~IView() = default;
};

}  // namespace wt
