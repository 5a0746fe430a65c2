#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace wt {

class MeshRenderer;

namespace GameUtils {

/// "90 Mins", "1 Days 60 Mins".
std::string FromMinToHrsMin(int minutes);
/// "2d 3h 4m ", without the parts that are zero, minutes aside.
std::string GetTimeLeft(TimeSpan span);
/// "05:03:02": the hours part, minutes and seconds, so whole days do not show, though exactly one day reads
/// "24:00:00". A span below zero reads as zero.
std::string ClockText(TimeSpan span);
/// "14:05": the whole minutes, however many, and the seconds part. A span below zero reads as zero.
std::string MinutesText(TimeSpan span);
/// "05h:03m:02s": the whole hours, however many, so a reset more than a day off still reads its full time.
/// A span below zero reads as zero.
std::string HoursText(TimeSpan span);
/// "3d:05h:04m": the whole days, the hours part and the minutes part. A span below zero reads as zero.
std::string DaysText(TimeSpan span);
/// "03d 05h": the whole days and the hours part. A span below zero reads as zero.
std::string DaysAndHoursText(TimeSpan span);
/// Equal for renderers of one chunk that use the same materials, and different for all others.
std::string GetUniqueIDForSharedMats(const MeshRenderer& renderer, int chunk);
/// How much something made for `targetAspect` must shrink to fit; at most 1.
float GetAspectFactor(float targetAspect, float currentAspect);

}  // namespace GameUtils
}  // namespace wt
