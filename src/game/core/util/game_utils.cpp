#include "game/core/util/game_utils.h"

#include <fmt/format.h>

#include "engine/render/drawables/mesh_renderer.h"

namespace wt::GameUtils {

std::string FromMinToHrsMin(int minutes) {
    constexpr int kMinutesPerDay = 24 * 60;
    const int days = minutes / kMinutesPerDay;
    return days <= 0 ? fmt::format("{} Mins", minutes) : fmt::format("{} Days {} Mins", days, minutes % kMinutesPerDay);
}

std::string GetTimeLeft(TimeSpan span) {
    std::string text;
    if (span.Days() > 0) text += fmt::format("{}d ", span.Days());
    if (span.Hours() > 0) text += fmt::format("{}h ", span.Hours());
    return text + fmt::format("{}m ", span.Minutes());
}

std::string GetUniqueIDForSharedMats(const MeshRenderer& renderer, int chunk) {
    std::string key = fmt::format("{}:{}", fmt::ptr(renderer.material.get()), chunk);
    for (const auto& material : renderer.subMaterials) key += fmt::format(",{}:{}", fmt::ptr(material.get()), chunk);
    return key;
}

float GetAspectFactor(float targetAspect, float currentAspect) {
    return targetAspect < currentAspect ? 1 : currentAspect / targetAspect;
}

}  // namespace wt::GameUtils
