#pragma once

// Short ways to what every screen of monster care talks to. For source files only.

#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"

namespace wt::care {

/// A pointer waits this long, in real seconds, for its screen to be laid out.
inline constexpr float kPointerDelay = 0.1f;
inline constexpr float kCountSeconds = 0.5f;  ///< For a currency counter to catch up.

inline UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}
inline OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}
inline GuiManager& Gui() {
    return *GuiManager::Instance();
}
inline AudioManager& Audio() {
    return *AudioManager::Instance();
}
inline CharacterView& Stage() {
    return *GameplayManager::Instance()->characterView;
}

/// False while the scene is being taken down.
inline bool HasStage() {
    return GameplayManager::Instance() && GameplayManager::Instance()->characterView;
}

/// Puts the player's character on the preview stage, with all that it wears.
inline void ShowDressedPlayer() {
    Stage().StartViewCharacter(User().currentSkinID);
    Stage().StartViewHat(User().currentHatID);
    Stage().StartViewVehicle(User().currentVehicleID);
    Stage().StartViewRod(User().currentRodID);
}

/// `note` says in the debug log what the event is for.
inline void ReportOnce(bool& reported, std::string_view event, std::string_view note = {}) {
    if (std::exchange(reported, true)) return;
    Analytics::LogEvent(event);
    if (!note.empty()) Log::Debug("{}", note);
}

/// Plays again whatever the object does when it is shown.
inline void Replay(ObjectArg object) {
    object->SetActive(false);
    object->SetActive(true);
}

inline Vec3 CenterOf(ObjectArg widget) {
    return {widget->Get<ui::Rect>().WorldCenter(), 0};
}

/// The little hop to one side with which a token or a card sets off.
inline Tween HopAside(Object& widget, float seconds) {
    constexpr float kScatter = 200;  // Canvas units, either way.
    constexpr float kHeight = 20;
    const float unit = widget.Parent()->WorldScale().x;
    const Vec3 aside(Random::Range(-kScatter, kScatter) * unit, 0, 0);
    return Tweens::Jump(widget, widget.Position() + aside, kHeight * unit, 2, seconds);
}

/// Attack, health, speed and crit.
inline std::array<int, 4> StatsOf(int id, int level) {
    return {static_cast<int>(DataManager::GetAttackStat(id, level)),
            static_cast<int>(DataManager::GetHealthStat(id, level)),
            static_cast<int>(DataManager::GetSpeedStat(id, level)),
            static_cast<int>(DataManager::GetCritStat(id, level))};
}

inline const GenerationAsset& ElementOf(int id) {
    return AssetManager::GetGenerationAsset(DataManager::GetMonsterType(id));
}

/// Empties a list of pooled cards.
template <class Card>
void DespawnAll(std::vector<Ref<Card>>& cards) {
    for (const Ref<Card>& card : cards) Pool::Despawn(card);
    cards.clear();
}

}  // namespace wt::care
