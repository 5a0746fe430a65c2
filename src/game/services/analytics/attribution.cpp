/*
 * Connects the game to the attribution client and to a second analytics service. AppsFlyerSetup
 * starts the client and logs what it answers. AppMetricaManager sends four battle events, all
 * built by ReportBattle from the install's id and the counters that FirebaseManager keeps.
 */
#include "game/services/analytics/attribution.h"

#include <random>

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/prefs.h"
#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "game/services/analytics/firebase_manager.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

// Needs a live FirebaseManager. The counters are read as they stand: battleStart is raised in
// FirebaseManager::Event_BattleStart, so its value here depends on whether that call came first,
// and battles against players do not raise it.
void ReportBattle(const char* name, const char* eventId, const std::string& battleId) {
    const FirebaseCached& record = FirebaseManager::Instance()->firebaseCached;
    Vendors::Get().metrics->ReportEvent(name, {{"uuid", DeviceUUID::GetOrCreateUUID()},
                                               {"eventID", eventId},
                                               {"battleID", battleId},
                                               {"day", record.totalDay},
                                               {"session", record.sessionStart},
                                               {"battleStart", record.battleStart},
                                               {"firstType", DataManager::GetTypeFirstMonster()}});
}

/// Not from the game's random source: two installs with one seed must still differ.
std::string RandomUuid() {
    std::random_device entropy;
    // The layout of a version 4 UUID: the 4 and the dashes stay, and y becomes 8, 9, a or b, which
    // sets the variant bits. A hex digit written for an x can't match the test for y that follows.
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return id;
}

}  // namespace

void AppsFlyerSetup::Start() {
    // The flag is shared by all instances and set as it is read, so a second component in the same
    // run does nothing.
    if (std::exchange(*InitDone, true)) return;
    Vendors& vendors = Vendors::Get();
    vendors.attribution->SetDebugLog(isDebug);
    // With getConversionData off, the client gets no listener for conversion data, but still gets
    // this object as the last argument.
    vendors.attribution->Start(vendors.settings.attributionKey, vendors.settings.applicationId,
                               getConversionData ? this : nullptr, this);
}

void AppsFlyerSetup::onConversionDataSuccess(const std::string& data) {
    Log::Debug("didReceiveConversionData {}", data);
}

void AppsFlyerSetup::onConversionDataFail(const std::string& error) {
    Log::Debug("didReceiveConversionDataWithError {}", error);
}

void AppsFlyerSetup::onAppOpenAttribution(const std::string& data) {
    Log::Debug("onAppOpenAttribution {}", data);
}

void AppsFlyerSetup::onAppOpenAttributionFailure(const std::string& error) {
    Log::Debug("onAppOpenAttributionFailure {}", error);
}

void AppMetricaActivator::Activate() {
    Vendors::Get().metrics->Activate(Vendors::Get().settings.metricsKey, /*firstActivationAsUpdate=*/false);
}

void AppMetricaManager::Awake() {
    // The first component to wake becomes the instance; a later one does not replace it.
    if (!instance_) instance_ = this;
    Scenes::KeepAcrossScenes(this);
}

void AppMetricaManager::StartBattle(const std::string& battleId) const {
    ReportBattle("Start_Battle", "event_start_battle", battleId);
}

void AppMetricaManager::WinBattle(const std::string& battleId) const {
    ReportBattle("Win_Battle", "event_win_battle", battleId);
}

void AppMetricaManager::LoseBattle(const std::string& battleId) const {
    ReportBattle("Lose_Battle", "event_lose_battle", battleId);
}

void AppMetricaManager::RunBattle(const std::string& battleId) const {
    ReportBattle("Run_Battle", "event_run_battle", battleId);
}

std::string DeviceUUID::GetOrCreateUUID() {
    // The id is made on first use and saved at once, so later runs read the same one. If the
    // stored key is lost, the install gets a new id.
    if (!Prefs::HasKey(UUID_KEY)) {
        Prefs::SetString(UUID_KEY, RandomUuid());
        Prefs::Save();
    }
    return Prefs::GetString(UUID_KEY);
}

}  // namespace wt
