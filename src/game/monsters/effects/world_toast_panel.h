#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class Camera;

/// A number or a word that hops up over a monster, and then goes back to the pool.
class WorldToastPanel : public Component {
public:
    static const Template<WorldToastPanel>& Prefab();

    /// Screen areas, in pixels, that a toast's whole hop keeps clear of where it can: the labels over the fighters of
    /// a tower fight. Whoever fills it keeps it up to date.
    static inline PerRun<std::vector<Area>> keepClearOf;

    Ref<ui::Text> toastTxt;

    void Show(std::string text);
    /// Screen areas, in pixels, of the interface's bars and marks: a toast that comes under one goes at once rather
    /// than slide under it. Whoever fills it keeps it up to date.
    static inline PerRun<std::vector<Area>> bars;

    /// Lifts each toast on show that meets one of those screen areas, in pixels, by a line or more until it clears
    /// them: a fighter may walk its label into a number's hop.
    static void MakeWay(const Camera& camera, std::span<const Area> labels);

private:
    Routine IEHop();

    /// Where the text starts, in canvas units: clear of the toasts already on show and of `keepClearOf`.
    Vec2 FreeStart() const;
    /// The screen pixels that its text covers where it is now, at its full size and with room around it.
    Area ScreenArea(const Camera& camera) const;

    /// Puts the text at its start, lifted and risen as far as its age takes it.
    void Place();
    /// Back to the pool, its hop cut short.
    void Go();

    Vec2 start_{};
    float width_ = 0;  ///< Of its text, in canvas units.
    float lift_ = 0;   ///< Canvas units above its start that it was moved to make way.
    float age_ = 0;    ///< Seconds.
};

}  // namespace wt
