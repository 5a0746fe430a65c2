#pragma once

#include <string>
#include <vector>

#include "game/ui/preview/view.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/capabilities.h"
#include "game/world/speech/warning.h"

namespace wt {

class NpcNamePanel;
class Sprite;

/// The body of every person but the player: in the world, in the arena or on show.
class EnemyController : public BaseController, public IFollow, public IBattle, public IView {
public:
    std::vector<Ref<Object>> equipments;  ///< Worn in the world, and put away for a battle.
    Ref<Object> blobShadow;
    Ref<Warning> warningSign;
    CharacterSign characterSign = CharacterSign::Dangerous;
    Ref<Object> dialogTransform;  ///< What its speech bubbles point at.
    Ref<NpcNamePanel> namePanel;
    bool canSurf = false;
    Ref<Object> sparelVehicle;  ///< Its surf board, while it surfs.

    void SetName(const std::string& name, Color color);
    void SetNameIcon(const std::string& name, Color color, const Sprite& icon);

    /// A text that goes by itself.
    void ShowDialogue(std::string text);
    /// After a breath, says one of the lines, which are dialogue keys.
    void ShowRandomDialog(Action done, std::vector<std::string> lines);
    /// After a breath, says all of them.
    void ShowTutDialog(Action done, std::vector<std::string> lines);

    /// The sign takes the name's place.
    void ShowWarningSign();
    void HideWarningSign();
    void StartSurfing();
    void EndSurfing();

    void StartFollow() override {}
    void UpdateInput(Vec3 direction) override { SetInputDirection(direction); }
    void SetInstantPosition(Vec3 position) override { SetPosition(position); }
    void DoJumpBooster(float height) override { DoJump(height); }
    void SetBonusSpeed(float bonusSpeed) override { BaseController::SetBonusSpeed(bonusSpeed); }

    void StartBattle(Vec3 position, Quat rotation, float indexHp) override;
    void EndBattle() override;
    void ThrowBall(bool isPlayer, int id, int level) override;

    void SetView(Vec3 position) override;
    void EndView() override;
    void StartViewAction() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnQualityChange();
    void ShowEquipment(bool shown);
};

/// The body with the look of an enemy asset.
Template<EnemyController> GetEnemyPrefab(int assetId);
Template<EnemyController> GetOpponentPVPPrefab(int index);

}  // namespace wt
