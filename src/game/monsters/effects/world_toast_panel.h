#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// A number or a word that hops up over a monster, and then goes back to the pool.
class WorldToastPanel : public Component {
public:
    static const Template<WorldToastPanel>& Prefab();

    Ref<ui::Text> toastTxt;

    void Show(std::string text);

private:
    Routine IEHop();

    Vec2 start_{};  ///< Canvas units: clear of the toasts already on show.
};

}  // namespace wt
