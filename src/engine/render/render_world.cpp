/*
 * Lists the enabled drawables and offers those on the wanted layers to a render queue. Each
 * drawable remembers its slot, so removal just leaves a null gap there and moves no other. Adding
 * closes the gaps once they exceed half the list.
 */
#include "engine/render/render_world.h"

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/render/drawables/drawable.h"
#include "engine/scene/object.h"

namespace wt {

void Drawable::OnEnable() {
    Runtime::Get<RenderWorld>().Add(*this);
}

void Drawable::OnDisable() {
    Runtime::Get<RenderWorld>().Remove(*this);
}

void RenderWorld::Add(Drawable& drawable) {
    if (gaps_ > drawables_.size() / 2) CloseGaps();
    drawable.slot_ = drawables_.size();
    drawables_.push_back(&drawable);
}

void RenderWorld::Remove(Drawable& drawable) {
    // A drawable that was already removed finds null or another drawable in its old slot, and
    // nothing happens.
    if (drawable.slot_ >= drawables_.size() || drawables_[drawable.slot_] != &drawable) return;
    drawables_[drawable.slot_] = nullptr;
    ++gaps_;
}

std::vector<Drawable*> RenderWorld::Enabled() const {
    std::vector<Drawable*> enabled = drawables_;
    std::erase(enabled, nullptr);
    return enabled;
}

void RenderWorld::CloseGaps() {
    std::erase(drawables_, nullptr);
    // Later entries have moved down, and `Remove` would ignore a drawable whose slot was out of
    // date.
    for (std::size_t slot = 0; slot < drawables_.size(); ++slot) drawables_[slot]->slot_ = slot;
    gaps_ = 0;
}

void RenderWorld::Fill(RenderQueue& queue, std::uint32_t layerMask) const {
    // A copy, as painting a sprite may set up a studio picture and so add drawables.
    for (Drawable* drawable : std::vector(drawables_)) {
        if (!drawable || !IsOnLayers(drawable->Owner(), layerMask)) continue;
        Log::Guarded("drawing", [&] { drawable->Submit(queue); });
    }
}

bool IsOnLayers(const Object& object, std::uint32_t layerMask) {
    // The layer wraps at 32 to keep the shift defined, so 33 counts as 1.
    return layerMask >> (object.layer & 31) & 1;
}

}  // namespace wt
