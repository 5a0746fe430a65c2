#pragma once

#include "game/core/util/singleton.h"

namespace wt {

struct AdEvent;

/// Asks for an app-open ad when the player comes back from the background, but not from one of the game's own ads.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
public:
    enum class Trip { None, OwnAd, Background };

    /// Why the app is, or is about to be, paused.
    static inline PerRun<Trip> OpenAdsFlag;
    /// From the start of one of the game's own full-screen ads until it closes.
    static inline PerRun<bool> ResumeFromAds;

    /// Starts the app-open ad service, and loads its first ad.
    void StartService();

private:
    void OnPauseChanged(bool paused) override;

    void OnAdEvent(const AdEvent& event);
    void ShowIfAvailable();
};

}  // namespace wt
