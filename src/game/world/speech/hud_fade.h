#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class Camera;

/// Moves a tag over someone's head out from under the home screen's fixed bars, buttons and joystick, or a mode's own
/// `HudBar`s, and in from the screen's edge, so that the name shows whole. It fades the whole of its object out where
/// no short move clears them, over the tag of someone nearer the camera, over the player or the follower, or while
/// another screen without bars of its own is up, and back in elsewhere.
class HudFade : public Component {
public:
    /// Adds one to `tag`. `shape` is the part that shows, on a canvas that faces the camera, as large as its content
    /// asks and centred on its pivot. A name slides in from the screen's edge and moves out from under the bars to show
    /// whole; the words of a sign, `overPost`, belong over their post and fade where they cannot show there.
    static HudFade& AddTo(Object& tag, ui::Rect& shape, bool overPost = false);
    /// Adds one to the name over a person's head, its parent: it shows just above their head, or beside it where the
    /// interface takes that spot, off their face and others', and hides while none is clear or they are out of view.
    static HudFade& AddToName(Object& tag, ui::Rect& shape);

    Ref<ui::Rect> shape;
    bool slidesIn = true;  ///< Not for the words of a sign.
    /// A name in a crowd, as over a visitor of the duel hall or the player there, fades where it would lie over
    /// someone else who wears a tag, and one that moves out from under the bars keeps off them.
    bool keepsOffPeople = false;
    /// Whether it hangs over the head of a person, its parent, rather than over a stall or a sign.
    bool namesPerson = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Whether the point that the tag stands over lies in front of the camera, and on the screen or less than `reach`
    /// screen pixels off it.
    bool IsPlaceInView(const Camera& camera, float reach) const;
    /// Where the person that the tag names stands on the screen, from their feet up to under the tag; nothing for a
    /// tag that names no person, empty when some of them lies behind the camera.
    std::optional<Area> OwnBody(const Camera& camera) const;
    /// Whether the face of the person that the tag names shows on the screen, clear of the `hud`; a tag that names
    /// no person needs none.
    bool IsPersonInView(const Camera& camera, const std::vector<Area>& hud) const;
    /// Whether the tag lies over the body of the player or the follower, but one far behind it, or its own.
    bool IsOverThePlayerOrFollower(const Camera& camera) const;
    /// Whether a tag nearer the camera, which shows, lies over this one.
    bool IsBehindAnother(const Camera& camera) const;
    /// Where the other tags that show lie on the screen, with a gap around each: those that stay where they are, and
    /// those nearer the camera.
    std::vector<Area> TagsInTheWay(const Camera& camera) const;
    /// Where the others who wear a tag stand on the screen, from their feet to below their tags, but those far behind.
    std::vector<Area> PeopleInTheWay(const Camera& camera) const;

    Ref<ui::Group> fade_;
    Area shown_;          ///< Where it lay on the screen in the last frame.
    bool moved_ = false;  ///< Out from under the interface.
    float clearFor_ = 0;  ///< Real seconds for which nothing has hidden it.
    Vec2 rest_{0};        ///< The shape's place on its canvas, before a screen's edge pushes it in.
};

/// A part of a screen, such as a mode's top bars or a hint, that the words of the world keep out from under, besides
/// the home screen's own bars.
class HudBar : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
