#pragma once

#include <string>
#include <string_view>

#include "engine/io/json/json.h"
#include "engine/platform/device_facts.h"

namespace wt {

/// What the local ad service does when it is asked for an ad.
enum class AdMode {
    Show,   ///< Shows the card, and lets the player decide.
    Pay,    ///< As if watched to the end.
    Close,  ///< As if closed early.
    Fail,   ///< Loads, but fails to display.
    None,   ///< Has nothing to load.
};

enum class StoreMode { Ask, Buy, Cancel, Fail };

enum class ConsentMode { None, Required };

/// The settings file: one JSON object whose keys are these fields, with those of `device` at the top level too.
struct Settings {
    AdMode ads = AdMode::Show;
    StoreMode store = StoreMode::Ask;
    ConsentMode consent = ConsentMode::None;
    Json remote;  ///< The remote values; while null, the fetch fails.
    DeviceFacts device;
    std::string countryUrl;  ///< Empty: nothing is requested.
    std::string levelUrl;

    std::string applicationId = "org.wildtrail.game";
    std::string productTitle = "Wildtrail";
    std::string socialPage;
    std::string storePage;  ///< The application id is appended to it.

    // What vendors hand out. The local ones need none of it, and no key is ever logged.
    std::string adKey;
    std::string attributionKey;
    std::string metricsKey;
    std::string interstitialUnit = "interstitial";
    std::string rewardedUnit = "rewarded";
    std::string bannerUnit = "banner";
    std::string rectangleUnit = "rectangle";
    std::string rewardedInterstitialUnit = "rewarded-interstitial";
    std::string appOpenUnit;  ///< Empty: there are no app-open ads.

    /// Throws one clear line for an unreadable file, an unknown key or a bad value.
    static Settings Load(const std::string& path);
    /// Throws std::invalid_argument for an unknown key or a bad value.
    void Set(std::string_view key, const Json& value);
};

}  // namespace wt
