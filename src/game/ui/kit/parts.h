#pragma once

// What the kit is made of. Screens use these through kit.h.

#include <optional>

#include "game/ui/kit/fwd.h"
#include "game/ui/kit/widget.h"

namespace wt::kit {

/// Marks a widget whose children are laid out further in, so that `Gap`, `Pad` and `Align` go there.
struct Scaffold : Component {
    Ref<Object> body;
};

/// `widget`, with its part of that name as its body.
Widget WithBody(const Widget& widget, const char* part);
/// Paints a container as a raised, outlined block. Its children come after this.
Widget Skinned(const Widget& container, Color color, float lip);

/// Keeps its rectangle as large as the canvas, scaled so that it holds the whole 1080 x 1920 design.
class DesignFrame : public Component {
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Fit();
};

/// Makes its panel, stretched over its parent, end under the last row of the first shown scrolling list in it.
class EndsUnderItsList : public Component {
    void LateUpdate() override;

    float foot_ = -1;  ///< The room left under the panel; -1 until it is placed.
};

class Pulsing : public Component {
public:
    explicit Pulsing(float amount) : amount_(amount) {}

private:
    void Update() override;

    float amount_;
    std::optional<Vec3> rest_;
};

class Bobbing : public Component {
public:
    explicit Bobbing(float height) : height_(height) {}

private:
    void Update() override;

    float height_;
    float lift_ = 0;
    float lastY_ = 0;
};

class Spinning : public Component {
public:
    explicit Spinning(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void Update() override;

    float degreesPerSecond_;
};

class Twinkling : public Component {
public:
    explicit Twinkling(float phase) : phase_(phase) {}

private:
    void Update() override;

    float phase_;  ///< 0..1 of a twinkle.
};

class PoppingIn : public Component {
public:
    explicit PoppingIn(float delaySeconds) : delaySeconds_(delaySeconds) {}

private:
    void OnEnable() override;
    void OnDisable() override { popping_.Kill(true); }

    float delaySeconds_;
    Tween popping_;
};

}  // namespace wt::kit
