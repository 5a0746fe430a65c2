#include "engine/render/renderer.h"
#include "gallery/gallery.h"
#include "playtest/screens/tours.h"

namespace wt::gallery {
namespace {

void PaintScreens(Folder& folder) {
    for (const playtest::Tour& tour : playtest::AllTours()) {
        if (!folder.MayWant(tour.name + "-")) continue;
        Log::Guarded(tour.name, [&] {
            playtest::Walk(tour, folder.Window(), [&](playtest::Driver&, const std::string& screen) {
                folder.Save(tour.name + "-" + screen, Renderer::Screenshot());
            });
        });
    }
}

const Section kScreens("screens", PaintScreens, RunsIn::ItsOwnRuntime);

}  // namespace
}  // namespace wt::gallery
