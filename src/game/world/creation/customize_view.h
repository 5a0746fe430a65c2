#pragma once

#include <array>

#include "engine/engine.h"
#include "game/world/creation/choices.h"

namespace wt {

class MonsterController;
class PlayerController;

/// The glade behind the creation screen, in which the avatars and the starters show themselves.
class CustomizeView : public Component {
public:
    /// A plinth that lights up when whoever stands on it is chosen.
    struct Shadow {
        Ref<Object> fullsd;
        Ref<Object> botsd;  ///< The glow.
    };

    /// A new, hidden child of `parent`. While it is shown, its camera fills the screen.
    static CustomizeView& Build(Object& parent);

    Ref<Object> cameraView;
    Ref<Object> turntable;  ///< Carries the avatars.
    std::array<Shadow, creation::kGenderCount> plates;
    Ref<Object> monsterRoot;                            ///< Carries the three starters.
    std::array<Shadow, creation::kStarterCount> spots;  ///< In the order of `kStarters`.

    /// Shows the stage with each gender in its first look.
    void Show();
    /// Takes everyone off, and hides the stage.
    void Hide();

    /// Both avatars side by side, the chosen one in front.
    void MoveToGenderPanel(int gender);
    void SelectGender(int gender);
    /// That avatar alone, in the middle.
    void MoveToSelectionPanel(int gender, float seconds);
    void ChangedPlayer(int skinID, int gender);
    void HidePlayers();
    void SetSkinColor(int colorIndex);

    /// One starter beside the avatar.
    void SpawnMonster(int id);
    void DespawnMonster();
    void SpawnAllMonster();
    void DespawnAllMonster();
    /// By its place in `kStarters`.
    void SelectStarter(int index);

private:
    void LateUpdate() override;

    void ShowPlayer(int gender, bool shown);
    MonsterController& Summon(int id, Object& parent, Vec3 position);

    std::array<Ref<PlayerController>, creation::kGenderCount> avatars_;
    std::array<Ref<MonsterController>, creation::kStarterCount> monsters;
    Ref<MonsterController> monster;
    int colorIndex_ = 0;
};

}  // namespace wt
