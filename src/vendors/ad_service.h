#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime/signal.h"

namespace wt {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MediumRectangle, Count };

/// "INTER", "REWARDED" and so on, as revenue reports spell them.
const char* NameOf(AdFormat format);

struct AdEvent {
    /// A full-screen ad raises Displayed, Revenue, Reward (if earned) and Hidden, in that order.
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Revenue, Reward, Hidden };

    Kind kind;
    AdFormat format;
    std::string unit;
    std::string placement;
    std::string error;  ///< The name of the error code, for the two failures.
    std::string network;
    double revenueUsd = 0;
};

/// Ad mediation. Every answer comes in a later frame; a full-screen ad pauses the app.
class AdService {
public:
    virtual ~AdService() = default;

    Signal<const AdEvent&> raised;

    /// The mediation platform, for revenue reports.
    virtual std::string PlatformName() const = 0;
    virtual void Start(const std::string& key, Action onStarted) = 0;
    virtual void StartAppOpenAds() = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// For the full-screen formats.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    /// For the banner and the medium rectangle, which sit at the bottom centre once loaded.
    virtual void SetVisible(AdFormat format, bool visible) = 0;
    virtual void SetExtra(AdFormat format, std::string_view key, std::string_view value) = 0;
};

}  // namespace wt
