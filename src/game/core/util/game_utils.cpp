/*
 * Turns time spans into display text and builds keys that tell which renderers can share
 * materials. The functions keep no state, and several of the text ones raise a negative span to
 * zero before taking it apart.
 */
#include "game/core/util/game_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/drawables/mesh_renderer.h"

namespace wt::GameUtils {
namespace {

/// Materials are values, so one is known by what it holds.
std::string MaterialId(const Material& material) {
    // The texture counts by its address, so two loaded copies of one picture give different ids,
    // and an id means nothing beyond the current run.
    return fmt::format("{}/{}/{:x}/{}/{}/{}/{}", static_cast<int>(material.shading), static_cast<int>(material.blend),
                       material.color.Packed(), fmt::ptr(material.texture.get()), material.rim, material.doubleSided,
                       material.fog);
}

}  // namespace

std::string FromMinToHrsMin(int minutes) {
    constexpr int kMinutesPerDay = 24 * 60;
    const int days = minutes / kMinutesPerDay;
    // Below one day the minutes are not split: 90 gives "90 Mins", while 1500 is one day of 1440
    // and gives "1 Days 60 Mins".
    return days <= 0 ? fmt::format("{} Mins", minutes) : fmt::format("{} Days {} Mins", days, minutes % kMinutesPerDay);
}

std::string GetTimeLeft(TimeSpan span) {
    std::string text;
    if (span.Days() > 0) text += fmt::format("{}d ", span.Days());
    if (span.Hours() > 0) text += fmt::format("{}h ", span.Hours());
    return text + fmt::format("{}m ", span.Minutes());
}

std::string ClockText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    // A fresh day-long window reads 24:00:00, not as if it had run out.
    const int hours = span == TimeSpan(24, 0, 0) ? 24 : span.Hours();
    return fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
}

std::string MinutesText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    // The total is cut to whole minutes, not wrapped at the hour: 1 h 5 min 9 s gives "65:09".
    return fmt::format("{:02}:{:02}", static_cast<int>(span.TotalMinutes()), span.Seconds());
}

std::string HoursText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return fmt::format("{:02}h:{:02}m:{:02}s", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

std::string DaysText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return fmt::format("{}d:{:02}h:{:02}m", span.Days(), span.Hours(), span.Minutes());
}

std::string DaysAndHoursText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return fmt::format("{:02}d {:02}h", span.Days(), span.Hours());
}

std::string GetUniqueIDForSharedMats(const MeshRenderer& renderer, int chunk) {
    std::string key = fmt::format("{}:{}", MaterialId(renderer.material), chunk);
    // Sub-materials are added in list order, so the same ones in another order give another key.
    for (const Material& material : renderer.subMaterials) key += fmt::format(",{}:{}", MaterialId(material), chunk);
    return key;
}

float GetAspectFactor(float targetAspect, float currentAspect) {
    // Only a view narrower than the target shrinks things: a target of 2 on a view of 1.5 gives
    // 0.75.
    return targetAspect < currentAspect ? 1 : currentAspect / targetAspect;
}

}  // namespace wt::GameUtils
