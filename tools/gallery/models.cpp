#include <fmt/core.h>

#include <set>

#include "engine/anim/model/clip_pictures.h"
#include "engine/anim/models.h"
#include "engine/render/studio/studio.h"
#include "gallery/gallery.h"

namespace wt::gallery {
namespace {

constexpr int kClipFrames = 8;
constexpr int kClipFramePixels = 128;

void PaintModels(Folder& folder, const std::set<std::string>& kinds) {
    for (const std::string& model : Models::List()) {
        const std::size_t slash = model.find('/');
        if (!kinds.contains(model.substr(0, slash))) continue;
        const std::string name = model.substr(slash + 1);
        folder.Add(model.starts_with(*kinds.rbegin()) ? name : model.substr(0, slash) + "-" + name, [&] {
            return Studio::Photograph(Models::GetMesh(model), {.size = {384, 384}, .yaw = 30, .pitch = 14});
        });
    }
}

/// Every clip of every rig, on the first model that has the rig.
void PaintClips(Folder& folder) {
    std::set<std::string> rigs{""};
    for (const std::string& name : Models::List()) {
        const ModelPtr model = Models::Get(name);
        if (!rigs.insert(model->rigName).second) continue;
        ModelInstance& instance = Models::Spawn(name);
        for (const Clip& clip : instance.animator->GetRig()->clips) {
            folder.Add(fmt::format("{}-{}", model->rigName, clip.name),
                       [&] { return Strip(PhotographClip(instance, clip.name, kClipFrames, kClipFramePixels)); });
        }
        instance.SetActive(false);
    }
}

const Section kMonsters("monsters", [](Folder& folder) { PaintModels(folder, {"monsters"}); });
const Section kPeople("people", [](Folder& folder) { PaintModels(folder, {"people"}); });
const Section kProps("props", [](Folder& folder) { PaintModels(folder, {"items", "mounts", "props"}); });
const Section kClips("clips", PaintClips);

}  // namespace
}  // namespace wt::gallery
