/*
 * Hangs a line of world text over a body and hands its rectangle to a `HudFade`. The setters write
 * straight to that text, so they need a panel made by `Build`.
 */
#include "game/world/speech/npc_name_panel.h"

#include "engine/ui/ui.h"
#include "game/world/speech/hud_fade.h"
#include "game/world/speech/world_signs.h"

namespace wt {

NpcNamePanel& NpcNamePanel::Build(Object& body, float height) {
    auto& panel = body.AddChild<NpcNamePanel>("NamePanel", {0, height, 0});
    panel.nameText = BuildWorldLabel(panel.Owner());
    HudFade::AddToName(panel.Owner(), panel.nameText->Owner().Get<ui::Rect>());
    return panel;
}

void NpcNamePanel::SetName(std::string text) {
    nameText->SetText(std::move(text));
}

void NpcNamePanel::SetNameColor(Color color) {
    nameText->color = color;
}

void NpcNamePanel::SetNameIcon(const Sprite& icon) {
    nameText->sprites = {icon};
}

// Switches the text alone; the panel's own object, which carries the fade, stays as it was.
void NpcNamePanel::SetShown(bool shown) {
    nameText->SetActive(shown);
}

}  // namespace wt
