#include <fmt/core.h>

#include <set>

#include "engine/anim/model/clip_pictures.h"
#include "engine/anim/models.h"
#include "engine/render/studio/studio.h"
#include "gallery/gallery.h"
#include "game/core/data/asset_manager.h"
#include "game/world/maps/drawers/map_drawer.h"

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

/// Every player look wearing every hat, hung where the game hangs it, so that no hair or cap shows through.
void PaintHats(Folder& folder) {
    using enum EquipmentAsset::EquipmentType;
    const auto leaf = [](const std::string& model) { return model.substr(model.find('/') + 1); };
    for (const EquipmentAsset& look : AssetManager::Equipment()) {
        if (look.type != Skin) continue;
        for (const EquipmentAsset& hat : AssetManager::Equipment()) {
            if (hat.type != Hat) continue;
            const std::string picture = leaf(look.model) + "-" + leaf(hat.model);
            folder.Add(picture, [&] {
                ModelInstance& body = Models::Spawn(look.model);
                body.PlaceSockets();
                Models::Spawn(hat.model, body.Socket("head"));
                Bitmap photo = Studio::Photograph(body.Owner(), {.size = {384, 384}, .yaw = 30, .pitch = 14});
                Demolish(body.Owner());
                return photo;
            });
        }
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
const Section kPeople("people", [](Folder& folder) {
    PaintModels(folder, {"people"});
    PaintHats(folder);
});
const Section kProps("props", [](Folder& folder) { PaintModels(folder, {"items", "mounts", "props"}); });
const Section kClips("clips", PaintClips);

}  // namespace
}  // namespace wt::gallery
