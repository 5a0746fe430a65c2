/*
 * Forwards reports to the analytics and attribution services, turning values into text for the
 * latter.
 */
#include "game/services/analytics/analytics.h"

#include "vendors/vendors.h"

namespace wt::Analytics {

void LogEvent(std::string_view name, const Json::Object& parameters) {
    Vendors::Get().analytics->LogEvent(name, parameters);
}

void SendAttribution(std::string_view name, const Json::Object& values) {
    Json::Object texts;
    // Strings pass unchanged, since dumping them as JSON would add quotes; the number 3 becomes
    // "3".
    for (const auto& [key, value] : values) texts.emplace_back(key, value.IsString() ? value : Json(value.Dump()));
    Vendors::Get().attribution->SendEvent(name, texts);
}

}  // namespace wt::Analytics
