#pragma once

#include <array>
#include <memory>

#include "engine/engine.h"

namespace wt {

class Camera;
class CustomizeView;
class IView;
class RenderTexture;
class ShopView;
class VersusView;

/// The stage, far from the world, on which one model at a time is filmed for the screens. `kit::Preview` shows it.
class CharacterView : public Component {
public:
    /// Builds the stage and its sub-stages.
    static CharacterView& Build(Object& parent);
    /// What the stage camera draws into, with a clear background. There is one for the whole run.
    static const std::shared_ptr<RenderTexture>& Picture();

    Ref<Camera> cameraView;
    Ref<Object> root;
    Ref<CustomizeView> customizeView;
    Ref<VersusView> versusView;
    Ref<ShopView> uiShopView;
    /// The pictures of the mounts on offer: dragon, fox, reindeer.
    std::array<std::shared_ptr<RenderTexture>, 3> view;

    void ShowCamera(bool show);

    /// The player's character in a costume, by equipment id. The next three dress it.
    void StartViewCharacter(int id);
    void StartViewHat(int id);
    void StartViewVehicle(int id);
    void StartViewRod(int id);
    void EndViewCharacter();

    void StartViewBadges(int id);
    void EndViewBadges();

    /// With `isEvoLevel`, `level` is the stage itself.
    void StartViewMonster(int id, int level, bool isEvoLevel = false);
    void EndViewMonster();
    void StartViewAction();
    void MinimizeMonster(float rate);
    void RotateMonster(float seconds);
    void DoScale(float seconds);

    /// An egg, by item id.
    void StartViewEgg(bool isEgg, int id);
    void EggShake(Action callback);
    void EndViewEgg();

    /// Returns the box, which the caller hands back to `EndViewBox`.
    Object& StartViewBox(int id);
    void EndViewBox(ObjectArg box);

    void ShowVersusView(int playerID, int EnemyID, int EnemyLevel);
    void HideVersusView();

    void ShowUIDragonOfferView();
    void ShowUIFoxOfferView();
    void ShowUIReindeerOfferView();
    void HideAllOfferUI();

    /// The model on the stage, if any.
    const Ref<Object>& CurrentView() const { return currentView; }

private:
    void Update() override;
    void ReplaceModel(const AnyTemplate& model);
    void RemoveModel();
    void ShowOfferView(int index);

    Ref<Object> currentView;
    Ref<Object> currentEgg;
};

}  // namespace wt
