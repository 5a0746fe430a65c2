#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "game/modes/tower/rules/label_spread.h"

namespace wt {

class Camera;
class MonsterController;
class Object;
namespace ui {
class Rect;
}

/// Places the labels over a tower arena's fighters so that none covers another label, another fighter's body or the
/// screen's bars and buttons where it has room elsewhere, and keeps the numbers that hop up from hits clear of them.
///
/// A body's outline on the screen is dear to work out, so it is worked out afresh for only a few fighters each frame,
/// those that have gone longest or turned furthest since, and those in between are moved along with their fighters.
class FighterLabels {
public:
    /// `fighters` are all that stand on the arena: those that show no label, as the fallen, are only kept clear of.
    void Place(const Camera& camera, std::span<MonsterController* const> fighters);
    /// Forgets the outlines seen, as when a fight ends.
    void Clear() { *this = {}; }
    /// The box round the fighter's body on the screen, in pixels, from its outline as last worked out and moved along
    /// with it since, and the frames since it was worked out; none before `Place` has seen it.
    struct Box {
        Area area;
        int frames = 0;
    };
    std::optional<Box> BodyBox(const Camera& camera, const Object& fighter) const;

private:
    /// The screen's bars, buttons and cards that take taps, in screen pixels. Searching the whole screen for them is
    /// dear, so it is done only now and then, and the bars found are followed in between.
    class Bars {
    public:
        const std::vector<Area>& Now();
        /// The marks outside the bars that take no taps, as a boss's, as `Now` found them: the numbers that hop up keep
        /// off them too.
        const std::vector<Area>& Marks() const { return marks_; }

    private:
        struct Followed {
            Ref<ui::Rect> rect;
            Area clip;  ///< By the masks over it, or the screen.
            bool mark = false;
        };
        std::vector<Followed> followed_;
        std::vector<Area> areas_, marks_;
        int untilSearch_ = 0;
    };

    /// A fighter's outline as last worked out, in bands of screen pixels across its body, bottom first.
    struct Seen {
        Ref<Object> fighter;
        const void* mesh = nullptr;  ///< What it drew then: a fighter that comes back from the pool as another.
        std::vector<Area> bands;
        Vec2 at{0};  ///< Its foot on the screen in the frame before.
        Quat turn{1, 0, 0, 0};
        int frames = 0;  ///< Since then.
        bool shown = false;
    };

    /// The bands across each fighter's body as the camera shows it now, with `fresh` outlines worked out afresh
    /// besides those of fighters just come.
    std::vector<std::vector<Area>> BodiesOnScreen(const Camera& camera, std::span<MonsterController* const> fighters,
                                                  int fresh);
    Seen& SeenOf(Object& fighter);

    std::vector<Seen> seen_;
    Bars bars_;
    towers::SpreadHistory history_;
};

/// Places the labels over `fighters` as `FighterLabels` does, once, working out every outline afresh, and keeps them
/// off the bodies of `people` as well, as the trainers beside a turn battle. For a view that holds still.
void PlaceLabelsOnce(const Camera& camera, std::span<MonsterController* const> fighters,
                     std::span<Object* const> people);

}  // namespace wt
