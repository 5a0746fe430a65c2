#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// A number or a word that hops up over a monster, and then goes back to the pool.
class WorldToastPanel : public Component {
public:
    static const Template<WorldToastPanel>& Prefab();

    /// Screen areas, in pixels, that a toast's whole hop keeps clear of where it can: the labels over the fighters of
    /// a tower fight. Whoever fills it keeps it up to date.
    static inline PerRun<std::vector<Area>> keepClearOf;

    Ref<ui::Text> toastTxt;

    void Show(std::string text);

private:
    Routine IEHop();

    /// Where the text starts, in canvas units: clear of the toasts already on show and of `keepClearOf`.
    Vec2 FreeStart() const;

    Vec2 start_{};
};

}  // namespace wt
