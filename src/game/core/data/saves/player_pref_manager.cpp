/*
 * Reads and writes a few settings straight through Prefs, keeping no copy here; a getter falls
 * back to its own default when nothing is stored.
 */
#include "engine/io/storage/prefs.h"
#include "game/core/data/data_manager.h"

namespace wt {
namespace {

// These texts identify values already stored, so changing one would make its setting read as the
// default again.
constexpr std::string_view kVersionKey = "VERSION";
constexpr std::string_view kMusicKey = "MUSIC";
constexpr std::string_view kSoundKey = "SOUND_FX";
constexpr std::string_view kVibrationKey = "VIBRATION";

}  // namespace

std::string DataManager::PlayerPrefManager::Version() {
    return Prefs::GetString(kVersionKey, "1.1.0");
}

void DataManager::PlayerPrefManager::SetVersion(const std::string& version) {
    Prefs::SetString(kVersionKey, version);
}

float DataManager::PlayerPrefManager::Music() {
    return Prefs::GetFloat(kMusicKey, 1);
}

void DataManager::PlayerPrefManager::SetMusic(float volume) {
    Prefs::SetFloat(kMusicKey, volume);
}

float DataManager::PlayerPrefManager::SoundFX() {
    return Prefs::GetFloat(kSoundKey, 1);
}

void DataManager::PlayerPrefManager::SetSoundFX(float volume) {
    Prefs::SetFloat(kSoundKey, volume);
}

bool DataManager::PlayerPrefManager::Vibration() {
    // Only a stored 1 means on; any other number reads as off, which is why the setter writes
    // exactly 1 or 0.
    return Prefs::GetInt(kVibrationKey, 1) == 1;
}

void DataManager::PlayerPrefManager::SetVibration(bool on) {
    Prefs::SetInt(kVibrationKey, on ? 1 : 0);
}

}  // namespace wt
