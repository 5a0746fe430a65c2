/*
 * Merges the world bounds of the drawables found and projects the corners of that one box, so the
 * result may be roomier than the shapes themselves.
 */
#include "engine/render/view/screen_box.h"

#include "engine/render/drawables/drawable.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"

namespace wt {

Area ScreenBoxOf(const Camera& camera, Object& object) {
    Bounds bounds;
    for (Drawable* drawable : object.FindAllInChildren<Drawable>()) bounds.Add(drawable->WorldBounds());
    return camera.WorldToScreen(bounds);
}

}  // namespace wt
