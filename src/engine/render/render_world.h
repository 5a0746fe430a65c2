#pragma once

#include <cstdint>
#include <vector>

namespace wt {

class Camera;
class Drawable;
class Light;
class Object;
class RenderQueue;

/// Everything enabled that has a part in drawing, oldest first. One for each run.
class RenderWorld {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;

    void Add(Drawable& drawable);
    /// Oldest first.
    std::vector<Drawable*> Enabled() const;
    void Remove(Drawable& drawable);
    /// Lets every drawable on those layers add itself.
    void Fill(RenderQueue& queue, std::uint32_t layerMask) const;

private:
    void CloseGaps();

    std::vector<Drawable*> drawables_;  // Null where one has left.
    std::size_t gaps_ = 0;
};

bool IsOnLayers(const Object& object, std::uint32_t layerMask);

}  // namespace wt
