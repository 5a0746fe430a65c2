#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime/signal.h"
#include "engine/io/json/json.h"

// The services that the game reports to, or takes tuning from. Every answer comes in a later frame.

namespace wt {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers with an empty text when the service can start, or else with the reason.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Json::Object& parameters) = 0;
};

/// Hears where the install, or this opening of the app, came from.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionService {
public:
    struct AdRevenue {
        std::string network;
        std::string mediation;
        std::string currency;
        double revenue = 0;
        Json::Object extras;
    };

    virtual ~AttributionService() = default;

    virtual void SetDebugLog(bool on) = 0;
    /// `listener` may be null, and is called only while `owner` lives.
    virtual void Start(const std::string& key, const std::string& appId, ConversionListener* listener,
                       Ref<Tracked> owner) = 0;
    /// The values are texts.
    virtual void SendEvent(std::string_view name, const Json::Object& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetUninstallToken(const std::string& token) = 0;
};

/// The second analytics service.
class MetricsService {
public:
    virtual ~MetricsService() = default;

    virtual void Activate(const std::string& key, bool firstActivationAsUpdate) = 0;
    virtual void ReportEvent(std::string_view name, const Json::Object& value) = 0;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Fetches and activates the values: an object, or nothing when the fetch failed.
    virtual void Fetch(std::function<void(const std::optional<Json>& values)> answer) = 0;
};

class PushService {
public:
    virtual ~PushService() = default;

    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> messageReceived;

    /// Answers with an empty text when there is no token.
    virtual void RequestToken(std::function<void(const std::string& token)> answer) = 0;
};

}  // namespace wt
