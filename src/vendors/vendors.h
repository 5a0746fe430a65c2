#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vendors/ad_service.h"
#include "vendors/consent_service.h"
#include "vendors/host_service.h"
#include "vendors/reporting.h"
#include "vendors/service_log.h"
#include "vendors/settings.h"
#include "vendors/store_service.h"
#include "vendors/vendor_presenter.h"

namespace wt {

/// The outside services of this run. Each starts as its local implementation, which contacts nobody;
/// a phone build, or a test, puts another in its place before the boot scene loads.
class Vendors {
public:
    Vendors();

    static Vendors& Get();

    /// Applies the settings, and logs the vendors' calls to `services.jsonl` in the data folder, which must exist.
    void Configure(const std::string& dataFolder, const Settings& initial);
    /// Changes one setting during the run. `value` is JSON, or a bare word or address. Throws as `Settings::Set` does.
    void ChangeSetting(std::string_view key, std::string_view value);

    Settings settings;
    ServiceLog log;
    /// While there is none, the local vendors take every question as answered with yes.
    VendorPresenter* presenter = nullptr;

    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<MetricsService> metrics;
    std::unique_ptr<RemoteConfigService> remote;
    std::unique_ptr<PushService> push;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<HostService> host;
};

}  // namespace wt
