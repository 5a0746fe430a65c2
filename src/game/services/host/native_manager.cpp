/*
 * Forwards game requests by method name to the phone's host through the vendor layer. Plain
 * commands drop the host's answer, while the yes-or-no questions go through AskHost, which
 * supplies a fallback. MNotification uses the same bridge to set the daily reminders.
 */
#include "game/services/host/native_manager.h"

#include <fmt/format.h>

#include "vendors/vendors.h"

namespace wt {
namespace {

constexpr const char* kReminderText = "Open the game and solve puzzle with friends";

template <class... Args>
Json CallHost(std::string_view method, const Args&... args) {
    // Each argument is wrapped as its own JSON value, in the order given, so order and types must
    // match what the host method takes.
    return Vendors::Get().host->Call(method, {Json(args)...});
}

// Anything but a JSON bool counts as no answer. Each caller picks its fallback: the network is
// taken to be on, and an ad to be not ready.
bool AskHost(std::string_view method, bool withoutAnswer) {
    const Json answer = CallHost(method);
    return answer.IsBool() ? answer.AsBool() : withoutAnswer;
}

}  // namespace

void NativeManager::callNotification(const std::string& title, const std::string& text, const std::string& time,
                                     bool repeat) {
    // The flag travels as the text "1" or "0", not as a JSON bool.
    CallHost("callCreateNotificationAt", title, text, time, repeat ? "1" : "0");
}

void NativeManager::cancelNotification(const std::string& time) {
    CallHost("callCancelNotification", time);
}

void NativeManager::showInAppReview() {
    CallHost("showInAppReview");
}

void NativeManager::callHideNavigationBar() {
    CallHost("callHideNavigationBar");
}

void NativeManager::callNetworkSetting() {
    CallHost("openNetworkSetting");
}

bool NativeManager::isNetworkEnabled() {
    return AskHost("isNetworkEnabled", true);
}

void NativeManager::switchBannerTo(int adType) {
    CallHost("switchBannerTo", adType);
}

void NativeManager::switchInterTo(int adType) {
    CallHost("switchInterTo", adType);
}

void NativeManager::switchRewardTo(int adType) {
    CallHost("switchRewardTo", adType);
}

bool NativeManager::hasInterstitial() {
    return AskHost("canShowInterstitial", false);
}

bool NativeManager::hasRewardedVideo() {
    return AskHost("canShowRewardedVideo", false);
}

void NativeManager::showBannerAds() {
    CallHost("showBanner");
}

void NativeManager::showInterstitial() {
    CallHost("showInter");
}

void NativeManager::showRewardedVideo() {
    CallHost("showReward");
}

void NativeManager::showAOA() {
    CallHost("showAOA");
}

void NativeManager::sendEvent(const std::string& name) {
    CallHost("sendEvent", name);
}

void NativeManager::sendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::string> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) {
        // Dump quotes and escapes both parts, so a quote mark in a value cannot break the list.
        // One pair of Stars and 4 gives [{"key":"Stars", "value":"4"}], and no pairs give [].
        entries.push_back(fmt::format(R"({{"key":{}, "value":{}}})", Json(key).Dump(), Json(value).Dump()));
    }
    CallHost("sendEvent", name, fmt::format("[{}]", fmt::join(entries, ",")));
}

void NativeManager::setUserProperties(const std::string& name, const std::string& value) {
    CallHost("setUserProperties", name, value);
}

void MNotification::OnFocusChanged(bool focused) {
    const Ref<NativeManager> bridge = NativeManager::Instance();
    // Acts only when focus is lost, and does nothing until a bridge has started.
    if (focused || !bridge) return;
    for (const char* time : {HOUR_NOON, HOUR_DINNER}) {
        bridge->callNotification(Vendors::Get().settings.productTitle, kReminderText, time, /*repeat=*/true);
    }
}

}  // namespace wt
