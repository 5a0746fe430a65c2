#pragma once

#include <string>

#include "engine/core/run/runtime.h"
#include "engine/scene/component.h"
#include "vendors/reporting.h"

namespace wt {

/// Starts the attribution client on its first frame, once per run. Its key and app id are settings.
class AppsFlyerSetup : public Component, public ConversionListener {
public:
    static inline PerRun<bool> InitDone;

    bool isDebug = false;
    bool getConversionData = true;

    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void Start() override;
};

/// Switches the second analytics service on.
struct AppMetricaActivator {
    static void Activate();
    static bool IsFirstLaunch() { return true; }
};

/// Sends the battle events to the second analytics service. It lasts the whole run.
class AppMetricaManager : public Component {
public:
    static Ref<AppMetricaManager> Instance() { return instance_; }

    void StartBattle(const std::string& battleId) const;
    void WinBattle(const std::string& battleId) const;
    void LoseBattle(const std::string& battleId) const;
    void RunBattle(const std::string& battleId) const;

private:
    void Awake() override;

    static inline Ref<AppMetricaManager> instance_;
};

struct DeviceUUID {
    static constexpr const char* UUID_KEY = "DEVICE_UUID";

    /// The random id of this install.
    static std::string GetOrCreateUUID();
};

}  // namespace wt
