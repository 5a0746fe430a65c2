/*
 * Wires up the long-lived services at start and gives the rest of the game a short way to open a
 * link. The data layer is joined to them by two hooks: its analytics signal is connected to the
 * logger, and its question about an ad on screen is answered by the mediation component. Links go
 * through the vendors' host.
 */
#include "game/services/services.h"

#include "game/core/data/data_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/app_open_ad_launcher.h"
#include "game/services/ads/max_instances.h"
#include "game/services/ads/ump_manager.h"
#include "game/services/analytics/attribution.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/host/native_manager.h"
#include "game/services/presenters/vendor_screens.h"
#include "game/ui/audio/vibration_extension.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

/// Carries the services that have no life cycle of their own from scene to scene.
class KeptAcrossScenes : public Component {
    // Keeping this one component's object also keeps the others added to it.
    void Awake() override { Scenes::KeepAcrossScenes(this); }
};

}  // namespace

void BuildServices(Object& sceneRoot) {
    AppMetricaActivator::Activate();
    DataManager::analyticsEventRaised->Connect(
        [](const std::string& name, const Json& parameters) { Analytics::LogEvent(name, parameters.AsObject()); });

    sceneRoot.AddChild<VendorScreens>("VendorScreens");
    sceneRoot.AddChild<FirebaseManager>("AnalyticsHub");
    sceneRoot.AddChild<AppMetricaManager>("Metrics");
    sceneRoot.AddChild<UmpManager>("Consent");
    sceneRoot.AddChild<AppOpenAdLauncher>("AppOpenAds");

    Object& ads = sceneRoot.AddChild("Ads");
    // The lambda below copies this Ref, as it outlives the function. It tests the Ref first, so
    // with no mediation the answer is that no ad is showing.
    const Ref<MaxInstances> mediation = ads.Add<MaxInstances>();
    ads.Add<AdsController>();
    *DataManager::isAdOnScreen = [mediation] { return mediation && mediation->isShowingAds; };

    Object& phone = sceneRoot.AddChild<KeptAcrossScenes>("Phone").Owner();
    phone.Add<AppsFlyerSetup>();
    phone.Add<NativeManager>();
    phone.Add<MNotification>();
    phone.Add<VibrationInit>();
}

void OpenSocialPage() {
    OpenUrl(Vendors::Get().settings.socialPage);
}

void OpenUrl(const std::string& url) {
    Vendors::Get().host->OpenUrl(url);
}

}  // namespace wt
