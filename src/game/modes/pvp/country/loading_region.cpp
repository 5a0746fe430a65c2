/*
 * Looks up the player's country over HTTP when the component wakes, and maps country codes or list
 * indices to flag sprites. The flag functions are static and need no lookup to have finished.
 */
#include "game/modes/pvp/country/loading_region.h"

#include "engine/engine.h"
#include "engine/io/json/record_json.h"
#include "engine/io/net/http.h"
#include "engine/ui/graphics/graphic.h"
#include "game/core/data/data_manager.h"

namespace wt {
namespace {

// Stands in for an answer with an empty code; a failed lookup leaves the region as it was.
constexpr const char* kDefaultCountry = "VN";
constexpr int kFlagCount = static_cast<int>(LoadingRegion::kCountries.size());

struct Info {
    std::string country_code;

    void Fields(auto& field) { field("country_code", country_code); }
};

}  // namespace

Sprite LoadingRegion::Flag(int index) {
    if (index < 0 || index >= kFlagCount) return "flag_world";
    return "flags/" + std::string(kCountries[index]);
}

Sprite LoadingRegion::Flag(std::string_view code) {
    // An unknown code makes `find` return the end, which is index 27 and so out of range, giving
    // the world's flag; "JP" gives 1.
    return Flag(static_cast<int>(std::ranges::find(kCountries, code) - kCountries.begin()));
}

void LoadingRegion::GetFlagByCountry(ui::Image& image, std::string_view code) {
    image.sprite = Flag(code);
}

void LoadingRegion::GetRandomFlag(ui::Image& image) {
    image.sprite = Flag(Random::Range(0, kFlagCount));
}

void LoadingRegion::OnAwake() {
    if (url.empty()) return Log::Warning("No address is set for the country lookup");
    StartRoutine(IELookUp());
}

Routine LoadingRegion::IELookUp() {
    const auto response = Http::Get(url);
    co_await Until([&] { return response->done; });
    if (!response->Ok()) {
        Log::Warning("The country lookup failed: {}", response->error);
        co_return;
    }
    try {
        // Parsing comes before either assignment, so an answer that throws changes neither the
        // saved region nor this one.
        const std::string code = FromJson<Info>(response->body).country_code;
        DataManager::InstanceUserData().region = region = code.empty() ? kDefaultCountry : code;
    } catch (const std::exception& error) {
        Log::Warning("The country lookup's answer cannot be read: {}", error.what());
    }
}

}  // namespace wt
