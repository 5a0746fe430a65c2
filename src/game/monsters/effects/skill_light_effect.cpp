/*
 * Dims the sun and draws a dark dome over the sky while a skill is shown, then undoes both. Two
 * routines move the light's intensity and the dome's alpha in small steps, and starting one stops
 * the other, so a fade can turn round halfway from the values it finds.
 */
#include "game/monsters/effects/skill_light_effect.h"

#include <algorithm>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/view/light.h"

namespace wt {

namespace {

constexpr float kStepSeconds = 0.01f;
constexpr float kIntensityStep = 0.03f;
constexpr int kSkyDarkenStep = 4;
constexpr int kSkyBrightenStep = 6;
constexpr float kDomeRadius = 40;
constexpr Color kDusk = Color::Hex(0x1A1440, 0);

}  // namespace

SkillLightEffect& SkillLightEffect::AddTo(Object& sun) {
    auto& effect = sun.Add<SkillLightEffect>();
    effect.light = sun.Get<Light>();
    Material dusk = Material::Transparent(kDusk);
    // Fog would tint the distant dome with its own colour.
    dusk.fog = false;
    effect.skyDark = sun.AddChild("SkyDark").Add<MeshRenderer>(Share(Primitives::Sphere(kDomeRadius, 8)), dusk);
    effect.SetSkyAlpha(0);
    return effect;
}

void SkillLightEffect::StartLightEffect() {
    StopAllRoutines();
    StartRoutine(IEDarken());
}

void SkillLightEffect::EndLightEffect() {
    StopAllRoutines();
    StartRoutine(IEBrighten());
}

Routine SkillLightEffect::IEDarken() {
    while (light->intensity > lightRange) {
        light->intensity -= kIntensityStep;
        SetSkyAlpha(skyAlpha_ + kSkyDarkenStep);
        co_await Seconds(kStepSeconds);
    }
    // The last step can overshoot. From 1 to a lightRange of 0.4 takes about 20 steps, which bring
    // the sky to about 80 of 255.
    light->intensity = lightRange;
}

Routine SkillLightEffect::IEBrighten() {
    while (light->intensity < 1) {
        light->intensity += kIntensityStep;
        SetSkyAlpha(skyAlpha_ - kSkyBrightenStep);
        co_await Seconds(kStepSeconds);
    }
    light->intensity = 1;
    // Clears what is left if the light was back first.
    SetSkyAlpha(0);
}

void SkillLightEffect::SetSkyAlpha(int alpha) {
    skyAlpha_ = std::clamp(alpha, 0, 255);
    skyDark->material.color.a = static_cast<float>(skyAlpha_) / 255;
    // An invisible dome need not be drawn.
    skyDark->SetActive(skyAlpha_ > 0);
}

}  // namespace wt
