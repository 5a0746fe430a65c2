/*
 * Passes the analytics events that the data manager raises on to the analytics service, parameters
 * as a JSON object.
 */
#include "app/data_wiring.h"

#include "game/core/data/data_manager.h"
#include "game/services/analytics/analytics.h"

namespace wt {

void ConnectDataToServices() {
    DataManager::analyticsEventRaised->Connect(
        [](const std::string& name, const Json& parameters) { Analytics::LogEvent(name, parameters.AsObject()); });
}

}  // namespace wt
