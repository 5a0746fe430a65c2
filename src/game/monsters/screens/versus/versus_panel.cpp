/*
 * Shows the two sides of a coming battle, with a name and a portrait for each and both models
 * between them. Enabling the panel reads the player's data and the current battle, so the battle
 * must be set up before the panel is shown. It then asks the shared character view for the models
 * and slides the two banners in; disabling it takes the models away again.
 */
#include "game/monsters/screens/versus/versus_panel.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/preview/character_view.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kBannerY = 660;
// Shared by the background and the "VS" caption, so that the letters lean along the seam.
constexpr float kTiltDegrees = 7;

// The cream disc is 20 smaller than the dark one behind it, which leaves a ring 10 wide.
Widget Portrait(Ref<ui::Image>& icon) {
    return Disc(theme::kInk, 270).With(Disc(theme::kCream, 250)).With(Icon({}, 220).Into(icon));
}

Widget NameTag(Ref<ui::Text>& name, Anchor align) {
    return Caption("", 88).Size(620, 200).Align(align).Into(name);
}

}  // namespace

Widget VersusPanel::Layout() {
    // Centred 800 above the middle and 1600 high, the plate fills the upper half. It is far wider
    // than the screen so that its corners stay out of sight when turned, and Clip cuts off the
    // rest.
    const Widget opponentSide = Plate(theme::kDanger, 0).Size(3200, 1600).At(Anchor::Center, 0, 800);
    // The gold plate is 32 lower than the dark one, which leaves a dark edge of 16 above and
    // below.
    const Widget seam = Plate(theme::kInk, 0).Size(3200, 900).With(Plate(theme::kGold, 0).Size(3200, 868));
    return Layer(Wallpaper(theme::kInfo),
                 Stack(opponentSide, seam, Rays(1700, theme::kCream)).Size(0).Turn(kTiltDegrees), Preview(1080),
                 Caption("VS", 200).Tint(theme::kOrange).Turn(kTiltDegrees).At(Anchor::Center, 0, 400).PopIn(0.35f),
                 Row(NameTag(enemyNameText, Anchor::Right), Portrait(enemyIcon))
                     .At(Anchor::Center, 0, kBannerY + 40)
                     .Into(banners_),
                 Row(Portrait(playerIcon), NameTag(playerNameTxt, Anchor::Left))
                     .At(Anchor::Center, 0, -kBannerY)
                     .Into(banners_))
        .Clip();
}

void VersusPanel::OnEnable() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const BattleState& battle = BattleState::Current();
    CharacterView& stage = *GameplayManager::Instance()->characterView;
    playerNameTxt->SetText(user.userName);
    playerIcon->sprite = AssetManager::GetEquipmentAsset(user.currentSkinID).Icon();
    enemyNameText->SetText(battle.enemyDatas.name);

    if (battle.mode == BattleMode::Monster) {
        // The last monster in the list is the wild one to be met, so the list must not be empty.
        const auto [id, level] = battle.enemyDatas.monsters.back();
        enemyIcon->sprite = AssetManager::GetMonsterIcon(id, level);
        stage.ShowVersusView(user.currentSkinID, id, level);
        FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstPickupScreenCatchMode, "QRV_CP13");
    } else {
        enemyIcon->sprite = AssetManager::GetEnemyAsset(battle.enemyDatas.asset_id).Icon();
        // The level -1 marks a person, while a monster's level is 0 or more.
        stage.ShowVersusView(user.currentSkinID, battle.enemyDatas.asset_id, -1);
    }
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstBattle, "QRV_CP07");
    SlideIn();
}

// The sign flips after each banner, so the first, the opponent's, comes from the right and the
// second from the left. The order in which Layout fills `banners_` decides this.
void VersusPanel::SlideIn() {
    float from = theme::kWidth;
    for (const Ref<Object>& banner : banners_) {
        auto& rect = banner->Get<ui::Rect>();
        rect.SetAnchoredPosition({from, rect.AnchoredPosition().y});
        // Unscaled keeps the slide running even while game time is slowed or stopped.
        Tweens::MoveAnchored(banner, Tweens::Axis::X, 0, 0.45f).Ease(Ease::OutBack).Unscaled();
        from = -from;
    }
}

void VersusPanel::OnDisable() {
    // The panel may be disabled during shutdown, after the manager has gone.
    if (!Runtime::IsQuitting() && GameplayManager::Instance())
        GameplayManager::Instance()->characterView->HideVersusView();
}

}  // namespace wt
