/*
 * Builds the tag as a world-space canvas with one pill, handing the flag and text back through the
 * caller's two references.
 */
#include "game/world/player/name_tag.h"

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/world/speech/hud_fade.h"

namespace wt {
namespace {

constexpr float kTagHeight = 1.4f;
// World units for each interface unit, so the 52-unit flag comes out 52 * 0.0042 = 0.22 high.
constexpr float kTagScale = 0.0042f;

}  // namespace

Object& BuildNameTag(Object& person, Ref<ui::Image>& flag, Ref<ui::Text>& name) {
    using namespace kit;
    Object& tag = Object::CreateInactive("NameTag", &person);
    tag.SetLocalPose(kUp * kTagHeight, kNoRotation, Vec3(kTagScale));
    tag.Add<ui::Rect>();
    tag.Add<ui::WorldCanvas>().leastTextUnits = theme::kTextLeast;
    Object& pill = Pill(Icon({}, 52).Into(flag), Caption("").Into(name)).Gap(12).BuildIn(tag);
    HudFade::AddToName(tag, pill.Get<ui::Rect>()).keepsOffPeople = true;
    return tag;
}

}  // namespace wt
