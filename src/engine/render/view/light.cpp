/*
 * Enters enabled lights at the end of the render world's list, where cameras look for theirs; that
 * order is what lets the light enabled last win.
 */
#include "engine/render/view/light.h"

#include "engine/core/run/runtime.h"
#include "engine/render/render_world.h"
#include "engine/scene/object.h"

namespace wt {

Lighting Light::ToLighting() const {
    return {Owner().Forward(), color, shade, intensity};
}

void Light::OnEnable() {
    Runtime::Get<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Runtime::Get<RenderWorld>().lights, this);
}

}  // namespace wt
