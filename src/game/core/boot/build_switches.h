#pragma once

#include "engine/core/run/runtime.h"
#include "engine/scene/object.h"

namespace wt {

/// Sets the drawing resolution and the frame rate on its first frame, at most `totalChange` times a run.
class AvoidNativeResolution : public Component {
public:
    int totalChange = 1;
    float overideScale = 1;
    int perfectFps = 60;

private:
    void Awake() override;
    void Start() override;

    static inline PerRun<int> count;
};

/// Marks an object that only a developer should see.
class DestroyIfProd : public Component {
    void Awake() override;
};

/// Mutes the debug log.
class DontLogIfProd : public Component {
    void Awake() override;
};

/// Keeps its object across scene loads, from the moment it wakes.
class DontDestroyOnLoad : public Component {
    void Awake() override;
};

}  // namespace wt
