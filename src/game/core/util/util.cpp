/*
 * Small stateless helpers for vectors, colours, weighted draws and text.
 */
#include "game/core/util/util.h"

#include "engine/math/random.h"
#include "game/core/util/short_scale.h"

namespace wt::Util {

Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

Vec3 Multiply(Vec3 a, Vec3 b) {
    return a * b;
}

Vec3 Multiply(Vec3 a, float x, float y, float z) {
    return a * Vec3(x, y, z);
}

Vec3 Clamp(Vec3 vector, Vec3 min, Vec3 max) {
    // The mix takes a boolean for each axis: min where the input lies below it, and elsewhere the
    // input capped at max.
    return glm::mix(glm::min(vector, max), min, glm::lessThan(vector, min));
}

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // The two ends of the source range must differ, since their distance is the divisor.
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

int PercentRandom(std::span<const int> percents) {
    const float draw = Random::Value();
    const int count = static_cast<int>(percents.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<float>(percents[i]) / 100;
        // The sums form rising thresholds: for {20, 30} they are 0.2 and 0.5, so a draw of 0.4
        // gives index 1, and 0.9 passes both and falls to the last index below.
        if (sum >= draw) return i;
    }
    return count - 1;
}

std::string converttostring(int value) {
    return ShortScale::ParseDouble(value, 1, 1000, true);
}

std::string_view ToCountryCode(std::string_view language) {
    static constexpr std::pair<std::string_view, std::string_view> kCountries[] = {
        {"af", "ZA"}, {"ar", "AE"}, {"cs", "CZ"}, {"da", "DK"}, {"de", "DE"}, {"es", "ES"},
        {"fr", "FR"}, {"hi", "IN"}, {"id", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"},
        {"pt", "BR"}, {"ru", "RU"}, {"th", "TH"}, {"vi", "VN"}, {"zh", "TW"}};
    for (const auto& [code, country] : kCountries) {
        // The match is exact, so a longer tag such as "pt-PT" ends at the default.
        if (code == language) return country;
    }
    return "US";
}

}  // namespace wt::Util
