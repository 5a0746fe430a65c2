#include "engine/anim/model/clip_pictures.h"

#include "engine/anim/models.h"
#include "engine/render/studio/studio.h"

namespace wt {
namespace {

/// Of the frame's height, left clear round the highest and widest poses.
constexpr float kHeadroom = 0.03f;

void PoseAt(ModelInstance& instance, std::string_view state, std::span<const ClipCompanion> companions, int frame,
            int frames) {
    const float progress = static_cast<float>(frame) / static_cast<float>(frames - 1);
    instance.animator->Play(state, progress);
    for (const ClipCompanion& companion : companions) {
        if (!companion.state.empty()) companion.instance->animator->Play(companion.state, progress);
    }
}

}  // namespace

std::vector<Bitmap> PhotographClip(ModelInstance& instance, std::string_view state, int frames, int pixels,
                                   std::span<const ClipCompanion> companions) {
    Bounds stage = instance.LocalBounds();
    stage.max += stage.Size() * Vec3(0, 0.2f, 0.2f);
    stage = stage.Transformed(instance.Owner().WorldMatrix());
    // Leaps, spins and lunges leave the model's rest box, so the frame takes in every pose of the clip.
    for (int frame = 0; frame < frames; ++frame) {
        PoseAt(instance, state, companions, frame, frames);
        stage.Add(Studio::PosedBounds(instance.Owner()));
    }
    stage = stage.Expanded(stage.Size().y * kHeadroom);
    std::vector<Bitmap> pictures;
    for (int frame = 0; frame < frames; ++frame) {
        PoseAt(instance, state, companions, frame, frames);
        pictures.push_back(
            Studio::Photograph(instance.Owner(), {.size = IVec2(pixels), .yaw = 55, .margin = 0, .frame = stage}));
    }
    return pictures;
}

}  // namespace wt
