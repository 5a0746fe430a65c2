/*
 * Turns asset entries into sprites: most are portraits rendered from a model name, and skill icons
 * are composed from a disc and a symbol. The skin tone comes from the user record unless the
 * caller gives one, and finished skill icons are kept for the run.
 */
#include "game/core/data/assets/data_assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/anim/portraits.h"
#include "engine/core/run/runtime.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"

namespace wt {
namespace {

/// By skill and element.
struct SkillIcons : std::map<std::pair<int, int>, Sprite> {};

// Painted at whatever size is asked for, so disc and icon are both drawn at that resolution. At
// 256 the icon gets 184 + 1 = 185 pixels and starts at (256 - 185) / 2 = 35. The added pixel keeps
// the icon from shrinking to nothing at tiny sizes.
Sprite OnDisc(const Sprite& icon, const std::string& color) {
    constexpr float kIconShare = 0.72f;
    const Sprite disc =
        Sprite::FromSvg(fmt::format(R"(<svg width="256" height="256" viewBox="0 0 128 128">)"
                                    R"(<circle cx="64" cy="64" r="59" fill="{}" stroke="#2B2D4A" stroke-width="6.5"/>)"
                                    R"(<circle cx="64" cy="64" r="48" fill="#FFFFFF" opacity=".35"/></svg>)",
                                    color));
    return Sprite::FromPainter(icon.Name() + color, disc.NativeSize(), [disc, icon](IVec2 size) {
        Bitmap picture = disc.ToBitmap(size);
        const Bitmap top = icon.ToBitmap(IVec2(Vec2(picture.Size()) * kIconShare) + 1);
        picture.Draw(top, (picture.Size() - top.Size()) / 2);
        return picture;
    });
}

}  // namespace

std::string MonsterAsset::Model(int stage) const {
    return fmt::format("monsters/{}-{}", id, stage);
}

Sprite MonsterAsset::Icon(int stage) const {
    return Portraits::Get(Model(stage));
}

Color SkinTone(int index) {
    // With five tones, -1 gives the first and 9 the last, so an odd index in a save does no harm.
    return kSkinColors[std::clamp(index, 0, static_cast<int>(kSkinColors.size()) - 1)];
}

Sprite EquipmentAsset::Icon() const {
    return Icon(DataManager::InstanceUserData().currentColorID);
}

Sprite EquipmentAsset::Icon(int skinTone) const {
    // A named icon wins for every type, even a skin, and the tone then has no effect.
    if (!iconName.empty()) return iconName;
    if (type != EquipmentType::Skin) return Portraits::Get(model, Portraits::Framing::Bust);
    return Portraits::Get(model, Portraits::Framing::Bust, {{"skin", SkinTone(skinTone)}});
}

Sprite EnemyAsset::Icon() const {
    return Portraits::Get(model, Portraits::Framing::Bust);
}

Sprite SkillDataSO::GetSkillIcon(int speciesId) const {
    const int element = ConfigTables::GetMonsterType(speciesId);
    // The first request inserts an empty sprite, which the next line fills. The key holds the
    // element, not the species, so all species of one element share a picture.
    Sprite& sprite = Runtime::Get<SkillIcons>()[{skillID, element}];
    if (!sprite) sprite = OnDisc(icon, AssetManager::GetGenerationAsset(element).color);
    return sprite;
}

}  // namespace wt
