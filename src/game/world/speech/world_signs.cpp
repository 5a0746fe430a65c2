/*
 * Makes text that stands in the world, and moves objects that hover there. A signpost's words are
 * a world label with a `HudFade` that treats them as belonging over their post, while `Hover`
 * works by itself on its owner's local pose.
 */
#include "game/world/speech/world_signs.h"

#include "engine/ui/ui.h"
#include "game/ui/theme.h"
#include "game/world/speech/hud_fade.h"

namespace wt {
namespace {

// The label's 700 by 70 canvas comes out about 3.2 by 0.32 units under an unscaled parent.
constexpr float kUnitsPerCanvasUnit = 0.0046f;
constexpr float kBobsPerSecond = 0.55f;
/// Just over the board of a signpost, which stands 0.8 tall.
constexpr float kSignWordsHeight = 1.05f;

}  // namespace

ui::Text& BuildWorldLabel(Object& object) {
    object.SetLocalScale(kUnitsPerCanvasUnit);
    object.Add<ui::Rect>().SetSize({700, 70});
    object.Add<ui::WorldCanvas>().leastTextUnits = theme::kTextLeast;

    Object& line = object.AddChild("Text");
    line.Add<ui::Rect>().Stretch();
    auto& text = line.Add<ui::Text>();
    text.SetFontSize(theme::kTextBody);
    text.wrap = false;
    text.color = kWhite;
    text.outlineColor = theme::kInk;
    text.outlineWidth = 0.16f;
    text.shadowDrop = 0.06f;
    return text;
}

Object& BuildSignpostWords(Object& parent, Vec3 foot, std::string text) {
    Object& post = parent.AddChild("Signpost", foot);
    Object& words = post.AddChild("SignWords", kUp * kSignWordsHeight);
    ui::Text& label = BuildWorldLabel(words);
    label.SetText(std::move(text));
    label.color = theme::kGold;
    HudFade::AddTo(words, label.Owner().Get<ui::Rect>(), true);
    return words;
}

void Hover::Awake() {
    restPosition_ = Owner().LocalPosition();
    restScale_ = Owner().LocalScale();
}

// Each frame's pose is worked out afresh from the resting one, so errors never pile up, but a
// local move made elsewhere is overwritten.
void Hover::Update() {
    const double now = Time::Now();
    const auto wave = static_cast<float>(std::sin(now * kBobsPerSecond * 2 * kPi));
    // Wrapped to one turn while still a double, since a float would lose fine steps as the clock
    // grows.
    const Quat turn = Euler(0, static_cast<float>(std::fmod(now * spin, 360)), 0);
    Owner().SetLocalPose(restPosition_ + kUp * (rise * wave), turn, restScale_ * (1 + swell * wave));
}

}  // namespace wt
