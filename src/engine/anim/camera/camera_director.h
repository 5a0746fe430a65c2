#pragma once

#include <vector>

#include "engine/anim/camera/virtual_camera.h"

namespace wt {

enum class BlendStyle { Cut, Linear, EaseInOut, EaseIn, EaseOut };

/// Sits beside a `Camera` and steers it to the live virtual camera, blending when that changes.
/// With no virtual camera enabled the view holds.
class CameraDirector : public Component {
public:
    /// Both are read at the end of the frame in which the live camera changes.
    BlendStyle blendStyle = BlendStyle::EaseInOut;
    float blendSeconds = 0;

    int channel = 0;
    bool unscaledTime = false;

    /// The camera being shown or blended to, as of the last frame; may be null.
    VirtualCamera* Live() const { return live_.Get(); }
    bool IsBlending() const { return blendElapsed_ < blendLength_; }

private:
    friend class CameraSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Direct(VirtualCamera* chosen);
    void BeginBlend();

    Ref<VirtualCamera> live_;
    CameraShot shown_;
    CameraShot blendFrom_;
    BlendStyle runningStyle_ = BlendStyle::Cut;
    float blendElapsed_ = 0;
    float blendLength_ = 0;
    bool hasShown_ = false;
};

}  // namespace wt
