/*
 * Imitates the reporting services by writing what the game sends to the service log and answering
 * its requests with fixed or configured results. Answers are posted to `MainQueue`, so callers go
 * through the same delayed path as with a service that needs time. The classes share nothing but
 * the `Vendors` they were made with, and apart from the analytics switch they keep no state of
 * their own between calls.
 */
#include "engine/core/tasks/main_queue.h"
#include "vendors/local/local_vendors.h"

namespace wt {
namespace {

class LocalAnalytics : public AnalyticsService, LocalVendor {
public:
    explicit LocalAnalytics(Vendors& vendors) : LocalVendor(vendors, "analytics") {}

    void CheckDependencies(std::function<void(const std::string&)> answer) override {
        Record("checkDependencies");
        MainQueue::Post([answer] { answer(""); });
    }

    void SetCollectionEnabled(bool enabled) override {
        Record("setCollectionEnabled", {{"enabled", enabled}});
        collecting_ = enabled;
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        Record("setUserProperty", {{std::string(name), value}});
    }

    void LogEvent(std::string_view name, const Json::Object& parameters) override {
        // With collection off an event is dropped before it reaches the log. User properties and
        // the switch itself are recorded either way.
        if (collecting_) Record(name, parameters);
    }

private:
    bool collecting_ = true;
};

class LocalAttribution : public AttributionService, LocalVendor {
public:
    explicit LocalAttribution(Vendors& vendors) : LocalVendor(vendors, "attribution") {}

    void SetDebugLog(bool on) override { Record("setDebugLog", {{"on", on}}); }

    void Start(const std::string& /*key*/, const std::string& appId, ConversionListener* listener,
               Ref<Tracked> owner) override {
        Record("start", {{"appId", appId}});
        MainQueue::Post([listener, owner] {
            // Tested when the task runs and not in `Start`, because the owner may go away in
            // between. `listener` is a plain pointer, so `owner` is what tells whether it may
            // still be called.
            if (listener && owner) listener->onConversionDataSuccess(R"({"source":"organic"})");
        });
    }

    void SendEvent(std::string_view name, const Json::Object& values) override { Record(name, values); }

    void LogAdRevenue(const AdRevenue& revenue) override {
        Json::Object params = {{"network", revenue.network},
                               {"mediation", revenue.mediation},
                               {"currency", revenue.currency},
                               {"revenue", revenue.revenue}};
        // The extras are appended after the four fixed values, so two extras give six parameters
        // in the log.
        params.insert(params.end(), revenue.extras.begin(), revenue.extras.end());
        Record("logAdRevenue", std::move(params));
    }

    void SetUninstallToken(const std::string& /*token*/) override { Record("setUninstallToken"); }
};

class LocalMetrics : public MetricsService, LocalVendor {
public:
    explicit LocalMetrics(Vendors& vendors) : LocalVendor(vendors, "metrics") {}

    void Activate(const std::string& /*key*/, bool firstActivationAsUpdate) override {
        Record("activate", {{"firstActivationAsUpdate", firstActivationAsUpdate}});
    }

    void ReportEvent(std::string_view name, const Json::Object& value) override { Record(name, value); }
};

class LocalRemoteConfig : public RemoteConfigService, LocalVendor {
public:
    explicit LocalRemoteConfig(Vendors& vendors) : LocalVendor(vendors, "remote") {}

    void Fetch(std::function<void(const std::optional<Json>&)> answer) override {
        Record("fetch");
        MainQueue::Post([this, answer] {
            // Looked up inside the task, so a setting changed after the call but before the answer
            // is the one that counts.
            const Settings& settings = vendors_.settings;
            // With the default null `remote` this is false even when online, and the caller gets
            // `nullopt`. An empty object is still a successful fetch, with no values in it.
            const bool fetched = settings.device.online && settings.remote.IsObject();
            Record(fetched ? "fetched" : "fetchFailed");
            answer(fetched ? std::optional(settings.remote) : std::nullopt);
        });
    }
};

class LocalPush : public PushService, LocalVendor {
public:
    explicit LocalPush(Vendors& vendors) : LocalVendor(vendors, "push") {}

    void RequestToken(std::function<void(const std::string&)> answer) override {
        Record("requestToken");
        // The token is never empty, so the case of a missing token does not arise with this
        // service.
        MainQueue::Post([answer] { answer("local-push-token"); });
    }
};

}  // namespace

void InstallLocalReporting(Vendors& vendors) {
    vendors.analytics = std::make_unique<LocalAnalytics>(vendors);
    vendors.attribution = std::make_unique<LocalAttribution>(vendors);
    vendors.metrics = std::make_unique<LocalMetrics>(vendors);
    vendors.remote = std::make_unique<LocalRemoteConfig>(vendors);
    vendors.push = std::make_unique<LocalPush>(vendors);
}

}  // namespace wt
