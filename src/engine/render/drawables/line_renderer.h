#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/drawables/drawable.h"
#include "engine/render/pictures/sprite.h"

namespace wt {

/// The look of a band that faces the camera, from its first point to its last.
class Ribbon : public Drawable {
public:
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    Sprite sprite;  ///< Optional; stretched along it, with its top at the start.
    bool additive = false;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

protected:
    void SubmitBand(RenderQueue& queue, std::span<const Vec3> worldPoints) const;
};

/// A line through points: a rope, a beam.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Else the points are relative to the owner.

    void Submit(RenderQueue& queue) override;
};

/// A streak behind its owner, which is at the start. It is cleared when switched off.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();

    float seconds = 0.3f;  ///< How long a point stays.
    float minDistance = 0.05f;
    bool emitting = true;

    void Clear() { marks_.clear(); }
    void Submit(RenderQueue& queue) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override;

    std::deque<Mark> marks_;  // Newest first.
};

}  // namespace wt
