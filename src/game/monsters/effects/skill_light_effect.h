#pragma once

#include "engine/engine.h"

namespace wt {

class Light;
class MeshRenderer;

/// Dims the sun and the sky while a special attack is on screen.
class SkillLightEffect : public Component {
public:
    /// Adds it, and its dome, to the object that holds the scene's light.
    static SkillLightEffect& AddTo(Object& sun);

    float lightRange = 0.7f;  ///< The light's intensity when dimmed.
    Ref<Light> light;
    Ref<MeshRenderer> skyDark;

    /// Each stops the other.
    void StartLightEffect();
    void EndLightEffect();

private:
    Routine IEDarken();
    Routine IEBrighten();
    void SetSkyAlpha(int alpha);

    int skyAlpha_ = 0;  // 0..255.
};

}  // namespace wt
