/*
 * Sets up the local services and carries settings to where they are read. `DeviceFacts::Current()`
 * holds its own copy of the device part, so it is assigned again after each change.
 */
#include "vendors/vendors.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/run/runtime.h"
#include "vendors/local/local_vendors.h"

namespace wt {
namespace {

Json JsonOrText(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        // A bare word such as `buy` does not parse and stays text, while `true` and `12` become
        // JSON values.
        return text;
    }
}

}  // namespace

const char* NameOf(AdFormat format) {
    static constexpr std::array names = {"INTER", "REWARDED", "REWARDED_INTER", "APP_OPEN", "BANNER", "MREC"};
    return names.at(static_cast<size_t>(format));
}

std::string StoreProduct::PriceText() const {
    // 499 gives "$4.99", and 5 gives "$0.05".
    return fmt::format("${}.{:02}", priceCents / 100, priceCents % 100);
}

Vendors::Vendors() {
    InstallLocalAds(*this);
    InstallLocalReporting(*this);
    InstallLocalPhone(*this);
}

Vendors& Vendors::Get() {
    return Runtime::Get<Vendors>();
}

void Vendors::Configure(const std::string& dataFolder, const Settings& initial) {
    settings = initial;
    DeviceFacts::Current() = settings.device;
    log.Open(dataFolder + "/services.jsonl");
}

void Vendors::ChangeSetting(std::string_view key, std::string_view value) {
    settings.Set(key, JsonOrText(value));
    DeviceFacts::Current() = settings.device;
}

}  // namespace wt
