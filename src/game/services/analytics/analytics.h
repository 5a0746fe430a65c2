#pragma once

#include <string_view>

#include "engine/io/json/json.h"

/// Direct reports. Neither ever fails towards the caller.
namespace wt::Analytics {

/// To the analytics service: `LogEvent("Dig_Start", {{"Level", 3}, {"Placement", name}})`.
void LogEvent(std::string_view name, const Json::Object& parameters = {});

/// To the attribution service, under exactly this name ("AF_..."). Numbers are sent as text.
void SendAttribution(std::string_view name, const Json::Object& values = {});

}  // namespace wt::Analytics
