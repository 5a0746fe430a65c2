/*
 * Starts the platform's haptics and plays a short pulse, provided the player's stored vibration
 * setting is on.
 */
#include "game/ui/audio/vibration_extension.h"

#include "game/core/data/data_manager.h"
#include "vendors/vendors.h"

namespace wt {

void VibrationExtension::VibrationInit() {
    Vendors::Get().host->StartHaptics();
}

void VibrationExtension::Pop() {
    if (DataManager::PlayerPrefManager::Vibration()) Vendors::Get().host->PlayHapticPop();
}

}  // namespace wt
