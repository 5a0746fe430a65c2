#pragma once

namespace wt {

/// Connects the signals of the records to the services that lie above them. Call it once a run.
void ConnectDataToServices();

}  // namespace wt
