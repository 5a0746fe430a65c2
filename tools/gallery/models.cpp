#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/anim/model/clip_pictures.h"
#include "engine/anim/models.h"
#include "engine/render/studio/studio.h"
#include "gallery/gallery.h"
#include "game/core/data/asset_manager.h"
#include "game/ui/preview/painted_props.h"
#include "game/world/maps/drawers/map_drawer.h"

namespace wt::gallery {
namespace {

constexpr int kClipFrames = 8;
constexpr int kClipFramePixels = 128;

/// Each model as the game draws it: a prop that its scene paints, in a paint that it has in play.
Bitmap PaintModel(const std::string& model) {
    const auto paint = PaintedProps().find(model);
    const Material material = Material::Toon(paint == PaintedProps().end() ? kWhite : paint->second);
    return Studio::Photograph(Models::GetMesh(model), {.size = {384, 384}, .yaw = 30, .pitch = 14}, material);
}

void PaintModels(Folder& folder, const std::set<std::string>& kinds) {
    for (const std::string& model : Models::List()) {
        const std::size_t slash = model.find('/');
        if (!kinds.contains(model.substr(0, slash))) continue;
        const std::string name = model.substr(slash + 1);
        folder.Add(model.starts_with(*kinds.rbegin()) ? name : model.substr(0, slash) + "-" + name,
                   [&] { return PaintModel(model); });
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

struct Mount {
    std::string_view model;
    std::string_view state;  ///< Empty for one that does not move.
};

/// What each of a person's riding states carries them on, as the player's rides stand at the player's own origin, and
/// the mount's state that keeps time with the rider's. The seat that these share is shown alone.
// clang-format off
const std::map<std::string_view, Mount> kMounts = {
    {"Swim", {"mounts/surf_board", ""}},
    {"on_bicycle", {"mounts/bicycle", "parked"}},
    {"pedal", {"mounts/bicycle", "roll"}},
    {"on_scooter", {"mounts/scooter", "parked"}},
    {"kick", {"mounts/scooter", "roll"}},
    {"Riding Dragon", {"mounts/dragon", "Take 002"}},
    {"in_saddle", {"mounts/fox", "stand"}},
    {"gallop", {"mounts/fox", "gallop"}},
};
// clang-format on

/// A strip of the clip; a rider's is shown on their mount, without which a seated rider seems to crouch in the air.
Bitmap PaintClip(ModelInstance& instance, const std::string& clip) {
    const auto mount = instance.GetModel().rigName == "person" ? kMounts.find(clip) : kMounts.end();
    if (mount == kMounts.end()) return Strip(PhotographClip(instance, clip, kClipFrames, kClipFramePixels));
    ModelInstance& ride = Models::Spawn(mount->second.model, instance.Owner());
    const ClipCompanion companion{&ride, mount->second.state};
    Bitmap strip = Strip(PhotographClip(instance, clip, kClipFrames, kClipFramePixels, {&companion, 1}));
    Demolish(ride.Owner());
    return strip;
}

/// Every clip of every rig, on the first model that has the rig.
void PaintClips(Folder& folder) {
    std::set<std::string> rigs{""};
    for (const std::string& name : Models::List()) {
        const ModelPtr model = Models::Get(name);
        if (!rigs.insert(model->rigName).second) continue;
        ModelInstance& instance = Models::Spawn(name);
        for (const Clip& clip : instance.animator->GetRig()->clips) {
            folder.Add(fmt::format("{}-{}", model->rigName, clip.name), [&] { return PaintClip(instance, clip.name); });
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
