#pragma once

#include <string>
#include <vector>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"

namespace wt::kit {

/// The paint of a button, card, slot or ribbon: one colour, from which its lip and gloss follow.
class Skin : public Component {
public:
    Ref<ui::Box> lip;
    Ref<ui::Box> face;

    void SetColor(Color color);
    Color GetColor() const { return color_; }

private:
    Color color_;
};

/// The dim layer under a popup. While one shows, the words of the world give way to the popup rather than peek out
/// round its panel and ribbon as stray letters.
class ScreenDim : public Component {
public:
    static bool AnyShown();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades out what it is on while a popup's dim layer shows, as the buttons that stand on the world at the home screen's
/// sides or over the board, which the popup's panel would cut into stray letters and half icons, and back once it goes.
class GivesWayToPopups : public Component {
private:
    void LateUpdate() override;
};

/// Takes a frame's step, in real time, of the short fade by which what stands over the world gives way to a popup
/// or to the screen's bars and comes back: towards clear, no further than `least`, or towards whole.
void FadeAside(ui::Group& group, bool shown, float least = 0);

/// A progress bar.
class Meter : public Component {
public:
    Ref<ui::Box> fill;
    Ref<ui::Text> label;

    /// 0..1. It stops a running glide.
    void SetValue(float value);
    float Value() const { return value_; }
    Tween GlideTo(float value, float seconds);
    /// Fills it by `have / need`, and writes "have/need" on it.
    void SetCount(int have, int need);
    void SetColor(Color color);

private:
    void Show(float value);

    float value_ = 0;
};

/// A row of tabs, of which one is lit.
class TabBar : public Component {
public:
    std::vector<Ref<ui::Button>> tabs;
    /// Raised by a tap, and not by `Select`.
    Signal<int> tapped;

    void Select(int index);
    int Selected() const { return selected_; }

private:
    int selected_ = 0;
};

/// A framed picture with an amount in its corner.
class ItemSlot : public Component {
public:
    Ref<Skin> skin;
    Ref<ui::Image> icon;
    Ref<ui::Text> amount;
    Ref<Object> badge;  ///< Hidden while there is no amount.

    /// An empty sprite leaves the slot vacant.
    void Show(const Sprite& sprite, std::string amountText = {});
};

/// Grows a part of a scrolling list by the room that the list's view has to spare, so that a list shorter than a tall
/// screen ends at the view's foot rather than over a band of bare backdrop. The view follows the window, so it looks
/// again at each frame, and changes the part only when its height should differ.
class SpareRoom : public Component {
public:
    float leastHeight = 0;  ///< In units: its height where the list has no room to spare.

private:
    void LateUpdate() override;
};

}  // namespace wt::kit
