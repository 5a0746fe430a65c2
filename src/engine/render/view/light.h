#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace wt {

inline constexpr Color kSunlight{1.05f, 1.01f, 0.93f};
inline constexpr Color kSkyShade{0.66f, 0.68f, 0.86f};

/// What lights a view: surfaces take `color` where they face the light and `shade` where they do not.
struct Lighting {
    Vec3 direction{0.45f, -0.75f, 0.48f};  ///< The way that the light travels.
    Color color = kSunlight;
    Color shade = kSkyShade;
    float intensity = 1;  ///< Scales both, so 0.5 darkens the whole view.
};

/// The sun, shining along its owner's forward; Euler(50, 40, 0) suits a camera that looks along +z.
/// A camera takes the light enabled last on a layer that it sees, from its own scene if it can.
class Light : public Component {
public:
    Color color = kSunlight;
    Color shade = kSkyShade;
    float intensity = 1;

    Lighting ToLighting() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
