#pragma once

#include <optional>

#include "engine/render/drawables/drawable.h"
#include "engine/ui/layout/rect.h"

namespace wt {
struct View;
}

namespace wt::ui {

/// The root of an interface tree: its rectangle covers the screen, and its world units are screen pixels.
/// Inside another canvas it only serves to lift a subtree to an order of its own.
class Canvas : public Component {
public:
    int order = 0;               ///< Higher is drawn later, and tapped first.
    bool overrideOrder = false;  ///< For a nested canvas.
    Vec2 reference{1080, 1920};
    float match = 0.5f;  ///< 0 scales with the screen's width, 1 with its height; between, logarithmically.

    bool IsRoot() const;
    /// Screen pixels in a unit.
    float ScaleFactor() const;
    /// The screen, in units.
    Vec2 Size() const;

private:
    void Awake() override;
    void OnEnable() override;
    void FitScreen();
};

/// An interface tree in the world, such as a name tag. Scale its object: a unit of the canvas is one of the object's.
/// It takes no taps.
class WorldCanvas : public Drawable {
public:
    bool faceCamera = true;
    bool alwaysOnTop = true;
    /// Units of the screen's design that its smallest text is shown high at least: a far label grows to stay
    /// readable. 0 lets it shrink with distance.
    float leastTextUnits = 0;
    /// It gives way to the screen's bars and buttons, moving out from under them or fading, so the layout audit fails
    /// where one hides the whole of it.
    bool movesClearOfInterface = false;
    /// Its words belong over the point that it stands on, as a sign's over its post: the layout audit fails where they
    /// show away from it.
    bool staysOverPlace = false;
    /// It belongs to the figure that it hangs over, as a fighter's health does, and keeps off the others: the layout
    /// audit fails where it hides another figure, as it does for the label of what a screen is about, and where it
    /// floats so far from its own that a player cannot tell whose it is.
    bool keepsOffFigures = false;
    /// It stays up with what it names, as a fighter's health does, rather than passing, as a number that hops up from
    /// a hit: the layout audit fails a bubble that hides it, and fails the label where it floats so far from its figure
    /// that a player cannot tell whose it is.
    bool lasts = false;
    /// It names the person that it hangs over: the layout audit fails it where it lies over their face, and where it
    /// shows while they are off the screen or hidden under the interface, as if it named someone else.
    bool namesFigure = false;
    /// It passes, as a number that hops up from a hit: the layout audit fails it where it lies on the interface's
    /// words, pictures or panels, which a player would have to read through it.
    bool passes = false;

    /// Its pose as `view` shows it; nothing when it is not drawn.
    std::optional<Mat4> ShownPose(const View& view) const;
    void Submit(RenderQueue& queue) override;

private:
    /// The font size of its smallest text, in its own units; 0 when it shows none.
    float SmallestText() const;
};

/// Gives a subtree one opacity, and can switch its controls off.
class Group : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< While false its controls swallow taps and do nothing.
    bool blocksHits = true;    ///< While false taps go through it.
};

/// Hides whatever of the subtree lies outside the upright bounds of its rectangle.
class Mask : public Component {};

}  // namespace wt::ui
