#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace wt {

/// The bridge to the plug-in methods of the phone's host activity.
class NativeManager : public Component {
public:
    /// Empty until a bridge has had its first frame.
    static Ref<NativeManager> Instance() { return instance_; }

    /// `time` is a time of day, "HH:mm:ss".
    void callNotification(const std::string& title, const std::string& text, const std::string& time, bool repeat);
    void cancelNotification(const std::string& time);
    void showInAppReview();
    void callHideNavigationBar();
    void callNetworkSetting();
    bool isNetworkEnabled();

    void switchBannerTo(int adType);
    void switchInterTo(int adType);
    void switchRewardTo(int adType);
    bool hasInterstitial();
    bool hasRewardedVideo();
    void showBannerAds();
    void showInterstitial();
    void showRewardedVideo();
    void showAOA();

    void sendEvent(const std::string& name);
    void sendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values);
    void setUserProperties(const std::string& name, const std::string& value);

private:
    void Start() override { instance_ = this; }

    static inline Ref<NativeManager> instance_;
};

/// Sets the two daily reminders whenever the app loses focus.
class MNotification : public Component {
public:
    static constexpr const char* HOUR_NOON = "12:00:00";
    static constexpr const char* HOUR_DINNER = "20:00:00";

private:
    void OnFocusChanged(bool focused) override;
};

}  // namespace wt
