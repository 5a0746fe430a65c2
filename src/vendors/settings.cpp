/*
 * Turns JSON values into typed settings, whether they come from a file or one at a time. `Load`
 * starts from the defaults and passes each key through `Set`, so both ways accept the same keys
 * and values. `Set` leaves the work to `Apply` and adds the key's name to a value's error, and
 * `Load` adds the path to that.
 */
#include "vendors/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/io/storage/files.h"

namespace wt {
namespace {

// The position of the name becomes the enum's value, so `names` must follow the order of the
// declaration: "pay" is at 1, which is `AdMode::Pay`. A value that is not a string is treated like
// an unknown name.
template <class Enum>
Enum ReadChoice(const Json& value, const std::vector<std::string>& names) {
    const auto found = value.IsString() ? std::ranges::find(names, value.AsString()) : names.end();
    if (found == names.end()) throw JsonError(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

int ReadCount(const Json& value) {
    if (value.AsInt() < 0) throw JsonError("expected 0 or more");
    return value.AsInt();
}

/// False for an unknown key.
bool Apply(Settings& settings, std::string_view key, const Json& value) {
    // Maps a key to the member it fills, so a new text setting needs only a row here and its
    // field.
    static const std::map<std::string_view, std::string Settings::*> texts = {
        {"countryUrl", &Settings::countryUrl},
        {"levelUrl", &Settings::levelUrl},
        {"applicationId", &Settings::applicationId},
        {"productTitle", &Settings::productTitle},
        {"socialPage", &Settings::socialPage},
        {"storePage", &Settings::storePage},
        {"adKey", &Settings::adKey},
        {"attributionKey", &Settings::attributionKey},
        {"metricsKey", &Settings::metricsKey},
        {"interstitialUnit", &Settings::interstitialUnit},
        {"rewardedUnit", &Settings::rewardedUnit},
        {"bannerUnit", &Settings::bannerUnit},
        {"rectangleUnit", &Settings::rectangleUnit},
        {"rewardedInterstitialUnit", &Settings::rewardedInterstitialUnit},
        {"appOpenUnit", &Settings::appOpenUnit},
    };
    if (const auto text = texts.find(key); text != texts.end()) {
        // `->` binds before `.*`, so this assigns to the member that the row points to.
        settings.*text->second = value.AsString();
    } else if (key == "ads") {
        settings.ads = ReadChoice<AdMode>(value, {"show", "pay", "close", "fail", "none"});
    } else if (key == "store") {
        settings.store = ReadChoice<StoreMode>(value, {"ask", "buy", "cancel", "fail"});
    } else if (key == "consent") {
        settings.consent = ReadChoice<ConsentMode>(value, {"none", "required"});
    } else if (key == "remote") {
        // Null is accepted and clears the remote values, which makes the local fetch fail again.
        settings.remote = value.IsNull() ? Json() : Json(value.AsObject());
    } else if (key == "online") {
        settings.device.online = value.AsBool();
    } else if (key == "memoryMb") {
        settings.device.memoryMb = ReadCount(value);
    } else if (key == "sdkLevel") {
        settings.device.sdkLevel = ReadCount(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    try {
        const auto text = Files::Read(path);
        if (!text) throw std::runtime_error("no such file");
        const Json json = Json::Parse(*text);
        Settings settings;
        // Keys that the file leaves out keep their defaults.
        for (const auto& [key, value] : json.AsObject()) settings.Set(key, value);
        return settings;
    } catch (const std::exception& error) {
        // Messages nest, as in "settings file x.json: bad value for 'ads': expected one of show,
        // pay, close, fail, none".
        throw std::runtime_error(fmt::format("settings file {}: {}", path, error.what()));
    }
}

void Settings::Set(std::string_view key, const Json& value) {
    try {
        // This exception is no `JsonError`, so it passes the handler below unchanged. A rejected
        // value is thrown before anything is assigned, which leaves the old setting in place.
        if (!Apply(*this, key, value)) throw std::invalid_argument(fmt::format("unknown setting '{}'", key));
    } catch (const JsonError& error) {
        throw std::invalid_argument(fmt::format("bad value for '{}': {}", key, error.what()));
    }
}

}  // namespace wt
