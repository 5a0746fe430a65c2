#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/pointer_router.h"
#include "gallery/gallery.h"
#include "playtest/screens/tours.h"

namespace wt::gallery {
namespace {

bool IsWaitingButton(const ui::VisibleItem& item) {
    const auto* button = item.object->TryGet<ui::Button>();
    return button && button->IsSettling();
}

/// A button that came up under the tour's last tap waits a moment for the finger to rest: the picture shows the screen
/// as a player who looks at it sees it.
void LetItSettle(playtest::Driver& game) {
    const float longestWait = ui::Button::kReflexSeconds + ui::PointerRouter::kRestSeconds;
    game.TryUntil([] { return std::ranges::none_of(ui::VisibleItems(), IsWaitingButton); }, longestWait);
}

void PaintScreens(Folder& folder) {
    for (const playtest::Tour& tour : playtest::AllTours()) {
        if (!folder.MayWant(tour.name + "-")) continue;
        Log::Guarded(tour.name, [&] {
            playtest::Walk(tour, folder.Window(), [&](playtest::Driver& game, const std::string& screen) {
                LetItSettle(game);
                folder.Save(tour.name + "-" + screen, Renderer::Screenshot());
            });
        });
    }
}

const Section kScreens("screens", PaintScreens, RunsIn::ItsOwnRuntime);

}  // namespace
}  // namespace wt::gallery
