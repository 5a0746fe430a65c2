#include "engine/ui/ui.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/transitions/cloud_transition.h"

namespace wt {

using namespace kit;

Widget SingletonSceneManager::Layout() {
    // Wide enough to reach the corners of the tallest screen, even when scaled down for it.
    constexpr float kDiscDiameter = 3800;
    return Layer(Stack(Disc(theme::kGold, kDiscDiameter + 160), Disc(theme::kGo, kDiscDiameter),
                       Icon("paw", 520).Tint(theme::kCream))
                     .Name("Shape")
                     .Size(kDiscDiameter)
                     .At(Anchor::Center)
                     .Scale(0)
                     .Into(fadeImage),
                 Make<CloudTransition>().Into(transitionFx))
        .Name("Transition")
        .Blocks()
        .Hidden()
        .Into(fadePanel);
}

}  // namespace wt
