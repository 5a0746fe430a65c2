#pragma once

#include <string>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// What a name tag's colour and icon say about its owner.
struct NPCNamePanelConfigSO {
    static constexpr Color colorNameNpcNormal = kWhite;
    static constexpr Color colorNameNpcGift = Color::Hex(0xFFE680);
    static constexpr Color colorNameNpcDanger = Color::Hex(0xFFCDC2);
    static constexpr Color colorNameNpcMinigame = Color::Hex(0x7FE8DC);
    static constexpr Color colorNameNpcShop = Color::Hex(0xA2F08C);
    static constexpr Color colorNameNpcBlock = Color::Hex(0x9CD6FF);
    static constexpr Color colorNameNpcPVP = Color::Hex(0xD2B8FF);

    static constexpr const char* iconNpcGift = "gift";
    static constexpr const char* iconNpcDanger = "stat_attack";
    static constexpr const char* iconNpcBossDanger = "crown";
    static constexpr const char* iconNpcMinigame = "action_puzzle";
    static constexpr const char* iconNpcShop = "menu_shop";
    static constexpr const char* iconNpcBlock = "lock";
    static constexpr const char* iconNpcPVP = "menu_pvp";
};

/// The name over a person's head. It fades out where it would lie over the home screen's fixed bars and buttons.
class NpcNamePanel : public Component {
public:
    /// A new child of `body`, `height` above its feet.
    static NpcNamePanel& Build(Object& body, float height);

    Ref<ui::Text> nameText;

    void SetName(std::string text);
    void SetNameColor(Color color);
    /// What "<sprite=0>" in the name shows.
    void SetNameIcon(const Sprite& icon);
    void ShowName() { SetShown(true); }
    void HideName() { SetShown(false); }
    void SetShown(bool shown);
};

}  // namespace wt
